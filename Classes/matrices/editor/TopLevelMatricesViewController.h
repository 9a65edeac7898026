#pragma once
// The matrices menu: "Matrix Entry" opens the list of the named matrices, "Matrix Calculator" the
// matrix calculator and "Matrix Help" the help text. The functions catalogue names it, so it is
// made by name.

#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

class NSDictionary;

class TopLevelMatricesViewController : public QVGenericSettingsViewController {
  NS_CLASS(TopLevelMatricesViewController, QVGenericSettingsViewController)
 public:
  Ref<TopLevelMatricesViewController> init();
  Ref<TopLevelMatricesViewController> initWithDictionary(const Ref<NSDictionary>&) { return init(); }
  Ref<UIViewController> initByName() override { return init(); }

  NSInteger rawNumberOfSectionsInTableView() override { return 1; }
  NSInteger rawNumberOfRowsInRawSection(NSInteger) override { return 3; }
  CGFloat tableViewHeightForHeaderInSection(const Ref<UITableView>&, NSInteger) override { return 0; }
  // A row outside the three is reported and answered with a plain cell.
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;

  // "Matrices", after the base's handling of each appearance step (which sets its own title).
  void correctTitle();
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void viewDidDisappear(bool animated) override;
};
