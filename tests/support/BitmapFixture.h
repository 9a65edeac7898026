/*
 * Gives drawing tests a small premultiplied RGB bitmap to draw into and compares single pixels of
 * it, allowing each channel to be off by 2 unless told otherwise.
 */
#pragma once
// A small bitmap context for checking drawings by their pixels.

#include <gtest/gtest.h>

#include "Platform/CoreGraphics/CGContext.h"

inline CGContextRef makeBitmap(size_t width = 20, size_t height = 20) {
  return CGBitmapContextCreate(nullptr, width, height, 8, 0, CGColorSpaceCreateDeviceRGB(),
                               kCGImageAlphaPremultipliedFirst);
}

inline bool nearPixel(const CGPixel& p, int r, int g, int b, int a, int tolerance = 2) {
  auto close = [tolerance](int x, int y) { return std::abs(x - y) <= tolerance; };
  return close(p.r, r) && close(p.g, g) && close(p.b, b) && close(p.a, a);
}

inline std::string pixelText(const CGPixel& p) {
  return "(" + std::to_string(p.r) + ", " + std::to_string(p.g) + ", " + std::to_string(p.b) + ", " +
         std::to_string(p.a) + ")";
}

// Evaluates ctx, x and y more than once, so pass arguments without side effects. On failure it
// prints the pixel actually found.
#define EXPECT_PIXEL(ctx, x, y, r, g, b, a)                              \
  EXPECT_TRUE(nearPixel(CGBitmapContextGetPixel(ctx, x, y), r, g, b, a)) \
      << "pixel (" << (x) << ", " << (y) << ") is " << pixelText(CGBitmapContextGetPixel(ctx, x, y))
