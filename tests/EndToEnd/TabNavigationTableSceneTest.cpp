/*
 * Runs a small tabbed app in an offscreen host and checks it in two ways: through its view objects
 * and through the pixels of a snapshot. A tap on a list row pushes a screen and a tap on the back
 * button pops it; the list's first separator line then tells whether the list is drawn. The
 * application object is shared by the process, so it is reset before the host starts and again
 * once the host is gone.
 */
#include <gtest/gtest.h>

#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UITableViewController.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/EndToEnd/TabNavigationScene.h"

namespace {
CGPixel pixelAt(const CGImageRef& image, CGFloat x, CGFloat y, CGFloat scale) {
  return CGImageGetPixel(image, static_cast<size_t>(x * scale), static_cast<size_t>(y * scale));
}

std::string text(CGPixel p) {
  return std::to_string(p.r) + "," + std::to_string(p.g) + "," + std::to_string(p.b) + "," + std::to_string(p.a);
}

// Allows a difference of up to 3 in red, green and blue, and leaves alpha out of the comparison.
bool near(CGPixel p, int r, int g, int b) {
  return std::abs(p.r - r) <= 3 && std::abs(p.g - g) <= 3 && std::abs(p.b - b) <= 3;
}
}  // namespace

TEST(EndToEnd, TabNavigationTableSceneRunsOffscreen) {
  UIApplication::sharedApplication()->resetForTesting();
  Ref<TabNavigationSceneDelegate> delegate;
  auto app = std::make_shared<UIKitHostApplication>([&delegate] {
    delegate = alloc<TabNavigationSceneDelegate>();
    return delegate;
  });
  const CGFloat scale = 2;
  {
    // The inner block ends the host's life before the last reset, while the delegate, held outside
    // it, lives on to be checked.
    OffscreenHost host(app, HostDeviceConfiguration{*HostDeviceModelNamed("phone375"), false, scale});
    ASSERT_TRUE(delegate);
    EXPECT_EQ(UIApplication::sharedApplication()->applicationState(), UIApplicationStateActive);
    // The view tree: the list under its bar, the tabs below.
    auto nav = delegate->nav_;
    auto table = cast<UITableView>(nav->topViewController()->view());
    ASSERT_TRUE(table);
    EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "Table");
    EXPECT_EQ(table->contentInset().top, 64);
    EXPECT_EQ(table->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(0, 0))->textLabel()->text(), "Row 0");
    ASSERT_EQ(delegate->tabs_->tabBar()->items().size(), 2u);
    EXPECT_EQ(delegate->tabs_->tabBar()->buttons()[0]->titleLabel->text(), "Table");

    auto shot = host.snapshot();
    ASSERT_TRUE(shot);
    const CGPixel bar = pixelAt(shot, 200, 40, scale);  // inside the navigation bar, clear of its title
    EXPECT_TRUE(near(bar, 247, 247, 247)) << text(bar);
    const CGPixel statusArea = pixelAt(shot, 200, 10, scale);  // the bar's colour runs under the status bar
    EXPECT_TRUE(near(statusArea, 247, 247, 247)) << text(statusArea);
    const CGPixel tabs = pixelAt(shot, 5, 667 - 40, scale);
    EXPECT_TRUE(near(tabs, 247, 247, 247)) << text(tabs);
    // The first row's separator: one pixel at its bottom, inset 15 points from the left.
    const CGPixel separator = pixelAt(shot, 200, 64 + 44 - 0.5, scale);
    EXPECT_TRUE(near(separator, 200, 199, 204)) << text(separator);
    const CGPixel rowBody = pixelAt(shot, 200, 64 + 30, scale);
    EXPECT_TRUE(near(rowBody, 255, 255, 255)) << text(rowBody);
    const CGPixel separatorInset = pixelAt(shot, 5, 64 + 44 - 0.5, scale);
    EXPECT_TRUE(near(separatorInset, 255, 255, 255)) << text(separatorInset);

    // A tap on the third row pushes its screen.
    host.tap(CGPointMake(200, 64 + 2 * 44 + 22));
    // The tap was at y = 174: rows are 44 points high below the 64 point inset, so row 2 covers
    // 152 to 196.
    ASSERT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_EQ(nav->topViewController()->title(), "Row 2");
    EXPECT_EQ(nav->navigationBar()->titleLabel()->text(), "Row 2");
    EXPECT_EQ(nav->navigationBar()->backButtonTitle(), "Table");
    EXPECT_EQ(nav->topViewController()->view()->window(), delegate->window_);
    EXPECT_EQ(table->window(), nullptr);
    auto pushed = host.snapshot();
    const CGPixel barAfter = pixelAt(pushed, 200, 40, scale);
    EXPECT_TRUE(near(barAfter, 247, 247, 247)) << text(barAfter);
    const CGPixel where = pixelAt(pushed, 200, 64 + 44 - 0.5, scale);  // the separator has gone with the list
    EXPECT_TRUE(near(where, 255, 255, 255)) << text(where);

    // The back button returns to the list.
    auto back = nav->navigationBar()->backButton();
    // Converting to a null view gives window coordinates; the button's bounds alone would not say
    // where on the screen it lies.
    CGPoint centre =
        back->convertPointToView(CGPointMake(back->bounds().size.width / 2, back->bounds().size.height / 2), nullptr);
    host.tap(centre);
    EXPECT_EQ(nav->viewControllers().size(), 1u);
    EXPECT_TRUE(near(pixelAt(host.snapshot(), 200, 64 + 44 - 0.5, scale), 200, 199, 204));
  }
  EXPECT_TRUE(delegate);
  UIApplication::sharedApplication()->resetForTesting();
}
