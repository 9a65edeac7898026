#pragma once
// The matrix value of the system: a matrix whose entries are Numbers. Evaluating a matrix
// expression yields one, and the matrix operators and functions call its operations. Each
// operation answers a new value and leaves its inputs unchanged, except that the power 1 answers
// the receiver itself and setIdentityMatrix changes the receiver's entries in place. Failures are
// ErrorExpressions with fixed texts.

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/expression/MatrixExpression.h"

class Number;

class QVComplexMatrix : public MatrixExpression {
  NS_CLASS(QVComplexMatrix, MatrixExpression)
 public:
  Ref<QVComplexMatrix> initWithRowsColumns(int32_t rows, int32_t columns);
  // Entry (i, j) is element i + j·m of the column-major array.
  Ref<QVComplexMatrix> initWithRowsColumnsBlasMatrix(int32_t rows, int32_t columns,
                                                     const std::vector<ComplexDouble>& blas);
  // Rows of complex values (tests and tools).
  static Ref<QVComplexMatrix> matrixWithRows(const std::vector<std::vector<ComplexDouble>>& rows);

  bool isComplexMatrix() const override { return true; }
  // The same size and equal entries.
  bool isEqualToExpression(const Expression* other) const override;
  // nil for an entry that is not a Number.
  Ref<NSObject> entryAtRowColumn(int32_t row, int32_t column) const override;
  Ref<Number> numberAtRowColumn(int32_t row, int32_t column) const;
  // The entry's value; 0 for a missing entry.
  ComplexDouble complexAtRowColumn(int32_t row, int32_t column) const;

  Ref<NSObject> createZeroEntry() const override;
  Ref<NSObject> createOneEntry() const override;
  std::vector<ComplexDouble> newBlasMatrix() const override;

  // --- Operations: a matrix, a Number or an ErrorExpression ---
  static Ref<Expression> productOfMatrixAndMatrix(const Ref<QVComplexMatrix>& a, const Ref<QVComplexMatrix>& b);
  Ref<Expression> timesMatrix(const Ref<QVComplexMatrix>& b);
  Ref<Expression> plusMatrix(const Ref<QVComplexMatrix>& b) const;
  Ref<Expression> minusMatrix(const Ref<QVComplexMatrix>& b) const;
  Ref<QVComplexMatrix> timesScalar(ComplexDouble z) const;
  // The power 0 of a square matrix is the identity of its order.
  Ref<Expression> toIntegerPower(int32_t k);
  Ref<Expression> inverseMatrix() const;
  Ref<Expression> determinant() const;
  Ref<Expression> copyEigenvaluesAsColumnVector() const;
  Ref<Expression> copyRightEigenvectorsAsMatrix() const;
  // The left eigenvectors as rows: the plain transpose of LAPACK's columns, not conjugated.
  Ref<Expression> copyLeftEigenvectorsAsMatrix() const;
  // rows × 1: the singular values, then zeros.
  Ref<Expression> singularValueDecomposition() const;
  Ref<Expression> dotProductWithVector(const Ref<QVComplexMatrix>& v) const;
  Ref<Expression> crossProductWithVector(const Ref<QVComplexMatrix>& v) const;
  Ref<MatrixExpression> copyTranspose() const override;
  Ref<QVComplexMatrix> copyComplexTranspose() const;
  Ref<QVComplexMatrix> copyConjugateTranspose() const;
  Ref<Expression> cofactorMatrix() const;
  // Sets each existing entry in place: 1 on the diagonal, 0 elsewhere.
  void setIdentityMatrix();

  std::string description() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  // The power k ≥ 1 by repeated squaring.
  Ref<Expression> toIntegerPower64(int64_t k);
};
