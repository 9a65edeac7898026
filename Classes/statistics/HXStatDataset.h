#pragma once
// One dataset: a small spreadsheet of expression cells, held as a list of columns, with an
// optional title. Columns and cells are made when they are asked for; questions about ones that
// do not exist create nothing.

#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"

class ExpressionWithTokenArray;
class HXStatDatasetDataColumn;
class HXUnivarStatDataset;
class NSArray;
class NSIndexPath;
class NSMutableArray;

class HXStatDataset : public NSObject {
  NS_CLASS(HXStatDataset, NSObject)
 public:
  // No columns, no title.
  Ref<HXStatDataset> init();
  // The one-column dataset of an old archive: old value k in row k + 1, the header empty.
  Ref<HXStatDataset> initWithUnivarStatDataset(const Ref<HXUnivarStatDataset>& old);

  Ref<NSMutableArray> dataColumnArray();
  // The columns; anything else in the list is replaced by an empty column, so that columns keep
  // their places.
  void setDataColumnArray(const Ref<NSMutableArray>& columns);
  // Empty means untitled.
  const std::string& title() const { return title_; }
  void setTitle(const std::string& title) { title_ = title; }

  // The most cells of any column, header included; 0 without columns.
  NSUInteger nRows() const;
  NSUInteger nColumns() const;

  void addEmptyColumnAtEnd();
  // The column at the index, made (with empty columns before it) when missing; nil for a negative index.
  Ref<HXStatDatasetDataColumn> columnAtIndex(NSInteger index);
  Ref<HXStatDatasetDataColumn> existingColumnAtIndex(NSInteger index) const;
  // The cell, made with any missing columns and cells; nil for a negative row or column.
  Ref<ExpressionWithTokenArray> datumAtIndexPath(const Ref<NSIndexPath>& path);
  Ref<ExpressionWithTokenArray> existingDatumAtIndexPath(const Ref<NSIndexPath>& path) const;
  void resetExistingDatumAtIndexPath(const Ref<NSIndexPath>& path);

  // Removes the empty cells at the end of every column, then the empty columns at the end, so
  // that the columns that hold data keep their indexes.
  void purgeEmptyData();
  void clearCache() { purgeEmptyData(); }
  // Removes every column; the title stays.
  void clearAllData();

  // Each column's header or bare letters, in order.
  std::vector<std::string> columnHeaderOrPlaceholderArray() const;
  // The title, or "Dataset A" ("dataset A" without the capital) by the dataset's index.
  std::string navigationBarTitleWithInitialCapIndex(bool initialCap, NSInteger index) const;

  // A dataset of copies of the columns, with the same title.
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  std::string description() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  Ref<NSMutableArray> dataColumnArray_;
  std::string title_;
};
