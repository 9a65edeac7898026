/*
 * Builds paths as a list of move, line, curve and close elements, and answers questions about
 * them. The member functions append elements and keep the current point and the subpath's start in
 * step; the free functions apply an optional transform to the points first, so what is stored is
 * already transformed. Arcs, ellipses and rounded corners are all turned into cubic curves by arc.
 * Drawing and hit testing replay the list into a cairo context through addToCairo.
 */
#include "Platform/CoreGraphics/CGPath.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {
// A null transform means identity throughout.
CGPoint apply(const CGAffineTransform* m, CGPoint p) { return m ? CGPointApplyAffineTransform(p, *m) : p; }
}  // namespace

void CGPath::moveTo(CGPoint p) {
  elements_.push_back({kCGPathElementMoveToPoint, {p}});
  current_ = subpathStart_ = p;
}

void CGPath::lineTo(CGPoint p) {
  // An empty path has no point to draw from, so the first line becomes a move. With the same care
  // in the curves and in close, a list built here begins with a move, which addToCairo relies on
  // for the current point.
  if (elements_.empty()) return moveTo(p);
  elements_.push_back({kCGPathElementAddLineToPoint, {p}});
  current_ = p;
}

void CGPath::quadTo(CGPoint control, CGPoint end) {
  // The curve then starts at its own first control point.
  if (elements_.empty()) moveTo(control);
  elements_.push_back({kCGPathElementAddQuadCurveToPoint, {control, end}});
  current_ = end;
}

void CGPath::curveTo(CGPoint c1, CGPoint c2, CGPoint end) {
  if (elements_.empty()) moveTo(c1);
  elements_.push_back({kCGPathElementAddCurveToPoint, {c1, c2, end}});
  current_ = end;
}

void CGPath::close() {
  // Closing an empty or just closed path adds nothing, so callers may close without checking
  // first.
  if (elements_.empty() || elements_.back().type == kCGPathElementCloseSubpath) return;
  elements_.push_back({kCGPathElementCloseSubpath, {}});
  // A line added next starts from here without a move, as it does in cairo after cairo_close_path.
  current_ = subpathStart_;
}

// Works on a circle in the caller's space and transforms only the finished points, so m can turn
// the circle into an ellipse. A value that is not finite leaves the path untouched.
void CGPath::arc(CGPoint c, CGFloat r, CGFloat a0, CGFloat a1, bool clockwise, const CGAffineTransform* m) {
  if (!std::isfinite(c.x) || !std::isfinite(c.y) || !std::isfinite(r) || !std::isfinite(a0) || !std::isfinite(a1))
    return;
  r = std::fabs(r);
  // "clockwise" is in the y-up sense of the angles' definition, so a clockwise arc runs towards
  // smaller angles.
  CGFloat sweep = a1 - a0;
  const CGFloat full = 2 * M_PI;
  if (clockwise) {
    // An end angle on the wrong side is brought round by whole turns: from 0 to π/2 clockwise, the
    // sweep of π/2 becomes -3π/2. The other branch mirrors this, and both stop at one full turn.
    if (sweep > 0) sweep = std::fmod(sweep, full) - (std::fmod(sweep, full) == 0 ? 0 : full);
    if (sweep < -full) sweep = -full;
  } else {
    if (sweep < 0) sweep = std::fmod(sweep, full) + (std::fmod(sweep, full) == 0 ? 0 : full);
    if (sweep > full) sweep = full;
  }
  auto at = [&](CGFloat a) { return apply(m, CGPoint{c.x + r * std::cos(a), c.y + r * std::sin(a)}); };
  CGPoint start = at(a0);
  // An open subpath is joined to the arc by a straight line; otherwise the arc starts a subpath of
  // its own.
  if (elements_.empty() || elements_.back().type == kCGPathElementCloseSubpath) {
    moveTo(start);
  } else {
    lineTo(start);
  }
  // One curve for each quarter turn or part of it: 3π/2 takes 3. The small subtraction keeps a
  // rounding error from adding a piece to an exact multiple, and the minimum of 1 keeps the
  // division below valid for a sweep of 0.
  int pieces = std::max(1, static_cast<int>(std::ceil(std::fabs(sweep) / (M_PI / 2) - 1e-9)));
  CGFloat step = sweep / pieces;
  // The distance of the control points along the tangents, as a fraction of the radius: about
  // 0.5523 for a quarter turn. It is negative for a clockwise step, which turns the tangents round
  // with no separate case.
  CGFloat k = 4.0 / 3.0 * std::tan(step / 4);
  for (int i = 0; i < pieces; ++i) {
    CGFloat s = a0 + i * step, e = s + step;
    CGPoint p0{c.x + r * std::cos(s), c.y + r * std::sin(s)};
    CGPoint p3{c.x + r * std::cos(e), c.y + r * std::sin(e)};
    CGPoint p1{p0.x - k * r * std::sin(s), p0.y + k * r * std::cos(s)};
    CGPoint p2{p3.x + k * r * std::sin(e), p3.y - k * r * std::cos(e)};
    curveTo(apply(m, p1), apply(m, p2), apply(m, p3));
  }
}

// Appends to whatever path cr already holds, as it does not begin a new one.
void CGPath::addToCairo(cairo_t* cr) const {
  for (const auto& e : elements_) {
    switch (e.type) {
      case kCGPathElementMoveToPoint: cairo_move_to(cr, e.points[0].x, e.points[0].y); break;
      case kCGPathElementAddLineToPoint: cairo_line_to(cr, e.points[0].x, e.points[0].y); break;
      case kCGPathElementAddQuadCurveToPoint: {
        double x0, y0;
        // Cairo has only cubic curves, so the quadratic is raised to one: each control point lies
        // two thirds of the way from an end to q. From (0, 0) by (3, 3) to (6, 0), they are (2, 2)
        // and (4, 2).
        cairo_get_current_point(cr, &x0, &y0);
        const CGPoint& q = e.points[0];
        const CGPoint& p = e.points[1];
        cairo_curve_to(cr, x0 + 2.0 / 3 * (q.x - x0), y0 + 2.0 / 3 * (q.y - y0), p.x + 2.0 / 3 * (q.x - p.x),
                       p.y + 2.0 / 3 * (q.y - p.y), p.x, p.y);
        break;
      }
      case kCGPathElementAddCurveToPoint:
        cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x, e.points[2].y);
        break;
      case kCGPathElementCloseSubpath: cairo_close_path(cr); break;
    }
  }
}

Ref<NSObject> CGPath::copy() const {
  auto p = alloc<CGPath>();
  p->elements_ = elements_;
  // Copied along with the elements so that the copy can be extended from the same place.
  p->current_ = current_;
  p->subpathStart_ = subpathStart_;
  return p;
}

// Compares element by element, so the same outline built from another starting point or in the
// other direction is not equal.
bool CGPath::isEqual(const NSObject* other) const {
  auto o = dynamic_cast<const CGPath*>(other);
  if (!o || o->elements_.size() != elements_.size()) return false;
  for (size_t i = 0; i < elements_.size(); ++i) {
    if (elements_[i].type != o->elements_[i].type) return false;
    for (int k = 0; k < 3; ++k)
      if (!(elements_[i].points[k] == o->elements_[i].points[k])) return false;
  }
  return true;
}

CGMutablePathRef CGPathCreateMutable() { return alloc<CGPath>(); }
CGPathRef CGPathCreateCopy(const CGPathRef& path) { return path ? cast<CGPath>(path->copy()) : nullptr; }
CGMutablePathRef CGPathCreateMutableCopy(const CGPathRef& path) { return CGPathCreateCopy(path); }

CGPathRef CGPathCreateWithRect(CGRect rect, const CGAffineTransform* m) {
  auto p = CGPathCreateMutable();
  CGPathAddRect(p, m, rect);
  return p;
}

CGPathRef CGPathCreateWithEllipseInRect(CGRect rect, const CGAffineTransform* m) {
  auto p = CGPathCreateMutable();
  CGPathAddEllipseInRect(p, m, rect);
  return p;
}

CGPathRef CGPathCreateWithRoundedRect(CGRect rect, CGFloat cw, CGFloat ch, const CGAffineTransform* m) {
  auto p = CGPathCreateMutable();
  CGPathAddRoundedRect(p, m, rect, cw, ch);
  return p;
}

void CGPathMoveToPoint(const CGMutablePathRef& path, const CGAffineTransform* m, CGFloat x, CGFloat y) {
  if (path) path->moveTo(apply(m, {x, y}));
}
void CGPathAddLineToPoint(const CGMutablePathRef& path, const CGAffineTransform* m, CGFloat x, CGFloat y) {
  if (path) path->lineTo(apply(m, {x, y}));
}
void CGPathAddQuadCurveToPoint(const CGMutablePathRef& path, const CGAffineTransform* m, CGFloat cx, CGFloat cy,
                               CGFloat x, CGFloat y) {
  if (path) path->quadTo(apply(m, {cx, cy}), apply(m, {x, y}));
}
void CGPathAddCurveToPoint(const CGMutablePathRef& path, const CGAffineTransform* m, CGFloat c1x, CGFloat c1y,
                           CGFloat c2x, CGFloat c2y, CGFloat x, CGFloat y) {
  if (path) path->curveTo(apply(m, {c1x, c1y}), apply(m, {c2x, c2y}), apply(m, {x, y}));
}

// Starts a new subpath and leaves it open; a single point gives just a move.
void CGPathAddLines(const CGMutablePathRef& path, const CGAffineTransform* m, const CGPoint* points, size_t count) {
  if (!path || !points || count == 0) return;
  path->moveTo(apply(m, points[0]));
  for (size_t i = 1; i < count; ++i) path->lineTo(apply(m, points[i]));
}

void CGPathAddRect(const CGMutablePathRef& path, const CGAffineTransform* m, CGRect rect) {
  if (!path) return;
  // Standardized so that a negative width or height still starts at the lower corner and runs the
  // same way round.
  CGRect r = CGRectStandardize(rect);
  CGFloat x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
  path->moveTo(apply(m, {x0, y0}));
  path->lineTo(apply(m, {x1, y0}));
  path->lineTo(apply(m, {x1, y1}));
  path->lineTo(apply(m, {x0, y1}));
  path->close();
}

// Draws a unit circle through a transform that scales it to the half sides and moves it to the
// centre, with m applied after. For a rect at (10, 20) of 40 by 20, the half sides are 20 and 10,
// the centre is (30, 30) and the outline starts at (50, 30).
void CGPathAddEllipseInRect(const CGMutablePathRef& path, const CGAffineTransform* m, CGRect rect) {
  if (!path) return;
  CGRect r = CGRectStandardize(rect);
  CGFloat rx = r.size.width / 2, ry = r.size.height / 2;
  CGAffineTransform t = CGAffineTransformMake(rx, 0, 0, ry, r.origin.x + rx, r.origin.y + ry);
  if (m) t = CGAffineTransformConcat(t, *m);
  // Closes a subpath the caller left open, since the ellipse is a subpath of its own.
  path->close();
  path->moveTo(CGPointApplyAffineTransform({1, 0}, t));
  path->arc({0, 0}, 1, 0, 2 * M_PI, false, &t);
  path->close();
}

void CGPathAddRoundedRect(const CGMutablePathRef& path, const CGAffineTransform* m, CGRect rect, CGFloat cw,
                          CGFloat ch) {
  if (!path) return;
  CGRect r = CGRectStandardize(rect);
  // A radius stops at half its side so that opposite corners cannot overlap: in a rect 40 high, a
  // ch of 30 becomes 20.
  cw = std::clamp(cw, 0.0, r.size.width / 2);
  ch = std::clamp(ch, 0.0, r.size.height / 2);
  if (cw == 0 || ch == 0) return CGPathAddRect(path, m, r);
  CGFloat x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
  // Each corner is a quarter of an ellipse with radii cw and ch.
  auto corner = [&](CGFloat cx, CGFloat cy, CGFloat a0) {
    CGAffineTransform t = CGAffineTransformMake(cw, 0, 0, ch, cx, cy);
    if (m) t = CGAffineTransformConcat(t, *m);
    path->arc({0, 0}, 1, a0, a0 + M_PI / 2, false, &t);
  };
  path->close();
  path->moveTo(apply(m, {x0 + cw, y0}));
  // The straight sides come from arc, which draws a line from the current point to where each
  // corner starts. The four quarter turns follow on from one another, and the last ends where the
  // move above began.
  corner(x1 - cw, y0 + ch, -M_PI / 2);
  corner(x1 - cw, y1 - ch, 0);
  corner(x0 + cw, y1 - ch, M_PI / 2);
  corner(x0 + cw, y0 + ch, M_PI);
  path->close();
}

void CGPathAddArc(const CGMutablePathRef& path, const CGAffineTransform* m, CGFloat x, CGFloat y, CGFloat radius,
                  CGFloat startAngle, CGFloat endAngle, bool clockwise) {
  if (path) path->arc({x, y}, radius, startAngle, endAngle, clockwise, m);
}

// The elements go through the member functions again, so the current point and subpath start of
// path are kept up to date.
void CGPathAddPath(const CGMutablePathRef& path, const CGAffineTransform* m, const CGPathRef& other) {
  if (!path || !other) return;
  auto elements = other->elements();  // a copy, so that a path may be added to itself
  for (const auto& e : elements) {
    switch (e.type) {
      case kCGPathElementMoveToPoint: path->moveTo(apply(m, e.points[0])); break;
      case kCGPathElementAddLineToPoint: path->lineTo(apply(m, e.points[0])); break;
      case kCGPathElementAddQuadCurveToPoint: path->quadTo(apply(m, e.points[0]), apply(m, e.points[1])); break;
      case kCGPathElementAddCurveToPoint:
        path->curveTo(apply(m, e.points[0]), apply(m, e.points[1]), apply(m, e.points[2]));
        break;
      case kCGPathElementCloseSubpath: path->close(); break;
    }
  }
}

void CGPathCloseSubpath(const CGMutablePathRef& path) {
  if (path) path->close();
}
bool CGPathIsEmpty(const CGPathRef& path) { return !path || path->isEmpty(); }
CGPoint CGPathGetCurrentPoint(const CGPathRef& path) { return path ? path->currentPoint() : CGPointZero; }

// Covers control points as well as end points, so it can be larger than the curve itself: a
// quadratic from (0, 0) by (3, 3) to (6, 0) rises only to 1.5, yet the box is 3 high.
CGRect CGPathGetBoundingBox(const CGPathRef& path) {
  if (CGPathIsEmpty(path)) return CGRectNull;
  CGFloat minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (const auto& e : path->elements()) {
    // Only the points an element uses are counted; a close has none, and its unused slots must not
    // stretch the box.
    int n = e.type == kCGPathElementCloseSubpath          ? 0
            : e.type == kCGPathElementAddCurveToPoint     ? 3
            : e.type == kCGPathElementAddQuadCurveToPoint ? 2
                                                          : 1;
    for (int i = 0; i < n; ++i) {
      minX = std::min(minX, e.points[i].x);
      minY = std::min(minY, e.points[i].y);
      maxX = std::max(maxX, e.points[i].x);
      maxY = std::max(maxY, e.points[i].y);
    }
  }
  return CGRectMake(minX, minY, maxX - minX, maxY - minY);
}

bool CGPathContainsPoint(const CGPathRef& path, const CGAffineTransform* m, CGPoint point, bool eoFill) {
  if (CGPathIsEmpty(path)) return false;
  // The surface is there only because a cairo context needs one; cairo_in_fill tests the geometry
  // and ignores the surface's size, so one pixel is enough.
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_A8, 1, 1);
  cairo_t* cr = cairo_create(surface);
  path->addToCairo(cr);
  cairo_set_fill_rule(cr, eoFill ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  // The transform applies to the point, not to the path.
  CGPoint q = apply(m, point);
  bool inside = cairo_in_fill(cr, q.x, q.y);
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return inside;
}
