/*
 * Draws shapes given in value coordinates by mapping their points through the window and handing
 * the results to the graphics context. Segments, polar segments, value lines and sloped lines only
 * extend the current path, so the caller sets the style and strokes. Filling, axes and grid lines
 * paint at once and leave their colour and line width set in the context. The axis and grid
 * strokes take in the whole current path, so anything added earlier and not yet stroked is painted
 * with them.
 */
#include "Classes/graphing/QVGraphInfoDrawing.h"

#include <cmath>

#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/QVContextGeometry.h"

namespace {
// The most grid lines one call draws; more would be a window far too wide for its spacing.
constexpr double kMaxGridLines = 10000;

void moveToValue(const QVGraphInfo& info, const CGContextRef& context, QVDoublePoint p) {
  const CGPoint q = pointForValue(info, p);
  contextMoveToFinitePoint(context, q.x, q.y);
}

void lineToValue(const QVGraphInfo& info, const CGContextRef& context, QVDoublePoint p) {
  const CGPoint q = pointForValue(info, p);
  contextAddLineToFinitePoint(context, q.x, q.y);
}
}  // namespace

bool drawValueSegmentWithOffset(const QVGraphInfo& info, const CGContextRef& context, QVDoublePoint p1,
                                QVDoublePoint p2, CGPoint offset) {
  // This catches only points with both coordinates NaN. A point with one bad coordinate goes on to
  // the finite-point helpers, and the result is still true.
  if (doublePointIsUndefined(p1) || doublePointIsUndefined(p2)) return false;
  const CGPoint a = pointForValue(info, p1), b = pointForValue(info, p2);
  // The offset is added after mapping, so it is in points and a positive y moves the segment down,
  // whatever the zoom.
  contextMoveToFinitePoint(context, a.x + offset.x, a.y + offset.y);
  contextAddLineToFinitePoint(context, b.x + offset.x, b.y + offset.y);
  return true;
}

bool drawValueSegment(const QVGraphInfo& info, const CGContextRef& context, QVDoublePoint p1, QVDoublePoint p2) {
  return drawValueSegmentWithOffset(info, context, p1, p2, CGPointZero);
}

bool drawPolarSegment(const QVGraphInfo& info, const CGContextRef& context, double r1, double theta1, double r2,
                      double theta2) {
  return drawValueSegment(info, context, {r1 * std::cos(theta1), r1 * std::sin(theta1)},
                          {r2 * std::cos(theta2), r2 * std::sin(theta2)});
}

void drawValueLine(const QVGraphInfo& info, const CGContextRef& context, QVDoubleLine line) {
  const CGPoint a = pointForValue(info, line.p1), b = pointForValue(info, line.p2);
  // These calls skip the finite-point helpers, so the line's ends must map to finite points.
  CGContextMoveToPoint(context, a.x, a.y);
  CGContextAddLineToPoint(context, b.x, b.y);
}

bool strokeValueRectangle(const QVGraphInfo& info, const CGContextRef& context, QVDoublePoint p1, QVDoublePoint p2) {
  bool all = drawValueSegment(info, context, {p1.x, p1.y}, {p1.x, p2.y});
  // The drawing call stands before "&& all" so that it runs even after a failed side; the other
  // way round, short-circuiting would skip the remaining sides.
  all = drawValueSegment(info, context, {p1.x, p2.y}, {p2.x, p2.y}) && all;
  all = drawValueSegment(info, context, {p2.x, p2.y}, {p2.x, p1.y}) && all;
  all = drawValueSegment(info, context, {p1.x, p1.y}, {p2.x, p1.y}) && all;
  return all;
}

void fillValueRectangle(const QVGraphInfo& info, const CGContextRef& context, QVDoublePoint p1, QVDoublePoint p2,
                        const Ref<UIColor>& color) {
  // Without a colour the context's current fill colour is used.
  if (color) CGContextSetFillColorWithColor(context, color->CGColor());
  const CGPoint a = pointForValue(info, p1), b = pointForValue(info, p2);
  // The y flip and free corner order mean either corner may be the upper left, so the minimum and
  // absolute difference build a rectangle with non-negative sides.
  CGContextFillRect(context,
                    CGRectMake(std::fmin(a.x, b.x), std::fmin(a.y, b.y), std::fabs(a.x - b.x), std::fabs(a.y - b.y)));
}

bool drawLineYEqualsMXPlusB(const QVGraphInfo& info, const CGContextRef& context, double m, double b) {
  // The ends are taken at the window's left and right edges, and a steep line's y may lie far
  // outside the window; nothing is clipped here.
  moveToValue(info, context, {info.xMin, m * info.xMin + b});
  lineToValue(info, context, {info.xMax, m * info.xMax + b});
  return true;
}

void strokeWindowLine(const QVGraphInfo& info, const CGContextRef& context, CGFloat width, const Ref<UIColor>& color,
                      bool vertical) {
  if (color) CGContextSetStrokeColorWithColor(context, color->CGColor());
  CGContextSetLineWidth(context, width);
  if (vertical) {
    moveToValue(info, context, {0, info.yMin});
    lineToValue(info, context, {0, info.yMax});
  } else {
    moveToValue(info, context, {info.xMin, 0});
    lineToValue(info, context, {info.xMax, 0});
  }
  // Stroking also empties the path, so the next axis starts afresh and can have its own style.
  CGContextStrokePath(context);
}

void drawGraphAxes(const QVGraphInfo& info, const CGContextRef& context, CGFloat width, const Ref<UIColor>& color) {
  // The vertical axis is stroked second and so lies on top where the two cross.
  strokeWindowLine(info, context, width, color, false);
  strokeWindowLine(info, context, width, color, true);
}

void drawGridLines(const QVGraphInfo& info, const CGContextRef& context, CGFloat width, const Ref<UIColor>& color,
                   double spacing, bool vertical) {
  if (color) CGContextSetStrokeColorWithColor(context, color->CGColor());
  CGContextSetLineWidth(context, width);
  // Colour and width are already set by now, so the context's state changes even when no lines are
  // drawn.
  if (!std::isfinite(spacing) || !(spacing > 0)) return;
  const double lo = vertical ? info.xMin : info.yMin, hi = vertical ? info.xMax : info.yMax;
  // The indices stay doubles: a huge window must not push them out of an integer's range.
  const double first = std::ceil(lo / spacing), last = std::floor(hi / spacing);
  if (!indexRangeIsCountable(first, last, kMaxGridLines)) return;
  // A window from -3 to 7 with spacing 2 runs k from -1 to 3 and draws lines at -2, 2, 4 and 6.
  for (double k = first; k <= last; ++k) {
    if (k == 0) continue;  // the axis itself
    // Multiplying from the index keeps rounding errors from piling up, as they would if the
    // spacing were added repeatedly.
    const double v = k * spacing;
    if (vertical) {
      moveToValue(info, context, {v, info.yMin});
      lineToValue(info, context, {v, info.yMax});
    } else {
      moveToValue(info, context, {info.xMin, v});
      lineToValue(info, context, {info.xMax, v});
    }
  }
  CGContextStrokePath(context);
}
