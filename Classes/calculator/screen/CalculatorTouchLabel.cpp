/*
 * Gives the entry label a tap recogniser at initialisation and lets the style sheet refuse the
 * first responder role. A touch reaches both the recogniser, whose action is the virtual pressed,
 * and the field's own handling, so neither has to wait for the other.
 */
#include "Classes/calculator/screen/CalculatorTouchLabel.h"

#include "Classes/calculator/screen/UnpreventableTapRecognizer.h"
#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(CalculatorTouchLabel);

Ref<CalculatorTouchLabel> CalculatorTouchLabel::initWithFrameModelStylesheet(
    CGRect frame, const std::shared_ptr<QVInputProtocol>& model, const Ref<QVStyleSheet>& sheet) {
  if (!super::initWithFrameModelStylesheet(frame, model, sheet)) return nullptr;
  createTapRecognizer();
  return self<CalculatorTouchLabel>();
}

void CalculatorTouchLabel::createTapRecognizer() {
  if (tapRecognizer_) removeGestureRecognizer(tapRecognizer_);
  tapRecognizer_.reset();
  auto tap = alloc<UnpreventableTapRecognizer>();
  // The action holds the label weakly: the label owns the recogniser, so a strong capture would
  // tie the two together and neither would be released.
  Weak<CalculatorTouchLabel> weak = self<CalculatorTouchLabel>();
  tap->initWithTargetAction(self<NSObject>(), [weak](const Ref<UIGestureRecognizer>& r) {
    if (auto label = weak.lock()) label->pressed(r);
  });
  // The field's own touch handling (first responder, the caret) still sees the touches.
  tap->setCancelsTouchesInView(false);
  tap->setDelegate(std::static_pointer_cast<UIGestureRecognizerDelegate>(self<CalculatorTouchLabel>()));
  tapRecognizer_ = tap;
  addGestureRecognizer(tap);
}

bool CalculatorTouchLabel::gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(
    const Ref<UIGestureRecognizer>& asking, const Ref<UIGestureRecognizer>&) {
  // Another recogniser that asks through this delegate gets false, since the test is on the asking
  // one.
  return asking == tapRecognizer_;
}

bool CalculatorTouchLabel::canBecomeFirstResponder() const {
  if (stylesheet() && stylesheet()->isStatic()) return false;
  return CalculatorLabel::canBecomeFirstResponder();
}

bool CalculatorTouchLabel::becomeFirstResponder() {
  if (stylesheet() && stylesheet()->isStatic()) return false;
  return CalculatorLabel::becomeFirstResponder();
}
