/*
 * Passes touches and motion along the responder chain and keeps the one first responder. The
 * default handlers forward to nextResponder, so an event climbs until an override keeps it or the
 * chain ends. becomeFirstResponder fills a shared slot that the other first responder methods read
 * or clear.
 */
#include "Platform/UIKit/UIResponder.h"

namespace {
// The slot is weak, so it does not keep a responder alive; once that object is gone, there is
// simply no first responder.
Weak<UIResponder>& firstResponderSlot() {
  static Weak<UIResponder> slot;
  return slot;
}
}  // namespace

void UIResponder::touchesBegan(const UITouchSet& touches, UIEvent* event) {
  if (auto next = nextResponder()) next->touchesBegan(touches, event);
}
void UIResponder::touchesMoved(const UITouchSet& touches, UIEvent* event) {
  if (auto next = nextResponder()) next->touchesMoved(touches, event);
}
void UIResponder::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  if (auto next = nextResponder()) next->touchesEnded(touches, event);
}
void UIResponder::touchesCancelled(const UITouchSet& touches, UIEvent* event) {
  if (auto next = nextResponder()) next->touchesCancelled(touches, event);
}
void UIResponder::motionBegan(UIEventSubtype motion, UIEvent* event) {
  if (auto next = nextResponder()) next->motionBegan(motion, event);
}
void UIResponder::motionEnded(UIEventSubtype motion, UIEvent* event) {
  if (auto next = nextResponder()) next->motionEnded(motion, event);
}
void UIResponder::motionCancelled(UIEventSubtype motion, UIEvent* event) {
  if (auto next = nextResponder()) next->motionCancelled(motion, event);
}

bool UIResponder::becomeFirstResponder() {
  if (!canBecomeFirstResponder()) return false;
  auto current = firstResponderSlot().lock();
  if (current.get() == this) return true;
  // The current holder may refuse, and then it stays first responder.
  if (current && !current->resignFirstResponder()) return false;
  firstResponderSlot() = self<UIResponder>();
  return true;
}

bool UIResponder::resignFirstResponder() {
  // Resigning when another object holds the slot leaves that one in place.
  if (firstResponderSlot().lock().get() == this) firstResponderSlot().reset();
  return true;
}

bool UIResponder::isFirstResponder() const { return firstResponderSlot().lock().get() == this; }

Ref<UIResponder> UIResponder::currentFirstResponder() { return firstResponderSlot().lock(); }
