#pragma once
// The settings lists that shorten the converter's wheels: "Quantities", one switch per quantity
// (on: shown in the converter), and, opened from a shown quantity, "Units of <quantity>", one
// switch per unit. Each switch is saved at once in the converter model's quantity states; the
// converter rebuilds its wheels when the quantity list goes away.

#include <string>
#include <vector>

#include "Platform/Foundation/NSIndexSet.h"
#include "QVLibrary/Classes/views/settings/QVListMultiPickViewController.h"

class HXQuantityState;
class QVIndexSetSwitchSettingsCell;

class HXUnitConverterSpecificQuantitiesViewController : public QVListMultiPickViewController {
  NS_CLASS(HXUnitConverterSpecificQuantitiesViewController, QVListMultiPickViewController)
 public:
  // What the pushed unit list is bound to: every position of that list.
  Ref<NSMutableIndexSet> barIndexSet() const { return barIndexSet_; }
  void setBarIndexSet(const Ref<NSMutableIndexSet>& set) { barIndexSet_ = set; }

  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) override;
  // Saves the model, then tells the converter to read it again.
  void viewWillDisappear(bool animated) override;
  void cellDidToggleSwitchAtIndexToOn(const Ref<QVIndexSetSwitchSettingsCell>& cell, NSInteger row, bool on);

 private:
  Ref<NSMutableIndexSet> barIndexSet_ = NSMutableIndexSet::indexSet();
};

class HXQuantityHideUnitsViewController : public QVListMultiPickViewController {
  NS_CLASS(HXQuantityHideUnitsViewController, QVListMultiPickViewController)
 public:
  Ref<HXQuantityHideUnitsViewController> initWithTitleListTargetKeyQuantityState(const std::string& title,
                                                                                 const Ref<NSArray>& list,
                                                                                 const Ref<NSObject>& target,
                                                                                 const std::string& key,
                                                                                 const Ref<HXQuantityState>& state);

  Ref<HXQuantityState> quantityState() const { return quantityState_; }
  // The units' singular names, in the order of the shown plural names.
  std::vector<std::string>& singularUnitNames() { return singularUnitNames_; }

  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  void cellDidToggleSwitchAtIndexToOn(const Ref<QVIndexSetSwitchSettingsCell>& cell, NSInteger row, bool on);

 private:
  Ref<HXQuantityState> quantityState_;
  std::vector<std::string> singularUnitNames_;
};
