/*
 * Checks the strips that widen a tab bar's selection indicator where it stops short of the bar's
 * edge or is narrower than the tab's content. Tests lay out a three-tab controller, shift a button
 * or its label, ask the delegate to expand, and read the strips it last made. Each expansion
 * replaces the former pair, and a side that needs no strip is null. Selecting a tab puts the same
 * work off to the next run loop pass, so that pass has to run before the strips can be seen.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVGenericUITabBarControllerDelegate.h"

namespace {
// The measurer comes first so that it is in force before any title is laid out, and, as members
// are destroyed in reverse, it outlives the views.
struct TabScene {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UITabBarController> tabs = alloc<UITabBarController>()->init();
  Ref<UIWindow> window = alloc<UIWindow>()->init();
  Ref<QVGenericUITabBarControllerDelegate> delegate = alloc<QVGenericUITabBarControllerDelegate>();
  std::vector<Ref<UIViewController>> screens;
  TabScene() {
    for (const char* t : {"A", "B", "C"}) {
      auto c = alloc<UIViewController>()->init();
      c->setTitle(t);
      screens.push_back(c);
    }
    tabs->setViewControllers(screens);
    tabs->setDelegate(delegate);
    delegate->setShouldExpandSelectionIndicator(true);
    window->setRootViewController(tabs);
    // Frames exist only after this pass, and the tests start from them, so it comes after the
    // controllers, the delegate and the window are connected.
    window->layoutPass();
  }
  Ref<UITabBarButton> button(std::size_t i) { return tabs->tabBar()->buttons()[i]; }
};
}  // namespace

TEST(QVGenericUITabBarControllerDelegate, StripsReachTheEdgesTheIndicatorStopsShortOf) {
  TabScene s;
  auto bar = s.tabs->tabBar();
  // The first tab's indicator 3 points in from the left edge, its content inside it.
  auto first = s.button(0);
  CGRect f = first->frame();
  // Moving the origin by 3 and narrowing by 3 keeps the right edge in place, so a gap opens on the
  // left alone.
  first->setFrame(CGRectMake(3, 0, f.size.width - 3, f.size.height));
  first->layoutIfNeeded();
  s.delegate->expandSelectionIndicatorWithTabBarController(s.tabs);
  auto left = s.delegate->lastKnownSelectionIndicatorLeftExpansionView();
  ASSERT_TRUE(left);
  EXPECT_EQ(left->frame(), CGRectMake(0, 0, 3, 49));
  EXPECT_EQ(s.delegate->lastKnownSelectionIndicatorRightExpansionView(), nullptr);
  // The strip lies just below the selected tab's view.
  auto& order = bar->subviews();
  auto at = std::find(order.begin(), order.end(), left);
  ASSERT_NE(at, order.end());
  EXPECT_EQ(*(at + 1), first);

  // The last tab 2 points short of the right edge.
  s.tabs->setSelectedIndex(2);
  s.window->layoutPass();
  auto last = s.button(2);
  f = last->frame();
  // Narrowing without moving pulls the right edge in by 2. The bar is 375 wide, so the strip has
  // to start at 373.
  last->setFrame(CGRectMake(f.origin.x, 0, f.size.width - 2, f.size.height));
  last->layoutIfNeeded();
  s.delegate->expandSelectionIndicatorWithTabBarController(s.tabs);
  EXPECT_EQ(s.delegate->lastKnownSelectionIndicatorLeftExpansionView(), nullptr);
  ASSERT_TRUE(s.delegate->lastKnownSelectionIndicatorRightExpansionView());
  EXPECT_EQ(s.delegate->lastKnownSelectionIndicatorRightExpansionView()->frame(), CGRectMake(375 - 2, 0, 2, 49));
  // The test's own reference keeps the first strip alive, which shows that it was taken out of the
  // bar and not merely forgotten by the delegate.
  EXPECT_EQ(left->superview(), nullptr);  // the old pair went
}

TEST(QVGenericUITabBarControllerDelegate, ContentWiderThanTheIndicatorIsCovered) {
  TabScene s;
  auto middle = s.button(1);
  // The middle tab touches neither edge of the bar, so a strip here can only come from content
  // that sticks out.
  s.tabs->setSelectedIndex(1);
  s.window->layoutPass();
  CGFloat w = middle->bounds().size.width;
  middle->titleLabel->setFrame(CGRectMake(-4, 30, w + 10, 12));  // 4 over on the left, 6 on the right
  s.delegate->expandSelectionIndicatorWithTabBarController(s.tabs);
  CGFloat x = middle->frame().origin.x;
  ASSERT_TRUE(s.delegate->lastKnownSelectionIndicatorLeftExpansionView());
  // Each strip is one point wider than the overhang it covers, 4 giving 5 and 6 giving 7, and each
  // meets the indicator exactly, at x and at x + w.
  EXPECT_EQ(s.delegate->lastKnownSelectionIndicatorLeftExpansionView()->frame(), CGRectMake(x - 5, 0, 5, 49));
  EXPECT_EQ(s.delegate->lastKnownSelectionIndicatorRightExpansionView()->frame(), CGRectMake(x + w, 0, 7, 49));
}

TEST(QVGenericUITabBarControllerDelegate, NoIndicatorNoStripsAndNoError) {
  // A bare bar and a controller without tabs both lack an indicator, and the expansion then has to
  // end quietly with both strips null.
  auto bar = alloc<UITabBar>()->initWithFrame(CGRectMake(0, 0, 320, 49));
  EXPECT_EQ(UITabBar_QVAdditions::qvSelectionIndicator(bar), nullptr);
  auto tabs = alloc<UITabBarController>()->init();
  auto delegate = alloc<QVGenericUITabBarControllerDelegate>();
  delegate->expandSelectionIndicatorWithTabBarController(tabs);  // no tabs, no selection: no indicator
  EXPECT_EQ(delegate->lastKnownSelectionIndicatorLeftExpansionView(), nullptr);
  EXPECT_EQ(delegate->lastKnownSelectionIndicatorRightExpansionView(), nullptr);
}

TEST(QVGenericUITabBarControllerDelegate, EverySelectionRebuildsAfterTheNextPass) {
  TabScene s;
  auto first = s.button(0);
  CGRect f = first->frame();
  // The 3-point gap on the left makes a rebuild visible, as a left strip that was not there
  // before.
  first->setFrame(CGRectMake(3, 0, f.size.width - 3, f.size.height));
  first->layoutIfNeeded();
  // Tapping the tab that is already selected: asked, told, and the strips rebuilt.
  s.tabs->tabTappedAtIndex(0);
  EXPECT_EQ(s.delegate->disappearingViewController(), nullptr);
  EXPECT_EQ(s.delegate->lastKnownSelectionIndicatorLeftExpansionView(), nullptr);  // not before the pass
  NSRunLoop::mainRunLoop()->runOnePass();
  ASSERT_TRUE(s.delegate->lastKnownSelectionIndicatorLeftExpansionView());
  // Choosing another tab remembers the one leaving until the change completes.
  EXPECT_TRUE(s.delegate->tabBarControllerShouldSelectViewController(s.tabs, s.screens[1]));
  // Asking the delegate directly stops the change halfway, so the remembered controller can be
  // seen; a full tap would already have cleared it.
  EXPECT_EQ(s.delegate->disappearingViewController(), s.screens[0]);
  s.tabs->tabTappedAtIndex(1);
  EXPECT_EQ(s.delegate->disappearingViewController(), nullptr);
  // No pass has run since the tap, so the old strip was dropped by the selection itself and not by
  // the rebuild.
  EXPECT_EQ(s.delegate->lastKnownSelectionIndicatorLeftExpansionView(), nullptr);
  EXPECT_EQ(QVGenericUITabBarControllerDelegate::g(), QVGenericUITabBarControllerDelegate::g());
}
