// Gradients and images painted through the clip.
#include "Platform/CoreGraphics/CGContext.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

#include "Platform/CoreGraphics/CGContextInternal.h"

using namespace CGContextInternal;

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
  PathKeeper keep(c, cr);
  cairo_save(cr);
  CGFloat length = std::hypot(end.x - start.x, end.y - start.y);
  if (before != after && length > 0) {
    CGPoint d{(end.x - start.x) / length, (end.y - start.y) / length};
    if (before)
      clipBehind(cr, end, d);  // nothing past the end
    else
      clipBehind(cr, start, {-d.x, -d.y});  // nothing before the start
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
  PathKeeper keep(c, cr);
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
  PathKeeper keep(c, cr);
  cairo_save(cr);
  cairo_translate(cr, rect.origin.x, rect.origin.y);
  cairo_scale(cr, rect.size.width / image->width(), rect.size.height / image->height());
  cairo_set_source_surface(cr, image->surface(), 0, 0);
  cairo_pattern_t* source = cairo_get_source(cr);
  cairo_pattern_set_filter(
      source, c->state().interpolationQuality == kCGInterpolationNone ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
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
