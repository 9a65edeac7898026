// Far coordinates: cairo's fixed-point device coordinates wrap beyond about ±8.4 million units, so
// the context keeps every point it hands cairo within ±2^20 units; what lies inside draws as given.
#include <gtest/gtest.h>

#include <cairo.h>

#include <cmath>
#include <memory>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIFont.h"
#include "tests/support/BitmapFixture.h"

namespace {
// Pixels with any paint, inside and outside a column band.
struct PaintCount {
  int inside = 0, outside = 0;
};
PaintCount paintedPixels(const CGContextRef& c, int fromX, int toX) {
  PaintCount count;
  for (size_t y = 0; y < CGBitmapContextGetHeight(c); ++y)
    for (size_t x = 0; x < CGBitmapContextGetWidth(c); ++x)
      if (CGBitmapContextGetPixel(c, x, y).a > 0) (int(x) >= fromX && int(x) <= toX ? count.inside : count.outside)++;
  return count;
}
}  // namespace

TEST(CGContext, StartsWithLinesOneUnitWide) {
  auto c = makeBitmap(20, 20);
  CGContextMoveToPoint(c, 0, 10.5);
  CGContextAddLineToPoint(c, 20, 10.5);
  CGContextStrokePath(c);
  EXPECT_PIXEL(c, 5, 10, 0, 0, 0, 255);
  EXPECT_PIXEL(c, 5, 9, 0, 0, 0, 0);
  EXPECT_PIXEL(c, 5, 11, 0, 0, 0, 0);

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
  cairo_t* cr = cairo_create(surface);
  auto wrapped = CGContextCreateWithCairo(cr);
  EXPECT_EQ(cairo_get_line_width(cr), 1.0);
  wrapped.reset();
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
}

TEST(CGContext, SteepFarSegmentsPaintOnlyAlongTheirOwnLines) {
  // A polyline through (k, 10^8 (k − 50)): only its steep pass through column 50 is on the bitmap.
  auto c = makeBitmap(100, 100);
  CGContextMoveToPoint(c, 0, -5e9);
  for (int k = 1; k <= 100; ++k) CGContextAddLineToPoint(c, k, 1e8 * (k - 50) + 50);
  CGContextStrokePath(c);
  PaintCount count = paintedPixels(c, 48, 51);
  EXPECT_GT(count.inside, 50);
  EXPECT_EQ(count.outside, 0) << "no stray lines across the bitmap";

  // The same through a transform that carries nearby user points far away.
  auto moved = makeBitmap(100, 100);
  CGContextTranslateCTM(moved, 3e7, 0);
  CGContextMoveToPoint(moved, -3e7 + 50, -1e9);
  CGContextAddLineToPoint(moved, -3e7 + 50, 1e9);
  CGContextAddLineToPoint(moved, 10, 50);
  CGContextStrokePath(moved);
  count = paintedPixels(moved, 49, 50);
  EXPECT_EQ(count.outside, 0);
  EXPECT_GT(count.inside, 90);
}

TEST(CGContext, FarShapesFillByTheirWindingInsideTheBitmap) {
  auto c = makeBitmap(20, 20);
  CGContextSetRGBFillColor(c, 1, 0, 0, 1);
  // A triangle about the bitmap with corners far away fills all of it.
  CGContextMoveToPoint(c, -3e9, -3e9);
  CGContextAddLineToPoint(c, 3e9, -3e9);
  CGContextAddLineToPoint(c, 10, 4e9);
  CGContextClosePath(c);
  CGContextFillPath(c);
  EXPECT_PIXEL(c, 0, 0, 255, 0, 0, 255);
  EXPECT_PIXEL(c, 19, 19, 255, 0, 0, 255);

  // One that passes beside the bitmap fills none of it, and a far rectangle covers it.
  auto beside = makeBitmap(20, 20);
  CGContextMoveToPoint(beside, 30, -4e9);
  CGContextAddLineToPoint(beside, 5e9, -4e9);
  CGContextAddLineToPoint(beside, 30, 4e9);
  CGContextFillPath(beside);
  EXPECT_EQ(paintedPixels(beside, 0, 19).inside, 0);
  CGContextFillRect(beside, CGRectMake(-1e10, 5, 2e10, 1e10));
  EXPECT_PIXEL(beside, 10, 4, 0, 0, 0, 0);
  EXPECT_PIXEL(beside, 10, 5, 0, 0, 0, 255);
  EXPECT_PIXEL(beside, 0, 19, 0, 0, 0, 255);
}

TEST(CGContext, CurvesReachingFarAreFlattenedWhereTheyShow) {
  // A circle of radius 10^9 through (10, 10): on the bitmap it is the vertical line x = 10.
  auto c = makeBitmap(20, 20);
  CGContextAddEllipseInRect(c, CGRectMake(10 - 2e9, 10 - 1e9, 2e9, 2e9));
  CGContextStrokePath(c);
  EXPECT_EQ(paintedPixels(c, 9, 10).outside, 0);
  EXPECT_PIXEL(c, 9, 2, 0, 0, 0, 128);
  EXPECT_PIXEL(c, 9, 18, 0, 0, 0, 128);
  // The current point is the one asked for, even far away.
  CGContextMoveToPoint(c, 5e9, -7);
  EXPECT_EQ(CGContextGetPathCurrentPoint(c), CGPointMake(5e9, -7));
}

TEST(CGContext, TextAnchoredOutsideTheDrawingRangeDrawsNothing) {
  ScopedTextMeasurer fixed(std::make_shared<FixedWidthTextMeasurer>());
  struct Case {
    const char* what;
    CGFloat translateX;
    CGPoint anchor;
    bool drawn;
  } cases[] = {
      {"an ordinary anchor", 0, {2, 2}, true},
      {"a far user point brought near by the transform", -3e6, {3e6 + 2, 2}, true},
      {"a near user point carried far by the transform", 3e6, {2, 2}, false},
      {"a NaN anchor", 0, {NAN, 2}, false},
      {"an infinite anchor", 0, {2, INFINITY}, false},
  };
  for (const Case& k : cases) {
    auto c = makeBitmap(20, 20);
    CGContextTranslateCTM(c, k.translateX, 0);
    CGSize drawn = TextMeasurer::current().drawText(c, TextBlock::plain("W", UIFont::systemFontOfSize(10)),
                                                    CGRectMake(k.anchor.x, k.anchor.y, 0, 0));
    EXPECT_EQ(paintedPixels(c, 0, 19).inside > 0, k.drawn) << k.what;
    EXPECT_EQ(drawn.width > 0, k.drawn) << k.what;
  }
}
