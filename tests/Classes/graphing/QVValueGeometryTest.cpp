/*
 * Checks the geometry helpers on lines, rays and rectangles, then the integer division helpers.
 * Lines in value space are given by two points and extend beyond them, while the window exit
 * treats the same pair as a ray starting at the first point. Cases without an answer are reported
 * through the result itself: NaN, an undefined point or a null rectangle, which callers have to
 * test for with the matching predicate. Only the integer helpers also write an error text when the
 * divisor is zero.
 */
#include "Classes/graphing/QVValueGeometry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
const QVGraphInfo kWindow = makeGraphInfo(400, 200, -10, 10, -5, 5);
}  // namespace

TEST(QVValueGeometry, LinesInValueSpace) {
  const QVDoubleLine diagonal = makeDoubleLine({0, 0}, {2, 1});
  EXPECT_EQ(doubleLineYAtX(diagonal, 4), 2);
  EXPECT_EQ(doubleLineXAtY(diagonal, -1), -2);
  const QVDoubleLine vertical = makeDoubleLine({1, 0}, {1, 5});
  EXPECT_TRUE(doubleLineIsVertical(vertical));
  // A vertical line has no single y for an x, so the answer is NaN even at the line's own x.
  EXPECT_TRUE(std::isnan(doubleLineYAtX(vertical, 1)));
  EXPECT_EQ(doubleLineXAtY(vertical, 3), 1);
  EXPECT_FALSE(doubleLineIsValid(makeDoubleLine({1, 1}, {1, 1})));
  EXPECT_TRUE(doublePointIsUndefined(doubleLineUnitVector(makeDoubleLine({1, 1}, {1, 1}))));
  // The length is not zero, but 1 / 1e-320 overflows to infinity, so a length this small counts as
  // no direction.
  EXPECT_TRUE(doublePointIsUndefined(doubleLineUnitVector(makeDoubleLine({0, 0}, {1e-320, 0})))) << "subnormal length";
  EXPECT_TRUE(doublePointIsUndefined(doubleLineVector(makeDoubleLine(undefinedDoublePoint(), undefinedDoublePoint()))));
  // NaN never equals NaN, so two undefined points compare unequal; the predicate on the next line
  // exists for that question.
  EXPECT_FALSE(doublePointsAreEqual(undefinedDoublePoint(), undefinedDoublePoint()));
  EXPECT_TRUE(doublePointsBothUndefined({kNaN, kNaN}, undefinedDoublePoint()));
}

TEST(QVValueGeometry, ARayLeavesTheWindowAheadOfItsFirstPoint) {
  // From the origin towards (1, 1): the top side y = 5 at x = 5.
  QVDoublePoint exit = windowExitPointOfLine(makeDoubleLine({0, 0}, {1, 1}), kWindow);
  // The right side would be met at (10, 10), beyond the top of the window, so it is not the exit.
  EXPECT_EQ(exit.x, 5);
  EXPECT_EQ(exit.y, 5);
  // Towards the left: the left side.
  exit = windowExitPointOfLine(makeDoubleLine({0, 0}, {-4, 1}), kWindow);
  // The left side is reached at 2.5 times the direction (-4, 1), which gives y = 2.5.
  EXPECT_EQ(exit.x, -10);
  EXPECT_EQ(exit.y, 2.5);
  // A ray whose crossings all lie behind its first point, and one that misses the window.
  EXPECT_TRUE(doublePointIsUndefined(windowExitPointOfLine(makeDoubleLine({20, 0}, {30, 0}), kWindow)));
  EXPECT_TRUE(doublePointIsUndefined(windowExitPointOfLine(makeDoubleLine({0, 50}, {1, 50}), kWindow)));
}

TEST(QVValueGeometry, RectanglesAgainstLinesInPointSpace) {
  const QVCGLine axis = makeCGLine(0, 0, 10, 0);
  // The rectangle spans y from -3 to 2, so it has corners strictly on both sides of the line y =
  // 0.
  EXPECT_TRUE(cgLineCrossesRect(axis, CGRectMake(0, -3, 4, 5)));
  EXPECT_FALSE(cgLineCrossesRect(axis, CGRectMake(0, 0, 4, 5))) << "a corner on the line is on neither side";
  EXPECT_FALSE(cgLineCrossesRect(undefinedCGLine(), CGRectMake(0, -3, 4, 5)));
  EXPECT_FALSE(cgLineCrossesRect(makeCGLine(1, 1, 1, 1), CGRectMake(0, -3, 4, 5)));

  // Corner distances {−3, −3, 2, 2}: n+ = 2, n− = 3. With b = 0.5 the rectangle moves by the
  // direction × n− / b = 6 onto the positive side; with b = −0.5 by n+ / 0.5 = 4 onto the other.
  EXPECT_EQ(rectPushedOffCGLine(CGRectMake(0, -3, 4, 5), axis, {0.5, 0.5}), CGRectMake(3, 0, 4, 5));
  // (0, -3) + 4 × (0.5, -0.5) = (2, -5); the edge at -5 + 5 = 0 then rests exactly on the line.
  EXPECT_EQ(rectPushedOffCGLine(CGRectMake(0, -3, 4, 5), axis, {0.5, -0.5}), CGRectMake(2, -5, 4, 5));
  EXPECT_EQ(rectPushedOffCGLine(CGRectMake(0, 1, 4, 5), axis, {0.5, 0.5}), CGRectMake(0, 1, 4, 5)) << "already clear";
  // The cosine between (1, 0.1) and the line is 1 / √1.01 ≈ 0.995, above 0.99. Pushing nearly
  // along the line would send the rectangle very far.
  EXPECT_TRUE(CGRectIsNull(rectPushedOffCGLine(CGRectMake(0, -3, 4, 5), axis, {1, 0.1})))
      << "a direction within 0.99 of the line's";
  EXPECT_TRUE(CGRectIsNull(rectPushedOffCGLine(CGRectMake(0, -3, 4, 5), axis, {0, 0})));
  EXPECT_TRUE(CGRectIsNull(rectPushedOffCGLine(CGRectMake(0, -3, 4, 5), undefinedCGLine(), {0, 1})));
}

TEST(QVValueGeometry, IntegerModuloAndFloorDivision) {
  struct Case {
    int64_t a, b, modulo, floor;
  } cases[] = {
      {7, 3, 1, 2},
      {-7, 3, 2, -3},
      {-6, 3, 0, -2},
      {7, -3, 1, -3},
      {INT64_MIN, -1, 0, INT64_MAX},
      {INT32_MIN, -1, 0, 2147483648LL},
  };
  // The modulo is never negative and ignores the divisor's sign: 7 by -3 leaves 1 although the
  // floor is -3, so quotient × divisor + modulo gives back the dividend only for positive
  // divisors. INT64_MIN / -1 would be 2^63, one more than fits, and is held at INT64_MAX.
  for (const Case& c : cases) {
    EXPECT_EQ(integerPositiveModulo(c.a, c.b), c.modulo) << c.a << " mod " << c.b;
    EXPECT_EQ(integerFloorDivision(c.a, c.b), c.floor) << c.a << " / " << c.b;
  }
  // Has to exist before the divisions by zero, which answer 0 and print the error text searched
  // for below.
  QVScopedOutputCapture capture;
  EXPECT_EQ(integerPositiveModulo(5, 0), 0);
  EXPECT_EQ(integerFloorDivision(5, 0), 0);
  EXPECT_NE(capture.standardOutput().find(QVErrorConditionText), std::string::npos);
}
