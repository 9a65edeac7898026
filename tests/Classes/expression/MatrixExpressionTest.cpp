// The structure every matrix shares, shown on complex matrices: the identity pattern, growth and
// shrinking within the maxima, transposition, minors, cell stepping and the size texts.

#include <gtest/gtest.h>

#include "Classes/expression/Number.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "tests/Classes/expression/EngineTestSupport.h"
#include "tests/Classes/expression/MatrixTestSupport.h"

using engine_test::EngineTest;
using engine_test::StdoutCapture;
using matrix_test::isMatrix;
using matrix_test::matrix;

namespace {

// Uses the plain row and column initialiser, so the matrix starts with the identity pattern and
// with its resizable flag off; tests that need addRow to succeed must switch the flag on first.
Ref<QVComplexMatrix> sized(int32_t rows, int32_t columns) {
  return alloc<QVComplexMatrix>()->initWithRowsColumns(rows, columns);
}

// The pattern is a one wherever row equals column and a zero elsewhere, so it also exists for
// shapes that are not square: 2x3 has ones at (0,0) and (1,1), and 3x2 ends in a row of zeros.
TEST_F(EngineTest, NewMatricesResetAndClearFollowTheIdentityPattern) {
  auto m = sized(2, 3);
  EXPECT_TRUE(isMatrix(m, {{1, 0, 0}, {0, 1, 0}}));
  // One entry off the diagonal and one on it are overwritten, so a reset that restored only the
  // zeros or only the ones would fail.
  m->setEntryAtRowColumn(Number::numberWithComplex(7), 1, 0);
  m->setEntryAtRowColumn(Number::numberWithComplex(9), 0, 0);
  m->reset();
  EXPECT_TRUE(isMatrix(m, {{1, 0, 0}, {0, 1, 0}}));
  m->clearAll();
  EXPECT_TRUE(isMatrix(m, {{0, 0, 0}, {0, 0, 0}}));
  EXPECT_TRUE(isMatrix(sized(3, 2), {{1, 0}, {0, 1}, {0, 0}}));
}

TEST_F(EngineTest, ShapesVectorsAndTheirTexts) {
  struct Case {
    int32_t rows, columns;
    bool square, vector;
    // With one row or one column this is the number of entries, and 1x1 counts as a vector of
    // length 1. Any other shape answers 2147483647, the largest int32_t, so a caller cannot take
    // it for a real length.
    int64_t vectorLength;
    std::string rowsText, columnsText, generic;
  };
  const Case cases[] = {
      {1, 4, false, true, 4, "1 row", "4 columns", "1x4 matrix"},
      {4, 1, false, true, 4, "4 rows", "1 columns", "4x1 matrix"},
      {2, 2, true, false, 2147483647, "2 rows", "2 columns", "2x2 matrix"},
      {1, 1, true, true, 1, "1 row", "1 columns", "1x1 matrix"},
      {3, 5, false, false, 2147483647, "3 rows", "5 columns", "3x5 matrix"},
  };
  for (const auto& c : cases) {
    auto m = sized(c.rows, c.columns);
    SCOPED_TRACE(c.generic);
    EXPECT_EQ(m->isSquare(), c.square);
    EXPECT_EQ(m->isVector(), c.vector);
    EXPECT_EQ(m->vectorLength(), c.vectorLength);
    // The braces widen rows to 64 bits before the multiplication, matching an entry count that
    // need not fit in 32 bits.
    EXPECT_EQ(m->nEntries(), int64_t{c.rows} * c.columns);
    EXPECT_EQ(m->nRowsString(), c.rowsText);
    EXPECT_EQ(m->nColumnsString(), c.columnsText);
    EXPECT_EQ(m->genericDescription(), c.generic);
  }
}

TEST_F(EngineTest, GrowthStopsAtTheMaximaAndKeepsTheIdentityPattern) {
  auto m = sized(2, 2);
  m->setResizable(true);
  EXPECT_EQ(m->maxRows(), 5);
  EXPECT_EQ(m->maxColumns(), 5);
  // Four rows are asked for and three arrive: 2 grows to the maximum of 5, and the last addRow
  // answers false and leaves the matrix as it was.
  int added = 0;
  for (int i = 0; i < 4; ++i) added += m->addRow() ? 1 : 0;
  EXPECT_EQ(added, 3);
  EXPECT_TRUE(isMatrix(m, {{1, 0}, {0, 1}, {0, 0}, {0, 0}, {0, 0}}));

  // With two columns the new rows above were all zeros. Here the third column meets row 2 on the
  // diagonal, so the growth has to write a one there.
  auto tall = sized(3, 2);
  tall->setResizable(true);
  ASSERT_TRUE(tall->addColumn());
  EXPECT_TRUE(isMatrix(tall, {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));

  // Switching off keeps the maxima; switching on again sets them to 5.
  m->setResizableMaxRowsMaxColumns(true, 2, 3);
  m->setResizable(false);
  EXPECT_EQ(m->maxRows(), 2);
  m->setResizable(true);
  EXPECT_EQ(m->maxRows(), 5);
}

TEST_F(EngineTest, GrowthOfAMatrixThatIsNotResizable) {
  auto m = sized(2, 2);
  {
    // The refused addRow also reports on standard output, and the block keeps the capture's
    // lifetime to that one call.
    StdoutCapture capture;
    EXPECT_FALSE(m->addRow());
    EXPECT_TRUE(capture.reported());
  }
  // A column needs no resizable flag, and with maxima never set it grows each time.
  for (int i = 0; i < 6; ++i) EXPECT_TRUE(m->addColumn());
  // 2 + 6 = 8 columns, past the 5 that setResizable(true) would have set as the maximum.
  EXPECT_EQ(m->nColumns(), 8);

  // An empty matrix has no row to extend, yet one addColumn gives a 1x1 matrix, so the first row
  // comes with the first column.
  auto empty = sized(0, 0);
  empty->setResizable(true);
  EXPECT_TRUE(empty->addColumn());
  EXPECT_TRUE(isMatrix(empty, {{1}}));
}

TEST_F(EngineTest, ShrinkingStopsAtOneRowAndOneColumn) {
  EXPECT_FALSE(sized(1, 3)->removeLastRow());
  EXPECT_FALSE(sized(3, 1)->removeLastColumn());
  // Removal cuts from the bottom and the right, so the top left 2x2 block of the identity
  // survives.
  auto m = sized(3, 3);
  EXPECT_TRUE(m->removeLastRow());
  EXPECT_TRUE(m->removeLastColumn());
  EXPECT_TRUE(isMatrix(m, {{1, 0}, {0, 1}}));
}

TEST_F(EngineTest, RememberedEntriesComeBackWhenTheMatrixGrowsAgain) {
  auto m = matrix({{1, 2}, {3, 4}});
  m->setResizable(true);
  // The entries must be remembered before the removals, while the matrix still holds all four. It
  // then shrinks to 1x1, and its only entry is replaced by 9. Growing brings back 3, then 2 and 4,
  // while the surviving 9 is not overwritten by the remembered 1. The second addColumn lies
  // outside the remembered 2x2 and adds zeros.
  m->createMemoryMatrix();
  ASSERT_TRUE(m->removeLastRow());
  ASSERT_TRUE(m->removeLastColumn());
  m->setEntryAtRowColumn(Number::numberWithComplex(9), 0, 0);
  ASSERT_TRUE(m->addRow());
  ASSERT_TRUE(m->addColumn());
  ASSERT_TRUE(m->addColumn());
  // Inside the remembered size the remembered entries; outside it the identity pattern.
  EXPECT_TRUE(isMatrix(m, {{9, 2, 0}, {3, 4, 0}}));
}

TEST_F(EngineTest, TransposeSwapsTheMaximaThenTakesTheResizableFlag) {
  auto m = matrix({{1, 2, 3}, {4, 5, 6}});
  EXPECT_TRUE(isMatrix(m->copyTranspose(), {{1, 4}, {2, 5}, {3, 6}}));
  m->setResizableMaxRowsMaxColumns(true, 2, 4);
  // The swapped maxima 4 and 2 do not survive here, because handing on a set flag puts both back
  // to 5. With the flag off, as for the second transpose, the swap stays visible.
  auto t = m->copyTranspose();
  EXPECT_TRUE(t->resizable());
  EXPECT_EQ(t->maxRows(), 5);
  EXPECT_EQ(t->maxColumns(), 5);
  m->setResizable(false);
  auto fixed = m->copyTranspose();
  EXPECT_EQ(fixed->maxRows(), 4);
  EXPECT_EQ(fixed->maxColumns(), 2);
}

TEST_F(EngineTest, MinorsLeaveOutTheirRowAndColumn) {
  auto m = matrix({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
  // The result is the bare submatrix without a sign or a determinant. Leaving out row 0 and column
  // 1 keeps 4 and 6, then 7 and 9.
  EXPECT_TRUE(isMatrix(m->cofactorAtRowColumn(0, 1), {{4, 6}, {7, 9}}));
  EXPECT_TRUE(isMatrix(m->cofactorAtRowColumn(2, 2), {{1, 2}, {4, 5}}));
  // The minor of a 1x1 matrix is a matrix without rows, whereas an empty matrix has no minor at
  // all and answers null.
  EXPECT_EQ(matrix({{5}})->cofactorAtRowColumn(0, 0)->nRows(), 0);
  EXPECT_EQ(sized(0, 0)->cofactorAtRowColumn(0, 0), nullptr);
}

TEST_F(EngineTest, CopiesShareTheirEntries) {
  auto m = matrix({{1, 2}, {3, 4}});
  m->setResizable(true);
  auto copy = cast<QVComplexMatrix>(m->copy());
  ASSERT_TRUE(copy);
  // This compares references, so both matrices hold the very same Number object. Setting an entry
  // of the copy replaces the reference in its own cell only, which is why the original still reads
  // 1 afterwards.
  EXPECT_EQ(copy->numberAtRowColumn(1, 0), m->numberAtRowColumn(1, 0));
  EXPECT_FALSE(copy->resizable());
  copy->setEntryAtRowColumn(Number::numberWithComplex(8), 0, 0);
  EXPECT_EQ(m->complexAtRowColumn(0, 0), ComplexDouble(1));
}

TEST_F(EngineTest, CellsStepInRowMajorOrder) {
  auto m = sized(2, 3);
  struct Step {
    int32_t row, column;
    bool forward;
    bool moves;
    int32_t toRow, toColumn;
  };
  // Forward from the end of a row goes to column 0 of the next, and back from column 0 goes to the
  // last column of the row above. At the first or last cell, or from (4,7) outside the 2x3 matrix,
  // the step answers false and leaves the index unchanged.
  const Step steps[] = {
      {0, 0, true, true, 0, 1},  {0, 2, true, true, 1, 0},  {1, 2, true, false, 1, 2},  {4, 7, true, false, 4, 7},
      {1, 0, false, true, 0, 2}, {1, 2, false, true, 1, 1}, {0, 0, false, false, 0, 0},
  };
  for (const auto& s : steps) {
    auto index = alloc<RowAndColumn>()->initWithRowColumn(s.row, s.column);
    EXPECT_EQ(s.forward ? index->moveForwardWithinMatrix(*m) : index->moveBackWithinMatrix(*m), s.moves)
        << s.row << "," << s.column << (s.forward ? " forward" : " back");
    EXPECT_EQ(index->row(), s.toRow);
    EXPECT_EQ(index->column(), s.toColumn);
  }
  auto index = alloc<RowAndColumn>()->initWithRowColumn(1, 2);
  auto copy = cast<RowAndColumn>(index->copy());
  EXPECT_TRUE(copy->isEqual(index));
  // Equal in value but not the same object, so moving one index cannot move the other.
  EXPECT_NE(copy, index);
}

}  // namespace
