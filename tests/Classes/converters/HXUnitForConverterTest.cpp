/*
 * Checks a single unit: the names and abbreviations it shows, the factor and offset it converts
 * with, and its creation from a dictionary, copying and resetting. Plural and abbreviation are
 * derived from the name unless stored text replaces them. Factors are kept as text and read as
 * numbers, with NaN for text that gives no usable factor; a conversion carries that NaN on to its
 * result. Spelling depends on the locale read from the environment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/converters/HXUnitForConverter.h"
#include "Classes/converters/NSString_QuantityString.h"
#include "Classes/converters/NSString_StringOps.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/converters/ConverterTestSupport.h"

// An "s" goes in front of " per" if the name has it, otherwise in front of a "(" or "[" marker,
// otherwise at the end.
TEST(HXUnitText, PluralRule) {
  const std::pair<const char*, const char*> cases[] = {
      {"meter", "meters"},
      {"mile per hour", "miles per hour"},
      {"gallon (US)", "gallons (US)"},
      {"cup [metric]", "cups [metric]"},
      {"gallon (US) per minute", "gallon (US)s per minute"},    // " per" decides even when a "(" comes first
      {"pint   (UK)", "pints   (UK)"},                          // white space before the marker is stepped over
      {"(odd) thing", "s(odd) thing"},                          // a marker at the very start
      {"foot", "foots"},                                        // irregular plurals are stored, not derived
      {"kilometer\u00a0per hour", "kilometer\u00a0per hours"},  // only an ordinary space makes " per"
      {"", "s"},
  };
  for (const auto& [name, plural] : cases) EXPECT_EQ(NSString_StringOps::hxPluralizedString(name), plural) << name;
}

// Just 1 takes the singular here: -1 gives "-1 days", whereas nameForAmount below treats -1 like
// 1.
TEST(HXUnitText, QuantityString) {
  const std::pair<NSInteger, const char*> cases[] = {{1, "1 day"}, {2, "2 days"}, {0, "0 days"}, {-1, "-1 days"}};
  for (const auto& [n, text] : cases)
    EXPECT_EQ(NSString_QuantityString::quantityStringWithNameQuantity("day", n), text);
}

TEST(HXUnitForConverter, NamesPluralsAndAbbreviations) {
  auto foot = makeUnit("foot");
  EXPECT_EQ(foot->pluralUnitName(), "foots");
  foot->setStoredPluralUnitName("feet");
  EXPECT_EQ(foot->pluralUnitName(), "feet");
  for (double amount : {1.0, -1.0}) EXPECT_EQ(foot->nameForAmount(amount), "foot") << amount;
  // The amount is compared without rounding, so 1.0000001 already takes the plural; NaN does too.
  for (double amount : {0.0, 2.0, 0.5, 1.0000001, double(NAN)})
    EXPECT_EQ(foot->nameForAmount(amount), "feet") << amount;

  // The default is the first letter of each word in lower case, and a run of white space counts as
  // one gap. Å takes two bytes in UTF-8, so it has to be read and lowered as a whole character.
  const std::pair<const char*, const char*> abbreviations[] = {
      {"Cubic Foot", "cf"},         {"Meter", "m"},          {"light   year", "ly"},
      {" Nautical\n\tMile ", "nm"}, {"Ångström unit", "åu"}, {"", ""},
  };
  for (const auto& [name, abbreviation] : abbreviations)
    EXPECT_EQ(makeUnit(name)->defaultAbbreviation(), abbreviation) << name;

  auto cubicFoot = makeUnit("Cubic Foot");
  cubicFoot->setStoredUnitAbbreviation("");
  EXPECT_EQ(cubicFoot->unitAbbreviation(), "cf") << "an empty stored abbreviation falls back";
  cubicFoot->setStoredUnitAbbreviation("ft³");
  EXPECT_EQ(cubicFoot->unitAbbreviation(), "ft³");
}

TEST(HXUnitForConverter, DisplayNamesFollowTheTerritoryOfTheLocale) {
  struct Case {
    std::optional<std::string> lcAll, lang;
    bool usa;
  };
  const Case cases[] = {
      {std::nullopt, "en_US.UTF-8", true}, {std::nullopt, "en_GB.UTF-8", false}, {"en_US", "de_DE", true},
      {std::nullopt, "C", false},          {std::nullopt, std::nullopt, false},  {std::nullopt, "es_US@euro", true},
  };
  for (const auto& c : cases) {
    // LC_ALL outranks LANG, as the case of en_US with de_DE shows. LC_MEASUREMENT gets no value in
    // these cases, so that the setting of the machine running the test does not decide.
    ScopedEnvironment all("LC_ALL", c.lcAll), measurement("LC_MEASUREMENT", std::nullopt), lang("LANG", c.lang);
    EXPECT_EQ(UnitConverterModel::USA(), c.usa) << c.lang.value_or("-");
    const std::string shown =
        HXUnitForConverter::localizedStringWithUSEnglish("Meter, kilometer, parameter, Liter, milliliter");
    // The replacement works on parts of words, which is why parameter turns into parametre.
    EXPECT_EQ(shown, c.usa ? "Meter, kilometer, parameter, Liter, milliliter"
                           : "Metre, kilometre, parametre, Litre, millilitre");
  }
}

TEST(HXUnitForConverter, ConversionsByFactorAndOffset) {
  auto fahrenheit = makeUnit("degree Fahrenheit", "0.55555555555555558", NSNumber::numberWithInt(32));
  auto kelvin = makeUnit("kelvin", "1", NSString::stringWithString("273.15"));
  EXPECT_NEAR(fahrenheit->quantityOfMainUnitForQuantityOfMyUnit(212), 100, 1e-12);
  EXPECT_NEAR(fahrenheit->quantityOfMyUnitForQuantityOfMainUnit(-40), -40, 1e-12);
  EXPECT_NEAR(kelvin->quantityOfMyUnitForQuantityOfMainUnit(100), 373.15, 1e-12);
  // A target with an offset snaps a remainder below 1e-12 to exactly 0; one without never does.
  EXPECT_EQ(kelvin->quantityOfMyUnitForQuantityOfMainUnit(-273.15 + 1e-13), 0.0);
  EXPECT_EQ(makeUnit("meter")->quantityOfMyUnitForQuantityOfMainUnit(1e-13), 1e-13);
}

// Reading stops at the first character that no longer belongs to the number, so "2.5 m" gives 2.5.
// Zero is refused because converting from the main unit divides by the factor, and 1e999 because
// it is too large for a double.
TEST(HXUnitForConverter, FactorTextThatGivesNoUsableFactorMeansNoData) {
  const std::pair<std::optional<std::string>, double> cases[] = {
      {std::nullopt, NAN}, {"", NAN},      {"abc", NAN},        {"0", NAN},     {"0.000", NAN},
      {"1e999", NAN},      {"2.5 m", 2.5}, {" 0.3048", 0.3048}, {"-1.5", -1.5},
  };
  for (const auto& [text, factor] : cases) {
    auto u = makeUnit("thing", text);
    if (std::isnan(factor)) {
      EXPECT_TRUE(std::isnan(u->unitConversion())) << text.value_or("nil");
      EXPECT_TRUE(std::isnan(u->quantityOfMainUnitForQuantityOfMyUnit(3))) << text.value_or("nil");
      EXPECT_TRUE(std::isnan(u->quantityOfMyUnitForQuantityOfMainUnit(3))) << text.value_or("nil");
    } else {
      EXPECT_EQ(u->unitConversion(), factor) << *text;
    }
  }
  // An unreadable offset counts as 0, unlike an unreadable factor, which gives NaN.
  EXPECT_EQ(makeUnit("x", "1", NSString::stringWithString("no number"))->zeroOffset(), 0);
}

TEST(HXUnitForConverter, DictionaryCopyAndReset) {
  // Values may arrive as numbers or as text: the number 0.5 becomes the text "0.5", and the text
  // "-3" becomes the order -3.
  auto dictionary = NSDictionary::dictionaryWithEntries({
      {"name", NSString::stringWithString("degree Fahrenheit")},
      {"plural", NSString::stringWithString("degrees Fahrenheit")},
      {"abbreviation", NSString::stringWithString("°F")},
      {"conversion", NSNumber::numberWithDouble(0.5)},
      {"offset", NSNumber::numberWithInt(32)},
      {"customSortOrder", NSString::stringWithString("-3")},
  });
  auto f = alloc<HXUnitForConverter>()->initWithDictionary(dictionary);
  ASSERT_TRUE(f);
  EXPECT_EQ(f->unitConversionString(), "0.5");
  EXPECT_EQ(f->zeroOffset(), 32);
  EXPECT_EQ(f->customSortOrder(), -3);

  auto copy = cast<HXUnitForConverter>(f->copy());
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, f);
  EXPECT_EQ(copy->unitName(), "degree Fahrenheit");
  EXPECT_EQ(copy->storedPluralUnitName(), "degrees Fahrenheit");
  EXPECT_EQ(copy->unitAbbreviation(), "°F");
  EXPECT_EQ(copy->zeroOffset(), 32);
  EXPECT_EQ(copy->customSortOrder(), 0) << "the sort order is not copied";

  // A reset unit that is reused under another name keeps the 32 unless the offset is set anew.
  f->reset();
  EXPECT_EQ(f->unitName(), "");
  EXPECT_FALSE(f->unitConversionString());
  EXPECT_FALSE(f->storedPluralUnitName());
  EXPECT_FALSE(f->storedUnitAbbreviation());
  EXPECT_EQ(f->zeroOffset(), 32) << "the offset survives a reset";
}
