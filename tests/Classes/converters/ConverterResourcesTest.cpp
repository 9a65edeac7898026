/*
 * Checks the shipped unit data against what conversion and lookup rely on. The first test reads
 * the Units list from the bundle, trims it by the met settings and builds a quantity from each
 * remaining dictionary; the second takes the currency quantity from the rate updater, because the
 * list has none. ASSERTs guard the pointers used after them, while EXPECTs name the culprit and go
 * on.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Classes/converters/HXExchangeRateUpdater.h"
#include "Classes/converters/HXQuantity.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSBundle.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_TextRules.h"

// The shipped tables, with every setting on: each quantity names a main unit it has, every unit
// has a usable factor (a positive one), and no two units of a quantity share a name or an
// abbreviation when case is ignored, since lookups would find only the first.
TEST(ConverterResources, UnitTablesAreSound) {
  auto units = NSArray::arrayWithContentsOfFile(NSBundle::mainBundle()->pathForResourceOfType("Units", "plist"));
  ASSERT_TRUE(units);
  EXPECT_TRUE(HXRequirementsAdditions::isValidRequirementsObject(units));
  // The same two settings are given here and to each quantity below, so both steps work from the
  // same choice.
  auto trimmed = cast<NSArray>(
      HXRequirementsAdditions::trimmedObjectWithMetSetUnwrapDictionaries(units, {"more", "imperial"}, true));
  ASSERT_TRUE(trimmed);
  EXPECT_GE(trimmed->count(), 25u);
  std::set<std::string> quantityNames;
  for (const auto& element : *trimmed) {
    auto quantity =
        alloc<HXQuantity>()->initWithDictionaryMetRequirements(cast<NSDictionary>(element), {"more", "imperial"});
    ASSERT_TRUE(quantity);
    const std::string& name = quantity->quantityName();
    EXPECT_TRUE(quantityNames.insert(NSString_QVAdditions::lowercase(name)).second) << name;
    ASSERT_TRUE(quantity->mainUnit()) << name;
    // The other factors are relative to the main unit, so its own has to be 1.
    EXPECT_EQ(quantity->mainUnit()->unitConversion(), 1) << name;
    // New sets for each quantity: a name may recur in another quantity, but not within one.
    std::set<std::string> seenNames, seenAbbreviations;
    for (const auto& unit : quantity->unitsArray()) {
      EXPECT_GT(unit->unitConversion(), 0) << name << ": " << unit->unitName();
      EXPECT_TRUE(seenNames.insert(NSString_QVAdditions::lowercase(unit->unitName())).second)
          << name << ": " << unit->unitName();
      // insert reports false when the lowercased text is already there: "Mb" and "MB" would both
      // become "mb" and fail.
      EXPECT_TRUE(seenAbbreviations.insert(NSString_QVAdditions::lowercase(unit->unitAbbreviation())).second)
          << name << ": " << unit->unitAbbreviation();
    }
  }
  // The set holds lowercased names, so the lookup is in lower case as well.
  EXPECT_FALSE(quantityNames.count("currency")) << "the currency quantity comes from the rates";
}

TEST(ConverterResources, CurrencyTableHoldsEveryCurrencyOfTheFeed) {
  auto currency = HXExchangeRateUpdater::rawCurrencyQuantity();
  ASSERT_TRUE(currency);
  EXPECT_EQ(NSString_QVAdditions::lowercase(currency->quantityName()), "currency");
  ASSERT_TRUE(currency->mainUnit());
  EXPECT_EQ(currency->mainUnit()->unitAbbreviation(), "EUR");
  EXPECT_EQ(currency->mainUnit()->unitConversion(), 1);
  // EUR is absent from these 30 codes because it is the main unit, checked above.
  for (const char* code :
       {"USD", "JPY", "BGN", "CZK", "DKK", "GBP", "HUF", "PLN", "RON", "SEK", "CHF", "ISK", "NOK", "TRY", "AUD",
        "BRL", "CAD", "CNY", "HKD", "IDR", "ILS", "INR", "KRW", "MXN", "MYR", "NZD", "PHP", "SGD", "THB", "ZAR"}) {
    EXPECT_TRUE(currency->unitWithAbbreviation(code)) << code;
  }
}
