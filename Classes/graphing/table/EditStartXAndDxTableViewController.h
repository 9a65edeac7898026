/*
 * Declares a small form that edits two numbers of a table it does not own. The caller passes the
 * table to initWithTarget and then sets the variable name, both before the screen appears, because
 * the row titles are built from that name.
 */
#pragma once
// The table of values' editor: the start and the step of the variable, written straight into the
// table view ("Initial x", "Delta x").

#include <string>

#include "Platform/UIKit/UITableViewController.h"

class ValueTableView;

class EditStartXAndDxTableViewController : public UITableViewController {
  NS_CLASS(EditStartXAndDxTableViewController, UITableViewController)
 public:
  Ref<EditStartXAndDxTableViewController> initWithTarget(const Ref<ValueTableView>& target);
  Ref<ValueTableView> target() const { return target_.lock(); }
  const std::string& variableNameString() const { return variableNameString_; }
  void setVariableNameString(const std::string& name) { variableNameString_ = name; }

  void viewWillAppear(bool animated) override;
  // Stays at two when the target is gone; both rows then show the placeholder.
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) override { return 2; }
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) override { return 50; }
  CGFloat tableViewHeightForHeaderInSection(const Ref<UITableView>&, NSInteger) override { return 22; }

 private:
  // Weak, so an open editor does not keep the table alive; target() gives null once it is gone.
  Weak<ValueTableView> target_;
  std::string variableNameString_;
};
