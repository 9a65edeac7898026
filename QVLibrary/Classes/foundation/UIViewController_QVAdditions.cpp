/*
 * Works out how much of the screen bars cover and what is left for a controller's content. The top
 * margin adds the status bar and navigation bar, the bottom margin is the tab bar, and the visible
 * rectangle subtracts both from the oriented screen size. The flags say which bars to count. From
 * system 7 that rectangle serves as the content frame; earlier systems use the view's bounds.
 */
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

#include "Platform/UIKit/UITabBarController.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

namespace UIViewController_QVAdditions {

CGFloat width(const Ref<UIViewController>& c) { return c ? c->view()->frame().size.width : 0; }
CGFloat height(const Ref<UIViewController>& c) { return c ? c->view()->frame().size.height : 0; }
CGSize size(const Ref<UIViewController>& c) { return c ? c->view()->frame().size : CGSizeZero; }
CGRect frame(const Ref<UIViewController>& c) { return c ? c->view()->frame() : CGRectZero; }

CGFloat qvVisibleHeightOfView(const Ref<UIViewController>&, const Ref<UIView>& view) {
  if (!view || view->isHidden()) return 0;
  CGSize screen = UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication());
  // The frame is compared with the screen as it stands, without converting coordinates. A bar 44
  // high at y -20 counts 24, and one slid up to y -44 counts 0.
  CGRect visible = CGRectIntersection(view->frame(), CGRectMake(0, 0, screen.width, screen.height));
  if (CGRectIsNull(visible) || CGRectIsEmpty(visible)) return 0;
  return visible.size.height;
}

CGFloat qvTopMarginWithStatusBarNavigationBar(const Ref<UIViewController>& c, bool statusBar, bool navigationBar) {
  CGFloat top = statusBar ? UIApplication_QVAdditions::qvStatusBarHeight(UIApplication::sharedApplication()) : 0;
  // A controller outside a navigation controller adds nothing here, so the status bar alone may
  // make up the margin.
  if (navigationBar && c) {
    if (auto nav = c->navigationController()) top += qvVisibleHeightOfView(c, nav->navigationBar());
  }
  return top;
}

CGFloat qvBottomMarginWithTabBar(const Ref<UIViewController>& c, bool tabBar) {
  if (!tabBar) return 0;
  // The tab bar comes from the application's delegate, not from the controller passed in, which
  // serves no other purpose than being handed on.
  auto delegate = UIApplication::sharedApplication()->delegate();
  auto tabs = delegate ? delegate->tabBarController() : nullptr;
  return tabs ? qvVisibleHeightOfView(c, tabs->tabBar()) : 0;
}

CGRect qvVisibleRectWithinScreenWithStatusBarNavigationBarTabBar(const Ref<UIViewController>& c, bool statusBar,
                                                                 bool navigationBar, bool tabBar) {
  CGSize screen = UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication());
  CGFloat top = qvTopMarginWithStatusBarNavigationBar(c, statusBar, navigationBar);
  CGFloat bottom = qvBottomMarginWithTabBar(c, tabBar);
  // On a 320 x 568 screen with 64 at the top and 49 at the bottom this gives (0, 64, 320, 455).
  return CGRectMake(0, top, screen.width, screen.height - top - bottom);
}

CGRect qvContentViewFrameWithStatusBarNavigationBarTabBar(const Ref<UIViewController>& c, bool statusBar,
                                                          bool navigationBar, bool tabBar) {
  if (UIDevice_QVAdditions::qvIOS7())
    return qvVisibleRectWithinScreenWithStatusBarNavigationBarTabBar(c, statusBar, navigationBar, tabBar);
  // Before system 7 the three flags are ignored.
  return c ? c->view()->bounds() : CGRectZero;
}

void qvAvoidFullScreenLayout(const Ref<UIViewController>& c) {
  // The property arrived with system 7, so older systems must not reach the setter.
  if (c && UIDevice_QVAdditions::qvIOS7()) c->setEdgesForExtendedLayout(UIRectEdgeNone);
}

void qvSetAutomaticallyAdjustsScrollViewInsets(const Ref<UIViewController>& c, bool adjusts) {
  if (c && UIDevice_QVAdditions::qvIOS7()) c->setAutomaticallyAdjustsScrollViewInsets(adjusts);
}

}  // namespace UIViewController_QVAdditions
