/*
 * Renders small view trees into a 40 by 40 bitmap and checks single pixels, so drawing order,
 * clipping, alpha, transforms, layer shape and partial redraw are judged by what reaches the
 * bitmap. Each test builds a window, adds views, calls renderRectInContext and reads pixels back.
 * Where partial redraw matters, takeDirtyRect supplies the area and empties the window's record of
 * it, so a view must be changed first, the area taken next and the pass run last. Two view
 * subclasses record their drawRect calls to show how often, or for which area, they were asked.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "Platform/QuartzCore/CALayer.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/support/BitmapFixture.h"

namespace {
class StripeView : public UIView {
  NS_CLASS(StripeView, UIView)
 public:
  // In call order and in the view's own coordinates: the size tells how many passes reached the
  // view, the last entry what the latest one asked for.
  std::vector<CGRect> asked;
  // Paints blue across its whole bounds; only the asked area may show it.
  void drawRect(CGRect rect) override {
    asked.push_back(rect);
    auto c = UIGraphicsGetCurrentContext();
    CGContextSetRGBFillColor(c, 0, 0, 1, 1);
    // Filling the bounds instead of rect makes the renderer's clip visible: without that clip, a
    // strip redraw would turn the whole view blue.
    CGContextFillRect(c, bounds());
  }
};

Ref<UIView> coloured(CGRect frame, Ref<UIColor> colour) {
  auto v = alloc<UIView>()->initWithFrame(frame);
  v->setBackgroundColor(colour);
  return v;
}
}  // namespace

TEST(UIViewRendering, DrawsBackgroundsSubviewsClippingAlphaAndTransforms) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 40, 40));
  window->setBackgroundColor(UIColor::whiteColor());
  auto clipper = coloured(CGRectMake(0, 0, 20, 20), UIColor::redColor());
  clipper->setClipsToBounds(true);
  // The child's frame is in the clipper's coordinates, so it would reach 30 in both directions.
  clipper->addSubview(coloured(CGRectMake(10, 10, 20, 20), UIColor::greenColor()));  // cut at 20
  window->addSubview(clipper);
  auto faint = coloured(CGRectMake(20, 0, 20, 20), UIColor::blackColor());
  faint->setAlpha(0.5);
  window->addSubview(faint);
  auto turned = coloured(CGRectMake(25, 25, 10, 4), UIColor::blueColor());
  turned->setTransform(CGAffineTransformMakeRotation(std::numbers::pi / 2));  // now 4 wide, 10 high about (30, 27)
  window->addSubview(turned);
  auto hidden = coloured(CGRectMake(0, 30, 10, 10), UIColor::blackColor());
  hidden->setHidden(true);
  window->addSubview(hidden);

  auto ctx = makeBitmap(40, 40);
  window->renderRectInContext(ctx, window->bounds());
  EXPECT_PIXEL(ctx, 5, 5, 255, 0, 0, 255);
  EXPECT_PIXEL(ctx, 15, 15, 0, 255, 0, 255);
  EXPECT_PIXEL(ctx, 5, 25, 255, 255, 255, 255);  // the green child was clipped
  // White at half strength is 127.5, of which the whole part is expected.
  EXPECT_PIXEL(ctx, 25, 5, 127, 127, 127, 255);  // half-transparent black on white
  // Turned, the view covers x 28 to 32 and y 22 to 32. This pixel is blue only with the turn, and
  // the next one, at x 34, would be blue only without it.
  EXPECT_PIXEL(ctx, 30, 23, 0, 0, 255, 255);
  EXPECT_PIXEL(ctx, 34, 27, 255, 255, 255, 255);
  EXPECT_PIXEL(ctx, 5, 35, 255, 255, 255, 255);
}

TEST(UIViewRendering, RedrawsOnlyTheAreaThatNeedsIt) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 40, 40));
  window->setBackgroundColor(UIColor::whiteColor());
  auto stripe = alloc<StripeView>();
  stripe->initWithFrame(CGRectMake(10, 10, 20, 20));
  window->addSubview(stripe);
  auto ctx = makeBitmap(40, 40);
  // The first pass asks for the whole view, and in its own coordinates: the origin is (0, 0), not
  // the (10, 10) of its frame.
  window->renderRectInContext(ctx, window->takeDirtyRect());
  ASSERT_EQ(stripe->asked.size(), 1u);
  EXPECT_EQ(stripe->asked[0], CGRectMake(0, 0, 20, 20));

  // Paint the screen white, then redraw one strip: only the strip turns blue again.
  CGContextSetRGBFillColor(ctx, 1, 1, 1, 1);
  CGContextFillRect(ctx, CGRectMake(0, 0, 40, 40));
  stripe->setNeedsDisplayInRect(CGRectMake(5, 0, 2, 20));
  CGRect dirty = window->takeDirtyRect();
  // The strip's x of 5 plus the view's 10 gives 15 in the window; the width of 2 ends it at 17, so
  // pixel 15 is repainted and pixel 20 keeps the white.
  EXPECT_EQ(dirty, CGRectMake(15, 10, 2, 20));
  window->renderRectInContext(ctx, dirty);
  ASSERT_EQ(stripe->asked.size(), 2u);
  EXPECT_EQ(stripe->asked[1], CGRectMake(5, 0, 2, 20));
  EXPECT_PIXEL(ctx, 15, 15, 0, 0, 255, 255);
  EXPECT_PIXEL(ctx, 20, 15, 255, 255, 255, 255);
  EXPECT_EQ(stripe->needsDisplayRect(), CGRectNull);
  // A view outside the area is not asked to draw.
  auto other = alloc<StripeView>();
  other->initWithFrame(CGRectMake(0, 0, 5, 5));
  window->addSubview(other);
  // Discards the area marked by adding the view; the next pass is given a rectangle that misses it
  // instead.
  window->takeDirtyRect();
  window->renderRectInContext(ctx, CGRectMake(20, 20, 5, 5));
  EXPECT_TRUE(other->asked.empty());
}

TEST(UIViewRendering, LayerCornersAndBorderShapeTheView) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 40, 40));
  window->setBackgroundColor(UIColor::whiteColor());
  auto round = coloured(CGRectMake(10, 10, 20, 20), UIColor::redColor());
  // A radius of 10 on a 20 by 20 view makes a circle about (20, 20). Pixel (11, 11) is about 12
  // from that centre, so it shows the window.
  round->layer()->setCornerRadius(10);
  round->layer()->setBorderWidth(2);
  round->layer()->setBorderColor(UIColor::blueColor()->CGColor());
  round->layer()->setMasksToBounds(true);
  round->addSubview(coloured(CGRectMake(0, 0, 20, 20), UIColor::greenColor()));
  window->addSubview(round);
  auto ctx = makeBitmap(40, 40);
  window->renderRectInContext(ctx, window->bounds());
  // The child is cut to the rounded corners and the border lies over it.
  EXPECT_PIXEL(ctx, 11, 11, 255, 255, 255, 255);
  EXPECT_PIXEL(ctx, 20, 20, 0, 255, 0, 255);
  // About 8.5 above the centre, inside the border's ring from 8 to 10, where the green child would
  // show if it were drawn last.
  EXPECT_PIXEL(ctx, 20, 11, 0, 0, 255, 255);
}

TEST(UIViewRendering, AButtonThatShowsTouchGlowsAtItsCentreWhileHighlighted) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 40, 40));
  window->setBackgroundColor(UIColor::blackColor());
  auto button = alloc<UIButton>()->initWithFrame(CGRectMake(0, 0, 40, 40));
  window->addSubview(button);
  auto ctx = makeBitmap(40, 40);
  // Layout runs before drawing so that the views are drawn where layout leaves them. The bitmap is
  // reused, so the window's black background has to paint over the glow of an earlier pass.
  auto render = [&] {
    window->layoutPass();
    window->renderRectInContext(ctx, window->bounds());
  };
  button->setHighlighted(true);
  render();
  EXPECT_PIXEL(ctx, 20, 20, 0, 0, 0, 255) << "no glow unless asked for";
  button->setShowsTouchWhenHighlighted(true);
  render();
  const CGPixel centre = CGBitmapContextGetPixel(ctx, 20, 20);
  EXPECT_GT(centre.r, 150) << pixelText(centre);
  EXPECT_EQ(centre.r, centre.b) << "white";
  EXPECT_PIXEL(ctx, 1, 1, 0, 0, 0, 255);  // it fades out before the corners
  EXPECT_GT(CGBitmapContextGetPixel(ctx, 20, 20).r, CGBitmapContextGetPixel(ctx, 30, 20).r);
  // Only the highlight ends; the wish to show touches stays set, and the glow must still go.
  button->setHighlighted(false);
  render();
  EXPECT_PIXEL(ctx, 20, 20, 0, 0, 0, 255);
}

namespace {
// Replaces its labels every time it draws, as a graph does with its tick labels.
class RelabellingView : public UIView {
  NS_CLASS(RelabellingView, UIView)
 public:
  int draws = 0;
  std::vector<Ref<UIView>> labels;
  void drawRect(CGRect) override {
    ++draws;
    // Walks the view's own list, not subviews(), which each removal changes.
    for (const auto& label : labels) label->removeFromSuperview();
    labels.clear();
    for (int i = 0; i < 3; ++i) {
      auto label = coloured(CGRectMake(2 + 10 * i, 2, 6, 6), UIColor::blueColor());
      addSubview(label);
      // The label is already in the tree here, so this colour and the new frame are changes that
      // would normally mark the window dirty.
      label->setBackgroundColor(UIColor::redColor());
      label->setFrame(CGRectMake(2 + 10 * i, 4, 6, 6));
      labels.push_back(label);
    }
  }
};
}  // namespace

TEST(UIViewRendering, SubviewsChangedWhileTheirViewDrawsMarkNothingDirty) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 40, 40));
  window->setBackgroundColor(UIColor::whiteColor());
  auto view = alloc<RelabellingView>();
  view->initWithFrame(CGRectMake(0, 20, 40, 20));
  window->addSubview(view);
  auto ctx = makeBitmap(40, 40);
  window->renderRectInContext(ctx, window->takeDirtyRect());
  EXPECT_EQ(view->draws, 1);
  // If these marks were kept, each pass would cause the next one and the view would redraw without
  // end.
  EXPECT_FALSE(window->needsRedraw()) << "the labels replaced inside drawRect: ask for no second pass";
  EXPECT_PIXEL(ctx, 4, 26, 255, 0, 0, 255) << "the pass renders the labels as drawRect: left them";
  // The label was first placed at y 22 to 28 in the window and then moved to 24 to 30, so this row
  // must be free of it.
  EXPECT_PIXEL(ctx, 4, 22, 255, 255, 255, 255);

  // The same changes made outside drawRect: do ask for a redraw.
  view->labels[0]->setBackgroundColor(UIColor::greenColor());
  EXPECT_TRUE(window->needsRedraw());
  window->renderRectInContext(ctx, window->takeDirtyRect());
  // Redrawing a label's area also asks the view beneath it to draw, which replaces the labels
  // again, still without leaving a mark.
  EXPECT_EQ(view->draws, 2);
  EXPECT_FALSE(window->needsRedraw());
}
