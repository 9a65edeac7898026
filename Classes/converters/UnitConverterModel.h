#pragma once
// The unit converter's data: the quantities it shows (from the "Units" resource, trimmed by the
// "Units" and "Imperial Units" settings and the application's met requirements, with the user's own
// units merged in and the currency quantity of the daily rates), the user's choices for each
// quantity, and the two files in Documents that keep them ("UnitConverterModelSave" and
// "myUnits.units"). Main thread only.

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Classes/converters/HXQuantity.h"
#include "Classes/converters/HXQuantityState.h"
#include "Classes/converters/HXUnitForConverter.h"
#include "Platform/Foundation/NSArray.h"

class HXExchangeRateUpdater;
class NSDate;

// Posted with the model as object whenever the currency quantity is inserted, replaced or removed.
inline constexpr const char* HXUnitConverterShouldReloadNotification = "HXUnitConverterShouldReloadNotification";

class UnitConverterModel : public NSObject {
  NS_CLASS(UnitConverterModel, NSObject)
 public:
  // The shared instance: made on first use under a lock, published, then loaded from its file. It
  // lives until the process ends.
  static Ref<UnitConverterModel> ucm();

  Ref<UnitConverterModel> init();

  // Persistence.
  void load();
  void save();
  std::string ucDataFilePath() const;
  std::string myUnitsFilePath() const;
  void loadMyUnits();
  void saveMyUnits();

  // Building the list.
  void loadUnitConverter();
  void loadUnitConverterIfNeeded();
  void reloadUnitConverterIfLoaded();
  bool isBuilt() const { return built_; }
  Ref<NSArray> cacheUnitsFileContents();
  Ref<NSMutableArray> deepCopyOfCachedFileArray();
  Ref<NSArray> trimmedFileData();
  std::vector<Ref<HXQuantity>> quantitiesBeforeSpecificTrimming();
  static std::vector<std::string> allQuantityNamesWithRawUnits(const Ref<NSArray>& rawUnits);
  void hideHiddenStuff();
  void hideHiddenQuantities();
  void hideHiddenUnits();

  // The shown quantities, in order.
  std::vector<Ref<HXQuantity>>& quantityArray() { return quantityArray_; }
  // The user's own units, one quantity per name.
  std::vector<Ref<HXQuantity>>& myQuantityArray() { return myQuantityArray_; }
  std::map<std::string, Ref<HXQuantityState>>& quantityStateDictionary() { return states_; }

  // Selections and states. Wheel 1 is the left unit wheel, wheel 2 the right one.
  const std::optional<std::string>& selectedQuantityName() const { return selectedQuantityName_; }
  void setSelectedQuantityName(std::optional<std::string> name) { selectedQuantityName_ = std::move(name); }
  NSInteger selectedQuantityIndex() const;
  void setSelectedQuantityIndex(NSInteger position);
  NSInteger selectedPickerRowForComponentForQuantityAtIndex(NSInteger wheel, NSInteger position);
  void selectPickerRowForComponentForUnitAtIndex(NSInteger row, NSInteger wheel, NSInteger position);
  Ref<HXQuantityState> createOrReturnStateForQuantityWithName(const std::string& name);
  void toggleQuantityWithNameToOn(const std::string& name, bool hidden);

  // Settings.
  bool moreUnits() const { return moreUnits_; }
  void setMoreUnits(bool more);
  bool imperialUnits() const { return imperialUnits_; }
  void setImperialUnits(bool imperial);
  static bool imperialUnitsDefault();
  // Whether the territory of the user's locale setting is the United States.
  static bool USA();
  // "more" and "imperial" as the settings meet them, and their union with the application's set.
  std::set<std::string> genericMetRequirements() const;
  std::set<std::string> allMetRequirements() const;

  const std::vector<std::string>& allQuantityNames() const { return allQuantityNames_; }
  const std::vector<std::string>& allQuantityNamesNotHiddenByGeneralSettings() const { return namesNotHidden_; }
  std::optional<std::vector<std::string>> unitNamesNotHiddenByGeneralSettingForQuantityNamePlural(
      const std::string& name, bool plural);
  std::optional<std::vector<std::string>> allUnitNamesForNonCurrencyQuantityNamePlural(const std::string& name,
                                                                                       bool plural);
  Ref<HXQuantity> quantityWithName(const std::string& name) const;

  // The user's own units.
  void addUserDefinedUnitQuantityName(const Ref<HXUnitForConverter>& unit, const std::string& quantityName);
  void deleteUserDefinedUnitQuantityName(const Ref<HXUnitForConverter>& unit, const std::string& quantityName);
  Ref<HXUnitForConverter> myUnitConsistentWithQuantityUnit(const HXQuantity& quantity,
                                                           const HXUnitForConverter& unit) const;
  void addQuantityToMyArray(const Ref<HXQuantity>& quantity);
  const Ref<HXUnitForConverter>& editingUnit() const { return editingUnit_; }
  void setEditingUnit(const Ref<HXUnitForConverter>& unit) { editingUnit_ = unit; }

  // Currency rates.
  Ref<HXExchangeRateUpdater> exchangeRateUpdater();
  Ref<NSDate> lastCurrencyUpdateDate();
  void setLastCurrencyUpdateDate(const Ref<NSDate>& date);
  void possiblyUpdateExchangeRates();
  void updateExchangeRates();
  // Whether a download is due: either date missing, more than three days apart, or different
  // business-day indexes.
  static bool dateHasDifferentBusinessDayFromDate(const Ref<NSDate>& a, const Ref<NSDate>& b);
  // The latest business day (Monday 1 … Friday 5) whose 16:00 in Central European time has passed.
  static NSInteger lastBusinessWeekdayOfDate(const Ref<NSDate>& date);
  NSInteger indexOfCurrencyQuantity() const;
  void setOrReplaceCurrenciesWithQuantity(const Ref<HXQuantity>& quantity);
  std::optional<std::vector<std::string>> allCurrencyUnitNamesPlural(bool plural);

 private:
  std::optional<std::string> selectedQuantityName_;
  std::map<std::string, Ref<HXQuantityState>> states_;
  std::vector<Ref<HXQuantity>> myQuantityArray_;
  Ref<HXUnitForConverter> editingUnit_;
  bool moreUnits_ = false;
  bool imperialUnits_ = false;
  std::vector<Ref<HXQuantity>> quantityArray_;
  bool built_ = false;
  Ref<HXExchangeRateUpdater> exchangeRateUpdater_;
  std::vector<std::string> allQuantityNames_;
  std::vector<std::string> namesNotHidden_;
  Ref<NSArray> cacheUnitsFileContents_;
  bool unitsFileRead_ = false;
  // Whether the last write of each file failed, so that its contents are older than memory.
  bool saveFailed_ = false;
  bool myUnitsSaveFailed_ = false;

  void readMyUnitsFile();
};
