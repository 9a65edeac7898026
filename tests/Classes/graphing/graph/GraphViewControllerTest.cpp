// The graph screen's gestures and menus, with fingers on the window and a manual clock.

#include "Classes/graphing/graph/GraphViewController.h"

#include <gtest/gtest.h>

#include <limits>

#include "Platform/UIKit/UITouch.h"
#include "tests/Classes/graphing/graph/GraphScreenTestSupport.h"
#include "tests/QVLibrary/layout/DeviceScope.h"

using namespace graph_screen_test;
using graph_test::setEntry;

namespace {
// Builds on the screen, canvas, model and clock of GraphScreenTest. The model and the canvas each
// keep their own window bounds, so a test that writes to the model must make the canvas read them
// again, for instance with readBoundsFromModel().
class GraphViewControllerTest : public GraphScreenTest {
 protected:
  // Four bounds copied by value, so a window taken before a gesture keeps its old numbers while
  // the model changes.
  struct Window {
    double xMin, xMax, yMin, yMax;
  };
  Window modelWindow() {
    return {model->xMinForGraph(), model->xMaxForGraph(), model->yMinForGraph(), model->yMaxForGraph()};
  }
  // The centre of the canvas, in window points.
  CGPoint middle() { return CGPointMake(187.5, 20 + 299); }
  // Null when no alert is showing and also when several are, so ASSERT_TRUE on the result catches
  // a missing menu and a doubled one alike.
  Ref<UIAlertView> onlyAlert() {
    auto alerts = UIAlertView::visibleAlerts();
    return alerts.size() == 1 ? alerts[0] : nullptr;
  }
};
}  // namespace

// The canvas ends at 20 + 598 = 618 points from the top, where the tab bar begins. It has to be
// first responder because shakes are delivered to whichever responder is first.
TEST_F(GraphViewControllerTest, TheCanvasFillsTheSpaceBetweenTheStatusBarAndTheTabBar) {
  show();
  EXPECT_EQ(screen->title(), "Graph");
  EXPECT_EQ(canvas()->frame(), CGRectMake(0, 20, 375, 598));
  EXPECT_TRUE(canvas()->isMultipleTouchEnabled());
  EXPECT_TRUE(canvas()->isFirstResponder());
}

TEST_F(GraphViewControllerTest, APanMovesTheWindowSoThatTheCurveFollowsTheFinger) {
  show();
  // 75 points right in 8 steps, then 60 points down, from the default window.
  drag(middle(), CGPointMake(middle().x + 75, middle().y));
  // The default window runs from -10 to about 10.0627 in x. 75 of 375 points is a fifth of that
  // 20.0627, so both x bounds drop by 4.0125 and the width stays the same.
  EXPECT_DOUBLE_EQ(model->xMinForGraph(), -14.012539386749268);
  EXPECT_DOUBLE_EQ(model->xMaxForGraph(), 6.050156538015623);
  EXPECT_DOUBLE_EQ(model->yMinForGraph(), -10);
  drag(middle(), CGPointMake(middle().x, middle().y + 60));
  // 60 of 598 points of a y range of 20 is 2.0067. Both bounds rise, since window points grow
  // downwards while the graph's y grows upwards.
  EXPECT_DOUBLE_EQ(model->yMinForGraph(), -7.993310928344727);
  EXPECT_DOUBLE_EQ(model->yMaxForGraph(), 12.006689071655273);
  EXPECT_EQ(canvas()->xMin(), model->xMinForGraph());
}

// A move below two points is held back, not dropped: 1.5 points change nothing, and at 2.5 the
// whole distance from the touch-down is applied in one step.
TEST_F(GraphViewControllerTest, SmallMovesAddUpUntilTheFingerHasGoneTwoPoints) {
  show();
  const Window before = modelWindow();
  down(1, middle());
  moveTo(1, CGPointMake(middle().x + 1.5, middle().y));
  EXPECT_EQ(model->xMinForGraph(), before.xMin);
  moveTo(1, CGPointMake(middle().x + 2.5, middle().y));
  // One step of 2.5 points, formed in single precision.
  const float step = static_cast<float>(before.xMax - before.xMin) * 2.5f / 375;
  EXPECT_DOUBLE_EQ(model->xMinForGraph(), before.xMin - step);
  up(1, CGPointMake(middle().x + 2.5, middle().y));
}

// A pinch has to change the distance between the fingers by a full 15 points before it zooms, so
// 100 to 114 is ignored and 100 to 115 gives exactly one step.
TEST_F(GraphViewControllerTest, APhonePinchZoomsOncePerFifteenPoints) {
  show();
  const Window before = modelWindow();
  pinch(100, 114);
  EXPECT_EQ(model->xMinForGraph(), before.xMin) << "14 points do nothing";
  pinch(100, 115);
  // One step divides the half range by 1.15 about a fixed centre: 10.0313 becomes 8.7229 around
  // 0.0313. The y range stays exactly as it was because the pinch is horizontal.
  EXPECT_DOUBLE_EQ(model->xMinForGraph(), -8.69156362121008);
  EXPECT_DOUBLE_EQ(model->xMaxForGraph(), 8.754259545974971);
  EXPECT_EQ(model->yMinForGraph(), before.yMin);
  EXPECT_EQ(model->yMaxForGraph(), before.yMax);
}

TEST_F(GraphViewControllerTest, ATabletPinchStepsEveryThirtyPointsByPowersOfOnePointOhNine) {
  // The tablet has to be in force before show(), since the step distance and the zoom factor both
  // depend on the device.
  DeviceScope tablet("tablet");
  show();
  const Window before = modelWindow();
  EXPECT_EQ(screen->pinchDelta(), 30);
  pinch(200, 229);
  EXPECT_EQ(model->xMinForGraph(), before.xMin);
  pinch(200, 230);
  const double centre = (before.xMin + before.xMax) / 2;
  // One step of spreading raises 1.09 to the power -1, so the half range shrinks to about 0.917 of
  // itself. The casts repeat the single-precision rounding that the expected bound depends on.
  const float factor = static_cast<float>(std::pow(static_cast<double>(1.09f), -1.0));
  EXPECT_DOUBLE_EQ(model->xMaxForGraph(), centre + (before.xMax - centre) * factor);
}

// A level pinch zooms x, an upright one y, and one at 45 degrees both. With equal scales even the
// upright pinch changes x, because y is derived from x afterwards.
TEST_F(GraphViewControllerTest, TheDirectionOfThePinchChoosesTheAxes) {
  struct Case {
    CGFloat degrees;
    bool sameScale;
    bool x, y;
  };
  for (const Case& c : std::vector<Case>{
           {0, false, true, false}, {90, false, false, true}, {45, false, true, true}, {90, true, true, false}}) {
    // A fresh model per case undoes the zoom of the case before. It is installed before show(),
    // and the scale setting goes on the new model, not the old one.
    model = Model::installFreshModelForTesting();
    model->setSameScaleXAndY(c.sameScale);
    show();
    const Window before = modelWindow();
    pinch(100, 130, 8, c.degrees);
    // An axis left alone keeps its range up to the rounding of the centre and half range.
    auto zoomed = [](double after, double was) { return std::fabs(after - was) > 1e-9; };
    EXPECT_EQ(zoomed(model->xMaxForGraph(), before.xMax), c.x) << c.degrees << " " << c.sameScale;
    if (!c.sameScale) {
      EXPECT_EQ(zoomed(model->yMaxForGraph(), before.yMax), c.y) << c.degrees;
    } else {
      // The redraw then fits y to x.
      displayPass();
      // Units per point on each axis, over the canvas's 375 by 598 points. A ratio of 1 means that
      // a circle would be drawn round.
      const double xScale = (model->xMaxForGraph() - model->xMinForGraph()) / 375;
      const double yScale = (model->yMaxForGraph() - model->yMinForGraph()) / 598;
      EXPECT_NEAR(yScale / xScale, 1, 1e-6);
    }
  }
}

// The smallest half range grows with the distance from the origin: a centre of 1e12 times 1e-10 is
// 100. Doubles near 1e12 lie about 1.2e-4 apart, so a much narrower window would soon have too few
// distinct x values to plot.
TEST_F(GraphViewControllerTest, ZoomingIntoAFarWindowStopsAtAHalfRangeOfItsCentreTimesTenToTheMinusTen) {
  model->setXMinForGraph(1e12 - 1e-3);
  model->setXMaxForGraph(1e12 + 1e-3);
  show();
  // Halving the half range of 1e-3 would give 5e-4. The limit wins, so this zoom in actually
  // widens the window to 100 on either side.
  canvas()->zoom(0.5, 1);
  EXPECT_DOUBLE_EQ(model->xMaxForGraph() - 1e12, 100);
  EXPECT_DOUBLE_EQ(1e12 - model->xMinForGraph(), 100);
}

// A step whose result is not finite is dropped whole, leaving the model and the canvas at the
// bounds they had.
TEST_F(GraphViewControllerTest, StepsThatWouldMakeTheWindowInfiniteAreIgnored) {
  show();
  // Writes the four bounds to the model and then has the canvas read them. Without that last call
  // the canvas would zoom or pan from its previous window.
  auto set = [&](double xMin, double xMax, double yMin, double yMax) {
    model->setXMinForGraph(xMin);
    model->setXMaxForGraph(xMax);
    model->setYMinForGraph(yMin);
    model->setYMaxForGraph(yMax);
    canvas()->readBoundsFromModel();
  };
  // Zooming out of a window near the largest doubles.
  set(-1e308, 1e308, -10, 10);
  // The range of 2e308 is already past the largest double, about 1.8e308, and the zoom would ask
  // for still more.
  canvas()->zoom(5.9604645, 1);
  EXPECT_EQ(model->xMaxForGraph(), 1e308);
  EXPECT_EQ(canvas()->xMax(), 1e308);
  // A y range beyond the float range makes a pan step infinite.
  set(-10, 10, -1e38, 3e38);
  // The y range of 4e38 exceeds the largest float, about 3.4e38, so the single-precision step
  // overflows although both bounds are ordinary doubles.
  canvas()->move(0, 10);
  EXPECT_EQ(model->yMinForGraph(), -1e38);
  EXPECT_EQ(canvas()->yMin(), -1e38);
  // A step that stays finite passes.
  canvas()->zoom(0.5, 0.5);
  // The centre is 1e38 and the half range 2e38. Halved, it reaches from 0 to 2e38, so an ignored
  // step does not block later ones.
  EXPECT_DOUBLE_EQ(model->yMaxForGraph(), 2e38);
}

// The double tap traces the column under the finger before the menu is answered. The buttons only
// decide which trace mode follows, so Cancel leaves the traced column at 200.
TEST_F(GraphViewControllerTest, ADoubleTapOnAFunctionGraphTracesAndOffersTheTraceMenu) {
  setEntry(model->equations(), 0, {"x", "^", "2", "-", "1"});
  show();
  doubleTap(CGPointMake(200, 300));
  auto alert = onlyAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title(), "Trace options");
  EXPECT_EQ(alert->message(), "");
  std::vector<std::string> buttons;
  for (NSInteger i = 0; i < alert->numberOfButtons(); ++i) buttons.push_back(alert->buttonTitleAtIndex(i));
  EXPECT_EQ(buttons, (std::vector<std::string>{"Cancel", "Find roots", "Find intersections", "Find minima and maxima",
                                               "Just trace the graph"}));
  EXPECT_EQ(canvas()->screenXForTracing(), 200);
  // "Cancel" leaves trace mode off, though the column was traced.
  alert->clickButtonAtIndex(0);
  EXPECT_EQ(canvas()->traceMode(), 0);
  EXPECT_EQ(canvas()->screenXForTracing(), 200);
}

TEST_F(GraphViewControllerTest, EachTraceButtonChoosesItsMode) {
  show();
  struct Case {
    NSInteger index;
    int mode;
  };
  // The button order is not the mode order: the last button, 4, gives plain tracing, mode 1, and
  // the three searches give 2 to 4. Index 7 lies past the menu and leaves mode 0.
  for (const Case& c : std::vector<Case>{{1, 2}, {2, 3}, {3, 4}, {4, 1}, {7, 0}}) {
    canvas()->setTraceMode(0);
    // Clears the pending redraw left by setTraceMode() or by the previous case, so the rectangle
    // checked below comes from the button alone.
    displayPass();
    screen->functionTraceAlertClickedButtonAtIndex(c.index);
    EXPECT_EQ(canvas()->traceMode(), c.mode) << c.index;
    EXPECT_FALSE(CGRectIsNull(canvas()->needsDisplayRect())) << "every button but Cancel redraws: " << c.index;
  }
}

// The one-second wait runs from the last double tap, whether or not that one was acted on. Taps at
// 0, 0.9, 1.8 and 2.8 seconds are therefore taken, ignored, ignored and taken.
TEST_F(GraphViewControllerTest, DoubleTapsWithinASecondOfTheLastAreIgnoredEvenWhenIgnored) {
  setEntry(model->equations(), 0, {"x"});
  show();
  canvas()->setTraceMode(1);
  doubleTap(middle());
  EXPECT_EQ(canvas()->traceMode(), 0) << "a double tap ends trace mode";
  canvas()->setTraceMode(1);
  clock.advance(0.9);
  doubleTap(middle());
  EXPECT_EQ(canvas()->traceMode(), 1) << "0.9 s after the first";
  // This tap comes 1.8 seconds after the one that was acted on. It is still ignored, because the
  // ignored tap at 0.9 restarted the wait.
  clock.advance(0.9);
  doubleTap(middle());
  EXPECT_EQ(canvas()->traceMode(), 1) << "0.9 s after the ignored second";
  clock.advance(1);
  doubleTap(middle());
  EXPECT_EQ(canvas()->traceMode(), 0) << "exactly one second after the last";
}

TEST_F(GraphViewControllerTest, ATripleTapIsNoDoubleTap) {
  show();
  canvas()->setTraceMode(1);
  // The taps are made one by one with the same finger, so that the third continues the run begun
  // by the first two. Only the second acts as a double tap.
  down(9, middle());
  up(9, middle());
  down(9, middle());
  up(9, middle());
  EXPECT_EQ(canvas()->traceMode(), 0);
  canvas()->setTraceMode(1);
  clock.advance(0.2);
  down(9, middle());
  up(9, middle());
  EXPECT_EQ(canvas()->traceMode(), 1) << "the third tap of the run";
}

// The double tap's menu depends on the graph type: implicit graphs offer speeds, and polar,
// parametric and inequality graphs show nothing.
TEST_F(GraphViewControllerTest, AnImplicitGraphOffersThePlotSpeedsAndOtherGraphsNoMenu) {
  model->setGraphType(Model::kImplicitGraph);
  show();
  doubleTap(middle());
  auto alert = onlyAlert();
  ASSERT_TRUE(alert);
  EXPECT_EQ(alert->title(), "Options");
  EXPECT_EQ(alert->message(),
            "A slower plot is more accurate for some functions, especially if the graph has small features.");
  EXPECT_EQ(alert->buttonTitleAtIndex(0), "Normal plot speed");
  EXPECT_EQ(alert->buttonTitleAtIndex(2), "Very slow plot");
  alert->clickButtonAtIndex(2);
  EXPECT_EQ(canvas()->implicitGraphSpeedMultiplier(), 5);

  // A slower speed redraws at once; a faster one waits for another reason to redraw.
  struct Case {
    NSInteger index;
    double multiplier;
    bool redraws;
  };
  // The order of the cases matters, because each speed is compared with the one before it.
  // Starting from 5, the multipliers go 2, 10, 1 and 5, so the redraws alternate between no and
  // yes.
  for (const Case& c : std::vector<Case>{{1, 2, false}, {3, 10, true}, {0, 1, false}, {2, 5, true}}) {
    displayPass();
    screen->impliedTraceAlertClickedButtonAtIndex(c.index);
    EXPECT_EQ(canvas()->implicitGraphSpeedMultiplier(), c.multiplier) << c.index;
    EXPECT_EQ(!CGRectIsNull(canvas()->needsDisplayRect()), c.redraws) << c.index;
  }

  for (int type : {Model::kPolarGraph, Model::kParametricGraph, Model::kInequalityGraph}) {
    for (const auto& a : UIAlertView::visibleAlerts()) a->dismissWithClickedButtonIndexAnimated(0, false);
    model->setGraphType(type);
    // Moves past the one-second wait. Otherwise the tap could be ignored for its timing, and the
    // absence of a menu would prove nothing about the graph type.
    clock.advance(2);
    doubleTap(middle());
    EXPECT_TRUE(UIAlertView::visibleAlerts().empty()) << type;
  }
}

// The same drag that would pan the window now moves the traced column to the finger's last x, 150,
// and leaves the bounds alone.
TEST_F(GraphViewControllerTest, InTraceModeFingersTraceInsteadOfPanning) {
  setEntry(model->equations(), 0, {"x"});
  show();
  canvas()->setTraceMode(1);
  const Window before = modelWindow();
  drag(CGPointMake(100, 300), CGPointMake(150, 300));
  EXPECT_EQ(model->xMinForGraph(), before.xMin);
  EXPECT_EQ(canvas()->screenXForTracing(), 150);
}

TEST_F(GraphViewControllerTest, AShakeResetsTheWindowOnlyWhenTheSettingAllows) {
  model->setXMinForGraph(3);
  show();
  // Sends the shake to the current first responder, as the system does, so the test also depends
  // on the canvas having taken that role when the screen appeared.
  auto shake = [&] {
    UIEvent event;
    event.setType(UIEventTypeMotion, UIEventSubtypeMotionShake);
    UIResponder::currentFirstResponder()->motionEnded(UIEventSubtypeMotionShake, &event);
  };
  model->setShakeToResetGraph(false);
  shake();
  EXPECT_EQ(model->xMinForGraph(), 3);
  model->setShakeToResetGraph(true);
  shake();
  EXPECT_EQ(model->xMinForGraph(), -10);
  EXPECT_EQ(canvas()->xMin(), -10);
}

TEST_F(GraphViewControllerTest, AppearingLeavesTraceModeAndRedrawsUnlessJustLoaded) {
  show();
  EXPECT_FALSE(screen->recentLoadDate()) << "cleared when first shown";
  canvas()->setTraceMode(3);
  // Only the model changes here. The canvas picks up -2 when the screen appears for the second
  // time.
  model->setXMinForGraph(-2);
  displayPass();
  screen->beginAppearanceTransition(false, false);
  screen->endAppearanceTransition();
  EXPECT_FALSE(canvas()->isFirstResponder());
  screen->beginAppearanceTransition(true, false);
  screen->endAppearanceTransition();
  EXPECT_EQ(canvas()->traceMode(), 0);
  EXPECT_EQ(canvas()->xMin(), -2) << "a screen shown again reads the model's window";
  EXPECT_TRUE(canvas()->isFirstResponder());
}

// Loading the view starts a five-second spell in which the first appearance trusts the bounds just
// loaded. At 4.9 seconds the canvas keeps its own, and at exactly 5.0 it reads the model again.
TEST_F(GraphViewControllerTest, TheFirstShowingRedrawsOnlyWhenTheViewLoadedFiveSecondsBefore) {
  for (auto [wait, reads] : {std::pair{4.9, false}, std::pair{5.0, true}}) {
    auto fresh = alloc<GraphViewController>()->init();
    fresh->view();
    model->setXMinForGraph(-3);
    // Gives the canvas bounds that differ from the model's -3, so that xMin() tells whether the
    // appearance read the model.
    fresh->graphView()->setGraphBounds(-7, 7, -7, 7);
    clock.advance(wait);
    fresh->beginAppearanceTransition(true, false);
    fresh->endAppearanceTransition();
    EXPECT_EQ(fresh->graphView()->xMin(), reads ? -3 : -7) << wait;
  }
}

// With no pair of touches to measure, the method returns the marker -666, which no real distance
// can equal because distances are not negative.
TEST_F(GraphViewControllerTest, TheDistanceOfAnythingButTwoTouchesIsReported) {
  show();
  EXPECT_EQ(screen->distanceBetweenTouches({}), -666);
}
