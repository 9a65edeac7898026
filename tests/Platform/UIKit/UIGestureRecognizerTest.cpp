/*
 * Drives touch, gesture and motion delivery through a UIWindow and compares string logs with the
 * exact order of callbacks expected. A test builds a window and view, attaches recognisers, then
 * feeds in numbered touches with explicit points and times, so results follow the times passed in
 * and not how fast the test runs. View callbacks and recogniser actions usually go to separate
 * logs, which shows when a recogniser has taken a touch from the view. Times must move forward
 * within a scene, because tap counts, press durations and velocities come from the differences.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UILongPressGestureRecognizer.h"
#include "Platform/UIKit/UIPanGestureRecognizer.h"
#include "Platform/UIKit/UIPinchGestureRecognizer.h"
#include "Platform/UIKit/UISwipeGestureRecognizer.h"
#include "Platform/UIKit/UITapGestureRecognizer.h"
#include "Platform/UIKit/UIWindow.h"

namespace {

// Records the touch callbacks it gets, with the tap count of each.
class TouchLogView : public UIView {
  NS_CLASS(TouchLogView, UIView)
 public:
  std::vector<std::string> log;
  void touchesBegan(const UITouchSet& t, UIEvent*) override {
    // Only the first touch of the set is read, so the set must not be empty. The count is logged
    // at the start of a touch alone; the later phases log a bare word.
    log.push_back("began" + std::to_string(t.front()->tapCount()));
  }
  void touchesMoved(const UITouchSet&, UIEvent*) override { log.push_back("moved"); }
  void touchesEnded(const UITouchSet&, UIEvent*) override { log.push_back("ended"); }
  void touchesCancelled(const UITouchSet&, UIEvent*) override { log.push_back("cancelled"); }
};

// Answers the three delegate questions from plain flags, so a test can change the rules between
// gestures without replacing the delegate.
class Delegate : public NSObject, public UIGestureRecognizerDelegate {
  NS_CLASS(Delegate, NSObject)
 public:
  // With these defaults a recogniser may begin and gets its touches, but may not recognise
  // alongside another one.
  bool begin = true, together = false, receive = true;
  bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>&) override { return begin; }
  bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(const Ref<UIGestureRecognizer>&,
                                                                           const Ref<UIGestureRecognizer>&) override {
    return together;
  }
  bool gestureRecognizerShouldReceiveTouch(const Ref<UIGestureRecognizer>&, const Ref<UITouch>&) override {
    return receive;
  }
};

// A window with one logging view that fills it from the origin, so window points and view points
// are the same numbers.
struct Scene {
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  Ref<TouchLogView> view;
  Scene() {
    view = alloc<TouchLogView>();
    view->initWithFrame(CGRectMake(0, 0, 320, 480));
    window->addSubview(view);
  }
  // Attaches a new recogniser to the scene's view and logs its name followed by its state number
  // at each action. The numbers seen in the tests are 1 for began, 2 for changed, 3 for ended or
  // recognised and 4 for cancelled, so "pan2" is a pan that moved on.
  template <class R>
  Ref<R> add(std::vector<std::string>& log, const std::string& name) {
    auto r = alloc<R>();
    r->init();
    // The log is held by reference and must outlive the recogniser's last action; the name is
    // copied because the argument may be a temporary.
    r->addAction([&log, name](const Ref<UIGestureRecognizer>& g) { log.push_back(name + std::to_string(g->state())); });
    view->addGestureRecognizer(r);
    return r;
  }
};

}  // namespace

TEST(UITouchDelivery, ViewGetsPhasesWithTapCountsAndLocations) {
  Scene s;
  auto inner = alloc<TouchLogView>();
  inner->initWithFrame(CGRectMake(100, 100, 50, 50));
  s.view->addSubview(inner);
  // The point lies inside inner, which covers 100 to 150 on both axes, so inner is the view that
  // is hit and not the larger view behind it.
  s.window->touchBegan(1, CGPointMake(110, 120), 0);
  s.window->touchMoved(1, CGPointMake(200, 300), 0.1);  // keeps going to the view where it began
  s.window->touchEnded(1, CGPointMake(200, 300), 0.2);
  s.window->touchBegan(2, CGPointMake(110, 120), 0.3);
  s.window->touchEnded(2, CGPointMake(110, 120), 0.35);
  // This lands 0.15 s after the previous lift and one point away on each axis, near and soon
  // enough to count as the second tap: "began2".
  s.window->touchBegan(3, CGPointMake(111, 121), 0.5);
  s.window->touchEnded(3, CGPointMake(111, 121), 0.55);
  // Far away or late, the count starts again.
  s.window->touchBegan(4, CGPointMake(140, 140), 0.6);
  // Touch 4 came 0.05 s after a lift but 29 points to the right of it, so distance alone resets
  // its count to 1. It still lands in inner, whose log gets the cancel.
  s.window->touchCancelled(4, 0.61);
  s.window->touchBegan(5, CGPointMake(111, 121), 2.0);
  // Touch 5 lands where touch 3 did but 1.45 s after that lift, so here time alone resets the
  // count and the log ends in "began1".
  EXPECT_EQ(inner->log, (std::vector<std::string>{"began1", "moved", "ended", "began1", "ended", "began2", "ended",
                                                  "began1", "cancelled", "began1"}));
  EXPECT_TRUE(s.view->log.empty());
  // Touch 5 is never lifted, so the window must still report an active touch after this move.
  s.window->touchMoved(5, CGPointMake(130, 125), 2.1);
  EXPECT_EQ(s.window->hasActiveTouches(), true);
}

TEST(UITouchDelivery, UnhandledTouchesTravelUpTheResponderChain) {
  Scene s;
  auto plain = alloc<UIView>()->initWithFrame(CGRectMake(0, 0, 50, 50));
  s.view->addSubview(plain);
  // The tap hits plain, which has no touch handlers of its own. Both phases therefore pass to its
  // superview, the logging view.
  s.window->tapAtPoint(CGPointMake(10, 10), 0);
  EXPECT_EQ(s.view->log, (std::vector<std::string>{"began1", "ended"}));
}

TEST(UITouchDelivery, TouchReportsLocationInAnyView) {
  Scene s;
  auto inner = alloc<UIView>()->initWithFrame(CGRectMake(100, 50, 50, 50));
  s.view->addSubview(inner);
  Ref<UITouch> seen;
  auto tap = alloc<UITapGestureRecognizer>();
  tap->init();
  // The touch is taken inside the action, while the recogniser is still tracking it. The Ref keeps
  // it alive for the checks after the tap is over.
  tap->addAction([&](const Ref<UIGestureRecognizer>& g) { seen = g->trackedTouches().front(); });
  inner->addGestureRecognizer(tap);
  s.window->tapAtPoint(CGPointMake(110, 70), 0);
  ASSERT_TRUE(seen);
  // The inner view starts at (100, 50), so the window point (110, 70) becomes (110 - 100, 70 - 50)
  // = (10, 20). A null view asks for window coordinates.
  EXPECT_EQ(seen->locationInView(inner), CGPointMake(10, 20));
  EXPECT_EQ(seen->locationInView(nullptr), CGPointMake(110, 70));
  // A tap fires on the lift, so the touch has already reached its last phase and keeps it
  // afterwards.
  EXPECT_EQ(seen->phase(), UITouchPhaseEnded);
  EXPECT_EQ(seen->view(), inner);
}

TEST(UIGestureRecognizer, TapRecognisesOnLiftAndCancelsTheViewsTouch) {
  Scene s;
  std::vector<std::string> log;
  auto tap = s.add<UITapGestureRecognizer>(log, "tap");
  s.window->tapAtPoint(CGPointMake(50, 50), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"tap3"}));
  // The tap is recognised before the view hears of the lift, so the view gets a cancel in place of
  // the end and never both.
  EXPECT_EQ(s.view->log, (std::vector<std::string>{"began1", "cancelled"}));
  EXPECT_EQ(tap->state(), UIGestureRecognizerStatePossible);  // ready for the next tap

  // Without cancelling, the view sees its touch end.
  tap->setCancelsTouchesInView(false);
  s.view->log.clear();
  // Five seconds later and far from the first tap, so the view's count is 1 again and cannot blur
  // the comparison.
  s.window->tapAtPoint(CGPointMake(200, 200), 5);
  EXPECT_EQ(s.view->log, (std::vector<std::string>{"began1", "ended"}));
  EXPECT_EQ(log.size(), 2u);

  // A finger that wanders is no tap.
  s.window->touchBegan(1, CGPointMake(50, 50), 10);
  // Thirty points is past what a tap allows. The lift is still quick, so it is the movement that
  // makes the tap fail.
  s.window->touchMoved(1, CGPointMake(80, 50), 10.1);
  s.window->touchEnded(1, CGPointMake(80, 50), 10.2);
  EXPECT_EQ(log.size(), 2u);
}

TEST(UIGestureRecognizer, DoubleTapNeedsTwoQuickTaps) {
  Scene s;
  std::vector<std::string> log;
  auto tap = s.add<UITapGestureRecognizer>(log, "double");
  tap->setNumberOfTapsRequired(2);
  s.window->tapAtPoint(CGPointMake(50, 50), 0);
  EXPECT_TRUE(log.empty());
  // Two points away and 0.2 s after the first, this tap completes the pair. The action runs once
  // for both taps, not once for each.
  s.window->tapAtPoint(CGPointMake(52, 50), 0.2);
  EXPECT_EQ(log, (std::vector<std::string>{"double3"}));
  // These two are a full second apart, so neither completes a double tap and the log keeps its
  // single entry.
  s.window->tapAtPoint(CGPointMake(50, 50), 5);
  s.window->tapAtPoint(CGPointMake(50, 50), 6);
  EXPECT_EQ(log.size(), 1u);
}

TEST(UIGestureRecognizer, ATapIsNotALongPressAndALongPressIsNotATap) {
  Scene s;
  std::vector<std::string> log;
  s.add<UITapGestureRecognizer>(log, "tap");
  // Both recognisers watch the same view and the same finger, so for one touch at most one of them
  // may reach the log.
  auto press = s.add<UILongPressGestureRecognizer>(log, "press");
  EXPECT_EQ(press->minimumPressDuration(), 0.5);
  // A quick tap: the press fails, the tap wins.
  s.window->tapAtPoint(CGPointMake(50, 50), 0);
  EXPECT_EQ(log, (std::vector<std::string>{"tap3"}));
  log.clear();
  // Held: the press begins when the time passes, and the tap fails.
  s.window->touchBegan(1, CGPointMake(50, 50), 1);
  // Moves the clock on without any touch event. The finger landed at 1, so 0.3 s have passed and
  // the 0.5 s minimum is not met.
  s.window->advanceTimeTo(1.3);
  EXPECT_TRUE(log.empty());
  // Exactly 0.5 s after the touch began: the limit itself counts as long enough.
  s.window->advanceTimeTo(1.5);
  EXPECT_EQ(log, (std::vector<std::string>{"press1"}));
  // Once the press has begun, a small move no longer decides anything; it is reported as a change,
  // "press2".
  s.window->touchMoved(1, CGPointMake(52, 50), 1.6);
  s.window->touchEnded(1, CGPointMake(52, 50), 1.7);
  EXPECT_EQ(log, (std::vector<std::string>{"press1", "press2", "press3"}));
  // A held finger that lifts late without a timer in between still counts as a press.
  log.clear();
  s.window->touchBegan(2, CGPointMake(50, 50), 3);
  s.window->touchEnded(2, CGPointMake(50, 50), 4);
  // The lift comes 1 s after landing with no clock step between, so began and ended are delivered
  // back to back. There is no "press2" because the finger did not move.
  EXPECT_EQ(log, (std::vector<std::string>{"press1", "press3"}));
}

TEST(UIGestureRecognizer, LongPressCancelsOnlyWhatItTakes) {
  Scene s;
  std::vector<std::string> log;
  auto press = s.add<UILongPressGestureRecognizer>(log, "press");
  // Lifted before the duration: the view keeps its touch, nothing is cancelled.
  s.window->touchBegan(1, CGPointMake(50, 50), 0);
  s.window->touchEnded(1, CGPointMake(50, 50), 0.2);
  EXPECT_EQ(s.view->log, (std::vector<std::string>{"began1", "ended"}));
  // Moving past the allowed movement fails the press; the view sees every move.
  s.view->log.clear();
  s.window->touchBegan(2, CGPointMake(50, 50), 2);
  s.window->touchMoved(2, CGPointMake(50, 70), 2.1);
  // The finger has now been down for a full second, which would start a press had the 20 point
  // move not failed it already.
  s.window->advanceTimeTo(3);
  s.window->touchEnded(2, CGPointMake(50, 70), 3.1);
  EXPECT_EQ(s.view->log, (std::vector<std::string>{"began1", "moved", "ended"}));
  EXPECT_TRUE(log.empty());
  // Recognised: the view's touch is cancelled, and a touch on another view is left alone.
  auto other = alloc<TouchLogView>();
  other->initWithFrame(CGRectMake(0, 0, 50, 50));
  // Added to the window and not to the scene's view, so it lies in front and outside the view that
  // owns the press recogniser.
  s.window->addSubview(other);
  s.view->log.clear();
  s.window->touchBegan(3, CGPointMake(200, 200), 10);
  s.window->touchBegan(4, CGPointMake(10, 10), 10.1);
  // Touch 3 has been held for 0.6 s, enough for the press. Touch 4 has also been held for 0.5 s,
  // but on a view without a recogniser.
  s.window->advanceTimeTo(10.6);
  EXPECT_EQ(log, (std::vector<std::string>{"press1"}));
  EXPECT_EQ(s.view->log, (std::vector<std::string>{"began1", "cancelled"}));
  s.window->touchEnded(4, CGPointMake(10, 10), 10.7);
  EXPECT_EQ(other->log, (std::vector<std::string>{"began1", "ended"}));
  // Lifted only after the checks, to finish the press before the next part starts with a new
  // finger.
  s.window->touchEnded(3, CGPointMake(200, 200), 10.8);
  // With cancelling off the view keeps its touch through the press.
  press->setCancelsTouchesInView(false);
  s.view->log.clear();
  s.window->touchBegan(5, CGPointMake(200, 200), 20);
  s.window->advanceTimeTo(21);
  s.window->touchEnded(5, CGPointMake(200, 200), 21.1);
  EXPECT_EQ(s.view->log, (std::vector<std::string>{"began1", "ended"}));
}

// A scheduler lets a host call back when the duration is up. The test collects the callbacks and
// runs one by hand, with no clock step and no further touch.
TEST(UIGestureRecognizer, TimerSchedulerLetsALongPressBeginWithoutEvents) {
  Scene s;
  std::vector<std::string> log;
  s.add<UILongPressGestureRecognizer>(log, "press");
  std::vector<std::pair<double, std::function<void()>>> scheduled;
  // The scheduler belongs to the class, not to one recogniser, so it affects every recogniser
  // until it is replaced.
  UIGestureRecognizer::setScheduler([&](double delay, std::function<void()> fn) { scheduled.push_back({delay, fn}); });
  s.window->touchBegan(1, CGPointMake(50, 50), 0);
  // Removed before the first assertion that can leave the test, because the function refers to the
  // local list and must not outlive it.
  UIGestureRecognizer::setScheduler(nullptr);
  ASSERT_EQ(scheduled.size(), 1u);
  EXPECT_EQ(scheduled[0].first, 0.5);
  // Running the callback stands for the 0.5 s having passed, and the press begins from it alone.
  scheduled[0].second();
  EXPECT_EQ(log, (std::vector<std::string>{"press1"}));
  s.window->touchEnded(1, CGPointMake(50, 50), 0.6);
}

TEST(UIGestureRecognizer, PanReportsTranslationAndVelocity) {
  Scene s;
  std::vector<std::string> log;
  auto pan = s.add<UIPanGestureRecognizer>(log, "pan");
  std::vector<CGPoint> translations;
  // A second action on the same recogniser. Both run for each report, so translations[i] belongs
  // to log[i].
  pan->addAction([&](const Ref<UIGestureRecognizer>&) { translations.push_back(pan->translationInView(s.view)); });
  s.window->touchBegan(1, CGPointMake(100, 100), 0);
  // Four points are too few to start a pan, so the view still receives this move.
  s.window->touchMoved(1, CGPointMake(104, 100), 0.1);  // within the hysteresis
  EXPECT_TRUE(log.empty());
  s.window->touchMoved(1, CGPointMake(120, 90), 0.2);
  s.window->touchMoved(1, CGPointMake(140, 90), 0.3);
  // The last move went 20 points to the right in 0.1 s, which gives 200 points per second across
  // and 0 down.
  EXPECT_NEAR(pan->velocityInView(s.view).x, 200, 1e-6);
  EXPECT_NEAR(pan->velocityInView(s.view).y, 0, 1e-6);
  // Makes the current position the new zero. The next move, from (140, 90) to (150, 95), then
  // reads as (10, 5) and not as (50, -5) from the start.
  pan->setTranslationInView(CGPointZero, s.view);
  s.window->touchMoved(1, CGPointMake(150, 95), 0.4);
  s.window->touchEnded(1, CGPointMake(150, 95), 0.5);
  // Setting the translation adds no entry of its own: the four come from the three longer moves
  // and the lift.
  EXPECT_EQ(log, (std::vector<std::string>{"pan1", "pan2", "pan2", "pan3"}));
  ASSERT_EQ(translations.size(), 4u);
  EXPECT_EQ(translations[0], CGPointMake(20, -10));
  EXPECT_EQ(translations[1], CGPointMake(40, -10));
  EXPECT_EQ(translations[2], CGPointMake(10, 5));
  // The pan took the touch from the view.
  EXPECT_EQ(s.view->log, (std::vector<std::string>{"began1", "moved", "cancelled"}));
}

TEST(UIGestureRecognizer, PinchScalesWithTheFingersDistance) {
  Scene s;
  std::vector<std::string> log;
  auto pinch = s.add<UIPinchGestureRecognizer>(log, "pinch");
  s.window->touchBegan(1, CGPointMake(100, 200), 0);
  s.window->touchBegan(2, CGPointMake(200, 200), 0.01);
  s.window->touchMoved(2, CGPointMake(202, 200), 0.05);  // within the hysteresis
  EXPECT_TRUE(log.empty());
  s.window->touchMoved(2, CGPointMake(300, 200), 0.1);
  // The fingers started 100 points apart and are now 200 apart. The scale is measured from the
  // starting distance, not from the 102 points of the small move.
  EXPECT_DOUBLE_EQ(pinch->scale(), 2.0);
  s.window->touchMoved(1, CGPointMake(50, 200), 0.2);
  // Either finger can change the scale: from 50 to 300 is 250 points, and 250 / 100 = 2.5.
  EXPECT_DOUBLE_EQ(pinch->scale(), 2.5);
  // A pinch needs two fingers, so lifting the first ends it. Lifting the other later only resets
  // the scale.
  s.window->touchEnded(1, CGPointMake(50, 200), 0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"pinch1", "pinch2", "pinch3"}));
  s.window->touchEnded(2, CGPointMake(300, 200), 0.3);
  EXPECT_DOUBLE_EQ(pinch->scale(), 1.0);  // reset for the next pinch
}

TEST(UIGestureRecognizer, SwipeRecognisesOnlyItsDirections) {
  // One stroke from (100, 200) to the given point, the direction mask to accept, and whether it
  // should count.
  struct Case {
    CGPoint to;
    unsigned long direction;
    bool recognised;
  };
  const std::vector<Case> cases = {
      {{180, 200}, UISwipeGestureRecognizerDirectionRight, true},
      {{180, 200}, UISwipeGestureRecognizerDirectionLeft, false},
      {{40, 200}, UISwipeGestureRecognizerDirectionLeft | UISwipeGestureRecognizerDirectionRight, true},
      {{100, 260}, UISwipeGestureRecognizerDirectionDown, true},
      {{100, 140}, UISwipeGestureRecognizerDirectionDown, false},
      {{130, 200}, UISwipeGestureRecognizerDirectionRight, false},  // too short
      {{170, 260}, UISwipeGestureRecognizerDirectionRight, false},  // too far off its axis
  };
  // A new scene for each case keeps touches and recogniser state from carrying over to the next.
  for (const auto& c : cases) {
    Scene s;
    std::vector<std::string> log;
    auto swipe = s.add<UISwipeGestureRecognizer>(log, "swipe");
    swipe->setDirection(c.direction);
    s.window->touchBegan(1, CGPointMake(100, 200), 0);
    s.window->touchMoved(1, c.to, 0.1);
    s.window->touchEnded(1, c.to, 0.15);
    EXPECT_EQ(!log.empty(), c.recognised) << c.to.x << "," << c.to.y << " direction " << c.direction;
  }
  // Too slow.
  Scene s;
  std::vector<std::string> log;
  s.add<UISwipeGestureRecognizer>(log, "swipe");
  s.window->touchBegan(1, CGPointMake(100, 200), 0);
  // The stroke is 100 points long, more than the accepted ones above, but takes 0.9 s where those
  // took 0.1 s, so speed alone rules it out.
  s.window->touchMoved(1, CGPointMake(200, 200), 0.9);
  EXPECT_TRUE(log.empty());
}

TEST(UIGestureRecognizer, DelegateDecidesBeginningReceivingAndRecognisingTogether) {
  Scene s;
  std::vector<std::string> log;
  auto pan = s.add<UIPanGestureRecognizer>(log, "pan");
  auto pinch = s.add<UIPinchGestureRecognizer>(log, "pinch");
  auto delegate = alloc<Delegate>();
  // Only the pan has a delegate, so its answers alone decide how the two recognisers share the
  // touches.
  pan->setDelegate(delegate);
  // Finger 2 moves 100 points to the right, then finger 1 moves 50, which satisfies both a pan and
  // a pinch. The start time is a parameter so that repeated runs do not overlap.
  auto pinchThenPan = [&](double t) {
    s.window->touchBegan(1, CGPointMake(100, 200), t);
    s.window->touchBegan(2, CGPointMake(200, 200), t);
    s.window->touchMoved(2, CGPointMake(300, 200), t + 0.1);
    s.window->touchMoved(1, CGPointMake(150, 200), t + 0.2);
    s.window->touchEnded(1, CGPointMake(150, 200), t + 0.3);
    s.window->touchEnded(2, CGPointMake(300, 200), t + 0.3);
  };
  // Alone, the first to recognise (the pan, moved past its hysteresis by the second finger) wins.
  pinchThenPan(0);
  EXPECT_EQ(log.front(), "pan1");
  EXPECT_EQ(std::count(log.begin(), log.end(), "pinch1"), 0);
  // Allowed together, both recognise.
  log.clear();
  delegate->together = true;
  pinchThenPan(10);
  // Counted rather than compared as a whole log, because changes from both recognisers are mixed
  // in between.
  EXPECT_EQ(std::count(log.begin(), log.end(), "pan1"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "pinch1"), 1);
  // A pan that may not begin leaves the touches to the pinch.
  log.clear();
  delegate->together = false;
  delegate->begin = false;
  pinchThenPan(20);
  EXPECT_EQ(std::count(log.begin(), log.end(), "pan1"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "pinch1"), 1);
  // A pan that receives no touches sees nothing at all.
  log.clear();
  delegate->begin = true;
  delegate->receive = false;
  s.window->touchBegan(1, CGPointMake(100, 100), 30);
  // A 100 point move with one finger would start a pan if the touch reached it. The pinch is
  // silent too, having only one finger.
  s.window->touchMoved(1, CGPointMake(200, 100), 30.1);
  s.window->touchEnded(1, CGPointMake(200, 100), 30.2);
  EXPECT_TRUE(log.empty());
}

TEST(UIGestureRecognizer, DisablingCancelsARecognitionInProgress) {
  Scene s;
  std::vector<std::string> log;
  auto pan = s.add<UIPanGestureRecognizer>(log, "pan");
  s.window->touchBegan(1, CGPointMake(100, 100), 0);
  s.window->touchMoved(1, CGPointMake(150, 100), 0.1);
  // Disabling during the pan sends the cancelled state, "pan4". Enabling again does not pick the
  // finger up: the later move and lift add nothing, and a new touch would be needed.
  pan->setEnabled(false);
  pan->setEnabled(true);
  s.window->touchMoved(1, CGPointMake(200, 100), 0.2);
  s.window->touchEnded(1, CGPointMake(200, 100), 0.3);
  EXPECT_EQ(log, (std::vector<std::string>{"pan1", "pan4"}));
}

TEST(UIGestureRecognizer, TargetActionStopsWhenTheTargetIsGone) {
  Scene s;
  int calls = 0;
  auto tap = alloc<UITapGestureRecognizer>();
  {
    // Lives only inside this block. Once it is gone the recogniser still recognises taps but must
    // no longer run the action tied to it.
    auto target = alloc<NSObject>();
    tap->initWithTargetAction(target, [&](const Ref<UIGestureRecognizer>&) { ++calls; });
    s.view->addGestureRecognizer(tap);
    s.window->tapAtPoint(CGPointMake(10, 10), 0);
    EXPECT_EQ(calls, 1);
  }
  s.window->tapAtPoint(CGPointMake(10, 10), 5);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(tap->view(), s.view);
  // Removal also clears the recogniser's link back to its view.
  s.view->removeGestureRecognizer(tap);
  EXPECT_EQ(tap->view(), nullptr);
}

TEST(UIGestureRecognizer, AKeysLongPressLeavesItsButtonsTouchAlone) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  auto key = alloc<UIButton>()->initWithFrame(CGRectMake(10, 10, 60, 40));
  window->addSubview(key);
  std::vector<std::string> log;
  key->addTargetActionForControlEvents(
      nullptr, [&](const Ref<UIControl>&, UIEvent*) { log.push_back("down"); }, UIControlEventTouchDown);
  key->addTargetActionForControlEvents(
      nullptr, [&](const Ref<UIControl>&, UIEvent*) { log.push_back("up"); }, UIControlEventTouchUpInside);
  auto press = alloc<UILongPressGestureRecognizer>();
  press->init();
  press->setMinimumPressDuration(1.2);
  // Without this the press would cancel the button's touch when it begins, and "up" would never
  // follow "long".
  press->setCancelsTouchesInView(false);
  // The press also reports its end; logging only the start keeps one "long" for each hold.
  press->addAction([&](const Ref<UIGestureRecognizer>& g) {
    if (g->state() == UIGestureRecognizerStateBegan) log.push_back("long");
  });
  key->addGestureRecognizer(press);
  window->touchBegan(1, CGPointMake(30, 30), 0);
  // One second is past the default 0.5 s but short of the 1.2 s set above, so only the button's
  // own event is there.
  window->advanceTimeTo(1.0);
  EXPECT_EQ(log, (std::vector<std::string>{"down"}));
  window->advanceTimeTo(1.2);
  window->touchEnded(1, CGPointMake(30, 30), 1.5);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "long", "up"}));
  // A quick press right after is an ordinary press.
  log.clear();
  // The earlier long press must leave no trace: this tap is lifted before 1.2 s and gives no
  // "long".
  window->tapAtPoint(CGPointMake(30, 30), 3);
  EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST(UITouchDelivery, ASecondFingerReachesOnlyAViewThatTakesSeveralTouches) {
  for (bool multiple : {false, true}) {
    Scene s;
    s.view->setMultipleTouchEnabled(multiple);
    s.window->touchBegan(1, CGPointMake(100, 200), 0);
    s.window->touchBegan(2, CGPointMake(200, 200), 0.01);
    s.window->touchMoved(2, CGPointMake(220, 200), 0.02);
    s.window->touchEnded(2, CGPointMake(220, 200), 0.03);
    s.window->touchEnded(1, CGPointMake(100, 200), 0.04);
    // With one touch allowed, finger 2 is ignored from start to finish, its move and lift
    // included. With several allowed, its events come between the start and end of finger 1; it
    // landed 100 points away, so its tap count is 1 as well.
    const std::vector<std::string> one{"began1", "ended"}, two{"began1", "began1", "moved", "ended", "ended"};
    EXPECT_EQ(s.view->log, multiple ? two : one) << multiple;
  }
}

namespace {
// Records the motion events it hears and passes them on.
class MotionLogView : public UIView {
  NS_CLASS(MotionLogView, UIView)
 public:
  // Must be set before a motion event arrives, as the handlers write through it unchecked. A
  // pointer lets several views share one log.
  std::vector<std::string>* log = nullptr;
  std::string name;
  bool canBecomeFirstResponder() const override { return true; }
  void motionBegan(UIEventSubtype motion, UIEvent* event) override {
    log->push_back(name + " began " + std::to_string(motion));
    // The base class passes the event to the next responder. Logging first is what puts the inner
    // view before the outer one.
    UIView::motionBegan(motion, event);
  }
  void motionEnded(UIEventSubtype motion, UIEvent* event) override {
    log->push_back(name + " ended " + std::to_string(motion));
    UIView::motionEnded(motion, event);
  }
};
}  // namespace

TEST(UITouchDelivery, MotionGoesFromTheFirstResponderUpItsChain) {
  Scene s;
  std::vector<std::string> log;
  auto outer = alloc<MotionLogView>();
  outer->initWithFrame(CGRectMake(0, 0, 100, 100));
  auto inner = alloc<MotionLogView>();
  inner->initWithFrame(CGRectMake(0, 0, 10, 10));
  // One log for both views, so it shows their order and not just that each was called.
  outer->log = inner->log = &log;
  outer->name = "outer";
  inner->name = "inner";
  s.view->addSubview(outer);
  outer->addSubview(inner);
  // A motion event has no point to hit, so the first responder is where it starts.
  ASSERT_TRUE(inner->becomeFirstResponder());
  UIEvent event;
  event.setType(UIEventTypeMotion, UIEventSubtypeMotionShake);
  UIResponder::currentFirstResponder()->motionBegan(UIEventSubtypeMotionShake, &event);
  UIResponder::currentFirstResponder()->motionEnded(UIEventSubtypeMotionShake, &event);
  EXPECT_EQ(log, (std::vector<std::string>{"inner began 1", "outer began 1", "inner ended 1", "outer ended 1"}));
  EXPECT_EQ(event.type(), UIEventTypeMotion);
  // The first responder is shared by the whole process, so it is given up here to leave none for
  // the next test.
  inner->resignFirstResponder();
}
