#pragma once
// A list of applications of the catalogue, named by their catalogue numbers in a text ("5, 3"):
// one row per number in that order, with icon and name; a tap opens the application's about screen.
// Numbers the catalogue lacks are left out; a number given twice is shown twice.

#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/UIKit/UITableViewController.h"

class QVGenericRelatedAppsViewController : public UITableViewController {
  NS_CLASS(QVGenericRelatedAppsViewController, UITableViewController)
 public:
  Ref<QVGenericRelatedAppsViewController> initWithString(const std::string& numbers);
  void loadAppsFromFileWithString(const std::string& numbers);

  const Ref<NSMutableArray>& appArray() const { return appArray_; }
  // 110 on a tablet, 73 on a phone.
  CGFloat rowHeight() const;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  UIInterfaceOrientationMask supportedInterfaceOrientations() const override { return UIInterfaceOrientationMaskAll; }

  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  CGFloat tableViewHeightForHeaderInSection(const Ref<UITableView>&, NSInteger) override { return 0; }
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;

 private:
  Ref<NSMutableArray> appArray_ = NSMutableArray::array();
};
