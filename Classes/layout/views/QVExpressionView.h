#pragma once
// The view of one expression: an error value shows its message on several lines, a matrix of
// numbers or a named matrix its matrix view, anything else the text of its value on one line, each
// under the view's sheet. The view measures as its content.

#include "QVLibrary/Classes/layout/sizers/QVSizerSameAsContent.h"
#include "QVLibrary/Classes/layout/views/QVStyleView.h"

class Expression;

class QVExpressionView : public QVStyleView, public QVContentViewHolding {
  NS_CLASS(QVExpressionView, QVStyleView)
 public:
  Ref<QVExpressionView> initWithParentExpressionStylesheet(const Ref<UIView>& parent, const Ref<Expression>& expression,
                                                           const Ref<QVStyleSheet>& sheet);

  const Ref<Expression>& expression() const { return expression_; }
  Ref<UIView> contentView() const override { return contentView_; }
  // The old content view goes; a new one is made for the expression.
  void updateContent();
  // A wrapping label of an error's message, a matrix view, or a label of the value's display text.
  virtual Ref<UIView> contentViewForExpression(const Ref<Expression>& expression);

  // One content-sized sizer, made on first use and kept.
  Ref<QVSizer> sizer() override;
  Ref<QVSizer> makeSizer() override;
  Ref<QVSizer> existingSizer() const override { return sizer_; }
  // The content at the origin, with the size the sizer gives.
  void layoutSubviews() override;

 private:
  Ref<Expression> expression_;
  Ref<UIView> contentView_;
  Ref<QVSizer> sizer_;
};
