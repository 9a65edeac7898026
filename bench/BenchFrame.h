#pragma once
// What the screen benchmarks share: one frame of a window drawn into a cairo surface of the screen's
// pixels at the device's scale, as the host draws it.

#include <cairo.h>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/UIKit/UIWindow.h"

inline void drawWindowIntoSurface(const Ref<UIWindow>& window, cairo_surface_t* surface, CGFloat scale) {
  cairo_t* cr = cairo_create(surface);
  auto context = CGContextCreateWithCairo(cr);
  CGContextScaleCTM(context, scale, scale);
  window->renderRectInContext(context, window->bounds());
  cairo_destroy(cr);
  cairo_surface_flush(surface);
}
