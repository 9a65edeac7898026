#pragma once
// The matrix calculator's history table: one row per calculation, its input above and its value
// below. Row i is measured by sizer i, a copy of the base sizer, made when the row first appears.

#include <vector>

#include "Classes/calculator/screen/CalculatorTableViewManager.h"

class CalculationList;
class SizerCalculationGeneric;

class CalculationListTableViewManager : public CalculatorTableViewManager {
  NS_CLASS(CalculationListTableViewManager, CalculatorTableViewManager)
 public:
  Ref<CalculationListTableViewManager> initWithCalculationListBaseSizer(const Ref<CalculationList>& list,
                                                                        const Ref<SizerCalculationGeneric>& baseSizer);
  // White text on black, the input above the output; 26 points on a tablet, 16 on a phone.
  Ref<QVStyleSheet> createStyleSheet() override;

  // One sizer per row: copies of the base sizer appended while there are fewer than the history has
  // rows. None is ever taken away, so row i keeps sizer i whatever the history's length.
  const std::vector<Ref<SizerCalculationGeneric>>& calculationSizerArray();
  void addSizer();
  Ref<SizerCalculationGeneric> sizerForRow(NSInteger row);

  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& ip) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& ip) override;
  // Rows are never selected: their quarters act through the display rows' notification.
  Ref<NSIndexPath> tableViewWillSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                     const Ref<NSIndexPath>& ip) override;

  Ref<CalculationList> calculationList() const { return calculationList_; }
  Ref<SizerCalculationGeneric> baseSizer() const { return baseSizer_; }

 private:
  Ref<CalculationList> calculationList_;
  Ref<SizerCalculationGeneric> baseSizer_;
  std::vector<Ref<SizerCalculationGeneric>> calculationSizerArray_;
};
