/*
 * Recognizes a swipe by comparing the average position of the tracked touches with the average
 * taken when they landed. Touches beginning set the start point and time, and moves test distance,
 * time and direction against them. The outcome is settled once, since both handlers act only while
 * the state is still possible.
 */
#include "Platform/UIKit/UISwipeGestureRecognizer.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UISwipeGestureRecognizer);

void UISwipeGestureRecognizer::touchesBegan(const UITouchSet& touches, UIEvent* event) {
  super::touchesBegan(touches, event);
  if (state() != UIGestureRecognizerStatePossible) return;
  // More fingers than required fail at once; fewer just wait, and the start is retaken when the
  // next one lands.
  if (trackedTouches().size() > touchesRequired_) return setState(UIGestureRecognizerStateFailed);
  CGPoint sum{0, 0};
  for (const auto& t : trackedTouches()) {
    sum.x += t->locationInWindow().x;
    sum.y += t->locationInWindow().y;
  }
  start_ = CGPointMake(sum.x / trackedTouches().size(), sum.y / trackedTouches().size());
  startTime_ = lastTimestamp_;
}

void UISwipeGestureRecognizer::touchesMoved(const UITouchSet& touches, UIEvent* event) {
  super::touchesMoved(touches, event);
  // The required count is at least 1, so this match also keeps the averages below from dividing by
  // zero.
  if (state() != UIGestureRecognizerStatePossible || trackedTouches().size() != touchesRequired_) return;
  if (lastTimestamp_ - startTime_ > maximumDuration) return setState(UIGestureRecognizerStateFailed);
  CGPoint sum{0, 0};
  for (const auto& t : trackedTouches()) {
    sum.x += t->locationInWindow().x;
    sum.y += t->locationInWindow().y;
  }
  CGFloat dx = sum.x / trackedTouches().size() - start_.x;
  CGFloat dy = sum.y / trackedTouches().size() - start_.y;
  bool horizontal = std::fabs(dx) >= std::fabs(dy);
  CGFloat travel = horizontal ? std::fabs(dx) : std::fabs(dy);
  CGFloat drift = horizontal ? std::fabs(dy) : std::fabs(dx);
  if (travel < minimumTravel) return;
  unsigned long moved = horizontal
                            ? (dx > 0 ? UISwipeGestureRecognizerDirectionRight : UISwipeGestureRecognizerDirectionLeft)
                            : (dy > 0 ? UISwipeGestureRecognizerDirectionDown : UISwipeGestureRecognizerDirectionUp);
  // With 60 points of travel, drift of up to 30 passes; a disallowed direction fails even when
  // straight.
  if ((direction_ & moved) && drift <= travel * maximumDrift) {
    setState(UIGestureRecognizerStateRecognized);
  } else {
    setState(UIGestureRecognizerStateFailed);
  }
}

void UISwipeGestureRecognizer::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  // The lifting position gets the same test first, so a swipe completed by its last sample still
  // counts.
  touchesMoved(touches, event);
  if (state() == UIGestureRecognizerStatePossible && allTouchesEnded()) setState(UIGestureRecognizerStateFailed);
}

void UISwipeGestureRecognizer::reset() {
  super::reset();
  start_ = CGPointZero;
  startTime_ = 0;
}
