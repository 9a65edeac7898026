/*
 * Shows a matrix as a grid of entry views, with braces if the sheet asks for them, and lets a
 * named matrix be edited cell by cell. The entry views lie in one flat array, row after row, and
 * the lookups between view, index and cell all rely on that order. The editing cell belongs to the
 * matrix, not to the view: a tap stores the cell there, and a reload builds the labels again with
 * the cursor on it. The sizer supplies the entry frames for layout and the central region for the
 * braces. NumberMatrixView uses the same grid with plain number labels.
 */
#include "Classes/matrices/views/MatrixView.h"

#include <algorithm>

#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/MatrixExpression.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/expression/QVInputProtocol.h"
#include "Classes/expression/RowAndColumn.h"
#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/sizers/SizerMatrix.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/matrices/views/CalculatorComplexLabel.h"
#include "Classes/matrices/views/CalculatorLabelInMatrix.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

NS_REGISTER_CLASS(MatrixView);
NS_REGISTER_CLASS(NumberMatrixView);

Ref<MatrixView> MatrixView::initWithParentStylesheetMatrix(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                                           const Ref<MatrixExpression>& matrix) {
  if (!super::initWithParentStylesheet(parent, sheet)) return nullptr;
  // The sizer and the matrix must be set before qvReloadData below, which builds the entry views
  // from the matrix.
  sizer_ = cast<SizerMatrix>(alloc<SizerMatrix>()->init());
  matrix_ = matrix;
  // The lower bound of 0 keeps a negative count from turning into a huge unsigned size.
  matrixRowViewArray_.reserve(matrix ? static_cast<size_t>(std::max<int64_t>(0, matrix->nEntries())) : 0);
  setClearsContextBeforeDrawing(true);
  setContentMode(UIViewContentModeRedraw);
  qvReloadData();
  return self<MatrixView>();
}

void MatrixView::setStylesheet(const Ref<QVStyleSheet>& sheet) {
  // calculatorStyleSheet casts to this class, so a sheet of another kind would read as none and
  // the braces would not be drawn.
  checkNilOrKindOfClass<CalculatorStyleSheet>(sheet);
  QVStyleView::setStylesheet(sheet);
}

Ref<CalculatorStyleSheet> MatrixView::calculatorStyleSheet() const { return cast<CalculatorStyleSheet>(stylesheet()); }

bool MatrixView::showsBraces() const {
  const auto sheet = calculatorStyleSheet();
  return sheet && sheet->matrixShouldShowBraces();
}

Ref<QVEWTAMatrix> MatrixView::ewtaMatrix() const { return cast<QVEWTAMatrix>(matrix_); }

Ref<QVComplexMatrix> MatrixView::complexMatrix() const { return cast<QVComplexMatrix>(matrix_); }

Ref<QVSizer> MatrixView::sizer() { return sizer_; }

Ref<QVSizer> MatrixView::makeSizer() { return alloc<SizerMatrix>()->init(); }

Ref<QVSizer> MatrixView::existingSizer() const { return sizer_; }

int32_t MatrixView::nRows() const { return matrix_ ? matrix_->nRows() : 0; }

int32_t MatrixView::nColumns() const { return matrix_ ? matrix_->nColumns() : 0; }

Ref<UIView> MatrixView::viewForRowColumn(int32_t row, int32_t column) const {
  if (row < 0 || column < 0 || row >= nRows() || column >= nColumns()) return nullptr;
  // Rows follow one another: with 3 columns, row 1, column 2 is index 5. The size check after it
  // covers a matrix that has grown since the last reload.
  const size_t index = static_cast<size_t>(row) * static_cast<size_t>(nColumns()) + static_cast<size_t>(column);
  return index < matrixRowViewArray_.size() ? matrixRowViewArray_[index] : nullptr;
}

// An entry of this grid is the view on show, not the matrix's expression, which is why the setter
// below reports an error.
Ref<NSObject> MatrixView::entryAtRowColumn(int32_t row, int32_t column) const { return viewForRowColumn(row, column); }

void MatrixView::setEntryAtRowColumn(const Ref<NSObject>&, int32_t, int32_t) { reportErrorCondition(); }

bool MatrixView::editingIsEnabled() const {
  const auto sheet = stylesheet();
  return !disableEditing_ && !(sheet && sheet->isStatic());
}

void MatrixView::setDisableEditing(bool disable) {
  if (disable == disableEditing_) return;
  disableEditing_ = disable;
  // The cursor is given to the labels only when they are made, so a change of this flag shows only
  // after a rebuild.
  qvReloadData();
}

Ref<RowAndColumn> MatrixView::editingRowAndColumn() const {
  // Only a QVEWTAMatrix keeps an editing cell; for other matrices this is null and the setter does
  // nothing.
  const auto named = ewtaMatrix();
  return named ? named->editingRowAndColumn() : nullptr;
}

void MatrixView::setEditingRowAndColumn(const Ref<RowAndColumn>& cell) {
  if (const auto named = ewtaMatrix()) named->setEditingRowAndColumn(cell);
}

Ref<ExpressionWithTokenArray> MatrixView::editingEntry() {
  const auto named = ewtaMatrix();
  if (!named || named->nRows() <= 0 || named->nColumns() <= 0) return nullptr;
  auto cell = named->editingRowAndColumn();
  if (!cell) {
    // The cursor shows on the first entry of a matrix without a cell; that entry takes the keys.
    cell = alloc<RowAndColumn>()->initZero();
    named->setEditingRowAndColumn(cell);
  }
  // The cell may lie outside a matrix that has become smaller: (3, 3) in a 2 by 2 matrix becomes
  // (1, 1). The early return for an empty matrix matters here, since clamp needs an upper bound
  // not below 0.
  cell->setRow(std::clamp(cell->row(), 0, named->nRows() - 1));
  cell->setColumn(std::clamp(cell->column(), 0, named->nColumns() - 1));
  return named->expressionAtRowColumn(cell->row(), cell->column());
}

Ref<RowAndColumn> MatrixView::rowAndColumnForEntryAtIndex(NSInteger index) const {
  const int32_t columns = nColumns();
  if (columns <= 0 || index < 0) return nullptr;
  // Undoes the row-by-row numbering: index 5 with 3 columns gives row 1, column 2. There is no
  // upper limit, so the caller must pass an index within the matrix.
  return alloc<RowAndColumn>()->initWithRowColumn(static_cast<int32_t>(index / columns),
                                                  static_cast<int32_t>(index % columns));
}

Ref<RowAndColumn> MatrixView::rowAndColumnForView(const Ref<UIView>& view) const {
  const auto found = std::find(matrixRowViewArray_.begin(), matrixRowViewArray_.end(), view);
  if (found == matrixRowViewArray_.end()) return nullptr;
  return rowAndColumnForEntryAtIndex(static_cast<NSInteger>(found - matrixRowViewArray_.begin()));
}

void MatrixView::setEditingEntryWithView(const Ref<UIView>& view) {
  // A view that is not one of the entries leaves the editing cell as it was.
  if (auto cell = rowAndColumnForView(view)) setEditingRowAndColumn(cell);
}

void MatrixView::subviewTapped(const Ref<UIView>& view) {
  if (!editingIsEnabled()) return;
  // The cell has to be stored before the reload, because the new labels read it to decide which
  // one gets the cursor.
  setEditingEntryWithView(view);
  qvReloadData();
}

void MatrixView::moveToNextField() {
  // Changes the cell object itself and does not reload, so the cursor on screen stays where it is
  // until qvReloadData runs. Without a cell there is no move.
  if (auto cell = editingRowAndColumn(); cell && matrix_) cell->moveForwardWithinMatrix(*matrix_);
}

void MatrixView::moveToPreviousField() {
  if (auto cell = editingRowAndColumn(); cell && matrix_) cell->moveBackWithinMatrix(*matrix_);
}

void MatrixView::qvReloadData() {
  reloadRowViewArray();
  setNeedsLayout();
}

void MatrixView::reloadRowViewArray() {
  // Clearing the array alone would leave the old labels on screen as subviews, below the new ones.
  for (const auto& view : matrixRowViewArray_) view->removeFromSuperview();
  matrixRowViewArray_.clear();
  for (int32_t i = 0; i < nRows(); ++i) loadRowViewsAtIndex(i);
}

void MatrixView::loadRowViewsAtIndex(int32_t row) {
  // Appending by column within each row, with rows loaded from 0 up, gives the order that
  // viewForRowColumn counts on.
  for (int32_t j = 0; j < nColumns(); ++j) matrixRowViewArray_.push_back(newViewForRowColumn(row, j));
}

Ref<UIView> MatrixView::newViewForRowColumn(int32_t row, int32_t column) {
  const auto entry = matrix_->entryAtRowColumn(row, column);
  auto model = std::dynamic_pointer_cast<QVInputProtocol>(entry);
  checkCondition(model != nullptr);
  const auto sheet = stylesheet();
  // The label starts with an empty frame, which layoutSubviews replaces, and has its own copy of
  // the sheet instead of sharing the view's.
  auto label = alloc<CalculatorLabelInMatrix>()->initWithFrameModelStylesheet(CGRectZero, model,
                                                                              sheet ? sheet->copySheet() : nullptr);
  // A plain view keeps the slot filled, so the entries after it keep their index.
  if (!label) return alloc<UIView>()->init();
  addSubview(label);
  const auto cell = editingRowAndColumn();
  // Without a stored cell the cursor goes on row 0, column 0, the same entry that editingEntry
  // picks for the keys.
  const int32_t cursorRow = cell ? cell->row() : 0, cursorColumn = cell ? cell->column() : 0;
  label->updateWithCursor(editingIsEnabled() && row == cursorRow && column == cursorColumn);
  return label;
}

CGRect MatrixView::frameForViewAtRowColumn(int32_t row, int32_t column) {
  return sizer_->frameOfEntryAtRowColumn(row, column);
}

void MatrixView::layoutSubviews() {
  QVStyleView::layoutSubviews();
  // The sizer has to be up to date before frameForViewAtRowColumn reads the entry frames from it.
  sizer_->computeIfNeededWithObjectStylesheet(self<NSObject>(), stylesheet());
  for (int32_t i = 0; i < nRows(); ++i) {
    for (int32_t j = 0; j < nColumns(); ++j) {
      if (auto view = viewForRowColumn(i, j)) view->setFrame(frameForViewAtRowColumn(i, j));
    }
  }
}

void MatrixView::setFrame(CGRect frame) {
  // Setting the same frame again costs no layout or drawing. A new one needs both, for the entries
  // and for the braces.
  if (CGRectEqualToRect(frame, this->frame())) return;
  QVStyleView::setFrame(frame);
  setNeedsLayout();
  setNeedsDisplay();
}

void MatrixView::drawRect(CGRect rect) {
  QVStyleView::drawRect(rect);
  if (!showsBraces()) return;
  const auto sheet = calculatorStyleSheet();
  // The braces are placed around the central region, so the sizer computes it afresh before it is
  // read.
  sizer_->computeAllWithObjectStylesheet(self<NSObject>(), sheet);
  const CGRect region = sizer_->centralRegion();
  const CGFloat maxY = CGRectGetMaxY(region);
  // Each brace has its upright one brace width outside the region and its ends reaching back to
  // the edge. For a region from x = 10 to 50 and widths of 4, the left upright is at 6 with ends
  // to 10, the right one at 54 with ends to 50; hence the negative dx.
  drawBraceWithXY1Y2Dx(region.origin.x - sheet->leftBraceWidth(), region.origin.y, maxY, sheet->leftBraceWidth());
  drawBraceWithXY1Y2Dx(CGRectGetMaxX(region) + sheet->rightBraceWidth(), region.origin.y, maxY,
                       -sheet->rightBraceWidth());
}

void MatrixView::drawBraceWithXY1Y2Dx(CGFloat x, CGFloat y1, CGFloat y2, CGFloat dx) {
  const auto sheet = calculatorStyleSheet();
  if (!sheet) return;
  auto context = UIGraphicsGetCurrentContext();
  CGContextSetLineWidth(context, sheet->braceStrokeWidth());
  const auto color = sheet->textColor() ? sheet->textColor() : UIColor::blackColor();
  CGContextSetStrokeColorWithColor(context, color->CGColor());
  CGContextBeginPath(context);
  // One open path: along the top end to the upright, down it, and back out along the bottom end.
  // The sign of dx decides which way the brace opens.
  CGContextMoveToPoint(context, x + dx, y1);
  CGContextAddLineToPoint(context, x, y1);
  CGContextAddLineToPoint(context, x, y2);
  CGContextAddLineToPoint(context, x + dx, y2);
  CGContextStrokePath(context);
}

Ref<NumberMatrixView> NumberMatrixView::initWithParentStylesheetComplexMatrix(const Ref<UIView>& parent,
                                                                              const Ref<QVStyleSheet>& sheet,
                                                                              const Ref<QVComplexMatrix>& matrix) {
  checkCondition(matrix != nullptr);
  // The base initialiser also builds the entry views, so they are already made when this returns.
  if (!super::initWithParentStylesheetMatrix(parent, sheet, matrix)) return nullptr;
  return self<NumberMatrixView>();
}

Ref<UIView> NumberMatrixView::newViewForRowColumn(int32_t row, int32_t column) {
  const auto matrix = complexMatrix();
  const auto number = matrix ? matrix->numberAtRowColumn(row, column) : nullptr;
  // These labels take no cursor and share the view's own sheet. A missing number shows as a
  // default ComplexDouble, so the cell still gets a label.
  return alloc<CalculatorComplexLabel>()->initWithParentStylesheetComplex(self<UIView>(), stylesheet(),
                                                                          number ? number->number() : ComplexDouble());
}
