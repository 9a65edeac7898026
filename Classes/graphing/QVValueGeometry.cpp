/*
 * Supplies the point, line and integer arithmetic behind drawing in a graph window. Value geometry
 * works in doubles, while screen line vectors are narrowed to float. Degenerate input mostly
 * travels as a marker: NaN pairs for value points, QVUndefinedPoint for screen points and
 * CGRectNull for a rectangle that cannot be placed, so callers should test results before using
 * them. The larger routines find where a directed line leaves the window and slide a rectangle
 * clear of a line. Both compare dot products along a unit vector.
 */
#include "Classes/graphing/QVValueGeometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "QVLibrary/Classes/foundation/QVGeometry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

QVDoublePoint makeDoublePoint(double x, double y) { return {x, y}; }
QVDoubleLine makeDoubleLine(QVDoublePoint p1, QVDoublePoint p2) { return {p1, p2}; }
QVDoublePoint undefinedDoublePoint() { return {kNaN, kNaN}; }
bool doublesBothNaN(double a, double b) { return std::isnan(a) && std::isnan(b); }
bool doublePointIsUndefined(QVDoublePoint p) { return doublesBothNaN(p.x, p.y); }
bool doublePointIsFinite(QVDoublePoint p) { return std::isfinite(p.x) && std::isfinite(p.y); }
bool doublePointsAreEqual(QVDoublePoint p, QVDoublePoint q) {
  // NaN does not equal itself, so two undefined points are not equal here;
  // doublePointsBothUndefined answers that question.
  return !doublePointIsUndefined(p) && p.x == q.x && p.y == q.y;
}
bool doublePointsBothUndefined(QVDoublePoint p, QVDoublePoint q) {
  return doublePointIsUndefined(p) && doublePointIsUndefined(q);
}
QVDoublePoint doublePointScaled(QVDoublePoint p, double k) { return {p.x * k, p.y * k}; }
QVDoublePoint doublePointDifference(QVDoublePoint p, QVDoublePoint q) { return {p.x - q.x, p.y - q.y}; }
double doublePointDotProduct(QVDoublePoint p, QVDoublePoint q) { return p.x * q.x + p.y * q.y; }
double doubleHypotenuse(double a, double b) { return std::sqrt(a * a + b * b); }

QVDoublePoint doubleLineVector(QVDoubleLine line) {
  if (doublePointsBothUndefined(line.p1, line.p2)) return undefinedDoublePoint();
  return doublePointDifference(line.p2, line.p1);
}

QVDoublePoint doubleLineUnitVector(QVDoubleLine line) {
  const QVDoublePoint v = doubleLineVector(line);
  const double length = doubleHypotenuse(v.x, v.y);
  // isnormal turns away zero, subnormal, infinite and NaN lengths together, so the reciprocal
  // below stays finite and coincident ends give the undefined point.
  if (!std::isnormal(length)) return undefinedDoublePoint();
  return doublePointScaled(v, 1 / length);
}

bool doubleLineIsValid(QVDoubleLine line) {
  return doublePointIsFinite(line.p1) && doublePointIsFinite(line.p2) && !doublePointsAreEqual(line.p1, line.p2);
}

bool doubleLineIsVertical(QVDoubleLine line) {
  // The comparison is exact, with no tolerance, and coincident points count as neither vertical
  // nor horizontal.
  return line.p1.x == line.p2.x && line.p1.y != line.p2.y && !std::isnan(line.p2.x);
}

bool doubleLineIsHorizontal(QVDoubleLine line) {
  return line.p1.y == line.p2.y && line.p1.x != line.p2.x && !std::isnan(line.p2.y);
}

double doubleLineYAtX(QVDoubleLine line, double x) {
  // A vertical line has no single y for an x, and its v.x of 0 would be the divisor below. For (1,
  // 2) to (3, 6) the slope is 2, so x = 4 gives 2 + 3 × 2 = 8.
  if (!doubleLineIsValid(line) || doubleLineIsVertical(line)) return kNaN;
  const QVDoublePoint v = doubleLineVector(line);
  return line.p1.y + (x - line.p1.x) * (v.y / v.x);
}

double doubleLineXAtY(QVDoubleLine line, double y) {
  if (!doubleLineIsValid(line) || doubleLineIsHorizontal(line)) return kNaN;
  const QVDoublePoint v = doubleLineVector(line);
  return line.p1.x + (y - line.p1.y) * (v.x / v.y);
}

QVDoublePoint windowExitPointOfLine(QVDoubleLine line, const QVGraphInfo& info) {
  const QVDoublePoint u = doubleLineUnitVector(line);
  // The line is extended without end and met with all four side lines. A side parallel to it gives
  // a NaN coordinate, which the border test then rejects.
  const QVDoublePoint crossings[] = {
      {info.xMin, doubleLineYAtX(line, info.xMin)},
      {info.xMax, doubleLineYAtX(line, info.xMax)},
      {doubleLineXAtY(line, info.yMin), info.yMin},
      {doubleLineXAtY(line, info.yMax), info.yMax},
  };
  QVDoublePoint best = undefinedDoublePoint();
  // Starting from p1's own projection leaves out crossings behind p1, and the farthest one ahead
  // wins. In a window from 0 to 10 on both axes, the line (2, 2) to (4, 3) meets the border at (0,
  // 1) and (10, 6); only (10, 6) lies ahead. An invalid line makes the projection NaN, so no
  // comparison succeeds and the result stays undefined.
  double bestProjection = doublePointDotProduct(line.p1, u);
  for (const QVDoublePoint& c : crossings) {
    if (!valuePointIsOnWindowBorder(c, info)) continue;
    const double projection = doublePointDotProduct(c, u);
    if (projection > bestProjection) best = c, bestProjection = projection;
  }
  return best;
}

QVCGLine screenLineForValueLine(const QVGraphInfo& info, QVDoublePoint p1, QVDoublePoint p2) {
  return {pointForValue(info, p1), pointForValue(info, p2)};
}

QVCGLine makeCGLine(float x1, float y1, float x2, float y2) { return {CGPointMake(x1, y1), CGPointMake(x2, y2)}; }
QVCGLine undefinedCGLine() { return {QVUndefinedPoint, QVUndefinedPoint}; }
bool lineIsUndefined(QVCGLine line) { return pointIsUndefined(line.p1) && pointIsUndefined(line.p2); }

CGPoint cgLineVector(QVCGLine line) {
  if (lineIsUndefined(line)) return QVUndefinedPoint;
  return CGPointMake(static_cast<float>(line.p2.x - line.p1.x), static_cast<float>(line.p2.y - line.p1.y));
}

CGPoint cgLineUnitVector(QVCGLine line) {
  const CGPoint v = cgLineVector(line);
  if (pointIsUndefined(v)) return QVUndefinedPoint;
  const float length = std::hypot(static_cast<float>(v.x), static_cast<float>(v.y));
  // As in doubleLineUnitVector, a length that cannot be divided by gives the undefined point.
  if (!std::isnormal(length)) return QVUndefinedPoint;
  return CGPointMake(static_cast<float>(v.x) / length, static_cast<float>(v.y) / length);
}

namespace {
struct CornerDistances {
  double d[4];
};

// Signed distances of the rectangle's corners from the line, along the unit normal n.
CornerDistances cornerDistances(CGRect rect, QVCGLine line, CGPoint n) {
  const CGPoint corners[] = {
      {rect.origin.x, rect.origin.y},
      {rect.origin.x + rect.size.width, rect.origin.y},
      {rect.origin.x, rect.origin.y + rect.size.height},
      {rect.origin.x + rect.size.width, rect.origin.y + rect.size.height},
  };
  // Taking off the line point's own projection makes the distances relative to the line, so a
  // corner on it gives 0 and the sign tells the side.
  const double base = pointDotProduct(line.p1, n);
  CornerDistances out{};
  for (int i = 0; i < 4; ++i) out.d[i] = pointDotProduct(corners[i], n) - base;
  return out;
}
}  // namespace

bool cgLineCrossesRect(QVCGLine line, CGRect rect) {
  if (lineIsUndefined(line)) return false;
  const CGPoint u = cgLineUnitVector(line);
  if (pointIsUndefined(u)) return false;
  // The line counts as endless in both directions, not as a segment. Which way the normal points
  // does not matter, since both signs are looked for.
  const CornerDistances c = cornerDistances(rect, line, pointPerpendicular(u));
  const bool positive = std::any_of(c.d, c.d + 4, [](double d) { return d > 0; });
  const bool negative = std::any_of(c.d, c.d + 4, [](double d) { return d < 0; });
  // Corners exactly on the line count for neither side, so a line that runs along an edge or only
  // touches a corner does not cross.
  return positive && negative;
}

CGRect rectPushedOffCGLine(CGRect rect, QVCGLine line, CGPoint direction) {
  const CGPoint d = pointNormalized(direction);
  const CGPoint u = cgLineUnitVector(line);
  if (pointIsUndefined(d) || pointIsUndefined(u)) return CGRectNull;
  // Both are unit vectors, so this is the cosine of their angle. Within about 8 degrees of
  // parallel, the push needed to clear the line would be very long, and at exactly parallel it
  // would not exist.
  if (std::fabs(pointDotProduct(d, u)) > 0.99) return CGRectNull;
  const CGPoint n = pointPerpendicular(u);
  const CornerDistances c = cornerDistances(rect, line, n);
  // Both magnitudes are measured from 0, so each is at least 0.
  double nPlus = 0, nMinus = 0;
  for (double distance : c.d) nPlus = std::max(nPlus, distance), nMinus = std::max(nMinus, -distance);
  // With no corner on one of the two sides, the rectangle is already clear or just touching and
  // stays where it is.
  if (nPlus == 0 || nMinus == 0) return rect;
  const double b = pointDotProduct(n, direction);
  // Moving by t changes each corner's distance by t × b, so t is chosen to bring the last corner
  // on the far side exactly onto the line. It comes out positive for either sign of b, so the move
  // follows the direction given. Distances from -2 to 6 with b = 1 give t = 2 and become 0 to 8.
  // The direction need not be a unit vector, because b scales with it.
  const double t = (b < 0 ? -nPlus : nMinus) / b;
  rect.origin.x += direction.x * t;
  rect.origin.y += direction.y * t;
  return rect;
}

int64_t integerPositiveModulo(int64_t a, int64_t b) {
  if (b == 0) {
    reportErrorCondition();
    return 0;
  }
  if (b == -1) return 0;  // INT64_MIN % -1 would overflow
  const int64_t r = a % b;
  // C++ remainders take the sign of a, so -7 % 3 is -1, and adding 3 gives 2.
  return r < 0 ? r + b : r;
}

int64_t integerFloorDivision(int64_t a, int64_t b) {
  if (b == 0) {
    reportErrorCondition();
    return 0;
  }
  // Negating the smallest integer would overflow, so that case returns the largest integer
  // instead.
  if (b == -1) return a == std::numeric_limits<int64_t>::min() ? std::numeric_limits<int64_t>::max() : -a;
  const int64_t q = a / b;
  // C++ division rounds towards 0, so an inexact quotient with mixed signs is lowered by one: -7 /
  // 3 gives -2 and becomes -3, while -6 / 3 stays at -2.
  return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

bool indexRangeIsCountable(double first, double last, double most) {
  constexpr double kExactIntegers = 4503599627370496.0;  // 2^52
  // Below this limit a double holds integers exactly, so a loop adding 1 to its index keeps
  // advancing instead of sticking on one value. An empty range, with last below first, passes, and
  // the caller's loop then runs zero times.
  return std::isfinite(first) && std::isfinite(last) && std::fabs(first) < kExactIntegers &&
         std::fabs(last) < kExactIntegers && last - first + 1 <= most;
}
