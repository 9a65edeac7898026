/*
 * Builds the four rows of the regression table from the settings model and writes the user's
 * choice back to it. The raw row number doubles as the regression mode, for the checkmark as well
 * as for a tap. Every change goes to the model first and then reloads the table, so the cells
 * never hold a selection of their own.
 */
#include "Classes/statistics/plots/HXRegressionSettingsViewController.h"

#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITableView.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/views/settings/QVIntegerSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"

NS_REGISTER_CLASS(HXRegressionSettingsViewController);

Ref<HXRegressionSettingsViewController> HXRegressionSettingsViewController::init() {
  if (!super::init()) return nullptr;
  return self<HXRegressionSettingsViewController>();
}

Ref<UITableViewCell> HXRegressionSettingsViewController::tableViewCellForRowAtIndexPath(
    const Ref<UITableView>&, const Ref<NSIndexPath>& indexPath) {
  auto raw = increasedIndexPathWithIndexPath(indexPath);
  // A missing path or another section becomes -1, which matches no case and ends in the error
  // branch.
  const NSInteger row = raw && raw->section() == 0 ? raw->row() : -1;
  Ref<UITableViewCell> cell;
  switch (row) {
    case 0: cell = alloc<QVTextSettingsCell>()->initWithText("none"); break;
    case 1: cell = alloc<QVTextSettingsCell>()->initWithText("least squares (standard)"); break;
    case kPolynomialRow: {
      // The degree cell edits the model directly, so without one no cell is made and the row is
      // reported as an error below.
      if (!regressionSettingsModel_) break;
      auto degree = alloc<QVIntegerSettingsCell>()->initWithNameTargetKeyMinMax(
          "Polynomial of degree", regressionSettingsModel_, "polynomialDegree",
          static_cast<int32_t>(HXRegressionSettingsModel::kMinDegree),
          static_cast<int32_t>(HXRegressionSettingsModel::kMaxDegree));
      // The weak reference keeps the block from owning the controller, which could otherwise be
      // held alive by a cell of its own table.
      degree->setChangeBlock(
          [weak = Weak<HXRegressionSettingsViewController>(self<HXRegressionSettingsViewController>())] {
            if (auto settings = weak.lock()) settings->userDidSetRegressionPolynomialDegree();
          });
      cell = degree;
      break;
    }
    case 3: cell = alloc<QVTextSettingsCell>()->initWithText("exponential"); break;
    default: break;
  }
  // A table view must be given a cell for every row it asks for, so a blank one follows the error
  // report.
  if (!cell) {
    reportErrorCondition();
    return alloc<QVTableViewCell>()->initWithReuseIdentifier("");
  }
  // This comparison relies on the row order matching the mode values; moving a row means changing
  // both.
  if (regressionSettingsModel_ && regressionSettingsModel_->regressionMode() == row)
    cell->setAccessoryType(UITableViewCellAccessoryCheckmark);
  return cell;
}

void HXRegressionSettingsViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                          const Ref<NSIndexPath>& indexPath) {
  // Popping may drop the last other reference to this controller, so it is held until the method
  // returns.
  auto keep = self<HXRegressionSettingsViewController>();
  auto raw = increasedIndexPathWithIndexPath(indexPath);
  const NSInteger row = raw && raw->section() == 0 ? raw->row() : -1;
  if (row < 0 || row >= kRowCount) {
    reportErrorCondition();
    return;
  }
  if (regressionSettingsModel_) regressionSettingsModel_->setRegressionMode(row);
  reloadTableView();
  // The polynomial row stays, so that the checkmark moves and its degree can be edited.
  if (row == kPolynomialRow) return;
  if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void HXRegressionSettingsViewController::userDidSetRegressionPolynomialDegree() {
  // The mode is set even when another fit was checked, and the reload then moves the checkmark
  // here.
  if (regressionSettingsModel_) regressionSettingsModel_->setRegressionMode(HXRegressionPolynomial);
  reloadTableView();
}

void HXRegressionSettingsViewController::reloadTableView() {
  if (auto table = settingsTableView()) table->reloadData();
}
