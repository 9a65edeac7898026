/*
 * Follows the average position of the fingers in window coordinates and derives translation and
 * velocity from it. Translation is the current point minus an anchor, and the anchor is shifted
 * whenever a finger joins or leaves so the reading doesn't jump. Velocity uses the last two
 * samples. Moves take the state from possible to began to changed, and reset clears the points for
 * the next gesture.
 */
#include "Platform/UIKit/UIPanGestureRecognizer.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIWindow.h"

NS_REGISTER_CLASS(UIPanGestureRecognizer);

CGPoint UIPanGestureRecognizer::centroidInWindow() const {
  CGPoint sum{0, 0};
  NSUInteger n = 0;
  for (const auto& t : trackedTouches()) {
    // Lifted touches can still be in the tracked set and would pull the average. With none left,
    // the last known point is kept.
    if (t->phase() == UITouchPhaseEnded || t->phase() == UITouchPhaseCancelled) continue;
    sum.x += t->locationInWindow().x;
    sum.y += t->locationInWindow().y;
    ++n;
  }
  return n ? CGPointMake(sum.x / n, sum.y / n) : current_;
}

void UIPanGestureRecognizer::touchesBegan(const UITouchSet& touches, UIEvent* event) {
  super::touchesBegan(touches, event);
  if (isFinished()) return;
  if (numberOfTouchesDown() > maxTouches_) {
    if (state() == UIGestureRecognizerStatePossible) setState(UIGestureRecognizerStateFailed);
    return;
  }
  // A finger joining shifts the centroid; keep the translation continuous.
  CGPoint c = centroidInWindow();
  // With the anchor at x 100 and the finger at 120, the translation is 20. A second finger at 220
  // makes the average 170, so the anchor moves to 150 and the translation stays 20.
  CGPoint translation{current_.x - start_.x, current_.y - start_.y};
  if (!started_) translation = CGPointZero;
  current_ = previous_ = c;
  start_ = CGPointMake(c.x - translation.x, c.y - translation.y);
  // Equal times make the velocity zero until the next move.
  currentTime_ = previousTime_ = lastTimestamp_;
  started_ = true;
}

void UIPanGestureRecognizer::touchesMoved(const UITouchSet& touches, UIEvent* event) {
  super::touchesMoved(touches, event);
  if (isFinished()) return;
  previous_ = current_;
  previousTime_ = currentTime_;
  current_ = centroidInWindow();
  currentTime_ = lastTimestamp_;
  if (state() == UIGestureRecognizerStatePossible) {
    if (numberOfTouchesDown() < minTouches_) return;
    // The anchor stays put, so the first translation reported includes this distance. A move of
    // (6, 8) is exactly 10 and begins the pan.
    if (std::hypot(current_.x - start_.x, current_.y - start_.y) >= hysteresis) setState(UIGestureRecognizerStateBegan);
  } else if (isActive()) {
    setState(UIGestureRecognizerStateChanged);
  }
}

void UIPanGestureRecognizer::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  super::touchesEnded(touches, event);
  if (isFinished()) return;
  if (numberOfTouchesDown() > 0 && numberOfTouchesDown() >= minTouches_) {
    // Fingers remain: re-anchor on those left.
    CGPoint translation{current_.x - start_.x, current_.y - start_.y};
    current_ = centroidInWindow();
    start_ = CGPointMake(current_.x - translation.x, current_.y - translation.y);
    return;
  }
  // Too few fingers remain: a pan under way ends, and one that never began fails.
  setState(isActive() ? UIGestureRecognizerStateEnded : UIGestureRecognizerStateFailed);
}

CGPoint UIPanGestureRecognizer::translationInView(const Ref<UIView>& view) const {
  auto window = view ? view->window() : nullptr;
  if (!view || !window) return CGPointMake(current_.x - start_.x, current_.y - start_.y);
  // Both points are converted before subtracting, so a scaled or rotated view gets the distance in
  // its own coordinates.
  CGPoint a = view->convertPointFromView(start_, window);
  CGPoint b = view->convertPointFromView(current_, window);
  return CGPointMake(b.x - a.x, b.y - a.y);
}

void UIPanGestureRecognizer::setTranslationInView(CGPoint translation, const Ref<UIView>& view) {
  auto window = view ? view->window() : nullptr;
  if (!view || !window) {
    start_ = CGPointMake(current_.x - translation.x, current_.y - translation.y);
    return;
  }
  CGPoint here = view->convertPointFromView(current_, window);
  // Moves the anchor, not the current point. Setting zero puts the anchor under the fingers, so
  // later readings give only the movement since then.
  start_ = view->convertPointToView(CGPointMake(here.x - translation.x, here.y - translation.y), window);
}

CGPoint UIPanGestureRecognizer::velocityInView(const Ref<UIView>& view) const {
  double dt = currentTime_ - previousTime_;
  if (dt <= 0) return CGPointZero;
  auto window = view ? view->window() : nullptr;
  CGPoint a = previous_, b = current_;
  if (view && window) {
    a = view->convertPointFromView(previous_, window);
    b = view->convertPointFromView(current_, window);
  }
  return CGPointMake((b.x - a.x) / dt, (b.y - a.y) / dt);
}

void UIPanGestureRecognizer::reset() {
  super::reset();
  start_ = previous_ = current_ = CGPointZero;
  previousTime_ = currentTime_ = 0;
  started_ = false;
}
