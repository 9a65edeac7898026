#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/statistics/HXDoublePointArray.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "tests/Classes/statistics/StatTestSupport.h"

using namespace stat_test;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

Ref<HXDoublePointArray> pointsOf(const std::vector<QVDoublePoint>& points) {
  auto array = alloc<HXDoublePointArray>()->init();
  array->setPointArray(points);
  return array;
}

QVGraphInfo windowOf(const std::vector<QVDoublePoint>& points, CGSize size) {
  auto state = alloc<HXStatDatasetBivarPlotState>()->initWithDataset(nullptr);
  return state->graphInfoWithPointArraySize(pointsOf(points), size);
}

void expectWindow(const QVGraphInfo& w, double xMin, double xMax, double yMin, double yMax, double tolerance = 1e-12) {
  EXPECT_NEAR(w.xMin, xMin, tolerance);
  EXPECT_NEAR(w.xMax, xMax, tolerance);
  EXPECT_NEAR(w.yMin, yMin, tolerance);
  EXPECT_NEAR(w.yMax, yMax, tolerance);
}

TEST_F(StatTest, TheScatterWindowFramesThePointsWithAMargin) {
  // Equal x values are widened by 1 on each side before the margin of a twelfth.
  const auto flat = windowOf({{4, 1}, {4, 13}}, CGSizeMake(100, 100));
  expectWindow(flat, 3 - 2.0 / 12, 5 + 2.0 / 12, 0, 14);
  EXPECT_EQ(flat.graphWidthInPoints, 100);

  expectWindow(windowOf({{0, 0}, {12, 24}}, CGSizeMake(240, 480)), -1, 13, -2, 26);
  Model::m()->setSameScaleXAndY(true);
  // yMax = −2 + 14 · 480/240; yMin then moves to 0 − 28/12 and yMax stays.
  expectWindow(windowOf({{0, 0}, {12, 24}}, CGSizeMake(240, 480)), -1, 13, -28.0 / 12, 26);
  // Data far taller than the equal-scale window: the window keeps its equal-scale height above
  // the moved yMin instead of turning upside down.
  const auto tall = windowOf({{0, 0}, {1, 100}}, CGSizeMake(375, 554));
  EXPECT_NEAR(tall.yMin, -0.144, 5e-4);
  EXPECT_NEAR(tall.yMax, 1.580, 5e-4);
  EXPECT_GT(tall.yMax, tall.yMin);
}

TEST_F(StatTest, CoordinatesThatAreNotFiniteDoNotFrameTheWindow) {
  // A cell such as 1/0 in the first row; an undefined cell in the last.
  expectWindow(windowOf({{kNaN, 1}, {1, 2}, {3, kInf}, {2, kNaN}}, CGSizeMake(120, 120)), 1 - 2.0 / 12, 3 + 2.0 / 12,
               1 - 1.0 / 12, 2 + 1.0 / 12);
  // No finite coordinate on an axis: −1 to 1 before the margin.
  expectWindow(windowOf({{kNaN, 5}, {kNaN, 7}}, CGSizeMake(120, 120)), -1 - 2.0 / 12, 1 + 2.0 / 12, 5 - 2.0 / 12,
               7 + 2.0 / 12);
}

TEST_F(StatTest, TheCachedWindowServesItsSizeWhileItIsUsable) {
  auto state = alloc<HXStatDatasetBivarPlotState>()->initWithDataset(nullptr);
  auto points = pointsOf({{0, 0}, {12, 24}});
  const auto computed = state->graphInfoWithPointArraySize(points, CGSizeMake(240, 480));
  EXPECT_EQ(state->cacheGraphInfo(), computed);

  // A pan or zoom stored in the cache stays while the size does.
  const auto panned = makeGraphInfo(240, 480, 5, 6, 7, 8);
  state->setCacheGraphInfo(panned);
  EXPECT_EQ(state->graphInfoWithPointArraySize(points, CGSizeMake(240, 480)), panned);
  EXPECT_EQ(state->graphInfoWithPointArraySize(points, CGSizeMake(241, 480)).xMin, -1);

  // Windows no mapping can divide by are recomputed, whatever their size.
  const QVGraphInfo unusable[] = {
      makeGraphInfo(240, 480, 5, 5, 7, 8),    makeGraphInfo(240, 480, 6, 5, 7, 8),
      makeGraphInfo(240, 480, 5, 6, 8, 8),    makeGraphInfo(240, 480, kNaN, 6, 7, 8),
      makeGraphInfo(240, 480, 5, kInf, 7, 8), makeGraphInfo(240, 480, 5, 6, -kInf, 8),
  };
  for (const auto& window : unusable) {
    EXPECT_FALSE(HXStatDatasetBivarPlotState::graphInfoIsUsable(window));
    state->setCacheGraphInfo(window);
    EXPECT_EQ(state->graphInfoWithPointArraySize(points, CGSizeMake(240, 480)), computed);
  }
  EXPECT_TRUE(HXStatDatasetBivarPlotState::graphInfoIsUsable(panned));
}

}  // namespace
