// The current path as cairo is given it: every point inside the far-coordinate box goes to cairo
// as asked; a segment that leaves the box is split where it crosses the box's four lines and each
// piece is pulled onto the box (its inside part keeps its place and direction, the rest lies on
// the box's border, far off any surface, where it keeps a filled shape's winding intact); a curve
// that reaches beyond the box is flattened into such segments where it could be seen.
#include <algorithm>

#include "Platform/CoreGraphics/CGContextInternal.h"
#include "Platform/CoreGraphics/CGPath.h"

namespace CGContextInternal {

namespace {

constexpr CGFloat B = kFarCoordinateLimit;
// The flattening of curves reaching beyond the box: as flat as a quarter of a device unit, and
// never deeper than 2^20 pieces for one curve.
constexpr CGFloat kFlatness = 0.25;
constexpr int kMaxCurveDepth = 20;

CGPoint toDevice(cairo_t* cr, CGFloat x, CGFloat y) {
  double dx = x, dy = y;
  cairo_user_to_device(cr, &dx, &dy);
  return {dx, dy};
}

CGPoint toUser(cairo_t* cr, CGPoint d) {
  double x = d.x, y = d.y;
  cairo_device_to_user(cr, &x, &y);
  return {x, y};
}

bool inside(CGPoint d) { return insideFarBox(d.x, d.y); }

CGPoint clampToBox(CGPoint d) { return {std::clamp(d.x, -B, B), std::clamp(d.y, -B, B)}; }

// A point pulled onto the box, given to cairo in user space.
void lineToClamped(cairo_t* cr, CGPoint d) {
  const CGPoint u = toUser(cr, clampToBox(d));
  cairo_line_to(cr, u.x, u.y);
}

// The segment from the cursor to the device point d, whose user form is (x, y).
void segmentTo(const CGContextRef& c, cairo_t* cr, CGPoint d, CGFloat x, CGFloat y) {
  auto& cursor = c->pathCursor();
  const CGPoint from = cursor.current;
  cursor.current = d;
  if (inside(from) && inside(d)) {
    cairo_line_to(cr, x, y);
    return;
  }
  // The crossings with x = ±B and y = ±B strictly between the ends, in order along the segment.
  CGFloat ts[4];
  int n = 0;
  const CGFloat ex = d.x - from.x, ey = d.y - from.y;
  for (CGFloat line : {-B, B}) {
    if (ex != 0) {
      const CGFloat t = (line - from.x) / ex;
      if (t > 0 && t < 1) ts[n++] = t;
    }
    if (ey != 0) {
      const CGFloat t = (line - from.y) / ey;
      if (t > 0 && t < 1) ts[n++] = t;
    }
  }
  std::sort(ts, ts + n);
  for (int i = 0; i < n; ++i) lineToClamped(cr, {from.x + ts[i] * ex, from.y + ts[i] * ey});
  if (inside(d))
    cairo_line_to(cr, x, y);
  else
    lineToClamped(cr, d);
}

void segmentToDevice(const CGContextRef& c, cairo_t* cr, CGPoint d) {
  const CGPoint u = toUser(cr, d);
  segmentTo(c, cr, d, u.x, u.y);
}

bool hullOutsideBox(const CGPoint p[4]) {
  CGFloat minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (int i = 1; i < 4; ++i) {
    minX = std::min(minX, p[i].x), maxX = std::max(maxX, p[i].x);
    minY = std::min(minY, p[i].y), maxY = std::max(maxY, p[i].y);
  }
  return minX > B || maxX < -B || minY > B || maxY < -B;
}

// Both control points lie within the flatness of the chord.
bool isFlat(const CGPoint p[4]) {
  const CGFloat cx = p[3].x - p[0].x, cy = p[3].y - p[0].y;
  const CGFloat length = std::hypot(cx, cy);
  auto distance = [&](CGPoint q) {
    if (length == 0) return std::hypot(q.x - p[0].x, q.y - p[0].y);
    return std::fabs((q.x - p[0].x) * cy - (q.y - p[0].y) * cx) / length;
  };
  return distance(p[1]) <= kFlatness && distance(p[2]) <= kFlatness;
}

// The curve p[0]..p[3] in device space, p[0] being the cursor.
void curveInDeviceSpace(const CGContextRef& c, cairo_t* cr, const CGPoint p[4], int depth) {
  if (inside(p[0]) && inside(p[1]) && inside(p[2]) && inside(p[3])) {
    const CGPoint u1 = toUser(cr, p[1]), u2 = toUser(cr, p[2]), u3 = toUser(cr, p[3]);
    cairo_curve_to(cr, u1.x, u1.y, u2.x, u2.y, u3.x, u3.y);
    c->pathCursor().current = p[3];
    return;
  }
  // A piece wholly beyond one side of the box can be seen nowhere: its chord will do.
  if (hullOutsideBox(p) || depth >= kMaxCurveDepth || isFlat(p)) {
    segmentToDevice(c, cr, p[3]);
    return;
  }
  auto mid = [](CGPoint a, CGPoint b) { return CGPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}; };
  const CGPoint p01 = mid(p[0], p[1]), p12 = mid(p[1], p[2]), p23 = mid(p[2], p[3]);
  const CGPoint p012 = mid(p01, p12), p123 = mid(p12, p23), centre = mid(p012, p123);
  const CGPoint left[4] = {p[0], p01, p012, centre}, right[4] = {centre, p123, p23, p[3]};
  curveInDeviceSpace(c, cr, left, depth + 1);
  curveInDeviceSpace(c, cr, right, depth + 1);
}

}  // namespace

void pathMoveTo(const CGContextRef& c, cairo_t* cr, CGFloat x, CGFloat y) {
  if (!finitePoint(x, y)) return;
  const CGPoint d = toDevice(cr, x, y);
  if (!finitePoint(d.x, d.y)) return;
  auto& cursor = c->pathCursor();
  cursor.hasPoint = true;
  cursor.current = cursor.subpathStart = d;
  if (inside(d)) {
    cairo_move_to(cr, x, y);
  } else {
    const CGPoint u = toUser(cr, clampToBox(d));
    cairo_move_to(cr, u.x, u.y);
  }
}

void pathLineTo(const CGContextRef& c, cairo_t* cr, CGFloat x, CGFloat y) {
  if (!finitePoint(x, y)) return;
  if (!c->pathCursor().hasPoint) return pathMoveTo(c, cr, x, y);
  const CGPoint d = toDevice(cr, x, y);
  if (finitePoint(d.x, d.y)) segmentTo(c, cr, d, x, y);
}

void pathCurveTo(const CGContextRef& c, cairo_t* cr, CGPoint c1, CGPoint c2, CGPoint end) {
  if (!finitePoint(c1.x, c1.y) || !finitePoint(c2.x, c2.y) || !finitePoint(end.x, end.y)) return;
  if (!c->pathCursor().hasPoint) pathMoveTo(c, cr, c1.x, c1.y);
  const CGPoint p[4] = {c->pathCursor().current, toDevice(cr, c1.x, c1.y), toDevice(cr, c2.x, c2.y),
                        toDevice(cr, end.x, end.y)};
  for (const CGPoint& q : p)
    if (!finitePoint(q.x, q.y)) return;
  if (inside(p[0]) && inside(p[1]) && inside(p[2]) && inside(p[3])) {
    cairo_curve_to(cr, c1.x, c1.y, c2.x, c2.y, end.x, end.y);
    c->pathCursor().current = p[3];
    return;
  }
  curveInDeviceSpace(c, cr, p, 0);
}

void pathClose(const CGContextRef& c, cairo_t* cr) {
  auto& cursor = c->pathCursor();
  if (!cursor.hasPoint) return;
  if (!inside(cursor.current) || !inside(cursor.subpathStart)) segmentToDevice(c, cr, cursor.subpathStart);
  cairo_close_path(cr);
  cursor.current = cursor.subpathStart;
}

void pathAddRect(const CGContextRef& c, cairo_t* cr, CGRect r) {
  if (!finiteRect(r)) return;
  const CGFloat x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
  pathMoveTo(c, cr, x0, y0);
  pathLineTo(c, cr, x1, y0);
  pathLineTo(c, cr, x1, y1);
  pathLineTo(c, cr, x0, y1);
  pathClose(c, cr);
}

void pathAddObject(const CGContextRef& c, cairo_t* cr, const CGPathRef& path) {
  if (!path) return;
  for (const auto& e : path->elements()) {
    switch (e.type) {
      case kCGPathElementMoveToPoint: pathMoveTo(c, cr, e.points[0].x, e.points[0].y); break;
      case kCGPathElementAddLineToPoint: pathLineTo(c, cr, e.points[0].x, e.points[0].y); break;
      case kCGPathElementAddQuadCurveToPoint: {
        CGFloat x0 = e.points[0].x, y0 = e.points[0].y;
        pathCurrentPoint(c, cr, &x0, &y0);
        const CGPoint& q = e.points[0];
        const CGPoint& p = e.points[1];
        pathCurveTo(c, cr, {x0 + 2.0 / 3 * (q.x - x0), y0 + 2.0 / 3 * (q.y - y0)},
                    {p.x + 2.0 / 3 * (q.x - p.x), p.y + 2.0 / 3 * (q.y - p.y)}, p);
        break;
      }
      case kCGPathElementAddCurveToPoint: pathCurveTo(c, cr, e.points[0], e.points[1], e.points[2]); break;
      case kCGPathElementCloseSubpath: pathClose(c, cr); break;
    }
  }
}

bool pathCurrentPoint(const CGContextRef& c, cairo_t* cr, CGFloat* x, CGFloat* y) {
  const auto& cursor = c->pathCursor();
  if (!cursor.hasPoint) return false;
  if (inside(cursor.current) && cairo_has_current_point(cr)) {
    double cx, cy;
    cairo_get_current_point(cr, &cx, &cy);
    *x = cx, *y = cy;
  } else {
    const CGPoint u = toUser(cr, cursor.current);
    *x = u.x, *y = u.y;
  }
  return true;
}

}  // namespace CGContextInternal
