// The views of matrices and calculations: the editing cell of a named matrix's view (clamped,
// moved by taps only while editing is on), the braces, and a calculation's halves as the
// application's factory makes them.
#include <gtest/gtest.h>

#include <string>

#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/expression/RowAndColumn.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/sizers/SizerMatrix.h"
#include "Classes/layout/views/CalculatorSizableObjectFactory.h"
#include "Classes/layout/views/QVExpressionView.h"
#include "Classes/matrices/Calculation.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/matrices/views/CalculationView.h"
#include "Classes/matrices/views/CalculatorLabelInMatrix.h"
#include "Classes/matrices/views/MatrixView.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerGeneric.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"
#include "tests/Classes/matrices/MatricesTestSupport.h"
#include "tests/support/BitmapFixture.h"

namespace {
// Fixture for tests that need real views: each test gets a fresh application object, a key window
// to parent views and the calculator's own sizable object factory.
class MatrixViews : public matrices_test::MatricesTest {
 protected:
  // As a member it is in place before SetUp runs and stays until after TearDown, so text measured
  // during any layout has widths that do not depend on installed fonts.
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window;

  void SetUp() override {
    // The base fixture comes first and the factory is registered before the window is made.
    // TearDown undoes these steps in the opposite order.
    MatricesTest::SetUp();
    UIApplication::sharedApplication()->resetForTesting();
    QVSizableObjectFactory::setFactory(alloc<CalculatorSizableObjectFactory>());
    window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 375, 667));
    window->makeKeyAndVisible();
  }
  void TearDown() override {
    // The window is released while the factory is still registered, before the application is
    // reset.
    window.reset();
    QVSizableObjectFactory::setFactory(nullptr);
    UIApplication::sharedApplication()->resetForTesting();
    MatricesTest::TearDown();
  }

  // Each call makes a new sheet, so a setting changed for one view cannot leak into another.
  static Ref<CalculatorStyleSheet> sheet(bool isStatic = false) {
    auto s = cast<CalculatorStyleSheet>(alloc<CalculatorStyleSheet>()->init());
    s->setIsStatic(isStatic);
    return s;
  }
  // The window's layout pass runs before the view is returned, so callers can read its labels and
  // editing entry straight away. The view works on the matrix passed in, which lets tests watch
  // the editing cell there.
  Ref<MatrixView> viewOf(const Ref<MatrixExpression>& matrix, const Ref<QVStyleSheet>& style) {
    auto view = alloc<MatrixView>()->initWithParentStylesheetMatrix(window, style, matrix);
    view->setFrame(CGRectMake(0, 0, 200, 100));
    window->layoutPass();
    return view;
  }
  // The entry labels that show the cursor.
  static std::vector<size_t> cursors(const Ref<MatrixView>& view) {
    // Labels are numbered row by row: in a 2 by 2 matrix, index 3 is row 1, column 1. The result
    // is empty when no label is first responder.
    std::vector<size_t> shown;
    const auto& labels = view->matrixRowViewArray();
    for (size_t i = 0; i < labels.size(); ++i) {
      if (labels[i]->isFirstResponder()) shown.push_back(i);
    }
    return shown;
  }
};
}  // namespace

TEST_F(MatrixViews, TheEditingEntryIsClampedIntoTheMatrix) {
  auto matrix = QVEWTAMatrix::identityMatrixWithSize(3);
  matrix->setResizable(true);
  matrix->setEditingRowAndColumn(alloc<RowAndColumn>()->initWithRowColumn(2, 2));
  auto view = viewOf(matrix, sheet());
  // The view exists before the matrix shrinks to 2 by 2, which leaves the editing cell (2, 2) out
  // of range; the last valid index is now 1 on both axes.
  matrix->removeLastRow();
  matrix->removeLastColumn();
  // The entry is asked for before the stored position is read, because asking is what brings the
  // position back into range.
  EXPECT_EQ(view->editingEntry(), matrix->expressionAtRowColumn(1, 1));
  EXPECT_EQ(matrix->editingRowAndColumn()->row(), 1) << "the clamp is written back";
  EXPECT_EQ(matrix->editingRowAndColumn()->column(), 1);

  // A decoded cell may be negative; a missing one reads as the first entry, which then has it.
  matrix->setEditingRowAndColumn(alloc<RowAndColumn>()->initWithRowColumn(-1, -7));
  EXPECT_EQ(view->editingEntry(), matrix->expressionAtRowColumn(0, 0));
  EXPECT_EQ(matrix->editingRowAndColumn()->column(), 0);
  matrix->setEditingRowAndColumn(nullptr);
  EXPECT_EQ(view->editingEntry(), matrix->expressionAtRowColumn(0, 0));
  ASSERT_TRUE(matrix->editingRowAndColumn());

  // A matrix without entries has no editing entry and no cell for any position.
  auto empty = cast<QVEWTAMatrix>(alloc<QVEWTAMatrix>()->initWithRowsColumns(0, 0));
  auto emptyView = viewOf(empty, sheet());
  // Clamping needs at least one entry to land on, so here the result is null instead of a position
  // such as (0, 0).
  EXPECT_FALSE(emptyView->editingEntry());
  EXPECT_FALSE(emptyView->rowAndColumnForEntryAtIndex(0));
}

TEST_F(MatrixViews, TapsMoveTheCursorOnlyWhileEditingIsOn) {
  auto matrix = QVEWTAMatrix::identityMatrixWithSize(2);
  auto view = viewOf(matrix, sheet());
  // No editing cell was set, so the cursor starts at the first entry.
  EXPECT_EQ(cursors(view), std::vector<size_t>{0});
  view->subviewTapped(view->matrixRowViewArray()[3]);
  EXPECT_EQ(matrix->editingRowAndColumn()->row(), 1);
  EXPECT_EQ(matrix->editingRowAndColumn()->column(), 1);
  EXPECT_EQ(cursors(view), std::vector<size_t>{3});

  view->setDisableEditing(true);
  // Switching editing off hides the cursor but keeps the editing cell in the matrix, which is why
  // the cursor returns to label 3 below.
  EXPECT_TRUE(cursors(view).empty());
  // An obeyed tap on label 0 would set the row to 0, so a row still at 1 proves that it was
  // ignored.
  view->subviewTapped(view->matrixRowViewArray()[0]);
  EXPECT_EQ(matrix->editingRowAndColumn()->row(), 1) << "no move while the size panel is open";
  view->setDisableEditing(false);
  EXPECT_EQ(cursors(view), std::vector<size_t>{3});

  // A static sheet: no cursor, and the labels do not pass their taps on.
  auto shown = viewOf(matrix, sheet(true));
  EXPECT_TRUE(cursors(shown).empty());
  // Both routes are tried: the press on the label itself, then the call the label would have made
  // to its view. The cell must survive both.
  cast<CalculatorLabelInMatrix>(shown->matrixRowViewArray()[0])->pressed(nullptr);
  shown->subviewTapped(shown->matrixRowViewArray()[0]);
  EXPECT_EQ(matrix->editingRowAndColumn()->row(), 1);
}

TEST_F(MatrixViews, BracesStandBesideTheEntriesUnlessTheSheetTurnsThemOff) {
  // The same pixels are sampled in both runs and compared with the flag, so the second run demands
  // that no bracket colour is there.
  for (bool braces : {true, false}) {
    auto style = sheet();
    // A colour of its own for the text makes the brackets, drawn in the same colour, easy to tell
    // from the background.
    style->setTextColor(UIColor::redColor());
    style->setMatrixShouldShowBraces(braces);
    auto view =
        alloc<MatrixView>()->initWithParentStylesheetMatrix(nullptr, style, QVEWTAMatrix::identityMatrixWithSize(2));
    // The frame takes the size the sizer asks for, so the brackets have the room the style sheet
    // reserves for them.
    const CGSize size = QVSizerGeneric::classSizeOfObjectWithStyleSheet(view, style);
    view->setFrame(CGRectMake(0, 0, size.width, size.height));
    view->layoutIfNeeded();
    auto bitmap = makeBitmap(static_cast<size_t>(size.width), static_cast<size_t>(size.height));
    view->renderInContext(bitmap, view->bounds());
    // The region is read after layout, since the brackets are located from its edges.
    auto region = view->matrixSizer()->centralRegion();
    const size_t left = static_cast<size_t>(region.origin.x - style->leftBraceWidth());
    // The right edge is exclusive, hence the 1 taken off: a region ending at 90 with a brace width
    // of 10 has its last bracket column at 99.
    const size_t right = static_cast<size_t>(CGRectGetMaxX(region) + style->rightBraceWidth()) - 1;
    const size_t middle = static_cast<size_t>(region.origin.y + region.size.height / 2);
    auto red = [&](size_t x, size_t y) { return nearPixel(CGBitmapContextGetPixel(bitmap, x, y), 255, 0, 0, 255, 40); };
    EXPECT_EQ(red(left, middle), braces) << "the left bracket's upright";
    EXPECT_EQ(red(right, middle), braces) << "the right bracket's upright";
    // A plain vertical bar would pass the two checks above; only a bracket with a horizontal end
    // also colours a pixel 6 columns further in at the top.
    EXPECT_EQ(red(left + 6, static_cast<size_t>(region.origin.y)), braces) << "its top end points inwards";
    if (!braces) EXPECT_EQ(style->leftBraceWidth(), 0);
  }
}

TEST_F(MatrixViews, MatrixValuesShowAsMatrixViewsAndEmptyHalvesAsNothing) {
  auto style = sheet();
  style->setCalculationLayout(2);
  // The content view's class follows from the type of the math object: a matrix of plain complex
  // values gets a NumberMatrixView, a named matrix a MatrixView.
  auto numbers = alloc<QVExpressionView>()->initWithParentExpressionStylesheet(
      nullptr, QVComplexMatrix::matrixWithRows({{1, 2}, {3, ComplexDouble(0, 1)}}), style);
  auto numberView = cast<NumberMatrixView>(numbers->contentView());
  ASSERT_TRUE(numberView);
  // Positions count from 0, so this is the lower right value, 0 + 1i, which is written without its
  // zero real part or a factor 1.
  EXPECT_EQ(cast<QVLabel>(numberView->viewForRowColumn(1, 1))->text(), "i");
  auto named = alloc<QVExpressionView>()->initWithParentExpressionStylesheet(
      nullptr, QVEWTAMatrix::identityMatrixWithSize(2), style);
  EXPECT_TRUE(cast<MatrixView>(named->contentView()));
  EXPECT_FALSE(cast<NumberMatrixView>(named->contentView()));

  // A half without a math object shows nothing; the view still lays out (the sizer reports the
  // halves it cannot measure).
  QVScopedOutputCapture quiet;
  auto half = alloc<Calculation>()->initWithParentInputObjectOutputObject(nullptr, nullptr, nullptr);
  auto view = CalculationView::newViewWithParentStylesheetCalculation(window, style, half);
  view->layoutIfNeeded();
  EXPECT_FALSE(view->leftSideView());
  EXPECT_FALSE(view->rightSideView());
}

TEST_F(MatrixViews, AnErrorValueWrapsBelowItsInput) {
  auto style = sheet();
  style->setCalculationLayout(1);
  // The message has no spaces, so it can only fit by breaking inside the run of letters.
  const std::string message(240, 'w');
  auto calculation = alloc<Calculation>()->initWithParentInputObjectOutputObject(
      nullptr, alloc<ExpressionWithTokenArray>()->initWithString("A * B"),
      ErrorExpression::newErrorExpressionWithString(message));
  auto view = CalculationView::newViewWithParentStylesheetCalculation(window, style, calculation);
  // The view is measured first and laid out in a frame of that size; the halves' frames are
  // meaningful only after that layout.
  const CGSize size = QVSizerGeneric::classSizeOfObject(view);
  view->setFrame(CGRectMake(0, 0, size.width, size.height));
  view->layoutIfNeeded();
  ASSERT_TRUE(view->leftSideView());
  ASSERT_TRUE(view->rightSideView());
  const CGRect input = view->leftSideView()->frame(), output = view->rightSideView()->frame();
  EXPECT_GE(output.origin.y, CGRectGetMaxY(input)) << "the value stands below the input";
  // The input takes a single line, so a factor of 2.5 rules out a value that wrapped just once.
  EXPECT_GT(output.size.height, 2.5 * input.size.height) << "over several lines";
  // 375 is the width of the window made in SetUp.
  EXPECT_LE(output.size.width, 375);
}
