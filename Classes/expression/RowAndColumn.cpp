/*
 * Steps a cell index through a matrix in row-major order and gives it equality, copying, archiving
 * and a text form. The matrix is passed to each move and not kept, so the index can lie outside it
 * after a setter call or when another matrix is passed. Copying and decoding both go through
 * initWithRowColumn, which stores the numbers unchecked.
 */
#include "Classes/expression/RowAndColumn.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVObjectNamer.h"

Ref<RowAndColumn> RowAndColumn::initWithRowColumn(int32_t row, int32_t column) {
  super::init();
  row_ = row;
  column_ = column;
  return self<RowAndColumn>();
}

bool RowAndColumn::moveForwardWithinMatrix(const QVMatrixShape& matrix) {
  const int32_t lastColumn = matrix.nColumns() - 1, lastRow = matrix.nRows() - 1;
  if (column_ < lastColumn) {
    ++column_;
    return true;
  }
  // Wraps only from exactly the last column: with 2 rows and 3 columns (0,2) goes to (1,0), while
  // (1,2) and an index right of the matrix stay put.
  if (column_ == lastColumn && row_ < lastRow) {
    ++row_;
    column_ = 0;
    return true;
  }
  return false;
}

bool RowAndColumn::moveBackWithinMatrix(const QVMatrixShape& matrix) {
  if (column_ > 0) {
    --column_;
    return true;
  }
  if (row_ > 0) {
    --row_;
    column_ = matrix.nColumns() - 1;
    return true;
  }
  return false;
}

std::string RowAndColumn::description() const {
  // shared_from_this needs the object to be owned by a Ref already.
  const auto name = QVObjectNamer::sharedNamer()->nameForObject(std::const_pointer_cast<NSObject>(shared_from_this()));
  return NSStringWithFormat("%@ %ld %ld", NSString::stringWithString(name), static_cast<long>(row_),
                            static_cast<long>(column_));
}

bool RowAndColumn::isEqual(const NSObject* other) const {
  // The cast gives null for a null or foreign object, which then compares unequal.
  const auto* index = dynamic_cast<const RowAndColumn*>(other);
  return index && index->row_ == row_ && index->column_ == column_;
}

Ref<NSObject> RowAndColumn::copy() const { return alloc<RowAndColumn>()->initWithRowColumn(row_, column_); }

void RowAndColumn::encodeWithCoder(NSCoder& coder) const {
  coder.encodeIntegerForKey(row_, "row");
  coder.encodeIntegerForKey(column_, "column");
}

Ref<NSObject> RowAndColumn::initWithCoder(NSCoder& coder) {
  return initWithRowColumn(static_cast<int32_t>(coder.decodeIntegerForKey("row")),
                           static_cast<int32_t>(coder.decodeIntegerForKey("column")));
}

NS_REGISTER_CLASS(RowAndColumn);
