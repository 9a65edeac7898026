#include "Platform/CoreGraphics/CGContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {

// The largest side cairo's image surfaces accept.
constexpr size_t kMaxBitmapSide = 32767;

bool isFiniteValue(CGFloat v) { return std::isfinite(v); }
bool finitePoint(CGFloat x, CGFloat y) { return isFiniteValue(x) && isFiniteValue(y); }
bool finiteRect(CGRect r) { return isFiniteValue(r.origin.x) && isFiniteValue(r.origin.y) && isFiniteValue(r.size.width) && isFiniteValue(r.size.height); }

CGAffineTransform fromCairo(const cairo_matrix_t& m) { return {m.xx, m.yx, m.xy, m.yy, m.x0, m.y0}; }
cairo_matrix_t toCairo(const CGAffineTransform& t) { return {t.a, t.b, t.c, t.d, t.tx, t.ty}; }

bool invertible(const CGAffineTransform& t) {
  CGFloat det = t.a * t.d - t.b * t.c;
  return isFiniteValue(t.a) && isFiniteValue(t.b) && isFiniteValue(t.c) && isFiniteValue(t.d) && isFiniteValue(t.tx) && isFiniteValue(t.ty) && det != 0 &&
         isFiniteValue(1 / det);
}

cairo_operator_t cairoOperator(CGBlendMode mode) {
  switch (mode) {
    case kCGBlendModeNormal: return CAIRO_OPERATOR_OVER;
    case kCGBlendModeMultiply: return CAIRO_OPERATOR_MULTIPLY;
    case kCGBlendModeScreen: return CAIRO_OPERATOR_SCREEN;
    case kCGBlendModeOverlay: return CAIRO_OPERATOR_OVERLAY;
    case kCGBlendModeDarken: return CAIRO_OPERATOR_DARKEN;
    case kCGBlendModeLighten: return CAIRO_OPERATOR_LIGHTEN;
    case kCGBlendModeColorDodge: return CAIRO_OPERATOR_COLOR_DODGE;
    case kCGBlendModeColorBurn: return CAIRO_OPERATOR_COLOR_BURN;
    case kCGBlendModeSoftLight: return CAIRO_OPERATOR_SOFT_LIGHT;
    case kCGBlendModeHardLight: return CAIRO_OPERATOR_HARD_LIGHT;
    case kCGBlendModeDifference: return CAIRO_OPERATOR_DIFFERENCE;
    case kCGBlendModeExclusion: return CAIRO_OPERATOR_EXCLUSION;
    case kCGBlendModeHue: return CAIRO_OPERATOR_HSL_HUE;
    case kCGBlendModeSaturation: return CAIRO_OPERATOR_HSL_SATURATION;
    case kCGBlendModeColor: return CAIRO_OPERATOR_HSL_COLOR;
    case kCGBlendModeLuminosity: return CAIRO_OPERATOR_HSL_LUMINOSITY;
    case kCGBlendModeClear: return CAIRO_OPERATOR_CLEAR;
    case kCGBlendModeCopy: return CAIRO_OPERATOR_SOURCE;
    case kCGBlendModeSourceIn: return CAIRO_OPERATOR_IN;
    case kCGBlendModeSourceOut: return CAIRO_OPERATOR_OUT;
    case kCGBlendModeSourceAtop: return CAIRO_OPERATOR_ATOP;
    case kCGBlendModeDestinationOver: return CAIRO_OPERATOR_DEST_OVER;
    case kCGBlendModeDestinationIn: return CAIRO_OPERATOR_DEST_IN;
    case kCGBlendModeDestinationOut: return CAIRO_OPERATOR_DEST_OUT;
    case kCGBlendModeDestinationAtop: return CAIRO_OPERATOR_DEST_ATOP;
    case kCGBlendModeXOR: return CAIRO_OPERATOR_XOR;
    case kCGBlendModePlusDarker: return CAIRO_OPERATOR_DARKEN;  // cairo has no plus-darker; the nearest
    case kCGBlendModePlusLighter: return CAIRO_OPERATOR_ADD;
  }
  return CAIRO_OPERATOR_OVER;
}

// Whether drawing can happen at all: a live context under an invertible transform.
cairo_t* drawable(const CGContextRef& c) {
  if (!c || !c->cairo() || c->state().singular) return nullptr;
  return cairo_status(c->cairo()) == CAIRO_STATUS_SUCCESS ? c->cairo() : nullptr;
}

void setSource(cairo_t* cr, const CGFloat rgba[4], CGFloat alpha) {
  cairo_set_source_rgba(cr, rgba[0], rgba[1], rgba[2], rgba[3] * alpha);
}

// Keeps the current path across a drawing that must not consume it.
class PathKeeper {
 public:
  explicit PathKeeper(cairo_t* cr) : cr_(cr), path_(cairo_copy_path(cr)) { cairo_new_path(cr); }
  ~PathKeeper() {
    cairo_new_path(cr_);
    if (path_->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr_, path_);
    cairo_path_destroy(path_);
  }

 private:
  cairo_t* cr_;
  cairo_path_t* path_;
};

void addRect(cairo_t* cr, CGRect r) {
  if (finiteRect(r)) cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
}

void fillCurrent(const CGContextRef& c, cairo_t* cr, bool evenOdd, bool preserve) {
  cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  setSource(cr, c->state().fill, c->state().alpha);
  preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

void strokeCurrent(const CGContextRef& c, cairo_t* cr) {
  setSource(cr, c->state().stroke, c->state().alpha);
  cairo_stroke(cr);
}

void transformBy(const CGContextRef& c, const CGAffineTransform& t) {
  if (!c || !c->cairo()) return;
  auto& s = c->state();
  CGAffineTransform current = s.singular ? s.singularCTM : CGContextGetCTM(c);
  CGAffineTransform next = CGAffineTransformConcat(t, current);
  if (invertible(next)) {
    cairo_matrix_t m = toCairo(next);
    cairo_set_matrix(c->cairo(), &m);
    s.singular = false;
  } else {
    // cairo would put the whole context into an error state; remember the transform instead and
    // draw nothing until it is undone.
    s.singular = true;
    s.singularCTM = next;
    cairo_new_path(c->cairo());
  }
}

void addPathObject(cairo_t* cr, const CGPathRef& path) {
  if (path) path->addToCairo(cr);
}

}  // namespace

CGContext::CGContext(cairo_t* cr, cairo_surface_t* ownedSurface) : cr_(cairo_reference(cr)), bitmap_(ownedSurface) {}

CGContext::~CGContext() {
  if (cr_) cairo_destroy(cr_);
  if (bitmap_) cairo_surface_destroy(bitmap_);
}

void CGContext::save() {
  saved_.push_back(state_);
  cairo_save(cr_);
}

void CGContext::restore() {
  if (saved_.empty()) return;  // an unbalanced restore is ignored, as the platform does
  state_ = saved_.back();
  saved_.pop_back();
  cairo_restore(cr_);
}

CGContextRef CGContextCreateWithCairo(cairo_t* cr) {
  if (!cr) return nullptr;
  return alloc<CGContext>(cr, nullptr);
}

cairo_t* CGContextGetCairo(const CGContextRef& c) { return c ? c->cairo() : nullptr; }

void CGContextSaveGState(const CGContextRef& c) {
  if (c && c->cairo()) c->save();
}
void CGContextRestoreGState(const CGContextRef& c) {
  if (c && c->cairo()) c->restore();
}

void CGContextTranslateCTM(const CGContextRef& c, CGFloat tx, CGFloat ty) {
  transformBy(c, CGAffineTransformMakeTranslation(tx, ty));
}
void CGContextScaleCTM(const CGContextRef& c, CGFloat sx, CGFloat sy) {
  transformBy(c, CGAffineTransformMakeScale(sx, sy));
}
void CGContextRotateCTM(const CGContextRef& c, CGFloat angle) { transformBy(c, CGAffineTransformMakeRotation(angle)); }
void CGContextConcatCTM(const CGContextRef& c, CGAffineTransform t) { transformBy(c, t); }

CGAffineTransform CGContextGetCTM(const CGContextRef& c) {
  if (!c || !c->cairo()) return CGAffineTransformIdentity;
  if (c->state().singular) return c->state().singularCTM;
  cairo_matrix_t m;
  cairo_get_matrix(c->cairo(), &m);
  return fromCairo(m);
}

CGPoint CGContextConvertPointToDeviceSpace(const CGContextRef& c, CGPoint p) {
  return CGPointApplyAffineTransform(p, CGContextGetCTM(c));
}
CGPoint CGContextConvertPointToUserSpace(const CGContextRef& c, CGPoint p) {
  return CGPointApplyAffineTransform(p, CGAffineTransformInvert(CGContextGetCTM(c)));
}

void CGContextSetRGBFillColor(const CGContextRef& c, CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
  if (!c) return;
  auto& f = c->state().fill;
  f[0] = r, f[1] = g, f[2] = b, f[3] = a;
}
void CGContextSetRGBStrokeColor(const CGContextRef& c, CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
  if (!c) return;
  auto& s = c->state().stroke;
  s[0] = r, s[1] = g, s[2] = b, s[3] = a;
}
void CGContextSetGrayFillColor(const CGContextRef& c, CGFloat w, CGFloat a) { CGContextSetRGBFillColor(c, w, w, w, a); }
void CGContextSetGrayStrokeColor(const CGContextRef& c, CGFloat w, CGFloat a) { CGContextSetRGBStrokeColor(c, w, w, w, a); }
void CGContextSetFillColorWithColor(const CGContextRef& c, const CGColorRef& color) {
  if (c && color) color->getRGBA(c->state().fill);
}
void CGContextSetStrokeColorWithColor(const CGContextRef& c, const CGColorRef& color) {
  if (c && color) color->getRGBA(c->state().stroke);
}
void CGContextSetAlpha(const CGContextRef& c, CGFloat alpha) {
  if (c && !std::isnan(alpha)) c->state().alpha = std::clamp(alpha, 0.0, 1.0);
}
void CGContextSetBlendMode(const CGContextRef& c, CGBlendMode mode) {
  if (!c || !c->cairo()) return;
  c->state().blendMode = mode;
  cairo_set_operator(c->cairo(), cairoOperator(mode));
}
void CGContextSetLineWidth(const CGContextRef& c, CGFloat width) {
  if (c && c->cairo() && isFiniteValue(width)) cairo_set_line_width(c->cairo(), std::max(0.0, width));
}
void CGContextSetLineCap(const CGContextRef& c, CGLineCap cap) {
  if (!c || !c->cairo()) return;
  cairo_set_line_cap(c->cairo(), cap == kCGLineCapRound    ? CAIRO_LINE_CAP_ROUND
                                 : cap == kCGLineCapSquare ? CAIRO_LINE_CAP_SQUARE
                                                           : CAIRO_LINE_CAP_BUTT);
}
void CGContextSetLineJoin(const CGContextRef& c, CGLineJoin join) {
  if (!c || !c->cairo()) return;
  cairo_set_line_join(c->cairo(), join == kCGLineJoinRound    ? CAIRO_LINE_JOIN_ROUND
                                  : join == kCGLineJoinBevel ? CAIRO_LINE_JOIN_BEVEL
                                                             : CAIRO_LINE_JOIN_MITER);
}
void CGContextSetMiterLimit(const CGContextRef& c, CGFloat limit) {
  if (c && c->cairo() && isFiniteValue(limit)) cairo_set_miter_limit(c->cairo(), std::max(1.0, limit));
}
void CGContextSetLineDash(const CGContextRef& c, CGFloat phase, const CGFloat* lengths, size_t count) {
  if (!c || !c->cairo() || !isFiniteValue(phase)) return;
  if (!lengths || count == 0) {
    cairo_set_dash(c->cairo(), nullptr, 0, 0);
    return;
  }
  bool anyPositive = false;
  for (size_t i = 0; i < count; ++i) {
    if (!isFiniteValue(lengths[i]) || lengths[i] < 0) return;
    anyPositive = anyPositive || lengths[i] > 0;
  }
  if (!anyPositive) return;  // cairo would fail the whole context on an all-zero dash
  std::vector<double> dashes(lengths, lengths + count);
  cairo_set_dash(c->cairo(), dashes.data(), static_cast<int>(count), phase);
}
void CGContextSetShouldAntialias(const CGContextRef& c, bool antialias) {
  if (c && c->cairo()) cairo_set_antialias(c->cairo(), antialias ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}
void CGContextSetInterpolationQuality(const CGContextRef& c, CGInterpolationQuality quality) {
  if (c) c->state().interpolationQuality = quality;
}

void CGContextBeginPath(const CGContextRef& c) {
  if (c && c->cairo()) cairo_new_path(c->cairo());
}
void CGContextMoveToPoint(const CGContextRef& c, CGFloat x, CGFloat y) {
  if (auto cr = drawable(c); cr && finitePoint(x, y)) cairo_move_to(cr, x, y);
}
void CGContextAddLineToPoint(const CGContextRef& c, CGFloat x, CGFloat y) {
  if (auto cr = drawable(c); cr && finitePoint(x, y)) cairo_line_to(cr, x, y);
}
void CGContextAddCurveToPoint(const CGContextRef& c, CGFloat c1x, CGFloat c1y, CGFloat c2x, CGFloat c2y, CGFloat x,
                              CGFloat y) {
  if (auto cr = drawable(c); cr && finitePoint(c1x, c1y) && finitePoint(c2x, c2y) && finitePoint(x, y))
    cairo_curve_to(cr, c1x, c1y, c2x, c2y, x, y);
}
void CGContextAddQuadCurveToPoint(const CGContextRef& c, CGFloat cx, CGFloat cy, CGFloat x, CGFloat y) {
  auto cr = drawable(c);
  if (!cr || !finitePoint(cx, cy) || !finitePoint(x, y)) return;
  if (!cairo_has_current_point(cr)) cairo_move_to(cr, cx, cy);
  double x0, y0;
  cairo_get_current_point(cr, &x0, &y0);
  cairo_curve_to(cr, x0 + 2.0 / 3 * (cx - x0), y0 + 2.0 / 3 * (cy - y0), x + 2.0 / 3 * (cx - x),
                 y + 2.0 / 3 * (cy - y), x, y);
}
void CGContextAddLines(const CGContextRef& c, const CGPoint* points, size_t count) {
  if (!points || count == 0) return;
  CGContextMoveToPoint(c, points[0].x, points[0].y);
  for (size_t i = 1; i < count; ++i) CGContextAddLineToPoint(c, points[i].x, points[i].y);
}
void CGContextAddRect(const CGContextRef& c, CGRect rect) {
  if (auto cr = drawable(c)) addRect(cr, rect);
}
void CGContextAddRects(const CGContextRef& c, const CGRect* rects, size_t count) {
  for (size_t i = 0; rects && i < count; ++i) CGContextAddRect(c, rects[i]);
}
void CGContextAddEllipseInRect(const CGContextRef& c, CGRect rect) {
  auto cr = drawable(c);
  if (!cr || !finiteRect(rect)) return;
  auto path = CGPathCreateMutable();
  CGPathAddEllipseInRect(path, nullptr, rect);
  addPathObject(cr, path);
}
void CGContextAddArc(const CGContextRef& c, CGFloat x, CGFloat y, CGFloat radius, CGFloat startAngle,
                     CGFloat endAngle, int clockwise) {
  auto cr = drawable(c);
  if (!cr) return;
  // Built as a path object so that the context and path objects draw the very same curves.
  auto path = CGPathCreateMutable();
  bool joined = cairo_has_current_point(cr);
  if (joined) {
    double cx, cy;
    cairo_get_current_point(cr, &cx, &cy);
    path->moveTo({cx, cy});
  }
  path->arc({x, y}, radius, startAngle, endAngle, clockwise != 0, nullptr);
  const auto& elements = path->elements();
  for (size_t i = joined ? 1 : 0; i < elements.size(); ++i) {
    const auto& e = elements[i];
    if (e.type == kCGPathElementMoveToPoint) cairo_move_to(cr, e.points[0].x, e.points[0].y);
    else if (e.type == kCGPathElementAddLineToPoint) cairo_line_to(cr, e.points[0].x, e.points[0].y);
    else if (e.type == kCGPathElementAddCurveToPoint)
      cairo_curve_to(cr, e.points[0].x, e.points[0].y, e.points[1].x, e.points[1].y, e.points[2].x, e.points[2].y);
  }
}
void CGContextAddArcToPoint(const CGContextRef& c, CGFloat x1, CGFloat y1, CGFloat x2, CGFloat y2, CGFloat radius) {
  auto cr = drawable(c);
  if (!cr || !finitePoint(x1, y1) || !finitePoint(x2, y2) || !isFiniteValue(radius)) return;
  if (!cairo_has_current_point(cr)) {
    cairo_move_to(cr, x1, y1);
    return;
  }
  double x0, y0;
  cairo_get_current_point(cr, &x0, &y0);
  // Unit vectors from the corner towards both neighbours.
  CGFloat ax = x0 - x1, ay = y0 - y1, bx = x2 - x1, by = y2 - y1;
  CGFloat la = std::hypot(ax, ay), lb = std::hypot(bx, by);
  CGFloat cross = ax * by - ay * bx;
  if (la == 0 || lb == 0 || radius <= 0 || cross == 0) {
    cairo_line_to(cr, x1, y1);
    return;
  }
  ax /= la, ay /= la, bx /= lb, by /= lb;
  CGFloat cosTheta = ax * bx + ay * by;
  CGFloat halfAngle = std::acos(std::clamp(cosTheta, -1.0, 1.0)) / 2;
  CGFloat distance = radius / std::tan(halfAngle);  // from the corner to each tangent point
  CGPoint t0{x1 + ax * distance, y1 + ay * distance};
  CGPoint t1{x1 + bx * distance, y1 + by * distance};
  // The centre lies along the bisector, radius / sin(half angle) from the corner.
  CGFloat mx = ax + bx, my = ay + by, lm = std::hypot(mx, my);
  CGFloat centreDistance = radius / std::sin(halfAngle);
  CGPoint centre{x1 + mx / lm * centreDistance, y1 + my / lm * centreDistance};
  CGFloat a0 = std::atan2(t0.y - centre.y, t0.x - centre.x);
  CGFloat a1 = std::atan2(t1.y - centre.y, t1.x - centre.x);
  cairo_line_to(cr, t0.x, t0.y);
  // The short way round: a positive cross product turns towards decreasing angles.
  if (cross > 0) cairo_arc_negative(cr, centre.x, centre.y, radius, a0, a1);
  else cairo_arc(cr, centre.x, centre.y, radius, a0, a1);
}
void CGContextAddPath(const CGContextRef& c, const CGPathRef& path) {
  if (auto cr = drawable(c)) addPathObject(cr, path);
}
void CGContextClosePath(const CGContextRef& c) {
  if (auto cr = drawable(c)) cairo_close_path(cr);
}
bool CGContextIsPathEmpty(const CGContextRef& c) {
  if (!c || !c->cairo()) return true;
  cairo_path_t* path = cairo_copy_path(c->cairo());
  bool empty = path->num_data == 0;
  cairo_path_destroy(path);
  return empty;
}
CGPoint CGContextGetPathCurrentPoint(const CGContextRef& c) {
  if (!c || !c->cairo() || !cairo_has_current_point(c->cairo())) return CGPointZero;
  double x, y;
  cairo_get_current_point(c->cairo(), &x, &y);
  return {x, y};
}
CGRect CGContextGetPathBoundingBox(const CGContextRef& c) {
  if (CGContextIsPathEmpty(c)) return CGRectNull;
  double x0, y0, x1, y1;
  cairo_path_extents(c->cairo(), &x0, &y0, &x1, &y1);
  return CGRectMake(x0, y0, x1 - x0, y1 - y0);
}

void CGContextDrawPath(const CGContextRef& c, CGPathDrawingMode mode) {
  auto cr = drawable(c);
  if (!cr) {
    if (c && c->cairo()) cairo_new_path(c->cairo());
    return;
  }
  switch (mode) {
    case kCGPathFill: fillCurrent(c, cr, false, false); break;
    case kCGPathEOFill: fillCurrent(c, cr, true, false); break;
    case kCGPathStroke: strokeCurrent(c, cr); break;
    case kCGPathFillStroke:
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
  PathKeeper keep(cr);
  for (size_t i = 0; i < count; ++i) addRect(cr, rects[i]);
  fillCurrent(c, cr, false, false);
}
void CGContextFillRect(const CGContextRef& c, CGRect rect) { CGContextFillRects(c, &rect, 1); }
void CGContextStrokeRect(const CGContextRef& c, CGRect rect) {
  auto cr = drawable(c);
  if (!cr) return;
  PathKeeper keep(cr);
  addRect(cr, rect);
  strokeCurrent(c, cr);
}
void CGContextStrokeRectWithWidth(const CGContextRef& c, CGRect rect, CGFloat width) {
  auto cr = drawable(c);
  if (!cr) return;
  cairo_save(cr);
  CGContextSetLineWidth(c, width);
  CGContextStrokeRect(c, rect);
  cairo_restore(cr);
}
void CGContextFillEllipseInRect(const CGContextRef& c, CGRect rect) {
  auto cr = drawable(c);
  if (!cr) return;
  PathKeeper keep(cr);
  CGContextAddEllipseInRect(c, rect);
  fillCurrent(c, cr, false, false);
}
void CGContextStrokeEllipseInRect(const CGContextRef& c, CGRect rect) {
  auto cr = drawable(c);
  if (!cr) return;
  PathKeeper keep(cr);
  CGContextAddEllipseInRect(c, rect);
  strokeCurrent(c, cr);
}
void CGContextStrokeLineSegments(const CGContextRef& c, const CGPoint* points, size_t count) {
  auto cr = drawable(c);
  if (!cr || !points) return;
  PathKeeper keep(cr);
  for (size_t i = 0; i + 1 < count; i += 2) {
    if (!finitePoint(points[i].x, points[i].y) || !finitePoint(points[i + 1].x, points[i + 1].y)) continue;
    cairo_move_to(cr, points[i].x, points[i].y);
    cairo_line_to(cr, points[i + 1].x, points[i + 1].y);
  }
  strokeCurrent(c, cr);
}
void CGContextClearRect(const CGContextRef& c, CGRect rect) {
  auto cr = drawable(c);
  if (!cr) return;
  PathKeeper keep(cr);
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  addRect(cr, rect);
  cairo_fill(cr);
  cairo_restore(cr);
}

namespace {
void clipToPath(const CGContextRef& c, bool evenOdd) {
  if (!c || !c->cairo()) return;
  cairo_t* cr = c->cairo();
  if (c->state().singular) {
    // A path under a collapsed transform encloses nothing.
    cairo_new_path(cr);
    cairo_rectangle(cr, 0, 0, 0, 0);
  }
  cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  cairo_clip(cr);
}
}  // namespace

void CGContextClip(const CGContextRef& c) { clipToPath(c, false); }
void CGContextEOClip(const CGContextRef& c) { clipToPath(c, true); }
void CGContextClipToRects(const CGContextRef& c, const CGRect* rects, size_t count) {
  if (!c || !c->cairo() || !rects) return;
  cairo_t* cr = c->cairo();
  PathKeeper keep(cr);
  if (!c->state().singular)
    for (size_t i = 0; i < count; ++i) addRect(cr, CGRectStandardize(rects[i]));
  CGContextClip(c);
}
void CGContextClipToRect(const CGContextRef& c, CGRect rect) { CGContextClipToRects(c, &rect, 1); }
CGRect CGContextGetClipBoundingBox(const CGContextRef& c) {
  if (!c || !c->cairo()) return CGRectNull;
  double x0, y0, x1, y1;
  cairo_clip_extents(c->cairo(), &x0, &y0, &x1, &y1);
  if (x1 <= x0 || y1 <= y0) return CGRectNull;
  return CGRectMake(x0, y0, x1 - x0, y1 - y0);
}

namespace {
void addStops(cairo_pattern_t* pattern, const CGGradientRef& gradient) {
  for (const auto& stop : gradient->stops())
    cairo_pattern_add_color_stop_rgba(pattern, stop.location, stop.rgba[0], stop.rgba[1], stop.rgba[2], stop.rgba[3]);
}

// Clips to the side of the line through p, perpendicular to the direction d, that d points away from.
void clipBehind(cairo_t* cr, CGPoint p, CGPoint d) {
  double x0, y0, x1, y1;
  cairo_clip_extents(cr, &x0, &y0, &x1, &y1);
  CGFloat reach = std::hypot(x1 - x0, y1 - y0) + std::hypot(p.x - x0, p.y - y0) + 1;
  CGPoint n{-d.y, d.x};
  cairo_new_path(cr);
  cairo_move_to(cr, p.x + n.x * reach, p.y + n.y * reach);
  cairo_line_to(cr, p.x - n.x * reach, p.y - n.y * reach);
  cairo_line_to(cr, p.x - n.x * reach - d.x * reach, p.y - n.y * reach - d.y * reach);
  cairo_line_to(cr, p.x + n.x * reach - d.x * reach, p.y + n.y * reach - d.y * reach);
  cairo_close_path(cr);
  cairo_clip(cr);
}

void paintPattern(const CGContextRef& c, cairo_t* cr, cairo_pattern_t* pattern) {
  cairo_set_source(cr, pattern);
  cairo_paint_with_alpha(cr, c->state().alpha);
}
}  // namespace

void CGContextDrawLinearGradient(const CGContextRef& c, const CGGradientRef& gradient, CGPoint start, CGPoint end,
                                 uint32_t options) {
  auto cr = drawable(c);
  if (!cr || !gradient || gradient->stops().empty() || !finitePoint(start.x, start.y) || !finitePoint(end.x, end.y))
    return;
  bool before = options & kCGGradientDrawsBeforeStartLocation, after = options & kCGGradientDrawsAfterEndLocation;
  cairo_pattern_t* pattern = cairo_pattern_create_linear(start.x, start.y, end.x, end.y);
  addStops(pattern, gradient);
  cairo_pattern_set_extend(pattern, before || after ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
  PathKeeper keep(cr);
  cairo_save(cr);
  CGFloat length = std::hypot(end.x - start.x, end.y - start.y);
  if (before != after && length > 0) {
    CGPoint d{(end.x - start.x) / length, (end.y - start.y) / length};
    if (before) clipBehind(cr, end, d);  // nothing past the end
    else clipBehind(cr, start, {-d.x, -d.y});  // nothing before the start
  }
  paintPattern(c, cr, pattern);
  cairo_restore(cr);
  cairo_pattern_destroy(pattern);
}

void CGContextDrawRadialGradient(const CGContextRef& c, const CGGradientRef& gradient, CGPoint startCentre,
                                 CGFloat startRadius, CGPoint endCentre, CGFloat endRadius, uint32_t options) {
  auto cr = drawable(c);
  if (!cr || !gradient || gradient->stops().empty() || !finitePoint(startCentre.x, startCentre.y) ||
      !finitePoint(endCentre.x, endCentre.y) || !isFiniteValue(startRadius) || !isFiniteValue(endRadius))
    return;
  cairo_pattern_t* pattern = cairo_pattern_create_radial(startCentre.x, startCentre.y, std::fabs(startRadius),
                                                         endCentre.x, endCentre.y, std::fabs(endRadius));
  addStops(pattern, gradient);
  // cairo extends both ends or neither; beyond the end circle is what callers ask for, and the
  // region before a start circle of radius 0 is empty anyway.
  cairo_pattern_set_extend(pattern, options ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_NONE);
  PathKeeper keep(cr);
  cairo_save(cr);
  paintPattern(c, cr, pattern);
  cairo_restore(cr);
  cairo_pattern_destroy(pattern);
}

namespace {
// Paints the image scaled into rect, repeated beyond it or not.
void paintImage(const CGContextRef& c, CGRect rect, const CGImageRef& image, bool tiled) {
  auto cr = drawable(c);
  if (!cr || !image || !image->surface() || !finiteRect(rect) || image->width() == 0 || image->height() == 0) return;
  rect = CGRectStandardize(rect);
  if (rect.size.width == 0 || rect.size.height == 0) return;
  PathKeeper keep(cr);
  cairo_save(cr);
  cairo_translate(cr, rect.origin.x, rect.origin.y);
  cairo_scale(cr, rect.size.width / image->width(), rect.size.height / image->height());
  cairo_set_source_surface(cr, image->surface(), 0, 0);
  cairo_pattern_t* source = cairo_get_source(cr);
  cairo_pattern_set_filter(source, c->state().interpolationQuality == kCGInterpolationNone ? CAIRO_FILTER_NEAREST
                                                                                          : CAIRO_FILTER_GOOD);
  if (tiled) {
    cairo_pattern_set_extend(source, CAIRO_EXTEND_REPEAT);
  } else {
    // Padding keeps the border pixels from fading when the image is scaled; the clip keeps it in rect.
    cairo_pattern_set_extend(source, CAIRO_EXTEND_PAD);
    cairo_rectangle(cr, 0, 0, image->width(), image->height());
    cairo_clip(cr);
  }
  cairo_paint_with_alpha(cr, c->state().alpha);
  cairo_restore(cr);
}
}  // namespace

void CGContextDrawImage(const CGContextRef& c, CGRect rect, const CGImageRef& image) {
  paintImage(c, rect, image, false);
}

void CGContextDrawTiledImage(const CGContextRef& c, CGRect rect, const CGImageRef& image) {
  paintImage(c, rect, image, true);
}

CGContextRef CGBitmapContextCreate(void* data, size_t width, size_t height, size_t bitsPerComponent,
                                   size_t bytesPerRow, const CGColorSpaceRef& space, uint32_t) {
  if (bitsPerComponent != 8 || !space || space->model() != kCGColorSpaceModelRGB) return nullptr;
  if (width == 0 || height == 0 || width > kMaxBitmapSide || height > kMaxBitmapSide) return nullptr;
  int stride = cairo_format_stride_for_width(CAIRO_FORMAT_ARGB32, static_cast<int>(width));
  cairo_surface_t* surface;
  if (data) {
    if (bytesPerRow == 0) bytesPerRow = stride;
    if (bytesPerRow < width * 4 || bytesPerRow % 4 != 0) return nullptr;
    surface = cairo_image_surface_create_for_data(static_cast<unsigned char*>(data), CAIRO_FORMAT_ARGB32,
                                                  static_cast<int>(width), static_cast<int>(height),
                                                  static_cast<int>(bytesPerRow));
  } else {
    if (bytesPerRow != 0 && bytesPerRow < width * 4) return nullptr;
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(width), static_cast<int>(height));
  }
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(surface);
    return nullptr;
  }
  cairo_t* cr = cairo_create(surface);
  auto context = alloc<CGContext>(cr, surface);
  cairo_destroy(cr);  // the context holds its own reference
  return context;
}

size_t CGBitmapContextGetWidth(const CGContextRef& c) {
  return c && c->bitmap() ? cairo_image_surface_get_width(c->bitmap()) : 0;
}
size_t CGBitmapContextGetHeight(const CGContextRef& c) {
  return c && c->bitmap() ? cairo_image_surface_get_height(c->bitmap()) : 0;
}
size_t CGBitmapContextGetBytesPerRow(const CGContextRef& c) {
  return c && c->bitmap() ? cairo_image_surface_get_stride(c->bitmap()) : 0;
}
void* CGBitmapContextGetData(const CGContextRef& c) {
  if (!c || !c->bitmap()) return nullptr;
  cairo_surface_flush(c->bitmap());
  return cairo_image_surface_get_data(c->bitmap());
}
CGImageRef CGBitmapContextCreateImage(const CGContextRef& c) {
  return c && c->bitmap() ? CGImageCreateFromCairoSurface(c->bitmap()) : nullptr;
}
CGPixel CGBitmapContextGetPixel(const CGContextRef& c, size_t x, size_t y) {
  return c && c->bitmap() ? CGPixelFromCairoSurface(c->bitmap(), x, y) : CGPixel{};
}
