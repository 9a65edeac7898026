#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "Classes/graphing/GraphView.h"
#include "Classes/graphing/HXHashmarkDrawer.h"
#include "Classes/graphing/QVAxisTicks.h"
#include "Platform/Foundation/NSNumber.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "tests/Classes/graphing/GraphTestSupport.h"

using namespace graph_test;

namespace {
class PolarGridTest : public GraphTest {
 protected:
  void SetUp() override {
    GraphTest::SetUp();
    model->setGraphType(Model::kPolarGraph);
  }
  void setWindow(double xMin, double xMax, double yMin, double yMax) {
    model->setXMinForGraph(xMin), model->setXMaxForGraph(xMax);
    model->setYMinForGraph(yMin), model->setYMaxForGraph(yMax);
  }
};

double spacingOf(const Ref<NSDictionary>& d) { return d->objectForKey<NSNumber>("hashmarkSpacing")->doubleValue(); }
}  // namespace

TEST_F(PolarGridTest, RaysAreLabelledInFractionsOfPiOrInDegreesAndCirclesWithoutMinusSigns) {
  auto canvas = makeCanvas();
  draw(canvas);
  EXPECT_EQ(
      labelTexts(canvas->hashmarkLabelArray()),
      (std::vector<std::string>{"0",     "π/6", "π/3", "π/2", "2π/3", "5π/6", "π", "7π/6", "4π/3", "3π/2", "5π/3",
                                "11π/6", "10",  "8",   "6",   "4",    "2",    "2", "4",    "6",    "8",    "10"}));
  model->setAngleMode(1);
  draw(canvas);
  const auto texts = labelTexts(canvas->hashmarkLabelArray());
  ASSERT_GE(texts.size(), 12u);
  for (int k = 0; k < 12; ++k) EXPECT_EQ(texts[k], std::to_string(30 * k) + "°");
  EXPECT_TRUE(canvas->showedDegreeNotice()) << "a polar graph in degrees always says so";
}

TEST_F(PolarGridTest, RaysLeavingTooCloseToTheOriginOrCrowdingANeighbourGetNoLabel) {
  // The origin near the lower-left corner: the rays from 120° to 300° leave the window within 40
  // points of it, and the label of 300° would cross the ray of 330°.
  model->setAngleMode(1);
  setWindow(-1.5, 18.5, -1.5, 18.5);
  auto canvas = makeCanvas();
  draw(canvas);
  const auto texts = labelTexts(canvas->hashmarkLabelArray());
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 5),
            (std::vector<std::string>{"0°", "30°", "60°", "90°", "330°"}));
  EXPECT_EQ(std::vector<std::string>(texts.begin() + 5, texts.end()), (std::vector<std::string>{"5", "10", "15"}))
      << "circle labels on every second circle";
}

TEST_F(PolarGridTest, CirclesStartBeyondTheNearestCornerAndGoUnlabelledWhenNoAxisCrosses) {
  // The window 3 … 13 by 4 … 14 lies in the first quadrant: its nearest corner is 5 from the
  // origin, the range 19.1 − 5 gives spacing 2, so circles every 1 from radius 5 on. Along the
  // bottom edge y = 4 they cross at x = sqrt(r² − 16): 4.47 for r = 6, 5.74 for r = 7.
  setWindow(3, 13, 4, 14);
  auto canvas = makeCanvas(400, 400);
  auto d = draw(canvas, 2);
  auto circleAt = [&](double x) {
    const CGPixel p = d.at(pointXForValueX(canvas->graphInfo(), x), 399.75);
    return p.b > p.r + 10;  // the circles' blue, over white
  };
  EXPECT_TRUE(circleAt(std::sqrt(20.0)));
  EXPECT_TRUE(circleAt(std::sqrt(33.0)));
  EXPECT_FALSE(circleAt(5.1));
  // Only rays are labelled: neither axis crosses the window, so the circles have no labels.
  EXPECT_FALSE(canvas->hashmarkLabelArray().empty());
  for (const auto& label : canvas->hashmarkLabelArray())
    EXPECT_NE(label->text().find("π"), std::string::npos) << label->text();
}

TEST_F(PolarGridTest, TickDictionaries) {
  auto canvas = makeCanvas();
  struct Case {
    double range, spacing;
    int lines;
  } cases[] = {{12, 2, 4}, {20, 5, 5}, {7.4, 1, 5}, {40, 10, 5}, {0.02, 0.005, 5}, {100, 20, 4}};
  for (const Case& c : cases) {
    auto d = canvas->hashmarkDictionaryWithDCoordVertical(c.range, true);
    EXPECT_DOUBLE_EQ(spacingOf(d), c.spacing) << c.range;
    EXPECT_EQ(d->objectForKey<NSNumber>("linesPerHashmark")->intValue(), c.lines) << c.range;
    EXPECT_FALSE(d->objectForKey<NSNumber>("allowNegativeNumbersInLabels")->boolValue()) << "no minus in polar graphs";
  }
  // A scaled range of exactly 7.5 is 2 here and 1 for the tick drawer: the two rules differ.
  EXPECT_EQ(spacingOf(canvas->hashmarkDictionaryWithDCoordVertical(7.5, false)), 2);
  EXPECT_EQ(smallestNiceNumberCovering(7.5, 7.5), 1);
  // Ranges that no power of ten brings into 3.8 … 38 give spacing 0: no circles, no labels.
  for (double range : {0.0, -3.0, 1e200, std::numeric_limits<double>::infinity(), 1e-50})
    EXPECT_EQ(spacingOf(canvas->hashmarkDictionaryWithDCoordVertical(range, false)), 0) << range;
  // Trig dictionaries (radians): π/4 steps for a range of π, drawn nowhere on a vertical axis.
  model->setGraphType(Model::kFunctionGraph);
  setEntry(model->equations(), 0, {"sin(", "x", ")"});
  auto trig = canvas->trigHashmarkDictionaryWithDCoord(std::numbers::pi);
  EXPECT_DOUBLE_EQ(spacingOf(trig), std::numbers::pi / 4);
  EXPECT_EQ(trig->objectForKey<NSNumber>("linesPerHashmark")->intValue(), 3);
  canvas->readBoundsFromModel();
  drawWith(canvas,
           [&] { EXPECT_FALSE(canvas->drawHashmarksWithDictionaryGraphInfo(false, trig, canvas->graphInfo())); });
  const auto texts = labelTexts(canvas->hashmarkLabelArray());
  ASSERT_GE(texts.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(texts.begin(), texts.begin() + 3),
            (std::vector<std::string>{"-3π", "-2.75π", "-2.5π"}))
      << "a trig dictionary labels multiples of its spacing, π/4, in π";
}

TEST_F(PolarGridTest, ARayLeavingBesideACornerAsFloatsSeeItGetsNoLabel) {
  // xMax just below a float midpoint: the ray's top crossing lies 5e-12 beyond xMax, on the
  // border within 1e-11, but as a float beyond it, so the exit point is on no side.
  const double xMax = 1 + std::ldexp(1.0, -24) - 1e-12;
  auto canvas = makeCanvas(400, 400);
  canvas->setGraphBounds(-1, xMax, -1, 1);
  QVScopedOutputCapture capture;
  drawWith(canvas, [&] {
    canvas->labelPolarLineWithTextAvoidingLineAndLine(makeDoubleLine({0, 0}, {xMax + 5e-12, 1}), "π/4",
                                                      undefinedCGLine(), undefinedCGLine());
  });
  EXPECT_TRUE(canvas->hashmarkLabelArray().empty());
}
