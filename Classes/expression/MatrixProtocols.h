#pragma once
// What the matrix sizer measures: anything laid out as rows and columns of entries (a matrix, a
// matrix view), and anything that holds a matrix.

#include "Classes/expression/RowAndColumn.h"

class MatrixExpression;

class QVSizableAsMatrixProtocol : public QVMatrixShape {
 public:
  virtual Ref<NSObject> entryAtRowColumn(int32_t row, int32_t column) const = 0;
};

class MatrixContainerProtocol {
 public:
  virtual ~MatrixContainerProtocol() = default;
  virtual Ref<MatrixExpression> matrix() = 0;
};
