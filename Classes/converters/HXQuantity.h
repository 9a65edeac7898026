#pragma once
// A quantity: its name, the name of the unit in which every conversion meets, and its units in
// display order, with lookup by name or abbreviation (case ignored) and conversion between any two.

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Classes/converters/HXUnitForConverter.h"
#include "Platform/Foundation/NSComparisonResult.h"

class HXQuantityState;

class HXQuantity : public NSObject {
  NS_CLASS(HXQuantity, NSObject)
 public:
  Ref<HXQuantity> init();
  // nil for a nil dictionary. Units are trimmed by the met requirements (each unit dictionary may
  // carry its own "requires") and sorted by order, then factor.
  Ref<HXQuantity> initWithDictionaryMetRequirements(const Ref<NSDictionary>& dictionary,
                                                    const std::set<std::string>& metRequirements);
  void loadUnitsFromDictionaryMetRequirements(const Ref<NSDictionary>& dictionary,
                                              const std::set<std::string>& metRequirements);
  Ref<HXQuantity> initWithQuantity(const HXQuantity& quantity);

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

  bool unitsCouldHaveOffsets() const { return unitsCouldHaveOffsets_; }
  const std::string& quantityName() const { return quantityName_; }
  void setQuantityName(const std::string& name) { quantityName_ = name; }
  const std::optional<std::string>& mainUnitName() const { return mainUnitName_; }
  void setMainUnitName(std::optional<std::string> name) { mainUnitName_ = std::move(name); }
  std::vector<Ref<HXUnitForConverter>>& unitsArray() { return units_; }
  const std::vector<Ref<HXUnitForConverter>>& unitsArray() const { return units_; }

  // Replaces the unit of the same name (case ignored), appends the new one at the end.
  void addUnitSort(const Ref<HXUnitForConverter>& unit, bool sort);
  // NO, changing nothing, when the names differ (exactly); else adds every unit of the other.
  bool addUnitsFromQuantity(const HXQuantity& quantity);
  void sortUnits();
  void sortUnitsAlphabetically();

  NSInteger count() const { return static_cast<NSInteger>(units_.size()); }
  // nil outside the list.
  Ref<HXUnitForConverter> unitAtIndex(NSInteger index) const;
  NSInteger indexOfUnitWithName(const std::string& name) const;
  NSInteger indexOfUnitWithAbbreviation(const std::string& abbreviation) const;
  Ref<HXUnitForConverter> unitWithName(const std::string& name) const;
  Ref<HXUnitForConverter> unitWithAbbreviation(const std::string& abbreviation) const;
  Ref<HXUnitForConverter> mainUnit() const;
  std::optional<std::string> mainUnitPluralName() const;

  // The amount in the unit at `to`; the amount itself when the positions are equal. A position
  // outside the list gives NaN.
  double quantityOfUnitAtIndexConvertedToUnitAtIndex(double amount, NSInteger from, NSInteger to) const;
  // The name of a converted value in the calculator: "(ft/m)" for 1, "(2.5ft/m)" otherwise.
  std::string stringForConversionOfQuantityOfUnitAtIndexToUnitAtIndex(double amount, NSInteger from,
                                                                      NSInteger to) const;
  std::vector<std::string> allUnitNamesPlural(bool plural) const;
  // Removes the units the state hides; the main unit alone stays when all are hidden.
  void trimWithState(const HXQuantityState& state);

  std::string description() const override;

  // Within equal sort orders: ascending finite factors, then the units without a factor.
  static NSComparisonResult compareUnitsByOrderThenFactor(const HXUnitForConverter* a, const HXUnitForConverter* b);
  static NSComparisonResult compareUnitsByOrderThenName(const HXUnitForConverter* a, const HXUnitForConverter* b);

 private:
  bool unitsCouldHaveOffsets_ = false;
  std::string quantityName_;
  std::optional<std::string> mainUnitName_;
  std::vector<Ref<HXUnitForConverter>> units_;
};
