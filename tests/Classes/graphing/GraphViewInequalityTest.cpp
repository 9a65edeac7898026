#include <gtest/gtest.h>

#include <cmath>

#include "Classes/expression/UIAlertView_additions.h"
#include "Classes/graphing/GraphView.h"
#include "tests/Classes/graphing/GraphTestSupport.h"

using namespace graph_test;

namespace {
class InequalityTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    model->setGraphType(Model::kInequalityGraph);
  }
  // The pixel at the value point (x, y), away from region edges.
  CGPixel valueAt(const Drawing& d, const Ref<GraphView>& c, double x, double y) {
    return d.at(pointXForValueX(c->graphInfo(), x), pointYForValueY(c->graphInfo(), y));
  }
};
}  // namespace

TEST_F(InequalityTest, RegionsAreShadedInTheirColourAndMixMultipliedOnWhiteAndAddedOnBlack) {
  // y > x² in colour 0 and y < sin(x) + 2 in colour 1; (0, 1) lies in both, (0, 5) only in the
  // first, (5, −5) only in the second, (5, 8) in neither.
  setInequality(*model, 0, {"y"}, 1, {"x", "^", "2"});
  setInequality(*model, 1, {"y"}, 3, {"sin(", "x", ")", "+", "2"});
  model->setDrawInequalityBoundaries(false);
  struct Case {
    bool black;
    double x, y;
    int r, g, b;
  } cases[] = {
      {false, 0, 5, 255, 172, 155}, {false, 5, -5, 155, 210, 255}, {false, 0, 1, 155, 142, 155},
      {false, 5, 8, 255, 255, 255}, {true, 0, 5, 100, 17, 0},      {true, 5, -5, 0, 55, 100},
      {true, 0, 1, 100, 72, 100},   {true, 5, 8, 0, 0, 0},
  };
  for (const Case& c : cases) {
    model->setGraphBackgroundIsBlack(c.black);
    auto canvas = makeCanvas();
    auto d = draw(canvas);
    // Away from grid lines: (0, y) lies on the axis, so read just beside it.
    const CGPixel p = valueAt(d, canvas, c.x + 0.27, c.y + 0.23);
    EXPECT_TRUE(near(p, c.r, c.g, c.b, 2)) << c.black << " at " << c.x << ", " << c.y << ": " << text(p);
  }
}

TEST_F(InequalityTest, AStrictSignDrawsADottedBoundaryAndAWeakOneASolidOneInTheEquationColour) {
  for (int type : {1, 0}) {  // ">" then "≥"
    setInequality(*model, 0, {"y"}, type, {"2", ".", "5"});
    auto canvas = makeCanvas();
    auto d = draw(canvas, 2);
    // y = 2.5 is point 224.25: rows 0 to 224 are shaded, and the boundary runs half a point
    // above the first row that is not, clear of the grid lines at whole values.
    const float row = std::floor(pointYForValueY(canvas->graphInfo(), 2.5)) + 0.5f;
    int onLine = 0, total = 0;
    for (float x = 20; x < 160; x += 0.5f, ++total) {
      const CGPixel p = d.at(x, row);
      onLine += p.r == 255 && p.g == 43 && p.b == 0;
    }
    if (type == 0)
      EXPECT_GT(onLine, total * 9 / 10) << "solid: the boundary's own colour over the shading";
    else
      EXPECT_LT(onLine, total * 6 / 10) << "dotted: 10 on, 10 off";
    EXPECT_GT(onLine, total * 4 / 10);
  }
  model->setDrawInequalityBoundaries(false);
  EXPECT_EQ(model->inequalityBoundaryTypeForInequality(parse({"y", ">", "x"})), 0);
}

TEST_F(InequalityTest, ShadingAComplexSideRaisesTheAlertOnceAndGoesOn) {
  UIAlertView_additions::resetShownAlertsForTesting();
  setInequality(*model, 0, {"y"}, 1, {"sqrt(", "x", ")"});
  auto canvas = makeCanvas();
  draw(canvas);
  draw(canvas);
  const auto alerts = UIAlertView_additions::shownAlertTexts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0], "This calculator does not define inequalities on complex numbers.");
  EXPECT_EQ(canvas->hashmarkLabelArray().size(), 8u) << "the axes are drawn after the shading";
  UIAlertView_additions::resetShownAlertsForTesting();
}
