/*
 * Does complex matrix arithmetic mostly by copying the Number entries into a column-major array,
 * passing it to the ComplexLinearAlgebra routines and wrapping the resulting array in a new
 * matrix. Operations that need particular shapes check them first and return an ErrorExpression
 * when they do not fit. A returned Expression therefore has to be cast and tested before it is
 * used as a matrix, as the power methods do. Subtraction and powers are built from the other
 * operations, while scaling and conjugation work entry by entry.
 */
#include "Classes/expression/QVComplexMatrix.h"

#include <cmath>

#include "Classes/expression/ComplexLinearAlgebra.h"
#include "Classes/expression/ComplexMath.h"
#include "Classes/expression/EngineContext.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/MatrixTexts.h"
#include "Classes/expression/Number.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace LA = ComplexLinearAlgebra;

namespace {

Ref<Expression> error(const std::string& text) { return ErrorExpression::newErrorExpressionWithString(text); }

Ref<QVComplexMatrix> matrixFromArray(int32_t rows, int32_t columns, const std::vector<ComplexDouble>& blas) {
  return alloc<QVComplexMatrix>()->initWithRowsColumnsBlasMatrix(rows, columns, blas);
}

}  // namespace

Ref<QVComplexMatrix> QVComplexMatrix::initWithRowsColumns(int32_t rows, int32_t columns) {
  super::initWithRowsColumns(rows, columns);
  return self<QVComplexMatrix>();
}

Ref<QVComplexMatrix> QVComplexMatrix::initWithRowsColumnsBlasMatrix(int32_t rows, int32_t columns,
                                                                    const std::vector<ComplexDouble>& blas) {
  super::init();
  // Negative rows count as 0, since a direct cast to size_t would wrap to a huge number. The size
  // product is then formed in size_t, beyond the 32-bit range.
  const size_t m = static_cast<size_t>(std::max(rows, 0));
  // The array may be longer than rows · columns but not shorter. A short one yields the matrix
  // initWithRowsColumns builds, with no value taken from the array.
  if (!checkCondition(blas.size() >= m * static_cast<size_t>(std::max(columns, 0))))
    return initWithRowsColumns(rows, columns);
  std::vector<Row> grid(m);
  for (int32_t i = 0; i < rows; ++i) {
    grid[i].reserve(static_cast<size_t>(columns));
    // The stride is the row count: in a 2×3 matrix, entry (1, 2) is read from 1 + 2·2 = 5, the
    // last element.
    for (int32_t j = 0; j < columns; ++j) grid[i].push_back(Number::numberWithComplex(blas[i + j * m]));
  }
  setRowArray(std::move(grid));
  return self<QVComplexMatrix>();
}

Ref<QVComplexMatrix> QVComplexMatrix::matrixWithRows(const std::vector<std::vector<ComplexDouble>>& rows) {
  const int32_t m = static_cast<int32_t>(rows.size());
  // The first row fixes the width. Longer rows are cut to it, and shorter ones keep the entries
  // initWithRowsColumns gave them: rows of 2, 3 and 1 values make a 3×2 matrix with entry (2, 1)
  // left as it was.
  const int32_t n = rows.empty() ? 0 : static_cast<int32_t>(rows.front().size());
  auto matrix = alloc<QVComplexMatrix>()->initWithRowsColumns(m, n);
  for (int32_t i = 0; i < m; ++i) {
    for (int32_t j = 0; j < n && j < static_cast<int32_t>(rows[i].size()); ++j) {
      matrix->setEntryAtRowColumn(Number::numberWithComplex(rows[i][j]), i, j);
    }
  }
  return matrix;
}

bool QVComplexMatrix::isEqualToExpression(const Expression* other) const {
  if (!MatrixExpression::isEqualToExpression(other)) return false;
  // The unchecked cast relies on the base comparison having refused null and objects of other
  // classes.
  const auto& matrix = static_cast<const QVComplexMatrix&>(*other);
  if (matrix.nRows() != nRows() || matrix.nColumns() != nColumns()) return false;
  for (int32_t i = 0; i < nRows(); ++i) {
    for (int32_t j = 0; j < nColumns(); ++j) {
      const auto a = numberAtRowColumn(i, j), b = matrix.numberAtRowColumn(i, j);
      // Two missing entries, or one shared Number, count as equal without a value comparison; a
      // missing entry never equals a present one.
      if (a != b && (!a || !b || !a->isEqualToExpression(b.get()))) return false;
    }
  }
  return true;
}

Ref<NSObject> QVComplexMatrix::entryAtRowColumn(int32_t row, int32_t column) const {
  return numberAtRowColumn(row, column);
}

Ref<Number> QVComplexMatrix::numberAtRowColumn(int32_t row, int32_t column) const {
  return cast<Number>(MatrixExpression::entryAtRowColumn(row, column));
}

ComplexDouble QVComplexMatrix::complexAtRowColumn(int32_t row, int32_t column) const {
  const auto number = numberAtRowColumn(row, column);
  return number ? number->number() : ComplexDouble{0.0, 0.0};
}

Ref<NSObject> QVComplexMatrix::createZeroEntry() const { return alloc<Number>()->initZero(); }

Ref<NSObject> QVComplexMatrix::createOneEntry() const { return alloc<Number>()->initOne(); }

std::vector<ComplexDouble> QVComplexMatrix::newBlasMatrix() const {
  const int32_t m = nRows(), n = nColumns();
  std::vector<ComplexDouble> blas(static_cast<size_t>(m) * static_cast<size_t>(n));
  for (int32_t i = 0; i < m; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      // Entries are read straight from the row array, so each row must hold nColumns elements. One
      // that is not a Number enters the arithmetic as 0, matching complexAtRowColumn.
      const auto number = cast<Number>(rowArray()[i][j]);
      blas[i + static_cast<size_t>(j) * m] = number ? number->number() : ComplexDouble{0.0, 0.0};
    }
  }
  return blas;
}

// --- Operations ---

Ref<Expression> QVComplexMatrix::productOfMatrixAndMatrix(const Ref<QVComplexMatrix>& a,
                                                          const Ref<QVComplexMatrix>& b) {
  if (!checkCondition(a && b)) return error(ExpressionTexts::kParseError);
  const int32_t m = a->nRows(), k = a->nColumns(), n = b->nColumns();
  // The inner sizes must agree: 2×3 times 3×4 gives m = 2, k = 3, n = 4 and a 2×4 product.
  if (k != b->nRows()) {
    return error(NSStringWithFormat(MatrixTexts::kCannotMultiplyFormat, NSString::stringWithString(a->nColumnsString()),
                                    NSString::stringWithString(b->nRowsString())));
  }
  std::vector<ComplexDouble> product(static_cast<size_t>(m) * static_cast<size_t>(n));
  LA::complexMatrixProduct(a->newBlasMatrix(), b->newBlasMatrix(), product, m, k, n);
  // Only the real parts are tested, as the product always has been.
  for (const auto& z : product) {
    // One infinite or NaN real part replaces the whole product with the overflow error, which
    // toIntegerPower64 then passes on to its caller.
    if (!std::isfinite(z.real())) return ErrorExpression::overflowErrorExpression();
  }
  return matrixFromArray(m, n, product);
}

Ref<Expression> QVComplexMatrix::timesMatrix(const Ref<QVComplexMatrix>& b) {
  return productOfMatrixAndMatrix(self<QVComplexMatrix>(), b);
}

Ref<Expression> QVComplexMatrix::plusMatrix(const Ref<QVComplexMatrix>& b) const {
  // The sum runs over the flat arrays, so equal element counts are not enough: a 2×3 and a 3×2
  // matrix both have 6 elements and must be refused here.
  if (!b || b->nRows() != nRows() || b->nColumns() != nColumns()) return error(MatrixTexts::kAddSizes);
  const auto a = newBlasMatrix();
  std::vector<ComplexDouble> sum(a.size());
  LA::complexArraySum(a, b->newBlasMatrix(), sum, static_cast<int64_t>(a.size()));
  return matrixFromArray(nRows(), nColumns(), sum);
}

Ref<Expression> QVComplexMatrix::minusMatrix(const Ref<QVComplexMatrix>& b) const {
  // Null has to be caught before b is scaled. A size mismatch is left to plusMatrix, which reports
  // it with the same text.
  if (!b) return error(MatrixTexts::kAddSizes);
  return plusMatrix(b->timesScalar({-1.0, 0.0}));
}

Ref<QVComplexMatrix> QVComplexMatrix::timesScalar(ComplexDouble z) const {
  auto scaled = alloc<QVComplexMatrix>()->initWithRowsColumns(nRows(), nColumns());
  for (int32_t i = 0; i < nRows(); ++i) {
    for (int32_t j = 0; j < nColumns(); ++j) {
      scaled->setEntryAtRowColumn(Number::numberWithComplex(ComplexMath::multiply(complexAtRowColumn(i, j), z)), i, j);
    }
  }
  return scaled;
}

Ref<Expression> QVComplexMatrix::toIntegerPower(int32_t k) {
  // Tested before the square check, so a matrix of any shape raised to 1 comes back as itself
  // instead of as an error.
  if (k == 1) return self<Expression>();
  if (!isSquare()) return error(MatrixTexts::kPowerOfNonSquare);
  if (k == 0) return alloc<QVComplexMatrix>()->initWithRowsColumns(nRows(), nColumns());
  if (k < 0) {
    const auto inverted = inverseMatrix();
    auto inverse = cast<QVComplexMatrix>(inverted);
    // A singular matrix has no negative powers; the error from inverseMatrix is returned
    // unchanged.
    if (!inverse) return inverted;
    // −k in 64 bits: the smallest 32-bit integer has no 32-bit negation.
    const int64_t positive = -static_cast<int64_t>(k);
    if (positive == 1) return inverse;
    // A^-3 is computed as (A^-1)^3, so the matrix is inverted just once.
    return inverse->toIntegerPower64(positive);
  }
  return toIntegerPower64(k);
}

// Halves k until it reaches 1 and squares on the way back, with one extra product for an odd k.
// For k = 13 the calls go 13, 6, 3, 1 and the results are A^3, A^6 and A^13, in five products
// instead of twelve.
Ref<Expression> QVComplexMatrix::toIntegerPower64(int64_t k) {
  if (k <= 1) return self<Expression>();
  auto half = toIntegerPower64(k / 2);
  auto p = cast<QVComplexMatrix>(half);
  // An error from a lower power ends the computation and travels up through all pending levels.
  if (!p) return half;
  auto square = productOfMatrixAndMatrix(p, p);
  auto q = cast<QVComplexMatrix>(square);
  // For an even k the square is already the answer. A failed square is returned here too, so its
  // error is not multiplied further.
  if (!q || k % 2 == 0) return square;
  return productOfMatrixAndMatrix(q, self<QVComplexMatrix>());
}

Ref<Expression> QVComplexMatrix::inverseMatrix() const {
  if (!isSquare()) return error(MatrixTexts::kInvertNonSquare);
  auto a = newBlasMatrix();
  // The inversion works in place: a goes in as a copy of the entries and comes out as the inverse.
  // It may be used only when the status is 0; any other status becomes the singular-matrix error.
  if (LA::complexMatrixInvert(a, nRows(), EngineContext::current().matrixRoundToIntegers()) != 0)
    return error(MatrixTexts::kInvertSingular);
  return matrixFromArray(nRows(), nColumns(), a);
}

Ref<Expression> QVComplexMatrix::determinant() const {
  if (!isSquare()) {
    return error(
        NSStringWithFormat(MatrixTexts::kDeterminantNonSquareFormat, NSString::stringWithString(genericDescription())));
  }
  return Number::numberWithComplex(LA::complexDeterminant(newBlasMatrix(), nRows()));
}

Ref<Expression> QVComplexMatrix::copyEigenvaluesAsColumnVector() const {
  if (!isSquare()) return error(MatrixTexts::kEigenvaluesNonSquare);
  const auto values = LA::complexEigenvalues(newBlasMatrix(), nRows());
  return matrixFromArray(nRows(), 1, values);
}

Ref<Expression> QVComplexMatrix::copyRightEigenvectorsAsMatrix() const {
  if (!isSquare()) return error(MatrixTexts::kEigenvectorsNonSquare);
  return matrixFromArray(nRows(), nRows(), LA::complexRightEigenvectors(newBlasMatrix(), nRows()));
}

Ref<Expression> QVComplexMatrix::copyLeftEigenvectorsAsMatrix() const {
  if (!isSquare()) return error(MatrixTexts::kEigenvectorsNonSquare);
  auto columns = matrixFromArray(nRows(), nRows(), LA::complexLeftEigenvectors(newBlasMatrix(), nRows()));
  return columns->copyComplexTranspose();
}

Ref<Expression> QVComplexMatrix::singularValueDecomposition() const {
  std::vector<ComplexDouble> u, vt;
  // The call also fills the factors u and vt, but only the singular values go into the result.
  const auto values = LA::complexSingularValueDecomposition(newBlasMatrix(), nRows(), nColumns(), u, vt);
  std::vector<ComplexDouble> column;
  column.reserve(values.size());
  for (double sigma : values) column.push_back({sigma, 0.0});
  // The column must supply at least nRows values, or the size check in
  // initWithRowsColumnsBlasMatrix discards them.
  return matrixFromArray(nRows(), 1, column);
}

Ref<Expression> QVComplexMatrix::dotProductWithVector(const Ref<QVComplexMatrix>& v) const {
  if (!v || !isVector() || !v->isVector()) return error(MatrixTexts::kDotNotVectors);
  // Only the lengths have to match. A row and a column vector both flatten to consecutive
  // elements, so a 1×3 can be combined with a 3×1.
  if (vectorLength() != v->vectorLength()) return error(MatrixTexts::kDotUnequalLengths);
  const auto a = newBlasMatrix(), b = v->newBlasMatrix();
  ComplexDouble sum{0.0, 0.0};
  // Neither factor is conjugated, so this is not the Hermitian inner product: (1, i) with itself
  // gives 1 + i² = 0.
  for (size_t i = 0; i < a.size(); ++i) sum = ComplexMath::add(sum, ComplexMath::multiply(a[i], b[i]));
  return Number::numberWithComplex(sum);
}

Ref<Expression> QVComplexMatrix::crossProductWithVector(const Ref<QVComplexMatrix>& v) const {
  if (!v || vectorLength() != 3 || v->vectorLength() != 3) return ErrorExpression::crossProductWrongInputs();
  const auto a = newBlasMatrix(), b = v->newBlasMatrix();
  using ComplexMath::multiply;
  using ComplexMath::subtract;
  // The result is a 1×3 row even when both inputs are columns. For (1, 0, 0) and (0, 1, 0) only
  // the third component is non-zero, 1·1 - 0·0 = 1.
  return matrixFromArray(
      1, 3,
      {subtract(multiply(a[1], b[2]), multiply(a[2], b[1])), subtract(multiply(a[2], b[0]), multiply(a[0], b[2])),
       subtract(multiply(a[0], b[1]), multiply(a[1], b[0]))});
}

Ref<MatrixExpression> QVComplexMatrix::copyTranspose() const { return MatrixExpression::copyTranspose(); }

Ref<QVComplexMatrix> QVComplexMatrix::copyComplexTranspose() const { return cast<QVComplexMatrix>(copyTranspose()); }

Ref<QVComplexMatrix> QVComplexMatrix::copyConjugateTranspose() const {
  auto transpose = copyComplexTranspose();
  if (!transpose) return nullptr;
  for (int32_t i = 0; i < transpose->nRows(); ++i) {
    for (int32_t j = 0; j < transpose->nColumns(); ++j) {
      const ComplexDouble z = transpose->complexAtRowColumn(i, j);
      // Each entry is replaced by a new Number rather than changed through setNumber, so a Number
      // also held by the source matrix would keep its value.
      transpose->setEntryAtRowColumn(Number::numberWithComplex({z.real(), -z.imag()}), i, j);
    }
  }
  return transpose;
}

Ref<Expression> QVComplexMatrix::cofactorMatrix() const {
  // The minors of a matrix that is not square have no determinant.
  if (!isSquare()) {
    return error(
        NSStringWithFormat(MatrixTexts::kDeterminantNonSquareFormat, NSString::stringWithString(genericDescription())));
  }
  const int32_t n = nRows();
  auto cofactors = alloc<QVComplexMatrix>()->initWithRowsColumns(n, n);
  for (int32_t i = 0; i < n; ++i) {
    for (int32_t j = 0; j < n; ++j) {
      // The matrix from cofactorAtRowColumn is used as the unsigned minor of order n - 1. If it is
      // not a QVComplexMatrix, that one entry becomes undefined and the others are still computed.
      auto minor = cast<QVComplexMatrix>(cofactorAtRowColumn(i, j));
      const ComplexDouble d = minor ? LA::complexDeterminant(minor->newBlasMatrix(), n - 1) : ComplexMath::undefined();
      // The sign (-1)^(i+j) is applied here: the determinant for (0, 1) is negated, the one for
      // (1, 1) is kept.
      cofactors->setEntryAtRowColumn(Number::numberWithComplex((i + j) % 2 ? ComplexMath::negate(d) : d), i, j);
    }
  }
  return cofactors;
}

void QVComplexMatrix::setIdentityMatrix() {
  for (int32_t i = 0; i < nRows(); ++i) {
    for (int32_t j = 0; j < nColumns(); ++j) {
      // The Number objects themselves are changed, so anyone else holding one of them sees the new
      // value. Positions without a Number are skipped, not filled.
      if (auto number = numberAtRowColumn(i, j))
        number->setNumber(i == j ? ComplexDouble{1.0, 0.0} : ComplexDouble{0.0, 0.0});
    }
  }
}

std::string QVComplexMatrix::description() const {
  std::string text = "QVComplexMatrix\n";
  for (const auto& row : rowArray()) {
    for (const auto& entry : row) text += NSStringWithFormat("  %@", entry);
    text += "\n";
  }
  return text;
}

void QVComplexMatrix::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(rowArrayAsArrays(), MatrixTexts::kRowArrayKey);
}

Ref<NSObject> QVComplexMatrix::initWithCoder(NSCoder& coder) {
  auto rows = cast<NSArray>(coder.decodeObjectForKey(MatrixTexts::kRowArrayKey));
  // An archive without a usable row array under this key still yields an object, a 2×2 matrix,
  // instead of a failed load.
  if (!rows) return initWithRowsColumns(2, 2);
  super::init();
  setRowArrayFromArrays(rows);
  return self<QVComplexMatrix>();
}

NS_REGISTER_CLASS(QVComplexMatrix);
