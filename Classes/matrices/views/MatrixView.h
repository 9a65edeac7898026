#pragma once
// The view of a matrix: one view per entry, placed by the matrix sizer, between square braces. A
// named matrix's view shows the cursor in the entry at the matrix's editing cell, and a tap on an
// entry moves the cell there, unless editing is off (the view's flag, or a static sheet).

#include <vector>

#include "Classes/expression/MatrixProtocols.h"
#include "QVLibrary/Classes/layout/views/QVReloadableViewProtocol.h"
#include "QVLibrary/Classes/layout/views/QVStyleView.h"

class CalculatorStyleSheet;
class ExpressionWithTokenArray;
class MatrixExpression;
class QVComplexMatrix;
class QVEWTAMatrix;
class RowAndColumn;
class SizerMatrix;

class MatrixView : public QVStyleView,
                   public QVReloadableViewProtocol,
                   public QVSizableAsMatrixProtocol,
                   public MatrixContainerProtocol {
  NS_CLASS(MatrixView, QVStyleView)
 public:
  Ref<MatrixView> initWithParentStylesheetMatrix(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                                 const Ref<MatrixExpression>& matrix);

  // Every entry view is made again.
  void qvReloadData() override;
  void reloadRowViewArray();
  void loadRowViewsAtIndex(int32_t row);
  virtual Ref<UIView> newViewForRowColumn(int32_t row, int32_t column);

  void layoutSubviews() override;
  // An unchanged frame does nothing; another lays out and redraws.
  void setFrame(CGRect frame) override;
  // The braces.
  void drawRect(CGRect rect) override;
  void drawBraceWithXY1Y2Dx(CGFloat x, CGFloat y1, CGFloat y2, CGFloat dx);
  CGRect frameForViewAtRowColumn(int32_t row, int32_t column);

  // The editing cell of a named matrix; nil for any other matrix.
  Ref<RowAndColumn> editingRowAndColumn() const;
  void setEditingRowAndColumn(const Ref<RowAndColumn>& cell);
  // The entry that takes the keys: the one at the editing cell, clamped into the matrix and written
  // back (a matrix without a cell gets (0, 0)). nil for a matrix that is not named or has no entries.
  Ref<ExpressionWithTokenArray> editingEntry();
  // The cell of an entry view, and of a position in the row-major list; nil outside the list or for a
  // matrix without columns.
  Ref<RowAndColumn> rowAndColumnForView(const Ref<UIView>& view) const;
  Ref<RowAndColumn> rowAndColumnForEntryAtIndex(NSInteger index) const;
  void setEditingEntryWithView(const Ref<UIView>& view);
  // A tap on an entry view moves the editing cell there while editing is on.
  void subviewTapped(const Ref<UIView>& view);
  void moveToNextField();
  void moveToPreviousField();
  // Editing is off while the flag is set or the sheet is static.
  bool editingIsEnabled() const;
  bool disableEditing() const { return disableEditing_; }
  void setDisableEditing(bool disable);

  // The matrix shape the sizer measures: the entry views.
  int32_t nRows() const override;
  int32_t nColumns() const override;
  int64_t nEntries() const { return static_cast<int64_t>(nRows()) * nColumns(); }
  Ref<NSObject> entryAtRowColumn(int32_t row, int32_t column) const override;
  Ref<UIView> viewForRowColumn(int32_t row, int32_t column) const;
  // A view never replaces entries: reported, nothing changes.
  void setEntryAtRowColumn(const Ref<NSObject>& entry, int32_t row, int32_t column);

  Ref<MatrixExpression> matrix() override { return matrix_; }
  Ref<QVEWTAMatrix> ewtaMatrix() const;
  Ref<QVComplexMatrix> complexMatrix() const;
  const std::vector<Ref<UIView>>& matrixRowViewArray() const { return matrixRowViewArray_; }
  bool showsBraces() const;
  // The sheet when it is a calculator's; setting another kind is reported.
  Ref<CalculatorStyleSheet> calculatorStyleSheet() const;
  void setStylesheet(const Ref<QVStyleSheet>& sheet) override;

  // The kept matrix sizer.
  Ref<QVSizer> sizer() override;
  Ref<QVSizer> makeSizer() override;
  Ref<QVSizer> existingSizer() const override;
  Ref<SizerMatrix> matrixSizer() const { return sizer_; }

 protected:
  void setMatrixValue(const Ref<MatrixExpression>& matrix) { matrix_ = matrix; }

 private:
  Ref<MatrixExpression> matrix_;
  std::vector<Ref<UIView>> matrixRowViewArray_;
  Ref<SizerMatrix> sizer_;
  bool disableEditing_ = false;
};

// The view of a matrix of numbers, each entry a label of its complex value.
class NumberMatrixView : public MatrixView {
  NS_CLASS(NumberMatrixView, MatrixView)
 public:
  Ref<NumberMatrixView> initWithParentStylesheetComplexMatrix(const Ref<UIView>& parent, const Ref<QVStyleSheet>& sheet,
                                                              const Ref<QVComplexMatrix>& matrix);
  Ref<UIView> newViewForRowColumn(int32_t row, int32_t column) override;
};
