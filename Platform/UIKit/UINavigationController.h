#pragma once
// A stack of screens under a navigation bar: push and pop (animation is instant), with the
// appearance callbacks of the screens that come and go in the platform's order.

#include <vector>

#include "Platform/UIKit/UINavigationBar.h"
#include "Platform/UIKit/UIViewController.h"

class UINavigationController;

class UINavigationControllerDelegate {
 public:
  virtual ~UINavigationControllerDelegate() = default;
  virtual void navigationControllerWillShowViewControllerAnimated(const Ref<UINavigationController>&,
                                                                  const Ref<UIViewController>&, bool) {}
  virtual void navigationControllerDidShowViewControllerAnimated(const Ref<UINavigationController>&,
                                                                 const Ref<UIViewController>&, bool) {}
};

class UINavigationController : public UIViewController {
  NS_CLASS(UINavigationController, UIViewController)
 public:
  Ref<UINavigationController> init();
  Ref<UINavigationController> initWithRootViewController(const Ref<UIViewController>& root);

  const std::vector<Ref<UIViewController>>& viewControllers() const { return stack_; }
  void setViewControllers(std::vector<Ref<UIViewController>> controllers) {
    setViewControllersAnimated(std::move(controllers), false);
  }
  void setViewControllersAnimated(std::vector<Ref<UIViewController>> controllers, bool animated);
  Ref<UIViewController> topViewController() const { return stack_.empty() ? nullptr : stack_.back(); }
  Ref<UIViewController> visibleViewController() const;

  virtual void pushViewControllerAnimated(const Ref<UIViewController>& controller, bool animated);
  // The screen taken off, or nil at the root.
  virtual Ref<UIViewController> popViewControllerAnimated(bool animated);
  std::vector<Ref<UIViewController>> popToRootViewControllerAnimated(bool animated);
  std::vector<Ref<UIViewController>> popToViewControllerAnimated(const Ref<UIViewController>& controller,
                                                                 bool animated);

  Ref<UINavigationBar> navigationBar();
  bool isNavigationBarHidden() const { return navigationBarHidden_; }
  void setNavigationBarHidden(bool hidden) { setNavigationBarHiddenAnimated(hidden, false); }
  void setNavigationBarHiddenAnimated(bool hidden, bool animated);
  Weak<UINavigationControllerDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<UINavigationControllerDelegate>& delegate) { delegate_ = delegate; }

  // Given no item of its own, the tab shows its root screen's item, whichever screen is the root.
  Ref<UITabBarItem> tabBarItem() override;
  void setTabBarItem(const Ref<UITabBarItem>& item) override;

  // Where a child's view goes: under the bars when it extends its layout, else between them.
  CGRect frameForChild(const Ref<UIViewController>& child);

  void loadView() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
  void viewDidLayoutSubviews() override;
  UIInterfaceOrientationMask supportedInterfaceOrientations() const override;

 private:
  // Replaces the shown screen, sending the callbacks when this controller is on screen.
  void transition(const Ref<UIViewController>& from, const Ref<UIViewController>& to, bool animated);
  void layoutChild(const Ref<UIViewController>& child);
  void updateBar();
  std::vector<Ref<UIViewController>> stack_;
  Ref<UINavigationBar> bar_;
  bool navigationBarHidden_ = false;
  bool onScreen_ = false;
  bool hasOwnTabBarItem_ = false;
  Weak<UINavigationControllerDelegate> delegate_;
};
