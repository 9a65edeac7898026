#pragma once
// A window on a chosen device whose root is a navigation controller holding a plain first screen,
// so that a library screen can be pushed onto it and answer back to it; text measured at a fixed
// width so that sizes do not depend on the fonts installed.

#include <memory>
#include <string>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIAlertView.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"

struct LibraryScreenScene {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window;
  Ref<UIViewController> first = alloc<UIViewController>()->init();
  Ref<UINavigationController> navigation;

  explicit LibraryScreenScene(const std::string& device = "phone375") {
    UIApplication::sharedApplication()->resetForTesting();
    UIScreen::configureForDevice(device, false, 2);
    window = alloc<UIWindow>()->init();
    navigation = alloc<UINavigationController>()->initWithRootViewController(first);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    window->layoutPass();
  }
  ~LibraryScreenScene() {
    for (const auto& alert : UIAlertView::visibleAlerts()) alert->dismissWithClickedButtonIndexAnimated(0, false);
    UIApplication::sharedApplication()->resetForTesting();
    UIScreen::configureForDevice("phone375", false, 2);
  }
  void push(const Ref<UIViewController>& screen) {
    navigation->pushViewControllerAnimated(screen, false);
    window->layoutPass();
  }
  void layout() { window->layoutPass(); }
  Ref<UIViewController> top() const { return navigation->topViewController(); }
};
