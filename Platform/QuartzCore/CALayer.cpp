/*
 * Draws a layer's decoration into a cairo-backed context. The setters bring radius, width and
 * opacity into range before storing them, and the drawing code relies on that. A render paints the
 * background, then the hook's content, then the border, with the background and the clip sharing
 * one rounded outline. Background and border restore the graphics state they change, while a clip
 * lasts until the caller restores it.
 */
#include "Platform/QuartzCore/CALayer.h"

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace {
CGFloat nonNegative(CGFloat v) { return std::isfinite(v) && v > 0 ? v : 0; }

// A radius above half the shorter side is cut to that: a 100 by 40 rectangle with radius 30 gets
// 20.
CGPathRef roundedPath(CGRect rect, CGFloat radius) {
  rect = CGRectStandardize(rect);
  radius = std::min(radius, std::min(rect.size.width, rect.size.height) / 2);
  if (radius <= 0) return CGPathCreateWithRect(rect, nullptr);
  return CGPathCreateWithRoundedRect(rect, radius, radius, nullptr);
}
}  // namespace

void CALayer::setCornerRadius(CGFloat radius) { cornerRadius_ = nonNegative(radius); }
void CALayer::setBorderWidth(CGFloat width) { borderWidth_ = nonNegative(width); }
// NaN compares false with both limits and would pass through the clamp, so it is caught first and
// counts as opaque.
void CALayer::setOpacity(float opacity) { opacity_ = std::isnan(opacity) ? 1 : std::clamp(opacity, 0.0f, 1.0f); }

CGPathRef CALayer::boundsPath() const { return roundedPath(bounds_, cornerRadius_); }

void CALayer::drawBackgroundInContext(const CGContextRef& context) const {
  if (!context || !backgroundColor_ || backgroundColor_->alpha() <= 0) return;
  CGContextSaveGState(context);
  CGContextBeginPath(context);
  CGContextAddPath(context, boundsPath());
  CGContextSetFillColorWithColor(context, backgroundColor_);
  CGContextFillPath(context);
  CGContextRestoreGState(context);
}

void CALayer::drawBorderInContext(const CGContextRef& context) const {
  if (!context || borderWidth_ <= 0 || !borderColor_) return;
  CGRect r = CGRectStandardize(bounds_);
  // A stroke straddles its path, so the path is inset by half the width. Width 4 with corner
  // radius 10 gives an inset of 2, a path radius of 8 and a line width of 4.
  CGFloat half = std::min(borderWidth_, std::min(r.size.width, r.size.height)) / 2;
  CGContextSaveGState(context);
  CGContextBeginPath(context);
  CGContextAddPath(context, roundedPath(CGRectInset(r, half, half), std::max(0.0, cornerRadius_ - half)));
  CGContextSetStrokeColorWithColor(context, borderColor_);
  CGContextSetLineWidth(context, 2 * half);
  CGContextStrokePath(context);
  CGContextRestoreGState(context);
}

void CALayer::clipInContext(const CGContextRef& context) const {
  if (!context) return;
  CGContextBeginPath(context);
  CGContextAddPath(context, boundsPath());
  CGContextClip(context);
}

void CALayer::renderInContext(const CGContextRef& context) const {
  if (!context || opacity_ <= 0) return;
  cairo_t* cr = CGContextGetCairo(context);
  bool group = opacity_ < 1 && cr;
  // A translucent layer is composed whole, so that its overlapping parts do not show through
  // each other.
  if (group) cairo_push_group(cr);
  CGContextSaveGState(context);
  if (masksToBounds_) clipInContext(context);
  drawBackgroundInContext(context);
  if (renderHook_) renderHook_(context);
  // Lifts the clip, so masking limits only the background and the hook's content.
  CGContextRestoreGState(context);
  drawBorderInContext(context);
  if (group) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, opacity_);
  }
}
