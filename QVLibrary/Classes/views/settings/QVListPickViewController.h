#pragma once
// A list from which the user picks one item: the row's index plus an offset (addMeToReturnValue) is
// written to the target's key, the change block runs and the screen goes back. The row that the
// target's current value chooses has the checkmark (a value past the list checks the last row, one
// below it none). The target is held weakly: once it has gone a pick writes nothing, but the block
// still runs and the screen still goes back. The settings screen shows what the target kept when it
// comes back on screen.
//
// An item is a string, or a dictionary whose "content" is the row's text and whose "hint" becomes a
// smaller second line.

#include <functional>
#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/UIKit/UITableViewController.h"

class NSNumber;

class QVListPickViewController : public UITableViewController {
  NS_CLASS(QVListPickViewController, UITableViewController)
 public:
  static constexpr CGFloat kFontSize = 16;

  Ref<QVListPickViewController> initWithTitleListTargetKeyAddMeToReturnValue(const std::string& title,
                                                                             const Ref<NSArray>& list,
                                                                             const Ref<NSObject>& target,
                                                                             const std::string& key,
                                                                             int addMeToReturnValue);
  Ref<QVListPickViewController> initWithTitleListTargetKey(const std::string& title, const Ref<NSArray>& list,
                                                           const Ref<NSObject>& target, const std::string& key) {
    return initWithTitleListTargetKeyAddMeToReturnValue(title, list, target, key, 0);
  }

  Ref<NSArray> valueList() const { return valueList_; }
  Ref<NSObject> targetObject() const { return targetObject_.lock(); }
  const std::string& targetKey() const { return targetKey_; }
  int addMeToReturnValue() const { return addMeToReturnValue_; }
  const std::function<void()>& changeBlock() const { return changeBlock_; }
  void setChangeBlock(std::function<void()> block) { changeBlock_ = std::move(block); }

  // Row + offset.
  Ref<NSNumber> valueForRow(NSInteger row) const;
  // The value − offset when that is negative (no row) or within the list; otherwise the last row.
  NSInteger rowForValue(const Ref<NSObject>& value) const;
  // Runs the change block.
  void valueChanged();

  void viewWillAppear(bool animated) override;
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;

 protected:
  // The rows above the items (the sub-table picker's one).
  virtual NSInteger numberOfRowsBeforeItems() const { return 0; }
  // The picker's row for an item, with its checkmark.
  Ref<UITableViewCell> cellForItemAtIndex(const Ref<UITableView>& tableView, NSInteger item, bool checked);
  // Writes the item's value, runs the block and goes back.
  void pickItemAtIndex(NSInteger item);

 private:
  Ref<NSArray> valueList_;
  Weak<NSObject> targetObject_;
  std::string targetKey_;
  int addMeToReturnValue_ = 0;
  std::function<void()> changeBlock_;
};

// A picker with one row more at the top, titled subtableTitle, that opens a new screen of the class
// subcontrollerClassName and writes nothing.
class QVListPickViewControllerWithSubtable : public QVListPickViewController {
  NS_CLASS(QVListPickViewControllerWithSubtable, QVListPickViewController)
 public:
  const std::string& subtableTitle() const { return subtableTitle_; }
  void setSubtableTitle(const std::string& title) { subtableTitle_ = title; }
  const std::string& subcontrollerClassName() const { return subcontrollerClassName_; }
  void setSubcontrollerClassName(const std::string& name) { subcontrollerClassName_ = name; }

  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;

 protected:
  NSInteger numberOfRowsBeforeItems() const override { return 1; }

 private:
  std::string subtableTitle_;
  std::string subcontrollerClassName_;
};
