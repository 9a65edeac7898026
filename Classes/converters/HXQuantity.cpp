/*
 * Turns dictionaries and archives into a list of units, keeps that list ordered, and converts
 * amounts between its entries. Loading sends each unit through addUnitSort() unsorted and sorts
 * once at the end, while decoding keeps the archived order. The lookups scan the current list, and
 * the main unit is held only as a name that is resolved on each call, so positions hold only until
 * the next add, sort or trim. A conversion goes from the source unit to the main unit and on to
 * the target.
 */
#include "Classes/converters/HXQuantity.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Classes/converters/HXQuantityState.h"
#include "Classes/expression/NSString_ToDisplayString.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_TextRules.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(HXQuantity);

namespace {
// An absent value stays distinct from an empty text, so callers can choose a default or keep
// "none".
std::optional<std::string> textOf(const Ref<NSObject>& value) {
  if (!value) return std::nullopt;
  return value->description();
}
}  // namespace

Ref<HXQuantity> HXQuantity::init() {
  if (!super::init()) return nullptr;
  units_.reserve(8);
  return self<HXQuantity>();
}

Ref<HXQuantity> HXQuantity::initWithDictionaryMetRequirements(const Ref<NSDictionary>& dictionary,
                                                              const std::set<std::string>& metRequirements) {
  if (!dictionary || !init()) return nullptr;
  quantityName_ = textOf(dictionary->objectForKey("quantityName")).value_or("");
  mainUnitName_ = textOf(dictionary->objectForKey("mainUnit"));
  loadUnitsFromDictionaryMetRequirements(dictionary, metRequirements);
  // The result is not used: a quantity without a name is still returned.
  checkCondition(!quantityName_.empty());
  return self<HXQuantity>();
}

// Adds units to the list as it stands, without clearing it first. Of two dictionaries with the
// same unit name the later one wins, because addUnitSort() replaces by name.
void HXQuantity::loadUnitsFromDictionaryMetRequirements(const Ref<NSDictionary>& dictionary,
                                                        const std::set<std::string>& metRequirements) {
  auto raw = dictionary ? dictionary->objectForKey<NSArray>("unitsArray") : nullptr;
  auto trimmed = cast<NSArray>(HXRequirementsAdditions::trimmedObjectWithMetSetUnwrapDictionaries(
      raw ? raw->mutableCopy() : nullptr, metRequirements, false));
  if (trimmed) {
    for (const auto& element : *trimmed) {
      auto unit = alloc<HXUnitForConverter>()->initWithDictionary(cast<NSDictionary>(element));
      // An element that is not a dictionary gives no unit and is skipped; the rest still load.
      if (!checkCondition(unit)) continue;
      addUnitSort(unit, false);
    }
  }
  sortUnits();
}

// Takes over the two names only; the new quantity starts with an empty list of units.
Ref<HXQuantity> HXQuantity::initWithQuantity(const HXQuantity& quantity) {
  if (!init()) return nullptr;
  quantityName_ = quantity.quantityName_;
  mainUnitName_ = quantity.mainUnitName_;
  return self<HXQuantity>();
}

void HXQuantity::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(NSString::stringWithString(quantityName_), "quantityName");
  coder.encodeObjectForKey(mainUnitName_ ? NSString::stringWithString(*mainUnitName_) : nullptr, "mainUnit");
  coder.encodeObjectForKey(NSArray::arrayWithVector(units_), "unitsArray");
}

// Missing keys leave the values set by init(). Elements of another class are dropped, and the
// units keep their archived order without a sort.
Ref<NSObject> HXQuantity::initWithCoder(NSCoder& coder) {
  if (!init()) return nullptr;
  if (auto name = coder.decodeObjectOfClassForKey<NSString>("quantityName")) quantityName_ = name->string();
  if (auto main = coder.decodeObjectOfClassForKey<NSString>("mainUnit")) mainUnitName_ = main->string();
  if (auto units = coder.decodeObjectOfClassForKey<NSArray>("unitsArray")) {
    for (const auto& element : *units) {
      if (auto unit = cast<HXUnitForConverter>(element)) units_.push_back(unit);
    }
  }
  return self<HXQuantity>();
}

// The old unit must go before the new one is appended, or the name lookup would keep finding the
// old one. Adding "foot" to Foot, Meter gives Meter, foot; with sort false it stays at the end
// until someone sorts.
void HXQuantity::addUnitSort(const Ref<HXUnitForConverter>& unit, bool sort) {
  if (!unit) return;
  const NSInteger existing = indexOfUnitWithName(unit->unitName());
  if (existing != NSNotFound) units_.erase(units_.begin() + existing);
  units_.push_back(unit);
  // Set once and not cleared here, even if the unit with the offset is replaced later.
  if (unit->zeroOffset() != 0) unitsCouldHaveOffsets_ = true;
  if (sort) sortUnits();
}

bool HXQuantity::addUnitsFromQuantity(const HXQuantity& quantity) {
  if (quantity.quantityName_ != quantityName_) return false;
  // A copy of the list, in case the other quantity is this one.
  const auto units = quantity.units_;
  for (const auto& unit : units) addUnitSort(unit, false);
  // One sort after the whole batch is enough; an empty batch leaves the present order alone.
  if (!units.empty()) sortUnits();
  return true;
}

NSComparisonResult HXQuantity::compareUnitsByOrderThenFactor(const HXUnitForConverter* a, const HXUnitForConverter* b) {
  const NSInteger orderA = a ? a->customSortOrder() : 0, orderB = b ? b->customSortOrder() : 0;
  if (orderA != orderB) return orderA < orderB ? NSOrderedAscending : NSOrderedDescending;
  // A missing unit compares as a unit whose every field is zero: factor 0.
  const double fa = a ? a->unitConversion() : 0, fb = b ? b->unitConversion() : 0;
  // NaN compares false with every number, which would break the strict ordering that stable_sort
  // needs, so it gets a fixed place. With equal orders, factors 1000, NaN, 0.3048 sort as 0.3048,
  // 1000, NaN.
  const bool nanA = std::isnan(fa), nanB = std::isnan(fb);
  if (nanA || nanB) return nanA == nanB ? NSOrderedSame : nanA ? NSOrderedDescending : NSOrderedAscending;
  return NSCompareValues(fa, fb);
}

NSComparisonResult HXQuantity::compareUnitsByOrderThenName(const HXUnitForConverter* a, const HXUnitForConverter* b) {
  const NSInteger orderA = a ? a->customSortOrder() : 0, orderB = b ? b->customSortOrder() : 0;
  if (orderA != orderB) return orderA < orderB ? NSOrderedAscending : NSOrderedDescending;
  return NSString_QVAdditions::compareIgnoringCase(a ? a->unitName() : "", b ? b->unitName() : "");
}

// The sort is stable: units with the same order and factor keep their relative places.
void HXQuantity::sortUnits() {
  std::stable_sort(units_.begin(), units_.end(), [](const auto& a, const auto& b) {
    return compareUnitsByOrderThenFactor(a.get(), b.get()) == NSOrderedAscending;
  });
}

void HXQuantity::sortUnitsAlphabetically() {
  std::stable_sort(units_.begin(), units_.end(), [](const auto& a, const auto& b) {
    return compareUnitsByOrderThenName(a.get(), b.get()) == NSOrderedAscending;
  });
}

Ref<HXUnitForConverter> HXQuantity::unitAtIndex(NSInteger index) const {
  // The negative case must be caught before the cast, which would turn it into a huge position.
  if (index < 0 || index >= count()) return nullptr;
  return units_[static_cast<size_t>(index)];
}

// Returns the first match in the present order. Callers must test for NSNotFound before using the
// result as a position.
NSInteger HXQuantity::indexOfUnitWithName(const std::string& name) const {
  const std::string wanted = NSString_QVAdditions::lowercase(name);
  for (size_t i = 0; i < units_.size(); ++i) {
    if (NSString_QVAdditions::lowercase(units_[i]->unitName()) == wanted) return static_cast<NSInteger>(i);
  }
  return NSNotFound;
}

// Compares the effective abbreviation, so a unit without a stored one is found by its initials.
// Units may share an abbreviation; the first in the current order wins, so sorting can change the
// answer.
NSInteger HXQuantity::indexOfUnitWithAbbreviation(const std::string& abbreviation) const {
  const std::string wanted = NSString_QVAdditions::lowercase(abbreviation);
  for (size_t i = 0; i < units_.size(); ++i) {
    if (NSString_QVAdditions::lowercase(units_[i]->unitAbbreviation()) == wanted) return static_cast<NSInteger>(i);
  }
  return NSNotFound;
}

Ref<HXUnitForConverter> HXQuantity::unitWithName(const std::string& name) const {
  const NSInteger i = indexOfUnitWithName(name);
  return i == NSNotFound ? nullptr : units_[static_cast<size_t>(i)];
}

Ref<HXUnitForConverter> HXQuantity::unitWithAbbreviation(const std::string& abbreviation) const {
  const NSInteger i = indexOfUnitWithAbbreviation(abbreviation);
  return i == NSNotFound ? nullptr : units_[static_cast<size_t>(i)];
}

// Null when no name is set or when the named unit is no longer in the list.
Ref<HXUnitForConverter> HXQuantity::mainUnit() const { return mainUnitName_ ? unitWithName(*mainUnitName_) : nullptr; }

std::optional<std::string> HXQuantity::mainUnitPluralName() const {
  auto main = mainUnit();
  if (!checkCondition(main)) return std::nullopt;
  return main->pluralUnitName();
}

double HXQuantity::quantityOfUnitAtIndexConvertedToUnitAtIndex(double amount, NSInteger from, NSInteger to) const {
  auto fromUnit = unitAtIndex(from), toUnit = unitAtIndex(to);
  if (!fromUnit || !toUnit) return NAN;
  // Skips the trip through the main unit, so the amount has no rounding error and even a unit
  // without a factor returns it unchanged.
  if (from == to) return amount;
  // With factors 0.3048 for the source and 0.0254 for the target, 10 becomes 3.048 main units and
  // then about 120. A unit without a factor makes the result NaN.
  return toUnit->quantityOfMyUnitForQuantityOfMainUnit(fromUnit->quantityOfMainUnitForQuantityOfMyUnit(amount));
}

std::string HXQuantity::stringForConversionOfQuantityOfUnitAtIndexToUnitAtIndex(double amount, NSInteger from,
                                                                                NSInteger to) const {
  auto fromUnit = unitAtIndex(from), toUnit = unitAtIndex(to);
  // A position outside the list gives an empty abbreviation, so the text can read "(/m)".
  const std::string a = fromUnit ? fromUnit->unitAbbreviation() : "", b = toUnit ? toUnit->unitAbbreviation() : "";
  if (amount == 1) return "(" + a + "/" + b + ")";
  return "(" + NSString_ToDisplayString::displayStringWithDouble(amount) + a + "/" + b + ")";
}

// Empty names are left out, so a position in the result need not match the unit's position in the
// list.
std::vector<std::string> HXQuantity::allUnitNamesPlural(bool plural) const {
  std::vector<std::string> names;
  for (const auto& unit : units_) {
    std::string name = plural ? unit->pluralUnitName() : unit->unitName();
    if (!name.empty()) names.push_back(std::move(name));
  }
  return names;
}

void HXQuantity::trimWithState(const HXQuantityState& state) {
  // Looked up before anything is erased, because the lookup searches the list being trimmed;
  // afterwards a hidden main unit could not be found.
  auto main = mainUnit();
  const auto& hidden = state.unitNamesHiddenBySpecificSetting();
  // Runs from the end so that an erase does not shift units still to be visited. Hidden names must
  // match exactly, including case.
  for (size_t i = units_.size(); i-- > 0;) {
    if (hidden.count(units_[i]->unitName())) units_.erase(units_.begin() + static_cast<long>(i));
  }
  if (units_.empty() && main) units_.push_back(main);
}

std::string HXQuantity::description() const {
  return "<HXQuantity " + quantityName_ + " " + std::to_string(units_.size()) + ">";
}
