/*
 * Connects a matrix entry's touch label to the matrix view around it: a tap is passed up to the
 * superview, which moves the editing cell and rebuilds its labels.
 */
#include "Classes/matrices/views/CalculatorLabelInMatrix.h"

#include "Classes/matrices/views/MatrixView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"

NS_REGISTER_CLASS(CalculatorLabelInMatrix);

Ref<CalculatorLabelInMatrix> CalculatorLabelInMatrix::initWithFrameModelStylesheet(
    CGRect frame, const std::shared_ptr<QVInputProtocol>& model, const Ref<QVStyleSheet>& sheet) {
  if (!CalculatorTouchLabel::initWithFrameModelStylesheet(frame, model, sheet)) return nullptr;
  setContentVerticalAlignment(UIControlContentVerticalAlignmentCenter);
  setBackgroundColor(UIColor::clearColor());
  return self<CalculatorLabelInMatrix>();
}

void CalculatorLabelInMatrix::setFrame(CGRect frame) {
  CalculatorTouchLabel::setFrame(frame);
  createTapRecognizer();
}

void CalculatorLabelInMatrix::pressed(const Ref<UIGestureRecognizer>&) {
  if (stylesheet() && stylesheet()->isStatic()) return;
  // The reload this starts takes this label out of the matrix and makes a new one in its place, so
  // nothing here should rely on the label still being shown afterwards.
  if (auto view = matrixView()) view->subviewTapped(self<UIView>());
}

bool CalculatorLabelInMatrix::shouldDisplayZeroIfEmptyText() const { return !isFirstResponder(); }

// Null unless the label sits directly in a MatrixView; a tap then does nothing.
Ref<MatrixView> CalculatorLabelInMatrix::matrixView() const { return cast<MatrixView>(superview()); }
