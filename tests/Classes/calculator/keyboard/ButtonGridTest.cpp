/*
 * Checks key geometry at three levels: where one ButtonGrid puts its keys, how a ButtonLayout
 * joins several grids into one run of keys, and which keyboard frame and font belong to each
 * geometry number. Keys are numbered row by row, and a key that covers several cells makes the
 * later ones skip the cells it takes. Expected frames are written out in whole points, and misuse
 * is recognised by counting error texts in the captured output.
 */
#include <gtest/gtest.h>

#include "Classes/calculator/keyboard/ButtonLayout.h"
#include "Classes/calculator/keyboard/CalculatorButton.h"
#include "Classes/calculator/keyboard/CalculatorViewKeyboardMetrics.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
// Uses one gap for both directions. Half of it is left on each side of a key, so the default of 2
// insets a key by 1 point. The last key's height is given in rows.
Ref<ButtonGrid> grid(CGRect frame, int columns, int rows, int lowerRight, double gap = 2) {
  auto g = alloc<ButtonGrid>()->initWithFrameColumnsRowsVSpaceHSpace(frame, columns, rows, gap, gap);
  g->setHeightOfButtonInLowerRight(lowerRight);
  return g;
}

// The cell a key sits in, from its frame.
int cellOf(const Ref<ButtonGrid>& g, int index) {
  // Whole-number division drops the inset and leaves the column and row. A key that spans several
  // cells is reported as its top left one.
  CGRect f = g->frameForButtonAtIndex(index);
  int w = static_cast<int>(g->buttonWidth()), h = static_cast<int>(g->buttonHeight());
  int column = static_cast<int>(f.origin.x - g->frame().origin.x) / w;
  int row = static_cast<int>(f.origin.y - g->frame().origin.y) / h;
  return row * g->nColumns() + column;
}

// Counts occurrences, so a test can tell one report from several.
size_t errorLines(const std::string& out) {
  size_t n = 0;
  for (size_t at = out.find(QVErrorConditionText); at != std::string::npos; at = out.find(QVErrorConditionText, at + 1))
    ++n;
  return n;
}
}  // namespace

TEST(ButtonGrid, PhoneKeyboardGridPlacesTheTallEqualsKeyInTheLastColumn) {
  // The phone375 keyboard: 367 × 300 at x 5.
  const CGRect frame = CalculatorViewKeyboardMetrics::keyboardFrameWithGeometryViewSize(4, CGSizeMake(375, 667));
  EXPECT_TRUE(CGRectEqualToRect(frame, CGRectMake(5, 356, 367, 300)));
  // The pitch is cut to whole points: 367 / 5 gives 73 and 300 / 6 gives 50, so a key measures 71
  // × 48. The tall key takes two of the 30 cells, which leaves 29 keys; it comes last, at index
  // 28, and is 2 × 50 − 2 = 98 high.
  auto g = grid(frame, 5, 6, 2);
  ASSERT_EQ(g->nButtons(), 29);
  EXPECT_TRUE(CGRectEqualToRect(g->frameForButtonAtIndex(0), CGRectMake(6, 357, 71, 48)));
  EXPECT_TRUE(CGRectEqualToRect(g->frameForButtonAtIndex(1), CGRectMake(6 + 73, 357, 71, 48)));
  EXPECT_TRUE(CGRectEqualToRect(g->frameForButtonAtIndex(5), CGRectMake(6, 357 + 50, 71, 48)));
  EXPECT_TRUE(CGRectEqualToRect(g->frameForButtonAtIndex(28), CGRectMake(6 + 4 * 73, 357 + 4 * 50, 71, 98)));
  // Key 23 is the last before the tall key's upper cell; key 24 starts the last row.
  EXPECT_EQ(cellOf(g, 23), 23);
  EXPECT_EQ(cellOf(g, 24), 25);
  EXPECT_EQ(cellOf(g, 27), 28);

  // With seven rows the pitch is 300 / 7, cut to 42. The tall key covers cells 24, 29 and 34, so
  // 35 cells hold 33 keys, and key 28 moves past cell 29 to cell 30.
  auto seven = grid(frame, 5, 7, 3);
  EXPECT_EQ(seven->nButtons(), 33);
  EXPECT_EQ(cellOf(seven, 23), 23);
  EXPECT_EQ(cellOf(seven, 24), 25) << "cells 24 and 29 are skipped";
  EXPECT_EQ(cellOf(seven, 28), 30);
  EXPECT_EQ(cellOf(seven, 31), 33);
  EXPECT_EQ(seven->frameForButtonAtIndex(32).size.height, 3 * 42 - 2);
}

TEST(ButtonGrid, DoubleLowerLeftKeyAndDefaultGaps) {
  auto g = grid(CGRectMake(0, 0, 400, 200), 4, 2, 1, 10);
  // The wide key takes cells 4 and 5 of eight, leaving seven keys. It is 2 × 100 − 10 = 190 wide,
  // and key 5 starts in cell 6, at x 205.
  g->setDoubleButtonInLowerLeft(true);
  ASSERT_EQ(g->nButtons(), 7);
  EXPECT_TRUE(CGRectEqualToRect(g->frameForButtonAtIndex(4), CGRectMake(5, 105, 190, 90)));
  EXPECT_TRUE(CGRectEqualToRect(g->frameForButtonAtIndex(5), CGRectMake(205, 105, 90, 90)));
  EXPECT_TRUE(CGRectEqualToRect(g->frameForButtonAtIndex(6), CGRectMake(305, 105, 90, 90)));

  // init: gaps of 10 and 8, so a key is inset by 5 vertically and 4 horizontally.
  auto plain = alloc<ButtonGrid>()->init();
  plain->setFrame(CGRectMake(0, 0, 100, 60));
  plain->setNColumns(2);
  plain->setNRows(2);
  EXPECT_EQ(plain->nButtons(), 4);
  EXPECT_TRUE(CGRectEqualToRect(plain->frameForButtonAtIndex(0), CGRectMake(4, 5, 42, 20)));
  EXPECT_TRUE(CGRectEqualToRect(plain->frameForButtonAtIndex(3), CGRectMake(54, 35, 42, 20)));
  // Gaps are cut to whole points.
  auto cut = alloc<ButtonGrid>()->initWithFrameColumnsRowsVSpaceHSpace(CGRectZero, 1, 1, 3.9, 2.5);
  EXPECT_EQ(cut->vSpace(), 3);
  EXPECT_EQ(cut->hSpace(), 2);
}

TEST(ButtonGrid, SettingsThatCouldBreakTheArithmeticStayInsideTheGrid) {
  auto none = grid(CGRectMake(0, 0, 100, 100), 0, -2, 1);
  EXPECT_EQ(none->nButtons(), 1) << "no columns or rows read as one";
  EXPECT_TRUE(CGRectEqualToRect(none->frameForButtonAtIndex(0), CGRectMake(1, 1, 98, 98)));
  // A height of nine rows is cut to the three that exist. The tall key then fills the last column,
  // 6 − 2 = 4 keys remain, and the last one starts in the top row.
  auto tall = grid(CGRectMake(0, 0, 100, 100), 2, 3, 9);
  EXPECT_EQ(tall->nButtons(), 4) << "the lower-right key spans at most every row";
  EXPECT_EQ(tall->frameForButtonAtIndex(3).origin.y, 1);
  // Converting a double beyond the range of int is undefined in C++, so such values have to be
  // limited to the largest 32-bit int first.
  auto huge = alloc<ButtonGrid>()->initWithFrameColumnsRowsVSpaceHSpace(CGRectMake(0, 0, 1e300, 10), 1, 1, 1e300, 0);
  EXPECT_EQ(huge->vSpace(), 2147483647);
  EXPECT_EQ(huge->frameForButtonAtIndex(0).size.width, 2147483647);
}

TEST(ButtonLayout, MakesKeysOfItsClassAndPlacesOnlyTheKeysItHas) {
  auto layout = alloc<ButtonLayout>()->init();
  layout->setButtonClassString(CalculatorButton::staticClassName());
  layout->addGrid(grid(CGRectMake(0, 0, 100, 100), 2, 2, 1));
  // One column with a key two rows high holds a single key, so the layout has 4 + 1 = 5. Indexes
  // continue from grid to grid in the order added, making this one number 4.
  layout->addGrid(grid(CGRectMake(200, 0, 100, 100), 1, 2, 2));
  ASSERT_EQ(layout->nButtons(), 5);
  auto keys = layout->newButtonArray();
  ASSERT_EQ(keys.size(), 5u);
  for (const auto& k : keys) EXPECT_TRUE(cast<CalculatorButton>(k));
  EXPECT_TRUE(CGRectEqualToRect(keys[4]->frame(), CGRectMake(201, 1, 98, 98))) << "the second grid's tall key";

  std::vector<Ref<UIButton>> fewer(keys.begin(), keys.begin() + 3);
  // newButtonArray has already placed these keys, so their frames are cleared to show that the
  // next call places them itself. Too few keys cause one report, and those present are still
  // placed.
  for (auto& k : fewer) k->setFrame(CGRectZero);
  QVScopedOutputCapture capture;
  layout->layoutExistingButtonArray(fewer);
  EXPECT_EQ(errorLines(capture.standardOutput()), 1u);
  EXPECT_TRUE(CGRectEqualToRect(fewer[2]->frame(), CGRectMake(1, 51, 48, 48)));
  capture.clear();
  layout->layoutExistingButtonArray(keys);
  EXPECT_EQ(errorLines(capture.standardOutput()), 0u);
}

TEST(CalculatorViewKeyboardMetrics, EachGeometryHasItsFrameAndFont) {
  struct Case {
    int geometry;
    CGSize view;
    CGRect frame;
    double font;
  };
  // The y is the view height less the keyboard height and a bottom margin. Geometry 4 scales its
  // height from 300 at width 375: width 320 gives 256, and width 414 gives 331.2, cut to 331.
  const Case cases[] = {
      {0, {768, 1004}, {11, 1004 - 260 - 20, 748, 260}, 30}, {1, {768, 1004}, {11, 1004 - 600 - 20, 748, 600}, 40},
      {2, {1024, 748}, {11, 748 - 350 - 18, 1004, 350}, 36}, {3, {375, 618}, {5, 618 - 300 - 11, 367, 300}, 23},
      {4, {320, 480}, {5, 480 - 256 - 11, 312, 256}, 20},    {4, {414, 736}, {5, 736 - 331 - 11, 406, 331}, 20},
  };
  for (const auto& c : cases) {
    CGRect f = CalculatorViewKeyboardMetrics::keyboardFrameWithGeometryViewSize(c.geometry, c.view);
    EXPECT_TRUE(CGRectEqualToRect(f, c.frame)) << c.geometry << " " << c.view.width;
    EXPECT_EQ(CalculatorViewKeyboardMetrics::keyboardButtonFontSizeWithGeometry(c.geometry), c.font);
  }
  EXPECT_FALSE(keyboardHeightScalesWithWidth(2));
  EXPECT_TRUE(keyboardHeightScalesWithWidth(3));

  // Outside the table: reported once per question, and the phone's values.
  for (int geometry : {5, -1}) {
    // Three questions are asked of each bad geometry: scaling, frame and left margin. Three
    // reports are expected, so the frame lookup must report once even though it also depends on
    // scaling.
    QVScopedOutputCapture capture;
    EXPECT_TRUE(keyboardHeightScalesWithWidth(geometry));
    EXPECT_EQ(
        CalculatorViewKeyboardMetrics::keyboardFrameWithGeometryViewSize(geometry, CGSizeMake(375, 667)).size.height,
        300);
    EXPECT_EQ(CalculatorViewKeyboardMetrics::keyboardLeftMarginWithGeometry(geometry), 5);
    EXPECT_EQ(errorLines(capture.standardOutput()), 3u) << geometry;
  }
}
