/*
 * Checks a switch's fixed size, its toggling by touch and its drawing in both states. The scene
 * asks for a larger frame than the switch accepts and counts value-changed events, so tests can
 * tell changes by touch, which are reported, from changes in code, which are not. Drawing tests
 * render the whole window and sample pixels relative to the switch's origin at (100, 20).
 */
#include "Platform/UIKit/UISwitch.h"

#include <gtest/gtest.h>

#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/support/BitmapFixture.h"

namespace {
struct SwitchScene {
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 300));
  Ref<UISwitch> toggle = alloc<UISwitch>()->initWithFrame(CGRectMake(100, 20, 200, 80));
  int changes = 0;
  SwitchScene() {
    window->setBackgroundColor(UIColor::whiteColor());
    window->addSubview(toggle);
    toggle->addTargetActionForControlEvents(
        nullptr, [this](const Ref<UIControl>&, UIEvent*) { ++changes; }, UIControlEventValueChanged);
  }
};
}  // namespace

TEST(UISwitch, HasThePlatformSizeAndSendsNothingWhenSetFromCode) {
  SwitchScene s;
  EXPECT_EQ(s.toggle->frame(), CGRectMake(100, 20, 51, 31));
  s.toggle->setFrame(CGRectMake(5, 6, 10, 10));
  // A new frame moves the switch but cannot resize it: the origin is taken, while 10 by 10 gives
  // way to 51 by 31.
  EXPECT_EQ(s.toggle->frame(), CGRectMake(5, 6, 51, 31));
  EXPECT_EQ(s.toggle->sizeThatFits(CGSizeZero), CGSizeMake(51, 31));
  EXPECT_FALSE(s.toggle->isOn());
  s.toggle->setOnAnimated(true, true);
  EXPECT_TRUE(s.toggle->isOn());
  EXPECT_EQ(s.changes, 0);
  EXPECT_EQ(s.toggle->scriptTexts().front().kind, "switch");
  EXPECT_EQ(s.toggle->scriptTexts().front().text, "on");
}

TEST(UISwitch, ATapTogglesItOnceAndAReleaseFarAwayDoesNot) {
  SwitchScene s;
  // The point is (20, 15) inside the switch.
  s.window->tapAtPoint(CGPointMake(120, 35), 0);
  EXPECT_TRUE(s.toggle->isOn());
  EXPECT_EQ(s.changes, 1);
  s.window->tapAtPoint(CGPointMake(120, 35), 1);
  EXPECT_FALSE(s.toggle->isOn());
  EXPECT_EQ(s.toggle->scriptTexts().front().text, "off");
  EXPECT_EQ(s.changes, 2);
  // The finger leaves the switch before it lifts: nothing changes.
  s.window->touchBegan(1, CGPointMake(120, 35), 2);
  // The switch ends at y = 20 + 31 = 51, so a release at 250 is far outside and sends no event.
  s.window->touchMoved(1, CGPointMake(120, 250), 2.1);
  s.window->touchEnded(1, CGPointMake(120, 250), 2.2);
  EXPECT_FALSE(s.toggle->isOn());
  // A disabled switch takes no tap.
  s.toggle->setEnabled(false);
  s.window->tapAtPoint(CGPointMake(120, 35), 3);
  EXPECT_FALSE(s.toggle->isOn());
  EXPECT_EQ(s.changes, 2);
}

TEST(UISwitch, DrawsAGreenTrackWhileOnAndAWhiteOneWhileOff) {
  SwitchScene s;
  // Renders into a fresh bitmap on each call, so the picture of one state cannot show through the
  // other.
  auto draw = [&s] {
    auto ctx = makeBitmap(320, 300);
    s.window->renderRectInContext(ctx, s.window->bounds());
    return ctx;
  };
  auto off = draw();
  EXPECT_PIXEL(off, 100 + 40, 20 + 15, 255, 255, 255, 255);  // the track beside the knob
  EXPECT_PIXEL(off, 100 + 15, 20 + 15, 255, 255, 255, 255);  // the knob at the left
  s.toggle->setOn(true);
  auto on = draw();
  // The same left end that held the knob while off now shows the green track, since the knob has
  // moved right.
  EXPECT_PIXEL(on, 100 + 10, 20 + 15, 77, 217, 99, 255);
  EXPECT_PIXEL(on, 100 + 36, 20 + 15, 255, 255, 255, 255);  // the knob at the right
}
