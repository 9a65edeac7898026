#pragma once
// A screen: it makes its view on first use, hears when that view comes and goes in the platform's
// order, carries the title and bar items its containers show, and may present another screen.

#include <functional>
#include <string>
#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/UIKit/UIGeometry.h"
#include "Platform/UIKit/UIResponder.h"

class UIView;
class UINavigationItem;
class UITabBarItem;
class UINavigationController;
class UITabBarController;

enum UIStatusBarStyle : long { UIStatusBarStyleDefault = 0, UIStatusBarStyleLightContent = 1 };

enum UIRectEdge : unsigned long {
  UIRectEdgeNone = 0,
  UIRectEdgeTop = 1 << 0,
  UIRectEdgeLeft = 1 << 1,
  UIRectEdgeBottom = 1 << 2,
  UIRectEdgeRight = 1 << 3,
  UIRectEdgeAll = 15,
};

class UIViewController : public UIResponder {
  NS_CLASS(UIViewController, UIResponder)
 public:
  UIViewController();
  ~UIViewController() override;

  Ref<UIViewController> init() { return initWithNibNameBundle("", nullptr); }
  // There are no nib files here; the name is kept for the screens that pass one.
  Ref<UIViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);
  // What `init` does for a screen made from its class name (a catalogue entry, a script's
  // open-screen): the plain initialiser here; a screen whose own `init` does more overrides this
  // to run it.
  virtual Ref<UIViewController> initByName() { return init(); }

  // The view, made by loadView and announced by viewDidLoad on first use.
  Ref<UIView> view();
  void setView(const Ref<UIView>& view);
  bool isViewLoaded() const { return view_ != nullptr; }
  virtual void loadView();
  virtual void viewDidLoad() {}
  virtual void viewWillAppear(bool) {}
  virtual void viewDidAppear(bool) {}
  virtual void viewWillDisappear(bool) {}
  virtual void viewDidDisappear(bool) {}
  virtual void viewWillLayoutSubviews() {}
  virtual void viewDidLayoutSubviews() {}

  // Appearance as containers drive it: begin with true or false, then end.
  void beginAppearanceTransition(bool isAppearing, bool animated);
  void endAppearanceTransition();
  bool isVisible() const { return appearance_ == Appearance::Appeared; }

  std::string title() const { return title_; }
  virtual void setTitle(const std::string& title);
  Ref<UINavigationItem> navigationItem();
  // The item the tab bar shows for this screen, made from its title on first use.
  virtual Ref<UITabBarItem> tabBarItem();
  virtual void setTabBarItem(const Ref<UITabBarItem>& item);

  // Containment.
  Ref<UIViewController> parentViewController() const { return parent_.lock(); }
  const std::vector<Ref<UIViewController>>& childViewControllers() const { return children_; }
  void addChildViewController(const Ref<UIViewController>& child);
  void removeFromParentViewController();
  virtual void willMoveToParentViewController(const Ref<UIViewController>&) {}
  virtual void didMoveToParentViewController(const Ref<UIViewController>&) {}
  Ref<UINavigationController> navigationController() const;
  Ref<UITabBarController> tabBarController() const;

  // Presentation: the presented screen covers the window until dismissed.
  void presentViewControllerAnimatedCompletion(const Ref<UIViewController>& controller, bool animated,
                                               const std::function<void()>& completion = nullptr);
  void dismissViewControllerAnimatedCompletion(bool animated, const std::function<void()>& completion = nullptr);
  void presentModalViewControllerAnimated(const Ref<UIViewController>& controller, bool animated) {
    presentViewControllerAnimatedCompletion(controller, animated);
  }
  void dismissModalViewControllerAnimated(bool animated) { dismissViewControllerAnimatedCompletion(animated); }
  Ref<UIViewController> presentedViewController() const { return presented_; }
  Ref<UIViewController> presentingViewController() const { return presenting_.lock(); }

  // Rotation.
  virtual UIInterfaceOrientationMask supportedInterfaceOrientations() const;
  virtual bool shouldAutorotate() const { return true; }
  UIInterfaceOrientation interfaceOrientation() const;
  virtual void willRotateToInterfaceOrientationDuration(UIInterfaceOrientation, double) {}
  virtual void willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation, double) {}
  virtual void didRotateFromInterfaceOrientation(UIInterfaceOrientation) {}
  // Sends the three rotation callbacks to this controller and its children; changeFrames, when
  // given, runs after willRotate, where the platform resizes the windows.
  void rotateToInterfaceOrientation(UIInterfaceOrientation to, UIInterfaceOrientation from, double duration,
                                    const std::function<void()>& changeFrames = nullptr);

  bool automaticallyAdjustsScrollViewInsets() const { return automaticallyAdjustsScrollViewInsets_; }
  void setAutomaticallyAdjustsScrollViewInsets(bool adjusts) { automaticallyAdjustsScrollViewInsets_ = adjusts; }
  unsigned long edgesForExtendedLayout() const { return edgesForExtendedLayout_; }
  void setEdgesForExtendedLayout(unsigned long edges) { edgesForExtendedLayout_ = edges; }
  virtual UIStatusBarStyle preferredStatusBarStyle() const { return UIStatusBarStyleDefault; }
  bool hidesBottomBarWhenPushed() const { return hidesBottomBarWhenPushed_; }
  void setHidesBottomBarWhenPushed(bool hides) { hidesBottomBarWhenPushed_ = hides; }

  Ref<UIResponder> nextResponder() const override;

  // Container side.
  void setParentInternal(const Ref<UIViewController>& parent) { parent_ = parent; }

 private:
  enum class Appearance { Disappeared, Appearing, Appeared, Disappearing };
  Appearance appearance_ = Appearance::Disappeared;
  Ref<UIView> view_;
  std::string title_;
  Ref<UINavigationItem> navigationItem_;
  Ref<UITabBarItem> tabBarItem_;
  Weak<UIViewController> parent_;
  std::vector<Ref<UIViewController>> children_;
  Ref<UIViewController> presented_;
  Weak<UIViewController> presenting_;
  bool automaticallyAdjustsScrollViewInsets_ = true;
  unsigned long edgesForExtendedLayout_ = UIRectEdgeAll;
  bool hidesBottomBarWhenPushed_ = false;
  bool loading_ = false;
  bool animated_ = false;
};
