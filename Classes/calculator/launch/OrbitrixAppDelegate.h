#pragma once
// The application delegate: at launch it makes the window, loads the model, installs the shared
// services and builds the tab bar with one tab per tool; afterwards it keeps the tabs in step with
// the model (the equation and graph tabs follow the graph type; on phones Reference and Table swap
// places while the guessing game is played), saves the model when the application leaves, and
// answers the orientations the window may take.

#include "Classes/calculator/Model.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UIWindow.h"

class QVGraphicsModel;

class OrbitrixAppDelegate : public NSObject, public UIApplicationDelegate, public ModelApplicationDelegate {
  NS_CLASS(OrbitrixAppDelegate, NSObject)
 public:
  // The catalogue number of this application among the maker's.
  static constexpr int32_t kApplicationID = 101;

  // Makes the hosts run the application with a new delegate of this class.
  static void registerHostApplication();

  bool applicationDidFinishLaunchingWithOptions(const Ref<UIApplication>& application,
                                                const Ref<NSObject>& options) override;
  void applicationDidBecomeActive(const Ref<UIApplication>& application) override;
  void applicationDidEnterBackground(const Ref<UIApplication>& application) override;
  void applicationWillTerminate(const Ref<UIApplication>& application) override;
  UIInterfaceOrientationMask applicationSupportedInterfaceOrientationsForWindow(const Ref<UIApplication>& application,
                                                                                const Ref<UIWindow>& window) override;

  Ref<UIWindow> window() const override { return window_; }
  Ref<UITabBarController> tabBarController() const override { return tabBarController_; }
  Ref<UIViewController> settingsViewController() const { return settingsViewController_; }
  Ref<UINavigationController> settingsNavigationController() const { return settingsNavigationController_; }
  // Per-class graphics settings, read from the resource "graphics" on first use.
  Ref<QVGraphicsModel> graphicsModel();

  // The screen of the equations tab for the graph type: kept while its class stays right.
  Ref<UIViewController> currentEquationsViewController();
  // The graph tab for the graph type (for statistics a navigation controller around the plot),
  // made again when forced or when the kept one is of another class.
  Ref<UIViewController> currentGraphViewControllerForceRecreate(bool force);
  Ref<UIViewController> currentGraphViewController() { return currentGraphViewControllerForceRecreate(false); }

  // The model's graph type changed.
  void updateEquationsAndGraphViewControllersAnimated(bool animated) override;
  void reorderReferenceAndTableWithReferenceFirst(bool referenceFirst) override;
  // The Settings tab's stack, emptied while the screen was lent elsewhere, gets its screen back.
  void fixSettingsNavigationController();

  Ref<UINavigationController> newLookupNavigationController();
  Ref<UINavigationController> newValueTableNavigationController();

  // The calculator of the first tab.
  Ref<UIViewController> calculatorViewController() const { return calculatorViewController_; }

 private:
  void makeTabs();
  void styleTabBar();

  Ref<UIWindow> window_;
  Ref<UITabBarController> tabBarController_;
  Ref<QVGraphicsModel> graphicsModel_;
  Ref<UIViewController> calculatorViewController_;
  Ref<UIViewController> settingsViewController_;
  Ref<UINavigationController> settingsNavigationController_;
  Ref<UIViewController> currentEquationsViewController_;
  Ref<UIViewController> currentGraphViewController_;
};
