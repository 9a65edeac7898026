#include "Classes/graphing/ImplicitCurvePlotter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/GraphMetaData.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "Platform/Foundation/NSNumber.h"
#include "tests/Classes/graphing/GraphTestSupport.h"

using namespace graph_test;

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
// The phone canvas over −10 … 10 both ways.
const QVGraphInfo kPhone = makeGraphInfo(375, 598, -10, 10, -10, 10);

CGContextRef bitmap(const QVGraphInfo& info) {
  return CGBitmapContextCreate(nullptr, static_cast<size_t>(info.graphWidthInPoints),
                               static_cast<size_t>(info.graphHeightInPoints), 8, 0, CGColorSpaceCreateDeviceRGB(),
                               kCGImageAlphaPremultipliedFirst);
}

Ref<LevelCurveHeights> explicitHeights(const std::vector<double>& heights) {
  auto levels = alloc<LevelCurveHeights>()->init();
  auto array = NSMutableArray::array();
  for (double h : heights) array->addObject(NSNumber::numberWithDouble(h));
  levels->setLevelCurves(true);
  levels->setMode(1);
  levels->setHeightArray(array);
  return levels;
}

struct Plot {
  CGContextRef context;
  std::vector<Segment> segments;
  long samples, leaves, columns;
  bool drawn;
};

Plot plot(const QVGraphInfo& info, const Ref<Expression>& f, const Ref<LevelCurveHeights>& heights, int n, int m) {
  Plot p;
  p.context = bitmap(info);
  ImplicitCurvePlotter plotter(p.context, info, f, heights, true);
  plotter.plot(n, m);
  p.segments = pathSegments(p.context);
  p.samples = plotter.sampleCount(), p.leaves = plotter.leafCount(), p.columns = plotter.mostColumnsHeld();
  p.drawn = plotter.drawn();
  return p;
}

// How many segment ends meet at each point: 2 everywhere on a closed curve without cracks.
std::map<std::pair<double, double>, int> endDegrees(const std::vector<Segment>& segments) {
  std::map<std::pair<double, double>, int> degree;
  for (const auto& s : segments)
    if (s.x1 != s.x2 || s.y1 != s.y2) ++degree[{s.x1, s.y1}], ++degree[{s.x2, s.y2}];
  return degree;
}

// A one-point canvas over 0 … 2 both ways: grid point (i, j) is the value point (i, j), and one
// coarse cell of 2 × 2 fine units.
const QVGraphInfo kOnePoint = makeGraphInfo(1, 1, 0, 2, 0, 2);
// The four segments a saddle can draw, in fine units (y up) of the one-point canvas.
enum SaddleJoin { kBothChords, kLeftTopBottomRight, kLeftBottomTopRight };
SaddleJoin joinOf(const std::vector<Segment>& segments) {
  // Back from points (y down, halves) to fine units (y up).
  auto fine = [](const Segment& s) { return std::vector<double>{s.x1 * 2, 2 - s.y1 * 2, s.x2 * 2, 2 - s.y2 * 2}; };
  bool vertical = false, horizontal = false, leftTop = false, leftBottom = false;
  for (const auto& s : segments) {
    const auto f = fine(s);
    if (f[0] == f[2]) vertical = true;
    if (f[1] == f[3]) horizontal = true;
    // From the left edge (x = 0) to the top (y = 2) or to the bottom (y = 0).
    if (f[0] == 0 && f[3] == 2) leftTop = true;
    if (f[0] == 0 && f[3] == 0) leftBottom = true;
  }
  if (vertical && horizontal) return kBothChords;
  if (leftTop) return kLeftTopBottomRight;
  EXPECT_TRUE(leftBottom);
  return kLeftBottomTopRight;
}
}  // namespace

class ImplicitCurvePlotterTest : public GraphTest {};

TEST_F(ImplicitCurvePlotterTest, ACircleIsOneClosedCurveThroughAboutFourteenThousandSamples) {
  auto circle = parse({"x", "^", "2", "+", "y", "^", "2", "-", "4"});
  Plot p = plot(kPhone, circle, nullptr, 30, 30);
  EXPECT_TRUE(p.drawn);
  EXPECT_GT(p.samples, 13500);
  EXPECT_LT(p.samples, 15000);
  for (const auto& [point, degree] : endDegrees(p.segments)) EXPECT_EQ(degree, 2) << point.first << " " << point.second;
  for (const auto& s : p.segments) {
    const double x = -10 + s.x1 * 20 / 375, y = 10 - s.y1 * 20 / 598;
    EXPECT_NEAR(std::hypot(x, y), 2, 0.06);
  }
  // The tree path (no polynomial form) gives the same curve.
  Plot tree = plot(kPhone, parse({"abs(", "x", ")", "^", "2", "+", "y", "^", "2", "-", "4"}), nullptr, 30, 30);
  EXPECT_EQ(tree.samples, p.samples);
  EXPECT_EQ(tree.segments.size(), p.segments.size());
  // Five times the divisions: cells five times smaller, about 146 000 samples.
  Plot fine = plot(kPhone, circle, nullptr, 150, 150);
  EXPECT_GT(fine.samples, 140000);
  EXPECT_LT(fine.samples, 152000);
}

TEST_F(ImplicitCurvePlotterTest, SaddlesJoinByTheValueWhereTheChordsCross) {
  // Corners 1 at lower left and upper right, −1 at the others: a saddle (bits 6) in one leaf,
  // every crossing at the middle of its edge, so the chords cross at the centre (1, 1).
  struct Case {
    const char* what;
    double h;
    double centre;
    SaddleJoin join;
  } cases[] = {
      {"the centre's value equals the height", 0, 0, kBothChords},
      {"the centre lies on the upper-right corner's side", 0, 0.5, kLeftTopBottomRight},
      {"the centre lies on the other side", 0, -0.5, kLeftBottomTopRight},
      {"the centre's value is NaN", 0, kNaN, kLeftBottomTopRight},
  };
  for (const Case& c : cases) {
    const double centre = c.centre;
    auto f = functionOfXY([centre](double x, double y) {
      if (x == 1 && y == 1) return centre;
      return (x - 1) * (y - 1);
    });
    Plot p = plot(kOnePoint, f, explicitHeights({c.h}), 1, 1);
    EXPECT_EQ(p.leaves, 1) << c.what;
    EXPECT_EQ(p.segments.size(), 2u) << c.what;
    EXPECT_EQ(joinOf(p.segments), c.join) << c.what;
  }
}

TEST_F(ImplicitCurvePlotterTest, ASaddleWhoseChordsDoNotMeetIsJoinedWithoutEvaluatingTheCrossing) {
  // One-unit leaves whose crossings round to the corners: a = l = 0 and b = r = 1 in the lower-left
  // leaf, so 1 − (r − l)(b − a) = 0: no crossing of the chords to evaluate f at.
  auto f = functionOfXY([](double x, double y) { return x == y ? 0.1 : -10.0; });
  Plot p = plot(kOnePoint, f, explicitHeights({0}), 2, 2);
  EXPECT_EQ(p.leaves, 4);
  EXPECT_EQ(f->evaluations, 9) << "the nine grid points and nothing more";
  EXPECT_TRUE(p.drawn);
}

TEST_F(ImplicitCurvePlotterTest, AnEdgeWithANaNCornerDrawsNoSegmentThroughIt) {
  // f = x − 1 over the one-point canvas crosses 0 on the bottom and top edges; a NaN at the upper
  // left corner leaves the top edge without a crossing, and the one segment goes with it.
  auto plain = functionOfXY([](double x, double) { return x - 1; });
  EXPECT_EQ(plot(kOnePoint, plain, nullptr, 1, 1).segments.size(), 1u);
  auto holed = functionOfXY([](double x, double y) { return (x == 0 && y == 2) ? kNaN : x - 1; });
  Plot p = plot(kOnePoint, holed, nullptr, 1, 1);
  // Corners: lower left −1, lower right 1, upper right 1, upper left NaN (not above): bits 5,
  // bottom to top; the top crossing meets NaN, so nothing is drawn.
  EXPECT_TRUE(p.segments.empty());
  EXPECT_FALSE(p.drawn);
}

TEST_F(ImplicitCurvePlotterTest, HeightsBeyondTheEleventhAndBelowOneDrawNothing) {
  // f = x: each height h is the vertical line x = h.
  auto f = parse({"x"});
  auto columns = [](const Plot& p) {
    std::set<double> xs;
    for (const auto& s : p.segments) xs.insert(std::round(s.x1 * 100) / 100);
    return xs.size();
  };
  std::vector<double> twelve;
  for (int i = 0; i < 12; ++i) twelve.push_back(-9 + 1.5 * i);
  EXPECT_EQ(columns(plot(kPhone, f, explicitHeights(twelve), 30, 30)), 11u);
  EXPECT_EQ(columns(plot(kPhone, f, explicitHeights({}), 30, 30)), 0u) << "no heights at all";
  EXPECT_EQ(columns(plot(kPhone, f, explicitHeights({kNaN}), 30, 30)), 0u) << "a NaN height sets no corner bit";
  EXPECT_EQ(columns(plot(kPhone, f, nullptr, 30, 30)), 1u) << "no heights object: the curve f = 0";
  auto off = alloc<LevelCurveHeights>()->init();
  EXPECT_EQ(columns(plot(kPhone, f, off, 30, 30)), 1u) << "level curves off: one curve at 0";
}

TEST_F(ImplicitCurvePlotterTest, WideCanvasesKeepAboutTwoBandsOfColumns) {
  auto circle = parse({"x", "^", "2", "+", "y", "^", "2", "-", "4"});
  for (float width : {1024.0f, 1200.0f}) {
    const QVGraphInfo info = makeGraphInfo(width, 700, -10, 10, -10, 10);
    Plot p = plot(info, circle, nullptr, 60, 60);
    EXPECT_TRUE(p.drawn) << width;
    const long band = static_cast<long>(2 * width) / 60 + 1;
    EXPECT_LE(p.columns, 3 * band) << width;
    for (const auto& [point, degree] : endDegrees(p.segments)) EXPECT_EQ(degree, 2) << width;
  }
}

TEST_F(ImplicitCurvePlotterTest, TheCanvasMarksAnImplicitEquationGraphedWhenItDrewSomething) {
  model->setGraphType(Model::kImplicitGraph);
  setEntry(model->impliedFunctions(), 0, {"x", "^", "2", "+", "y", "^", "2", "-", "4"});
  setEntry(model->impliedFunctions(), 1, {"x", "^", "2", "+", "y", "^", "2", "+", "4"});
  auto canvas = makeCanvas();
  auto d = draw(canvas, 2);
  EXPECT_TRUE(canvas->metadataArray()[0]->wasGraphed());
  ASSERT_EQ(canvas->metadataArray()[0]->expressionArray().size(), 1u);
  EXPECT_FALSE(canvas->metadataArray()[1]->wasGraphed()) << "x² + y² + 4 = 0 has no points";
  EXPECT_TRUE(redNear(d, pointXForValueX(canvas->graphInfo(), 2), pointYForValueY(canvas->graphInfo(), 0), 2));
  EXPECT_EQ(canvas->implicitDivisions(), 30);
  canvas->setImplicitGraphSpeedMultiplier(5);
  EXPECT_EQ(canvas->implicitDivisions(), 150);
}
