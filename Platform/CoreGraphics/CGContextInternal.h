#pragma once
// What the context's source files share: the checks before drawing, the path builder that keeps
// far coordinates away from cairo, and the cairo steps they all take. Not for use outside
// Platform/CoreGraphics.

#include <cairo.h>

#include <cmath>

#include "Platform/CoreGraphics/CGContext.h"

namespace CGContextInternal {

inline bool isFiniteValue(CGFloat v) { return std::isfinite(v); }
inline bool finitePoint(CGFloat x, CGFloat y) { return isFiniteValue(x) && isFiniteValue(y); }
inline bool finiteRect(CGRect r) {
  return isFiniteValue(r.origin.x) && isFiniteValue(r.origin.y) && isFiniteValue(r.size.width) &&
         isFiniteValue(r.size.height);
}

// The box of device coordinates that cairo is given: well inside its fixed-point range, and far
// beyond any surface.
inline constexpr CGFloat kFarCoordinateLimit = 1048576;  // 2^20
inline bool insideFarBox(CGFloat x, CGFloat y) {
  return std::fabs(x) <= kFarCoordinateLimit && std::fabs(y) <= kFarCoordinateLimit;
}

// Whether drawing can happen at all: a live context under an invertible transform.
inline cairo_t* drawable(const CGContextRef& c) {
  if (!c || !c->cairo() || c->state().singular) return nullptr;
  return cairo_status(c->cairo()) == CAIRO_STATUS_SUCCESS ? c->cairo() : nullptr;
}

inline void setSource(cairo_t* cr, const CGFloat rgba[4], CGFloat alpha) {
  cairo_set_source_rgba(cr, rgba[0], rgba[1], rgba[2], rgba[3] * alpha);
}

// --- Building the current path (CGContextPathBuilder.cpp). Coordinates are in user space; each
// step goes through the far-coordinate box. cr is drawable(c). ---
void pathMoveTo(const CGContextRef& c, cairo_t* cr, CGFloat x, CGFloat y);
void pathLineTo(const CGContextRef& c, cairo_t* cr, CGFloat x, CGFloat y);
void pathCurveTo(const CGContextRef& c, cairo_t* cr, CGPoint c1, CGPoint c2, CGPoint end);
void pathClose(const CGContextRef& c, cairo_t* cr);
// The four sides of a finite rectangle as a closed subpath.
void pathAddRect(const CGContextRef& c, cairo_t* cr, CGRect r);
void pathAddObject(const CGContextRef& c, cairo_t* cr, const CGPathRef& path);
// The current point as asked for, in user space; false when there is none.
bool pathCurrentPoint(const CGContextRef& c, cairo_t* cr, CGFloat* x, CGFloat* y);
// The path was used up or dropped (cairo_new_path, a fill, a stroke or a clip).
inline void pathForget(const CGContextRef& c) { c->pathCursor() = CGContext::PathCursor{}; }
inline void newPath(const CGContextRef& c) {
  cairo_new_path(c->cairo());
  pathForget(c);
}

// Keeps the current path across a drawing that must not consume it.
class PathKeeper {
 public:
  PathKeeper(const CGContextRef& c, cairo_t* cr)
      : context_(c), cr_(cr), path_(cairo_copy_path(cr)), cursor_(c->pathCursor()) {
    newPath(c);
  }
  ~PathKeeper() {
    cairo_new_path(cr_);
    if (path_->status == CAIRO_STATUS_SUCCESS) cairo_append_path(cr_, path_);
    cairo_path_destroy(path_);
    context_->pathCursor() = cursor_;
  }
  PathKeeper(const PathKeeper&) = delete;
  PathKeeper& operator=(const PathKeeper&) = delete;

 private:
  const CGContextRef& context_;
  cairo_t* cr_;
  cairo_path_t* path_;
  CGContext::PathCursor cursor_;
};

inline void fillCurrent(const CGContextRef& c, cairo_t* cr, bool evenOdd, bool preserve) {
  cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  setSource(cr, c->state().fill, c->state().alpha);
  if (preserve) {
    cairo_fill_preserve(cr);
  } else {
    cairo_fill(cr);
    pathForget(c);
  }
}

// Strokes the current path and drops it (CGContextStroke.cpp).
void strokeCurrent(const CGContextRef& c, cairo_t* cr);

}  // namespace CGContextInternal
