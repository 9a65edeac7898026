/*
 * Computes where each cell of the dataset grid lies and keeps the results as one list of
 * attributes per column. prepareLayout builds the lists once from the editor's size; after that
 * they are changed in place, by addRow and addColumn when the grid grows and by a shift when a
 * column widens. Column widths are measured on first use and cached, and they only grow until the
 * grid is built anew. The collection view's questions are answered from these lists, so the lists
 * and the width cache must change together.
 */
#include "Classes/statistics/data/HXStatDatasetCollectionViewLayout.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVGraphicsModel.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerString.h"

NS_REGISTER_CLASS(HXStatDatasetCollectionViewLayout);

using NSIndexPath_HXStatAdditions::hxStatColumn;
using NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn;
using NSIndexPath_HXStatAdditions::hxStatRow;

namespace {
Ref<QVStyleSheet> statCellSheet() { return StyleSheetModel::sharedInstance()->stylesheetForKey("statCell"); }

// The application delegate's settings; a run without the application (a test) reads the resource.
Ref<QVGraphicsModel> graphicsModel() {
  auto application = UIApplication::sharedApplication();
  if (auto delegate = std::dynamic_pointer_cast<OrbitrixAppDelegate>(application ? application->delegate() : nullptr))
    return delegate->graphicsModel();
  // Read from the resource once, on the first call that finds no delegate, and shared by later
  // calls.
  static const Ref<QVGraphicsModel> resource = alloc<QVGraphicsModel>()->initWithFilenameWithoutExtension("graphics");
  return resource;
}
}  // namespace

Ref<HXStatDatasetCollectionViewLayout> HXStatDatasetCollectionViewLayout::initWithDatasetAndFriends(
    const Ref<HXStatDatasetAndFriends>& entry) {
  super::init();
  datasetAndFriends_ = entry;
  return self<HXStatDatasetCollectionViewLayout>();
}

Ref<HXStatDatasetLogicalEditor> HXStatDatasetCollectionViewLayout::logicalEditor() const {
  auto entry = datasetAndFriends();
  return entry ? entry->logicalEditor() : nullptr;
}

Ref<HXStatDataset> HXStatDatasetCollectionViewLayout::dataset() const {
  auto entry = datasetAndFriends();
  return entry ? entry->dataset() : nullptr;
}

Ref<HXStatDatasetChangeTracker> HXStatDatasetCollectionViewLayout::changeTracker() const {
  auto entry = datasetAndFriends();
  return entry ? entry->changeTracker() : nullptr;
}

// MARK: sizes

CGFloat HXStatDatasetCollectionViewLayout::rowHeight() { return UIDevice_QVAdditions::qvIsPad() ? 26 : 20; }

CGFloat HXStatDatasetCollectionViewLayout::minimumColumnWidth() {
  const CGSize screen = UIScreen::mainScreen()->bounds().size;
  const bool landscape = UIApplication_QVAdditions::qvSupportsLandscape(UIApplication::sharedApplication());
  // With landscape supported the longer side counts, so that the minimum number of columns also
  // fills the turned screen. The division is in whole numbers: a side of 320 shared by 3 columns
  // gives 106.
  const int32_t side =
      QVIntegerConversion::saturatingInt32(landscape ? std::max(screen.width, screen.height) : screen.width);
  return static_cast<CGFloat>(side / static_cast<int32_t>(HXStatDatasetLogicalEditor::minColumnsForDevice()));
}

CGFloat HXStatDatasetCollectionViewLayout::columnContentWidthPaddingForLayout() {
  return graphicsModel()->floatForClassKey(staticClassName(), "contentWidthPaddingForLayout");
}

// MARK: column widths

CGFloat HXStatDatasetCollectionViewLayout::computeFromScratchWidthForColumnAtIndex(NSInteger index) const {
  CGFloat width = minimumColumnWidth();
  auto data = dataset();
  auto column = data ? data->existingColumnAtIndex(index) : nullptr;
  auto cells = column ? column->data() : nullptr;
  // A column without data gets the minimum width; it can widen later, when text is typed.
  if (!cells) return std::ceil(width);
  const CGFloat padding = columnContentWidthPaddingForLayout();
  auto sheet = statCellSheet();
  auto font = sheet ? sheet->font() : nullptr;
  // The padding is taken off here and added again at the end, so the result is never below the
  // minimum. With a minimum of 106 and a padding of 10 the start is 96: text 50 wide leaves the
  // column at 106, text 120 wide makes it 130.
  CGFloat widest = width - padding;
  // The header cell counts too.
  for (const auto& item : cells->objects()) {
    auto cell = cast<ExpressionWithTokenArray>(item);
    if (!cell) continue;
    widest = std::max(widest, NSStringDrawing::sizeWithFont(cell->toInputDisplayString(), font).width);
  }
  return std::ceil(widest + padding);
}

void HXStatDatasetCollectionViewLayout::growColumnWidthCache() {
  // The cache has no gaps, so its size is the index of the next column to measure.
  cacheColumnWidths_.push_back(
      computeFromScratchWidthForColumnAtIndex(static_cast<NSInteger>(cacheColumnWidths_.size())));
}

CGFloat HXStatDatasetCollectionViewLayout::widthForColumnAtIndex(NSInteger index) {
  // A negative index would pass the loop below and then read outside the cache. For other indexes
  // the loop also fills in the columns before the one asked for.
  if (index < 0) return minimumColumnWidth();
  while (static_cast<NSInteger>(cacheColumnWidths_.size()) <= index) growColumnWidthCache();
  return cacheColumnWidths_[static_cast<std::size_t>(index)];
}

bool HXStatDatasetCollectionViewLayout::updateWidthForColumnAtIndexWithText(NSInteger index, const std::string& text) {
  auto sizer = alloc<QVSizerString>()->init();
  const CGFloat width = cast<QVSizerString>(sizer)->sizeOfStringWithStyleSheet(text, statCellSheet()).width;
  return updateWidthForColumnAtIndexWithCellContentWidth(index, width);
}

bool HXStatDatasetCollectionViewLayout::updateWidthForColumnAtIndexWithCellContentWidth(NSInteger index,
                                                                                        CGFloat contentWidth) {
  if (index < 0) return false;
  // This call also makes sure that the cache has an entry for the column, which the assignment
  // below relies on.
  const CGFloat old = widthForColumnAtIndex(index);
  const CGFloat needed = contentWidth + columnContentWidthPaddingForLayout();
  // Columns only widen: shorter text leaves the width alone and reports no change, so the grid
  // does not jump back and forth during typing.
  if (!(old < needed)) return false;
  // Rounded up to whole points. From an old width of 106 and a need of 112.3 the column becomes
  // 113, and the columns to its right move by 7.
  const CGFloat width = std::ceil(needed);
  cacheColumnWidths_[static_cast<std::size_t>(index)] = width;
  // The stored attributes were built with the old width and must move by exactly the difference;
  // otherwise they would no longer match positions computed from the cache.
  updateLayoutWithChangeOfWidthForColumnAtIndexByAmount(index, width - old);
  if (auto tracker = changeTracker()) tracker->setCompleteReloadNeeded(true);
  return true;
}

void HXStatDatasetCollectionViewLayout::updateLayoutWithChangeOfWidthForColumnAtIndexByAmount(NSInteger index,
                                                                                              CGFloat amount) {
  if (index < 0) return;
  // The view places its cells again from the moved attributes.
  invalidateLayout();
  // Columns to the left keep their place. The widened column keeps its left edge and gains the
  // amount in width, while those after it keep their size and only shift. Before the first layout
  // there are no columns and the loop does nothing.
  for (std::size_t c = static_cast<std::size_t>(index); c < columns_.size(); ++c) {
    for (const auto& attributes : columns_[c]) {
      if (c == static_cast<std::size_t>(index)) {
        CGRect frame = attributes->frame();
        frame.size.width += amount;
        attributes->setFrame(frame);
      } else {
        CGPoint centre = attributes->center();
        attributes->setCenter(CGPointMake(centre.x + amount, centre.y));
      }
    }
  }
}

// MARK: positions

CGFloat HXStatDatasetCollectionViewLayout::xForColumnNumber(NSInteger column) {
  CGFloat x = 0;
  // Adds up the widths of the columns to the left, measuring any not yet cached; column 0 starts
  // at 0.
  for (NSInteger c = 0; c < column; ++c) x += widthForColumnAtIndex(c);
  return x;
}

CGFloat HXStatDatasetCollectionViewLayout::yForRowNumber(NSInteger row) {
  // Row 0 is the header at the top, and data rows start right below it. With rows 20 high, row 3
  // begins 40 below the header's lower edge.
  return row <= 0 ? 0 : headerHeight() + rowHeight() * static_cast<CGFloat>(row - 1);
}

Ref<UICollectionViewLayoutAttributes> HXStatDatasetCollectionViewLayout::createLayoutAttributesForItemAtIndexPath(
    const Ref<NSIndexPath>& indexPath) {
  const NSInteger column = hxStatColumn(indexPath);
  auto attributes = UICollectionViewLayoutAttributes::layoutAttributesForCellWithIndexPath(indexPath);
  // Each cell is one point smaller than its place in both directions, so the view's grey ground
  // shows through as grid lines.
  attributes->setFrame(CGRectMake(xForColumnNumber(column), yForRowNumber(hxStatRow(indexPath)),
                                  widthForColumnAtIndex(column) - 1, rowHeight() - 1));
  return attributes;
}

UICollectionViewLayoutAttributesArray HXStatDatasetCollectionViewLayout::newColumnAttributes(NSInteger column,
                                                                                             NSInteger rows) {
  UICollectionViewLayoutAttributesArray list;
  // A negative row count must not reach reserve, where it would turn into a huge unsigned number.
  list.reserve(static_cast<std::size_t>(std::max<NSInteger>(0, rows)));
  // One origin and width for the column, so that its rows cost no walk over the columns.
  const CGFloat x = xForColumnNumber(column), width = widthForColumnAtIndex(column) - 1, height = rowHeight() - 1;
  for (NSInteger row = 0; row < rows; ++row) {
    auto attributes = UICollectionViewLayoutAttributes::layoutAttributesForCellWithIndexPath(
        hxStatIndexPathForRowColumn(row, column));
    attributes->setFrame(CGRectMake(x, yForRowNumber(row), width, height));
    list.push_back(std::move(attributes));
  }
  return list;
}

// MARK: the laid-out grid

NSInteger HXStatDatasetCollectionViewLayout::existingDisplayRows() const {
  // All columns have the same number of rows, so the first speaks for the rest. addRow and
  // addColumn keep it that way.
  return columns_.empty() ? 0 : static_cast<NSInteger>(columns_.front().size());
}

std::vector<Ref<NSIndexPath>> HXStatDatasetCollectionViewLayout::addRow() {
  std::vector<Ref<NSIndexPath>> paths;
  // The count before the addition is the index of the new row, and it is read once because the
  // loop lengthens the first column.
  const NSInteger row = existingDisplayRows();
  for (std::size_t c = 0; c < columns_.size(); ++c) {
    auto path = hxStatIndexPathForRowColumn(row, static_cast<NSInteger>(c));
    columns_[c].push_back(createLayoutAttributesForItemAtIndexPath(path));
    paths.push_back(path);
  }
  ++displayRows_;
  return paths;
}

std::vector<Ref<NSIndexPath>> HXStatDatasetCollectionViewLayout::addColumn() {
  // Read before the new column is stored, since the count so far is the new column's index.
  const NSInteger column = existingDisplayColumns();
  columns_.push_back(newColumnAttributes(column, existingDisplayRows()));
  ++displayColumns_;
  std::vector<Ref<NSIndexPath>> paths;
  for (const auto& attributes : columns_.back()) paths.push_back(attributes->indexPath());
  return paths;
}

// MARK: the collection view's questions

CGSize HXStatDatasetCollectionViewLayout::collectionViewContentSize() {
  auto editor = logicalEditor();
  if (!editor) return CGSizeZero;
  // The size follows the editor's counts and not the laid-out lists, so it can be given before
  // prepareLayout has built anything.
  const NSInteger columns = editor->displayColumns();
  CGFloat width = 0;
  for (NSInteger c = 0; c < columns; ++c) width += widthForColumnAtIndex(c);
  return CGSizeMake(width, rowHeight() * static_cast<CGFloat>(editor->displayRows()));
}

void HXStatDatasetCollectionViewLayout::prepareLayout() {
  // The collection view prepares the layout again after each invalidation. The lists already hold
  // the widened and added cells by then, so they are not rebuilt.
  if (!columns_.empty()) return;
  auto editor = logicalEditor();
  if (!editor) return;
  displayRows_ = editor->displayRows();
  displayColumns_ = editor->displayColumns();
  // Widths measured earlier may belong to older data, so a fresh grid measures them again.
  cacheColumnWidths_.clear();
  columns_.reserve(static_cast<std::size_t>(displayColumns_));
  for (NSInteger c = 0; c < displayColumns_; ++c) columns_.push_back(newColumnAttributes(c, displayRows_));
}

NSInteger HXStatDatasetCollectionViewLayout::iColumnContainingXRoundLeft(CGFloat x, bool) {
  CGFloat left = 0;
  const NSInteger count = existingDisplayColumns();
  for (NSInteger c = 0; c < count; ++c) {
    // Answers the first column that starts at or after x, or the column count if there is none.
    // With columns 100 wide, 200 gives column 2 and 250 gives column 3. The second parameter has
    // no effect.
    if (left >= x) return c;
    left += widthForColumnAtIndex(c);
  }
  return count;
}

UICollectionViewLayoutAttributesArray HXStatDatasetCollectionViewLayout::layoutAttributesForElementsInRect(
    CGRect rect) {
  checkCondition(!CGRectEqualToRect(rect, CGRectZero));
  // A rectangle that begins left of or above the grid, as when the view bounces, is moved to 0
  // with its size unchanged, which keeps the indexes below from being negative.
  const CGFloat left = std::max<CGFloat>(0, rect.origin.x), top = std::max<CGFloat>(0, rect.origin.y);
  const CGFloat right = left + rect.size.width, bottom = top + rect.size.height;
  const NSInteger lastLaidOutColumn = existingDisplayColumns() - 1;
  const NSInteger lastLaidOutRow = existingDisplayRows() - 1;
  UICollectionViewLayoutAttributesArray answer;
  if (lastLaidOutColumn < 0) return answer;

  // The first column is the one the left edge lies in, so that a column cut by it is still shown.
  NSInteger firstColumn = 0;
  CGFloat x = 0;
  // Stops at the first column that starts beyond the left edge. With columns 100 wide and the edge
  // at 250, columns 0, 1 and 2 are visited and 2 is kept.
  for (NSInteger c = 0; c <= lastLaidOutColumn && x <= left; ++c) {
    firstColumn = c;
    x += widthForColumnAtIndex(c);
  }
  const NSInteger lastColumn = std::min(iColumnContainingXRoundLeft(right, true), lastLaidOutColumn);

  const CGFloat height = rowHeight();
  // The first row rounds down and the last rounds up, so rows cut by an edge are included. With
  // rows 20 high, a rectangle from 45 to 445 gives rows 2 to 23.
  const NSInteger firstRow = static_cast<NSInteger>(std::trunc(std::trunc(top) / height));
  const double lastRowDouble = std::ceil(bottom / height);
  // The limit is compared as a floating-point number before the conversion, since a very tall
  // rectangle could give a value too large for an integer.
  const NSInteger lastRow =
      lastRowDouble >= static_cast<double>(lastLaidOutRow) ? lastLaidOutRow : static_cast<NSInteger>(lastRowDouble);
  // Reached when the rectangle lies below the last row or the columns have no rows, where the last
  // row is -1. The copy below needs an ordered range.
  if (firstRow > lastRow) return answer;

  for (NSInteger c = firstColumn; c <= lastColumn; ++c) {
    const auto& list = columns_[static_cast<std::size_t>(c)];
    // The end of the range is exclusive, hence the added 1. The answer shares the stored attribute
    // objects, so no new ones are made while scrolling.
    answer.insert(answer.end(), list.begin() + firstRow, list.begin() + lastRow + 1);
  }
  return answer;
}

Ref<UICollectionViewLayoutAttributes> HXStatDatasetCollectionViewLayout::layoutAttributesForItemAtIndexPath(
    const Ref<NSIndexPath>& indexPath) {
  if (!indexPath) return nullptr;
  const NSInteger column = hxStatColumn(indexPath), row = hxStatRow(indexPath);
  // Positions outside the laid-out grid answer null, and scrollToCursorAnimated uses that to do
  // nothing.
  if (column < 0 || column >= existingDisplayColumns() || row < 0 || row >= existingDisplayRows()) return nullptr;
  return columns_[static_cast<std::size_t>(column)][static_cast<std::size_t>(row)];
}

Ref<UICollectionViewLayoutAttributes>
HXStatDatasetCollectionViewLayout::initialLayoutAttributesForAppearingItemAtIndexPath(
    const Ref<NSIndexPath>& indexPath) {
  // A new item appears directly in its final place. Its attributes must already be in the lists,
  // which is why the controller calls addRow and addColumn before it tells the view of the
  // insertion.
  auto attributes = layoutAttributesForItemAtIndexPath(indexPath);
  checkCondition(attributes);
  return attributes;
}

std::string HXStatDatasetCollectionViewLayout::description() const {
  std::string text = NSObject::description() + " rows: " + std::to_string(existingDisplayRows()) +
                     " columns: " + std::to_string(existingDisplayColumns()) + "\r";
  // One bracketed group per column, listing its cells from the header down.
  for (const auto& column : columns_) {
    text += "  (";
    for (std::size_t i = 0; i < column.size(); ++i) text += (i ? ", " : "") + column[i]->description();
    text += ")\r";
  }
  return text;
}
