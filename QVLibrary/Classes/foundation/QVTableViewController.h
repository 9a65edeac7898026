#pragma once
// The library's plain controller, and a controller that owns a table and is its data source and
// delegate, its view either the table itself or a container the table fills.

#include "Platform/UIKit/UITableView.h"
#include "Platform/UIKit/UIViewController.h"

class QVViewController : public UIViewController {
  NS_CLASS(QVViewController, UIViewController)
};

class QVTableViewController : public QVViewController, public UITableViewDataSource, public UITableViewDelegate {
  NS_CLASS(QVTableViewController, QVViewController)
 public:
  Ref<QVTableViewController> initWithNibNameBundleViewEqualToTableView(const std::string& nibName,
                                                                       const Ref<NSObject>& bundle,
                                                                       bool viewEqualToTableView);
  Ref<QVTableViewController> initWithViewEqualToTableView(bool viewEqualToTableView);
  Ref<QVTableViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);

  bool viewShouldEqualTableView() const { return viewShouldEqualTableView_; }
  Ref<UITableView> tableView() const { return tableView_; }
  void setTableView(const Ref<UITableView>& tableView);
  // A plain table with the zero frame and edge-to-edge separators.
  virtual Ref<UITableView> createTableView();
  virtual Ref<UIView> createView();

  void loadView() override;
  void willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation orientation, double duration) override;

  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) override { return 0; }
  // Subclasses give the cells; the base reports the fault and gives a plain cell rather than none.
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& ip) override;

 private:
  Ref<UITableView> tableView_;
  bool viewShouldEqualTableView_ = false;
};
