/*
 * Converts between value coordinates and points for one graph window, and derives new windows from
 * old ones by moving, zooming or matching scales. The functions take a window by const reference
 * and return a fresh result, so the caller must store the window it gets back. Both axes use the
 * same linear scale, size in points over value range, but y is flipped. Mapping therefore needs a
 * window whose bounds differ on each axis. The remaining functions test where points lie against
 * the window and write or read it through a coder.
 */
#include "Classes/graphing/QVGraphInfo.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/NSCoder.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

QVGraphInfo makeGraphInfo(float width, float height, double xMin, double xMax, double yMin, double yMax) {
  return QVGraphInfo{width, height, xMin, xMax, yMin, yMax};
}

namespace {
// The bounds at point 0 and at point `length` of the line through (pointA, valueA) and
// (pointB, valueB), the smaller first, in single precision.
std::pair<double, double> boundsThrough(float pointA, float valueA, float pointB, float valueB, float length) {
  // The two points must differ on this axis. Points 10 and 30 with values 1 and 5 give r = 0.2, so
  // a length of 100 runs from -1 to 19.
  const float r = (valueB - valueA) / (pointB - pointA);
  const float atZero = valueA - pointA * r;
  const float atLength = valueA + (length - pointA) * r;
  return {std::min(atZero, atLength), std::max(atZero, atLength)};
}
}  // namespace

QVGraphInfo graphInfoWithPointValuePairs(CGPoint pointA, CGPoint valueA, CGPoint pointB, CGPoint valueB, CGSize size) {
  const auto [xMin, xMax] =
      boundsThrough(static_cast<float>(pointA.x), static_cast<float>(valueA.x), static_cast<float>(pointB.x),
                    static_cast<float>(valueB.x), static_cast<float>(size.width));
  const auto [yMin, yMax] =
      boundsThrough(static_cast<float>(pointA.y), static_cast<float>(valueA.y), static_cast<float>(pointB.y),
                    static_cast<float>(valueB.y), static_cast<float>(size.height));
  return makeGraphInfo(static_cast<float>(size.width), static_cast<float>(size.height), xMin, xMax, yMin, yMax);
}

float pointXForValueX(const QVGraphInfo& info, double x) {
  return static_cast<float>((x - info.xMin) * (info.graphWidthInPoints / (info.xMax - info.xMin)));
}

float pointYForValueY(const QVGraphInfo& info, double y) {
  const double h = info.graphHeightInPoints;
  // Subtracting from the height flips the axis: with height 200 and y from 0 to 10, y = 2.5 lands
  // at 200 - 50 = 150.
  return static_cast<float>(h - (y - info.yMin) * (h / (info.yMax - info.yMin)));
}

float pointCoordinateForValue(const QVGraphInfo& info, double v, bool isY) {
  return isY ? pointYForValueY(info, v) : pointXForValueX(info, v);
}

CGPoint pointForValue(const QVGraphInfo& info, QVDoublePoint value) {
  return CGPointMake(pointXForValueX(info, value.x), pointYForValueY(info, value.y));
}

CGPoint pointVectorForValueVector(const QVGraphInfo& info, QVDoublePoint vector) {
  const double sx = info.graphWidthInPoints / (info.xMax - info.xMin);
  const double sy = info.graphHeightInPoints / (info.yMax - info.yMin);
  return CGPointMake(static_cast<float>(vector.x * sx), static_cast<float>(-(vector.y * sy)));
}

CGRect screenRectForCircleAboutOrigin(const QVGraphInfo& info, double r) {
  const CGPoint corner = pointForValue(info, {-r, -r});
  // The side vector's y is negative, so the rectangle reaches upwards from its lower-left corner.
  // With unequal axis scales its width and height differ in points.
  const CGPoint side = pointVectorForValueVector(info, {2 * r, 2 * r});
  return CGRectMake(corner.x, corner.y, side.x, side.y);
}

namespace {
// Moves [lo, hi] by `points` of `length`, in single precision unless the narrowed bounds (or the
// moved ones) collapse or leave the float range.
void moveAxis(double& lo, double& hi, float points, float length) {
  // Near 1.7e9 neighbouring floats are 128 apart, so a window 60 wide can narrow to a single
  // float. The checks below catch that both before and after the move.
  const float loF = static_cast<float>(lo), hiF = static_cast<float>(hi);
  const float shiftF = points * (hiF - loF) / length;
  const float movedLo = loF + shiftF, movedHi = hiF + shiftF;
  const bool usable = loF != hiF && std::isfinite(loF) && std::isfinite(hiF) && movedLo != movedHi &&
                      std::isfinite(movedLo) && std::isfinite(movedHi);
  if (usable) {
    lo = movedLo, hi = movedHi;
    return;
  }
  // This branch works from the untouched double bounds, because the narrowed ones may already have
  // lost the width.
  const double shift = points * (hi - lo) / length;
  lo += shift, hi += shift;
}
}  // namespace

QVGraphInfo graphInfoMovedByPoints(const QVGraphInfo& info, float dx, float dy) {
  QVGraphInfo moved = info;
  // A positive dx raises both x bounds, which shifts the picture left; a positive dy raises both y
  // bounds, which shifts it down because y is flipped.
  moveAxis(moved.xMin, moved.xMax, dx, info.graphWidthInPoints);
  moveAxis(moved.yMin, moved.yMax, dy, info.graphHeightInPoints);
  return moved;
}

namespace {
void zoomAxis(double& lo, double& hi, double factor) {
  const double centre = (lo + hi) * 0.5;
  // The lower limit keeps repeated zooming in from shrinking the range until both bounds round to
  // the same double. It grows with the centre because the gaps between doubles do; at centre 0 it
  // is 0. Bounds 2 and 6 with factor 0.5 give centre 4, half range 1 and new bounds 3 and 5.
  const double half = std::max((hi - centre) * factor, std::fabs(centre * 1e-10));
  lo = centre - half, hi = centre + half;
}
}  // namespace

QVGraphInfo graphInfoZoomedAboutCenter(const QVGraphInfo& info, double fx, double fy) {
  QVGraphInfo zoomed = info;
  zoomAxis(zoomed.xMin, zoomed.xMax, fx);
  zoomAxis(zoomed.yMin, zoomed.yMax, fy);
  return zoomed;
}

QVGraphInfo graphInfoWithEqualScale(const QVGraphInfo& info) {
  QVGraphInfo equal = info;
  const float ratio = info.graphHeightInPoints / info.graphWidthInPoints;
  // yMin stays put, so the window grows or shrinks at its top edge: 400 by 200 points with an x
  // range of 20 gives a y range of 10.
  equal.yMax = info.yMin + (info.xMax - info.xMin) * ratio;
  return equal;
}

bool graphInfosAreEqual(const QVGraphInfo& a, const QVGraphInfo& b) { return a == b; }

bool graphInfoIsZero(const QVGraphInfo& info) { return info == QVGraphInfo{}; }

double windowDiagonal(const QVGraphInfo& info) {
  return std::sqrt((info.xMax - info.xMin) * (info.xMax - info.xMin) +
                   (info.yMax - info.yMin) * (info.yMax - info.yMin));
}

namespace {
// The distance from 0 to the nearest point of [lo, hi].
double nearestDistanceFromZero(double lo, double hi) {
  if (lo <= 0 && 0 <= hi) return 0;
  // A range that misses 0 lies wholly on one side of it, so the bound facing 0 is the nearest: -5
  // to -2 gives 2.
  return lo < 0 ? -hi : lo;
}
}  // namespace

double windowMinimumDistanceFromOrigin(const QVGraphInfo& info) {
  // The nearest point can be found for each axis separately because the window is an upright
  // rectangle: x from 3 to 8 and y from -6 to -4 give 3 and 4, so the distance is 5.
  const double ex = nearestDistanceFromZero(info.xMin, info.xMax);
  const double ey = nearestDistanceFromZero(info.yMin, info.yMax);
  return std::sqrt(ex * ex + ey * ey);
}

double windowMaximumDistanceFromOrigin(const QVGraphInfo& info) {
  // The larger magnitude on each axis picks the farthest corner, whichever side of the origin the
  // window is on.
  const double ex = std::max(std::fabs(info.xMin), std::fabs(info.xMax));
  const double ey = std::max(std::fabs(info.yMin), std::fabs(info.yMax));
  return std::sqrt(ex * ex + ey * ey);
}

bool valuePointIsInWindow(const QVGraphInfo& info, QVDoublePoint p) {
  // The undefined point needs its own test: comparisons with NaN are false, so the negated ones
  // below would let it through.
  if (std::isnan(p.x) && std::isnan(p.y)) return false;
  return !(p.x < info.xMin) && !(p.x > info.xMax) && !(p.y < info.yMin) && !(p.y > info.yMax);
}

bool valuePointIsOnWindowBorder(QVDoublePoint p, const QVGraphInfo& info) {
  if (std::isnan(p.x) || std::isnan(p.y)) return false;
  constexpr double e = 1e-11;
  // The tolerance also widens the span along each side, so a corner reached with a small rounding
  // error still counts.
  const bool withinY = info.yMin - e < p.y && p.y < info.yMax + e;
  const bool withinX = info.xMin - e < p.x && p.x < info.xMax + e;
  const bool onVerticalSide = std::fabs(p.x - info.xMax) < e || std::fabs(p.x - info.xMin) < e;
  const bool onHorizontalSide = std::fabs(p.y - info.yMax) < e || std::fabs(p.y - info.yMin) < e;
  return (withinY && onVerticalSide) || (withinX && onHorizontalSide);
}

int windowEdgeOfValuePoint(double x, double y, const QVGraphInfo& info) {
  // Narrowing both sides of the comparison lets a point that misses a bound by less than float
  // precision still match it exactly. A corner matches two sides, and the order of the tests
  // decides: bottom left gives 0, not 1.
  const float fx = static_cast<float>(x), fy = static_cast<float>(y);
  const float xMin = static_cast<float>(info.xMin), xMax = static_cast<float>(info.xMax);
  const float yMin = static_cast<float>(info.yMin), yMax = static_cast<float>(info.yMax);
  const bool withinY = yMin <= fy && fy <= yMax;
  const bool withinX = xMin <= fx && fx <= xMax;
  if (fx == xMin && withinY) return 0;
  if (fx == xMax && withinY) return 2;
  if (fy == yMin && withinX) return 1;
  if (fy == yMax && withinX) return 3;
  reportErrorCondition();
  return 4;
}

namespace NSCoder_QVGraphInfoAdditions {

void encodeQVGraphInfoForKey(NSCoder& coder, const QVGraphInfo& info, const std::string& key) {
  // The key suffixes must stay identical to those in decodeQVGraphInfoForKey, or saved windows
  // will not read back.
  coder.encodeDoubleForKey(info.graphWidthInPoints, key + ".graphWidthInPoints");
  coder.encodeDoubleForKey(info.graphHeightInPoints, key + ".graphHeightInPoints");
  coder.encodeDoubleForKey(info.xMin, key + ".xMin");
  coder.encodeDoubleForKey(info.xMax, key + ".xMax");
  coder.encodeDoubleForKey(info.yMin, key + ".yMin");
  coder.encodeDoubleForKey(info.yMax, key + ".yMax");
}

QVGraphInfo decodeQVGraphInfoForKey(NSCoder& coder, const std::string& key) {
  QVGraphInfo info;
  // The size was widened from float when encoded, so narrowing it again restores the same value.
  info.graphWidthInPoints = static_cast<float>(coder.decodeDoubleForKey(key + ".graphWidthInPoints"));
  info.graphHeightInPoints = static_cast<float>(coder.decodeDoubleForKey(key + ".graphHeightInPoints"));
  info.xMin = coder.decodeDoubleForKey(key + ".xMin");
  info.xMax = coder.decodeDoubleForKey(key + ".xMax");
  info.yMin = coder.decodeDoubleForKey(key + ".yMin");
  info.yMax = coder.decodeDoubleForKey(key + ".yMax");
  return info;
}

}  // namespace NSCoder_QVGraphInfoAdditions
