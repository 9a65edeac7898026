/*
 * Decides a tap by elimination: the recognizer stays possible while fingers land and move, fails
 * on the first broken rule, and is judged when the last finger lifts. reset clears the record for
 * the next attempt.
 */
#include "Platform/UIKit/UITapGestureRecognizer.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UITapGestureRecognizer);

void UITapGestureRecognizer::touchesBegan(const UITouchSet& touches, UIEvent* event) {
  super::touchesBegan(touches, event);
  if (state() != UIGestureRecognizerStatePossible) return;
  for (const auto& t : touches) starts_.push_back({t->identifier(), t->locationInWindow()});
  // Keeps the peak, as fingers may land in separate events. Too many fail at once; too few are
  // only known at the end.
  maxTouchesDown_ = std::max(maxTouchesDown_, numberOfTouchesDown());
  if (maxTouchesDown_ > touchesRequired_) setState(UIGestureRecognizerStateFailed);
}

void UITapGestureRecognizer::touchesMoved(const UITouchSet& touches, UIEvent* event) {
  super::touchesMoved(touches, event);
  if (state() != UIGestureRecognizerStatePossible) return;
  for (const auto& t : touches) {
    for (const auto& [id, start] : starts_) {
      if (id != t->identifier()) continue;
      CGPoint p = t->locationInWindow();
      if (std::hypot(p.x - start.x, p.y - start.y) > allowableMovement) {
        setState(UIGestureRecognizerStateFailed);
        return;
      }
    }
  }
}

void UITapGestureRecognizer::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  // Checks the lifting position too, so a finger that strayed on its last step fails. Exactly 10
  // points from the start still passes.
  touchesMoved(touches, event);
  if (state() != UIGestureRecognizerStatePossible || !allTouchesEnded()) return;
  long taps = touches.empty() ? 0 : touches.front()->tapCount();
  if (maxTouchesDown_ == touchesRequired_ && taps == static_cast<long>(tapsRequired_)) {
    setState(UIGestureRecognizerStateRecognized);
  } else {
    setState(UIGestureRecognizerStateFailed);
  }
}

void UITapGestureRecognizer::reset() {
  super::reset();
  maxTouchesDown_ = 0;
  starts_.clear();
}
