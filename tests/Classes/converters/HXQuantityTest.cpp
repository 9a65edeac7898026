/*
 * Checks a quantity as an ordered list of units with a main unit that is remembered by name.
 * Conversions and lookups use the position in that list, so an index is good until the list is
 * sorted, trimmed or has a unit replaced. An amount goes from the source unit to the main unit and
 * on to the target, with NaN standing for missing data. Quantities are built here in code or from
 * a resource dictionary, whose units are filtered by their requirements.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/converters/HXQuantity.h"
#include "Classes/converters/HXQuantityState.h"
#include "Platform/Foundation/NSString.h"

namespace {
Ref<HXUnitForConverter> unit(const std::string& name, std::optional<std::string> conversion,
                             std::optional<std::string> abbreviation = std::nullopt, NSInteger order = 0) {
  auto u = alloc<HXUnitForConverter>()->init();
  u->setUnitName(name);
  u->setUnitConversionString(std::move(conversion));
  u->setStoredUnitAbbreviation(std::move(abbreviation));
  u->setCustomSortOrder(order);
  return u;
}

// Units are added unsorted, so the indexes used in the tests are the positions in the argument
// list.
Ref<HXQuantity> quantity(const std::string& name, const std::string& main, std::vector<Ref<HXUnitForConverter>> units) {
  auto q = alloc<HXQuantity>()->init();
  q->setQuantityName(name);
  q->setMainUnitName(main);
  for (auto& u : units) q->addUnitSort(u, false);
  return q;
}

std::vector<std::string> names(const HXQuantity& q) { return q.allUnitNamesPlural(false); }

// The requirement may be a single string or an array of strings; without it the unit is free of
// conditions.
Ref<NSDictionary> unitDictionary(const char* name, const char* conversion, Ref<NSObject> required = nullptr) {
  auto d = NSMutableDictionary::dictionary();
  d->setObjectForKey(NSString::stringWithString(name), NSString::stringWithString("name"));
  d->setObjectForKey(NSString::stringWithString(conversion), NSString::stringWithString("conversion"));
  if (required) d->setObjectForKey(required, NSString::stringWithString("requires"));
  return d;
}
}  // namespace

TEST(HXQuantity, LooksUpByNameOrAbbreviationIgnoringCase) {
  auto length = quantity("Length", "meter",
                         {unit("meter", "1", "m"), unit("Kilometer", "1000", "km"), unit("foot", "0.3048", "ft"),
                          unit("Nautical Mile", "1852")});
  EXPECT_EQ(length->indexOfUnitWithName("KILOMETER"), 1);
  EXPECT_EQ(length->indexOfUnitWithAbbreviation("KM"), 1);
  EXPECT_EQ(length->indexOfUnitWithAbbreviation("Ft"), 2);
  EXPECT_EQ(length->indexOfUnitWithAbbreviation("NM"), 3) << "the default abbreviation serves too";
  EXPECT_EQ(length->indexOfUnitWithName("mile"), NSNotFound);
  EXPECT_FALSE(length->unitWithAbbreviation("mi"));
  EXPECT_EQ(length->mainUnit()->unitName(), "meter");
  EXPECT_EQ(length->mainUnitPluralName(), "meters");
  // The main unit is searched by name at the time of the call, so a name that no unit bears gives
  // neither a unit nor a plural.
  length->setMainUnitName("furlong");
  EXPECT_FALSE(length->mainUnit());
  EXPECT_FALSE(length->mainUnitPluralName());
}

TEST(HXQuantity, AddingReplacesTheUnitOfTheSameNameAndSortsOnlyWhenAsked) {
  auto length =
      quantity("Length", "meter", {unit("meter", "1"), unit("kilometer", "1000"), unit("centimeter", "0.01")});
  EXPECT_EQ(names(*length), (std::vector<std::string>{"meter", "kilometer", "centimeter"}));
  // Replacing removes the old unit and appends the new one: meter leaves position 0 and METER
  // takes the last place. Indexes obtained before the call can therefore point to another unit.
  length->addUnitSort(unit("METER", "1"), false);
  EXPECT_EQ(names(*length), (std::vector<std::string>{"kilometer", "centimeter", "METER"}));
  length->addUnitSort(unit("inch", "0.0254"), true);
  EXPECT_EQ(names(*length), (std::vector<std::string>{"centimeter", "inch", "METER", "kilometer"}));
  EXPECT_FALSE(length->unitsCouldHaveOffsets());
  auto offsetUnit = unit("odd", "1");
  offsetUnit->setZeroOffsetObject(NSString::stringWithString("3"));
  length->addUnitSort(offsetUnit, false);
  EXPECT_TRUE(length->unitsCouldHaveOffsets());

  auto mine = quantity("length", "", {unit("league", "4828.032")});
  EXPECT_FALSE(length->addUnitsFromQuantity(*mine)) << "names differing only in case do not match";
  mine->setQuantityName("Length");
  // Sharing means that a change made to the unit through one quantity shows in the other.
  EXPECT_TRUE(length->addUnitsFromQuantity(*mine));
  EXPECT_EQ(length->unitAtIndex(length->count() - 1)->unitName(), "league");
  EXPECT_EQ(length->unitWithName("league"), mine->unitWithName("league")) << "units are shared, not copied";
}

// The sort compares the custom order first and the factor second; a missing or unreadable factor
// goes last within its own order group. So nan1 and nan2 follow big (100) but precede late, whose
// order 2 outweighs its factor 0.001. Equal factors keep their earlier order, as same1 and same2
// show.
TEST(HXQuantity, SortsByOrderThenFactorWithUnitsWithoutAFactorLast) {
  auto q = quantity("Q", "a",
                    {unit("nan1", std::nullopt), unit("big", "100"), unit("small", "0.1"), unit("nan2", "x"),
                     unit("first", "5000", std::nullopt, -1), unit("same1", "1"), unit("same2", "1"),
                     unit("late", "0.001", std::nullopt, 2)});
  q->sortUnits();
  EXPECT_EQ(names(*q), (std::vector<std::string>{"first", "small", "same1", "same2", "big", "nan1", "nan2", "late"}));

  auto currencies = quantity("Currency", "euro",
                             {unit("Swiss franc", "1"), unit("euro", "1"), unit("Australian dollar", "1"),
                              unit("pound", "1", std::nullopt, -1)});
  // The custom order still comes first, which puts pound ahead. Letter case is ignored, or euro
  // would land behind Swiss franc.
  currencies->sortUnitsAlphabetically();
  EXPECT_EQ(names(*currencies), (std::vector<std::string>{"pound", "Australian dollar", "euro", "Swiss franc"}));
}

// Towards the main unit the offset is subtracted, then the factor multiplied; away from it the
// factor divides, then the offset is added. 212 °F gives (212 - 32) × 0.5556 = 100 °C, and 100 / 1
// + 273.15 = 373.15 K.
TEST(HXQuantity, ConvertsThroughTheMainUnit) {
  auto temperature = quantity("Temperature", "degree Celsius",
                              {unit("degree Celsius", "1"), unit("degree Fahrenheit", "0.55555555555555558"),
                               unit("kelvin", "1"), unit("no data", std::nullopt)});
  temperature->unitWithName("degree Fahrenheit")->setZeroOffsetObject(NSString::stringWithString("32"));
  temperature->unitWithName("kelvin")->setZeroOffsetObject(NSString::stringWithString("273.15"));
  struct Case {
    double amount;
    NSInteger from, to;
    double expected;
  };
  const Case cases[] = {
      {100, 1, 0, 37.777777777777778},
      {37.777777777777778, 0, 1, 100},
      {-40, 0, 1, -40},
      {212, 1, 2, 373.15},
      {273.15, 2, 0, 0},
      {0, 2, 1, -459.67},
      {32, 1, 2, 273.15},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(temperature->quantityOfUnitAtIndexConvertedToUnitAtIndex(c.amount, c.from, c.to), c.expected, 1e-9)
        << c.amount << " from " << c.from << " to " << c.to;
  }
  EXPECT_TRUE(std::isnan(temperature->quantityOfUnitAtIndexConvertedToUnitAtIndex(1, 0, 3)));
  EXPECT_TRUE(std::isnan(temperature->quantityOfUnitAtIndexConvertedToUnitAtIndex(1, 3, 0)));
  // Equal indexes return the amount without using a factor, so 7 comes back even for the unit
  // without data.
  EXPECT_EQ(temperature->quantityOfUnitAtIndexConvertedToUnitAtIndex(7, 3, 3), 7) << "a unit to itself needs no factor";
  EXPECT_TRUE(std::isnan(temperature->quantityOfUnitAtIndexConvertedToUnitAtIndex(NAN, 0, 0)));
  EXPECT_TRUE(std::isnan(temperature->quantityOfUnitAtIndexConvertedToUnitAtIndex(1, 0, 9))) << "outside the list";
}

// The amount is left out when it is 1, and abbreviations stand in for the unit names.
TEST(HXQuantity, NamesOfConversionsForTheCalculator) {
  auto length = quantity("Length", "meter", {unit("foot", "0.3048", "ft"), unit("meter", "1", "m")});
  EXPECT_EQ(length->stringForConversionOfQuantityOfUnitAtIndexToUnitAtIndex(1, 0, 1), "(ft/m)");
  EXPECT_EQ(length->stringForConversionOfQuantityOfUnitAtIndexToUnitAtIndex(2.5, 0, 1), "(2.5ft/m)");
}

// Trimming changes the quantity in place, so the second call sees just meter and kilometer. When
// both are hidden, meter stays as the main unit even though the state hides it, and the quantity
// keeps something to convert.
TEST(HXQuantity, HidingUnitsKeepsTheMainUnitWhenAllAreHidden) {
  auto length = quantity("Length", "meter", {unit("meter", "1"), unit("kilometer", "1000"), unit("foot", "0.3048")});
  auto state = alloc<HXQuantityState>()->init();
  state->setUnitNameToHidden("foot", true);
  state->setUnitNameToHidden("Kilometer", true);  // exact names only
  length->trimWithState(*state);
  EXPECT_EQ(names(*length), (std::vector<std::string>{"meter", "kilometer"}));
  state->setUnitNameToHidden("kilometer", true);
  state->setUnitNameToHidden("meter", true);
  length->trimWithState(*state);
  EXPECT_EQ(names(*length), (std::vector<std::string>{"meter"}));

  auto mine = quantity("Mine", "", {unit("a", "1")});
  mine->setMainUnitName(std::nullopt);
  state->setUnitNameToHidden("a", true);
  mine->trimWithState(*state);
  EXPECT_EQ(mine->count(), 0) << "without a main unit nothing comes back";
}

// Every requirement of a unit has to be met, in any letter case. With imperial alone furlong stays
// out, because it also asks for more. The kept units are sorted by factor, so millimeter comes
// first although the dictionary lists it last.
TEST(HXQuantity, ResourceDictionaryUnitsAreTrimmedByTheirRequirements) {
  auto units = NSMutableArray::array();
  units->addObject(unitDictionary("inch", "0.0254", NSString::stringWithString("imperial")));
  units->addObject(unitDictionary("meter", "1"));
  units->addObject(unitDictionary(
      "furlong", "201.168",
      NSArray::arrayWithObjects({NSString::stringWithString("Imperial"), NSString::stringWithString("more")})));
  units->addObject(unitDictionary("millimeter", "0.001"));
  auto dictionary = NSDictionary::dictionaryWithEntries({{"quantityName", NSString::stringWithString("Length")},
                                                         {"mainUnit", NSString::stringWithString("meter")},
                                                         {"unitsArray", units}});
  auto plain = alloc<HXQuantity>()->initWithDictionaryMetRequirements(dictionary, {});
  EXPECT_EQ(names(*plain), (std::vector<std::string>{"millimeter", "meter"}));
  auto imperial = alloc<HXQuantity>()->initWithDictionaryMetRequirements(dictionary, {"imperial"});
  EXPECT_EQ(names(*imperial), (std::vector<std::string>{"millimeter", "inch", "meter"}));
  auto all = alloc<HXQuantity>()->initWithDictionaryMetRequirements(dictionary, {"imperial", "more"});
  EXPECT_EQ(names(*all), (std::vector<std::string>{"millimeter", "inch", "meter", "furlong"}));
  EXPECT_EQ(units->count(), 4u) << "the resource array is left whole";
  EXPECT_FALSE(alloc<HXQuantity>()->initWithDictionaryMetRequirements(nullptr, {}));
}
