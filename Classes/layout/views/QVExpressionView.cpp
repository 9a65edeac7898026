/*
 * Shows an expression through a single content view that can be replaced. Initialization stores
 * the expression and calls updateContent, which chooses the content view by the kind of expression
 * and asks for layout. Layout then gives the content the size reported by the view's sizer, which
 * is made on first use.
 */
#include "Classes/layout/views/QVExpressionView.h"

#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/matrices/QVEWTAMatrix.h"
#include "Classes/matrices/views/MatrixView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

NS_REGISTER_CLASS(QVExpressionView);

Ref<QVExpressionView> QVExpressionView::initWithParentExpressionStylesheet(const Ref<UIView>& parent,
                                                                           const Ref<Expression>& expression,
                                                                           const Ref<QVStyleSheet>& sheet) {
  // The base comes first, because the content view is built with this view as parent and with its
  // stylesheet.
  if (!initWithParentStylesheet(parent, sheet)) return nullptr;
  expression_ = expression;
  updateContent();
  return self<QVExpressionView>();
}

void QVExpressionView::updateContent() {
  // Taken out of the hierarchy before the reference is replaced; otherwise the old content would
  // stay a subview beside the new one.
  if (contentView_) contentView_->removeFromSuperview();
  contentView_ = contentViewForExpression(expression_);
  setNeedsLayout();
}

Ref<UIView> QVExpressionView::contentViewForExpression(const Ref<Expression>& expression) {
  // The class alone does not decide: an ErrorExpression that answers false to isErrorExpression
  // goes on to the tests below.
  if (const auto error = cast<ErrorExpression>(expression); error && error->isErrorExpression()) {
    const auto label = alloc<QVWrappingLabel>();
    label->initWithParentStylesheet(self<UIView>(), stylesheet());
    label->setText(error->errorString());
    return label;
  }
  if (const auto numbers = cast<QVComplexMatrix>(expression); numbers && numbers->isComplexMatrix())
    return alloc<NumberMatrixView>()->initWithParentStylesheetComplexMatrix(self<UIView>(), stylesheet(), numbers);
  // Comes after the test for complex matrices, so those get the number view even if they answer
  // true here too. A matrix that is not a QVEWTAMatrix is reported, and its view is made with a
  // null matrix.
  if (expression && expression->isMatrix()) {
    const auto named = cast<QVEWTAMatrix>(expression);
    checkCondition(named != nullptr);
    return alloc<MatrixView>()->initWithParentStylesheetMatrix(self<UIView>(), stylesheet(), named);
  }
  // A null expression fails every test above and ends here as an empty label.
  return QVLabel::newLabelWithParentStylesheetText(self<UIView>(), stylesheet(),
                                                   expression ? expression->displayStringValue() : std::string());
}

Ref<QVSizer> QVExpressionView::sizer() {
  if (!sizer_) sizer_ = makeSizer();
  return sizer_;
}

Ref<QVSizer> QVExpressionView::makeSizer() { return alloc<QVSizerSameAsContent>()->init(); }

void QVExpressionView::layoutSubviews() {
  QVStyleView::layoutSubviews();
  if (!contentView_) return;
  const CGSize size = sizer()->sizeOfObjectWithStyleSheet(self<NSObject>(), stylesheet());
  contentView_->setFrame(CGRectMake(0, 0, size.width, size.height));
}
