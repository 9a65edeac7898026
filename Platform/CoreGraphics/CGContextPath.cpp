// Building, drawing and clipping to the current path, and the rectangle shortcuts.
#include "Platform/CoreGraphics/CGContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Platform/CoreGraphics/CGContextInternal.h"

using namespace CGContextInternal;

// Gathers shapes into the context's one current path, which cairo and the context's PathCursor
// hold side by side, then fills, strokes or clips with it. Points go through the helpers of
// CGContextInternal.h, which keep far coordinates from cairo, and nothing is added while
// drawable() gives nullptr. Filling, stroking and clipping use the path up and reset the cursor
// with it. The shortcuts that paint or clip at once borrow the same path under a PathKeeper, which
// puts the caller's path back afterwards.
void CGContextBeginPath(const CGContextRef& c) {
  if (c && c->cairo()) newPath(c);
}
void CGContextMoveToPoint(const CGContextRef& c, CGFloat x, CGFloat y) {
  if (auto cr = drawable(c)) pathMoveTo(c, cr, x, y);
}
void CGContextAddLineToPoint(const CGContextRef& c, CGFloat x, CGFloat y) {
  if (auto cr = drawable(c)) pathLineTo(c, cr, x, y);
}
void CGContextAddCurveToPoint(const CGContextRef& c, CGFloat c1x, CGFloat c1y, CGFloat c2x, CGFloat c2y, CGFloat x,
                              CGFloat y) {
  if (auto cr = drawable(c)) pathCurveTo(c, cr, {c1x, c1y}, {c2x, c2y}, {x, y});
}
void CGContextAddQuadCurveToPoint(const CGContextRef& c, CGFloat cx, CGFloat cy, CGFloat x, CGFloat y) {
  auto cr = drawable(c);
  if (!cr || !finitePoint(cx, cy) || !finitePoint(x, y)) return;
  CGFloat x0, y0;
  // Without a current point the curve starts at its control point, as there is nothing else to
  // start from.
  if (!pathCurrentPoint(c, cr, &x0, &y0)) {
    pathMoveTo(c, cr, cx, cy);
    x0 = cx, y0 = cy;
  }
  // The same curve raised to a cubic: each cubic control point lies two thirds of the way from an
  // end to the quadratic one. From (0, 0) by (3, 3) to (6, 0) the control points become (2, 2) and
  // (4, 2).
  pathCurveTo(c, cr, {x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0)},
              {x + 2.0 / 3 * (cx - x), y + 2.0 / 3 * (cy - y)}, {x, y});
}
void CGContextAddLines(const CGContextRef& c, const CGPoint* points, size_t count) {
  if (!points || count == 0) return;
  CGContextMoveToPoint(c, points[0].x, points[0].y);
  for (size_t i = 1; i < count; ++i) CGContextAddLineToPoint(c, points[i].x, points[i].y);
}
void CGContextAddRect(const CGContextRef& c, CGRect rect) {
  if (auto cr = drawable(c)) pathAddRect(c, cr, rect);
}
void CGContextAddRects(const CGContextRef& c, const CGRect* rects, size_t count) {
  for (size_t i = 0; rects && i < count; ++i) CGContextAddRect(c, rects[i]);
}
void CGContextAddEllipseInRect(const CGContextRef& c, CGRect rect) {
  auto cr = drawable(c);
  if (!cr || !finiteRect(rect)) return;
  // A scratch path object supplies the curves, so the ellipse matches one added to a CGPath.
  auto path = CGPathCreateMutable();
  CGPathAddEllipseInRect(path, nullptr, rect);
  pathAddObject(c, cr, path);
}
void CGContextAddArc(const CGContextRef& c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle, CGFloat endAngle,
                     int clockwise) {
  auto cr = drawable(c);
  if (!cr) return;
  // Built as a path object so that the context and path objects draw the very same curves.
  auto path = CGPathCreateMutable();
  CGFloat cx, cy;
  // The scratch path starts at the current point so that the arc brings its own joining line. That
  // first move is skipped in the replay below, since repeating it would begin a new subpath and
  // cut the arc off from what came before.
  const bool joined = pathCurrentPoint(c, cr, &cx, &cy);
  if (joined) path->moveTo({cx, cy});
  path->arc({x, y}, radius, startAngle, endAngle, clockwise != 0, nullptr);
  const auto& elements = path->elements();
  for (size_t i = joined ? 1 : 0; i < elements.size(); ++i) {
    const auto& e = elements[i];
    if (e.type == kCGPathElementMoveToPoint)
      pathMoveTo(c, cr, e.points[0].x, e.points[0].y);
    else if (e.type == kCGPathElementAddLineToPoint)
      pathLineTo(c, cr, e.points[0].x, e.points[0].y);
    else if (e.type == kCGPathElementAddCurveToPoint)
      pathCurveTo(c, cr, e.points[0], e.points[1], e.points[2]);
  }
}
void CGContextAddArcToPoint(const CGContextRef& c, CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2, CGFloat radius) {
  auto cr = drawable(c);
  if (!cr || !finitePoint(x1, y1) || !finitePoint(x2, y2) || !isFiniteValue(radius)) return;
  CGFloat x0, y0;
  if (!pathCurrentPoint(c, cr, &x0, &y0)) {
    pathMoveTo(c, cr, x1, y1);
    return;
  }
  // Unit vectors from the corner towards both neighbours.
  CGFloat ax = x0 - x1, ay = y0 - y1, bx = x2 - x1, by = y2 - y1;
  CGFloat la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  CGFloat cross = ax * by - ay * bx;
  // With a side of no length, no radius or all three points on one line there is no corner to
  // round. Going on would divide by zero, so the path just runs straight to the corner.
  if (la == 0 || lb == 0 || radius <= 0 || cross == 0) {
    pathLineTo(c, cr, x1, y1);
    return;
  }
  ax /= la, ay /= la, bx /= lb, by /= lb;
  CGFloat cosTheta = ax * bx + ay * by;
  // Rounding can push the cosine of two unit vectors slightly past 1, where acos gives NaN.
  CGFloat halfAngle = std::acos(std::clamp(cosTheta, -1.0, 1.0)) / 2;
  CGFloat distance = radius / std::tan(halfAngle);  // from the corner to each tangent point
  CGPoint t0{x1 + ax * distance, y1 + ay * distance};
  // The centre lies along the bisector, radius / sin(half angle) from the corner.
  CGFloat mx = ax + bx, my = ay + by, lm = std::hypot(mx, my);
  CGFloat centreDistance = radius / std::sin(halfAngle);
  CGPoint centre{x1 + mx / lm * centreDistance, y1 + my / lm * centreDistance};
  // From (0, 0) round the corner (10, 0) towards (10, 10) with radius 2, the half angle is 45
  // degrees and the distance 2. The tangent points are (8, 0) and (10, 2), the centre is (8, 2),
  // and the arc runs from -90 degrees to 0. The path ends at the second tangent point, not at (x2,
  // y2).
  CGFloat a0 = std::atan2(t0.y - centre.y, t0.x - centre.x);
  CGFloat a1 = std::atan2(y1 + by * distance - centre.y, x1 + bx * distance - centre.x);
  // The short way round: a positive cross product turns towards decreasing angles.
  auto arc = CGPathCreateMutable();
  arc->moveTo(t0);
  arc->arc(centre, radius, a0, a1, cross > 0, nullptr);
  pathLineTo(c, cr, t0.x, t0.y);
  const auto& elements = arc->elements();
  // After the move to t0, the arc's own line to its start (t0 again) and its curves.
  for (size_t i = 2; i < elements.size(); ++i)
    if (elements[i].type == kCGPathElementAddCurveToPoint)
      pathCurveTo(c, cr, elements[i].points[0], elements[i].points[1], elements[i].points[2]);
}
void CGContextAddPath(const CGContextRef& c, const CGPathRef& path) {
  if (auto cr = drawable(c)) pathAddObject(c, cr, path);
}
void CGContextClosePath(const CGContextRef& c) {
  if (auto cr = drawable(c)) pathClose(c, cr);
}
bool CGContextIsPathEmpty(const CGContextRef& c) {
  if (!c || !c->cairo()) return true;
  // If the copy fails, cairo returns a path without data, so a context in an error state reports
  // an empty path.
  cairo_path_t* path = cairo_copy_path(c->cairo());
  bool empty = path->num_data == 0;
  cairo_path_destroy(path);
  return empty;
}
CGPoint CGContextGetPathCurrentPoint(const CGContextRef& c) {
  // Takes cairo directly instead of drawable(), so the point can still be asked for under a
  // singular transform.
  auto cr = c ? c->cairo() : nullptr;
  CGFloat x, y;
  if (!cr || !pathCurrentPoint(c, cr, &x, &y)) return CGPointZero;
  return {x, y};
}
CGRect CGContextGetPathBoundingBox(const CGContextRef& c) {
  if (CGContextIsPathEmpty(c)) return CGRectNull;
  double x0, y0, x1, y1;
  // Measures the points cairo holds, which may have been pulled in to the far-coordinate box, and
  // leaves the line width out.
  cairo_path_extents(c->cairo(), &x0, &y0, &x1, &y1);
  return CGRectMake(x0, y0, x1 - x0, y1 - y0);
}

void CGContextDrawPath(const CGContextRef& c, CGPathDrawingMode mode) {
  auto cr = drawable(c);
  if (!cr) {
    // A path that cannot be drawn is still used up; otherwise it would turn up in the next drawing
    // after the state is restored.
    if (c && c->cairo()) newPath(c);
    return;
  }
  switch (mode) {
    case kCGPathFill: fillCurrent(c, cr, false, false); break;
    case kCGPathEOFill: fillCurrent(c, cr, true, false); break;
    case kCGPathStroke: strokeCurrent(c, cr); break;
    case kCGPathFillStroke:
      // The fill keeps the path for the stroke, which then drops it. The stroke comes second so
      // that it covers the edge of the fill.
      fillCurrent(c, cr, false, true);
      strokeCurrent(c, cr);
      break;
    case kCGPathEOFillStroke:
      fillCurrent(c, cr, true, true);
      strokeCurrent(c, cr);
      break;
  }
}
void CGContextFillPath(const CGContextRef& c) { CGContextDrawPath(c, kCGPathFill); }
void CGContextEOFillPath(const CGContextRef& c) { CGContextDrawPath(c, kCGPathEOFill); }
void CGContextStrokePath(const CGContextRef& c) { CGContextDrawPath(c, kCGPathStroke); }

void CGContextFillRects(const CGContextRef& c, const CGRect* rects, size_t count) {
  auto cr = drawable(c);
  if (!cr || !rects) return;
  PathKeeper keep(c, cr);
  // All rectangles go into one fill, so a spot that several cover is painted at most once: at
  // alpha 0.5 it stays 0.5 instead of building up to 0.75.
  for (size_t i = 0; i < count; ++i) pathAddRect(c, cr, rects[i]);
  fillCurrent(c, cr, false, false);
}
void CGContextFillRect(const CGContextRef& c, CGRect rect) { CGContextFillRects(c, &rect, 1); }
void CGContextStrokeRect(const CGContextRef& c, CGRect rect) {
  auto cr = drawable(c);
  if (!cr) return;
  PathKeeper keep(c, cr);
  pathAddRect(c, cr, rect);
  strokeCurrent(c, cr);
}
void CGContextStrokeRectWithWidth(const CGContextRef& c, CGRect rect, CGFloat width) {
  auto cr = drawable(c);
  if (!cr) return;
  // State has no line width, so cairo's own save and restore bring the old one back without
  // touching the context's saved states.
  cairo_save(cr);
  CGContextSetLineWidth(c, width);
  CGContextStrokeRect(c, rect);
  cairo_restore(cr);
}
void CGContextFillEllipseInRect(const CGContextRef& c, CGRect rect) {
  auto cr = drawable(c);
  if (!cr) return;
  PathKeeper keep(c, cr);
  CGContextAddEllipseInRect(c, rect);
  fillCurrent(c, cr, false, false);
}
void CGContextStrokeEllipseInRect(const CGContextRef& c, CGRect rect) {
  auto cr = drawable(c);
  if (!cr) return;
  PathKeeper keep(c, cr);
  CGContextAddEllipseInRect(c, rect);
  strokeCurrent(c, cr);
}
void CGContextStrokeLineSegments(const CGContextRef& c, const CGPoint* points, size_t count) {
  auto cr = drawable(c);
  if (!cr || !points) return;
  PathKeeper keep(c, cr);
  // An odd last point has no partner and is ignored: a count of 5 draws two lines.
  for (size_t i = 0; i + 1 < count; i += 2) {
    // Drops the whole pair, so one bad end cannot join its partner to another segment.
    if (!finitePoint(points[i].x, points[i].y) || !finitePoint(points[i + 1].x, points[i + 1].y)) continue;
    pathMoveTo(c, cr, points[i].x, points[i].y);
    pathLineTo(c, cr, points[i + 1].x, points[i + 1].y);
  }
  strokeCurrent(c, cr);
}
void CGContextClearRect(const CGContextRef& c, CGRect rect) {
  auto cr = drawable(c);
  if (!cr) return;
  PathKeeper keep(c, cr);
  cairo_save(cr);
  // This operator ignores the source colour and alpha. The restore below brings the previous
  // operator back, and the clip still limits what is cleared.
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  pathAddRect(c, cr, rect);
  cairo_fill(cr);
  cairo_restore(cr);
}

namespace {
void clipToPath(const CGContextRef& c, bool evenOdd) {
  // Does not go through drawable(), because a clip under a singular transform must still take
  // effect.
  if (!c || !c->cairo()) return;
  cairo_t* cr = c->cairo();
  if (c->state().singular) {
    // A path under a collapsed transform encloses nothing.
    cairo_new_path(cr);
    // Clipping to an empty area hides all later drawing until the state is restored.
    cairo_rectangle(cr, 0, 0, 0, 0);
  }
  cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
  pathForget(c);
}
}  // namespace

void CGContextClip(const CGContextRef& c) { clipToPath(c, false); }
void CGContextEOClip(const CGContextRef& c) { clipToPath(c, true); }
// Clips to the union of the rectangles, which clipping to each in turn would not do: two separate
// ones would then leave nothing. A count of 0 clips everything away, while a null array leaves the
// clip unchanged.
void CGContextClipToRects(const CGContextRef& c, const CGRect* rects, size_t count) {
  if (!c || !c->cairo() || !rects) return;
  cairo_t* cr = c->cairo();
  PathKeeper keep(c, cr);
  if (!c->state().singular)
    for (size_t i = 0; i < count; ++i) pathAddRect(c, cr, CGRectStandardize(rects[i]));
  CGContextClip(c);
}
void CGContextClipToRect(const CGContextRef& c, CGRect rect) { CGContextClipToRects(c, &rect, 1); }
CGRect CGContextGetClipBoundingBox(const CGContextRef& c) {
  if (!c || !c->cairo()) return CGRectNull;
  double x0, y0, x1, y1;
  // The extents are in user space, so under a rotation the box can be larger than the clip itself.
  cairo_clip_extents(c->cairo(), &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0) return CGRectNull;
  return CGRectMake(x0, y0, x1 - x0, y1 - y0);
}
