#pragma once
// The regression screen of the scatter plot: none, the least-squares line, a polynomial of a chosen
// degree, or an exponential fit, the current one checked. Picking a fit other than the polynomial
// returns to the plot settings; the polynomial row stays so that its degree can be edited, and a new
// degree also picks the polynomial fit.

#include "QVLibrary/Classes/views/settings/QVGenericSettingsViewController.h"

class HXRegressionSettingsModel;

class HXRegressionSettingsViewController : public QVGenericSettingsViewController {
  NS_CLASS(HXRegressionSettingsViewController, QVGenericSettingsViewController)
 public:
  static constexpr NSInteger kRowCount = 4;
  static constexpr NSInteger kPolynomialRow = 2;

  Ref<HXRegressionSettingsViewController> init();
  Ref<UIViewController> initByName() override { return init(); }

  Ref<HXRegressionSettingsModel> regressionSettingsModel() const { return regressionSettingsModel_; }
  void setRegressionSettingsModel(const Ref<HXRegressionSettingsModel>& model) { regressionSettingsModel_ = model; }

  NSInteger rawNumberOfSectionsInTableView() override { return 1; }
  NSInteger rawNumberOfRowsInRawSection(NSInteger section) override { return section == 0 ? kRowCount : 0; }
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  // Row r picks regression mode r.
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;

  void userDidSetRegressionPolynomialDegree();
  void reloadTableView();

 private:
  Ref<HXRegressionSettingsModel> regressionSettingsModel_;
};
