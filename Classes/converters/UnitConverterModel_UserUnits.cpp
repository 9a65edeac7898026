// The units the user defines: kept in their own quantities, shown inside the built-in quantity of
// the same name, and written to "myUnits.units" whenever one is added or deleted.

#include <algorithm>

#include "Classes/converters/UnitConverterModel.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

void UnitConverterModel::addUserDefinedUnitQuantityName(const Ref<HXUnitForConverter>& unit,
                                                        const std::string& quantityName) {
  if (!unit) return;
  // An edited unit is already in its list under its old name: taken out first, so that adding it
  // replaces only another unit of the new name and the list never holds the object twice.
  for (const auto& mine : myQuantityArray_) {
    if (mine->quantityName() != quantityName) continue;
    auto& units = mine->unitsArray();
    units.erase(std::remove(units.begin(), units.end(), unit), units.end());
  }
  bool added = false;
  for (const auto& mine : myQuantityArray_) {
    if (mine->quantityName() == quantityName) {
      mine->addUnitSort(unit, true);
      added = true;
    }
  }
  if (!added) {
    auto quantity = alloc<HXQuantity>()->initWithDictionaryMetRequirements(
        NSDictionary::dictionaryWithEntries({{"quantityName", NSString::stringWithString(quantityName)}}),
        genericMetRequirements());
    quantity->addUnitSort(unit, false);
    myQuantityArray_.push_back(quantity);
  }
  saveMyUnits();
  loadUnitConverter();
}

void UnitConverterModel::deleteUserDefinedUnitQuantityName(const Ref<HXUnitForConverter>& unit,
                                                           const std::string& quantityName) {
  for (const auto& mine : myQuantityArray_) {
    if (mine->quantityName() != quantityName) continue;
    auto& units = mine->unitsArray();
    auto found = std::find(units.begin(), units.end(), unit);
    if (!checkCondition(found != units.end())) return;
    units.erase(found);
    saveMyUnits();
    loadUnitConverter();
    return;
  }
  checkCondition(false);
}

Ref<HXUnitForConverter> UnitConverterModel::myUnitConsistentWithQuantityUnit(const HXQuantity& quantity,
                                                                             const HXUnitForConverter& unit) const {
  for (const auto& mine : myQuantityArray_) {
    if (mine->quantityName() != quantity.quantityName()) continue;
    for (const auto& candidate : mine->unitsArray()) {
      if (candidate->unitName() == unit.unitName()) return candidate;
    }
    return nullptr;
  }
  return nullptr;
}

void UnitConverterModel::addQuantityToMyArray(const Ref<HXQuantity>& quantity) {
  if (!quantity) return;
  for (const auto& mine : myQuantityArray_) {
    if (mine->addUnitsFromQuantity(*quantity)) return;
  }
  myQuantityArray_.push_back(quantity);
}
