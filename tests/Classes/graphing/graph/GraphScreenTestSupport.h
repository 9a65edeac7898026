#pragma once
// Test support for the graph screen: the screen in a tab bar controller in a window, as the
// start-up shows it, with fingers that touch the window on a manual clock and display passes that
// draw what waits to be drawn.

#include <gtest/gtest.h>

#include <cmath>

#include "Classes/graphing/graph/GraphViewController.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/UIKit/UIAlertView.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/Classes/graphing/GraphTestSupport.h"

namespace graph_screen_test {

// The application delegate the screen's geometry asks for the tab bar.
class GraphScreenDelegate : public NSObject, public UIApplicationDelegate {
  NS_CLASS(GraphScreenDelegate, NSObject)
 public:
  Ref<UITabBarController> tabs;
  Ref<UITabBarController> tabBarController() const override { return tabs; }
};

class GraphScreenTest : public graph_test::GraphTest {
 protected:
  void SetUp() override {
    graph_test::GraphTest::SetUp();
    UIApplication::sharedApplication()->resetForTesting();
    GraphViewController::forgetLastDoubleTapForTesting();
  }
  void TearDown() override {
    for (const auto& alert : UIAlertView::visibleAlerts()) alert->dismissWithClickedButtonIndexAnimated(0, false);
    UIApplication::sharedApplication()->resetForTesting();
    GraphViewController::forgetLastDoubleTapForTesting();
    graph_test::GraphTest::TearDown();
  }

  // Shows a new graph screen in the window and draws it.
  void show() {
    delegate = alloc<GraphScreenDelegate>();
    UIApplication::sharedApplication()->setDelegate(delegate);
    screen = alloc<GraphViewController>()->init();
    delegate->tabs = alloc<UITabBarController>()->init();
    delegate->tabs->setViewControllers({screen});
    window = alloc<UIWindow>()->init();
    window->setRootViewController(delegate->tabs);
    window->makeKeyAndVisible();
    displayPass();
  }
  Ref<GraphView> canvas() const { return screen->graphView(); }

  // Lays out and draws what waits, as a host's display pass does; answers whether anything was.
  bool displayPass() {
    window->layoutPass();
    const CGRect area = window->takeDirtyRect();
    if (CGRectIsNull(area)) return false;
    const CGSize size = window->bounds().size;
    auto context = CGBitmapContextCreate(nullptr, static_cast<size_t>(size.width), static_cast<size_t>(size.height), 8,
                                         0, CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedFirst);
    window->renderRectInContext(context, area);
    return true;
  }

  // Fingers, in window points, at the clock's time.
  void down(long finger, CGPoint p) { window->touchBegan(finger, p, clock.now()); }
  void moveTo(long finger, CGPoint p) { window->touchMoved(finger, p, clock.now()); }
  void up(long finger, CGPoint p) { window->touchEnded(finger, p, clock.now()); }
  // A press, steps even moves, a release, as the host drags.
  void drag(CGPoint from, CGPoint to, int steps = 8) {
    down(1, from);
    for (int i = 1; i <= steps; ++i)
      moveTo(1, CGPointMake(from.x + (to.x - from.x) * i / steps, from.y + (to.y - from.y) * i / steps));
    up(1, to);
  }
  // Two fingers about the screen's centre on a line turned that many degrees, as the host pinches:
  // both land, then move step by step (the first finger, then the second), then lift.
  void pinch(CGFloat from, CGFloat to, int steps = 8, CGFloat degrees = 0) {
    const CGSize s = UIScreen::mainScreen()->bounds().size;
    const CGFloat radians = degrees * M_PI / 180, dx = std::cos(radians), dy = -std::sin(radians);
    auto at = [&](CGFloat distance, CGFloat sign) {
      return CGPointMake(s.width / 2 + sign * dx * distance / 2, s.height / 2 + sign * dy * distance / 2);
    };
    down(1, at(from, 1));
    down(2, at(from, -1));
    for (int i = 1; i <= steps; ++i) {
      const CGFloat d = from + (to - from) * i / steps;
      moveTo(1, at(d, 1));
      moveTo(2, at(d, -1));
    }
    up(1, at(to, 1));
    up(2, at(to, -1));
  }
  // Two taps at one point with no time between them.
  void doubleTap(CGPoint p) {
    for (int i = 0; i < 2; ++i) {
      down(9, p);
      up(9, p);
    }
  }

  ScopedManualRunLoopClock clock;
  Ref<GraphScreenDelegate> delegate;
  Ref<GraphViewController> screen;
  Ref<UIWindow> window;
};

}  // namespace graph_screen_test
