#pragma once
// What the tests of the settings framework share: a target object with a property of every kind the
// cells bind to (and a switch that makes its setters refuse), a settings screen over a grid that a
// test describes, and a window with a navigation controller to show screens in.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

namespace settings_test {

// Every setter counts its calls; while `refuse` is set it keeps the old value.
class SettingsTarget : public NSObject {
  NS_CLASS(SettingsTarget, NSObject)
 public:
  int count() const { return count_; }
  void setCount(int n) { store(count_, n); }
  bool flag() const { return flag_; }
  void setFlag(bool on) { store(flag_, on); }
  double level() const { return level_; }
  void setLevel(double x) { store(level_, x); }
  float volume() const { return volume_; }
  // Kept within 0 to 1, as a setter that clamps.
  void setVolume(float v) { store(volume_, v < 0 ? 0.0f : v > 1 ? 1.0f : v); }
  std::string name() const { return name_; }
  void setName(const std::string& s) { store(name_, s); }
  Ref<NSObject> picked() const { return picked_; }
  void setPicked(const Ref<NSObject>& p) { store(picked_, p); }

  bool refuse = false;
  int writes = 0;

 private:
  template <class T>
  void store(T& field, const T& value) {
    ++writes;
    if (!refuse) field = value;
  }
  int count_ = 0;
  bool flag_ = false;
  double level_ = 0;
  float volume_ = 0;
  std::string name_;
  Ref<NSObject> picked_;
};

// A settings screen over rows[s] rows per raw section, hiding the raw (section, row) pairs of
// `hidden` and, while `hideWhileFlagOff` names a pair, that pair too while the target's flag is off.
// Cells come from `makeCell` (a plain cell titled "s.r" when unset). Every dataChanged: sender is
// recorded, not owned (the screen itself is one).
class GridSettingsController : public QVGenericSettingsViewController {
  NS_CLASS(GridSettingsController, QVGenericSettingsViewController)
 public:
  std::vector<NSInteger> rows;
  std::set<std::pair<NSInteger, NSUInteger>> hidden;
  std::vector<std::string> titles;
  Ref<SettingsTarget> target;
  std::optional<std::pair<NSInteger, NSUInteger>> hideWhileFlagOff;
  std::function<Ref<UITableViewCell>(NSInteger section, NSInteger row)> makeCell;
  std::vector<const NSObject*> changes;
  // How often the hide hook was asked.
  int hideQuestions = 0;

  NSInteger rawNumberOfSectionsInTableView() override { return static_cast<NSInteger>(rows.size()); }
  NSInteger rawNumberOfRowsInRawSection(NSInteger section) override {
    return section >= 0 && section < static_cast<NSInteger>(rows.size()) ? rows[section] : 0;
  }
  std::string titleForHeaderInRawSection(NSInteger section) override {
    return section >= 0 && section < static_cast<NSInteger>(titles.size()) ? titles[section] : "";
  }
  bool hideCellAtSectionRow(NSInteger section, NSUInteger row) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  void dataChanged(const Ref<NSObject>& sender) override {
    changes.push_back(sender.get());
    QVGenericSettingsViewController::dataChanged(sender);
  }
};

// A phone375 screen with a window whose root is a navigation controller.
struct SettingsScene {
  ScopedTextMeasurer measurer{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window;
  Ref<UINavigationController> navigation;

  explicit SettingsScene(const std::string& device = "phone375") {
    UIApplication::sharedApplication()->resetForTesting();
    UIScreen::configureForDevice(device, false, 2);
    window = alloc<UIWindow>()->init();
  }
  ~SettingsScene() {
    UIApplication::sharedApplication()->resetForTesting();
    UIScreen::configureForDevice("phone375", false, 2);
  }
  // Shows the screen at the root of the navigation controller.
  void show(const Ref<UIViewController>& root) {
    navigation = alloc<UINavigationController>()->initWithRootViewController(root);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    window->layoutPass();
  }
  void layout() { window->layoutPass(); }
};

// The table cell at a visible path, laid out.
Ref<UITableViewCell> cellAt(const Ref<UITableView>& table, NSInteger section, NSInteger row);
// The centre of a view in the window.
CGPoint centreInWindow(const Ref<UIView>& view);

}  // namespace settings_test
