/*
 * Supplies small value calculations, with the larger ones built from the smaller: distance from
 * difference and length, offset scaling from plain scaling. Nothing is stored between calls.
 * Unknown edges, unknown directions and vectors without a length each have a fixed answer in place
 * of a computed one.
 */
#include "QVLibrary/Classes/foundation/QVGeometry.h"

#include <algorithm>
#include <cmath>

#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

CGPoint rectCenter(CGRect r) { return {r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2}; }

CGRect rectWithCorners(CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2) {
  // Corners may come in any order: (10, 20) and (4, 5) give width -6 and height -15, which
  // standardising turns into origin (4, 5) and size 6 by 15.
  return CGRectStandardize(CGRectMake(x1, y1, x2 - x1, y2 - y1));
}

// Thickness is not clamped, so one beyond the side's length gives a negative size. For a 100 by 50
// rectangle at the origin, removing 10 at edge 2 leaves x 0 to 90, and the matching strip covers
// 90 to 100.
CGRect rectRemovingStripAtEdge(CGRect r, CGFloat t, int edge) {
  const CGFloat x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
  switch (edge) {
    case 0: return CGRectMake(x + t, y, w - t, h);
    case 1: return CGRectMake(x, y + t, w, h - t);
    case 2: return CGRectMake(x, y, w - t, h);
    case 3: return CGRectMake(x, y, w, h - t);
    default: return CGRectNull;
  }
}

CGRect rectStripAtEdge(CGRect r, CGFloat t, int edge) {
  const CGFloat x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
  switch (edge) {
    case 0: return CGRectMake(x, y, t, h);
    case 1: return CGRectMake(x, y, w, t);
    case 2: return CGRectMake(x + w - t, y, t, h);
    case 3: return CGRectMake(x, y + h - t, w, t);
    default: return CGRectNull;
  }
}

CGRect rectRightOfRect(CGRect r, CGFloat gap, CGFloat width) {
  return CGRectMake(CGRectGetMaxX(r) + gap, r.origin.y, width, r.size.height);
}

CGRect rectScaled(CGRect r, CGFloat k) {
  return CGRectMake(k * r.origin.x, k * r.origin.y, k * r.size.width, k * r.size.height);
}

CGRect rectScaledAndOffset(CGRect r, CGFloat k, CGFloat dx, CGFloat dy) {
  // Scaling comes first, so the offset is not scaled: x 10 with k 2 and dx 3 gives 23.
  return CGRectOffset(rectScaled(r, k), dx, dy);
}

CGPoint unitVectorForDirection(int direction) {
  switch (direction) {
    case 0: return {0, 1};
    case 1: return {1, 0};
    case 2: return {0, -1};
    case 3: return {-1, 0};
    default: reportErrorCondition(); return {0, 0};
  }
}

CGPoint pointScaled(CGPoint p, CGFloat k) { return {k * p.x, k * p.y}; }
CGPoint pointSum(CGPoint p, CGPoint q) { return {p.x + q.x, p.y + q.y}; }
CGPoint pointDifference(CGPoint p, CGPoint q) { return {p.x - q.x, p.y - q.y}; }
CGFloat pointDotProduct(CGPoint u, CGPoint v) { return u.x * v.x + u.y * v.y; }

CGPoint pointLinearCombination(CGFloat a, CGPoint u, CGFloat b, CGPoint v) {
  return {a * u.x + b * v.x, a * u.y + b * v.y};
}

CGFloat vectorLength(CGPoint v) { return std::sqrt(v.x * v.x + v.y * v.y); }
CGFloat pointDistance(CGPoint p, CGPoint q) { return vectorLength(pointDifference(p, q)); }
CGFloat distanceBetweenPoints(CGPoint p, CGPoint q) { return pointDistance(p, q); }

// The match is exact and needs both coordinates; a point with just one of them set to the marker
// counts as defined.
bool pointIsUndefined(CGPoint p) { return p.x == QVUndefinedCoordinate && p.y == QVUndefinedCoordinate; }

CGPoint pointNormalized(CGPoint v) {
  if (pointIsUndefined(v)) return QVUndefinedPoint;
  CGFloat length = vectorLength(v);
  // Dividing by a zero length would give NaN coordinates.
  if (length == 0) return QVUndefinedPoint;
  return {v.x / length, v.y / length};
}

CGPoint pointPerpendicular(CGPoint v) { return {-v.y, v.x}; }

CGSize sizeScaled(CGSize s, CGFloat k) { return {k * s.width, k * s.height}; }
CGSize factorTimesSize(CGFloat k, CGSize s) { return sizeScaled(s, k); }

CGSize sizeRoundedUp(CGSize s) { return {std::trunc(s.width + 0.9999), std::trunc(s.height + 0.9999)}; }

// Sides are compared separately, so the result may equal neither input: 3 by 9 and 5 by 2 give 5
// by 9.
CGSize sizeMaximum(CGSize s, CGSize t) { return {std::max(s.width, t.width), std::max(s.height, t.height)}; }
