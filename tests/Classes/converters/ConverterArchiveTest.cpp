/*
 * Sends converter units, quantities and quantity states through an archive and back and checks
 * what survives. Each test fills an object through its setters, passes it to converterRoundTrip
 * and then reads the getters of the copy. The copy is asserted first, so a failed read ends the
 * test before anything dereferences it.
 */
#include <gtest/gtest.h>

#include "Classes/converters/HXQuantity.h"
#include "Classes/converters/HXQuantityState.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/converters/ConverterTestSupport.h"
#include "tests/support/RoundTrip.h"

namespace {
// One set serves all the round trips here, so it names nested classes too: a quantity brings its
// units along, and a unit can carry an NSNumber or an NSString as its zero offset.
const std::set<std::string> kConverterClasses = {"HXQuantity",     "HXUnitForConverter", "HXQuantityState", "NSArray",
                                                 "NSMutableArray", "NSString",           "NSNumber",        "NSSet",
                                                 "NSMutableSet"};

template <class T>
Ref<T> converterRoundTrip(const Ref<NSObject>& object) {
  return roundTrip<T>(object, kConverterClasses);
}
}  // namespace

TEST(ConverterArchives, UnitsKeepTheirFiveFields) {
  auto fahrenheit = makeUnit("degree Fahrenheit", "0.55555555555555558", NSNumber::numberWithInt(32));
  fahrenheit->setStoredPluralUnitName("degrees Fahrenheit");
  fahrenheit->setStoredUnitAbbreviation("°F");
  // Set to 4 so that the 0 read from the copy shows the field was dropped.
  fahrenheit->setCustomSortOrder(4);
  auto back = converterRoundTrip<HXUnitForConverter>(fahrenheit);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->unitName(), "degree Fahrenheit");
  EXPECT_EQ(back->storedPluralUnitName(), "degrees Fahrenheit");
  EXPECT_EQ(back->storedUnitAbbreviation(), "°F");
  // Compared as text: the factor comes back as the string it was given, with no digit lost through
  // a double.
  EXPECT_EQ(back->unitConversionString(), "0.55555555555555558");
  EXPECT_EQ(back->zeroOffset(), 32);
  EXPECT_EQ(back->customSortOrder(), 0) << "the sort order is not archived";

  // Absent fields stay absent: no plural, no abbreviation, no factor, an offset given as text.
  auto plain =
      converterRoundTrip<HXUnitForConverter>(makeUnit("smoot", std::nullopt, NSString::stringWithString("2.5")));
  ASSERT_TRUE(plain);
  EXPECT_FALSE(plain->storedPluralUnitName());
  EXPECT_FALSE(plain->storedUnitAbbreviation());
  EXPECT_FALSE(plain->unitConversionString());
  // The offset went in as the string "2.5", and zeroOffset reads it as a number just as it reads
  // the NSNumber 32 above.
  EXPECT_EQ(plain->zeroOffset(), 2.5);
}

TEST(ConverterArchives, QuantitiesAndStates) {
  auto length = alloc<HXQuantity>()->init();
  length->setQuantityName("Length");
  length->setMainUnitName(std::string("meter"));
  length->addUnitSort(makeUnit("meter", "1"), false);
  length->addUnitSort(makeUnit("league", "4828.032"), false);
  auto back = converterRoundTrip<HXQuantity>(length);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->quantityName(), "Length");
  EXPECT_EQ(back->mainUnitName(), "meter");
  // Comparing vectors checks the order too: meter was added before league and stays first.
  EXPECT_EQ(back->allUnitNamesPlural(false), (std::vector<std::string>{"meter", "league"}));
  EXPECT_EQ(back->unitWithName("league")->unitConversion(), 4828.032);

  auto mine = alloc<HXQuantity>()->init();
  mine->setQuantityName("Length");
  auto mineBack = converterRoundTrip<HXQuantity>(mine);
  ASSERT_TRUE(mineBack);
  EXPECT_FALSE(mineBack->mainUnitName()) << "a user quantity has no main unit";

  auto state = alloc<HXQuantityState>()->init();
  state->setLeftSelectedUnitName("meter");
  state->setRightSelectedUnitName("league");
  state->setHiddenBySpecificSetting(true);
  state->setUnitNameToHidden("foot", true);
  state->setUnitNameToHidden("yard", true);
  auto stateBack = converterRoundTrip<HXQuantityState>(state);
  ASSERT_TRUE(stateBack);
  EXPECT_EQ(stateBack->leftSelectedUnitName(), "meter");
  EXPECT_EQ(stateBack->rightSelectedUnitName(), "league");
  EXPECT_TRUE(stateBack->hiddenBySpecificSetting());
  EXPECT_EQ(stateBack->unitNamesHiddenBySpecificSetting(), (std::set<std::string>{"foot", "yard"}));
}
