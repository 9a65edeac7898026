#pragma once
// An immutable bitmap image: pixels of 8-bit premultiplied alpha and colour, as the bitmap
// contexts draw them. Made from a bitmap context's pixels or cut from another image.

#include <cstdint>

#include "Platform/CoreGraphics/CGGeometry.h"

typedef struct _cairo_surface cairo_surface_t;

class CGImage : public NSObject {
  NS_CLASS(CGImage, NSObject)
 public:
  CGImage() = default;
  // Takes ownership of an image surface of format ARGB32.
  explicit CGImage(cairo_surface_t* surface);
  ~CGImage() override;
  size_t width() const;
  size_t height() const;
  cairo_surface_t* surface() const { return surface_; }

 private:
  cairo_surface_t* surface_ = nullptr;
};
using CGImageRef = Ref<CGImage>;

size_t CGImageGetWidth(const CGImageRef& image);
size_t CGImageGetHeight(const CGImageRef& image);
// The part of the image inside rect (in pixels, rounded outwards); nullptr when they do not meet.
CGImageRef CGImageCreateWithImageInRect(const CGImageRef& image, CGRect rect);
// A copy of a cairo surface's pixels as an image, for loaders and the host; nullptr on failure.
CGImageRef CGImageCreateFromCairoSurface(cairo_surface_t* surface);

// One pixel with its components un-premultiplied, 0 to 255.
struct CGPixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const CGPixel&) const = default;
};
// The pixel at column x and row y (row 0 is the top); a clear pixel outside the image.
CGPixel CGImageGetPixel(const CGImageRef& image, size_t x, size_t y);
CGPixel CGPixelFromCairoSurface(cairo_surface_t* surface, size_t x, size_t y);
