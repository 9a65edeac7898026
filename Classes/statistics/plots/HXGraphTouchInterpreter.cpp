/*
 * Turns touch events into relative pan vectors and zoom factors for the delegate view. When
 * fingers come down, a reference is stored, either a location or a finger distance; moves are
 * measured against it, and a change past the threshold sends one step and makes the current
 * position the new reference. A reference of (-1, -1) or 0 means none yet, and the next move then
 * only sets it. Lifting a finger or cancelling clears this state, except after quickly repeated
 * double taps.
 */
#include "Classes/statistics/plots/HXGraphTouchInterpreter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/calculator/Model.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIView.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

namespace {
// One date for every statistics plot (the graph tab keeps its own).
NSTimeInterval& lastDoubleTapTime() {
  // Minus infinity makes the first double tap infinitely late, so it counts as a lone one and
  // resets.
  static NSTimeInterval time = -std::numeric_limits<NSTimeInterval>::infinity();
  return time;
}

// The factor a pinch step zooms by: b^(Δ/pinchDelta), bounded. The bounds are not 0.1 and 10 but
// what a factor past them becomes, as the graph tab's pinch does.
constexpr float kSmallestFactor = 0.1f;
constexpr float kSmallestFactorReplacement = 0.16777216f;
constexpr float kLargestFactor = 10;
constexpr float kLargestFactorReplacement = 5.9604645f;
}  // namespace

Ref<HXGraphTouchInterpreter> HXGraphTouchInterpreter::init() {
  super::init();
  reset();
  // Set here and not in reset, because it depends on the device and not on the gesture.
  pinchDelta_ = UIDevice_QVAdditions::qvIsPad() ? 30 : 15;
  return self<HXGraphTouchInterpreter>();
}

void HXGraphTouchInterpreter::reset() {
  touchLocation_ = CGPointMake(-1, -1);
  touchDistance_ = 0;
  zoomMode_ = kZoomUndecided;
  touchDifferenceVector_ = CGPointZero;
}

void HXGraphTouchInterpreter::setGraphTouchInterpreterDelegate(const Ref<UIView>& view) { delegate_ = view; }

UITouchSet HXGraphTouchInterpreter::sortedTouchesOfEvent(const UITouchSet& touches, UIEvent* event) {
  // The event's touches include fingers that are resting, so a second finger landing beside a
  // still one is seen as a pair. Without an event only the given touches are known.
  UITouchSet sorted = event ? event->allTouches() : touches;
  std::sort(sorted.begin(), sorted.end(),
            [](const Ref<UITouch>& a, const Ref<UITouch>& b) { return a->identifier() < b->identifier(); });
  return sorted;
}

CGPoint HXGraphTouchInterpreter::locationOf(const Ref<UITouch>& touch) const {
  return touch->locationInView(delegateView());
}

// Three or more fingers match neither branch and leave the stored state as it was; the move
// handler ignores them too.
void HXGraphTouchInterpreter::handleTouchesBeganWithEvent(const UITouchSet& touches, UIEvent* event) {
  const auto sorted = sortedTouchesOfEvent(touches, event);
  if (sorted.size() == 1) {
    touchLocation_ = locationOf(sorted[0]);
    touchDistance_ = 0;
  } else if (sorted.size() == 2) {
    // Forgetting the pan location keeps the plot from jumping when the pinch ends and one finger
    // goes on moving.
    touchLocation_ = CGPointMake(-1, -1);
    touchDistance_ = distanceBetweenTouches(sorted);
    if (zoomMode_ == kZoomUndecided) {
      const CGPoint a = locationOf(sorted[0]), b = locationOf(sorted[1]);
      touchDifferenceVector_ = CGPointMake(b.x - a.x, b.y - a.y);
    }
  }
}

void HXGraphTouchInterpreter::handleTouchesMovedWithEvent(const UITouchSet& touches, UIEvent* event) {
  const auto sorted = sortedTouchesOfEvent(touches, event);
  if (sorted.size() == 2)
    zoomGraphWithSortedTouchesSmallZoomOK(sorted, false);
  else if (sorted.size() == 1)
    moveGraphWithTouchSmallMoveOK(sorted, false);
}

void HXGraphTouchInterpreter::handleTouchesEndedWithEvent(const UITouchSet& touches, UIEvent*) {
  const bool doubleTap =
      std::any_of(touches.begin(), touches.end(), [](const Ref<UITouch>& t) { return t->tapCount() == 2; });
  if (doubleTap) {
    const NSTimeInterval now = RunLoopClock::currentTime();
    // The time is updated even when the reset is skipped, so a run of taps keeps extending itself:
    // after double taps at 10.0 and 10.6 seconds, one at 11.5 is still within a second of the
    // last.
    const bool soonAfterTheLast = std::fabs(now - lastDoubleTapTime()) < kDoubleTapInterval;
    lastDoubleTapTime() = now;
    if (soonAfterTheLast) return;
  }
  reset();
}

void HXGraphTouchInterpreter::handleTouchesCancelledWithEvent(const UITouchSet&, UIEvent*) { reset(); }

void HXGraphTouchInterpreter::moveGraphWithTouchSmallMoveOK(const UITouchSet& sortedTouches, bool smallMoveOK) {
  if (sortedTouches.empty()) return;
  const CGPoint p = locationOf(sortedTouches[0]);
  // With no reference the first move only stores the finger's place; a step measured from (-1, -1)
  // would throw the plot across the screen.
  if (touchLocation_.x < 0 && touchLocation_.y < 0) {
    touchLocation_ = p;
    return;
  }
  const float dx = static_cast<float>(p.x - touchLocation_.x), dy = static_cast<float>(p.y - touchLocation_.y);
  // Small steps add up: the stored location stays until the finger has gone far enough.
  if (!smallMoveOK && std::hypot(dx, dy) < kMinMove) return;
  touchLocation_ = p;
  auto view = delegateView();
  // From a reference of (100, 100), a finger at (101, 101) has gone 1.4 points and sends nothing;
  // at (102, 101) it has gone 2.2 and sends (-2, 1). If the view is gone the cast gives null and
  // the step is dropped.
  if (auto delegate = dynamic_cast<HXGraphTouchInterpreterDelegate*>(view.get())) delegate->moveByVector({-dx, dy});
}

void HXGraphTouchInterpreter::zoomGraphWithSortedTouchesSmallZoomOK(const UITouchSet& sortedTouches, bool smallZoomOK) {
  if (sortedTouches.size() != 2) return;
  const float d = distanceBetweenTouches(sortedTouches);
  if (touchDistance_ == 0) {
    touchDistance_ = d;
    return;
  }
  if (!smallZoomOK && std::fabs(d - touchDistance_) < pinchDelta_) return;
  if (zoomMode_ == kZoomUndecided) {
    const CGPoint a = locationOf(sortedTouches[0]), b = locationOf(sortedTouches[1]);
    // The change of the finger vector counts, not its direction. Growing from (100, 20) to (140,
    // 30) changes it by 40 and 10, a steepness of 0.25, below 1/2.3, so only x zooms; changes of
    // 20 and 30 give 1.5 and zoom both. No change in x counts as steep and avoids the division by
    // zero.
    const float vx = static_cast<float>(touchDifferenceVector_.x - (b.x - a.x));
    const float vy = static_cast<float>(touchDifferenceVector_.y - (b.y - a.y));
    const float steepness = vx == 0 ? 1000 : std::fabs(vy / vx);
    if (Model::m()->sameScaleXAndY())
      zoomMode_ = kZoomX;
    else if (steepness > kZoomTypeCoordRatio)
      zoomMode_ = kZoomY;
    else if (steepness > 1 / kZoomTypeCoordRatio)
      zoomMode_ = kZoomBoth;
    else
      zoomMode_ = kZoomX;
  }
  // Spreading from 100 to 130 points with a pinchDelta of 15 gives an exponent of -2 and, with
  // base 1.15, a factor of about 0.76.
  const float exponent = (touchDistance_ - d) / pinchDelta_;
  const double base = static_cast<double>(UIDevice_QVAdditions::qvIsPad() ? 1.09f : 1.15f);
  float factor = static_cast<float>(std::pow(base, static_cast<double>(exponent)));
  if (factor < kSmallestFactor) factor = kSmallestFactorReplacement;
  if (factor > kLargestFactor) factor = kLargestFactorReplacement;
  // The next step starts from this distance, so the factors of successive steps multiply up to the
  // whole pinch.
  touchDistance_ = d;
  auto view = delegateView();
  if (auto delegate = dynamic_cast<HXGraphTouchInterpreterDelegate*>(view.get())) {
    if (zoomMode_ == kZoomY)
      delegate->zoomByXFactorYFactor(1, factor);
    else if (zoomMode_ == kZoomX)
      delegate->zoomByXFactorYFactor(factor, 1);
    else
      delegate->zoomByXFactorYFactor(factor, factor);
  }
  // Chosen again at the next step, from the whole turn of the finger vector since the start.
  zoomMode_ = kZoomUndecided;
}

float HXGraphTouchInterpreter::distanceBetweenTouches(const UITouchSet& touches) const {
  if (touches.size() != 2) {
    reportErrorCondition();
    return -666;
  }
  const CGPoint a = locationOf(touches[0]), b = locationOf(touches[1]);
  return static_cast<float>(std::hypot(b.x - a.x, b.y - a.y));
}

NS_REGISTER_CLASS(HXGraphTouchInterpreter);
