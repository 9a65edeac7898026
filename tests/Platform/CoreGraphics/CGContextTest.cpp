/*
 * Draws into small in-memory bitmaps through the context functions and reads single pixels back to
 * check fills, strokes, saved state, transforms, clips, arcs, blending, gradients and images. Each
 * test makes its own bitmaps, so none depends on what another drew. Expected pixels are red,
 * green, blue and alpha from 0 to 255. Row 0 is the top and y grows downward, and the samples
 * stand just inside and just past the edges a drawing should have. Within a test the order of
 * calls matters, because colour, width, dash, alpha and transform stay set until changed or
 * restored.
 */
#include "Platform/CoreGraphics/CGContext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "tests/support/BitmapFixture.h"

TEST(CGBitmapContext, CreatesClearBitmapsAndRefusesUnusableOnes) {
  auto c = makeBitmap(7, 3);
  ASSERT_TRUE(c);
  EXPECT_EQ(CGBitmapContextGetWidth(c), 7u);
  EXPECT_EQ(CGBitmapContextGetHeight(c), 3u);
  // Seven pixels of four bytes need 28 bytes; a longer row is accepted, since a bitmap may pad its
  // rows.
  EXPECT_GE(CGBitmapContextGetBytesPerRow(c), 28u);
  EXPECT_PIXEL(c, 3, 1, 0, 0, 0, 0);

  auto rgb = CGColorSpaceCreateDeviceRGB();
  // Each call spoils one argument: a width of zero, 16 bits per component, no colour space, a gray
  // colour space, then a width of 100000.
  EXPECT_FALSE(CGBitmapContextCreate(nullptr, 0, 5, 8, 0, rgb, 0));
  EXPECT_FALSE(CGBitmapContextCreate(nullptr, 5, 5, 16, 0, rgb, 0));
  EXPECT_FALSE(CGBitmapContextCreate(nullptr, 5, 5, 8, 0, nullptr, 0));
  EXPECT_FALSE(CGBitmapContextCreate(nullptr, 5, 5, 8, 0, CGColorSpaceCreateDeviceGray(), 0));
  EXPECT_FALSE(CGBitmapContextCreate(nullptr, 100000, 5, 8, 0, rgb, 0));
  // Five pixels of four bytes make a row of 20 bytes, so the 12 passed next would hold only three
  // of them.
  std::vector<uint32_t> memory(5 * 5);
  EXPECT_FALSE(CGBitmapContextCreate(memory.data(), 5, 5, 8, 12, rgb, 0)) << "a row shorter than its pixels";

  // Caller memory receives the drawing.
  auto own = CGBitmapContextCreate(memory.data(), 5, 5, 8, 20, rgb, 0);
  ASSERT_TRUE(own);
  CGContextSetRGBFillColor(own, 0, 0, 1, 1);
  CGContextFillRect(own, CGRectMake(0, 0, 5, 5));
  // The result is dropped. Cairo may hold drawing back until its surface is flushed, so the
  // context is asked for its data before the memory is read directly.
  CGBitmapContextGetData(own);
  // Index 12 is row 2, column 2 (2 * 5 + 2), the centre. Read as one number the pixel is alpha ff,
  // red 00, green 00, blue ff.
  EXPECT_EQ(memory[12], 0xff0000ffu);
}

TEST(CGContext, FillsRectanglesWithTheFillColourAndKeepsThePath) {
  auto c = makeBitmap();
  CGContextSetRGBFillColor(c, 1, 0, 0, 1);
  CGContextMoveToPoint(c, 1, 1);
  CGContextAddLineToPoint(c, 5, 1);
  CGContextFillRect(c, CGRectMake(2, 2, 10, 5));
  // The rectangle covers x 2 to 12 and y 2 to 7 with the far ends excluded, so (11, 6) is its last
  // pixel, and (12, 6) and (5, 7) lie just past the right and bottom edges.
  EXPECT_PIXEL(c, 2, 2, 255, 0, 0, 255);
  EXPECT_PIXEL(c, 11, 6, 255, 0, 0, 255);
  EXPECT_PIXEL(c, 12, 6, 0, 0, 0, 0);
  EXPECT_PIXEL(c, 5, 7, 0, 0, 0, 0);
  EXPECT_FALSE(CGContextIsPathEmpty(c)) << "filling a rectangle leaves the current path";

  // Half-transparent blue over red blends; the colour from a CGColor is the same colour.
  CGContextSetFillColorWithColor(c, CGColorCreateGenericRGB(0, 0, 1, 0.5));
  CGContextFillRect(c, CGRectMake(2, 2, 4, 4));
  // Half of the new blue gives 128 and half of the red beneath gives 127; alpha stays 255 because
  // the red was opaque.
  EXPECT_PIXEL(c, 3, 3, 128, 0, 127, 255);
  // The global alpha multiplies every drawing.
  CGContextSetAlpha(c, 0.5);
  CGContextSetGrayFillColor(c, 1, 1);
  CGContextFillRect(c, CGRectMake(14, 14, 4, 4));
  // Alpha 1 times 0.5 gives 128 on the clear bitmap. White still reads 255, so pixels are read
  // with the alpha divided out of the colour.
  EXPECT_PIXEL(c, 15, 15, 255, 255, 255, 128);
}

TEST(CGContext, StrokesWithWidthCapsAndDashes) {
  auto c = makeBitmap(40, 20);
  CGContextSetRGBStrokeColor(c, 0, 1, 0, 1);
  CGContextSetLineWidth(c, 4);
  CGContextMoveToPoint(c, 5, 10);
  CGContextAddLineToPoint(c, 35, 10);
  CGContextStrokePath(c);
  // A width of 4 about y = 10 covers y 8 to 12, so rows 9 and 11 are painted and row 13 is not.
  EXPECT_PIXEL(c, 20, 9, 0, 255, 0, 255);
  EXPECT_PIXEL(c, 20, 11, 0, 255, 0, 255);
  EXPECT_PIXEL(c, 20, 13, 0, 0, 0, 0);
  EXPECT_PIXEL(c, 3, 10, 0, 0, 0, 0) << "butt caps end at the end point";
  EXPECT_TRUE(CGContextIsPathEmpty(c)) << "stroking consumes the path";

  CGContextClearRect(c, CGRectMake(0, 0, 40, 20));
  CGContextSetLineCap(c, kCGLineCapSquare);
  const CGPoint segment[] = {{4, 10}, {36, 10}};
  CGContextStrokeLineSegments(c, segment, 2);
  // The segment starts at x = 4 and half the width is 2, so the square cap begins exactly at pixel
  // 2.
  EXPECT_PIXEL(c, 2, 10, 0, 255, 0, 255) << "square caps reach half the width beyond";

  CGContextClearRect(c, CGRectMake(0, 0, 40, 20));
  CGContextSetLineCap(c, kCGLineCapButt);
  const CGFloat dash[] = {4, 4};
  CGContextSetLineDash(c, 0, dash, 2);
  CGContextStrokeLineSegments(c, segment, 2);
  // The dash starts with the segment at x = 4: paint from 4 to 8, a gap from 8 to 12, so pixel 5
  // is painted and pixel 10 is not.
  EXPECT_PIXEL(c, 5, 10, 0, 255, 0, 255);
  EXPECT_PIXEL(c, 10, 10, 0, 0, 0, 0) << "a gap of the dash";

  // A dash that cairo would reject leaves the context drawing, with the old dash.
  const CGFloat bad[] = {-1, 2};
  // Cairo answers a negative length, and below a pattern of only zeros, with an error state in
  // which later drawing does nothing. The stroke at the end of the test would then be missing.
  CGContextSetLineDash(c, 0, bad, 2);
  const CGFloat zero[] = {0, 0};
  CGContextSetLineDash(c, 0, zero, 2);
  CGContextSetLineDash(c, 0, nullptr, 0);
  CGContextClearRect(c, CGRectMake(0, 0, 40, 20));
  CGContextStrokeLineSegments(c, segment, 2);
  EXPECT_PIXEL(c, 10, 10, 0, 255, 0, 255) << "no dash: solid";
}

TEST(CGContext, SaveAndRestoreCoverColoursTransformsAndClip) {
  auto c = makeBitmap();
  CGContextSetRGBFillColor(c, 1, 0, 0, 1);
  CGContextSaveGState(c);
  CGContextSetRGBFillColor(c, 0, 0, 1, 1);
  CGContextTranslateCTM(c, 10, 10);
  CGContextClipToRect(c, CGRectMake(0, 0, 5, 5));
  // The fill asks for device 10 to 30 on both axes but the clip passes only 10 to 15, so (12, 12)
  // turns blue and (16, 16) stays clear.
  CGContextFillRect(c, CGRectMake(0, 0, 20, 20));
  CGContextRestoreGState(c);
  EXPECT_PIXEL(c, 12, 12, 0, 0, 255, 255);
  EXPECT_PIXEL(c, 16, 16, 0, 0, 0, 0) << "outside the clip";
  EXPECT_TRUE(CGAffineTransformIsIdentity(CGContextGetCTM(c)));
  // This rectangle lies outside the clip set above and no colour is set again, so red at (1, 1)
  // needs the colour, the transform and the clip all to have come back.
  CGContextFillRect(c, CGRectMake(0, 0, 2, 2));
  EXPECT_PIXEL(c, 1, 1, 255, 0, 0, 255);
  EXPECT_PIXEL(c, 17, 17, 0, 0, 0, 0);
  CGContextRestoreGState(c);  // unbalanced: ignored
  // A restore without a save puts a bare cairo context in an error state that stops drawing, so
  // this fill must still paint.
  CGContextFillRect(c, CGRectMake(18, 18, 2, 2));
  EXPECT_PIXEL(c, 19, 19, 255, 0, 0, 255);
}

TEST(CGContext, TransformsMapUserSpace) {
  auto c = makeBitmap(40, 40);
  // The transform set last acts first on a point: (5, 0) is scaled to (10, 0), turned to (0, 10)
  // and moved to (20, 30). Another order of these three calls would give other numbers.
  CGContextTranslateCTM(c, 20, 20);
  CGContextRotateCTM(c, M_PI / 2);  // +x now points down the bitmap
  CGContextScaleCTM(c, 2, 1);
  CGAffineTransform m = CGContextGetCTM(c);
  CGPoint p = CGPointApplyAffineTransform(CGPointMake(5, 0), m);
  EXPECT_NEAR(p.x, 20, 1e-9);
  EXPECT_NEAR(p.y, 30, 1e-9);
  CGPoint back = CGContextConvertPointToUserSpace(c, CGPointMake(20, 30));
  EXPECT_NEAR(back.x, 5, 1e-9);
  EXPECT_NEAR(back.y, 0, 1e-9);
  CGContextSetRGBFillColor(c, 1, 1, 0, 1);
  CGContextFillRect(c, CGRectMake(0, 0, 5, 3));  // device: x 17..20, y 20..30
  EXPECT_PIXEL(c, 18, 28, 255, 255, 0, 255);
  EXPECT_PIXEL(c, 22, 25, 0, 0, 0, 0);
  EXPECT_PIXEL(c, 18, 32, 0, 0, 0, 0);
}

TEST(CGContext, ACollapsedTransformDrawsNothingAndTheContextRecovers) {
  auto c = makeBitmap();
  CGContextSetRGBFillColor(c, 1, 0, 0, 1);
  CGContextSaveGState(c);
  // Cairo answers a matrix that has no inverse with a lasting error. Here the context must report
  // the zero scale, draw nothing and accept a further translation, until the restore brings the
  // old transform back.
  CGContextScaleCTM(c, 0, 0);
  EXPECT_EQ(CGContextGetCTM(c).a, 0);
  CGContextFillRect(c, CGRectMake(0, 0, 20, 20));
  CGContextTranslateCTM(c, 1, 1);
  CGContextRestoreGState(c);
  EXPECT_PIXEL(c, 5, 5, 0, 0, 0, 0);
  // The same fill as before now paints, so it was the transform that kept the bitmap clear.
  CGContextFillRect(c, CGRectMake(0, 0, 20, 20));
  EXPECT_PIXEL(c, 5, 5, 255, 0, 0, 255);
  // Coordinates that are not numbers are skipped.
  CGContextMoveToPoint(c, NAN, 0);
  CGContextAddLineToPoint(c, INFINITY, 4);
  CGContextSetRGBFillColor(c, 0, 1, 0, 1);
  CGContextFillRect(c, CGRectMake(0, 0, 2, 2));
  EXPECT_PIXEL(c, 1, 1, 0, 255, 0, 255);
}

TEST(CGContext, PathsFillAndClipByWindingOrEvenOdd) {
  auto c = makeBitmap(30, 30);
  CGContextSetRGBFillColor(c, 0, 0, 0, 1);
  // A ring: an outer and an inner rectangle, filled even-odd, leaves the middle empty.
  CGContextAddRect(c, CGRectMake(0, 0, 30, 30));
  CGContextAddRect(c, CGRectMake(10, 10, 10, 10));
  CGContextEOFillPath(c);
  // (5, 5) lies in one rectangle, an odd count, and (15, 15) in two, an even one. The winding rule
  // would paint both, as the rectangles run the same way round.
  EXPECT_PIXEL(c, 5, 5, 0, 0, 0, 255);
  EXPECT_PIXEL(c, 15, 15, 0, 0, 0, 0);

  auto d = makeBitmap(30, 30);
  CGContextAddEllipseInRect(d, CGRectMake(0, 0, 30, 30));
  CGContextClip(d);
  CGContextSetRGBFillColor(d, 1, 1, 1, 1);
  CGContextFillRect(d, CGRectMake(0, 0, 30, 30));
  EXPECT_PIXEL(d, 15, 15, 255, 255, 255, 255);
  EXPECT_PIXEL(d, 1, 1, 0, 0, 0, 0) << "the corner is outside the ellipse";
  CGRect clip = CGContextGetClipBoundingBox(d);
  EXPECT_NEAR(clip.size.width, 30, 1);
}

TEST(CGContext, ArcsRunTheRequestedWayRound) {
  // A half circle from angle 0 to π, filled from the centre: below the centre (y down) when
  // counterclockwise, above it when clockwise.
  for (int clockwise : {0, 1}) {
    auto c = makeBitmap(40, 40);
    CGContextSetRGBFillColor(c, 0, 0, 1, 1);
    CGContextMoveToPoint(c, 20, 20);
    CGContextAddArc(c, 20, 20, 15, 0, M_PI, clockwise);
    CGContextClosePath(c);
    CGContextFillPath(c);
    // Both samples lie 10 from the centre, within the radius of 15, so only the direction decides
    // which is filled. Rising angles pass π/2, which points down the bitmap.
    int filled = clockwise ? 10 : 30, empty = clockwise ? 30 : 10;
    EXPECT_PIXEL(c, 20, filled, 0, 0, 255, 255) << "clockwise " << clockwise;
    EXPECT_PIXEL(c, 20, empty, 0, 0, 0, 0) << "clockwise " << clockwise;
  }

  // A rounded corner through arc-to-point keeps the corner itself empty.
  auto e = makeBitmap(40, 40);
  CGContextSetRGBFillColor(e, 1, 0, 0, 1);
  CGContextMoveToPoint(e, 0, 40);
  // The arc touches the two edges at (0, 20) and (20, 0), so its centre is (20, 20). Pixel (2, 2)
  // is about 25 from there, beyond the radius of 20, and pixel (7, 7) about 18, within it.
  CGContextAddArcToPoint(e, 0, 0, 40, 0, 20);
  CGContextAddLineToPoint(e, 40, 40);
  CGContextClosePath(e);
  CGContextFillPath(e);
  EXPECT_PIXEL(e, 2, 2, 0, 0, 0, 0);
  EXPECT_PIXEL(e, 7, 7, 255, 0, 0, 255) << "the arc bulges towards the corner";
  EXPECT_PIXEL(e, 15, 5, 255, 0, 0, 255);
}

TEST(CGContext, BlendModes) {
  struct Case {
    CGBlendMode mode;
    int r, g, b;
  };
  // Grey 0.5 drawn over (1, 0.5, 0).
  const Case cases[] = {
      {kCGBlendModeNormal, 128, 128, 128},
      {kCGBlendModeMultiply, 128, 64, 0},
      {kCGBlendModePlusLighter, 255, 255, 128},
  };
  // Multiply gives 0.5 * 1, 0.5 * 0.5 and 0.5 * 0, which are 128, 64 and 0. Adding gives 1.5, 1
  // and 0.5, and the first is capped at 255.
  for (const auto& k : cases) {
    auto c = makeBitmap(4, 4);
    CGContextSetRGBFillColor(c, 1, 0.5, 0, 1);
    CGContextFillRect(c, CGRectMake(0, 0, 4, 4));
    // Set only after the base colour is down, so that the mode affects the gray alone.
    CGContextSetBlendMode(c, k.mode);
    CGContextSetGrayFillColor(c, 0.5, 1);
    CGContextFillRect(c, CGRectMake(0, 0, 4, 4));
    EXPECT_TRUE(nearPixel(CGBitmapContextGetPixel(c, 2, 2), k.r, k.g, k.b, 255))
        << "mode " << k.mode << " gives " << pixelText(CGBitmapContextGetPixel(c, 2, 2));
  }
  // Clearing ignores the blend mode.
  auto c = makeBitmap(4, 4);
  CGContextFillRect(c, CGRectMake(0, 0, 4, 4));
  CGContextSetBlendMode(c, kCGBlendModeMultiply);
  CGContextClearRect(c, CGRectMake(0, 0, 2, 4));
  EXPECT_PIXEL(c, 1, 1, 0, 0, 0, 0);
  EXPECT_PIXEL(c, 3, 1, 0, 0, 0, 255);
}

TEST(CGContext, GradientsReachTheirEndColoursAndStopWithoutOptions) {
  auto space = CGColorSpaceCreateDeviceRGB();
  const CGFloat components[] = {1, 0, 0, 1, 0, 0, 1, 1};
  const CGFloat locations[] = {0, 1};
  auto gradient = CGGradientCreateWithColorComponents(space, components, locations, 2);
  ASSERT_TRUE(gradient);
  auto c = makeBitmap(100, 4);
  CGContextDrawLinearGradient(c, gradient, CGPointMake(10, 0), CGPointMake(90, 0), 0);
  EXPECT_PIXEL(c, 10, 2, 255, 0, 0, 255);
  // Pixel 89 is 79 of the 80 units along, so about 255 / 80 = 3 of the red is left.
  EXPECT_PIXEL(c, 89, 2, 3, 0, 252, 255);
  EXPECT_PIXEL(c, 5, 2, 0, 0, 0, 0) << "nothing before the start";
  EXPECT_PIXEL(c, 95, 2, 0, 0, 0, 0) << "nothing after the end";

  auto d = makeBitmap(100, 4);
  CGContextDrawLinearGradient(d, gradient, CGPointMake(10, 0), CGPointMake(90, 0), kCGGradientDrawsBeforeStartLocation);
  EXPECT_PIXEL(d, 5, 2, 255, 0, 0, 255);
  EXPECT_PIXEL(d, 95, 2, 0, 0, 0, 0);
  auto e = makeBitmap(100, 4);
  CGContextDrawLinearGradient(e, gradient, CGPointMake(10, 0), CGPointMake(90, 0),
                              kCGGradientDrawsBeforeStartLocation | kCGGradientDrawsAfterEndLocation);
  EXPECT_PIXEL(e, 95, 2, 0, 0, 255, 255);

  // Colours spread evenly without locations; a radial gradient from the centre outwards.
  auto colours =
      CGGradientCreateWithColors(space, {CGColorCreateGenericRGB(1, 1, 1, 1), CGColorCreateGenericGray(0, 1)}, nullptr);
  ASSERT_TRUE(colours);
  // Two colours without locations stand at 0 and 1.
  EXPECT_EQ(colours->stops()[1].location, 1);
  auto r = makeBitmap(41, 41);
  CGContextDrawRadialGradient(r, colours, CGPointMake(20, 20), 0, CGPointMake(20, 20), 20, 0);
  EXPECT_GT(CGBitmapContextGetPixel(r, 20, 20).r, 240);
  EXPECT_PIXEL(r, 0, 0, 0, 0, 0, 0) << "beyond the end circle";
  // Ten of the twenty units out, the colour is about half way from white to black.
  EXPECT_TRUE(CGBitmapContextGetPixel(r, 30, 20).r < 160);

  EXPECT_FALSE(CGGradientCreateWithColorComponents(space, components, locations, 0));
  EXPECT_FALSE(CGGradientCreateWithColors(space, {}, nullptr));
}

TEST(CGContext, ColourNumbersOutsideTheDeviceRangePaintAsTheNearestEnd) {
  // Colours keep the numbers they were given; painting takes each within 0...1, NaN as 0.
  const CGFloat nan = std::nan("");
  auto c = makeBitmap(8, 2);
  CGContextSetFillColorWithColor(c, CGColorCreateGenericRGB(2, -1, nan, 1));
  CGContextFillRect(c, CGRectMake(0, 0, 4, 2));
  EXPECT_PIXEL(c, 1, 1, 255, 0, 0, 255);
  // Green far above 1 and an alpha of 7 both become 1, while NaN and negative zero become 0:
  // opaque green.
  CGContextSetRGBFillColor(c, nan, 0.5 + 1e9, -0.0, 7);
  CGContextFillRect(c, CGRectMake(4, 0, 4, 2));
  EXPECT_PIXEL(c, 5, 1, 0, 255, 0, 255);

  auto space = CGColorSpaceCreateDeviceRGB();
  // Four numbers make a stop: the first becomes opaque green, the second blue with alpha 0. The
  // NaN location becomes 0.
  const CGFloat components[] = {nan, 3, -2, 1, 0, 0, 1, nan};
  const CGFloat locations[] = {nan, 1};
  auto gradient = CGGradientCreateWithColorComponents(space, components, locations, 2);
  ASSERT_TRUE(gradient);
  EXPECT_EQ(gradient->stops()[0].location, 0);
  auto g = makeBitmap(100, 2);
  CGContextDrawLinearGradient(g, gradient, CGPointMake(0, 0), CGPointMake(100, 0), 0);
  EXPECT_PIXEL(g, 0, 1, 0, 255, 0, 255);
  EXPECT_LE(CGBitmapContextGetPixel(g, 99, 1).a, 2) << "a NaN alpha paints nothing";
}

TEST(CGImage, CopiesBitmapsAndDrawsThemScaledAndUpright) {
  auto c = makeBitmap(4, 4);
  CGContextSetRGBFillColor(c, 1, 0, 0, 1);
  CGContextFillRect(c, CGRectMake(0, 0, 4, 2));  // red top half
  auto image = CGBitmapContextCreateImage(c);
  ASSERT_TRUE(image);
  EXPECT_EQ(CGImageGetWidth(image), 4u);
  CGContextClearRect(c, CGRectMake(0, 0, 4, 4));
  EXPECT_EQ(CGImageGetPixel(image, 1, 0), (CGPixel{255, 0, 0, 255})) << "the image is a copy";

  auto d = makeBitmap(20, 20);
  CGContextSetInterpolationQuality(d, kCGInterpolationNone);
  CGContextDrawImage(d, CGRectMake(2, 2, 8, 8), image);
  // Four rows drawn 8 high make each row two, so red covers y 2 to 6 and the clear half 6 to 10.
  // Without interpolation the border stays sharp.
  EXPECT_PIXEL(d, 5, 3, 255, 0, 0, 255);
  EXPECT_PIXEL(d, 5, 8, 0, 0, 0, 0);
  EXPECT_PIXEL(d, 12, 3, 0, 0, 0, 0);

  // The part takes rows 1 and 2 of the image, the last red one and the first clear one.
  auto part = CGImageCreateWithImageInRect(image, CGRectMake(1, 1, 2, 2));
  ASSERT_TRUE(part);
  EXPECT_EQ(CGImageGetWidth(part), 2u);
  EXPECT_EQ(CGImageGetPixel(part, 0, 0), (CGPixel{255, 0, 0, 255}));
  EXPECT_EQ(CGImageGetPixel(part, 0, 1), (CGPixel{0, 0, 0, 0}));
  EXPECT_FALSE(CGImageCreateWithImageInRect(image, CGRectMake(10, 10, 2, 2)));
}
