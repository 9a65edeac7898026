/*
 * Checks the geometry of matrices and of calculations, which pair an input with an output around
 * an operator. Entries of fixed size stand in for real expressions, so each expected frame can be
 * added up by hand. A sizer measures its object with a sheet, caches the result and answers frame
 * questions from it, so the size has to be asked for before the frames. Where there is nothing to
 * answer with, it gives zero frames or an unknown size and prints a fixed error line, which the
 * tests count.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/MatrixProtocols.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/sizers/SizerCalculation.h"
#include "Classes/layout/sizers/SizerCalculationHalf.h"
#include "Classes/layout/sizers/SizerMatrix.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/CalculationHalf.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/layout/views/QVSizableObject.h"
#include "tests/QVLibrary/layout/DeviceScope.h"
#include "tests/support/CountingTextMeasurer.h"

namespace {

const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

// An object that measures exactly w by h whatever the sheet says, which keeps text measuring out
// of the arithmetic.
Ref<NSObject> fixed(CGFloat w, CGFloat h) {
  return QVSizableObjectFixed::newWithParentStylesheetSize(nullptr, nullptr, {w, h});
}

// Rows of entries laid out as a matrix; holding a matrix is optional.
class Grid : public NSObject, public QVSizableAsMatrixProtocol {
  NS_CLASS(Grid, NSObject)
 public:
  std::vector<std::vector<Ref<NSObject>>> rows;
  int32_t nRows() const override { return static_cast<int32_t>(rows.size()); }
  // The first row decides the number of columns, so all the rows of a grid must have the same
  // length.
  int32_t nColumns() const override { return rows.empty() ? 0 : static_cast<int32_t>(rows.front().size()); }
  Ref<NSObject> entryAtRowColumn(int32_t r, int32_t c) const override { return rows[size_t(r)][size_t(c)]; }
};
class MatrixGrid : public Grid, public MatrixContainerProtocol {
  NS_CLASS(MatrixGrid, Grid)
 public:
  // The sizer takes the entries from the grid's rows, so a null matrix is enough to make this a
  // container.
  Ref<MatrixExpression> matrix() override { return nullptr; }
};

// The second row has the taller first entry and the wider last one, so the column widths (20, 35,
// 40) and row heights (15, 18) come from different rows.
Ref<MatrixGrid> twoByThree() {
  const auto grid = alloc<MatrixGrid>();
  grid->rows = {{fixed(20, 15), fixed(35, 15), fixed(20, 15)}, {fixed(20, 18), fixed(10, 15), fixed(40, 15)}};
  return grid;
}

// The same margin goes on all four sides, so a margin of 4 adds 8 to each dimension.
Ref<CalculatorStyleSheet> calculatorSheet(int32_t layout, CGFloat margins) {
  const auto sheet = cast<CalculatorStyleSheet>(alloc<CalculatorStyleSheet>()->init());
  sheet->setCalculationLayout(layout);
  sheet->setMarginOverrides(UIEdgeInsetsMake(margins, margins, margins, margins));
  return sheet;
}

Ref<Calculation> fixedCalculation(CGSize input, CGSize output) {
  return alloc<Calculation>()->initWithParentInputObjectOutputObject(nullptr, fixed(input.width, input.height),
                                                                     fixed(output.width, output.height));
}

}  // namespace

TEST(SizerMatrix, ColumnsTakeTheirWidestEntryAndRowsTheirTallest) {
  const auto grid = twoByThree();
  const auto sheet = calculatorSheet(CalculationLayoutVertical, 4);
  const auto sizer = cast<SizerMatrix>(alloc<SizerMatrix>()->init());
  // 95 of columns, 8 of margins and two braces of 12; 33 of rows and 8 of margins.
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(grid, sheet), CGSizeMake(127, 41));
  EXPECT_EQ(sizer->columnWidthArray(), (std::vector<float>{20, 35, 40}));
  EXPECT_EQ(sizer->rowHeightArray(), (std::vector<float>{15, 18}));
  // An entry narrower than its column sits at the column's left edge and the top of its row.
  EXPECT_EQ(sizer->frameOfEntryAtRowColumn(1, 2), CGRectMake(71, 19, 40, 15));
  EXPECT_EQ(sizer->frameOfEntryAtRowColumn(1, 1), CGRectMake(36, 19, 10, 15));
  EXPECT_EQ(sizer->centralRegion(), CGRectMake(16, 4, 95, 33));
  EXPECT_EQ(sizer->matrixContainer(), grid);

  // Without braces the matrix is 24 points narrower; a plain sheet has no braces at all.
  const auto bare = sheet->copySheet();
  cast<CalculatorStyleSheet>(bare)->setMatrixShouldShowBraces(false);
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(grid, bare), CGSizeMake(103, 41));
  const auto plain = alloc<QVStyleSheet>()->init();
  plain->setMarginOverrides(UIEdgeInsetsMake(4, 4, 4, 4));
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(grid, plain), CGSizeMake(103, 41));

  // Outside the measured rows and columns, and before any computation: no frame.
  QVScopedOutputCapture capture;
  // Row 2 and column 3 are each one past the end. Both requests, and the one after clearCache(),
  // print the error line once.
  EXPECT_EQ(sizer->frameOfEntryAtRowColumn(2, 0), CGRectZero);
  EXPECT_EQ(sizer->frameOfEntryAtRowColumn(0, 3), CGRectZero);
  sizer->clearCache();
  EXPECT_EQ(sizer->frameOfEntryAtRowColumn(0, 0), CGRectZero);
  EXPECT_EQ(capture.standardOutput(), kErrorLine + kErrorLine + kErrorLine);
}

TEST(SizerMatrix, MeasuresEachEntryOncePerComputationAndOnceMorePerFrame) {
  ScopedCountingTextMeasurer measurer;
  const auto grid = alloc<MatrixGrid>();
  for (int r = 0; r < 3; ++r) {
    grid->rows.emplace_back();
    for (int c = 0; c < 4; ++c)
      grid->rows.back().push_back(alloc<ExpressionWithTokenArray>()->initWithString(std::to_string(r * c)));
  }
  const auto sheet = calculatorSheet(CalculationLayoutVertical, 2);
  const auto sizer = cast<SizerMatrix>(alloc<SizerMatrix>()->init());
  sizer->computeAllWithObjectStylesheet(grid, sheet);
  // Three rows of four entries, each measured once even though it counts towards both a column
  // width and a row height.
  EXPECT_EQ(measurer->measurements, 12);
  sizer->frameOfEntryAtRowColumn(2, 3);
  sizer->frameOfEntryAtRowColumn(0, 0);
  // A frame needs the entry's own size, which is not kept, so each of the two requests measures
  // one entry again.
  EXPECT_EQ(measurer->measurements, 14);
  // The cache answers the size without measuring.
  sizer->sizeOfObjectWithStyleSheet(grid, sheet);
  EXPECT_EQ(measurer->measurements, 14);
}

// The object itself is used as the grid when it is no container: its single entry of 10 and two
// braces of 12 make 34. Measuring it and asking for matrix() together print the error line twice.
TEST(SizerMatrix, AnObjectThatHoldsNoMatrixIsMeasuredByItsOwnRows) {
  const auto grid = alloc<Grid>();
  grid->rows = {{fixed(10, 10)}};
  const auto sizer = cast<SizerMatrix>(alloc<SizerMatrix>()->init());
  QVScopedOutputCapture capture;
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(grid, calculatorSheet(CalculationLayoutVertical, 0)), CGSizeMake(34, 10));
  EXPECT_EQ(sizer->matrix(), nullptr);
  EXPECT_EQ(capture.standardOutput(), kErrorLine + kErrorLine);
}

// Input sits at the top left and output at the bottom right. The height is the sum 20 + 30 = 50,
// and the sheet's margins of 5 are not added in either direction.
TEST(SizerCalculation, AVerticalCalculationIsAtLeastAsWideAsTheWindow) {
  for (bool landscape : {false, true}) {
    DeviceScope device("phone375", landscape);
    const CGFloat window = landscape ? 667 : 375;
    const auto calculation = fixedCalculation({50, 20}, {30, 30});
    const auto sizer = cast<SizerCalculationContainer>(calculation->sizer());
    ASSERT_TRUE(sizer);
    const auto sheet = calculatorSheet(CalculationLayoutVertical, 5);
    EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(calculation, sheet), CGSizeMake(window, 50)) << landscape;
    EXPECT_EQ(sizer->inputFrame(), CGRectMake(0, 0, 50, 20));
    // The output's right edge at the window's width, its top at the input's bottom.
    EXPECT_EQ(sizer->outputFrame(), CGRectMake(window - 30, 20, 30, 30));
    EXPECT_EQ(sizer->operatorFrame(), CGRectZero);
    EXPECT_EQ(sizer->operatorSize(), CGSizeZero);
  }
  // Wider halves widen it.
  const auto wide = fixedCalculation({500, 20}, {30, 30});
  // The wider half sets the width once it passes the window's 375. In landscape the window's 667
  // would still be the larger.
  EXPECT_EQ(wide->sizer()->sizeOfObjectWithStyleSheet(wide, calculatorSheet(CalculationLayoutVertical, 5)).width, 500);
}

TEST(SizerCalculation, ACentredCalculationPlacesItsPiecesEdgeToEdge) {
  ScopedCountingTextMeasurer measurer;
  const auto sheet = calculatorSheet(CalculationLayoutHorizontalCentered, 5);
  // "=" at 10 points with margins of 2.5 measures 12 × 18.
  const auto op = cast<CalculatorStyleSheet>(sheet->subsheetWithKey("operator"));
  op->setFontSize(10);
  op->setMarginOverrides(UIEdgeInsetsMake(2.5, 2.5, 2.5, 2.5));
  // The changed sheet is stored back under its key, so that the sizer finds it when it measures
  // the operator.
  sheet->setStylesheetForKey(op, "operator");
  const auto calculation = fixedCalculation({50, 20}, {30, 30});
  const auto sizer = cast<SizerCalculationContainer>(calculation->sizer());
  // Margins count across but not down: 5 + 50 + 12 + 30 + 5 = 102, while the height is just that
  // of the tallest piece, 30.
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(calculation, sheet), CGSizeMake(102, 30));
  EXPECT_EQ(sizer->operatorSize(), CGSizeMake(12, 18));
  // Each piece is centred on the height of 30, so y is (30 - 20) / 2 = 5 for the input, (30 - 18)
  // / 2 = 6 for the operator and 0 for the output.
  EXPECT_EQ(sizer->inputFrame(), CGRectMake(5, 5, 50, 20));
  EXPECT_EQ(sizer->operatorFrame(), CGRectMake(55, 6, 12, 18));
  EXPECT_EQ(sizer->outputFrame(), CGRectMake(67, 0, 30, 30));
}

// The container hands the layout work to a concrete sizer chosen by the sheet, and replaces it
// only when the layout changes.
TEST(SizerCalculation, TheConcreteSizerFollowsTheSheetsLayout) {
  const auto calculation = fixedCalculation({50, 20}, {30, 30});
  const auto sizer = cast<SizerCalculationContainer>(calculation->sizer());
  const auto vertical = calculatorSheet(CalculationLayoutVertical, 5);
  sizer->sizeOfObjectWithStyleSheet(calculation, vertical);
  const auto first = sizer->concreteSizer();
  ASSERT_NE(cast<SizerCalculationVertical>(first), nullptr);
  // Forces a new measurement, which must reuse the concrete sizer and not make another for the
  // same layout.
  sizer->clearCache();
  sizer->sizeOfObjectWithStyleSheet(calculation, vertical);
  EXPECT_EQ(sizer->concreteSizer(), first);  // the same layout keeps it
  sizer->sizeOfObjectWithStyleSheet(calculation, calculatorSheet(CalculationLayoutHorizontalCentered, 5));
  EXPECT_NE(cast<SizerCalculationHorizontalCentered>(sizer->concreteSizer()), nullptr);

  // Layout 0, or a sheet that is not a calculator's, has no concrete sizer: unknown size, zero frames.
  QVScopedOutputCapture capture;
  for (const Ref<QVStyleSheet>& sheet :
       {Ref<QVStyleSheet>(calculatorSheet(CalculationLayoutStringOneLine, 5)), alloc<QVStyleSheet>()->init()}) {
    capture.clear();
    EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(calculation, sheet), QVSizeUnknown);
    EXPECT_EQ(sizer->inputFrame(), CGRectZero);
    // One line for both calls: the failed measurement and the frame request after it print a
    // single report between them.
    EXPECT_EQ(capture.standardOutput(), kErrorLine);
  }
  // A concrete sizer cannot be made without its container.
  capture.clear();
  EXPECT_EQ(alloc<SizerCalculationVertical>()->init(), nullptr);
  EXPECT_EQ(alloc<SizerCalculationVertical>()->initWithContainer(nullptr), nullptr);
  EXPECT_EQ(alloc<SizerCalculationGeneric>()->init()->sizeOfObject(nullptr), QVSizeUnknown);
  // Searches for two reports in a row, because other text may be printed around them.
  EXPECT_NE(capture.standardOutput().find(kErrorLine + kErrorLine), std::string::npos);
}

TEST(SizerCalculation, APieceOfUnknownSizeTakesNoRoom) {
  // The input is itself a calculation whose "input" sheet has no layout: it measures nothing.
  const auto inner = fixedCalculation({50, 20}, {30, 30});
  const auto calculation = alloc<Calculation>()->initWithParentInputObjectOutputObject(nullptr, inner, fixed(30, 30));
  const auto sheet = calculatorSheet(CalculationLayoutHorizontalCentered, 5);
  const auto input = cast<CalculatorStyleSheet>(sheet->subsheetWithKey("input"));
  // Has to be set explicitly, since a sub-sheet starts with the parent's centred layout and the
  // inner calculation could then be measured.
  input->setCalculationLayout(CalculationLayoutStringOneLine);
  sheet->setStylesheetForKey(input, "input");
  const auto sizer = cast<SizerCalculationContainer>(calculation->sizer());
  QVScopedOutputCapture capture;
  const CGSize size = sizer->sizeOfObjectWithStyleSheet(calculation, sheet);
  EXPECT_EQ(sizer->inputSize(), QVSizeUnknown);  // kept as measured
  EXPECT_EQ(size.height, 30);
  // The unknown input counts as 0 in the sum, so the marker value never enters the width.
  EXPECT_EQ(size.width, 5 + 0 + sizer->operatorSize().width + 30 + 5);
  // Its frame is empty but still placed: after the left margin of 5, and centred at 30 / 2 = 15.
  EXPECT_EQ(sizer->inputFrame(), CGRectMake(5, 15, 0, 0));
  EXPECT_NE(capture.standardOutput().find(kErrorLine), std::string::npos);
}

// A width of 8 prints the error line but is returned unchanged, as the check only warns. 10 by 10
// passes silently, here even with a null sheet.
TEST(SizerCalculationHalf, ASuspiciouslySmallHalfIsReportedAndKept) {
  const auto half = alloc<CalculationHalf>()->initWithParentMathObject(nullptr, fixed(8, 30));
  QVScopedOutputCapture capture;
  EXPECT_EQ(half->sizer()->sizeOfObjectWithStyleSheet(half, alloc<QVStyleSheet>()->init()), CGSizeMake(8, 30));
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
  capture.clear();
  const auto fine = alloc<CalculationHalf>()->initWithParentMathObject(nullptr, fixed(10, 10));
  EXPECT_EQ(fine->sizer()->sizeOfObjectWithStyleSheet(fine, nullptr), CGSizeMake(10, 10));
  EXPECT_EQ(capture.standardOutput(), "");
}
