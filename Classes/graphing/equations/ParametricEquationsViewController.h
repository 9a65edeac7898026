#pragma once
// The list of parametric pairs (graph type 2): two rows per pair, x(t) then y(t), each half the
// height of a function row so that eight rows fill the room of four.

#include <string>

#include "Classes/graphing/equations/GenericEquationsViewController.h"

class ParametricEquationsViewController : public GenericEquationsViewController {
  NS_CLASS(ParametricEquationsViewController, GenericEquationsViewController)
 public:
  // There is no nib: both arguments are ignored.
  Ref<ParametricEquationsViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);

  void viewWillAppear(bool animated) override;

  NSInteger numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                           const Ref<NSIndexPath>& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;
};
