// Matrix names in typed entries: the parser puts the live named matrix into the tree, and the
// function nodes evaluate matrix values through the matrices' operations.

#include <gtest/gtest.h>

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/TokenList.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "Classes/matrices/MatrixList.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "tests/Classes/expression/EngineTestSupport.h"
#include "tests/Classes/expression/MatrixTestSupport.h"
#include "tests/Classes/matrices/MatricesTestSupport.h"

using engine_test::tokens;
using matrices_test::MatricesTest;
using matrix_test::isError;
using matrix_test::isMatrix;
using matrix_test::Rows;

namespace {

// Fills five of the model's named matrices for the tests: A is invertible with determinant -2, B
// swaps columns when multiplied from the right, C is 2 × 3 for shape errors, D has a complex entry
// and G is diagonal, so its eigenvalues can be read off.
class MatrixEntryTest : public MatricesTest {
 protected:
  void SetUp() override {
    // Must run first, because it creates the model whose matrices are filled below.
    MatricesTest::SetUp();
    // The shown alerts are collected in static state, and one test compares the whole list, so
    // leftovers from an earlier test would break it.
    UIAlertView_additions::resetShownAlertsForTesting();
    set("A", {{"1", "2"}, {"3", "4"}});
    set("B", {{"0", "1"}, {"1", "0"}});
    set("C", {{"1", "2", "3"}, {"4", "5", "6"}});
    set("D", {{"1", "i"}});
    set("G", {{"2", "0"}, {"0", "3"}});
  }

  // Resizes the named matrix before writing its entries, so that each cell exists when it is set.
  // The column count comes from the first row: there must be at least one row, and all rows need
  // the same length. The name must be one the list knows, as the lookup result is used directly.
  void set(const std::string& name, const std::vector<std::vector<std::string>>& rows) {
    auto m = model->matrices()->matrixWithName(name);
    m->resetWithNRowsNColumns(static_cast<int32_t>(rows.size()), static_cast<int32_t>(rows[0].size()));
    for (size_t i = 0; i < rows.size(); ++i) {
      for (size_t j = 0; j < rows[i].size(); ++j) {
        m->setEntryAtRowColumn(alloc<ExpressionWithTokenArray>()->initWithString(rows[i][j]), static_cast<int32_t>(i),
                               static_cast<int32_t>(j));
      }
    }
  }

  // The value of an entry typed as blank-separated tokens.
  Ref<Expression> value(const std::string& entry) {
    // An entry that doesn't parse gives null here instead of an evaluated value.
    auto parsed = alloc<ExpressionWithTokenArray>()->initWithString(entry)->expression();
    return parsed ? parsed->expressionValueWithInfoDictionary(nullptr) : nullptr;
  }
};

TEST_F(MatrixEntryTest, ANameParsesToTheLiveNamedMatrix) {
  // The comparisons below are with this very object: a token or an entry that names A yields the
  // matrix itself and not a copy.
  auto a = model->matrices()->matrixWithName("A");
  EXPECT_EQ(Expression::newExpressionWithToken(Token::tokenWithString("A")), a);
  EXPECT_EQ(alloc<ExpressionWithTokenArray>()->initWithString("A")->expression(), a);
  // E is left out of the matrix names, and lower-case letters don't match, so neither token
  // becomes a matrix.
  EXPECT_EQ(QVEWTAMatrix::newExpressionWithToken(Token::tokenWithString("E")), nullptr);
  EXPECT_EQ(QVEWTAMatrix::newExpressionWithToken(Token::tokenWithString("a")), nullptr);

  // An edit shows in every later evaluation of the same parse.
  auto list = alloc<TokenList>()->initWithTokenArray(tokens({"2", "A"}));
  // The list is parsed from its tokens 2 and A before the edit. Once the top left entry changes
  // from 1 to 5, the same list gives 10 there and the other three products stay as they were.
  EXPECT_TRUE(isMatrix(list->expression()->expressionValueWithInfoDictionary(nullptr), {{2, 4}, {6, 8}}));
  a->setEntryAtRowColumn(alloc<ExpressionWithTokenArray>()->initWithString("5"), 0, 0);
  EXPECT_TRUE(isMatrix(list->expression()->expressionValueWithInfoDictionary(nullptr), {{10, 4}, {6, 8}}));
}

TEST_F(MatrixEntryTest, MatrixArithmeticInEntries) {
  // One table row per entry. Tokens are separated by blanks, and a function name forms one token
  // with its opening parenthesis, as in "det(".
  struct Case {
    std::string entry;
    Rows expected;
  };
  // The expected values can be checked by hand. A squared is {{7, 10}, {15, 22}}, and times A
  // again this gives {{37, 54}, {81, 118}}. The inverse is {{4, -2}, {-3, 1}} divided by -2. For D
  // the conjugate transpose turns i into -i.
  const Case cases[] = {
      {"A * B", {{2, 1}, {4, 3}}},
      {"A B", {{2, 1}, {4, 3}}},
      {"2 A", {{2, 4}, {6, 8}}},
      {"A * i", {{{0, 1}, {0, 2}}, {{0, 3}, {0, 4}}}},
      {"A / 2", {{0.5, 1}, {1.5, 2}}},
      {"A + B", {{1, 3}, {4, 4}}},
      {"A - B", {{1, 1}, {2, 4}}},
      {"A ^ 3", {{37, 54}, {81, 118}}},
      {"A ^ 0", {{1, 0}, {0, 1}}},
      {"A ^ - 1", {{-2, 1}, {1.5, -0.5}}},
      {"mInverse( A )", {{-2, 1}, {1.5, -0.5}}},
      {"T( C )", {{1, 4}, {2, 5}, {3, 6}}},
      {"CT( D )", {{1}, {{0, -1}}}},
      {"cofactorMatrix( A )", {{4, -3}, {-2, 1}}},
      {"eigenvalues( G )", {{2}, {3}}},
      {"Eigenvectors( G )", {{1, 0}, {0, 1}}},
      {"lEigenvectors( G )", {{1, 0}, {0, 1}}},
      {"mSVD( C )", {{9.508032000695724}, {0.7728696356734838}}},
  };
  for (const auto& c : cases) {
    // The tolerance is needed for the results of floating-point methods, such as the singular
    // values; the printed entry tells which row failed.
    EXPECT_TRUE(isMatrix(value(c.entry), c.expected, 1e-9)) << c.entry;
  }
  auto det = cast<Number>(value("det( A )"));
  ASSERT_TRUE(det);
  // 1 · 4 - 2 · 3 = -2, compared with a small tolerance.
  EXPECT_NEAR(det->number().real(), -2, 1e-12);
  auto dot = cast<Number>(value("dot( D , D )"));
  ASSERT_TRUE(dot);
  // The product doesn't conjugate: 1 · 1 + i · i = 0, whereas conjugating one side would give 2.
  EXPECT_EQ(dot->number(), ComplexDouble(0));
}

TEST_F(MatrixEntryTest, MatrixErrorsInEntries) {
  // Pairs an entry with the exact message it must evaluate to. Messages that quote sizes fill them
  // in from the operands, as in the 3 columns of C against the 2 rows of A.
  struct Case {
    std::string entry, error;
  };
  const Case cases[] = {
      {"A + C", "To add matrices, they must have the same size."},
      {"C * A",
       "Cannot multiply matrices.  First matrix has 3 columns and second matrix has 2 rows.  Numbers must be the "
       "same."},
      {"C ^ 2", "You can't raise a non-square matrix to a power."},
      {"det( C )", "input to determinant must be a square matrix [have 2x3 matrix]"},
      // The inverse function is the power −1.
      {"mInverse( C )", "You can't raise a non-square matrix to a power."},
      {"A / B", "to invert a matrix, use ^(-1)"},
      {"A / 0", "division by zero"},
      {"sin( A )", "Unable to evaluate sin(2x2 matrix)"},
      {"cross( D , D )", "Both inputs to cross product must be vectors with length 3."},
  };
  for (const auto& c : cases) EXPECT_TRUE(isError(value(c.entry), c.error)) << c.entry;
  set("F", {{"1", "2"}, {"2", "4"}});
  // F has determinant 1 · 4 - 2 · 2 = 0, so it is square but has no inverse, which sets this
  // message apart from the one about shape.
  EXPECT_TRUE(isError(value("F ^ - 1"), "Unable to invert singular matrix."));
}

TEST_F(MatrixEntryTest, ANonIntegerPowerAlertsOnce) {
  // The decimal is typed as three tokens: 0, the point and 5. Both powers fail with an error, one
  // below 1 and one above.
  EXPECT_TRUE(isError(value("A ^ 0 . 5"), "Generally there is not a unique answer."));
  EXPECT_TRUE(isError(value("A ^ 1 . 5"), "Generally there is not a unique answer."));
  // Two failed evaluations leave just one text in the list, so the alert isn't repeated while the
  // error is returned each time.
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts(),
            std::vector<std::string>{"Raising a matrix to a non-integer power is a problematic undertaking.  The "
                                     "answer is typically not unique."});
  // The power 1 is the value of the matrix itself, of any shape.
  EXPECT_TRUE(isMatrix(value("C ^ 1"), {{1, 2, 3}, {4, 5, 6}}));
}

}  // namespace
