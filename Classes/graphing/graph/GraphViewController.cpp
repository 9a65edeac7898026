/*
 * Turns touches on the graph into panning, zooming and tracing, and runs the menus a double tap
 * opens. touchesBegan records where a gesture starts, touchesMoved measures against that and moves
 * the start along after each step taken, and touchesEnded looks only for double taps. Two values
 * mark a missing start: (-1, -1) for the pan location and 0 for the pinch distance; the next move
 * then just records one. While the trace mode is not 0, moves go to tracing instead. A menu's
 * answer comes back through alertViewClickedButtonAtIndex, which picks its handler by graph type.
 */
#include "Classes/graphing/graph/GraphViewController.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/UITabBarItem_HXAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/UIKit/UITouch.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(GraphViewController);

namespace {
// A double tap within this many seconds of the one before is ignored.
constexpr double kDoubleTapInterval = 1;
// The first showing within this many seconds of loading draws from the load's window.
constexpr double kFreshLoadInterval = 5;
// A pan waits until the finger has moved this far.
constexpr CGFloat kSmallestMove = 2;
// How steep the fingers' change of direction must be to zoom y alone, or both axes.
constexpr double kSteepness = 2.3;

// Shared by every graph screen, renewed by every double tap, even an ignored one.
std::optional<double>& lastDoubleTapTime() {
  static std::optional<double> time;
  return time;
}
}  // namespace

void GraphViewController::forgetLastDoubleTapForTesting() { lastDoubleTapTime().reset(); }

Ref<GraphViewController> GraphViewController::init() {
  if (!super::init()) return nullptr;
  setTitle("Graph");
  UITabBarItem_HXAdditions::hxSetupWithImage(tabBarItem(), UIImage_HXAdditions::hxImageNamed("graph"));
  return self<GraphViewController>();
}

CGRect GraphViewController::graphViewFrame() {
  return UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(self<GraphViewController>(),
                                                                                          true, false, true);
}

void GraphViewController::layoutViews() {
  if (graphView_) graphView_->setFrame(graphViewFrame());
}

// MARK: lifecycle

void GraphViewController::viewDidLoad() {
  super::viewDidLoad();
  UIViewController_QVAdditions::qvAvoidFullScreenLayout(self<GraphViewController>());
  graphView_ = alloc<GraphView>()->initWithFrame(graphViewFrame());
  graphView_->setMultipleTouchEnabled(true);
  view()->addSubview(graphView_);
  touchDistance_ = 0;
  touchLocation_ = CGPointZero;
  recentLoadDate_ = RunLoopClock::currentTime();
}

void GraphViewController::viewWillAppear(bool animated) {
  super::viewWillAppear(animated);
  graphView_->setDesiredBackground();
  // Tracing does not outlast a visit: each showing starts with it off.
  graphView_->setTraceMode(0);
  layoutViews();
}

void GraphViewController::viewDidAppear(bool animated) {
  super::viewDidAppear(animated);
  // A window changed elsewhere (the settings, a shake) shows at once; the first showing right
  // after loading draws anyway.
  if (!recentLoadDate_ || RunLoopClock::currentTime() - *recentLoadDate_ >= kFreshLoadInterval) {
    graphView_->readBoundsFromModel();
    graphView_->setNeedsDisplay();
  }
  graphView_->becomeFirstResponder();
  zoomMode_ = kUndecided;
  recentLoadDate_.reset();
}

void GraphViewController::viewWillDisappear(bool animated) {
  super::viewWillDisappear(animated);
  graphView_->resignFirstResponder();
}

void GraphViewController::willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation, double) {
  layoutViews();
  if (graphView_) graphView_->setNeedsDisplay();
}

// MARK: touches

UITouchSet GraphViewController::sortedTouches(const UITouchSet& touches, UIEvent* event) {
  // The event's full set holds resting fingers too, which the set of changed touches lacks.
  // Ordering by identifier keeps each finger at its index from one call to the next; swapped
  // fingers would turn the finger vector round and falsify the choice of zoom axes.
  UITouchSet sorted = event ? event->allTouches() : touches;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const Ref<UITouch>& a, const Ref<UITouch>& b) { return a->identifier() < b->identifier(); });
  return sorted;
}

CGPoint GraphViewController::locationOfTouch(const Ref<UITouch>& touch) { return touch->locationInView(view()); }

void GraphViewController::touchesBegan(const UITouchSet& touches, UIEvent* event) {
  const UITouchSet sorted = sortedTouches(touches, event);
  if (sorted.size() == 1) {
    touchLocation_ = locationOfTouch(sorted[0]);
    touchDistance_ = 0;
  }
  if (graphView_->traceMode() != 0) {
    graphView_->traceGraphWithSortedTouches(sorted);
    return;
  }
  if (sorted.size() == 2) {
    // With the pan start dropped, the finger left after a pinch begins a new pan where it is and
    // the graph does not jump.
    touchLocation_ = CGPointMake(-1, -1);
    touchDistance_ = distanceBetweenTouches(sorted);
    if (zoomMode_ == kUndecided) {
      const CGPoint a = locationOfTouch(sorted[0]), b = locationOfTouch(sorted[1]);
      touchDifferenceVector_ = CGPointMake(b.x - a.x, b.y - a.y);
    }
  }
}

void GraphViewController::touchesMoved(const UITouchSet& touches, UIEvent* event) {
  const UITouchSet sorted = sortedTouches(touches, event);
  if (graphView_->traceMode() != 0) {
    graphView_->traceGraphWithSortedTouches(sorted);
  } else if (sorted.size() == 2) {
    zoomGraphWithSortedTouchesSmallZoomOK(sorted, false);
  } else if (sorted.size() == 1) {
    moveGraphWithTouchSmallMoveOK(sorted, false);
  }
}

void GraphViewController::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  // A double tap is a touch of this event that ended as the second tap, not a third.
  const bool doubleTap =
      std::any_of(touches.begin(), touches.end(), [](const Ref<UITouch>& t) { return t->tapCount() == 2; });
  if (doubleTap) handleDoubleTapWithSortedTouches(sortedTouches(touches, event));
}

void GraphViewController::handleDoubleTapWithSortedTouches(const UITouchSet& sorted) {
  const double now = RunLoopClock::currentTime();
  auto& last = lastDoubleTapTime();
  // Taps at 10.0, 10.8 and 11.6 seconds give one action: the third is compared with the ignored
  // second, 0.8 seconds earlier, as the time is stored before the return.
  const bool tooSoon = last && std::fabs(now - *last) < kDoubleTapInterval;
  last = now;
  if (tooSoon) return;
  switch (Model::m()->graphType()) {
    case Model::kFunctionGraph:
    case Model::kGuessMyFunctionGraph:
      if (graphView_->traceMode() != 0) {
        graphView_->setTraceMode(0);
        graphView_->setNeedsDisplay();
      } else {
        graphView_->traceGraphWithSortedTouches(sorted);
        showFunctionTraceMenu();
      }
      break;
    case Model::kImplicitGraph: showImpliedTraceMenu(); break;
    default: break;
  }
  touchLocation_ = CGPointMake(-1, -1);
  touchDistance_ = 0;
  zoomMode_ = kUndecided;
}

void GraphViewController::moveGraphWithTouchSmallMoveOK(const UITouchSet& sorted, bool smallMoveOK) {
  if (sorted.empty()) return;
  const CGPoint location = locationOfTouch(sorted[0]);
  // Both coordinates have to be negative, so a finger slightly off one edge is not taken for the
  // marker.
  if (touchLocation_.x < 0 && touchLocation_.y < 0) {
    touchLocation_ = location;
    return;
  }
  const CGFloat dx = location.x - touchLocation_.x, dy = location.y - touchLocation_.y;
  // Small steps add up: the stored location stays until the finger has gone far enough.
  if (!smallMoveOK && std::hypot(dx, dy) < kSmallestMove) return;
  // A finger going 10 right and 4 down gives move(-10, 4): the x sign is turned, the y sign is
  // not, since view coordinates grow downward.
  graphView_->move(-dx, dy);
  touchLocation_ = location;
}

CGFloat GraphViewController::distanceBetweenTouches(const UITouchSet& touches) {
  // Called with a wrong number of touches, it reports an error and returns a value no real
  // distance can have.
  if (touches.size() != 2) {
    reportErrorCondition();
    return -666;
  }
  const CGPoint a = locationOfTouch(touches[0]), b = locationOfTouch(touches[1]);
  return static_cast<float>(std::hypot(a.x - b.x, a.y - b.y));
}

// Serves both as the smallest pinch step and as the unit of the zoom exponent, so a larger value
// makes zooming coarser and slower.
CGFloat GraphViewController::pinchDelta() const { return UIDevice_QVAdditions::qvIsPad() ? 30 : 15; }

void GraphViewController::zoomGraphWithSortedTouchesSmallZoomOK(const UITouchSet& sorted, bool smallZoomOK) {
  const CGFloat distance = distanceBetweenTouches(sorted);
  if (sorted.size() != 2) return;
  if (touchDistance_ == 0) {
    touchDistance_ = distance;
    return;
  }
  const CGFloat delta = pinchDelta();
  // The stored distance stays as it is, so a slow pinch adds up until it reaches the step.
  if (!smallZoomOK && std::fabs(distance - touchDistance_) < delta) return;
  if (zoomMode_ == kUndecided) {
    // The change of the finger vector since the two fingers landed decides the axes.
    const CGPoint a = locationOfTouch(sorted[0]), b = locationOfTouch(sorted[1]);
    const double vx = touchDifferenceVector_.x - (b.x - a.x), vy = touchDifferenceVector_.y - (b.y - a.y);
    // Unless both axes share a scale, a change of (10, 30) gives 3 and zooms y alone, (10, 20)
    // gives 2 and zooms both, and (10, 4) gives 0.4, below 1 / 2.3 = 0.43, and zooms x alone. With
    // no change in x, 1000 replaces a division by zero and picks y.
    const double steepness = vx == 0 ? 1000 : std::fabs(vy / vx);
    if (Model::m()->sameScaleXAndY())
      zoomMode_ = kXOnly;
    else if (steepness > kSteepness)
      zoomMode_ = kYOnly;
    else if (steepness > 1 / kSteepness)
      zoomMode_ = kBoth;
    else
      zoomMode_ = kXOnly;
  }
  // Spreading the fingers gives a factor below 1, which shrinks the window.
  const float base = UIDevice_QVAdditions::qvIsPad() ? 1.09f : 1.15f;
  // On a phone, spreading from 100 to 130 points gives (100 - 130) / 15 = -2 and a factor of 1.15
  // to the power -2, about 0.76.
  const float exponent = static_cast<float>((touchDistance_ - distance) / delta);
  float factor = static_cast<float>(std::pow(static_cast<double>(base), static_cast<double>(exponent)));
  // The limits replace the factor and do not clamp it: 0.05 becomes about 0.17, while 0.12 passes
  // unchanged.
  if (factor < 0.1f) factor = 0.16777216f;
  if (factor > 10) factor = 5.9604645f;
  touchDistance_ = distance;
  switch (zoomMode_) {
    case kYOnly: graphView_->zoom(1, factor); break;
    case kXOnly: graphView_->zoom(factor, 1); break;
    default: graphView_->zoom(factor, factor); break;
  }
  // The axes are chosen afresh for every step of one pinch.
  zoomMode_ = kUndecided;
}

// MARK: menus

void GraphViewController::showFunctionTraceMenu() {
  // The order of the titles is tied to kModes in the answer's handler; index 0 is the cancel
  // button.
  auto alert = alloc<UIAlertView>()->initWithTitleMessageDelegateCancelButtonTitleOtherButtonTitles(
      "Trace options", "", std::static_pointer_cast<UIAlertViewDelegate>(self<GraphViewController>()), "Cancel",
      {kFindRoots, kFindIntersections, kFindExtrema, kJustTrace});
  alert->show();
}

void GraphViewController::showImpliedTraceMenu() {
  auto alert = alloc<UIAlertView>()->initWithTitleMessageDelegateCancelButtonTitleOtherButtonTitles(
      "Options", "A slower plot is more accurate for some functions, especially if the graph has small features.",
      std::static_pointer_cast<UIAlertViewDelegate>(self<GraphViewController>()), "Normal plot speed",
      {"Slow plot", "Very slow plot"});
  alert->show();
}

void GraphViewController::alertViewClickedButtonAtIndex(const Ref<UIAlertView>&, NSInteger index) {
  switch (Model::m()->graphType()) {
    case Model::kFunctionGraph:
    case Model::kGuessMyFunctionGraph: functionTraceAlertClickedButtonAtIndex(index); break;
    case Model::kImplicitGraph: impliedTraceAlertClickedButtonAtIndex(index); break;
    default: break;
  }
}

void GraphViewController::functionTraceAlertClickedButtonAtIndex(NSInteger index) {
  // "Cancel" leaves trace mode off, though the double tap already moved the traced column.
  static constexpr int kModes[] = {0, 2, 3, 4, 1};
  if (index == 0) return;
  // The modes do not follow the button order: button 1 gives mode 2, and the last, button 4, gives
  // mode 1.
  if (index > 0 && index < 5) graphView_->setTraceMode(kModes[index]);
  graphView_->setNeedsDisplay();
}

void GraphViewController::impliedTraceAlertClickedButtonAtIndex(NSInteger index) {
  static constexpr double kMultipliers[] = {1, 2, 5};
  // Index 0 is the cancel button, here "Normal plot speed", with multiplier 1.
  const double multiplier = index >= 0 && index < 3 ? kMultipliers[index] : 10;
  // Read before the new value is set, or the test below could not tell a rise: going from 1 to 5
  // redraws, from 5 to 2 does not.
  const double before = graphView_->implicitGraphSpeedMultiplier();
  graphView_->setImplicitGraphSpeedMultiplier(multiplier);
  // A coarser plot waits for the next redraw that happens for another reason.
  if (multiplier > before) graphView_->setNeedsDisplay();
}
