/*
 * Keeps a touch's current and previous points in window coordinates and converts them to a view's
 * coordinates only when asked, so the answer follows where that view is at that moment.
 */
#include "Platform/UIKit/UITouch.h"

#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIWindow.h"

Ref<UITouch> UITouch::initWithIdentifier(long identifier, const Ref<UIWindow>& window, const Ref<UIView>& view,
                                         CGPoint locationInWindow, double timestamp, long tapCount) {
  if (!init()) return nullptr;
  identifier_ = identifier;
  window_ = window;
  view_ = view;
  // Both points start equal, so a touch that has just landed shows no movement.
  location_ = previous_ = locationInWindow;
  timestamp_ = timestamp;
  tapCount_ = tapCount;
  phase_ = UITouchPhaseBegan;
  return self<UITouch>();
}

CGPoint UITouch::convertFromWindow(CGPoint p, const Ref<UIView>& view) const {
  if (!view) return p;
  return view->convertPointFromView(p, window_.lock());
}

CGPoint UITouch::locationInView(const Ref<UIView>& view) const { return convertFromWindow(location_, view); }

CGPoint UITouch::previousLocationInView(const Ref<UIView>& view) const { return convertFromWindow(previous_, view); }

void UITouch::updateWith(UITouchPhase phase, CGPoint locationInWindow, double timestamp) {
  // The old location must be saved before it is overwritten; previous and current then span
  // exactly one update.
  previous_ = location_;
  location_ = locationInWindow;
  timestamp_ = timestamp;
  phase_ = phase;
}

UITouchSet UIEvent::touchesForView(const Ref<UIView>& view) const {
  UITouchSet result;
  for (const auto& t : touches_) {
    if (t->view() == view) result.push_back(t);
  }
  return result;
}
