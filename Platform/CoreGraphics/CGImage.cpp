/*
 * Holds images as cairo image surfaces and reads single pixels from them. Both creation functions
 * paint their source into a new ARGB32 surface, so later drawing on the source doesn't alter the
 * image. The new surface passes to the CGImage, which releases it on destruction.
 */
#include "Platform/CoreGraphics/CGImage.h"

#include <cairo.h>

#include <cmath>
#include <cstring>

// Takes over the caller's reference without adding one, so the caller must not destroy the surface
// afterwards.
CGImage::CGImage(cairo_surface_t* surface) : surface_(surface) {}

CGImage::~CGImage() {
  if (surface_) cairo_surface_destroy(surface_);
}

size_t CGImage::width() const { return surface_ ? cairo_image_surface_get_width(surface_) : 0; }
size_t CGImage::height() const { return surface_ ? cairo_image_surface_get_height(surface_) : 0; }

size_t CGImageGetWidth(const CGImageRef& image) { return image ? image->width() : 0; }
size_t CGImageGetHeight(const CGImageRef& image) { return image ? image->height() : 0; }

CGImageRef CGImageCreateFromCairoSurface(cairo_surface_t* source) {
  if (!source || cairo_surface_status(source) != CAIRO_STATUS_SUCCESS) return nullptr;
  int w = 0, h = 0;
  if (cairo_surface_get_type(source) == CAIRO_SURFACE_TYPE_IMAGE) {
    w = cairo_image_surface_get_width(source);
    h = cairo_image_surface_get_height(source);
  } else {
    return nullptr;
  }
  cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  if (cairo_surface_status(copy) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(copy);
    return nullptr;
  }
  cairo_surface_flush(source);
  cairo_t* cr = cairo_create(copy);
  // SOURCE copies colour and alpha as they are instead of blending them.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(copy);
  return alloc<CGImage>(copy);
}

CGImageRef CGImageCreateWithImageInRect(const CGImageRef& image, CGRect rect) {
  if (!image || !image->surface()) return nullptr;
  // Fractions widen to whole pixels before the cut to the image: x 1.5 with width 2 takes columns
  // 1 to 3, width 3.
  CGRect r = CGRectIntersection(CGRectIntegral(rect), CGRectMake(0, 0, image->width(), image->height()));
  // A rectangle that only touches the image's border gives a zero-size intersection, not null.
  if (CGRectIsNull(r) || CGRectIsEmpty(r)) return nullptr;
  int w = static_cast<int>(r.size.width), h = static_cast<int>(r.size.height);
  cairo_surface_t* part = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
  cairo_t* cr = cairo_create(part);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // The negative offset brings the rectangle's corner to pixel (0, 0) of the new surface.
  cairo_set_source_surface(cr, image->surface(), -r.origin.x, -r.origin.y);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(part);
  return alloc<CGImage>(part);
}

CGPixel CGPixelFromCairoSurface(cairo_surface_t* surface, size_t x, size_t y) {
  if (!surface || cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE) return {};
  cairo_surface_flush(surface);
  size_t w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  if (x >= w || y >= h) return {};
  // Rows are a stride apart, which may exceed four bytes times the width.
  const unsigned char* row = cairo_image_surface_get_data(surface) + y * cairo_image_surface_get_stride(surface);
  uint32_t v;
  std::memcpy(&v, row + 4 * x, 4);
  uint8_t a = v >> 24;
  // RGB24 leaves the top byte undefined, so its pixels are taken as opaque.
  if (cairo_image_surface_get_format(surface) == CAIRO_FORMAT_RGB24) a = 255;
  auto un = [a](uint32_t c) -> uint8_t {
    c &= 0xff;
    // Cairo stores colours multiplied by alpha, and this divides it out: 64 at alpha 128 gives
    // 127.5, rounded to 128. Zero alpha has no colour to recover and would divide by zero.
    return a == 0 ? 0 : static_cast<uint8_t>(std::lround(c * 255.0 / a));
  };
  return {un(v >> 16), un(v >> 8), un(v), a};
}

CGPixel CGImageGetPixel(const CGImageRef& image, size_t x, size_t y) {
  return image ? CGPixelFromCairoSurface(image->surface(), x, y) : CGPixel{};
}
