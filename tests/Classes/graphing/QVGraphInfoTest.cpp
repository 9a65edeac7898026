#include "Classes/graphing/QVGraphInfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Classes/graphing/QVValueGeometry.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QVGraphInfo kWindow = makeGraphInfo(400, 200, -10, 10, -5, 5);
}  // namespace

TEST(QVGraphInfo, MapsValuesToPointsWithYGrowingDownwards) {
  EXPECT_EQ(pointXForValueX(kWindow, -10), 0.0f);
  EXPECT_EQ(pointXForValueX(kWindow, 5), 300.0f);
  EXPECT_EQ(pointYForValueY(kWindow, 5), 0.0f);
  EXPECT_EQ(pointYForValueY(kWindow, -2.5), 150.0f);
  EXPECT_EQ(pointCoordinateForValue(kWindow, 0, true), 100.0f);
  EXPECT_EQ(pointForValue(kWindow, {0, 0}), CGPointMake(200, 100));
  EXPECT_EQ(pointVectorForValueVector(kWindow, {1, 1}), CGPointMake(20, -20)) << "no offsets, y negated";
  // The square about the origin runs up from its lower-left corner.
  EXPECT_EQ(screenRectForCircleAboutOrigin(kWindow, 2), CGRectMake(160, 140, 80, -80));
  // Results are floats: a value between two floats lands on one of them.
  EXPECT_EQ(pointXForValueX(kWindow, 1e-9), static_cast<float>(200 + 2e-8));
}

TEST(QVGraphInfo, PointValuePairsGiveTheWindowOfEachAxis) {
  // x: point 10 is 0 and point 110 is 50, 0.5 a point, so point 0 is −5 and point 200 is 95;
  // y: −0.5 a point from 10 at point 20, so 20 at point 0 and −30 at point 100.
  QVGraphInfo info = graphInfoWithPointValuePairs({10, 20}, {0, 10}, {110, 120}, {50, -40}, {200, 100});
  EXPECT_EQ(info, makeGraphInfo(200, 100, -5, 95, -30, 20))
      << "the smaller bound becomes the minimum; y is not flipped";
}

TEST(QVGraphInfo, MovesInSinglePrecisionUnlessTheWindowWouldCollapse) {
  // An ordinary window: the bounds are narrowed to float, moved and widened back.
  QVGraphInfo moved = graphInfoMovedByPoints(makeGraphInfo(375, 598, -10, 3210.0 / 319.0, -10, 10), 37.5, -59.8f);
  const float dxF = 37.5f * (static_cast<float>(3210.0 / 319.0) - -10.0f) / 375.0f;
  EXPECT_EQ(moved.xMin, static_cast<double>(-10.0f + dxF));
  EXPECT_EQ(moved.xMax, static_cast<double>(static_cast<float>(3210.0 / 319.0) + dxF));
  EXPECT_EQ(moved.yMin, static_cast<double>(-10.0f + -59.8f * 20.0f / 598.0f));
  EXPECT_EQ(moved.graphWidthInPoints, 375);

  // Times near 1.7e9 with a range of 60: floats there are 128 apart, so both bounds narrow to
  // one float and a float pan would make xMin equal xMax. That axis moves in double precision;
  // y is an ordinary axis and stays in floats.
  QVGraphInfo times = makeGraphInfo(300, 200, 1.7e9, 1.7e9 + 60, 0, 10);
  QVGraphInfo panned = graphInfoMovedByPoints(times, 30, 20);
  EXPECT_DOUBLE_EQ(panned.xMin, 1.7e9 + 6);
  EXPECT_DOUBLE_EQ(panned.xMax - panned.xMin, 60);
  EXPECT_EQ(panned.yMin, 1.0);
}

TEST(QVGraphInfo, ZoomsAboutTheCentreAndKeepsAHalfRangeOfAtLeastATenBillionthOfIt) {
  QVGraphInfo zoomed = graphInfoZoomedAboutCenter(kWindow, 0.5, 2);
  EXPECT_EQ(zoomed, makeGraphInfo(400, 200, -5, 5, -10, 10));
  QVGraphInfo far = graphInfoZoomedAboutCenter(makeGraphInfo(10, 10, 1e12, 1e12 + 1e-3, 0, 1), 0.5, 1);
  const double centre = (1e12 + (1e12 + 1e-3)) * 0.5;
  EXPECT_EQ(far.xMin, centre - 100);
  EXPECT_EQ(far.xMax, centre + 100) << "wider than before";
}

TEST(QVGraphInfo, EqualScaleFitsYToXAndEqualityComparesEveryField) {
  QVGraphInfo equal = graphInfoWithEqualScale(makeGraphInfo(375, 598, -10, 10, -10, 10));
  EXPECT_EQ(equal.yMax, -10 + 20 * static_cast<double>(598.0f / 375.0f));
  EXPECT_TRUE(graphInfoIsZero(QVGraphInfo{}));
  EXPECT_FALSE(graphInfoIsZero(makeGraphInfo(0, 0, 0, 0, 0, 1e-300)));
  EXPECT_FALSE(graphInfosAreEqual(kWindow, makeGraphInfo(400, 201, -10, 10, -5, 5)));
}

TEST(QVGraphInfo, DistancesFromTheOrigin) {
  EXPECT_DOUBLE_EQ(windowDiagonal(kWindow), std::sqrt(500.0));
  EXPECT_EQ(windowMinimumDistanceFromOrigin(kWindow), 0) << "the window holds the origin";
  EXPECT_EQ(windowMinimumDistanceFromOrigin(makeGraphInfo(1, 1, 3, 5, 4, 9)), 5);
  EXPECT_EQ(windowMinimumDistanceFromOrigin(makeGraphInfo(1, 1, -5, -3, -1, 1)), 3) << "left of 0";
  EXPECT_EQ(windowMaximumDistanceFromOrigin(makeGraphInfo(1, 1, -4, 1, -1, 3)), 5);
}

TEST(QVGraphInfo, WhereAPointLiesAgainstTheWindow) {
  EXPECT_TRUE(valuePointIsInWindow(kWindow, {10, -5})) << "bounds are inclusive";
  EXPECT_FALSE(valuePointIsInWindow(kWindow, {10.5, 0}));
  EXPECT_TRUE(valuePointIsInWindow(kWindow, {kNaN, 0})) << "a NaN fails no definite comparison";
  EXPECT_FALSE(valuePointIsInWindow(kWindow, {kNaN, 7}));
  EXPECT_FALSE(valuePointIsInWindow(kWindow, undefinedDoublePoint()));

  EXPECT_TRUE(valuePointIsOnWindowBorder({10 + 5e-12, 3}, kWindow));
  EXPECT_TRUE(valuePointIsOnWindowBorder({-2, -5}, kWindow));
  EXPECT_FALSE(valuePointIsOnWindowBorder({0, 0}, kWindow));
  EXPECT_FALSE(valuePointIsOnWindowBorder({10, 6}, kWindow));
  EXPECT_FALSE(valuePointIsOnWindowBorder({10, kNaN}, kWindow));

  EXPECT_EQ(windowEdgeOfValuePoint(-10, 1, kWindow), 0);
  EXPECT_EQ(windowEdgeOfValuePoint(3, -5, kWindow), 1);
  EXPECT_EQ(windowEdgeOfValuePoint(10, 1, kWindow), 2);
  EXPECT_EQ(windowEdgeOfValuePoint(3, 5, kWindow), 3);
  EXPECT_EQ(windowEdgeOfValuePoint(10, 5, kWindow), 2) << "a corner answers an x side first";
  EXPECT_EQ(windowEdgeOfValuePoint(-10 + 1e-7, 1, kWindow), 0) << "compared as floats, in which it is −10";
  QVScopedOutputCapture capture;
  EXPECT_EQ(windowEdgeOfValuePoint(0, 0, kWindow), 4);
  EXPECT_NE(capture.standardOutput().find(QVErrorConditionText), std::string::npos);
}
