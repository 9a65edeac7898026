/*
 * Recognises a press held in place from the fingers' movement and the time they have been down.
 * touchesBegan notes where each finger landed and when the required number was reached.
 * timeAdvancedTo is the one place that begins the press; the touch handlers call it as well, so a
 * late event is judged by its own timestamp. Until the press begins, a stray move or an early lift
 * fails it; afterwards moves change it and a lift ends it.
 */
#include "Platform/UIKit/UILongPressGestureRecognizer.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UILongPressGestureRecognizer);

void UILongPressGestureRecognizer::touchesBegan(const UITouchSet& touches, UIEvent* event) {
  super::touchesBegan(touches, event);
  if (state() != UIGestureRecognizerStatePossible) return;
  // Window coordinates, so a view that scrolls or moves under a still finger does not count as
  // movement.
  for (const auto& t : touches) starts_.push_back({t->identifier(), t->locationInWindow()});
  NSUInteger down = numberOfTouchesDown();
  if (down > touchesRequired_) {
    setState(UIGestureRecognizerStateFailed);
  } else if (down == touchesRequired_) {
    // The press is timed from the moment enough fingers are down.
    pressStart_ = lastTimestamp_;
    scheduleCheckAfter(minimumPressDuration_, pressStart_);
    // A zero duration begins the press within this touch, without waiting for the scheduled check.
    if (minimumPressDuration_ == 0) timeAdvancedTo(pressStart_);
  }
}

void UILongPressGestureRecognizer::touchesMoved(const UITouchSet& touches, UIEvent* event) {
  super::touchesMoved(touches, event);
  if (state() == UIGestureRecognizerStatePossible) {
    // A move that arrives after the deadline first lets the press begin where it was.
    bool wandered = false;
    for (const auto& t : touches) {
      for (const auto& [id, start] : starts_) {
        if (id != t->identifier()) continue;
        CGPoint p = t->locationInWindow();
        // Measured from where the finger landed, not from its last position. With an allowance of
        // 10, a move of (6, 8) is exactly 10 and still passes.
        if (std::hypot(p.x - start.x, p.y - start.y) > allowableMovement_) wandered = true;
      }
    }
    if (!wandered) {
      timeAdvancedTo(lastTimestamp_);
    } else {
      if (pressStart_ >= 0 && lastTimestamp_ - pressStart_ >= minimumPressDuration_) timeAdvancedTo(lastTimestamp_);
      if (state() == UIGestureRecognizerStatePossible) setState(UIGestureRecognizerStateFailed);
    }
    // A press that began during this move goes on to report a change as well, since the finger has
    // moved.
    if (state() != UIGestureRecognizerStateBegan) return;
  }
  if (isActive()) setState(UIGestureRecognizerStateChanged);
}

void UILongPressGestureRecognizer::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  super::touchesEnded(touches, event);
  if (state() == UIGestureRecognizerStatePossible) {
    timeAdvancedTo(lastTimestamp_);
    if (state() == UIGestureRecognizerStatePossible) {
      setState(UIGestureRecognizerStateFailed);
      return;
    }
  }
  if (isActive() && numberOfTouchesDown() < touchesRequired_) setState(UIGestureRecognizerStateEnded);
}

void UILongPressGestureRecognizer::timeAdvancedTo(double now) {
  if (state() != UIGestureRecognizerStatePossible || pressStart_ < 0) return;
  if (numberOfTouchesDown() != touchesRequired_) return;
  // The small tolerance keeps rounding in the subtraction from missing a deadline that has just
  // been reached.
  if (now - pressStart_ + 1e-9 >= minimumPressDuration_) setState(UIGestureRecognizerStateBegan);
}

void UILongPressGestureRecognizer::reset() {
  super::reset();
  // Negative means that no press is being timed, which timeAdvancedTo checks first.
  pressStart_ = -1;
  starts_.clear();
}
