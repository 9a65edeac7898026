#pragma once
// The list of function equations of x (graph type 0), polar equations (1) or implicit functions (3):
// one row per entry of the model's list; a tap opens the entry on the calculator screen, and an
// implicit row's detail button opens its level-curve heights.

#include <string>

#include "Classes/graphing/equations/GenericEquationsViewController.h"

class ExpressionList;
class UIBarButtonItem;

class EquationsViewController : public GenericEquationsViewController {
  NS_CLASS(EquationsViewController, GenericEquationsViewController)
 public:
  // There is no nib: both arguments are ignored.
  Ref<EquationsViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);

  void updateTitle();
  // The calculator screen's entering mode for the current graph type: 1, 2 or 7; 0 (no list) for
  // the types that have screens of their own and for unknown ones.
  static int32_t enteringWhat();
  // The list shown; nil when the graph type has none, which shows no rows.
  Ref<ExpressionList> target() const;
  NSInteger indexWithIndexPath(const Ref<NSIndexPath>& indexPath) const;

  void viewWillAppear(bool animated) override;

  NSInteger numberOfSectionsInTableView(const Ref<UITableView>& tableView) override { return 1; }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;
  void tableViewAccessoryButtonTappedForRowWithIndexPath(const Ref<UITableView>& tableView,
                                                         const Ref<NSIndexPath>& indexPath) override;
};
