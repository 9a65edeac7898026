/*
 * Checks stateless functions on rectangles, points, vectors and sizes against values worked out by
 * hand. Bad input is answered in two ways: a null rectangle or an undefined point comes back
 * silently, while an unknown direction gives a zero vector and an error line on standard output.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "QVLibrary/Classes/foundation/QVGeometry.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

namespace {
const std::string kLine = "Error condition; hit pause to see, or set a breakpoint.\n";
}  // namespace

TEST(QVGeometry, RectangleFunctions) {
  CGRect r = CGRectMake(10, 20, 100, 50);
  EXPECT_EQ(rectCenter(r), CGPointMake(60, 45));
  // The corners may come in either order. The smaller value on each axis is the origin and the
  // difference is the size, so 5 and 1 give x = 1 and width 4.
  EXPECT_EQ(rectWithCorners(5, 8, 1, 2), CGRectMake(1, 2, 4, 6));
  EXPECT_EQ(rectWithCorners(1, 2, 5, 8), CGRectMake(1, 2, 4, 6));
  EXPECT_EQ(rectRightOfRect(r, 5, 30), CGRectMake(115, 20, 30, 50));
  EXPECT_EQ(rectScaled(r, 2), CGRectMake(20, 40, 200, 100));
  // Scaling comes before the offset: 10·2 − 1 = 19 and 20·2 + 3 = 43. The other order would give
  // 18 and 46.
  EXPECT_EQ(rectScaledAndOffset(r, 2, -1, 3), CGRectMake(19, 43, 200, 100));
}

TEST(QVGeometry, StripAndRemainderAtEachEdgeTileTheRectangle) {
  // Edge 0 is the smallest x, 1 the smallest y, 2 the largest x and 3 the largest y. At edge 2 the
  // strip starts at 110 − 7 = 103, and 93 of the width remains.
  struct Case {
    int edge;
    CGRect strip, rest;
  } cases[] = {
      {0, CGRectMake(10, 20, 7, 50), CGRectMake(17, 20, 93, 50)},
      {1, CGRectMake(10, 20, 100, 7), CGRectMake(10, 27, 100, 43)},
      {2, CGRectMake(103, 20, 7, 50), CGRectMake(10, 20, 93, 50)},
      {3, CGRectMake(10, 63, 100, 7), CGRectMake(10, 20, 100, 43)},
  };
  CGRect r = CGRectMake(10, 20, 100, 50);
  for (const auto& c : cases) {
    CGRect strip = rectStripAtEdge(r, 7, c.edge);
    CGRect rest = rectRemovingStripAtEdge(r, 7, c.edge);
    EXPECT_EQ(strip, c.strip) << "edge " << c.edge;
    EXPECT_EQ(rest, c.rest) << "edge " << c.edge;
    EXPECT_EQ(CGRectUnion(strip, rest), r) << "edge " << c.edge;
    // The two parts share a border, so their intersection has no area, which counts as empty.
    EXPECT_TRUE(CGRectIsEmpty(CGRectIntersection(strip, rest))) << "edge " << c.edge;
  }
}

TEST(QVGeometry, UnknownEdgeOrDirectionReportsAndGivesAnEmptyAnswer) {
  QVScopedOutputCapture capture;
  EXPECT_TRUE(CGRectIsNull(rectStripAtEdge(CGRectMake(0, 0, 10, 10), 2, 4)));
  EXPECT_TRUE(CGRectIsNull(rectRemovingStripAtEdge(CGRectMake(0, 0, 10, 10), 2, -1)));
  EXPECT_EQ(capture.standardOutput(), "");
  EXPECT_EQ(unitVectorForDirection(4), CGPointMake(0, 0));
  EXPECT_EQ(capture.standardOutput(), kLine);
  capture.clear();
  // Directions are numbered differently from edges: 0 points along +y, 1 along +x, 2 along −y and
  // 3 along −x.
  const CGPoint expected[] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
  for (int d = 0; d < 4; ++d) EXPECT_EQ(unitVectorForDirection(d), expected[d]) << d;
  EXPECT_EQ(capture.standardOutput(), "");
}

TEST(QVGeometry, PointsAndVectors) {
  CGPoint p{1, 2}, q{4, 6};
  EXPECT_EQ(pointScaled(p, 3), CGPointMake(3, 6));
  EXPECT_EQ(pointSum(p, q), CGPointMake(5, 8));
  EXPECT_EQ(pointDifference(q, p), CGPointMake(3, 4));
  EXPECT_EQ(pointDotProduct(p, q), 16);
  EXPECT_EQ(pointLinearCombination(2, p, -1, q), CGPointMake(-2, -2));
  EXPECT_EQ(pointDistance(p, q), 5);
  EXPECT_EQ(distanceBetweenPoints(p, q), 5);
  EXPECT_EQ(vectorLength(CGPointMake(-3, 4)), 5);
  EXPECT_EQ(pointPerpendicular(CGPointMake(1, 0)), CGPointMake(0, 1));

  CGPoint unit = pointNormalized(CGPointMake(3, 4));
  EXPECT_DOUBLE_EQ(unit.x, 0.6);
  EXPECT_DOUBLE_EQ(unit.y, 0.8);
  // A zero vector has no direction, so the undefined point stands in for a division by zero.
  // Undefined input stays undefined, which lets a caller check once at the end of a chain.
  EXPECT_TRUE(pointIsUndefined(pointNormalized(CGPointMake(0, 0))));
  EXPECT_TRUE(pointIsUndefined(pointNormalized(QVUndefinedPoint)));
  EXPECT_EQ(QVUndefinedPoint.x, 3.4028234663852886e38);
  // A point counts as undefined only when both coordinates hold the marker value.
  EXPECT_FALSE(pointIsUndefined(CGPointMake(QVUndefinedCoordinate, 0)));
}

TEST(QVGeometry, Sizes) {
  EXPECT_EQ(sizeScaled(CGSizeMake(2, 3), 2), CGSizeMake(4, 6));
  EXPECT_EQ(factorTimesSize(2, CGSizeMake(2, 3)), CGSizeMake(4, 6));
  EXPECT_EQ(sizeMaximum(CGSizeMake(2, 9), CGSizeMake(5, 3)), CGSizeMake(5, 9));
  // A side goes up to the next whole number only when it exceeds one by more than a small
  // tolerance, so 12.0001 becomes 13 but 12.00005 stays 12. The last case shows that a value far
  // beyond the integer range comes through unchanged.
  struct Case {
    CGFloat side, rounded;
  } cases[] = {{12.0, 12}, {12.0001, 13}, {0.00005, 0}, {10, 10}, {12.5, 13}, {12.00005, 12}, {1e30, 1e30}};
  for (const auto& c : cases) {
    EXPECT_EQ(sizeRoundedUp(CGSizeMake(c.side, 10)), CGSizeMake(c.rounded, 10)) << c.side;
  }
}
