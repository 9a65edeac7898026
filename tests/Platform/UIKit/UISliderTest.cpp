#include <gtest/gtest.h>

#include <vector>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/UIKit/UISlider.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
struct SliderScene {
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 100));
  Ref<UISlider> slider = alloc<UISlider>()->initWithFrame(CGRectMake(60, 40, 200, 20));
  std::vector<float> changes;
  SliderScene() {
    slider->setMaximumValue(10);
    slider->setValue(5);
    window->addSubview(slider);
    slider->addTargetActionForControlEvents(
        nullptr, [this](const Ref<UIControl>&, UIEvent*) { changes.push_back(slider->value()); },
        UIControlEventValueChanged);
  }
};
}  // namespace

TEST(UISlider, KeepsItsValueInsideItsRange) {
  SliderScene s;
  EXPECT_EQ(s.slider->knobCenter(), CGPointMake(100, 10));
  s.slider->setValueAnimated(12, true);
  EXPECT_EQ(s.slider->value(), 10);
  s.slider->setValue(-3);
  EXPECT_EQ(s.slider->value(), 0);
  EXPECT_EQ(s.slider->knobCenter(), CGPointMake(12, 10));
  s.slider->setMinimumValue(4);
  EXPECT_EQ(s.slider->value(), 4);
  EXPECT_TRUE(s.changes.empty());  // setting the value sends nothing
  EXPECT_EQ(s.slider->scriptTexts().front().kind, "slider");
  EXPECT_EQ(s.slider->scriptTexts().front().text, "4");
}

TEST(UISlider, DraggingTheKnobChangesTheValueByTheDistanceMoved) {
  SliderScene s;
  // The knob is at x = 160 in the window; 176 points of travel span the 10 units.
  s.window->touchBegan(1, CGPointMake(162, 50), 0);
  s.window->touchMoved(1, CGPointMake(162 + 17.6, 50), 0.1);
  ASSERT_EQ(s.changes.size(), 1u);
  EXPECT_FLOAT_EQ(s.changes.back(), 6);
  s.window->touchMoved(1, CGPointMake(400, 50), 0.2);  // far past the end: the maximum
  s.window->touchEnded(1, CGPointMake(400, 50), 0.3);
  EXPECT_EQ(s.slider->value(), 10);
  EXPECT_EQ(s.changes.size(), 2u);

  // Not continuous: one change when the finger lifts. A touch on the track away from the knob
  // moves nothing.
  s.changes.clear();
  s.slider->setContinuous(false);
  s.window->touchBegan(2, CGPointMake(248, 50), 1);
  s.window->touchMoved(2, CGPointMake(160, 50), 1.1);
  s.window->touchMoved(2, CGPointMake(150, 50), 1.2);
  EXPECT_TRUE(s.changes.empty());
  s.window->touchEnded(2, CGPointMake(150, 50), 1.3);
  ASSERT_EQ(s.changes.size(), 1u);
  EXPECT_NEAR(s.changes.back(), 10 - 98 / 17.6, 1e-4);
  s.window->touchBegan(3, CGPointMake(70, 50), 2);
  s.window->touchMoved(3, CGPointMake(90, 50), 2.1);
  s.window->touchEnded(3, CGPointMake(90, 50), 2.2);
  EXPECT_EQ(s.changes.size(), 1u);
}

TEST(UISlider, DrawsATintedTrackUpToAWhiteKnob) {
  SliderScene s;
  auto ctx =
      CGBitmapContextCreate(nullptr, 320, 100, 8, 0, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedFirst);
  s.window->renderRectInContext(ctx, s.window->bounds());
  const CGPixel tinted = CGBitmapContextGetPixel(ctx, 80, 50);  // the track left of the knob
  EXPECT_GT(tinted.b, 200);
  EXPECT_LT(tinted.r, 100);
  const CGPixel knob = CGBitmapContextGetPixel(ctx, 160, 50);
  EXPECT_EQ(knob.r, 255);
  EXPECT_EQ(knob.b, 255);
  const CGPixel rest = CGBitmapContextGetPixel(ctx, 240, 50);  // the grey track right of it
  EXPECT_NEAR(rest.r, 184, 8);
  EXPECT_NEAR(rest.b, 184, 8);
}
