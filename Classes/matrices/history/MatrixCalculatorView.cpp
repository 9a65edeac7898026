/*
 * Keeps two keyboards side by side and slides between them through one state value. The main
 * keyboard's frame depends on that state and the scalar page's frame is derived from the main one,
 * so a state change followed by a layout moves both together. A slide passes through two moving
 * states, one for each end position, before it settles in the other resting state.
 */
#include "Classes/matrices/history/MatrixCalculatorView.h"

#include "Classes/calculator/keyboard/ViewControllerWithKeyboard.h"
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(MatrixEntryScalarKeyboardView);
NS_REGISTER_CLASS(MatrixCalculatorView);

void MatrixCalculatorView::createSubviews() {
  super::createSubviews();
  createScalarKeyboardView();
}

void MatrixCalculatorView::createScalarKeyboardView() {
  if (scalarKeyboardView_) scalarKeyboardView_->removeFromSuperview();
  scalarKeyboardView_ =
      cast<MatrixEntryScalarKeyboardView>(alloc<MatrixEntryScalarKeyboardView>()->initWithParentFrameDelegate(
          self<UIView>(), scalarKeyboardViewFrame(), std::static_pointer_cast<KeyboardDelegate>(controller())));
  updateHidden();
}

bool MatrixCalculatorView::visibleKeyboardIsMainKeyboard() const {
  return viewState_ == kMainShowing || viewState_ == kMovingFromMain;
}

CGRect MatrixCalculatorView::keyboardViewFrame() const {
  CGRect frame = super::keyboardViewFrame();
  // In a view 320 wide with the main keyboard at x 0, the scalar page waits at 320; once it is the
  // visible one, the main keyboard is at -320 and the page at 0.
  if (!visibleKeyboardIsMainKeyboard()) frame.origin.x -= bounds().size.width;
  return frame;
}

CGRect MatrixCalculatorView::scalarKeyboardViewFrame() const {
  CGRect frame = keyboardViewFrame();
  frame.origin.x += bounds().size.width;
  return frame;
}

void MatrixCalculatorView::layoutSubviews() {
  if (scalarKeyboardView_) scalarKeyboardView_->setFrame(scalarKeyboardViewFrame());
  super::layoutSubviews();
}

void MatrixCalculatorView::layoutImmediately() {
  setNeedsLayout();
  layoutIfNeeded();
}

void MatrixCalculatorView::updateHidden() {
  if (auto main = keyboardView()) main->setHidden(viewState_ == kScalarShowing);
  if (scalarKeyboardView_) scalarKeyboardView_->setHidden(viewState_ == kMainShowing);
}

void MatrixCalculatorView::animateScalarKeyboardToShowing(bool showing) {
  if (viewState_ != (showing ? kMainShowing : kScalarShowing)) return;
  // This moving state has the same frames as the resting state being left, so the layout fixes the
  // starting positions before the incoming keyboard is unhidden.
  viewState_ = showing ? kMovingFromMain : kMovingFromScalar;
  layoutImmediately();
  updateHidden();
  auto weakSelf = this->weakSelf<MatrixCalculatorView>();
  UIView::animateWithDuration(
      0.3,
      [weakSelf, showing] {
        auto me = weakSelf.lock();
        if (!me) return;
        // The other moving state carries the end positions. Layout has to run inside the block,
        // because a deferred one would fall outside the animation and the keyboards would jump.
        me->viewState_ = showing ? kMovingFromScalar : kMovingFromMain;
        me->layoutImmediately();
      },
      [weakSelf, showing](bool) {
        auto me = weakSelf.lock();
        if (!me) return;
        me->viewState_ = showing ? kScalarShowing : kMainShowing;
        me->updateHidden();
      });
}
