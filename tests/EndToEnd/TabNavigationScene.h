#pragma once
// A small application for end-to-end tests: a window whose tab bar controller has two tabs, a
// navigation controller over a root screen titled "Table", and a plain screen titled "Other".

#include <functional>
#include <string>

#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UITableViewController.h"
#include "Platform/UIKit/UIWindow.h"

// A list of 30 rows "Row N", the first with a checkmark, the others with a disclosure indicator;
// choosing one pushes a white screen titled after it.
class TabSceneRowsController : public UITableViewController {
  NS_CLASS(TabSceneRowsController, UITableViewController)
 public:
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) override { return 30; }
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& table,
                                                      const Ref<NSIndexPath>& ip) override {
    auto cell = table->dequeueReusableCellWithIdentifier("Row");
    if (!cell) cell = alloc<UITableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "Row");
    cell->textLabel()->setText("Row " + std::to_string(ip->row()));
    cell->setAccessoryType(ip->row() == 0 ? UITableViewCellAccessoryCheckmark
                                          : UITableViewCellAccessoryDisclosureIndicator);
    return cell;
  }
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>& ip) override {
    auto detail = alloc<UIViewController>()->init();
    detail->setTitle("Row " + std::to_string(ip->row()));
    detail->view()->setBackgroundColor(UIColor::whiteColor());
    navigationController()->pushViewControllerAnimated(detail, true);
  }
};

class TabNavigationSceneDelegate : public NSObject, public UIApplicationDelegate {
  NS_CLASS(TabNavigationSceneDelegate, NSObject)
 public:
  // Makes the first tab's root screen, titled "Table"; the rows above unless set.
  std::function<Ref<UIViewController>()> makeRoot = [] {
    auto rows = alloc<TabSceneRowsController>();
    return rows->init();
  };
  Ref<UIWindow> window_;
  Ref<UITabBarController> tabs_;
  Ref<UINavigationController> nav_;

  bool applicationDidFinishLaunchingWithOptions(const Ref<UIApplication>&, const Ref<NSObject>&) override {
    window_ = alloc<UIWindow>()->init();
    auto root = makeRoot();
    root->setTitle("Table");
    nav_ = alloc<UINavigationController>()->initWithRootViewController(root);
    auto other = alloc<UIViewController>()->init();
    other->setTitle("Other");
    tabs_ = alloc<UITabBarController>()->init();
    tabs_->setViewControllers({nav_, other});
    window_->setRootViewController(tabs_);
    window_->makeKeyAndVisible();
    return true;
  }
  Ref<UIWindow> window() const override { return window_; }
  Ref<UITabBarController> tabBarController() const override { return tabs_; }
};
