/*
 * Runs a two-button stepper whose count stays with the view. A tap goes through the button's
 * closure to the matching pressed method, which moves the count first and calls the delegate
 * second, so a delegate that reads quantity sees the new value. The buttons are made once at
 * initialisation and get their frames in layoutSubviews.
 */
#include "Classes/matrices/editor/IncrementDecrementView.h"

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIButton.h"

NS_REGISTER_CLASS(IncrementDecrementView);

Ref<IncrementDecrementView> IncrementDecrementView::initWithParentQuantityMinMaxDelegate(
    const Ref<UIView>& parent, NSInteger quantity, NSInteger min, NSInteger max,
    const Weak<IncrementDecrementProtocol>& delegate) {
  if (!super::initWithParent(parent)) return nullptr;
  quantity_ = quantity;
  min_ = min;
  max_ = max;
  delegate_ = delegate;
  createButtons();
  return self<IncrementDecrementView>();
}

void IncrementDecrementView::createButtons() {
  // The view owns the buttons and the buttons hold these closures, so a strong capture would form
  // a cycle that keeps the view alive.
  auto weakSelf = this->weakSelf<IncrementDecrementView>();
  auto make = [&](const std::string& title, void (IncrementDecrementView::*action)()) {
    auto button = UIButton::buttonWithType(UIButtonTypeCustom);
    button->setBackgroundImageForState(UIImage_HXAdditions::hxImageNamed("BlueButton3"), UIControlStateNormal);
    button->setTitleForState(title, UIControlStateNormal);
    button->addTargetActionForControlEvents(
        self<NSObject>(),
        [weakSelf, action](const Ref<UIControl>&, UIEvent*) {
          if (auto me = weakSelf.lock()) ((*me).*action)();
        },
        UIControlEventTouchUpInside);
    addSubview(button);
    return button;
  };
  incrementButton_ = make("+", &IncrementDecrementView::incrementButtonPressed);
  decrementButton_ = make("-", &IncrementDecrementView::decrementButtonPressed);
}

bool IncrementDecrementView::increment() {
  // Using >= also stops a quantity that setQuantity has put above the maximum. With a maximum of
  // 5, a count of 4 becomes 5 and answers true; at 5 it stays and answers false.
  if (quantity_ >= max_) return false;
  ++quantity_;
  return true;
}

bool IncrementDecrementView::decrement() {
  if (min_ >= quantity_) return false;
  --quantity_;
  return true;
}

void IncrementDecrementView::incrementButtonPressed() {
  increment();
  // The delegate is held weakly; once it has gone, a press still moves the count and tells no one.
  if (auto delegate = delegate_.lock()) delegate->incrementButtonPressed(self<NSObject>());
}

void IncrementDecrementView::decrementButtonPressed() {
  decrement();
  if (auto delegate = delegate_.lock()) delegate->decrementButtonPressed(self<NSObject>());
}

CGRect IncrementDecrementView::incrementButtonFrame() const {
  const CGRect b = bounds();
  // Bounds of 60 × 100 give an upper half of 60 × 50 and, after the inset, a frame at (4, 3) of 52
  // × 44. The lower button has the same size at (4, 53).
  return CGRectInset(CGRectMake(0, 0, b.size.width, b.size.height / 2), 4, 3);
}

CGRect IncrementDecrementView::decrementButtonFrame() const {
  const CGRect b = bounds();
  return CGRectInset(CGRectMake(0, b.size.height / 2, b.size.width, b.size.height / 2), 4, 3);
}

void IncrementDecrementView::layoutSubviews() {
  super::layoutSubviews();
  incrementButton_->setFrame(incrementButtonFrame());
  decrementButton_->setFrame(decrementButtonFrame());
}
