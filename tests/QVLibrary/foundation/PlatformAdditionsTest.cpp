/*
 * Checks helpers that extend the device, screen, view controller, table, button, slider, image and
 * gesture classes. Tests build real platform objects, call the helper and compare frames, margins
 * or states with exact numbers. The chosen screen and the application are shared by the whole
 * process, so tests that change them hold a DeviceScope, which restores the defaults at the end.
 * Text sizes depend on a measurer installed for the scope of a test.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIPanGestureRecognizer.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/UIButton_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolder.h"

namespace {
// Restores the default device after each test that chooses another.
struct DeviceScope {
  ~DeviceScope() {
    // The application is reset along with the screen, since a test may have changed it too, for
    // example by hiding the status bar.
    UIScreen::configureForDevice("phone375", false, 2);
    UIApplication::sharedApplication()->resetForTesting();
  }
};
}  // namespace

TEST(UIDevice_QVAdditions, SuffixesAndFactsOfEachDevice) {
  DeviceScope scope;
  struct Case {
    const char* device;
    bool landscape;
    // The short suffix names the family and the full one adds the width. The tablet has no full
    // suffix, hence the optional.
    std::optional<std::string> suffix, fullSuffix;
    bool tall;
  };
  const std::vector<Case> cases = {
      {"phone320", false, "phone", "phone320", true}, {"phone375", false, "phone", "phone375", false},
      {"phone375", true, "phone", "phone375", false}, {"phone414", false, "phone", "phone414", false},
      {"tablet", false, "pad", std::nullopt, false},
  };
  for (const auto& c : cases) {
    // An ASSERT, because the facts checked below would describe the previous device if the switch
    // had failed.
    ASSERT_TRUE(UIScreen::configureForDevice(c.device, c.landscape, 2));
    auto device = UIDevice::currentDevice();
    EXPECT_EQ(UIDevice_QVAdditions::qvDeviceNameSuffix(), c.suffix) << c.device;
    EXPECT_EQ(UIDevice_QVAdditions::qvDeviceNameFullSuffix(), c.fullSuffix) << c.device;
    EXPECT_EQ(UIDevice_QVAdditions::qvIsTallPhone(device), c.tall) << c.device;
    EXPECT_FALSE(UIDevice_QVAdditions::qvIsSimulator(device)) << device->model();
  }
  // An unknown device name is refused with false.
  EXPECT_FALSE(UIScreen::configureForDevice("phone999", false, 2));
  EXPECT_TRUE(UIDevice_QVAdditions::qvIOS6() && UIDevice_QVAdditions::qvIOS7() && UIDevice_QVAdditions::qvIOS8() &&
              UIDevice_QVAdditions::qvIOS9());
}

TEST(UIDevice_QVAdditions, ScreenSizesFollowTheOrientation) {
  DeviceScope scope;
  UIScreen::configureForDevice("phone375", true, 2);
  auto screen = UIScreen::mainScreen();
  auto app = UIApplication::sharedApplication();
  // From system 8 the bounds already follow the orientation; nothing is swapped again.
  EXPECT_EQ(UIScreen_QVAdditions::qvSizeWithInterfaceOrientation(screen, UIInterfaceOrientationLandscapeLeft),
            CGSizeMake(667, 375));
  EXPECT_EQ(UIApplication_QVAdditions::qvMainScreenSize(app), CGSizeMake(667, 375));
  // The status bar takes 20 from the height: 375 - 20 = 355.
  EXPECT_EQ(UIApplication_QVAdditions::qvApplicationWindowSize(app), CGSizeMake(667, 355));
  EXPECT_EQ(UIApplication_QVAdditions::qvStatusBarHeight(app), 20);
  app->setStatusBarHidden(true);
  EXPECT_EQ(UIApplication_QVAdditions::qvStatusBarHeight(app), 0);
}

TEST(UIDevice_QVAdditions, TransformsOfStatusBarOrientations) {
  struct Case {
    long orientation;
    CGAffineTransform t;
  };
  // Value 2 is a half turn, and 3 and 4 are quarter turns in opposite directions. Values outside 1
  // to 4 fall back to no turn.
  const std::vector<Case> cases = {
      {0, CGAffineTransformIdentity},
      {1, CGAffineTransformIdentity},
      {2, CGAffineTransformMake(-1, 0, 0, -1, 0, 0)},
      {3, CGAffineTransformMake(0, 1, -1, 0, 0, 0)},
      {4, CGAffineTransformMake(0, -1, 1, 0, 0, 0)},
      {7, CGAffineTransformIdentity},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UIApplication_QVAdditions::qvAffineTransformWithStatusBarOrientation(c.orientation), c.t)
        << c.orientation;
  EXPECT_TRUE(UIApplication_QVAdditions::qvSupportsLandscape(UIApplication::sharedApplication()));
}

TEST(UIViewController_QVAdditions, MarginsOfTheBarsInView) {
  DeviceScope scope;
  auto root = alloc<UIViewController>()->init();
  auto nav = alloc<UINavigationController>()->initWithRootViewController(root);
  auto window = alloc<UIWindow>()->init();
  window->setRootViewController(nav);
  window->makeKeyAndVisible();
  // The controllers are placed in a window and laid out before any margin is read.
  window->layoutPass();
  // The flags choose which bars count: 20 for the status bar plus 44 for the navigation bar, or 44
  // alone in the next check.
  EXPECT_EQ(UIViewController_QVAdditions::qvTopMarginWithStatusBarNavigationBar(root, true, true), 64);
  EXPECT_EQ(UIViewController_QVAdditions::qvTopMarginWithStatusBarNavigationBar(root, false, true), 44);
  nav->setNavigationBarHidden(true);
  // A hidden navigation bar adds nothing even when it is asked for.
  EXPECT_EQ(UIViewController_QVAdditions::qvTopMarginWithStatusBarNavigationBar(root, true, true), 20);
  EXPECT_EQ(UIViewController_QVAdditions::qvBottomMarginWithTabBar(root, true), 0);  // no delegate with tabs
  EXPECT_EQ(
      UIViewController_QVAdditions::qvVisibleRectWithinScreenWithStatusBarNavigationBarTabBar(root, true, false, true),
      CGRectMake(0, 20, 375, 647));
  // The view starts at 660 on a screen 667 high, so 7 of its 49 points are visible. Once hidden it
  // counts as 0 wherever it lies.
  auto offscreen = alloc<UIView>()->initWithFrame(CGRectMake(0, 660, 375, 49));
  EXPECT_EQ(UIViewController_QVAdditions::qvVisibleHeightOfView(root, offscreen), 7);
  offscreen->setHidden(true);
  EXPECT_EQ(UIViewController_QVAdditions::qvVisibleHeightOfView(root, offscreen), 0);
  UIViewController_QVAdditions::qvAvoidFullScreenLayout(root);
  EXPECT_EQ(root->edgesForExtendedLayout(), UIRectEdgeNone);
}

TEST(UITableView_QVAdditions, AdjustingTheTopKeepsRowsInPlace) {
  auto table = alloc<UITableView>()->initWithFrame(CGRectMake(0, 100, 320, 300));
  table->setContentSize(CGSizeMake(320, 2000));
  table->setContentOffset(CGPointMake(5, 40));
  UITableView_QVAdditions::qvAdjustTopWithDYAnimationTime(table, 30, 0);   // time 0: nothing
  UITableView_QVAdditions::qvAdjustTopWithDYAnimationTime(table, 0, 0.3);  // no distance: nothing
  EXPECT_EQ(table->frame(), CGRectMake(0, 100, 320, 300));
  EXPECT_EQ(table->contentOffset(), CGPointMake(5, 40));
  // The top moves down by 30 and the height shrinks by 30, so the bottom edge stays at 400. The
  // offset grows by the same 30, which keeps rows still: the row at content position 70 was shown
  // at 100 + 70 - 40 = 130 and is now at the new top, 130. The horizontal offset goes back to 0.
  UITableView_QVAdditions::qvAdjustTopWithDYAnimationTime(table, 30, 0.3);
  EXPECT_EQ(table->frame(), CGRectMake(0, 130, 320, 270));
  EXPECT_EQ(table->contentOffset(), CGPointMake(0, 70));
  UITableView_QVAdditions::qvZeroSeparatorInset(table);
  EXPECT_EQ(table->separatorInset(), UIEdgeInsetsZero);
  EXPECT_FALSE(table->cellLayoutMarginsFollowReadableWidth());
  EXPECT_EQ(table->layoutMargins(), UIEdgeInsetsZero);
  EXPECT_EQ(UITableViewCell_QVAdditions::qvOSSpecificicDetailDisclosure(), UITableViewCellAccessoryDetailButton);
}

TEST(UITableView_QVAdditions, ACellFindsItsTableAndController) {
  auto controller = alloc<UITableViewController>()->init();
  auto table = controller->tableView();
  auto cell = alloc<UITableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "");
  // The wrapper between table and cell shows that the search climbs through the parent views and
  // does not stop at the direct parent.
  auto wrapper = alloc<UIView>()->initWithFrame(CGRectZero);
  table->addSubview(wrapper);
  wrapper->addSubview(cell);
  EXPECT_EQ(UITableViewCell_QVAdditions::qvTableView(cell), table);
  EXPECT_EQ(UITableViewCell_QVAdditions::tableViewController(cell), controller);
  auto loose = alloc<UITableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "");
  // A cell outside any table gives null, so callers have to check the result.
  EXPECT_EQ(UITableViewCell_QVAdditions::tableViewController(loose), nullptr);
}

TEST(UIButton_QVAdditions, SizeFromTheTitle) {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  auto parent = alloc<UIView>()->initWithFrame(CGRectZero);
  auto button = UIButton_QVAdditions::buttonWithParent(parent);
  EXPECT_EQ(button->superview(), parent);
  EXPECT_EQ(button->buttonType(), UIButtonTypeCustom);
  button->titleLabel()->setFont(UIFont::systemFontOfSize(10));
  button->setTitleForState("abc", UIControlStateNormal);  // 18 by 12
  button->setFrame(CGRectMake(5, 6, 1, 1));
  UIButton_QVAdditions::qvSizeToFit(button);
  // The origin stays and the old size is discarded. The title's 18 by 12 gains 22 across and 10
  // down, giving 40 by 22.
  EXPECT_EQ(button->frame(), CGRectMake(5, 6, 22 + 18, 10 + 12));
}

TEST(UISlider_QVAdditions, KnobPosition) {
  // The knob's centre keeps 12 from both ends, so on a width of 200 it travels 176. Half way is 12
  // + 88 = 100, and the vertical position is half the height.
  EXPECT_EQ(UISlider_QVAdditions::qv_sliderKnobPoint(5, 0, 10, CGSizeMake(200, 30)), CGPointMake(100, 15));
  EXPECT_EQ(UISlider_QVAdditions::qv_sliderKnobPoint(0, 0, 10, CGSizeMake(200, 30)).x, 12);
  EXPECT_EQ(UISlider_QVAdditions::qv_sliderKnobPoint(10, 0, 10, CGSizeMake(200, 30)).x, 188);
  // An empty range puts the knob at the start instead of dividing by zero.
  EXPECT_EQ(UISlider_QVAdditions::qv_sliderKnobPoint(3, 3, 3, CGSizeMake(200, 30)), CGPointMake(12, 15));
}

TEST(UIImage_QVAdditions, CropAndWriteACopy) {
  UIGraphicsBeginImageContextWithOptions(CGSizeMake(10, 10), false, 2);
  CGContextSetRGBFillColor(UIGraphicsGetCurrentContext(), 1, 0, 0, 1);
  CGContextFillRect(UIGraphicsGetCurrentContext(), CGRectMake(0, 0, 10, 10));
  // The image has to be taken before the context ends, because the call reads the current context.
  auto image = UIGraphicsGetImageFromCurrentImageContext();
  UIGraphicsEndImageContext();
  // The rectangle is given in points, and the part keeps the scale of 2. A rectangle wholly
  // outside the image gives null.
  auto part = UIImage_QVAdditions::qvCropToRect(image, CGRectMake(2, 3, 4, 5));
  ASSERT_TRUE(part);
  EXPECT_EQ(part->size(), CGSizeMake(4, 5));
  EXPECT_EQ(part->scale(), 2);
  EXPECT_EQ(UIImage_QVAdditions::qvCropToRect(image, CGRectMake(20, 20, 4, 4)), nullptr);
  ScratchFolder scratch;
  const std::filesystem::path folder = scratch.file("shots");
  ScopedEnvironment screenshots("ORBITRIX_SCREENSHOTS", folder.string());
  EXPECT_EQ(UIImage_QVAdditions::qvWriteToDesktop(part, "shot"), (folder / "shot.png").string());
  // A second write under the same name does not replace the first; it gets the number 2.
  EXPECT_EQ(UIImage_QVAdditions::qvWriteToDesktop(part, "shot"), (folder / "shot2.png").string());
}

TEST(UIGestureRecognizer_QVAdditions, CancelEndsARecognitionInProgress) {
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 100, 100));
  auto pan = alloc<UIPanGestureRecognizer>();
  pan->init();
  std::vector<long> states;
  pan->addAction([&](const Ref<UIGestureRecognizer>& g) { states.push_back(g->state()); });
  window->addGestureRecognizer(pan);
  window->touchBegan(1, CGPointMake(10, 10), 0);
  // The move of 40 points makes the pan begin, so that the cancel has a recognition to end.
  window->touchMoved(1, CGPointMake(50, 10), 0.1);
  UIGestureRecognizer_QVAdditions::qvCancel(pan);
  EXPECT_TRUE(pan->isEnabled());
  window->touchEnded(1, CGPointMake(50, 10), 0.2);
  // Cancelling leaves the recognizer enabled, yet lifting the finger afterwards adds no further
  // state, so the action sees the cancel as the last event.
  EXPECT_EQ(states, (std::vector<long>{UIGestureRecognizerStateBegan, UIGestureRecognizerStateCancelled}));
}
