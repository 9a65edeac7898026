/*
 * Turns the distance between two fingers into a scale. touchesBegan records a base distance and
 * the scale it stands for, touchesMoved measures against that base and begins the pinch once
 * hysteresis is passed, and touchesEnded finishes it when two fingers are no longer down.
 */
#include "Platform/UIKit/UIPinchGestureRecognizer.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UIPinchGestureRecognizer);

// Fails, leaving d alone, unless exactly two tracked touches are still down.
bool UIPinchGestureRecognizer::distance(CGFloat& d) const {
  std::vector<CGPoint> down;
  for (const auto& t : trackedTouches()) {
    if (t->phase() != UITouchPhaseEnded && t->phase() != UITouchPhaseCancelled) down.push_back(t->locationInWindow());
  }
  if (down.size() != 2) return false;
  d = std::hypot(down[0].x - down[1].x, down[0].y - down[1].y);
  return true;
}

void UIPinchGestureRecognizer::touchesBegan(const UITouchSet& touches, UIEvent* event) {
  super::touchesBegan(touches, event);
  if (isFinished()) return;
  CGFloat d = 0;
  if (distance(d)) {
    // Starting from the current scale avoids a jump when the distance is measured afresh.
    base_ = d;
    baseScale_ = scale_;
    lastTime_ = lastTimestamp_;
  } else if (trackedTouches().size() > 2 && state() == UIGestureRecognizerStatePossible) {
    setState(UIGestureRecognizerStateFailed);
  }
}

void UIPinchGestureRecognizer::touchesMoved(const UITouchSet& touches, UIEvent* event) {
  super::touchesMoved(touches, event);
  if (isFinished() || base_ <= 0) return;
  CGFloat d = 0;
  if (!distance(d)) return;
  // With a base of 100 at scale 1, fingers 150 apart give 1.5.
  CGFloat newScale = baseScale_ * d / base_;
  double dt = lastTimestamp_ - lastTime_;
  velocity_ = dt > 0 ? (newScale - scale_) / dt : 0;
  lastTime_ = lastTimestamp_;
  if (state() == UIGestureRecognizerStatePossible) {
    if (std::fabs(d - base_) < hysteresis) return;
    scale_ = newScale;
    setState(UIGestureRecognizerStateBegan);
  } else if (isActive()) {
    scale_ = newScale;
    setState(UIGestureRecognizerStateChanged);
  }
}

void UIPinchGestureRecognizer::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  super::touchesEnded(touches, event);
  if (isFinished()) return;
  CGFloat d = 0;
  if (distance(d)) return;
  if (isActive()) {
    setState(UIGestureRecognizerStateEnded);
  } else if (allTouchesEnded()) {
    setState(UIGestureRecognizerStateFailed);
  }
}

// With two fingers down, their present distance becomes the base: after setting 1 at 150 points,
// moving to 165 reads 1.1.
void UIPinchGestureRecognizer::setScale(CGFloat scale) {
  CGFloat d = 0;
  if (distance(d)) base_ = d;
  baseScale_ = scale;
  scale_ = scale;
}

void UIPinchGestureRecognizer::reset() {
  super::reset();
  base_ = 0;
  baseScale_ = 1;
  scale_ = 1;
  velocity_ = 0;
}
