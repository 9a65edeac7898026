/*
 * Tests the grid's layout on its own, without a collection view: cell frames, column widths fitted
 * to text, growth at the edges and rectangle queries. A test first types its data or picks the
 * device, then calls makeLayout(), which prepares a layout for the fixture's entry. The hxStat
 * helpers turn rows and columns into index paths and back, so the checks can speak of cells.
 */
#include "Classes/statistics/data/HXStatDatasetCollectionViewLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "Classes/layout/StyleSheetModel.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerString.h"
#include "tests/Classes/statistics/data/StatScreensTestSupport.h"

using NSIndexPath_HXStatAdditions::hxStatColumn;
using NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn;
using NSIndexPath_HXStatAdditions::hxStatRow;
using stat_screens_test::typeInto;

namespace {
class GridLayoutTest : public stat_screens_test::StatScreensTest {
 protected:
  Ref<HXStatDatasetAndFriends> entry = alloc<HXStatDatasetAndFriends>()->init();
  Ref<HXStatDatasetCollectionViewLayout> layout;

  void makeLayout() {
    layout = alloc<HXStatDatasetCollectionViewLayout>()->initWithDatasetAndFriends(entry);
    layout->prepareLayout();
  }
  // Gives CGRectNull where the layout has no attributes, which lets a test tell a missing cell
  // from a placed one.
  CGRect frameAt(NSInteger row, NSInteger column) {
    auto attributes = layout->layoutAttributesForItemAtIndexPath(hxStatIndexPathForRowColumn(row, column));
    return attributes ? attributes->frame() : CGRectNull;
  }
  // The (column, row) pairs the layout gives for a rectangle.
  std::set<std::pair<NSInteger, NSInteger>> itemsIn(CGRect rect) {
    // Column comes first in the pairs, the reverse of frameAt(). A set makes the order in which
    // the layout lists its cells irrelevant.
    std::set<std::pair<NSInteger, NSInteger>> items;
    for (const auto& a : layout->layoutAttributesForElementsInRect(rect))
      items.insert({hxStatColumn(a->indexPath()), hxStatRow(a->indexPath())});
    return items;
  }
  static CGFloat measured(const std::string& text) {
    auto sizer = cast<QVSizerString>(alloc<QVSizerString>()->init());
    return sizer->sizeOfStringWithStyleSheet(text, StyleSheetModel::sharedInstance()->stylesheetForKey("statCell"))
        .width;
  }
};
}  // namespace

TEST_F(GridLayoutTest, AnEmptyDatasetFillsAPhoneWithThreeColumnsAndATabletWithTen) {
  makeLayout();
  EXPECT_EQ(layout->existingDisplayRows(), 21);
  EXPECT_EQ(layout->existingDisplayColumns(), 3);
  // A cell is one point smaller than its slot both ways: 375 / 3 gives slots of 125 with cells of
  // 124, and rows of 20 hold cells of 19. Cell (2, 1) therefore starts at 125, 40.
  EXPECT_EQ(frameAt(0, 0), CGRectMake(0, 0, 124, 19));
  EXPECT_EQ(frameAt(2, 1), CGRectMake(125, 40, 124, 19));
  EXPECT_EQ(frameAt(20, 2), CGRectMake(250, 400, 124, 19));
  EXPECT_TRUE(CGRectIsNull(frameAt(21, 0)));
  EXPECT_EQ(layout->collectionViewContentSize(), CGSizeMake(375, 420));

  // A tablet turns, so its columns share the longer side: 1024 / 10.
  useDevice("tablet");
  makeLayout();
  EXPECT_EQ(layout->existingDisplayRows(), 31);
  EXPECT_EQ(layout->existingDisplayColumns(), 10);
  // The 102.4 is cut to whole points, so column 9 starts at 9 * 102 = 918 and its cell is 101
  // wide. Row 3 starts at 3 * 26 = 78.
  EXPECT_EQ(frameAt(3, 9), CGRectMake(918, 78, 101, 25));
}

TEST_F(GridLayoutTest, ColumnsFitTheirWidestTextAndWidenButNeverNarrow) {
  const std::string wide = "123456789012345";
  typeInto(entry->dataset(), 3, 1, {wide});
  makeLayout();
  const CGFloat padding = HXStatDatasetCollectionViewLayout::columnContentWidthPaddingForLayout();
  EXPECT_EQ(padding, 12);
  // 15 characters, each 0.6 of the sheet's font size wide.
  const CGFloat fontSize = StyleSheetModel::sharedInstance()->stylesheetForKey("statCell")->font()->pointSize();
  const CGFloat fromScratch = std::ceil(15 * 0.6 * fontSize + padding);
  EXPECT_EQ(layout->widthForColumnAtIndex(1), fromScratch);
  EXPECT_EQ(frameAt(0, 2).origin.x, 125 + fromScratch);

  const std::string typed = "123456789012";
  // If the text fitted the default width of 125, the update below would have nothing to widen.
  ASSERT_GT(measured(typed) + padding, 125);
  EXPECT_TRUE(layout->updateWidthForColumnAtIndexWithText(0, typed));
  const CGFloat widened = std::ceil(measured(typed) + padding);
  EXPECT_EQ(layout->widthForColumnAtIndex(0), widened);
  EXPECT_EQ(frameAt(5, 0), CGRectMake(0, 100, widened - 1, 19));
  EXPECT_EQ(frameAt(5, 1).origin.x, widened);
  EXPECT_EQ(frameAt(5, 2).origin.x, widened + fromScratch);
  EXPECT_TRUE(entry->changeTracker()->completeReloadNeeded());

  // Shorter text leaves the column as it is.
  entry->changeTracker()->reset();
  EXPECT_FALSE(layout->updateWidthForColumnAtIndexWithText(0, "1"));
  EXPECT_FALSE(layout->updateWidthForColumnAtIndexWithText(0, typed));
  EXPECT_EQ(layout->widthForColumnAtIndex(0), widened);
  EXPECT_FALSE(entry->changeTracker()->completeReloadNeeded());
}

TEST_F(GridLayoutTest, RowsAndColumnsAreAddedAtTheEdges) {
  makeLayout();
  auto rows = layout->addRow();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(hxStatRow(rows[2]), 21);
  EXPECT_EQ(hxStatColumn(rows[2]), 2);
  EXPECT_EQ(frameAt(21, 2), CGRectMake(250, 420, 124, 19));
  auto columns = layout->addColumn();
  // The row added above counts too, so the new column has 21 + 1 cells.
  EXPECT_EQ(columns.size(), 22u);
  EXPECT_EQ(frameAt(21, 3), CGRectMake(375, 420, 124, 19));
  EXPECT_EQ(layout->displayRows(), 22);
  EXPECT_EQ(layout->displayColumns(), 4);
  // The attributes are made once: a second preparation keeps the grown grid.
  layout->prepareLayout();
  EXPECT_EQ(layout->existingDisplayColumns(), 4);
}

TEST_F(GridLayoutTest, ARectangleGivesEveryCellItTouches) {
  makeLayout();
  struct {
    CGRect rect;
    NSInteger firstColumn, lastColumn, firstRow, lastRow;
  } cases[] = {
      // A column cut by the left edge is still shown; the right edge takes the next column in.
      {CGRectMake(130, 30, 100, 40), 1, 2, 1, 4},
      {CGRectMake(124.5, 0, 0.5, 19), 0, 1, 0, 1},
      // Offsets above and left of the content count from 0.
      {CGRectMake(-50, -50, 100, 100), 0, 1, 0, 5},
      // The bottom row is the last laid out.
      {CGRectMake(0, 390, 375, 300), 0, 2, 19, 20},
  };
  // The last index expected is the far edge divided by the slot size, rounded up and held to the
  // grid: 230 / 125 gives column 2, and 70 / 20 gives row 4. In the third case the origin becomes
  // 0 while the size stays 100, so 100 / 20 gives row 5.
  for (const auto& c : cases) {
    std::set<std::pair<NSInteger, NSInteger>> expected;
    for (NSInteger column = c.firstColumn; column <= c.lastColumn; ++column) {
      for (NSInteger row = c.firstRow; row <= c.lastRow; ++row) expected.insert({column, row});
    }
    EXPECT_EQ(itemsIn(c.rect), expected) << NSStringFromCGRect(c.rect);
  }
  // Past the bottom there is nothing, but past the right edge one column remains, with rows 0 to 5
  // from 100 / 20.
  EXPECT_TRUE(itemsIn(CGRectMake(0, 900, 375, 100)).empty());
  EXPECT_TRUE(itemsIn(CGRectMake(900, 0, 100, 100)).size() == 6u);  // the last column, cut to it
}
