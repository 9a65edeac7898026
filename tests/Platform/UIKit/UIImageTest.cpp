/*
 * Covers how an image is decoded, found by name, drawn and resized. Small bitmaps made in memory
 * are encoded or written to a scratch folder, loaded back and checked by size, scale and single
 * pixels. Image size is in points, which is pixels divided by scale, so the same bytes can give
 * different sizes. Drawing goes to whichever context is current, so the tests push a bitmap first
 * and pop it before reading the result.
 */
#include "Platform/UIKit/UIImage.h"

#include <gtest/gtest.h>

#include "Platform/CoreGraphics/CGImageCoding.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIGraphics.h"
#include "tests/support/BitmapFixture.h"
#include "tests/support/ScratchFolder.h"

namespace {
// A 4 × 2 PNG: the left half red, the right half half-transparent blue.
std::string twoColourPNG() {
  auto c = makeBitmap(4, 2);
  CGContextSetRGBFillColor(c, 1, 0, 0, 1);
  CGContextFillRect(c, CGRectMake(0, 0, 2, 2));
  CGContextSetRGBFillColor(c, 0, 0, 1, 0.5);
  CGContextFillRect(c, CGRectMake(2, 0, 2, 2));
  return CGImagePNGData(CGBitmapContextCreateImage(c)).value();
}

// Green on the left half and nothing on the right, so a test can tell both the scale and the
// transparency from two neighbouring pixels.
const char* kSquareSVG =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="5"><rect width="5" height="5" fill="#00ff00"/></svg>)";
}  // namespace

TEST(UIImage, LoadsPNGFilesWithTheScaleOfTheirName) {
  ScratchFolder folder;
  std::string png = twoColourPNG();
  auto plain = UIImage::imageWithContentsOfFile(folder.write("key.png", png));
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->scale(), 1);
  EXPECT_EQ(plain->size(), CGSizeMake(4, 2));
  EXPECT_EQ(CGImageGetPixel(plain->CGImage(), 0, 1), (CGPixel{255, 0, 0, 255}));
  EXPECT_TRUE(nearPixel(CGImageGetPixel(plain->CGImage(), 3, 0), 0, 0, 255, 128));

  // The same bytes as before; only the "@2x" in the name differs. The 4 × 2 pixels then become 2 ×
  // 1 points.
  auto retina = UIImage::imageWithContentsOfFile(folder.write("key@2x.png", png));
  ASSERT_TRUE(retina);
  EXPECT_EQ(retina->scale(), 2);
  EXPECT_EQ(retina->size(), CGSizeMake(2, 1));

  EXPECT_FALSE(UIImage::imageWithContentsOfFile(folder.file("missing.png")));
  EXPECT_FALSE(UIImage::imageWithContentsOfFile(folder.write("text.png", "not an image")));
  // Half a file still has a valid start, so this checks that a decoder running out of data gives
  // no image rather than a partial one.
  EXPECT_FALSE(UIImage::imageWithContentsOfFile(folder.write("cut.png", png.substr(0, png.size() / 2))));
  // A header that claims an enormous image is refused before any pixels are made.
  std::string huge = png;
  // Bytes 16 to 19 of a PNG hold its width, highest byte first. Setting the top two to 0x7f turns
  // 4 into more than two thousand million.
  huge[16] = huge[17] = 0x7f;
  EXPECT_FALSE(UIImage::imageWithDataScale(huge, 1));
  EXPECT_EQ(UIImagePNGRepresentation(plain), png) << "written back unchanged";
}

TEST(UIImage, DrawsSVGAtTheScaleAsked) {
  auto image = UIImage::imageWithDataScale(kSquareSVG, 2);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->size(), CGSizeMake(10, 5));
  EXPECT_EQ(CGImageGetWidth(image->CGImage()), 20u);
  // The green square is 5 points wide, so at scale 2 it covers pixels 0 to 9; column 11 is past it
  // and must be clear.
  EXPECT_EQ(CGImageGetPixel(image->CGImage(), 9, 9), (CGPixel{0, 255, 0, 255}));
  EXPECT_EQ(CGImageGetPixel(image->CGImage(), 11, 9).a, 0);
  EXPECT_FALSE(UIImage::imageWithDataScale("<svg xmlns=\"http://www.w3.org/2000/svg\"/>", 1)) << "no size";
  EXPECT_FALSE(
      UIImage::imageWithDataScale("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100000\" height=\"100000\"/>", 1));
  EXPECT_FALSE(UIImage::imageWithDataScale("<svg", 1));
}

TEST(UIImage, FindsNamedImagesInABundle) {
  ScratchFolder folder;
  folder.write("Keys.bundle/plus.png", twoColourPNG());
  folder.write("Keys.bundle/plus@2x.png", twoColourPNG());
  folder.write("Keys.bundle/minus.svg", kSquareSVG);
  auto bundle = NSBundle::bundleWithPath(folder.file("Keys.bundle"));
  ASSERT_TRUE(bundle);
  auto plus = UIImage::imageNamedInBundle("plus", bundle);
  ASSERT_TRUE(plus);
  EXPECT_EQ(plus->scale(), 2) << "the screen's scale is 2";
  EXPECT_EQ(UIImage::imageNamedInBundle("plus", bundle), plus) << "kept for later requests";
  // A name with an extension picks that exact file, so the plain image is returned even though a
  // "@2x" one lies beside it.
  EXPECT_EQ(UIImage::imageNamedInBundle("plus.png", bundle)->scale(), 1);
  auto minus = UIImage::imageNamedInBundle("minus", bundle);
  ASSERT_TRUE(minus);
  EXPECT_EQ(minus->size(), CGSizeMake(10, 5));
  EXPECT_FALSE(UIImage::imageNamedInBundle("times", bundle));
  EXPECT_FALSE(UIImage::imageNamedInBundle("", bundle));

  // Another screen scale has images of its own: the file chosen and an SVG's pixels depend on it.
  const HostDeviceConfiguration before = HostCurrentDevice();
  HostSetCurrentDevice({before.model, before.landscape, 1});
  auto plainPlus = UIImage::imageNamedInBundle("plus", bundle);
  auto plainMinus = UIImage::imageNamedInBundle("minus", bundle);
  // Restored before the assertion below, which leaves the test on failure and would otherwise keep
  // scale 1 for later tests.
  HostSetCurrentDevice(before);
  ASSERT_TRUE(plainPlus && plainMinus);
  EXPECT_EQ(plainPlus->scale(), 1);
  // The SVG is 10 points wide and drawn anew for each scale: 10 pixels at scale 1, 20 at scale 2.
  EXPECT_EQ(CGImageGetWidth(plainMinus->CGImage()), 10u);
  EXPECT_EQ(CGImageGetWidth(minus->CGImage()), 20u);
  // Back at scale 2, the first image is found again: asking at scale 1 did not replace it.
  EXPECT_EQ(UIImage::imageNamedInBundle("minus", bundle), minus);
}

TEST(UIImage, DrawsWithBlendModeAndAlpha) {
  auto image = UIImage::imageWithDataScale(twoColourPNG(), 1);
  auto c = makeBitmap(8, 4);
  UIGraphicsPushContext(c);
  image->drawInRectBlendModeAlpha(CGRectMake(0, 0, 8, 4), kCGBlendModeNormal, 0.5);
  UIGraphicsPopContext();
  // The image is drawn at twice its size, so (1, 1) falls in the red half. Alpha 0.5 gives about
  // 128, while red reads as a full 255 because the colour is not multiplied by the alpha.
  EXPECT_PIXEL(c, 1, 1, 255, 0, 0, 128);
  image->drawInRect(CGRectMake(0, 0, 8, 4));  // no current context: nothing drawn, no fault
  EXPECT_PIXEL(c, 1, 1, 255, 0, 0, 128);
}

namespace {
// A 4 × 4 image: a black frame one pixel wide around a middle of a red column and a blue column.
Ref<UIImage> framedImage() {
  auto c = makeBitmap(4, 4);
  CGContextSetRGBFillColor(c, 0, 0, 0, 1);
  CGContextFillRect(c, CGRectMake(0, 0, 4, 4));
  CGContextSetRGBFillColor(c, 1, 0, 0, 1);
  CGContextFillRect(c, CGRectMake(1, 1, 1, 2));
  CGContextSetRGBFillColor(c, 0, 0, 1, 1);
  CGContextFillRect(c, CGRectMake(2, 1, 1, 2));
  return UIImage::imageWithCGImage(CGBitmapContextCreateImage(c));
}

// Turns one row of pixels into letters: '.' for clear, 'r' for red, 'b' for blue and 'k' for the
// rest. Clear is tested first, since the colour of a clear pixel means nothing.
std::string rowOf(const CGContextRef& c, size_t y, size_t width) {
  std::string row;
  for (size_t x = 0; x < width; ++x) {
    CGPixel p = CGBitmapContextGetPixel(c, x, y);
    row += p.a == 0 ? '.' : p.r > 128 ? 'r' : p.b > 128 ? 'b' : 'k';
  }
  return row;
}
}  // namespace

TEST(UIImage, ResizableImagesKeepTheirCapsAndTileOrStretchTheMiddle) {
  auto image = framedImage();
  // Caps of 1 on each side leave a 2 × 2 middle, one red and one blue column, which is the part
  // that may repeat or stretch.
  auto tiled = image->resizableImageWithCapInsets(UIEdgeInsetsMake(1, 1, 1, 1));
  EXPECT_TRUE(tiled->isResizable());
  EXPECT_EQ(tiled->size(), image->size());
  auto stretched =
      image->resizableImageWithCapInsetsResizingMode(UIEdgeInsetsMake(1, 1, 1, 1), UIImageResizingModeStretch);

  auto c = makeBitmap(10, 6);
  // Smoothing would mix neighbouring colours at the edges and make the letters unreliable.
  CGContextSetInterpolationQuality(c, kCGInterpolationNone);
  UIGraphicsPushContext(c);
  tiled->drawInRect(CGRectMake(0, 0, 10, 6));
  UIGraphicsPopContext();
  EXPECT_EQ(rowOf(c, 0, 10), "kkkkkkkkkk");
  // The caps take 2 of the 10 columns, and the remaining 8 hold the 2 wide middle four times.
  EXPECT_EQ(rowOf(c, 3, 10), "krbrbrbrbk") << "the middle repeats at its own size";
  EXPECT_EQ(rowOf(c, 5, 10), "kkkkkkkkkk");

  auto d = makeBitmap(10, 6);
  CGContextSetInterpolationQuality(d, kCGInterpolationNone);
  UIGraphicsPushContext(d);
  stretched->drawInRect(CGRectMake(0, 0, 10, 6));
  UIGraphicsPopContext();
  // The same 8 columns are filled by one copy, each source column becoming 4 wide.
  EXPECT_EQ(rowOf(d, 3, 10), "krrrrbbbbk") << "the middle is drawn wider";

  // Drawn smaller than its caps, the caps shrink and nothing is drawn outside the rectangle.
  auto e = makeBitmap(10, 6);
  UIGraphicsPushContext(e);
  stretched->drawInRect(CGRectMake(0, 0, 1, 1));
  UIGraphicsPopContext();
  EXPECT_EQ(rowOf(e, 0, 3), "k..");
  EXPECT_EQ(rowOf(e, 1, 3), "...");

  // The older form stretches the one point after the caps.
  auto old = image->stretchableImageWithLeftCapWidthTopCapHeight(1, 1);
  // The image is 4 points wide and high. A cap of 1 and a middle of 1 leave 4 - 1 - 1 = 2 for the
  // right and bottom caps.
  EXPECT_EQ(old->capInsets(), UIEdgeInsetsMake(1, 1, 2, 2));
  EXPECT_EQ(old->resizingMode(), UIImageResizingModeStretch);
  // Zero for both caps means there is nothing to keep, so the result is an ordinary image.
  EXPECT_FALSE(image->stretchableImageWithLeftCapWidthTopCapHeight(0, 0)->isResizable());
  // Negative and NaN insets are taken as 0, while the valid ones beside them are kept.
  EXPECT_EQ(image->resizableImageWithCapInsets(UIEdgeInsetsMake(-1, NAN, 2, 2))->capInsets(),
            UIEdgeInsetsMake(0, 0, 2, 2));
}
