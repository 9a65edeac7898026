/*
 * Drives HXGraphTouchInterpreter with made-up touches and checks which pans and zooms reach its
 * delegate. Fingers builds the touches and passes them to the interpreter's began, moved and ended
 * methods; the interpreter answers by calling RecordingPlot, whose two lists the tests read. The
 * expected numbers depend on the moves before them, because once a step is reported the next one
 * is measured from the fingers' new position. The tests vary the number of fingers, the pinch's
 * slope, the device, the same-scale setting and the time between double taps.
 */
#include "Classes/statistics/plots/HXGraphTouchInterpreter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIView.h"
#include "tests/Classes/statistics/StatTestSupport.h"
#include "tests/QVLibrary/layout/DeviceScope.h"

using namespace stat_test;

namespace {

// A plot that records what it is asked to do.
class RecordingPlot : public UIView, public HXGraphTouchInterpreterDelegate {
 public:
  void moveByVector(CGPoint v) override { moves.push_back(v); }
  void zoomByXFactorYFactor(double x, double y) override { zooms.push_back({x, y}); }
  std::vector<CGPoint> moves;
  std::vector<std::pair<double, double>> zooms;
};

// Fingers on the plot, delivered as a window delivers them: every event carries all the touches.
class Fingers {
 public:
  explicit Fingers(const Ref<HXGraphTouchInterpreter>& interpreter) : interpreter_(interpreter) {}
  void down(std::vector<CGPoint> points, long tapCount = 1) {
    touches_.clear();
    for (const auto& p : points) {
      // Identifiers keep counting from one gesture to the next, so new fingers share none with the
      // last ones; within a gesture the first point has the lowest.
      touches_.push_back(alloc<UITouch>()->initWithIdentifier(next_++, nullptr, nullptr, p, 0, tapCount));
    }
    // Identifiers, not the order of the list, say which finger is first.
    std::reverse(touches_.begin(), touches_.end());
    // Set once per gesture: move() changes these same touch objects in place, so the event needs
    // no new list.
    event_.setAllTouches(touches_);
    interpreter_->handleTouchesBeganWithEvent(touches_, &event_);
  }
  void move(std::vector<CGPoint> points) {
    // touches_ is in reverse order of identifiers; points are given in finger order.
    for (size_t i = 0; i < points.size(); ++i) {
      // With two fingers, points[0] goes to touches_[1] and points[1] to touches_[0]. There must
      // be no more points than fingers down, or the unsigned index wraps.
      touches_[touches_.size() - 1 - i]->updateWith(UITouchPhaseMoved, points[i], 0);
    }
    interpreter_->handleTouchesMovedWithEvent(touches_, &event_);
  }
  void up() { interpreter_->handleTouchesEndedWithEvent(touches_, &event_); }

 private:
  Ref<HXGraphTouchInterpreter> interpreter_;
  UITouchSet touches_;
  UIEvent event_;
  long next_ = 1;
};

struct Plot {
  Plot() {
    view = std::make_shared<RecordingPlot>();
    view->initWithFrame(CGRectMake(0, 0, 375, 500));
    interpreter = alloc<HXGraphTouchInterpreter>()->init();
    interpreter->setGraphTouchInterpreterDelegate(view);
  }
  // Declared before the interpreter and so destroyed after it: this reference keeps the delegate
  // alive while the interpreter is in use.
  std::shared_ptr<RecordingPlot> view;
  Ref<HXGraphTouchInterpreter> interpreter;
};

TEST_F(StatTest, APinchZoomsOnceTheFingersHaveMovedAPinchDelta) {
  Plot plot;
  Fingers fingers(plot.interpreter);
  fingers.down({{100, 300}, {200, 300}});
  fingers.move({{93, 300}, {200, 300}});  // 7 points
  fingers.move({{86, 300}, {200, 300}});  // 14
  // The distance went from 100 to 107 to 114. Steps too small to zoom are not lost: one more point
  // completes the 15.
  EXPECT_TRUE(plot.view->zooms.empty());
  fingers.move({{85, 300}, {200, 300}});  // 15: one step, x only
  ASSERT_EQ(plot.view->zooms.size(), 1u);
  EXPECT_FLOAT_EQ(plot.view->zooms[0].first, 1 / 1.15f);
  EXPECT_EQ(plot.view->zooms[0].second, 1);
  // Pinching in by 30 points zooms out by 1.15².
  fingers.move({{115, 300}, {200, 300}});
  // Measured from 115, the distance at the last zoom, not from the initial 100: 115 to 85 is two
  // steps of 15.
  ASSERT_EQ(plot.view->zooms.size(), 2u);
  EXPECT_FLOAT_EQ(plot.view->zooms[1].first, 1.15f * 1.15f);
}

TEST_F(StatTest, ThePinchsSlopeChoosesTheAxes) {
  struct Case {
    const char* what;
    std::vector<CGPoint> from, to;
    bool sameScale;
    bool zoomsX, zoomsY;
  };
  // Each pair spreads by slightly more than 15 points, enough for one zoom: 100 to 116 vertically,
  // about 141.4 to 157 diagonally, about 100.5 to 116.4 horizontally. With the same scale on, even
  // a vertical pinch is reported in the x factor alone.
  const Case cases[] = {
      {"vertical", {{200, 100}, {200, 200}}, {{200, 92}, {200, 208}}, false, false, true},
      {"diagonal", {{100, 100}, {200, 200}}, {{95, 94}, {205, 206}}, false, true, true},
      {"horizontal", {{100, 200}, {200, 210}}, {{92, 200}, {208, 210}}, false, true, false},
      {"vertical, same scale", {{200, 100}, {200, 200}}, {{200, 92}, {200, 208}}, true, true, false},
  };
  for (const auto& c : cases) {
    Model::m()->setSameScaleXAndY(c.sameScale);
    Plot plot;
    Fingers fingers(plot.interpreter);
    fingers.down(c.from);
    fingers.move(c.to);
    ASSERT_EQ(plot.view->zooms.size(), 1u) << c.what;
    EXPECT_EQ(plot.view->zooms[0].first < 1, c.zoomsX) << c.what;
    EXPECT_EQ(plot.view->zooms[0].second < 1, c.zoomsY) << c.what;
    // The choice of axes lasts for one zoom; the next step decides again from the slope it finds.
    EXPECT_EQ(plot.interpreter->zoomMode(), HXGraphTouchInterpreter::kZoomUndecided) << c.what;
  }
}

TEST_F(StatTest, ATabletPinchesInLargerStepsAndFactorsAreBounded) {
  DeviceScope tablet("tablet");
  Plot plot;
  EXPECT_EQ(plot.interpreter->pinchDelta(), 30);
  Fingers fingers(plot.interpreter);
  fingers.down({{100, 300}, {200, 300}});
  // 129 points apart, 29 more than at the start and one short of a step.
  fingers.move({{71, 300}, {200, 300}});
  EXPECT_TRUE(plot.view->zooms.empty());
  fingers.move({{70, 300}, {200, 300}});
  ASSERT_EQ(plot.view->zooms.size(), 1u);
  EXPECT_FLOAT_EQ(plot.view->zooms[0].first, 1 / 1.09f);
  // A huge spread in one step gives 1.09^(−1000/30), far below 0.1: the factor becomes 0.16777216.
  fingers.move({{-930, 300}, {200, 300}});
  ASSERT_EQ(plot.view->zooms.size(), 2u);
  EXPECT_FLOAT_EQ(plot.view->zooms[1].first, 0.16777216f);
  // From 1130 points to 10 is 1120 inwards, and 1.09^(1120/30) is about 25; the bounded factor is
  // the reciprocal of 0.16777216.
  fingers.move({{190, 300}, {200, 300}});
  ASSERT_EQ(plot.view->zooms.size(), 3u);
  EXPECT_FLOAT_EQ(plot.view->zooms[2].first, 5.9604645f);
}

TEST_F(StatTest, SmallPanStepsAddUpAndThreeFingersDoNothing) {
  Plot plot;
  Fingers fingers(plot.interpreter);
  fingers.down({{100, 100}});
  fingers.move({{101.5, 100}});
  EXPECT_TRUE(plot.view->moves.empty());
  fingers.move({{102.5, 100}});
  ASSERT_EQ(plot.view->moves.size(), 1u);
  // The 1.5 points held back are included, and x changes sign: a finger going right moves the
  // window left.
  EXPECT_EQ(plot.view->moves[0], CGPointMake(-2.5, 0));
  fingers.move({{102.5, 110}});  // the content follows the finger: y comes unchanged
  ASSERT_EQ(plot.view->moves.size(), 2u);
  EXPECT_EQ(plot.view->moves[1], CGPointMake(0, 10));
  fingers.up();
  EXPECT_EQ(plot.interpreter->touchLocation(), CGPointMake(-1, -1));

  fingers.down({{100, 100}, {200, 200}, {300, 300}});
  fingers.move({{10, 10}, {250, 250}, {390, 390}});
  // Still the two moves from the first gesture, although these fingers travel far enough to pan or
  // pinch.
  EXPECT_EQ(plot.view->moves.size(), 2u);
  EXPECT_TRUE(plot.view->zooms.empty());
}

TEST_F(StatTest, ASecondDoubleTapWithinASecondKeepsTheGesture) {
  ScopedManualRunLoopClock clock;
  Plot plot;
  Fingers fingers(plot.interpreter);
  // Leave far behind any double tap of an earlier test: this one resets and starts the date.
  clock.advance(100);
  fingers.down({{50, 50}}, 2);
  fingers.up();
  EXPECT_EQ(plot.interpreter->touchLocation(), CGPointMake(-1, -1));

  clock.advance(0.999);
  fingers.down({{60, 60}}, 2);
  fingers.up();
  EXPECT_EQ(plot.interpreter->touchLocation(), CGPointMake(60, 60));  // kept

  clock.advance(1.0);  // a full second after the last one: reset again
  fingers.down({{70, 70}}, 2);
  fingers.up();
  EXPECT_EQ(plot.interpreter->touchLocation(), CGPointMake(-1, -1));

  fingers.down({{80, 80}});
  // Cancelling has to work without touches or an event, and it forgets the location just as
  // lifting the finger does.
  plot.interpreter->handleTouchesCancelledWithEvent({}, nullptr);
  EXPECT_EQ(plot.interpreter->touchLocation(), CGPointMake(-1, -1));
}

}  // namespace
