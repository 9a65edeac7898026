#pragma once
// Screens side by side under a tab bar. On a phone more than five screens leave room for four
// tabs and a "More" tab whose list shows the rest, as the platform does.

#include <vector>

#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBar.h"

class UITabBarController;

class UITabBarControllerDelegate {
 public:
  virtual ~UITabBarControllerDelegate() = default;
  virtual bool tabBarControllerShouldSelectViewController(const Ref<UITabBarController>&,
                                                          const Ref<UIViewController>&) {
    return true;
  }
  virtual void tabBarControllerDidSelectViewController(const Ref<UITabBarController>&, const Ref<UIViewController>&) {}
};

class UITabBarController : public UIViewController {
  NS_CLASS(UITabBarController, UIViewController)
 public:
  Ref<UITabBarController> init();

  const std::vector<Ref<UIViewController>>& viewControllers() const { return controllers_; }
  void setViewControllers(std::vector<Ref<UIViewController>> controllers) {
    setViewControllersAnimated(std::move(controllers), false);
  }
  void setViewControllersAnimated(std::vector<Ref<UIViewController>> controllers, bool animated);
  // NSNotFound while the More list itself is shown.
  NSUInteger selectedIndex() const { return selectedIndex_; }
  void setSelectedIndex(NSUInteger index);
  // The screen of the selected tab: one of the view controllers, or the More navigation controller.
  Ref<UIViewController> selectedViewController() const;
  void setSelectedViewController(const Ref<UIViewController>& controller);

  Ref<UITabBar> tabBar();
  Weak<UITabBarControllerDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<UITabBarControllerDelegate>& delegate) { delegate_ = delegate; }
  Ref<UINavigationController> moreNavigationController();
  const std::vector<Ref<UIViewController>>& customizableViewControllers() const { return controllers_; }
  void setCustomizableViewControllers(std::vector<Ref<UIViewController>>) {}

  // How many tabs the bar holds before the More tab takes the last place.
  NSUInteger maximumTabs() const;
  bool hasMoreTab() const { return controllers_.size() > maximumTabs(); }
  // The bar reads its tabs' items again (a tab's controller now shows another item).
  void tabBarItemsChanged() { updateBar(); }
  // What a tap on the tab at this place in the bar does.
  void tabTappedAtIndex(NSUInteger tab);

  void loadView() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void viewDidLayoutSubviews() override;
  UIInterfaceOrientationMask supportedInterfaceOrientations() const override;
  // Lays the shown screen and the bar out again: a navigation controller calls it after a push or
  // a pop, since a screen that hides the bottom bar when pushed hides the bar while it is on top.
  void bottomBarVisibilityMayHaveChanged() { layoutShown(); }

 private:
  // The controller whose view fills the content area for a selection.
  Ref<UIViewController> shownControllerFor(NSUInteger index);
  void show(NSUInteger index, bool notify);
  void updateBar();
  void layoutShown();
  void returnBorrowed();

  std::vector<Ref<UIViewController>> controllers_;
  NSUInteger selectedIndex_ = NSNotFound;
  Ref<UIViewController> shown_;
  Ref<UITabBar> tabBar_;
  Ref<UINavigationController> more_;
  // A navigation controller from the More list lends its screens to the More controller.
  Ref<UINavigationController> borrowed_;
  bool onScreen_ = false;
  Weak<UITabBarControllerDelegate> delegate_;
};
