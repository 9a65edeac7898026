#pragma once
// A list of switches, one per item: item i's switch says whether i is in the mutable index set that
// the target's key holds, and toggling it adds or removes i (QVIndexSetSwitchSettingsCell). Screens
// of other subsystems derive from it: they override the cell method to attach change blocks and the
// selection method to open further pages.

#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/UIKit/UITableViewController.h"

class QVListMultiPickViewController : public UITableViewController {
  NS_CLASS(QVListMultiPickViewController, UITableViewController)
 public:
  // The offset is kept for callers; the rows' indexes are the items' own.
  Ref<QVListMultiPickViewController> initWithTitleListTargetKeyAddMeToReturnValue(const std::string& title,
                                                                                  const Ref<NSArray>& list,
                                                                                  const Ref<NSObject>& target,
                                                                                  const std::string& key,
                                                                                  int addMeToReturnValue);
  Ref<QVListMultiPickViewController> initWithTitleListTargetKey(const std::string& title, const Ref<NSArray>& list,
                                                                const Ref<NSObject>& target, const std::string& key) {
    return initWithTitleListTargetKeyAddMeToReturnValue(title, list, target, key, 0);
  }

  Ref<NSArray> valueList() const { return valueList_; }
  Ref<NSObject> targetObject() const { return targetObject_.lock(); }
  const std::string& targetKey() const { return targetKey_; }
  int addMeToReturnValue() const { return addMeToReturnValue_; }

  void viewWillAppear(bool animated) override;
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  // A new switch row for the item, named by its text (a string, or a dictionary's "content").
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;

 private:
  Ref<NSArray> valueList_;
  Weak<NSObject> targetObject_;
  std::string targetKey_;
  int addMeToReturnValue_ = 0;
};
