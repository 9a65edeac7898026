// The transformation explorer's arithmetic: the steps of an entry, the entry's size, the line a
// singular matrix collapses the picture onto, the picture's window, and the matrix the explorer
// accepts from the settings.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Classes/expression/NSString_ToDisplayString.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/matrices/MatrixModel.h"
#include "Classes/matrices/explorer/AdjustableNumberMatrixEntryView.h"
#include "Classes/matrices/explorer/CatView.h"
#include "Classes/matrices/explorer/TransformationExplorerDriverView.h"
#include "Classes/matrices/explorer/TransformationExplorerViewController.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"
#include "tests/Classes/matrices/MatricesTestSupport.h"

namespace {
using Entry = AdjustableNumberMatrixEntryView;

// Each result is fed back in as the next input, and the starting value is not recorded, so index i
// holds the value after i + 1 steps.
std::vector<double> stepsFrom(double value, int direction, int count) {
  std::vector<double> values;
  for (int i = 0; i < count; ++i) values.push_back(value = Entry::tweakOfNumberDirection(value, direction));
  return values;
}
}  // namespace

TEST(ExplorerEntry, StepsGrowFromTheCentreAndStopAtTen) {
  // The expected run has ten steps of 0.2 up to 2, six of 0.5 up to 5 and five of 1 up to 10. The
  // last nine presses leave the value at 10.
  const std::vector<double> up = stepsFrom(0, 1, 30);
  const std::vector<double> expected = {0.2, 0.4, 0.6, 0.8, 1, 1.2, 1.4, 1.6, 1.8, 2,  2.5, 3,  3.5, 4,  4.5,
                                        5,   6,   7,   8,   9, 10,  10,  10,  10,  10, 10,  10, 10,  10, 10};
  ASSERT_EQ(up.size(), expected.size());
  for (size_t i = 0; i < up.size(); ++i) EXPECT_NEAR(up[i], expected[i], 1e-12) << i;
  // Compared exactly, unlike the loop above: 0.2 has no exact binary form, and a value left just
  // under 2 would still count as the inner range and go to 2.2 instead of 2.5.
  EXPECT_EQ(up[9], 2) << "within rounding of 2 is taken as 2, so the next step is 0.5";
  EXPECT_EQ(Entry::tweakOfNumberDirection(-10, -1), -10);
  // The step is chosen by the side the value moves towards.
  EXPECT_NEAR(Entry::tweakOfNumberDirection(2, -1), 1.8, 1e-12);
  // From 5 the step down is 0.5 although the step up is 1, because the values below 5 belong to
  // the finer range.
  EXPECT_NEAR(Entry::tweakOfNumberDirection(5, -1), 4.5, 1e-12);
  // Negative values mirror positive ones: leaving the centre from -2 takes 0.5, and so does
  // returning towards it from -5.
  EXPECT_NEAR(Entry::tweakOfNumberDirection(-2, -1), -2.5, 1e-12);
  EXPECT_NEAR(Entry::tweakOfNumberDirection(-5, 1), -4.5, 1e-12);
  // Five steps down from 1 store exactly 0, which shows as "0" rather than 5.55e-17.
  const auto down = stepsFrom(1, -1, 5);
  EXPECT_EQ(down.back(), 0);
  EXPECT_EQ(NSString_ToDisplayString::displayStringWithDouble(down.back()), "0");
}

TEST(ExplorerEntry, SizeAndPartsFollowTheButtonFont) {
  struct Case {
    CGFloat pointSize;
    CGSize size;
    CGRect plus, minus, label;
  };
  // The two buttons share one column and stack without a gap: at 16 points they start at x = 30
  // and are 40 wide, which gives the width of 70, and the lower one starts at y = 25, where the
  // upper one ends. The label is 4 shorter than the entry, 51 - 4 = 47 and 64 - 4 = 60.
  const Case cases[] = {
      {16, CGSizeMake(70, 51), CGRectMake(30, 0, 40, 25), CGRectMake(30, 25, 40, 25), CGRectMake(4, 2, 29, 47)},
      {22, CGSizeMake(90, 64), CGRectMake(38, 0, 52, 32), CGRectMake(38, 32, 52, 32), CGRectMake(4, 2, 39, 60)},
  };
  for (const auto& c : cases) {
    auto sheet = cast<CalculatorStyleSheet>(alloc<CalculatorStyleSheet>()->init());
    auto button = alloc<QVStyleSheet>()->init();
    button->setFont(UIFont::systemFontOfSize(c.pointSize));
    sheet->setStylesheetForKey(button, "button");
    auto sizer = cast<SizerAdjustableNumberMatrixEntry>(alloc<SizerAdjustableNumberMatrixEntry>()->init());
    // A bare object stands in for the entry, so the expected size can come only from the style
    // sheet's font.
    auto object = alloc<NSObject>();
    // The sizing call comes first because it alone receives the style sheet; the three frames read
    // below take no arguments and rely on what the sizer kept from it.
    EXPECT_TRUE(CGSizeEqualToSize(sizer->sizeOfObjectWithStyleSheet(object, sheet), c.size)) << c.pointSize;
    EXPECT_TRUE(CGRectEqualToRect(sizer->incrementButtonFrame(), c.plus)) << c.pointSize;
    EXPECT_TRUE(CGRectEqualToRect(sizer->decrementButtonFrame(), c.minus)) << c.pointSize;
    EXPECT_TRUE(CGRectEqualToRect(sizer->numberLabelFrame(), c.label)) << c.pointSize;
  }
}

TEST(ExplorerPicture, ASingularMatrixCollapsesOntoTheImageOfTheLongerDiagonal) {
  // [2 2; 1 1] as a transform of the screen (y downwards).
  const CGAffineTransform t{2, -1, -2, 1, 0, 0};
  const CGRect square = CGRectMake(137.5, 150, 100, 100);
  // The main diagonal (100, 100) maps to (0, 0) under t, while the anti-diagonal (100, -100) maps
  // to (400, -200), so only the latter spans the collapsed picture.
  const QVCGLine line = singularImageLine(t, square);
  ASSERT_FALSE(lineIsUndefined(line));
  // The anti-diagonal, from the top right to the bottom left.
  EXPECT_EQ(line.p1.x, 237.5);
  EXPECT_EQ(line.p1.y, 150);
  EXPECT_EQ(line.p2.x, 137.5);
  EXPECT_EQ(line.p2.y, 250);
  // Its image about the centre runs through the centre along (2, −1).
  const CGPoint c = CGPointMake(187.5, 200);
  // The transform has no translation and acts about the origin, so the point is moved to be
  // relative to the square's centre first and moved back afterwards.
  auto image = [&](CGPoint p) {
    const CGPoint d = CGPointApplyAffineTransform(CGPointMake(p.x - c.x, p.y - c.y), t);
    return CGPointMake(c.x + d.x, c.y + d.y);
  };
  // The ends land at (387.5, 100) and (-12.5, 300), whose midpoint is (187.5, 200).
  const CGPoint a = image(line.p1), b = image(line.p2);
  EXPECT_DOUBLE_EQ((a.x + b.x) / 2, c.x);
  EXPECT_DOUBLE_EQ((a.y + b.y) / 2, c.y);
  EXPECT_DOUBLE_EQ((a.x - b.x) * -1 - (a.y - b.y) * 2, 0) << "parallel to (2, -1)";

  // An invertible matrix keeps the picture's area, so there is no line to report and the result is
  // the undefined line.
  EXPECT_TRUE(lineIsUndefined(singularImageLine(CGAffineTransformIdentity, square)));
  // The same four numbers as t: 2 * 1 - (-1) * (-2) = 0, the zero determinant that makes it
  // singular.
  EXPECT_EQ(crossProduct2D(2, -1, -2, 1), 0);
}

TEST(ExplorerPicture, TheWindowSpansTenUnitsPerBaseImageHalf) {
  auto cat = cast<CatView>(alloc<CatView>()->initWithFrame(CGRectMake(0, 0, 375, 300)));
  // Both axes use 5 points per unit: 187.5 / 37.5 and 150 / 30. Ten units are then 50 points, and
  // a view that is not square shows more units along its longer side instead of stretching the
  // picture.
  const QVGraphInfo g = cat->graphInfo();
  EXPECT_EQ(g.xMin, -37.5);
  EXPECT_EQ(g.xMax, 37.5);
  EXPECT_EQ(g.yMin, -30);
  EXPECT_EQ(g.yMax, 30);
}

class ExplorerMatrix : public matrices_test::MatricesTest {};

TEST_F(ExplorerMatrix, AMatrixTheButtonsCannotMakeBecomesTheIdentity) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // One broken rule per matrix: wrong size, not a number, beyond ten, and an imaginary part.
  const std::vector<std::vector<std::vector<ComplexDouble>>> refused = {
      {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
      {{nan, 0}, {0, 1}},
      {{11, 0}, {0, 1}},
      {{1, 0}, {0, ComplexDouble(1, 2)}},
  };
  for (const auto& rows : refused) {
    MatrixModel::m()->setExplorerLinearTransformation(QVComplexMatrix::matrixWithRows(rows));
    // The repair takes no argument and returns nothing; it works on the matrix held by the shared
    // model, so the test stores before it and reads back after it.
    TransformationExplorerDriverViewLinear::repairExplorerLinearTransformation();
    auto m = MatrixModel::m()->explorerLinearTransformation();
    // The size check matters for the first case: a 3 by 3 identity left unrepaired would pass the
    // entry checks below.
    ASSERT_EQ(m->nRows(), 2);
    ASSERT_EQ(m->nColumns(), 2);
    EXPECT_EQ(m->complexAtRowColumn(0, 0), ComplexDouble(1));
    EXPECT_EQ(m->complexAtRowColumn(0, 1), ComplexDouble(0));
    EXPECT_EQ(m->complexAtRowColumn(1, 1), ComplexDouble(1));
  }
  // Both limits, -10 and 10, are inside the accepted range.
  auto kept = QVComplexMatrix::matrixWithRows({{2, -10}, {0.2, 10}});
  MatrixModel::m()->setExplorerLinearTransformation(kept);
  TransformationExplorerDriverViewLinear::repairExplorerLinearTransformation();
  // References are compared, so replacing the matrix with an equal copy would fail too.
  EXPECT_EQ(MatrixModel::m()->explorerLinearTransformation(), kept);
}

TEST_F(ExplorerMatrix, ACatalogueEntryMakesTheLinearExplorerByName) {
  auto entry = NSDictionary::dictionaryWithEntries(
      {{"class", NSString::stringWithString("TransformationExplorerViewControllerLinear")}});
  auto made = NSDictionary_QVObjectCreationAdditions::qvNewObjectWithParent(entry, nullptr);
  // The cast yields null for an object of another class, so this checks the type made as well as
  // that something was made.
  EXPECT_TRUE(cast<TransformationExplorerViewControllerLinear>(made));
  auto affine = NSDictionary::dictionaryWithEntries(
      {{"class", NSString::stringWithString("TransformationExplorerViewControllerAffine")}});
  EXPECT_FALSE(NSDictionary_QVObjectCreationAdditions::qvNewObjectWithParent(affine, nullptr)) << "not offered";
}
