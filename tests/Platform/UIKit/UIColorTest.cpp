/*
 * Checks colour values: their components, equality and description, the trip through CGColor, the
 * lookup by selector name and painting into a bitmap. Grey colours and those of red, green and
 * blue are kept in separate forms, and the tests pin down which of them can be read as the other.
 */
#include "Platform/UIKit/UIColor.h"

#include <gtest/gtest.h>

#include "Platform/UIKit/UIGraphics.h"
#include "tests/support/BitmapFixture.h"

TEST(UIColor, AnswersComponentsInBothForms) {
  // No component is -1, so an output that a call left alone can be told apart: the refused
  // getWhiteAlpha must not touch w.
  CGFloat r = -1, g = -1, b = -1, a = -1, w = -1;
  auto orange = UIColor::orangeColor();
  EXPECT_TRUE(orange->getRedGreenBlueAlpha(&r, &g, &b, &a));
  EXPECT_EQ(r, 1);
  EXPECT_EQ(g, 0.5);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(a, 1);
  EXPECT_FALSE(orange->getWhiteAlpha(&w, &a)) << "a colour of red, green and blue has no white level";
  EXPECT_EQ(w, -1);

  auto grey = UIColor::colorWithWhiteAlpha(0.25, 0.5);
  EXPECT_TRUE(grey->getWhiteAlpha(&w, &a));
  EXPECT_EQ(w, 0.25);
  EXPECT_EQ(a, 0.5);
  // Grey reads as three equal components, and null is accepted for one the caller doesn't want.
  EXPECT_TRUE(grey->getRedGreenBlueAlpha(&r, &g, &b, nullptr));
  EXPECT_EQ(g, 0.25);

  EXPECT_TRUE(UIColor::clearColor()->isEqual(UIColor::colorWithWhiteAlpha(0, 0)));
  EXPECT_FALSE(UIColor::redColor()->isEqual(UIColor::redColor()->colorWithAlphaComponent(0.5)));
  EXPECT_EQ(UIColor::redColor()->hash(), UIColor::colorWithRedGreenBlueAlpha(1, 0, 0, 1)->hash());
  EXPECT_EQ(UIColor::redColor()->description(), "UIDeviceRGBColorSpace 1 0 0 1");
  EXPECT_EQ(UIColor::grayColor()->description(), "UIDeviceWhiteColorSpace 0.5 1");
}

TEST(UIColor, RoundTripsThroughCGColor) {
  auto c = UIColor::colorWithRedGreenBlueAlpha(0.2, 0.4, 0.6, 0.8);
  CGColorRef cg = c->CGColor();
  // Alpha counts as a component, after red, green and blue.
  ASSERT_EQ(CGColorGetNumberOfComponents(cg), 4u);
  EXPECT_EQ(CGColorGetAlpha(cg), 0.8);
  EXPECT_TRUE(UIColor::colorWithCGColor(cg)->isEqual(c));
  EXPECT_TRUE(UIColor::colorWithCGColor(UIColor::whiteColor()->CGColor())->isEqual(UIColor::whiteColor()));
  EXPECT_FALSE(UIColor::colorWithCGColor(nullptr));
}

TEST(UIColor, NamesItsClassColoursAndTakesNewOnes) {
  EXPECT_TRUE(UIColor::colorForClassSelector("blueColor")->isEqual(UIColor::blueColor()));
  EXPECT_TRUE(UIColor::colorForClassSelector("clearColor")->isEqual(UIColor::clearColor()));
  // The whole selector name has to match, including its case.
  EXPECT_FALSE(UIColor::colorForClassSelector("BlueColor"));
  EXPECT_FALSE(UIColor::colorForClassSelector("blue"));
  // Nothing here takes the entry out again, so use a name that no other test expects to be
  // unknown.
  UIColor::registerClassColorSelector("testTintColor", [] { return UIColor::colorWithWhiteAlpha(0.1, 1); });
  EXPECT_TRUE(UIColor::colorForClassSelector("testTintColor")->isEqual(UIColor::colorWithWhiteAlpha(0.1, 1)));
}

TEST(UIColor, SetsTheCurrentContextsColours) {
  auto c = makeBitmap(4, 4);
  UIColor::redColor()->setFill();  // no context: nothing happens
  UIGraphicsPushContext(c);
  UIColor::greenColor()->setFill();
  UIColor::blueColor()->setStroke();
  CGContextFillRect(c, CGRectMake(0, 0, 2, 4));
  // Sets fill and stroke together: the stroke was blue before, and the last check finds its red
  // component at 1.
  UIColor::redColor()->set();
  CGContextFillRect(c, CGRectMake(2, 0, 2, 4));
  UIGraphicsPopContext();
  EXPECT_PIXEL(c, 0, 0, 0, 255, 0, 255);
  EXPECT_PIXEL(c, 3, 0, 255, 0, 0, 255);
  EXPECT_EQ(c->state().stroke[0], 1);
}
