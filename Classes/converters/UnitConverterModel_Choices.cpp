// The user's choices in the converter's model: the selected quantity, the wheels, hiding, the two
// settings and the name lists the settings screens show.

#include <algorithm>

#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Classes/converters/UnitConverterModel.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_TextRules.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

// A missing name and a name absent from the list both give 0, so the result is a valid index only
// while the list has entries. Check for an empty list before indexing with it.
NSInteger UnitConverterModel::selectedQuantityIndex() const {
  if (!selectedQuantityName_) return 0;
  for (size_t i = 0; i < quantityArray_.size(); ++i) {
    if (quantityArray_[i]->quantityName() == *selectedQuantityName_) return static_cast<NSInteger>(i);
  }
  return 0;
}

// The position is turned into a name at once, so the selection still finds its quantity after a
// rebuild moves it. A position outside the list clears the name, and selectedQuantityIndex() then
// gives 0.
void UnitConverterModel::setSelectedQuantityIndex(NSInteger position) {
  if (position >= 0 && position < static_cast<NSInteger>(quantityArray_.size())) {
    selectedQuantityName_ = quantityArray_[static_cast<size_t>(position)]->quantityName();
  } else {
    selectedQuantityName_.reset();
  }
}

NSInteger UnitConverterModel::selectedPickerRowForComponentForQuantityAtIndex(NSInteger wheel, NSInteger position) {
  if (position < 0 || position >= static_cast<NSInteger>(quantityArray_.size()) || (wheel != 1 && wheel != 2)) {
    reportErrorCondition();
    return 0;
  }
  const auto& quantity = quantityArray_[static_cast<size_t>(position)];
  auto state = createOrReturnStateForQuantityWithName(quantity->quantityName());
  const NSInteger row =
      quantity->indexOfUnitWithName(wheel == 1 ? state->leftSelectedUnitName() : state->rightSelectedUnitName());
  // The remembered unit may be absent from the current list, for example after a setting trimmed
  // it. The wheel then rests on row 0, while the remembered name stays in the state.
  return row == NSNotFound ? 0 : row;
}

void UnitConverterModel::selectPickerRowForComponentForUnitAtIndex(NSInteger row, NSInteger wheel, NSInteger position) {
  if (position < 0 || position >= static_cast<NSInteger>(quantityArray_.size()) || (wheel != 1 && wheel != 2)) {
    reportErrorCondition();
    return;
  }
  const auto& quantity = quantityArray_[static_cast<size_t>(position)];
  auto unit = quantity->unitAtIndex(row);
  // The unit is checked before the state is fetched, so a row without a unit neither creates a
  // state nor changes the remembered name.
  if (!unit) return;
  auto state = createOrReturnStateForQuantityWithName(quantity->quantityName());
  if (wheel == 1) {
    state->setLeftSelectedUnitName(unit->unitName());
  } else {
    state->setRightSelectedUnitName(unit->unitName());
  }
}

Ref<HXQuantityState> UnitConverterModel::createOrReturnStateForQuantityWithName(const std::string& name) {
  // The reference points into the map, so the new state assigned below is stored there. Callers
  // share that object: what they set on it needs no writing back.
  auto& state = states_[name];
  if (!state) state = alloc<HXQuantityState>()->init();
  return state;
}

// The flag is stored as given: true hides the quantity. The choice is written to the file at once,
// but quantityArray_ is left as it is here.
void UnitConverterModel::toggleQuantityWithNameToOn(const std::string& name, bool hidden) {
  createOrReturnStateForQuantityWithName(name)->setHiddenBySpecificSetting(hidden);
  save();
}

void UnitConverterModel::setMoreUnits(bool more) {
  if (more == moreUnits_) return;
  // The field changes before the reload because genericMetRequirements() reads it; the other way
  // round the list could be built for the old setting.
  moreUnits_ = more;
  reloadUnitConverterIfLoaded();
}

void UnitConverterModel::setImperialUnits(bool imperial) {
  if (imperial == imperialUnits_) return;
  imperialUnits_ = imperial;
  reloadUnitConverterIfLoaded();
}

std::set<std::string> UnitConverterModel::genericMetRequirements() const {
  std::set<std::string> met;
  if (moreUnits_) met.insert("more");
  if (imperialUnits_) met.insert("imperial");
  return met;
}

std::set<std::string> UnitConverterModel::allMetRequirements() const {
  auto met = HXRequirementsProtocolHelper::genericMetRequirements();
  met.merge(genericMetRequirements());
  return met;
}

std::optional<std::vector<std::string>> UnitConverterModel::unitNamesNotHiddenByGeneralSettingForQuantityNamePlural(
    const std::string& name, bool plural) {
  // Currency is recognised in any letter case and its names come from the rate updater, not from
  // the list. Other names must match exactly.
  if (NSString_QVAdditions::lowercase(name) == "currency") return allCurrencyUnitNamesPlural(plural);
  return allUnitNamesForNonCurrencyQuantityNamePlural(name, plural);
}

std::optional<std::vector<std::string>> UnitConverterModel::allUnitNamesForNonCurrencyQuantityNamePlural(
    const std::string& name, bool plural) {
  // The search runs over the quantities before the user's hiding applies, so one hidden there
  // still gives its names. No value means an unknown quantity, as opposed to one with an empty
  // list of units.
  for (const auto& quantity : quantitiesBeforeSpecificTrimming()) {
    if (quantity->quantityName() == name) return quantity->allUnitNamesPlural(plural);
  }
  return std::nullopt;
}

// Only the shown list is searched, so a quantity that was taken out of it gives null; callers must
// check.
Ref<HXQuantity> UnitConverterModel::quantityWithName(const std::string& name) const {
  for (const auto& quantity : quantityArray_) {
    if (quantity->quantityName() == name) return quantity;
  }
  return nullptr;
}
