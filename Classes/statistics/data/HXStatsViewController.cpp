/*
 * Lists the statistics datasets in a table and leads from a row to the screen that edits it. The
 * rows are built from the statistics model whenever the table asks for them, and this controller
 * keeps no copy of the data. A tap runs in a fixed order: the model starts an edit, the resulting
 * copy is fetched and given to a new screen, the plot change is announced, and the screen is
 * pushed.
 */
#include "Classes/statistics/data/HXStatsViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/UITabBarItem_HXAdditions.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/data/HXStatDatasetParentViewController.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/views/settings/QVListPickViewController.h"

NS_REGISTER_CLASS(HXStatsViewController);

Ref<HXStatsViewController> HXStatsViewController::initWithNibNameBundle(const std::string&, const Ref<NSObject>&) {
  if (!super::init()) return nullptr;
  setTitle("Data");
  UITabBarItem_HXAdditions::hxSetupWithImage(tabBarItem(), UIImage_HXAdditions::hxImageNamed(tabBarItemImageName()));
  return self<HXStatsViewController>();
}

// A null model is reported and still returned, so the callers test the result again before using
// it.
Ref<HXStatModel> HXStatsViewController::statModel() const {
  auto model = Model::m()->statModel();
  checkCondition(model);
  return model;
}

void HXStatsViewController::createRightButton() {
  auto me = self<HXStatsViewController>();
  // The action captures the controller weakly because a strong capture would close a cycle:
  // controller, navigation item, button, action and back to the controller.
  auto button = alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "Switch", UIBarButtonItemStyleDone, me, [weak = Weak<HXStatsViewController>(me)](const auto&) {
        if (auto data = weak.lock()) data->switchButtonPressed();
      });
  button->setTitle("Mode");
  navigationItem()->setRightBarButtonItem(button);
}

void HXStatsViewController::switchButtonPressed() {
  auto navigation = navigationController();
  if (!navigation) return;
  auto model = Model::m();
  // The picker gets the model and a key instead of a callback, so the choice reaches the model
  // without passing through this controller.
  auto picker = alloc<QVListPickViewController>()->initWithTitleListTargetKeyAddMeToReturnValue(
      "Graph type", model->graphTypeNamesArray(), model, "graphType", 0);
  navigation->pushViewControllerAnimated(picker, true);
}

void HXStatsViewController::viewDidLoad() {
  createRightButton();
  super::viewDidLoad();
  UITableView_QVAdditions::qvZeroSeparatorInset(tableView());
}

void HXStatsViewController::viewWillAppear(bool animated) {
  tableView()->reloadData();
  super::viewWillAppear(animated);
}

Ref<UITableViewCell> HXStatsViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                           const Ref<NSIndexPath>& indexPath) {
  // A fresh cell is made for each request, so no text can linger from another row. A row without
  // an entry or dataset stays blank.
  auto cell = alloc<QVTableViewCell>()->initWithReuseIdentifier("");
  auto model = statModel();
  auto entry = model ? model->datasetAndFriendsAtIndex(indexPath->row()) : nullptr;
  // The row index goes along so that an untitled dataset can be named by its position: row 0 reads
  // Dataset A.
  if (entry && entry->dataset())
    cell->textLabel()->setText(entry->dataset()->navigationBarTitleWithInitialCapIndex(true, indexPath->row()));
  return cell;
}

void HXStatsViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                             const Ref<NSIndexPath>& indexPath) {
  auto keep = self<HXStatsViewController>();
  auto model = statModel();
  auto navigation = navigationController();
  if (!model) return;
  const NSInteger row = indexPath->row();
  // Set on this controller's own item, because UIKit takes the back button from the screen
  // underneath the visible one. With no target or action it simply pops.
  navigationItem()->setBackBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "Cancel", UIBarButtonItemStyleBordered, nullptr, nullptr));
  // Has to precede the next line, which fetches the copy that this call sets up.
  model->editDatasetAtIndex(row);
  auto entry = model->editingDatasetAndFriends();
  auto screen = alloc<HXStatDatasetParentViewController>()->initWithNibNameBundleDatasetAndFriendsIDataset("", nullptr,
                                                                                                           entry, row);
  if (entry && entry->dataset()) screen->setTitle(entry->dataset()->navigationBarTitleWithInitialCapIndex(true, row));
  // Posted once the model has the new editing copy, so observers that read the model find the
  // chosen dataset.
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(HXStatPlotTypeDidChangeNotification, nullptr);
  if (navigation) navigation->pushViewControllerAnimated(screen, true);
}
