#pragma once
// Where the dataset grid puts its cells: columns of individual widths that fit their widest text,
// rows of one height with the column names in row 0. The attributes are made once, at the first
// layout, and afterwards only grow (rows at the bottom, columns at the right) and shift when a
// column widens; columns never narrow while the grid exists.

#include <string>
#include <vector>

#include "Platform/UIKit/UICollectionViewLayout.h"

class HXStatDataset;
class HXStatDatasetAndFriends;
class HXStatDatasetChangeTracker;
class HXStatDatasetLogicalEditor;

class HXStatDatasetCollectionViewLayout : public UICollectionViewLayout {
  NS_CLASS(HXStatDatasetCollectionViewLayout, UICollectionViewLayout)
 public:
  // Keeps the entry weakly.
  Ref<HXStatDatasetCollectionViewLayout> initWithDatasetAndFriends(const Ref<HXStatDatasetAndFriends>& entry);

  Ref<HXStatDatasetAndFriends> datasetAndFriends() const { return datasetAndFriends_.lock(); }
  Ref<HXStatDatasetLogicalEditor> logicalEditor() const;
  Ref<HXStatDataset> dataset() const;
  Ref<HXStatDatasetChangeTracker> changeTracker() const;

  // --- Sizes, in points ---
  static CGFloat rowHeight();
  static CGFloat headerHeight() { return rowHeight(); }
  // The screen's width (its longer side where the application turns to landscape) shared by the
  // fewest columns a screen shows.
  static CGFloat minimumColumnWidth();
  // The room beside the widest text of a column, from the application's graphics settings.
  static CGFloat columnContentWidthPaddingForLayout();

  // --- Column widths ---
  CGFloat computeFromScratchWidthForColumnAtIndex(NSInteger index) const;
  void growColumnWidthCache();
  CGFloat widthForColumnAtIndex(NSInteger index);
  // Widens the column when the text needs more room; answers whether it did.
  bool updateWidthForColumnAtIndexWithText(NSInteger index, const std::string& text);
  bool updateWidthForColumnAtIndexWithCellContentWidth(NSInteger index, CGFloat contentWidth);
  // The column's attributes widen by the amount (their left edges stay), later columns move right.
  void updateLayoutWithChangeOfWidthForColumnAtIndexByAmount(NSInteger index, CGFloat amount);
  const std::vector<CGFloat>& cacheColumnWidthsArray() const { return cacheColumnWidths_; }

  // --- Positions ---
  CGFloat xForColumnNumber(NSInteger column);
  static CGFloat yForRowNumber(NSInteger row);
  // A cell at that origin, one point narrower and lower than its column and row: the line between cells.
  Ref<UICollectionViewLayoutAttributes> createLayoutAttributesForItemAtIndexPath(const Ref<NSIndexPath>& indexPath);

  // --- The laid-out grid ---
  NSInteger existingDisplayRows() const;
  NSInteger existingDisplayColumns() const { return static_cast<NSInteger>(columns_.size()); }
  NSInteger displayRows() const { return displayRows_; }
  NSInteger displayColumns() const { return displayColumns_; }
  // One more row at the bottom of every column, or one more column at the right; each answers the
  // new items' index paths.
  std::vector<Ref<NSIndexPath>> addRow();
  std::vector<Ref<NSIndexPath>> addColumn();

  // --- The collection view's questions ---
  // The width of the editor's columns by its rows.
  CGSize collectionViewContentSize() override;
  // Builds the attributes once; later calls do nothing.
  void prepareLayout() override;
  UICollectionViewLayoutAttributesArray layoutAttributesForElementsInRect(CGRect rect) override;
  Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const Ref<NSIndexPath>& indexPath) override;
  // In place: new cells appear where they stay.
  Ref<UICollectionViewLayoutAttributes> initialLayoutAttributesForAppearingItemAtIndexPath(
      const Ref<NSIndexPath>& indexPath) override;
  bool shouldInvalidateLayoutForBoundsChange(CGRect) override { return true; }
  // The first column whose left edge is at or right of x, or the column count when there is none
  // (the flag changes nothing).
  NSInteger iColumnContainingXRoundLeft(CGFloat x, bool roundLeft);

  std::string description() const override;

 private:
  UICollectionViewLayoutAttributesArray newColumnAttributes(NSInteger column, NSInteger rows);

  std::vector<UICollectionViewLayoutAttributesArray> columns_;
  std::vector<CGFloat> cacheColumnWidths_;
  Weak<HXStatDatasetAndFriends> datasetAndFriends_;
  NSInteger displayRows_ = 0;
  NSInteger displayColumns_ = 0;
};
