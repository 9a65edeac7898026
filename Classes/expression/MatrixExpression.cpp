/*
 * Keeps a grid of entries as a vector of rows, and fills, grows, shrinks, transposes and converts
 * it. The size is not stored separately: the row count is the vector's length and the column count
 * is the first row's length, so the code relies on rows of equal length. New cells come from the
 * virtual createZeroEntry and createOneEntry, which a subclass has to supply because the base
 * versions only report an error and give null. Growth looks in the remembered matrix first and
 * falls back on the identity pattern.
 */
#include "Classes/expression/MatrixExpression.h"

#include <algorithm>

#include "Classes/expression/EngineSizers.h"
#include "Classes/expression/MatrixTexts.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
// The size limit that a resizable matrix takes when it is switched on.
constexpr int32_t kResizableMaximum = 5;
}  // namespace

Ref<MatrixExpression> MatrixExpression::initWithRowsColumns(int32_t rows, int32_t columns) {
  Expression::init();
  resetWithNRowsNColumns(rows, columns);
  return self<MatrixExpression>();
}

// With no rows the column count has nowhere to live, so a 0 × 3 request reads back as 0 × 0.
void MatrixExpression::clearAllWithNRowsNColumns(int32_t rows, int32_t columns) {
  rows_.clear();
  // A negative count is raised to 0 before the cast, which would otherwise turn it into a huge
  // size to reserve.
  rows_.reserve(static_cast<size_t>(std::max(rows, 0)));
  for (int32_t i = 0; i < rows; ++i) {
    Row row;
    row.reserve(static_cast<size_t>(std::max(columns, 0)));
    for (int32_t j = 0; j < columns; ++j) row.push_back(createZeroEntry());
    rows_.push_back(std::move(row));
  }
}

void MatrixExpression::resetWithNRowsNColumns(int32_t rows, int32_t columns) {
  clearAllWithNRowsNColumns(rows, columns);
  // The diagonal ends at the shorter side: a 2 × 3 matrix gets ones at (0, 0) and (1, 1).
  for (int32_t i = 0; i < std::min(rows, columns); ++i) rows_[i][i] = createOneEntry();
}

Ref<NSObject> MatrixExpression::entryAtRowColumn(int32_t row, int32_t column) const {
  // The row is tested first, so the column test reads rows_[row] only for a valid row.
  if (!checkCondition(row >= 0 && row < nRows() && column >= 0 && column < static_cast<int32_t>(rows_[row].size()))) {
    return nullptr;
  }
  return rows_[row][column];
}

void MatrixExpression::setEntryAtRowColumn(const Ref<NSObject>& entry, int32_t row, int32_t column) {
  if (!checkCondition(row >= 0 && row < nRows() && column >= 0 && column <= static_cast<int32_t>(rows_[row].size()))) {
    return;
  }
  auto& cells = rows_[row];
  // Appending lengthens this row alone; a caller that widens the matrix this way must do the same
  // for the other rows to keep the grid rectangular.
  if (column == static_cast<int32_t>(cells.size())) {
    cells.push_back(entry);
  } else {
    cells[column] = entry;
  }
}

Ref<NSObject> MatrixExpression::entryAtRowAndColumn(const Ref<RowAndColumn>& index) const {
  if (!checkCondition(index)) return nullptr;
  return entryAtRowColumn(index->row(), index->column());
}

void MatrixExpression::setEntryAtRowAndColumn(const Ref<NSObject>& entry, const Ref<RowAndColumn>& index) {
  if (!checkCondition(index)) return;
  setEntryAtRowColumn(entry, index->row(), index->column());
}

std::string MatrixExpression::nRowsString() const {
  if (nRows() == 1) return MatrixTexts::kOneRow;
  return NSStringWithFormat(MatrixTexts::kRowsFormat, static_cast<long>(nRows()));
}

std::string MatrixExpression::nColumnsString() const {
  if (nColumns() == 1) return MatrixTexts::kOneColumn;
  return NSStringWithFormat(MatrixTexts::kColumnsFormat, static_cast<long>(nColumns()));
}

std::string MatrixExpression::genericDescription() const {
  return NSStringWithFormat(MatrixTexts::kGenericDescriptionFormat, static_cast<long>(nRows()),
                            static_cast<long>(nColumns()));
}

void MatrixExpression::setResizable(bool resizable) {
  // Leaving early when the flag is unchanged preserves maxima set by the caller, which the block
  // below would overwrite with 5.
  if (resizable == resizable_) return;
  resizable_ = resizable;
  if (resizable) {
    maxColumns_ = kResizableMaximum;
    maxRows_ = kResizableMaximum;
  }
}

void MatrixExpression::setResizableMaxRowsMaxColumns(bool resizable, int32_t maxRows, int32_t maxColumns) {
  // The flag goes first because switching it on writes 5 to both maxima; the given values then
  // replace them.
  setResizable(resizable);
  maxRows_ = maxRows;
  maxColumns_ = maxColumns;
}

bool MatrixExpression::addRow() {
  if (!resizable_) {
    reportErrorCondition();
    return false;
  }
  if (nRows() >= maxRows_) return false;
  // The new row's index is the count before the push. With nothing remembered, growing a 2 × 2
  // identity by a row adds zeros at (2, 0) and (2, 1); addColumn then adds zeros at (0, 2) and (1,
  // 2) and a one at (2, 2).
  const int32_t row = nRows(), columns = nColumns();
  Row cells;
  cells.reserve(static_cast<size_t>(columns));
  for (int32_t j = 0; j < columns; ++j) cells.push_back(entryToAddForRowColumn(row, j));
  rows_.push_back(std::move(cells));
  return true;
}

bool MatrixExpression::addColumn() {
  // A matrix without rows first gets one empty row, and the second call puts a cell in it, so 0 ×
  // 0 becomes 1 × 1. A refusal by addRow ends the recursion.
  if (rows_.empty()) return addRow() && addColumn();
  const int32_t columns = nColumns();
  if (columns == maxColumns_) return false;
  for (int32_t i = 0; i < nRows(); ++i) {
    // The new cell is made for index columns but lands at the row's end, and the two agree only
    // when the row has the common length.
    checkCondition(static_cast<int32_t>(rows_[i].size()) == columns);
    rows_[i].push_back(entryToAddForRowColumn(i, columns));
  }
  return true;
}

bool MatrixExpression::removeLastRow() {
  if (rows_.size() < 2) return false;
  rows_.pop_back();
  return true;
}

bool MatrixExpression::removeLastColumn() {
  if (rows_.empty() || rows_.front().size() < 2) return false;
  for (auto& row : rows_) {
    if (!row.empty()) row.pop_back();
  }
  return true;
}

// The first snapshot stays until setResizeMemoryMatrix replaces or clears it, so shrinking and
// growing again can bring old entries back.
void MatrixExpression::createMemoryMatrix() {
  if (!resizable_ || resizeMemoryMatrix_) return;
  auto memory = std::dynamic_pointer_cast<MatrixExpression>(copyExpression());
  if (!memory) return;
  memory->setResizable(false);
  resizeMemoryMatrix_ = memory;
}

Ref<NSObject> MatrixExpression::entryToAddForRowColumn(int32_t row, int32_t column) const {
  if (resizeMemoryMatrix_ && row < resizeMemoryMatrix_->nRows() && column < resizeMemoryMatrix_->nColumns()) {
    // The entry is copied so that edits to the grown matrix do not reach the remembered one.
    if (auto copied = copyOfEntry(resizeMemoryMatrix_->rows_[row][column])) return copied;
  }
  return row == column ? createOneEntry() : createZeroEntry();
}

Ref<MatrixExpression> MatrixExpression::copyTranspose() const {
  auto transpose = newMatrixOfSameClassWithRowsColumns(nColumns(), nRows());
  if (!transpose) return nullptr;
  transpose->maxRows_ = maxColumns_;
  transpose->maxColumns_ = maxRows_;
  transpose->setResizable(resizable_);
  for (int32_t i = 0; i < nRows(); ++i) {
    for (int32_t j = 0; j < nColumns(); ++j) {
      // An entry that cannot be copied leaves the identity pattern's entry in place at (j, i).
      if (auto entry = copyOfEntry(rows_[i][j])) transpose->rows_[j][i] = entry;
    }
  }
  return transpose;
}

// Gives the plain minor, with no sign applied. For a 3 × 3 matrix without row 1 and column 0,
// entry (2, 1) moves to (1, 0).
Ref<MatrixExpression> MatrixExpression::cofactorAtRowColumn(int32_t row, int32_t column) const {
  if (nRows() == 0 || nColumns() == 0) return nullptr;
  auto minor = newMatrixOfSameClassWithRowsColumns(nRows() - 1, nColumns() - 1);
  if (!minor) return nullptr;
  int32_t target = 0;
  for (int32_t i = 0; i < nRows(); ++i) {
    if (i == row) continue;
    int32_t targetColumn = 0;
    for (int32_t j = 0; j < nColumns(); ++j) {
      if (j == column) continue;
      // An index outside the matrix skips no row or column, so the source would overrun the
      // smaller target without this test.
      if (target < minor->nRows() && targetColumn < minor->nColumns()) {
        if (auto entry = copyOfEntry(rows_[i][j])) minor->rows_[target][targetColumn] = entry;
      }
      ++targetColumn;
    }
    ++target;
  }
  return minor;
}

Ref<NSObject> MatrixExpression::createZeroEntry() const {
  reportErrorCondition();
  return nullptr;
}

Ref<NSObject> MatrixExpression::createOneEntry() const {
  reportErrorCondition();
  return nullptr;
}

std::vector<ComplexDouble> MatrixExpression::newBlasMatrix() const {
  reportErrorCondition();
  return {};
}

Ref<NSMutableArray> MatrixExpression::rowArrayAsArrays() const {
  auto rows = NSMutableArray::array();
  for (const auto& row : rows_) {
    auto cells = NSMutableArray::array();
    for (const auto& entry : row) cells->addObject(entry);
    rows->addObject(cells);
  }
  return rows;
}

void MatrixExpression::setRowArrayFromArrays(const Ref<NSArray>& rows) {
  std::vector<Row> grid;
  // Starts at the largest value so that the first row sets the width. An item that is not an array
  // counts as an empty row and cuts the whole grid to width 0.
  size_t width = SIZE_MAX;
  if (rows) {
    for (const auto& item : *rows) {
      auto cells = cast<NSArray>(item);
      Row row;
      if (cells) row.assign(cells->begin(), cells->end());
      width = std::min(width, row.size());
      grid.push_back(std::move(row));
    }
  }
  for (auto& row : grid) row.resize(width);
  rows_ = std::move(grid);
}

// The initializer is not virtual, but it fills the cells through the subclass's own entry methods.
Ref<MatrixExpression> MatrixExpression::newMatrixOfSameClassWithRowsColumns(int32_t rows, int32_t columns) const {
  auto fresh = std::dynamic_pointer_cast<MatrixExpression>(newInstanceOfSameClass());
  if (!fresh) return nullptr;
  return fresh->initWithRowsColumns(rows, columns);
}

Ref<NSObject> MatrixExpression::copyOfEntry(const Ref<NSObject>& entry) {
  if (!entry || !entry->respondsToCopy()) return nullptr;
  return entry->copy();
}

// The target must itself be a MatrixExpression, as the cast is unchecked. Replacing a cell in one
// matrix leaves the other alone, while changing an entry object shows in both. The resizable flag,
// the maxima and the remembered matrix are not copied here.
void MatrixExpression::copyFieldsInto(Expression& target) const {
  Expression::copyFieldsInto(target);
  static_cast<MatrixExpression&>(target).rows_ = rows_;
}

NS_REGISTER_CLASS(MatrixExpression);

Ref<QVSizer> MatrixExpression::makeSizer() { return EngineSizers::makeMatrixSizer(); }
