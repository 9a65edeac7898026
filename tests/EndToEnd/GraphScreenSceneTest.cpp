// The graph tab end to end, offscreen on phone375: the equation's label and red curve, a double tap
// into the trace menu and "Find roots", a second double tap back to the labels, a drag, a pinch and
// a shake, with the window read back through the Settings fields; the plot-speed menu of an
// implicit graph.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/graphing/QVGraphInfo.h"
#include "Classes/graphing/graph/GraphViewController.h"
#include "Platform/CoreGraphics/CGImageCoding.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
CGFloat midY(const HostViewRecord& v) { return v.visibleFrame.origin.y + v.visibleFrame.size.height / 2; }

struct GraphScreenScene : OrbitrixAppScene {
  explicit GraphScreenScene(std::string device = "phone375") : OrbitrixAppScene(std::move(device), 2) {
    GraphViewController::forgetLastDoubleTapForTesting();
  }

  Ref<GraphView> canvas() const {
    for (const auto& tab : delegate->tabBarController()->viewControllers())
      if (auto graph = cast<GraphViewController>(tab)) return graph->graphView();
    return nullptr;
  }
  // The canvas point of a value pair, in screen points.
  CGPoint screenPoint(double x, double y) const {
    const QVGraphInfo window = canvas()->graphInfo();
    const CGRect frame = canvas()->frame();
    return CGPointMake(frame.origin.x + pointXForValueX(window, x), frame.origin.y + pointYForValueY(window, y));
  }
  // Whether a visible view shows the text once what waits has been drawn: the canvas sets its labels
  // as it draws.
  bool showsDrawn(const std::string& text) {
    for (int pass = 0; pass < 4 && host->drawPending(); ++pass) {
    }
    return shows(text);
  }
  std::string doubleTapAt(CGPoint p) {
    char line[64];
    std::snprintf(line, sizeof line, "double-tap %g %g\n", p.x, p.y);
    return play(line);
  }
  // The text of the field on the Settings row named so, scrolled into view.
  std::string settingsField(const std::string& name) {
    for (int step = 0; step < 24; ++step) {
      std::optional<HostViewRecord> label;
      for (const auto& v : host->visibleViews())
        if (v.kind == "label" && v.text == name && v.visibleFrame.origin.y > 70 && midY(v) < 667 - 60) label = v;
      if (label) {
        for (const auto& v : host->visibleViews())
          if (v.kind == "field" && std::abs(midY(v) - midY(*label)) < 20) return v.text;
        return "<no field>";
      }
      if (step < 12)
        host->drag(CGPointMake(187, 520), CGPointMake(187, 220));
      else
        host->drag(CGPointMake(187, 220), CGPointMake(187, 520));
    }
    return "<no row>";
  }
};

}  // namespace

TEST(GraphScreenScene, TraceDragPinchAndShakeOnTheGraphTab) {
  GraphScreenScene scene;
  // A new user's path: y1 entered on the Equations tab, then the Graph tab.
  ASSERT_EQ(scene.play("tap-text Equations\ntap-text y1(x)=\npress-key 2\npress-key x\ntap-text save\n"), "");
  EXPECT_TRUE(scene.shows("2x"));
  ASSERT_EQ(scene.play("tap-text Graph\nidle\n"), "");
  ASSERT_TRUE(scene.canvas());
  EXPECT_TRUE(scene.showsDrawn("y1(x)=2x"));

  // The curve is red: some device pixel across the line at x = 2 has equation colour 0.
  {
    auto shot = scene.host->snapshot();
    const CGPoint on = scene.screenPoint(2, 4);
    bool red = false;
    for (int dy = -3; dy <= 3 && !red; ++dy) {
      const CGPixel p = CGImageGetPixel(shot, static_cast<size_t>(on.x * 2), static_cast<size_t>(on.y * 2 + dy));
      red = p.r > 200 && p.g < 120 && p.b < 80;
    }
    EXPECT_TRUE(red);
  }

  // A double tap near the origin offers the trace options; "Find roots" moves the trace to x = 0.
  ASSERT_EQ(scene.doubleTapAt(scene.screenPoint(0.2, 0)), "");
  EXPECT_TRUE(scene.shows("Trace options"));
  ASSERT_EQ(scene.play("tap-text \"Find roots\"\nidle\n"), "");
  EXPECT_FALSE(scene.shows("Trace options"));
  EXPECT_TRUE(scene.showsDrawn("x=0"));
  EXPECT_TRUE(scene.showsDrawn("Double tap when done"));
  EXPECT_FALSE(scene.showsDrawn("y1(x)=2x"));

  // A second double tap, a second later, leaves trace mode and gives the labels back.
  ASSERT_EQ(scene.play("wait 1\n"), "");
  ASSERT_EQ(scene.doubleTapAt(scene.screenPoint(0.2, 0)), "");
  ASSERT_EQ(scene.play("idle\n"), "");
  EXPECT_TRUE(scene.showsDrawn("y1(x)=2x"));
  EXPECT_FALSE(scene.showsDrawn("Double tap when done"));
  EXPECT_FALSE(scene.shows("Trace options"));

  // A drag of 75 points to the right, then a phone spread of 15 points.
  ASSERT_EQ(scene.play("drag 150 300 225 300 8\npinch 100 115\nidle\n"), "");
  // However many steps, the canvas is drawn once and then rests.
  EXPECT_TRUE(scene.host->drawPending());
  EXPECT_FALSE(scene.host->drawPending());
  auto model = Model::m();
  // The pan's eight steps and one zoom step of 1.15^-1 about the centre, in their single precision.
  EXPECT_NEAR(model->xMinForGraph(), -12.704103007959347, 1e-12);
  EXPECT_NEAR(model->xMaxForGraph(), 4.7417201592257028, 1e-12);
  EXPECT_EQ(model->yMinForGraph(), -10);
  EXPECT_EQ(scene.canvas()->xMin(), model->xMinForGraph());
  ASSERT_EQ(scene.play("tap-text More\ntap-text Settings\n"), "");
  char shown[32];
  std::snprintf(shown, sizeof shown, "%g", model->xMinForGraph());
  EXPECT_EQ(scene.settingsField("Min X"), shown);

  // Back on the graph, a shake resets the window, which Settings then shows.
  ASSERT_EQ(scene.play("tap-text Graph\nshake\nidle\n"), "");
  EXPECT_EQ(model->xMinForGraph(), -10);
  EXPECT_EQ(scene.canvas()->xMin(), -10);
  ASSERT_EQ(scene.play("tap-text More\ntap-text Settings\n"), "");
  EXPECT_EQ(scene.settingsField("Min X"), "-10");
  EXPECT_EQ(scene.settingsField("Max Y"), "10");
}

TEST(GraphScreenScene, AnImplicitGraphOffersThePlotSpeeds) {
  GraphScreenScene scene;
  Model::m()->setGraphType(Model::kImplicitGraph);
  ASSERT_EQ(scene.play("tap-text Graph\nidle\n"), "");
  ASSERT_TRUE(scene.canvas());
  ASSERT_EQ(scene.play("double-tap 187 320\n"), "");
  EXPECT_TRUE(scene.shows("Options"));
  EXPECT_TRUE(scene.shows("Very slow plot"));
  ASSERT_EQ(scene.play("tap-text \"Slow plot\"\nidle\n"), "");
  EXPECT_FALSE(scene.shows("Options"));
  EXPECT_EQ(scene.canvas()->implicitGraphSpeedMultiplier(), 2);

  // The next display pass draws the alert away and the slower plot, and then the canvas rests.
  EXPECT_TRUE(scene.host->drawPending());
  EXPECT_FALSE(scene.host->drawPending());
}

TEST(GraphScreenScene, OnATabletTheCanvasFollowsARotation) {
  GraphScreenScene scene("tablet");
  ASSERT_EQ(scene.play("tap-text Graph\nidle\n"), "");
  ASSERT_TRUE(scene.canvas());
  const CGRect portrait = scene.canvas()->frame();
  EXPECT_EQ(portrait.size.width, 768);
  for (int pass = 0; pass < 4 && scene.host->drawPending(); ++pass) {
  }
  ASSERT_EQ(scene.play("rotate landscape\nidle\n"), "");
  // The canvas keeps to the space between the status bar and the tab bar, and is drawn again.
  const CGRect landscape = scene.canvas()->frame();
  EXPECT_EQ(landscape.origin.y, portrait.origin.y);
  EXPECT_EQ(landscape.size.width, 1024);
  EXPECT_EQ(landscape.size.height, portrait.size.height - (1024 - 768));
  EXPECT_TRUE(scene.host->drawPending());
}
