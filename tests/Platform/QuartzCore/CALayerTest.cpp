/*
 * Renders layers into small bitmaps and probes single pixels to check stacking order, clipping and
 * group opacity, then checks when transaction completions run. The layer tests draw their content
 * through a render hook, so each probe can tell background, content and border apart by colour.
 * The transaction test works on static state and therefore has to end with nothing open.
 */
#include "Platform/QuartzCore/CALayer.h"

#include <gtest/gtest.h>

#include "Platform/QuartzCore/CATransaction.h"
#include "tests/support/BitmapFixture.h"

TEST(CALayer, RendersBackgroundContentAndBorderWithRoundedCorners) {
  auto layer = CALayer::layer();
  layer->setBounds(CGRectMake(0, 0, 20, 20));
  layer->setBackgroundColor(CGColorCreateGenericRGB(1, 0, 0, 1));
  layer->setCornerRadius(6);
  layer->setBorderWidth(2);
  layer->setBorderColor(CGColorCreateGenericRGB(0, 0, 1, 1));
  layer->setMasksToBounds(true);
  // The content fills everything; the layer's clip keeps it inside the rounded bounds.
  layer->setRenderHook([](const CGContextRef& c) {
    // Covers x 10..30 although the bounds end at 20, so the probe at x 21 shows whether the clip
    // works.
    CGContextSetRGBFillColor(c, 0, 1, 0, 1);
    CGContextFillRect(c, CGRectMake(10, 0, 20, 20));
  });
  auto c = makeBitmap(24, 24);
  layer->renderInContext(c);
  EXPECT_PIXEL(c, 5, 10, 255, 0, 0, 255) << "background";
  EXPECT_PIXEL(c, 15, 10, 0, 255, 0, 255) << "content";
  EXPECT_PIXEL(c, 0, 10, 0, 0, 255, 255) << "border, inside the bounds";
  // The 2-point border lies inside the bounds, at x 18..20 on this side, where the green content
  // was drawn too.
  EXPECT_PIXEL(c, 19, 10, 0, 0, 255, 255) << "the border lies over the content";
  // This pixel's centre is about 7.8 from the corner's centre (6, 6), outside the radius of 6.
  EXPECT_PIXEL(c, 0, 0, 0, 0, 0, 0) << "rounded corner";
  EXPECT_PIXEL(c, 21, 10, 0, 0, 0, 0) << "clipped to the bounds";
}

TEST(CALayer, OpacityComposesTheLayerWhole) {
  auto layer = CALayer::layer();
  layer->setBounds(CGRectMake(0, 0, 10, 10));
  layer->setBackgroundColor(CGColorCreateGenericRGB(1, 0, 0, 1));
  layer->setOpacity(0.5);
  layer->setRenderHook([](const CGContextRef& c) {
    CGContextSetRGBFillColor(c, 0, 0, 1, 1);
    CGContextFillRect(c, CGRectMake(0, 0, 5, 10));
  });
  auto c = makeBitmap(10, 10);
  layer->renderInContext(c);
  // Background and content are combined first and faded once. Fading each alone would let red
  // through the blue. Half of 255 rounds to alpha 128.
  EXPECT_PIXEL(c, 2, 5, 0, 0, 255, 128) << "no red under the blue shows";
  EXPECT_PIXEL(c, 7, 5, 255, 0, 0, 128);

  // Settings outside their range are brought into it.
  layer->setOpacity(3);
  EXPECT_EQ(layer->opacity(), 1);
  layer->setCornerRadius(-4);
  EXPECT_EQ(layer->cornerRadius(), 0);
  layer->setBorderWidth(NAN);
  EXPECT_EQ(layer->borderWidth(), 0);
  layer->setOpacity(0);
  // A fresh bitmap, since the first one already holds the half-opaque pixels.
  auto d = makeBitmap(10, 10);
  layer->renderInContext(d);
  EXPECT_PIXEL(d, 7, 5, 0, 0, 0, 0);
}

TEST(CATransaction, RunsCompletionsInOrderAtTheOutermostCommit) {
  std::vector<int> order;
  CATransaction::setCompletionBlock([&] { order.push_back(0); });  // none open: at once
  CATransaction::begin();
  CATransaction::setCompletionBlock([&] { order.push_back(2); });
  CATransaction::begin();
  CATransaction::setDisableActions(true);
  EXPECT_TRUE(CATransaction::disableActions());
  CATransaction::setCompletionBlock([&] { order.push_back(1); });
  CATransaction::commit();
  // The inner commit holds its completion back because the outer transaction is still open.
  EXPECT_EQ(order, std::vector<int>{0});
  // The flag belonged to the inner transaction and went with it.
  EXPECT_FALSE(CATransaction::disableActions());
  CATransaction::commit();
  // The inner block runs before the outer one, although the outer one was set first.
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  CATransaction::commit();  // unbalanced: ignored
  EXPECT_EQ(CATransaction::depth(), 0);
}
