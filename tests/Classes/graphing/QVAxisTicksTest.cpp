/*
 * Checks the choice of tick spacings and the drawing of tick marks, grid lines and value segments.
 * Spacings come from the 1, 2, 5 sequence over all powers of ten; a tick record keeps the spacing
 * with a first and last index, and drawing turns index × spacing into points of a graph window.
 * Tick marks and segments are only added to the context's path, so those tests inspect the path or
 * stroke it themselves, while grid lines arrive as paint. Values that are not finite or would mean
 * endless loops must leave the context untouched.
 */
#include "Classes/graphing/QVAxisTicks.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Classes/graphing/QVGraphInfoDrawing.h"
#include "Platform/UIKit/UIColor.h"

namespace {
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

CGContextRef bitmap(size_t w, size_t h) {
  return CGBitmapContextCreate(nullptr, w, h, 8, 0, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedFirst);
}

// Columns (or rows) with paint in them.
std::vector<int> paintedColumns(const CGContextRef& c, int row) {
  std::vector<int> columns;
  // Stroke edges may be antialiased; the threshold counts a pixel only when its alpha is above
  // 100.
  for (size_t x = 0; x < CGBitmapContextGetWidth(c); ++x)
    if (CGBitmapContextGetPixel(c, x, row).a > 100) columns.push_back(static_cast<int>(x));
  return columns;
}
}  // namespace

TEST(QVAxisTicks, TheOneTwoFiveSequence) {
  struct Case {
    int64_t k;
    double n;
  } cases[] = {{0, 1}, {1, 2}, {2, 5}, {3, 10}, {-1, 0.5}, {-2, 0.2}, {-3, 0.1}, {7, 200}};
  // The index modulo 3 picks 1, 2 or 5 and the floored quotient is the power of ten: 7 = 2 × 3 + 1
  // gives 2 × 100, and -1 = -1 × 3 + 2 gives 5 × 0.1.
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(niceNumberWithIndex(c.k), c.n) << c.k;

  // The result times the count must reach the range: 20 / 4 is exactly 5, while 21 / 4 = 5.25
  // needs the next number, 10.
  EXPECT_EQ(smallestNiceNumberCovering(20, 4), 5);
  EXPECT_EQ(smallestNiceNumberCovering(21, 4), 10);
  EXPECT_EQ(smallestNiceNumberCovering(1, 4), 0.5);
  EXPECT_EQ(smallestNiceNumberCovering(20, 7.5), 5);
  EXPECT_EQ(smallestNiceIndexCovering(4, 7.5), 0);
}

TEST(QVAxisTicks, TicksFitTheLargestSpacingOfTheCount) {
  // Ticks round the other way from the covering functions, down to a spacing whose multiple still
  // fits. The indices are the bounds divided by the spacing, -10 / 5 and 10 / 5.
  QVAxisTicks ticks = makeAxisTicks(-10, 10, 4, false);
  EXPECT_EQ(ticks.spacing, 5);
  EXPECT_EQ(ticks.firstIndex, -2);
  EXPECT_EQ(ticks.lastIndex, 2);
  EXPECT_EQ(ticks.axisPosition, 0);
  EXPECT_EQ(makeAxisTicks(0, 21, 4, true).spacing, 5) << "5 × 4 fits into 21, 10 × 4 does not";
}

TEST(QVAxisTicks, RangesAndCountsThatAreNotFiniteAndPositiveGiveNoTicks) {
  // A range of 0 would otherwise walk down to a spacing of 0 and indices of ±∞; a negative range
  // would never stop.
  const double ranges[][3] = {{5, 5, 4}, {10, -10, 4}, {0, kInf, 4}, {kNaN, 1, 4}, {0, 10, 0}, {0, 10, kNaN}};
  for (const auto& r : ranges) {
    QVAxisTicks ticks = makeAxisTicks(r[0], r[1], r[2], false);
    EXPECT_EQ(ticks.spacing, 0) << r[0] << " " << r[1] << " " << r[2];
    // First index 0 and last index -1 form an empty range, so a loop from first to last runs zero
    // times.
    EXPECT_EQ(ticks.firstIndex, 0);
    EXPECT_EQ(ticks.lastIndex, -1);
    EXPECT_EQ(smallestNiceNumberCovering(r[1] - r[0], r[2]), 0);
  }
  // makeAxisTicks(5, 5, 4) draws no mark, and neither do absurd tick records.
  auto c = bitmap(20, 20);
  const QVGraphInfo window = makeGraphInfo(20, 20, 0, 10, -5, 5);
  QVAxisTicks none = makeAxisTicks(5, 5, 4, false);
  // With a real length set, only the empty index range can be what keeps the marks away.
  none.markLength = 10;
  drawAxisTickMarks(none, window, c);
  QVAxisTicks huge{-1e300, 1, 1e300, 0, 10, false};
  drawAxisTickMarks(huge, window, c);
  // Near 1e17 neighbouring doubles are 16 apart, so adding 1 changes nothing and a loop stepping
  // by 1 would never reach the end.
  QVAxisTicks endless{1e17, 1, 1e17 + 100, 0, 10, false};
  drawAxisTickMarks(endless, window, c);
  EXPECT_TRUE(CGContextIsPathEmpty(c));
}

TEST(QVAxisTicks, MarksStandAcrossTheAxisAtEveryTick) {
  // x from 0 to 20 over 40 points, ticks every 5 at points 0, 10, ..., 40, each 4 points long.
  auto c = bitmap(41, 20);
  const QVGraphInfo window = makeGraphInfo(40, 20, 0, 20, -5, 5);
  QVAxisTicks ticks = makeAxisTicks(0, 20, 4, false);
  ticks.markLength = 4;
  drawAxisTickMarks(ticks, window, c);
  CGContextSetLineWidth(c, 2);
  CGContextStrokePath(c);
  EXPECT_EQ(paintedColumns(c, 10), (std::vector<int>{0, 9, 10, 19, 20, 29, 30, 39, 40}));
  // The axis lies at point 10 and the marks reach from 8 to 12, so row 12, which starts at 12,
  // stays clear.
  EXPECT_TRUE(paintedColumns(c, 12).empty()) << "half the mark length on each side of the axis";
  EXPECT_EQ(tickMarkPoint(ticks, window, 3), CGPointMake(30, 10));
  ticks.axisPosition = -kInf;
  auto off = bitmap(41, 20);
  drawAxisTickMarks(ticks, window, off);
  EXPECT_TRUE(CGContextIsPathEmpty(off)) << "an axis off screen has no marks";
}

TEST(QVGraphInfoDrawing, GridLinesSkipTheAxisAndAbsurdSpacings) {
  // Lines over −3..3 every 1 at points 10 apart: all but the axis at 0 (point 30).
  auto c = bitmap(61, 10);
  const QVGraphInfo window = makeGraphInfo(60, 10, -3, 3, -1, 1);
  drawGridLines(window, c, 2, UIColor::blackColor(), 1, true);
  EXPECT_EQ(paintedColumns(c, 5), (std::vector<int>{0, 9, 10, 19, 20, 39, 40, 49, 50, 59, 60}));
  // 1e-300 is positive and finite, yet filling the window at that spacing would take more than
  // 1e300 lines.
  for (double spacing : {0.0, -1.0, kNaN, kInf, 1e-300}) {
    auto empty = bitmap(61, 10);
    drawGridLines(window, empty, 2, UIColor::blackColor(), spacing, false);
    EXPECT_TRUE(paintedColumns(empty, 5).empty()) << spacing;
  }
}

TEST(QVGraphInfoDrawing, SegmentsWithAnUndefinedEndAddNothing) {
  auto c = bitmap(10, 10);
  const QVGraphInfo window = makeGraphInfo(10, 10, 0, 10, 0, 10);
  EXPECT_FALSE(drawValueSegment(window, c, {1, 1}, {kNaN, kNaN}));
  EXPECT_TRUE(CGContextIsPathEmpty(c));
  EXPECT_FALSE(drawPolarSegment(window, c, kNaN, 0, 1, 1)) << "a NaN radius is the undefined point";
  EXPECT_TRUE(drawValueSegmentWithOffset(window, c, {1, 1}, {2, 2}, {0.5, 0}));
  // One value unit is one point here: x is 2 + 0.5 and y is 10 - 2, counted from the top.
  EXPECT_EQ(CGContextGetPathCurrentPoint(c), CGPointMake(2.5, 8));
  // Drops the segment added above, so the bounding box below belongs to the rectangle alone.
  CGContextBeginPath(c);
  EXPECT_TRUE(strokeValueRectangle(window, c, {1, 1}, {3, 4}));
  EXPECT_EQ(CGContextGetPathBoundingBox(c), CGRectMake(1, 6, 2, 3));
}
