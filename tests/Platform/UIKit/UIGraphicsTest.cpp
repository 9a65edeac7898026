/*
 * Checks the stack of current drawing contexts and the image contexts built on it, reading single
 * pixels to confirm scale and opacity. The stack is global, so each test must pop or end what it
 * pushed before it finishes.
 */
#include "Platform/UIKit/UIGraphics.h"

#include <gtest/gtest.h>

#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIImage.h"
#include "tests/support/BitmapFixture.h"

TEST(UIGraphics, ContextsStack) {
  EXPECT_FALSE(UIGraphicsGetCurrentContext());
  auto a = makeBitmap(), b = makeBitmap();
  UIGraphicsPushContext(a);
  UIGraphicsPushContext(b);
  EXPECT_EQ(UIGraphicsGetCurrentContext(), b);
  UIGraphicsEndImageContext();  // b is not an image context: stays
  EXPECT_EQ(UIGraphicsGetCurrentContext(), b);
  UIGraphicsPopContext();
  EXPECT_EQ(UIGraphicsGetCurrentContext(), a);
  UIGraphicsPopContext();
  UIGraphicsPopContext();  // an empty stack stays empty
  EXPECT_FALSE(UIGraphicsGetCurrentContext());
}

TEST(UIGraphics, ImageContextsDrawAtTheirScale) {
  // Sizes are in points: 10 wide at scale 2 makes a bitmap 20 pixels wide.
  UIGraphicsBeginImageContextWithOptions(CGSizeMake(10, 5), false, 2);
  auto c = UIGraphicsGetCurrentContext();
  ASSERT_TRUE(c);
  EXPECT_EQ(CGBitmapContextGetWidth(c), 20u);
  UIColor::redColor()->setFill();
  CGContextFillRect(c, CGRectMake(0, 0, 5, 5));
  // Must come before the context is ended, while it is still the current one.
  auto image = UIGraphicsGetImageFromCurrentImageContext();
  UIGraphicsEndImageContext();
  EXPECT_FALSE(UIGraphicsGetCurrentContext());
  ASSERT_TRUE(image);
  EXPECT_EQ(image->scale(), 2);
  EXPECT_EQ(image->size(), CGSizeMake(10, 5));
  // The 5 point square covers pixels 0 to 9, so (9, 9) is its last red pixel and column 10 is
  // still clear.
  EXPECT_EQ(CGImageGetPixel(image->CGImage(), 9, 9), (CGPixel{255, 0, 0, 255}));
  EXPECT_EQ(CGImageGetPixel(image->CGImage(), 10, 0), (CGPixel{0, 0, 0, 0}));

  // Scale 0 takes the screen's; an opaque context starts black; an empty size pushes nothing.
  UIGraphicsBeginImageContextWithOptions(CGSizeMake(3, 3), true, 0);
  auto opaque = UIGraphicsGetCurrentContext();
  EXPECT_EQ(CGBitmapContextGetWidth(opaque), 6u);
  EXPECT_PIXEL(opaque, 5, 5, 0, 0, 0, 255);
  UIGraphicsEndImageContext();
  UIGraphicsBeginImageContextWithOptions(CGSizeMake(0, 3), false, 1);
  EXPECT_FALSE(UIGraphicsGetCurrentContext());
  EXPECT_FALSE(UIGraphicsGetImageFromCurrentImageContext());

  // An image draws at its size in points.
  auto d = makeBitmap(20, 20);
  UIGraphicsPushContext(d);
  image->drawAtPoint(CGPointMake(10, 10));
  UIGraphicsPopContext();
  // The red part is 5 points wide, so it covers 10 to 15 here, although it holds 10 pixels in the
  // image.
  EXPECT_PIXEL(d, 12, 12, 255, 0, 0, 255);
  EXPECT_PIXEL(d, 16, 12, 0, 0, 0, 0);
}
