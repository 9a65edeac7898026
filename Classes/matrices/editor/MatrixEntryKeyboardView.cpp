/*
 * Adds a sliding size panel to the calculator keyboard. The panel stays a subview while closed and
 * is merely parked off to the right; one flag decides its position, and the layout pass applies
 * it. The delegate is held weakly, so its owner must keep it alive.
 */
#include "Classes/matrices/editor/MatrixEntryKeyboardView.h"

#include "Classes/matrices/editor/MatrixEntryEditView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(MatrixEntryKeyboardView);

Ref<MatrixEntryKeyboardView> MatrixEntryKeyboardView::initWithParentFrameDelegate(
    const Ref<UIView>& parent, CGRect frame, const std::shared_ptr<KeyboardDelegate>& delegate) {
  // Stored before the base initializer, so delegate() already answers if the base asks during
  // setup.
  delegate_ = delegate;
  if (!super::initWithParentFrame(parent, frame)) return nullptr;
  return self<MatrixEntryKeyboardView>();
}

Ref<MatrixEntryKeyboardView> MatrixEntryKeyboardView::initWithParentFrameController(
    const Ref<UIView>& parent, CGRect frame, const std::shared_ptr<KeyboardDelegate>& controller) {
  if (!initWithParentFrameDelegate(parent, frame, controller)) return nullptr;
  createEditView();
  return self<MatrixEntryKeyboardView>();
}

std::shared_ptr<KeyboardDelegate> MatrixEntryKeyboardView::delegate() const { return delegate_.lock(); }

// Needs the delegate set first. One that does not implement the stepper protocol casts to null,
// and the steppers then have nobody to tell.
void MatrixEntryKeyboardView::createEditView() {
  auto steppers = std::dynamic_pointer_cast<IncrementDecrementProtocol>(delegate());
  editView_ = alloc<MatrixEntryEditView>()->initWithParentDelegate(self<UIView>(), steppers);
  editView_->setFrame(editViewFrame());
}

void MatrixEntryKeyboardView::editButtonPressed() { setEditViewIsShowing(true); }

void MatrixEntryKeyboardView::setEditViewIsShowing(bool showing) {
  editViewIsShowing_ = showing;
  setNeedsLayout();
}

// On a screen 320 wide, the closed panel starts 320 to the right of its open position.
CGRect MatrixEntryKeyboardView::editViewFrame() const {
  CGRect frame = bounds();
  if (!editViewIsShowing_)
    frame.origin.x += UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication()).width;
  return frame;
}

// A keyboard made without a panel has nothing to place.
void MatrixEntryKeyboardView::layoutEditView() {
  if (!editView_) return;
  bringSubviewToFront(editView_);
  editView_->setFrame(editViewFrame());
}

void MatrixEntryKeyboardView::layoutSubviews() {
  super::layoutSubviews();
  layoutEditView();
}
