#pragma once
// The index of one cell of a matrix, with row-major stepping for moving the editing position.

#include <cstdint>
#include <string>

#include "Platform/Foundation/NSObject.h"

// Anything with a row and a column count (a matrix, a matrix view).
class QVMatrixShape {
 public:
  virtual ~QVMatrixShape() = default;
  virtual int32_t nRows() const = 0;
  virtual int32_t nColumns() const = 0;
};

class RowAndColumn : public NSObject {
  NS_CLASS(RowAndColumn, NSObject)
 public:
  Ref<RowAndColumn> initWithRowColumn(int32_t row, int32_t column);
  Ref<RowAndColumn> initZero() { return initWithRowColumn(0, 0); }

  int32_t row() const { return row_; }
  void setRow(int32_t row) { row_ = row; }
  int32_t column() const { return column_; }
  void setColumn(int32_t column) { column_ = column; }

  // The next or previous cell in row-major order; false, staying put, at the end (or outside).
  bool moveForwardWithinMatrix(const QVMatrixShape& matrix);
  bool moveBackWithinMatrix(const QVMatrixShape& matrix);

  std::string description() const override;
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override { return static_cast<std::size_t>(row_) * 31u + static_cast<std::size_t>(column_); }
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  int32_t row_ = 0;
  int32_t column_ = 0;
};
