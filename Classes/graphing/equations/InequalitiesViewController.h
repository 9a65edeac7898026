#pragma once
// The list of the four inequalities that the graph shades (graph type 4). A row is edited in place:
// the calculator screen gets the stored inequality itself, so leaving it without "=" keeps what was
// typed.

#include <string>

#include "Classes/graphing/equations/GenericEquationsViewController.h"

class InequalitiesViewController : public GenericEquationsViewController {
  NS_CLASS(InequalitiesViewController, GenericEquationsViewController)
 public:
  static constexpr NSInteger kRowCount = 4;

  // There is no nib: both arguments are ignored.
  Ref<InequalitiesViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);
  std::string tabBarItemImageName() const override { return "inequality"; }

  void viewWillAppear(bool animated) override;

  NSInteger numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) override { return kRowCount; }
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;
};
