#pragma once
// The matrix node of the expression tree: a rectangular grid of entry objects kept row by row,
// which may be made resizable within a maximum number of rows and columns. The kind of entry is
// the subclass's: numbers for the complex matrix, editable expressions for the named matrices.
// Entries are made by createZeroEntry and createOneEntry, so every new cell of any size follows the
// identity pattern of its class.
//
// Indexes outside the matrix are a caller's error: callers stay inside nRows and nColumns.

#include <cstdint>
#include <string>
#include <vector>

#include "Classes/expression/ComplexDouble.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/MatrixProtocols.h"
#include "Classes/expression/RowAndColumn.h"

class NSArray;
class NSMutableArray;

class MatrixExpression : public Expression, public QVSizableAsMatrixProtocol, public MatrixContainerProtocol {
  NS_CLASS(MatrixExpression, Expression)

  using Row = std::vector<Ref<NSObject>>;

  // rows × columns entries of the receiver's class in the identity pattern.
  Ref<MatrixExpression> initWithRowsColumns(int32_t rows, int32_t columns);

  // Every entry a zero-entry; reset adds one-entries on the diagonal.
  void clearAllWithNRowsNColumns(int32_t rows, int32_t columns);
  void clearAll() { clearAllWithNRowsNColumns(nRows(), nColumns()); }
  void resetWithNRowsNColumns(int32_t rows, int32_t columns);
  void reset() { resetWithNRowsNColumns(nRows(), nColumns()); }

  Ref<NSObject> entryAtRowColumn(int32_t row, int32_t column) const override;
  // Replaces the entry, or appends it when the column is the row's current length.
  virtual void setEntryAtRowColumn(const Ref<NSObject>& entry, int32_t row, int32_t column);
  Ref<NSObject> entryAtRowAndColumn(const Ref<RowAndColumn>& index) const;
  void setEntryAtRowAndColumn(const Ref<NSObject>& entry, const Ref<RowAndColumn>& index);

  int32_t nRows() const override { return static_cast<int32_t>(rows_.size()); }
  int32_t nColumns() const override { return rows_.empty() ? 0 : static_cast<int32_t>(rows_.front().size()); }
  int64_t nEntries() const { return static_cast<int64_t>(nRows()) * nColumns(); }
  bool isSquare() const { return nRows() == nColumns(); }
  bool isVector() const { return nRows() == 1 || nColumns() == 1; }
  // nEntries for a vector, else 2147483647.
  int64_t vectorLength() const { return isVector() ? nEntries() : 2147483647; }
  bool isMatrix() const override { return true; }
  // The receiver itself: a matrix holds itself.
  Ref<MatrixExpression> matrix() override { return self<MatrixExpression>(); }
  // A new matrix sizer on every call (the layout code installs it).
  Ref<QVSizer> makeSizer() override;

  std::string nRowsString() const;
  std::string nColumnsString() const;
  std::string genericDescription() const override;

  bool resizable() const { return resizable_; }
  // Turning it on sets both maxima to 5; turning it off leaves them.
  void setResizable(bool resizable);
  void setResizableMaxRowsMaxColumns(bool resizable, int32_t maxRows, int32_t maxColumns);
  int32_t maxRows() const { return maxRows_; }
  void setMaxRows(int32_t rows) { maxRows_ = rows; }
  int32_t maxColumns() const { return maxColumns_; }
  void setMaxColumns(int32_t columns) { maxColumns_ = columns; }
  Ref<MatrixExpression> resizeMemoryMatrix() const { return resizeMemoryMatrix_; }
  void setResizeMemoryMatrix(const Ref<MatrixExpression>& memory) { resizeMemoryMatrix_ = memory; }

  // Each answers whether the size changed. Growth stops at the maxima; a matrix never shrinks below
  // 1 × 1 this way.
  bool addRow();
  // Does not test resizable, and stops only when the column count equals maxColumns.
  bool addColumn();
  bool removeLastRow();
  bool removeLastColumn();

  // Remembers the current entries for later growth (once, while resizable).
  void createMemoryMatrix();
  // A copy of the remembered entry there, else the identity pattern's entry.
  Ref<NSObject> entryToAddForRowColumn(int32_t row, int32_t column) const;

  // A transposed copy of the receiver's class: maxima swapped, then the resizable flag set.
  virtual Ref<MatrixExpression> copyTranspose() const;
  // The minor without that row and column; nil for a matrix with no rows or no columns.
  Ref<MatrixExpression> cofactorAtRowColumn(int32_t row, int32_t column) const;

  // The entries of the subclass; the base reports and yields nothing.
  virtual Ref<NSObject> createZeroEntry() const;
  virtual Ref<NSObject> createOneEntry() const;
  // The entries as m·n complex doubles, column-major (entry (i, j) at i + j·m); the base reports
  // and yields nothing.
  virtual std::vector<ComplexDouble> newBlasMatrix() const;

  const std::vector<Row>& rowArray() const { return rows_; }
  void setRowArray(std::vector<Row> rows) { rows_ = std::move(rows); }
  // The rows as arrays of arrays, for archives; and back (rows of unequal length are cut to the
  // shortest, so the grid stays rectangular).
  Ref<NSMutableArray> rowArrayAsArrays() const;
  void setRowArrayFromArrays(const Ref<NSArray>& rows);

 protected:
  // A new matrix of the receiver's class with rows × columns entries in the identity pattern.
  Ref<MatrixExpression> newMatrixOfSameClassWithRowsColumns(int32_t rows, int32_t columns) const;
  static Ref<NSObject> copyOfEntry(const Ref<NSObject>& entry);
  // The rows, sharing the entry objects.
  void copyFieldsInto(Expression& target) const override;

 private:
  std::vector<Row> rows_;
  bool resizable_ = false;
  Ref<MatrixExpression> resizeMemoryMatrix_;
  int32_t maxRows_ = 0;
  int32_t maxColumns_ = 0;
};
