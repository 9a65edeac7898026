/*
 * Drives two lists of switches that decide which quantities and units are hidden. Rows are matched
 * to the model by position alone: the first list indexes the model's quantity names, the second a
 * vector of singular unit names that runs parallel to the plural names on screen. A switch shows
 * the opposite of the stored hidden state, and a flip travels through toggleTellsList to the
 * list's own toggle method, which negates the value again before handing it on. Selecting a shown
 * quantity builds its unit list, fills in the singular names and only then pushes it.
 */
#include "Classes/converters/units/HXUnitConverterSpecificQuantitiesViewController.h"

#include <algorithm>

#include "Classes/converters/HXQuantityState.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Classes/converters/units/UnitConverterViewWithPicker.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UISwitch.h"
#include "QVLibrary/Classes/views/settings/QVIndexSetSwitchSettingsCell.h"

NS_REGISTER_CLASS(HXUnitConverterSpecificQuantitiesViewController);
NS_REGISTER_CLASS(HXQuantityHideUnitsViewController);
// The unit list receives this controller and the string "barIndexSet" as target and key, so the
// property must stay registered under exactly that name.
NS_REGISTER_PROPERTY_ACCESSORS(HXUnitConverterSpecificQuantitiesViewController, barIndexSet,
                               &HXUnitConverterSpecificQuantitiesViewController::barIndexSet,
                               &HXUnitConverterSpecificQuantitiesViewController::setBarIndexSet);

namespace {
Ref<NSArray> arrayOfNames(const std::vector<std::string>& names) {
  auto array = NSMutableArray::array();
  for (const auto& name : names) array->addObject(NSString::stringWithString(name));
  return array;
}
// Every flip of the row's switch reaches the list with the row and the switch's new state.
template <class List>
void toggleTellsList(const Ref<QVIndexSetSwitchSettingsCell>& cell, NSInteger row, const Ref<List>& list) {
  // The cell holds this block, so a strong reference to the cell would be a cycle, and one to the
  // list would let a cell keep its controller alive. Both are locked at the moment of the flip; if
  // either is gone, the flip does nothing.
  Weak<List> weak = list;
  Weak<QVIndexSetSwitchSettingsCell> weakCell = cell;
  cell->setChangeBlock([weak, weakCell, row] {
    auto me = weak.lock();
    auto toggled = weakCell.lock();
    if (me && toggled) me->cellDidToggleSwitchAtIndexToOn(toggled, row, toggled->value());
  });
}
}  // namespace

// --- Quantities ---

Ref<UITableViewCell> HXUnitConverterSpecificQuantitiesViewController::tableViewCellForRowAtIndexPath(
    const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) {
  auto cell = cast<QVIndexSetSwitchSettingsCell>(
      QVListMultiPickViewController::tableViewCellForRowAtIndexPath(tableView, indexPath));
  const NSInteger row = indexPath->row();
  auto model = UnitConverterModel::ucm();
  // A row number means a position in this list, here as well as in the toggle and selection
  // methods, so the three must keep asking the model for the same list.
  const auto& names = model->allQuantityNamesNotHiddenByGeneralSettings();
  // A row outside the names returns the cell as the base class filled it, with no change block set
  // here.
  if (!cell || row < 0 || row >= static_cast<NSInteger>(names.size())) return cell;
  const bool shown =
      !model->createOrReturnStateForQuantityWithName(names[static_cast<size_t>(row)])->hiddenBySpecificSetting();
  cell->setValue(shown);
  cell->setAccessoryType(shown ? UITableViewCellAccessoryDisclosureIndicator : UITableViewCellAccessoryNone);
  cell->setMarginsString(cell->marginsStringIfAccessory());
  // The row is fixed inside the block, so a cell handed out again for another row needs a new
  // block; setting it on each request keeps the two in step.
  toggleTellsList(cell, row, self<HXUnitConverterSpecificQuantitiesViewController>());
  return cell;
}

void HXUnitConverterSpecificQuantitiesViewController::cellDidToggleSwitchAtIndexToOn(
    const Ref<QVIndexSetSwitchSettingsCell>& cell, NSInteger row, bool on) {
  auto model = UnitConverterModel::ucm();
  const auto& names = model->allQuantityNamesNotHiddenByGeneralSettings();
  if (row < 0 || row >= static_cast<NSInteger>(names.size())) return;
  // The model is given the hidden state, the reverse of the switch: turning a row off passes true.
  // This matches the cell, which shows the negated hiddenBySpecificSetting.
  model->toggleQuantityWithNameToOn(names[static_cast<size_t>(row)], !on);
  // The arrow follows the switch without reloading the row, because only a shown quantity opens a
  // unit list.
  if (cell) cell->setAccessoryType(on ? UITableViewCellAccessoryDisclosureIndicator : UITableViewCellAccessoryNone);
}

void HXUnitConverterSpecificQuantitiesViewController::tableViewDidSelectRowAtIndexPath(
    const Ref<UITableView>&, const Ref<NSIndexPath>& indexPath) {
  auto model = UnitConverterModel::ucm();
  const auto& names = model->allQuantityNamesNotHiddenByGeneralSettings();
  const NSInteger row = indexPath->row();
  if (row < 0 || row >= static_cast<NSInteger>(names.size())) return;
  // Copied rather than referenced, so the name does not depend on the model's list during the
  // calls below.
  const std::string name = names[static_cast<size_t>(row)];
  auto state = model->createOrReturnStateForQuantityWithName(name);
  // Without a rate document there are no currency names: an empty list.
  const auto plural =
      model->unitNamesNotHiddenByGeneralSettingForQuantityNamePlural(name, true).value_or(std::vector<std::string>{});
  // A hidden quantity has no unit list to open, so the tap ends here.
  if (state->hiddenBySpecificSetting()) return;
  // Covers each position of the unit list: three names give the indexes 0 to 2, and no names give
  // an empty set. It must be in place before the list is created, since that list is bound to it
  // by key.
  barIndexSet_ = NSMutableIndexSet::indexSetWithIndexesInRange(NSMakeRange(0, plural.size()));
  auto units = alloc<HXQuantityHideUnitsViewController>()->initWithTitleListTargetKeyQuantityState(
      "Units of " + name, arrayOfNames(plural), self<NSObject>(), "barIndexSet", state);
  if (!units) return;
  // Set before the push, because the unit cells look up their hidden state by singular name at the
  // same row. Both lists come from one model method with only the plural flag changed; if their
  // orders differed, a switch would act on another unit.
  units->singularUnitNames() =
      model->unitNamesNotHiddenByGeneralSettingForQuantityNamePlural(name, false).value_or(std::vector<std::string>{});
  if (auto navigation = navigationController()) navigation->pushViewControllerAnimated(units, true);
}

// UIKit also calls this when a unit list is pushed on top, so the save and the notification happen
// then too, not just on the way back.
void HXUnitConverterSpecificQuantitiesViewController::viewWillDisappear(bool animated) {
  // What memory holds goes to the file first: the converter reads the file.
  UnitConverterModel::ucm()->save();
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(HXUnitConverterShouldReloadFromDisk,
                                                                    self<NSObject>());
  QVListMultiPickViewController::viewWillDisappear(animated);
}

// --- Units of a quantity ---

Ref<HXQuantityHideUnitsViewController> HXQuantityHideUnitsViewController::initWithTitleListTargetKeyQuantityState(
    const std::string& title, const Ref<NSArray>& list, const Ref<NSObject>& target, const std::string& key,
    const Ref<HXQuantityState>& state) {
  if (!initWithTitleListTargetKey(title, list, target, key)) return nullptr;
  quantityState_ = state;
  return self<HXQuantityHideUnitsViewController>();
}

NSInteger HXQuantityHideUnitsViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  return valueList() ? static_cast<NSInteger>(valueList()->count()) : 0;
}

Ref<UITableViewCell> HXQuantityHideUnitsViewController::tableViewCellForRowAtIndexPath(
    const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) {
  auto cell = cast<QVIndexSetSwitchSettingsCell>(
      QVListMultiPickViewController::tableViewCellForRowAtIndexPath(tableView, indexPath));
  const NSInteger row = indexPath->row();
  if (!cell || !valueList() || row < 0 || row >= static_cast<NSInteger>(valueList()->count())) return cell;
  if (auto name = cast<NSString>(valueList()->objectAtIndex(static_cast<NSUInteger>(row))))
    cell->nameLabel()->setText(name->UTF8String());
  // Shown is the fallback: without a quantity state, or for a row beyond the singular names, the
  // switch stands on, and flipping it is ignored by the toggle method.
  bool shown = true;
  if (quantityState_ && row < static_cast<NSInteger>(singularUnitNames_.size())) {
    shown = !quantityState_->unitNamesHiddenBySpecificSetting().count(singularUnitNames_[static_cast<size_t>(row)]);
  }
  cell->setValue(shown);
  toggleTellsList(cell, row, self<HXQuantityHideUnitsViewController>());
  return cell;
}

void HXQuantityHideUnitsViewController::cellDidToggleSwitchAtIndexToOn(const Ref<QVIndexSetSwitchSettingsCell>&,
                                                                       NSInteger row, bool on) {
  if (!quantityState_ || row < 0 || row >= static_cast<NSInteger>(singularUnitNames_.size())) return;
  // States store hidden names, so the switch value is negated: off passes true. The save that
  // follows writes each flip without waiting for the list to close.
  quantityState_->setUnitNameToHidden(singularUnitNames_[static_cast<size_t>(row)], !on);
  UnitConverterModel::ucm()->save();
}
