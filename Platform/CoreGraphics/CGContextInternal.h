#pragma once
// What the context's source files share: the checks before drawing and the cairo steps they all
// take. Not for use outside Platform/CoreGraphics.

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

// Whether drawing can happen at all: a live context under an invertible transform.
inline cairo_t* drawable(const CGContextRef& c) {
  if (!c || !c->cairo() || c->state().singular) return nullptr;
  return cairo_status(c->cairo()) == CAIRO_STATUS_SUCCESS ? c->cairo() : nullptr;
}

inline void setSource(cairo_t* cr, const CGFloat rgba[4], CGFloat alpha) {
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

inline void addRect(cairo_t* cr, CGRect r) {
  if (finiteRect(r)) cairo_rectangle(cr, r.origin.x, r.origin.y, r.size.width, r.size.height);
}

inline void fillCurrent(const CGContextRef& c, cairo_t* cr, bool evenOdd, bool preserve) {
  cairo_set_fill_rule(cr, evenOdd ? CAIRO_FILL_RULE_EVEN_ODD : CAIRO_FILL_RULE_WINDING);
  setSource(cr, c->state().fill, c->state().alpha);
  preserve ? cairo_fill_preserve(cr) : cairo_fill(cr);
}

inline void strokeCurrent(const CGContextRef& c, cairo_t* cr) {
  setSource(cr, c->state().stroke, c->state().alpha);
  cairo_stroke(cr);
}

inline void addPathObject(cairo_t* cr, const CGPathRef& path) {
  if (path) path->addToCairo(cr);
}

}  // namespace CGContextInternal
