#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <numbers>

#include "Classes/graphing/GraphMetaData.h"
#include "Classes/graphing/GraphView.h"
#include "Classes/graphing/QVGraphInfo.h"
#include "tests/Classes/graphing/GraphTestSupport.h"

using namespace graph_test;

namespace {
class CurveSamplingTest : public GraphTest {
 protected:
  // The model's window on the default phone canvas.
  float px(const Ref<GraphView>& c, double x) { return pointXForValueX(c->graphInfo(), x); }
  float py(const Ref<GraphView>& c, double y) { return pointYForValueY(c->graphInfo(), y); }
};

// Values in −10 … 10 that jump about from one x to the next.
double noise(double x) {
  uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  bits ^= bits >> 29, bits *= 0xbf58476d1ce4e5b9ULL, bits ^= bits >> 32;
  return static_cast<double>(bits % 2001) / 100 - 10;
}
}  // namespace

TEST_F(CurveSamplingTest, TheBranchesOfOneOverXReachTheEdgesAndNoLineJoinsThem) {
  setEntry(model->equations(), 0, {"1", "/", "x"});
  auto canvas = makeCanvas();
  auto d = draw(canvas, 2);
  const float axis = px(canvas, 0);
  EXPECT_TRUE(redNear(d, axis + 2, 1, 2)) << "the right branch reaches the top";
  EXPECT_TRUE(redNear(d, axis - 2, 596, 2)) << "the left branch reaches the bottom";
  for (float y = 250; y <= 350; y += 5) EXPECT_FALSE(redNear(d, axis, y, 1.5)) << "a join at y = " << y;
  EXPECT_TRUE(canvas->metadataArray()[0]->wasGraphed());
}

TEST_F(CurveSamplingTest, ACurveStartsAtTheEdgeOfItsDomainNotAtTheFirstRealColumn) {
  // sqrt(x + 4) − 0.5 over points 2 apart: columns at x = −5 (not real) and −3 (real); the curve
  // starts at (−4, −0.5), point (2.5, 15), rising steeply to the column at x = −3, point (3, 5).
  model->setXMinForGraph(-9);
  model->setXMaxForGraph(11);
  model->setYMinForGraph(-1);
  model->setYMaxForGraph(1);
  setEntry(model->equations(), 0, {"sqrt(", "x", "+", "4", ")", "-", "0", ".", "5"});
  auto canvas = makeCanvas(10, 20);
  auto d = draw(canvas, 10);
  // At y = 13 points the curve has sqrt(x + 4) = 0.7, x = −3.51: point x 2.745.
  EXPECT_TRUE(redNear(d, 2.745, 13, 0.2));
  EXPECT_FALSE(redNear(d, 1.5, 13, 0.2));
}

TEST_F(CurveSamplingTest, TinyImaginaryPartsAreDrawnOnlyWhenSmallPartsAreRounded) {
  // x·e^(iπ) is −x with an imaginary part of about 1.2e-16·x.
  setEntry(model->equations(), 0, {"x", "e", "^", "(", "i", "π", ")"});
  auto canvas = makeCanvas();
  auto rounded = draw(canvas, 2);
  EXPECT_TRUE(canvas->metadataArray()[0]->wasGraphed());
  EXPECT_FALSE(canvas->metadataArray()[0]->wasSometimesComplex());
  EXPECT_TRUE(redNear(rounded, px(canvas, 5), py(canvas, -5)));

  model->setRoundSmallPartsOfComplexNumbers(false);
  auto exact = draw(canvas, 2);
  EXPECT_FALSE(canvas->metadataArray()[0]->wasGraphed());
  EXPECT_TRUE(canvas->metadataArray()[0]->wasSometimesComplex());
  EXPECT_FALSE(redNear(exact, px(canvas, 5), py(canvas, -5)));
}

TEST_F(CurveSamplingTest, ANoisyCurveRefinesOnlyWithinItsBudgetAndKeepsWhatItDrew) {
  auto canvas = makeCanvas();
  canvas->readBoundsFromModel();
  auto metadata = alloc<GraphMetaData>();
  // A clock advancing 10 ms at every reading: the budget of one second allows about 100
  // refinements, each one evaluation; the columns take 376.
  GraphView::setCurveBudgetClockStepForTesting(0.01);
  auto noisy = functionOfXY([](double x, double) { return noise(x); });
  auto d = drawWith(canvas, [&] { canvas->graphExpressionWithMetadata(noisy, metadata); });
  EXPECT_GT(noisy->evaluations, 376 + 50);
  EXPECT_LE(noisy->evaluations, 376 + 101);
  EXPECT_TRUE(metadata->wasGraphed());
  long painted = 0;
  for (CGFloat x = 0; x < 375; x += 1)
    for (CGFloat y = 0; y < 598; y += 1) painted += d.at(x, y).r < 200;
  EXPECT_GT(painted, 100) << "what was drawn before the budget ran out stays";

  // A clock past the budget at its first reading: no refinement at all.
  GraphView::setCurveBudgetClockStepForTesting(2);
  auto again = functionOfXY([](double x, double) { return noise(x); });
  drawWith(canvas, [&] { canvas->graphExpressionWithMetadata(again, alloc<GraphMetaData>()); });
  EXPECT_EQ(again->evaluations, 376);
}

TEST_F(CurveSamplingTest, TheParametricSampleCountIsKeptWithinTheSettingsRange) {
  auto canvas = makeCanvas();
  canvas->readBoundsFromModel();
  struct Case {
    int stored;
    long samples;
  } cases[] = {{1, 2}, {0, 2}, {-7, 2}, {1001, 1001}, {INT32_MAX, 1000001}};
  for (const Case& c : cases) {
    model->setNSamplesForParametricGraph(c.stored);
    auto x = functionOfXY([](double t, double) { return t; });
    auto y = functionOfXY([](double t, double) { return -t; });
    auto metadata = alloc<GraphMetaData>();
    // No current context: only the sampling is done.
    canvas->graphParametricallyWithMetadata(x, y, metadata);
    EXPECT_EQ(x->evaluations, c.samples) << c.stored;
    EXPECT_EQ(y->evaluations, c.samples) << c.stored;
    EXPECT_TRUE(metadata->wasGraphed());
    EXPECT_FALSE(std::isnan(x->inputs.back())) << "t stays a number when N is 1";
    EXPECT_DOUBLE_EQ(x->inputs.back(), 10) << "the last t is the end of the range";
  }
}

TEST_F(CurveSamplingTest, AParametricPairBreaksWhereXIsUndefined) {
  // x = ln(t² − 4), y = t: no real x for |t| < 2, where a stray line would join the branch ends
  // near (−3.2, −2) and (−3.2, 2).
  model->setGraphType(Model::kParametricGraph);
  model->setTStartForParametricGraph(-5);
  model->setTEndForParametricGraph(5);
  setEntry(model->parametricX(), 0, {"ln(", "t", "^", "2", "-", "4", ")"});
  setEntry(model->parametricY(), 0, {"t"});
  auto canvas = makeCanvas();
  auto d = draw(canvas, 2);
  EXPECT_TRUE(canvas->metadataArray()[0]->wasGraphed());
  EXPECT_TRUE(redNear(d, px(canvas, std::log(21)), py(canvas, 5)));
  EXPECT_TRUE(redNear(d, px(canvas, std::log(21)), py(canvas, -5)));
  EXPECT_FALSE(redNear(d, px(canvas, std::log(0.0401)), py(canvas, 0)));
}

TEST_F(CurveSamplingTest, AFarParametricCurvePaintsOnlyWhereItPasses) {
  // x = t − 5, y = 10^6·t: in view only near t = 0, at x = −5 (point 93.75). Points millions of
  // units off the canvas used to wrap in cairo's fixed point and paint lines across it.
  model->setTStartForParametricGraph(-10);
  model->setTEndForParametricGraph(10);
  model->setXMaxForGraph(10);
  auto canvas = makeCanvas();
  canvas->readBoundsFromModel();
  auto d = drawWith(canvas, [&] {
    canvas->graphParametricallyWithMetadata(parse({"t", "-", "5"}), parse({"1", "0", "^", "6", "t"}),
                                            alloc<GraphMetaData>());
  });
  long right = 0, near = 0;
  for (CGFloat x = 0; x < 375; x += 1)
    for (CGFloat y = 0; y < 598; y += 2) (x > 102 ? right : near) += d.at(x, y).r < 250;
  EXPECT_EQ(right, 0);
  EXPECT_GT(near, 100) << "the steep pass through the window is drawn";
}

TEST_F(CurveSamplingTest, APolarSpiralInDegreesRefinesBetweenDegreeAngles) {
  model->setGraphType(Model::kPolarGraph);
  model->setAngleMode(1);
  model->setXMinForGraph(-400), model->setXMaxForGraph(400);
  model->setYMinForGraph(-400), model->setYMaxForGraph(400);
  setEntry(model->polarR(), 0, {"θ"});
  auto canvas = makeCanvas(400, 400);
  auto d = draw(canvas, 2);
  // One turn: r = 45 at 45°, r = 315 at 315°.
  const double deg = std::numbers::pi / 180;
  EXPECT_TRUE(redNear(d, px(canvas, 45 * std::cos(45 * deg)), py(canvas, 45 * std::sin(45 * deg))));
  EXPECT_TRUE(redNear(d, px(canvas, 315 * std::cos(315 * deg)), py(canvas, 315 * std::sin(315 * deg))));
  EXPECT_FALSE(redNear(d, px(canvas, 360 * std::cos(405 * deg)), py(canvas, 360 * std::sin(405 * deg))));

  // A radius that jumps at 180°: the midpoints are asked for in degrees, between the two samples.
  model->setXMinForGraph(-10), model->setXMaxForGraph(10);
  model->setYMinForGraph(-10), model->setYMaxForGraph(10);
  canvas->readBoundsFromModel();
  auto jump = functionOfXY([](double theta, double) { return theta < 180 ? 1 : 300; });
  drawWith(canvas, [&] { canvas->graphPolarWithMetadata(jump, alloc<GraphMetaData>()); });
  int refinements = 0;
  for (double theta : jump->inputs) {
    const double onGrid = theta / 0.36;
    if (std::fabs(onGrid - std::round(onGrid)) < 1e-6) continue;
    ++refinements;
    EXPECT_GT(theta, 179.6) << "a midpoint in degrees, not in radians";
    EXPECT_LT(theta, 180.4);
  }
  EXPECT_GT(refinements, 0);
}

TEST_F(CurveSamplingTest, NoExpressionDrawsNothingAndLeavesTheRecordEmpty) {
  auto canvas = makeCanvas();
  auto metadata = alloc<GraphMetaData>();
  drawWith(canvas, [&] {
    canvas->graphExpressionWithMetadata(nullptr, metadata);
    canvas->graphPolarWithMetadata(nullptr, metadata);
    canvas->graphParametricallyWithMetadata(parse({"t"}), nullptr, metadata);
    canvas->graphExpressionWithMetadata(parse({"2", "+"}), metadata);
  });
  EXPECT_FALSE(metadata->wasGraphed());
  EXPECT_FALSE(metadata->wasSometimesComplex());
  EXPECT_TRUE(metadata->expressionArray().empty());
}
