#pragma once
// One column of a dataset: a list of expression cells, row 0 being the column's header. Cells are
// made as they are asked for; questions about cells that do not exist create nothing.

#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/NSRange.h"

class ExpressionWithTokenArray;
class HXHistogramBinSettings;
class NSMutableArray;
class NSMutableDictionary;

class HXStatDatasetDataColumn : public NSObject {
  NS_CLASS(HXStatDatasetDataColumn, NSObject)
 public:
  // Rows past this many are a sign of a runaway caller; they are reported, and still made.
  static constexpr NSUInteger kReportedRowCount = 10001;

  Ref<HXStatDatasetDataColumn> init();

  Ref<NSMutableArray> data() const { return data_; }
  // The cells; anything else in the list is replaced by an empty cell, so that rows keep their places.
  void setData(const Ref<NSMutableArray>& cells);
  const std::string& columnLabel() const { return columnLabel_; }
  void setColumnLabel(const std::string& label) { columnLabel_ = label; }
  NSUInteger count() const;
  // No cells and no label.
  bool isEmpty() const;

  // The cell at the row, made (with empty cells before it) when missing.
  Ref<ExpressionWithTokenArray> datumAtIndex(NSUInteger index);
  Ref<ExpressionWithTokenArray> existingDatumAtIndex(NSUInteger index) const;
  // Minus infinity for a cell that does not exist; otherwise the real part of the cell's value
  // (NaN when it is empty or does not evaluate).
  double doubleDatumAtIndex(NSUInteger index) const;
  // The values of the cells of the rows that hold tokens, ascending, NaN after every number; equal
  // values keep their row order.
  Ref<NSMutableArray> sortedDoubleDataWithRange(NSRange rows) const;
  // The same values unboxed, for the statistics that walk them.
  std::vector<double> sortedDoubleValuesWithRange(NSRange rows) const;
  void resetExistingDatumAtIndex(NSUInteger index);
  // Removes the empty cells at the end.
  void purgeEmptyData();

  // Kept in memory only: a decoded, copied or converted column starts with default settings.
  Ref<HXHistogramBinSettings> histogramBinSettings();

  // The letters of a column index: A … Z, AA, AB …; empty for -1 and below.
  static std::string columnHeaderPlaceholderWithIndex(NSInteger index);
  // The header cell's text when it has some; otherwise the letters, after "Column " when asked.
  std::string columnHeaderOrPlaceholderWithIndexIncludingWordColumnIfPlaceholder(NSInteger index,
                                                                                 bool includeWordColumn) const;
  // The same for a column that may not exist, which is named by its letters.
  static std::string headerOrPlaceholderOfColumn(const Ref<HXStatDatasetDataColumn>& column, NSInteger index,
                                                 bool includeWordColumn);

  // A column of copies of the cells within the range, with the same label.
  Ref<HXStatDatasetDataColumn> copyWithRange(NSRange range) const;
  bool respondsToCopy() const override { return true; }
  bool respondsToMutableCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  Ref<NSObject> mutableCopy() const override { return copy(); }

  std::string description() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  Ref<NSMutableArray> data_;
  std::string columnLabel_;
  Ref<NSMutableDictionary> viewAttributesDictionary_;
};
