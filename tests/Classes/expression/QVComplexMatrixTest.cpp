// The operations of complex matrices against values worked out by hand, and the eigen-
// decompositions checked through A·v = λ·v rather than against fixed vectors.

#include <gtest/gtest.h>

#include <cblas.h>

#include <cmath>
#include <limits>

#include "Classes/expression/ComplexLinearAlgebra.h"
#include "Classes/expression/Number.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "tests/Classes/expression/EngineTestSupport.h"
#include "tests/Classes/expression/MatrixTestSupport.h"

using engine_test::EngineTest;
using matrix_test::isError;
using matrix_test::isMatrix;
using matrix_test::matrix;
using matrix_test::Rows;

namespace {

const ComplexDouble i1{0, 1};
const double nan = std::numeric_limits<double>::quiet_NaN();

TEST_F(EngineTest, MatrixProducts) {
  EXPECT_TRUE(isMatrix(QVComplexMatrix::productOfMatrixAndMatrix(matrix({{1, 2}, {3, 4}}), matrix({{0, 1}, {1, 0}})),
                       {{2, 1}, {4, 3}}));
  // Inside Rows a pair of reals in braces is one complex entry, real part first: 1·1 + 2·i + 3·2 =
  // 7 + 2i is written {7, 2}, and the outer two pairs of braces are the row and the matrix.
  EXPECT_TRUE(isMatrix(matrix({{1, 2, 3}})->timesMatrix(matrix({{1}, {i1}, {2}})), {{{7, 2}}}));
  EXPECT_TRUE(isMatrix(matrix({{i1}, {2}})->timesMatrix(matrix({{i1, 1}})), {{-1, i1}, {{0, 2}, 2}}));
  EXPECT_TRUE(
      isError(matrix({{1, 2, 3}, {4, 5, 6}})->timesMatrix(matrix({{1, 0}, {0, 1}})),
              "Cannot multiply matrices.  First matrix has 3 columns and second matrix has 2 rows.  Numbers must "
              "be the same."));
  EXPECT_TRUE(
      isError(matrix({{1}, {2}})->timesMatrix(matrix({{1}, {2}})),
              "Cannot multiply matrices.  First matrix has 1 columns and second matrix has 2 rows.  Numbers must "
              "be the same."));
  // Only the real parts are tested for overflow.
  EXPECT_TRUE(isError(matrix({{1e308, 1e308}})->timesMatrix(matrix({{10}, {10}})), "Overflow"));
  // Each product is 1e309i, above the largest double of about 1.8e308, so the imaginary part
  // becomes infinite while the real part stays finite. The result is therefore still a matrix, and
  // the infinity has to be looked for in the entry.
  auto imaginaryOverflow = matrix({{{0, 1e308}, {0, 1e308}}})->timesMatrix(matrix({{10}, {10}}));
  ASSERT_TRUE(cast<QVComplexMatrix>(imaginaryOverflow));
  EXPECT_TRUE(std::isinf(cast<QVComplexMatrix>(imaginaryOverflow)->complexAtRowColumn(0, 0).imag()));
}

TEST_F(EngineTest, SumsDifferencesAndScalarMultiples) {
  auto a = matrix({{1, 2}, {3, 4}}), b = matrix({{i1, 1}, {1, 1}});
  EXPECT_TRUE(isMatrix(a->plusMatrix(b), {{{1, 1}, 3}, {4, 5}}));
  EXPECT_TRUE(isMatrix(a->minusMatrix(b), {{{1, -1}, 1}, {2, 3}}));
  EXPECT_TRUE(isMatrix(a->timesScalar(i1), {{i1, {0, 2}}, {{0, 3}, {0, 4}}}));
  EXPECT_TRUE(isError(a->plusMatrix(matrix({{1, 2}})), "To add matrices, they must have the same size."));
  EXPECT_TRUE(isError(a->minusMatrix(matrix({{1}, {2}})), "To add matrices, they must have the same size."));
  // The inputs are left as they were.
  EXPECT_TRUE(isMatrix(a, {{1, 2}, {3, 4}}));
}

TEST_F(EngineTest, IntegerPowers) {
  auto a = matrix({{1, 2}, {3, 4}});
  struct Case {
    int32_t k;
    Rows expected;
  };
  // With A² = {{7, 10}, {15, 22}} the first entry of A⁴ is 7·7 + 10·15 = 199; squaring the inverse
  // in the same way gives (-2)·(-2) + 1·1.5 = 5.5 for A⁻².
  const Case cases[] = {
      {3, {{37, 54}, {81, 118}}},         {2, {{7, 10}, {15, 22}}}, {-1, {{-2, 1}, {1.5, -0.5}}},
      {-2, {{5.5, -2.5}, {-3.75, 1.75}}}, {0, {{1, 0}, {0, 1}}},    {4, {{199, 290}, {435, 634}}},
  };
  for (const auto& c : cases) EXPECT_TRUE(isMatrix(a->toIntegerPower(c.k), c.expected, 1e-9)) << "power " << c.k;
  EXPECT_EQ(a->toIntegerPower(1), a);

  // The extremes of 32 bits: the negation of the smallest is taken in 64 bits.
  auto flip = matrix({{1, 0}, {0, -1}});
  // Powers of 1 and -1 neither grow nor round, so exponents near 2³¹ can be compared exactly. The
  // smallest exponent, -2147483648, is even and gives the identity; the largest, 2147483647, is
  // odd and gives the matrix back.
  EXPECT_TRUE(isMatrix(flip->toIntegerPower(std::numeric_limits<int32_t>::min()), {{1, 0}, {0, 1}}));
  EXPECT_TRUE(isMatrix(flip->toIntegerPower(std::numeric_limits<int32_t>::max()), {{1, 0}, {0, -1}}));

  auto wide = matrix({{1, 2, 3}, {4, 5, 6}});
  for (int32_t k : {2, 0, -1})
    EXPECT_TRUE(isError(wide->toIntegerPower(k), "You can't raise a non-square matrix to a power."));
  // Exponent 1 is the one exponent tested here that a non-square matrix accepts, so the check for
  // squareness must not catch that case.
  EXPECT_EQ(wide->toIntegerPower(1), wide);
  EXPECT_TRUE(isError(matrix({{1, 2}, {2, 4}})->toIntegerPower(-3), "Unable to invert singular matrix."));
}

TEST_F(EngineTest, Determinants) {
  struct Case {
    Rows rows;
    ComplexDouble expected;
  };
  // In the 4x4 case two permutations give a nonzero product: the diagonal 1·2·3·4 = 24 and the
  // four-cycle 1·1·1·1, which is odd and is subtracted, leaving 23.
  const Case cases[] = {
      {{{1, 2}, {3, 4}}, -2},
      {{{2, 0, 1}, {1, 3, 2}, {1, 1, 2}}, 6},
      {{{i1, 0}, {0, i1}}, -1},
      {{{5}}, 5},
      {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, 0},
      {{{0, -1}, {1, 0}}, 1},
      {{{1, 1, 0, 0}, {0, 2, 1, 0}, {0, 0, 3, 1}, {1, 0, 0, 4}}, 23},
  };
  for (const auto& c : cases) {
    auto d = cast<Number>(matrix(c.rows)->determinant());
    ASSERT_TRUE(d);
    // The product of the eigenvalues is close, not exact.
    EXPECT_NEAR(std::abs(d->number() - c.expected), 0, 1e-12) << matrix_test::text(c.rows) << " gave " << d->number();
  }
  EXPECT_TRUE(isError(matrix({{1, 2, 3}, {4, 5, 6}})->determinant(),
                      "input to determinant must be a square matrix [have 2x3 matrix]"));
  // A NaN entry gives a Number holding NaN, not an error; inverseMatrix, given the same matrix in
  // the next test, answers with its singular error instead.
  auto undefined = cast<Number>(matrix({{nan, 0}, {0, 1}})->determinant());
  ASSERT_TRUE(undefined);
  EXPECT_TRUE(std::isnan(undefined->number().real()));
}

TEST_F(EngineTest, InversesReadTheStatusOfTheFactorisation) {
  struct Case {
    Rows rows;
    bool roundToIntegers;
    Rows expected;  // empty: singular
  };
  // The singular cases have dependent rows: 2·{1, 2} = {2, 4}, and {1, 2, 3} + {7, 8, 9} = 2·{4,
  // 5, 6}. A NaN entry must end as the singular error too, not as a matrix of NaN.
  const Case cases[] = {
      {{{1, 2}, {3, 4}}, true, {{-2, 1}, {1.5, -0.5}}},
      {{{0, -1}, {1, 0}}, true, {{0, 1}, {-1, 0}}},
      {{{0, -1}, {1, 0}}, false, {{0, 1}, {-1, 0}}},
      {{{i1, 0}, {0, 2}}, false, {{{0, -1}, 0}, {0, 0.5}}},
      {{{1, 2}, {2, 4}}, true, {}},
      // Without snapping, the eigenvalue near zero is not exactly zero: the zero pivot decides.
      {{{1, 2}, {2, 4}}, false, {}},
      {{{1, 2, 3}, {4, 5, 6}, {7, 8, 9}}, false, {}},
      {{{0, 0}, {0, 0}}, false, {}},
      {{{0}}, true, {}},
      {{{nan, 0}, {0, 1}}, false, {}},
  };
  for (const auto& c : cases) {
    // The setting lives on the context, which outlasts a single case, so each case sets it before
    // the inverse is taken and does not depend on the case before.
    context->setMatrixRoundToIntegers(c.roundToIntegers);
    auto result = matrix(c.rows)->inverseMatrix();
    if (c.expected.empty()) {
      EXPECT_TRUE(isError(result, "Unable to invert singular matrix.")) << matrix_test::text(c.rows);
    } else {
      EXPECT_TRUE(isMatrix(result, c.expected, 1e-12)) << matrix_test::text(c.rows);
    }
  }
  EXPECT_TRUE(isError(matrix({{1, 2, 3}})->inverseMatrix(), "Can only invert a matrix if it is square."));
}

TEST_F(EngineTest, TransposesAndConjugateTransposes) {
  // One row with the entries 1 + 2i and 3. Both transposes turn it into a column; only the
  // conjugate one also turns 2i into -2i.
  auto m = matrix({{{1, 2}, 3}});
  EXPECT_TRUE(isMatrix(m->copyComplexTranspose(), {{{1, 2}}, {3}}));
  EXPECT_TRUE(isMatrix(m->copyConjugateTranspose(), {{{1, -2}}, {3}}));
  EXPECT_TRUE(isMatrix(matrix({{1, i1}, {2, 3}})->copyConjugateTranspose(), {{1, 2}, {{0, -1}, 3}}));
  EXPECT_TRUE(isMatrix(m, {{{1, 2}, 3}}));
}

TEST_F(EngineTest, CofactorMatrices) {
  // Entry (i, j) is the minor without row i and column j, with the sign (-1)^(i+j): at (0, 1) the
  // minor is 3 and the entry -3. The result is not transposed, so it differs from the adjugate
  // {{4, -2}, {-3, 1}}.
  EXPECT_TRUE(isMatrix(matrix({{1, 2}, {3, 4}})->cofactorMatrix(), {{4, -3}, {-2, 1}}, 1e-12));
  EXPECT_TRUE(isMatrix(matrix({{1, 2, 3}, {0, 4, 5}, {1, 0, 6}})->cofactorMatrix(),
                       {{24, 5, -4}, {-12, 3, 2}, {-2, -5, 4}}, 1e-12));
  // A 1 × 1 matrix: the determinant of the empty minor is 1, without calling LAPACK.
  EXPECT_TRUE(isMatrix(matrix({{7}})->cofactorMatrix(), {{1}}));
  EXPECT_TRUE(isError(matrix({{1, 2, 3}, {4, 5, 6}})->cofactorMatrix(),
                      "input to determinant must be a square matrix [have 2x3 matrix]"));
}

TEST_F(EngineTest, SingularValues) {
  struct Case {
    Rows rows;
    Rows expected;
  };
  // The values come as a column, largest first. For {{3, 0}, {4, 5}} they are the roots of 45 and
  // 5, the eigenvalues of AᵀA = {{25, 20}, {20, 25}}. The 3x2 case expects three entries, one per
  // row, with 0 as the third. The last matrix squares to zero, so its eigenvalues are 0 and yet
  // its first singular value is 2.
  const Case cases[] = {
      {{{3, 0}, {4, 5}}, {{std::sqrt(45.0)}, {std::sqrt(5.0)}}},
      {{{1, 0}, {0, 2}, {0, 0}}, {{2}, {1}, {0}}},
      {{{1, 0, 0}, {0, 2, 0}}, {{2}, {1}}},
      {{{i1}}, {{1}}},
      {{{0, 0}, {0, 0}}, {{0}, {0}}},
      {{{1, i1}, {i1, -1}}, {{2}, {0}}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(isMatrix(matrix(c.rows)->singularValueDecomposition(), c.expected, 1e-12)) << matrix_test::text(c.rows);
  }
}

TEST_F(EngineTest, DotAndCrossProducts) {
  // The entries are multiplied without conjugation: 1·1 + i·i = 0. A conjugating product would
  // give 2 here.
  auto dot = cast<Number>(matrix({{1, i1}})->dotProductWithVector(matrix({{1, i1}})));
  ASSERT_TRUE(dot);
  EXPECT_EQ(dot->number(), ComplexDouble(0));
  auto mixed = cast<Number>(matrix({{1, 2, 3}})->dotProductWithVector(matrix({{4}, {5}, {6}})));
  ASSERT_TRUE(mixed);
  EXPECT_EQ(mixed->number(), ComplexDouble(32));
  EXPECT_TRUE(isError(matrix({{1, 2, 3}})->dotProductWithVector(matrix({{1, 2}})),
                      "To take dot product, vectors must have equal length!"));
  EXPECT_TRUE(
      isError(matrix({{1, 2}, {3, 4}})->dotProductWithVector(matrix({{1, 2}})), "Dot product inputs must be vectors!"));

  EXPECT_TRUE(isMatrix(matrix({{1, 0, 0}})->crossProductWithVector(matrix({{0}, {1}, {0}})), {{0, 0, 1}}));
  EXPECT_TRUE(isMatrix(matrix({{1, 2, 3}})->crossProductWithVector(matrix({{4, 5, 6}})), {{-3, 6, -3}}));
  EXPECT_TRUE(isError(matrix({{1, 2}})->crossProductWithVector(matrix({{3, 4}})),
                      "Both inputs to cross product must be vectors with length 3."));
}

TEST_F(EngineTest, DescriptionsAndEquality) {
  EXPECT_EQ(matrix({{1, 2}, {3, 4}})->description(), "QVComplexMatrix\n  1  2\n  3  4\n");
  auto a = matrix({{1, i1}, {3, 4}});
  EXPECT_TRUE(a->isEqualToExpression(matrix({{1, i1}, {3, 4}}).get()));
  EXPECT_FALSE(a->isEqualToExpression(matrix({{1, i1}, {3, 5}}).get()));
  EXPECT_FALSE(a->isEqualToExpression(matrix({{1, i1, 3, 4}}).get()));
  EXPECT_FALSE(a->isEqualToExpression(Number::numberOne().get()));
}

TEST_F(EngineTest, SetIdentityMatrixChangesTheSharedEntries) {
  auto m = matrix({{5, 6, 7}, {8, 9, 10}});
  // The reference is taken before the call: setIdentityMatrix writes into the Number objects
  // already in the matrix, so whoever holds an entry sees it change, here from 5 to 1. On this 2x3
  // matrix the ones go on the diagonal and the rest becomes 0.
  auto shared = m->numberAtRowColumn(0, 0);
  m->setIdentityMatrix();
  EXPECT_TRUE(isMatrix(m, {{1, 0, 0}, {0, 1, 0}}));
  EXPECT_EQ(m->numberAtRowColumn(0, 0), shared);
  EXPECT_EQ(shared->number(), ComplexDouble(1));
}

// A·v = λ·v for every right eigenvector (the columns), and u^H·A = λ·u^H for every left one: the
// rows come as a plain transpose, so each row is conjugated here.
void expectEigenDecomposition(const Rows& rows) {
  // The trace names the matrix in each failure below, as the same checks run for several. A failed
  // ASSERT leaves only this helper, and the calling test goes on to its next matrix.
  SCOPED_TRACE(matrix_test::text(rows));
  auto a = matrix(rows);
  const int32_t n = a->nRows();
  auto values = cast<QVComplexMatrix>(a->copyEigenvaluesAsColumnVector());
  auto right = cast<QVComplexMatrix>(a->copyRightEigenvectorsAsMatrix());
  auto left = cast<QVComplexMatrix>(a->copyLeftEigenvectorsAsMatrix());
  ASSERT_TRUE(values && right && left);
  ASSERT_EQ(values->nRows(), n);
  ASSERT_EQ(values->nColumns(), 1);
  ASSERT_EQ(right->nRows(), n);
  ASSERT_EQ(left->nColumns(), n);
  // The tolerance grows with the largest absolute entry and never falls below 1e-10: for {{1, 2},
  // {3, 4}} it is 4e-10.
  double scale = 1;
  for (const auto& row : rows)
    for (const auto& z : row) scale = std::max(scale, std::abs(z));
  const double tolerance = 1e-10 * scale;
  // Reads λ off a vector and its image, without assuming that vectors and eigenvalues come in the
  // same order. The largest component is the divisor because others may be zero: for {{2, 0}, {0,
  // 3}} and v = (0, 1) the image is (0, 3), and only 3/1 is usable.
  auto eigenvalueOf = [&](const std::vector<ComplexDouble>& v, const std::vector<ComplexDouble>& image) {
    size_t largest = 0;
    for (size_t k = 0; k < v.size(); ++k)
      if (std::abs(v[k]) > std::abs(v[largest])) largest = k;
    return image[largest] / v[largest];
  };
  auto isEigenvalue = [&](ComplexDouble lambda) {
    for (int32_t k = 0; k < n; ++k)
      if (std::abs(values->complexAtRowColumn(k, 0) - lambda) < tolerance) return true;
    return false;
  };
  for (int32_t j = 0; j < n; ++j) {
    std::vector<ComplexDouble> v(n), av(n, 0.0), u(n), ua(n, 0.0);
    for (int32_t i = 0; i < n; ++i) {
      v[i] = right->complexAtRowColumn(i, j);
      u[i] = std::conj(left->complexAtRowColumn(j, i));
    }
    // Row i of A meets v for A·v, and column i meets u for u·A. The norm sums |v|² only, so unit
    // length is required of the right vectors alone.
    double norm = 0;
    for (int32_t i = 0; i < n; ++i) {
      norm += std::norm(v[i]);
      for (int32_t l = 0; l < n; ++l) {
        av[i] += a->complexAtRowColumn(i, l) * v[l];
        ua[i] += u[l] * a->complexAtRowColumn(l, i);
      }
    }
    EXPECT_NEAR(norm, 1, 1e-12);
    const ComplexDouble lambda = eigenvalueOf(v, av), mu = eigenvalueOf(u, ua);
    EXPECT_TRUE(isEigenvalue(lambda)) << lambda;
    EXPECT_TRUE(isEigenvalue(mu)) << mu;
    for (int32_t i = 0; i < n; ++i) {
      EXPECT_LT(std::abs(av[i] - lambda * v[i]), tolerance) << "right vector " << j;
      EXPECT_LT(std::abs(ua[i] - mu * u[i]), tolerance) << "left vector " << j;
    }
  }
  // The eigenvalues multiply to the determinant and add up to the trace.
  ComplexDouble trace = 0, sum = 0;
  for (int32_t i = 0; i < n; ++i) {
    trace += a->complexAtRowColumn(i, i);
    sum += values->complexAtRowColumn(i, 0);
  }
  // isEigenvalue asks only whether a vector's value occurs in the list; the trace binds the list
  // as a whole. For {{1, 2}, {3, 4}} the values have to add up to 5.
  EXPECT_LT(std::abs(trace - sum), tolerance);
}

TEST_F(EngineTest, EigenvaluesAndEigenvectors) {
  expectEigenDecomposition({{2, 0}, {0, 3}});
  expectEigenDecomposition({{0, -1}, {1, 0}});
  expectEigenDecomposition({{1, 2}, {3, 4}});
  expectEigenDecomposition({{{1, 1}, 2}, {i1, -3}});
  expectEigenDecomposition({{4, 1, 0, 2}, {1, 3, 1, 0}, {0, 1, 2, 1}, {2, 0, 1, 5}});
  expectEigenDecomposition({{1, 2, 0, 0, 1}, {0, 1, 3, 0, 0}, {0, 0, 2, 1, 0}, {1, 0, 0, 3, 2}, {0, 1, 0, 0, 4}});

  // The eigenvalues of a triangular matrix are its diagonal.
  auto values = cast<QVComplexMatrix>(matrix({{2, 5, 1}, {0, -1, 7}, {0, 0, 4}})->copyEigenvaluesAsColumnVector());
  ASSERT_TRUE(values);
  std::vector<double> found;
  for (int32_t i = 0; i < 3; ++i) found.push_back(values->complexAtRowColumn(i, 0).real());
  // The order of the eigenvalues is not part of the expectation, so they are sorted before the
  // comparison.
  std::sort(found.begin(), found.end());
  EXPECT_NEAR(found[0], -1, 1e-12);
  EXPECT_NEAR(found[1], 2, 1e-12);
  EXPECT_NEAR(found[2], 4, 1e-12);

  auto wide = matrix({{1, 2, 3}});
  EXPECT_TRUE(isError(wide->copyEigenvaluesAsColumnVector(), "Eigenvalues only defined for square matrices"));
  EXPECT_TRUE(isError(wide->copyRightEigenvectorsAsMatrix(), "Eigenvectors only defined for sqaure matrices"));
  EXPECT_TRUE(isError(wide->copyLeftEigenvectorsAsMatrix(), "Eigenvectors only defined for sqaure matrices"));
}

TEST_F(EngineTest, OrderZeroNeverReachesTheRoutines) {
  namespace LA = ComplexLinearAlgebra;
  const LA::ComplexArray empty;
  EXPECT_TRUE(LA::complexEigenvalues(empty, 0).empty());
  EXPECT_TRUE(LA::complexRightEigenvectors(empty, 0).empty());
  // The determinant of an empty matrix is the empty product, 1, and the matrix does not count as
  // singular. complexMatrixInvert still reports status 1 for order 0, and inverseMatrix on the 0x0
  // matrix below gives the singular error.
  EXPECT_EQ(LA::complexDeterminant(empty, 0), ComplexDouble(1));
  EXPECT_FALSE(LA::complexMatrixIsSingular(empty, 0, true));
  LA::ComplexArray none;
  EXPECT_EQ(LA::complexMatrixInvert(none, 0, false), 1);
  LA::ComplexArray u, vt;
  EXPECT_TRUE(LA::complexSingularValueDecomposition(empty, 0, 3, u, vt).empty());
  auto zero = alloc<QVComplexMatrix>()->initWithRowsColumns(0, 0);
  auto d = cast<Number>(zero->determinant());
  ASSERT_TRUE(d);
  EXPECT_EQ(d->number(), ComplexDouble(1));
  EXPECT_TRUE(isError(zero->inverseMatrix(), "Unable to invert singular matrix."));
}

TEST_F(EngineTest, TheRoutinesRunOnOneThread) {
  // The determinant is computed first so that the thread count is read after the engine has used
  // the library.
  ASSERT_TRUE(cast<Number>(matrix({{1, 2}, {3, 4}})->determinant()));
  EXPECT_EQ(openblas_get_num_threads(), 1);
}

TEST_F(EngineTest, AFailedDecompositionIsNoResult) {
  // The capture has to exist before the decomposition runs, or the message would be missed. Only
  // the start of that message is compared below, so the status number after it may differ.
  QVScopedOutputCapture capture;
  auto values = cast<QVComplexMatrix>(matrix({{nan, 1}, {0, 1}})->singularValueDecomposition());
  ASSERT_TRUE(values);
  EXPECT_TRUE(std::isnan(values->complexAtRowColumn(0, 0).real()));
  EXPECT_NE(capture.standardOutput().find("error in zgesdd_: result is "), std::string::npos);
}

}  // namespace
