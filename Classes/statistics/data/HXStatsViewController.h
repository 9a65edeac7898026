#pragma once
// The Data tab of the statistics graph type: the ten datasets of the statistics model, Dataset A to
// Dataset J unless the user titled them. Choosing one opens the dataset screen on an editing copy
// of it and makes it the plotted dataset. "Mode" on the right picks another graph type.

#include <string>

#include "Platform/UIKit/UITableViewController.h"
#include "QVLibrary/Classes/foundation/QVTabBarItemImageProtocol.h"

class HXStatModel;

class HXStatsViewController : public UITableViewController, public QVTabBarItemImageProtocol {
  NS_CLASS(HXStatsViewController, UITableViewController)
 public:
  static constexpr NSInteger kRowCount = 10;

  // There is no nib: both arguments are ignored. Titles itself "Data", with the "data" tab image.
  Ref<HXStatsViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);
  std::string tabBarItemImageName() const override { return "data"; }

  // The application model's; nil is reported.
  Ref<HXStatModel> statModel() const;

  // "Mode" in the done style, which opens the graph-type picker.
  void createRightButton();
  // The list of graph types; a pick writes the application model's graph type, which replaces this
  // tab and the plot tab.
  void switchButtonPressed();

  void viewDidLoad() override;
  // The rows are read again, so that titles saved on the dataset screen show.
  void viewWillAppear(bool animated) override;

  NSInteger numberOfSectionsInTableView(const Ref<UITableView>&) override { return 1; }
  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) override { return kRowCount; }
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  // Opens the dataset screen on an editing copy; its back button reads "Cancel".
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;
};
