// Long opaque strokes are made in runs (cairo's scan converter is slow on one huge polygon); the
// picture must be the one a single stroke gives: every join whole, nothing painted beyond it.
#include <cairo.h>
#include <gtest/gtest.h>

#include <cmath>

#include "tests/support/BitmapFixture.h"

namespace {
// A zigzag of 120 sharp turns, which shows any join drawn as two caps.
template <class Add>
void zigzag(Add add) {
  for (int k = 0; k <= 120; ++k) add(2 + k * 0.8, k % 2 ? 10 : 40);
}
}  // namespace

TEST(CGContext, ALongOpaqueStrokeIsTheStrokeOfTheWholePath) {
  auto c = makeBitmap(100, 50);
  CGContextSetLineWidth(c, 1.5);
  CGContextSetRGBStrokeColor(c, 0, 0, 1, 1);
  bool first = true;
  zigzag([&](double x, double y) {
    first ? CGContextMoveToPoint(c, x, y) : CGContextAddLineToPoint(c, x, y);
    first = false;
  });
  CGContextStrokePath(c);

  cairo_surface_t* reference = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 100, 50);
  cairo_t* cr = cairo_create(reference);
  cairo_set_line_width(cr, 1.5);
  cairo_set_source_rgba(cr, 0, 0, 1, 1);
  zigzag([&](double x, double y) { cairo_line_to(cr, x, y); });
  cairo_stroke(cr);
  cairo_destroy(cr);
  cairo_surface_flush(reference);
  const unsigned char* data = cairo_image_surface_get_data(reference);
  const int stride = cairo_image_surface_get_stride(reference);
  int covered = 0;
  for (int y = 0; y < 50; ++y)
    for (int x = 0; x < 100; ++x) {
      const int want = data[y * stride + 4 * x + 3];
      const int got = CGBitmapContextGetPixel(c, x, y).a;
      if (want == 255) EXPECT_EQ(got, 255) << "a join or segment missing at " << x << ", " << y;
      if (want == 0) EXPECT_EQ(got, 0) << "paint beyond the stroke at " << x << ", " << y;
      covered += want == 255;
    }
  EXPECT_GT(covered, 500);
  cairo_surface_destroy(reference);
}
