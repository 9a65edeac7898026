// The geometry of the equation lists, measured with the fixed-width measurer (a character is 0.6 of
// the font size wide and a line 1.2 high): the share of the height each row gets, and where a row
// puts the entry's name, its equation and the heights text.
#include <gtest/gtest.h>

#include <numeric>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/graphing/equations/EquationCell.h"
#include "Classes/graphing/equations/GenericEquationsViewController.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/UIFont.h"

namespace {

TEST(EquationListRows, FourConsecutiveRowsShareTheHeightExactly) {
  struct Case {
    CGFloat height;
    std::vector<CGFloat> rows;  // rows 0 to 7
  };
  const std::vector<Case> cases = {
      {554, {139, 139, 138, 138, 139, 139, 138, 138}},  // phone375: 647 − 49 − 44
      {403, {101, 101, 101, 100, 101, 101, 101, 100}},
      {400, {100, 100, 100, 100, 100, 100, 100, 100}},
      {403.75, {101, 101, 101, 100, 101, 101, 101, 100}},  // the fraction is dropped, never shared
      {-3, {0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    for (NSInteger r = 0; r < 8; ++r)
      EXPECT_EQ(GenericEquationsViewController::quarterShareOfHeightForRow(c.height, r), c.rows[r])
          << "H " << c.height << " row " << r;
  }
  // Row 49 of the function list is row 1 of its screenful.
  EXPECT_EQ(GenericEquationsViewController::quarterShareOfHeightForRow(554, 49), 139);
}

class EquationCellLayout : public ::testing::Test {
 protected:
  void SetUp() override { Model::installFreshModelForTesting(); }
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};

  Ref<EquationCell> layOut(const std::string& name, const std::string& equation, const std::string& equals,
                           CGSize size) {
    auto cell = alloc<EquationCell>()->initWithReuseIdentifier("");
    cell->variableLabel()->setText(name);
    cell->equationLabel()->setText(equation);
    cell->equalsZeroLabel()->setText(equals);
    cell->setFrame(CGRectMake(0, 0, size.width, size.height));
    cell->layoutIfNeeded();
    return cell;
  }
};

void expectRect(CGRect actual, CGRect expected, const char* what) {
  EXPECT_NEAR(actual.origin.x, expected.origin.x, 1e-9) << what;
  EXPECT_NEAR(actual.origin.y, expected.origin.y, 1e-9) << what;
  EXPECT_NEAR(actual.size.width, expected.size.width, 1e-9) << what;
  EXPECT_NEAR(actual.size.height, expected.size.height, 1e-9) << what;
}

TEST_F(EquationCellLayout, AOneLineEquationBesideAFullHeightName) {
  // A phone's rows: the name and heights at 20 points (12 a character), the equation at 17 (10.2).
  ASSERT_EQ(EquationCell::baseFontSize(), 20);
  auto cell = layOut("y1(x)=", "2x", "", CGSizeMake(375, 139));
  EXPECT_EQ(cell->equationLabel()->font()->pointSize(), 17);
  EXPECT_DOUBLE_EQ(cell->maxEquationLabelWidth(), 375 - 72 - 0 - 30);
  // The name (24 high) is taller than one line of the equation (20.4): it takes the whole height.
  expectRect(cell->variableLabel()->frame(), CGRectMake(10, 0, 72, 139), "name");
  expectRect(cell->equationLabel()->frame(), CGRectMake(87, 1, 20.4, 137), "equation");
  expectRect(cell->equalsZeroLabel()->frame(), CGRectMake(112.4, 1, 0, 137), "heights");
}

TEST_F(EquationCellLayout, TheNameLinesUpWithTheFirstLineOfAWrappedEquation) {
  // 273 points hold 26 characters of the equation a line: this one takes two lines (40.8 high).
  auto cell = layOut("y1(x)=", "sin(x) + cos(x) + tan(x) + sin(2x) + 1", "", CGSizeMake(375, 139));
  EXPECT_NEAR(cell->equationLabelTextHeight(), 40.8, 1e-9);
  expectRect(cell->variableLabel()->frame(), CGRectMake(10, (139 - 40.8) / 2, 72, 24), "name");
  EXPECT_EQ(cell->equationLabel()->frame().size.height, 137);
  EXPECT_LE(cell->equationLabel()->frame().size.width, 273);
}

TEST_F(EquationCellLayout, WideHeightsLeaveTheEquationNoRoomRatherThanANegativeOne) {
  // Eleven heights at 20 points (34 characters, 408 wide) in a phone's row: nothing is left.
  auto cell = layOut("", "x^2+y^2", "= 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10", CGSizeMake(320, 138));
  EXPECT_EQ(cell->maxEquationLabelWidth(), 0);
  EXPECT_EQ(cell->equationLabelTextHeight(), 0);
  EXPECT_EQ(cell->equationLabel()->frame().size.width, 0);
  // The heights keep their own width, 5 points right of the empty equation.
  CGRect equation = cell->equationLabel()->frame();
  expectRect(cell->equalsZeroLabel()->frame(), CGRectMake(CGRectGetMaxX(equation) + 5, 1, 408, 136), "heights");
}

TEST_F(EquationCellLayout, WideCellsDoubleTheGaps) {
  auto cell = layOut("y1(x)=", "2x", "", CGSizeMake(700, 139));
  EXPECT_EQ(cell->scaleFactor(), 2);
  EXPECT_DOUBLE_EQ(cell->maxEquationLabelWidth(), 700 - 72 - 60);
  EXPECT_DOUBLE_EQ(cell->equationLabel()->frame().origin.x, 10 + 72 + 10);
}

}  // namespace
