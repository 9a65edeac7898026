/*
 * Follows exchange rates from a downloaded XML document to the currency quantity that a converter
 * model shows. Date checks decide when a download is due; an updater turns the document into units
 * whose factors are euros per unit, stores it and reads it back; the model then inserts, replaces
 * or drops the resulting quantity and posts a reload notification. Hiding choices live in a state
 * object looked up by quantity name, so they outlast a replaced quantity. They have to be set
 * before the quantity is handed over, because trimming happens at that moment.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/converters/HXExchangeRateParser.h"
#include "Classes/converters/HXExchangeRateUpdater.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Platform/Foundation/NSAtomicFile.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/converters/ConverterTestSupport.h"

namespace {
// 2026-12-14 is a Monday; times are Central European (winter: UTC+1).
Ref<NSDate> cet(int dayOfDecember, int hour, int minute = 0) {
  // 2026-12-14 00:00 UTC is 1797206400 seconds after 1970.
  const double utc = 1797206400.0 + (dayOfDecember - 14) * 86400.0 + (hour - 1) * 3600.0 + minute * 60.0;
  // Hour 0 gives 23:00 UTC of the previous day, so cet(17, 0) is midnight at the start of Thursday
  // in local time.
  return NSDate::dateWithTimeIntervalSince1970(utc);
}

Ref<HXUnitForConverter> unit(const std::string& name, const std::string& abbreviation) {
  auto u = alloc<HXUnitForConverter>()->init();
  u->setUnitName(name);
  u->setStoredUnitAbbreviation(abbreviation);
  return u;
}

Ref<HXQuantity> named(const std::string& name) {
  auto q = alloc<HXQuantity>()->init();
  q->setQuantityName(name);
  return q;
}

class HXExchangeRateTest : public ConverterTest {
 protected:
  static std::string factorOf(const HXQuantity& currency, const std::string& code) {
    auto u = currency.unitWithAbbreviation(code);
    return u && u->unitConversionString() ? *u->unitConversionString() : "none";
  }
};
}  // namespace

// An index names the weekday whose 16:00 was passed last, 1 for Monday to 5 for Friday. Monday
// 15:00 therefore still gives 5, Monday 16:00 gives 1, and the weekend stays at 5.
TEST_F(HXExchangeRateTest, BusinessDayIndexes) {
  struct Case {
    int day, hour;
    NSInteger index;
  };
  // Sunday 13 … Saturday 19 December 2026, before and from 16:00.
  const Case cases[] = {
      {13, 15, 5}, {13, 16, 5}, {14, 15, 5}, {14, 16, 1}, {15, 15, 1}, {15, 16, 2}, {16, 10, 2},
      {16, 17, 3}, {17, 0, 3},  {17, 23, 4}, {18, 15, 4}, {18, 16, 5}, {19, 9, 5},  {19, 20, 5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(UnitConverterModel::lastBusinessWeekdayOfDate(cet(c.day, c.hour)), c.index) << c.day << " " << c.hour;
  }
  EXPECT_EQ(UnitConverterModel::lastBusinessWeekdayOfDate(nullptr), NSNotFound);
}

// The index repeats from week to week, so the elapsed time counts too. Index 5 covers the longest
// stretch, Friday 16:00 to Monday 16:00, which is exactly three days; a larger gap in either
// direction must belong to another period. Tuesday the 15th and Tuesday the 22nd at 10:00 both
// have index 1, and a download is still due.
TEST_F(HXExchangeRateTest, WhenADownloadIsDue) {
  struct Case {
    Ref<NSDate> now, last;
    bool due;
    const char* why;
  };
  const Case cases[] = {
      {cet(14, 9), cet(11, 17), false, "Friday 17:00 to Monday 09:00: both index 5"},
      {cet(14, 16, 5), cet(11, 17), true, "Monday 16:05 has index 1"},
      {cet(15, 15, 59), cet(15, 10), false, "Tuesday before 16:00: both index 1"},
      {cet(15, 16), cet(15, 10), true, "Tuesday 16:00 has index 2"},
      {cet(22, 10), cet(15, 10), true, "a week later on the same index"},
      {cet(15, 10), cet(22, 10), true, "a last update in the future by more than three days"},
      {cet(15, 10), nullptr, true, "no stored date"},
      {nullptr, cet(15, 10), true, "no current date"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(UnitConverterModel::dateHasDifferentBusinessDayFromDate(c.now, c.last), c.due) << c.why;
}

// A factor is one divided by the rate per euro, kept as text with fifteen decimals: 1 / 1.25 gives
// 0.800000000000000. The euro is the main unit and has the plain factor 1.
TEST_F(HXExchangeRateTest, SampleFeedGivesTheFactors) {
  auto updater = alloc<HXExchangeRateUpdater>()->init();
  auto currency = updater->processedCurrencyQuantityWithoutUserHidingWithData(readTestData("eurofxref-sample.xml"));
  ASSERT_TRUE(currency);
  EXPECT_EQ(currency->quantityName(), "Currency");
  EXPECT_EQ(currency->mainUnit()->unitName(), "euro");
  EXPECT_EQ(factorOf(*currency, "EUR"), "1");
  EXPECT_EQ(factorOf(*currency, "USD"), "0.800000000000000");  // rate 1.25
  EXPECT_EQ(factorOf(*currency, "JPY"), "0.006250000000000");
  EXPECT_EQ(factorOf(*currency, "GBP"), "1.250000000000000") << "codes match in any letter case";
  EXPECT_EQ(factorOf(*currency, "IDR"), "0.000062500000000");
  // These currencies stay in the list without a factor. Reading it as a number gives NaN, so a
  // conversion yields no data instead of a wrong amount.
  for (const char* noData : {"SEK", "NOK", "INR", "AUD"}) {
    EXPECT_EQ(factorOf(*currency, noData), "none") << noData;
    EXPECT_TRUE(std::isnan(currency->unitWithAbbreviation(noData)->unitConversion()));
  }
  EXPECT_NEAR(currency->unitWithAbbreviation("CHF")->unitConversion(), 1 / 0.9375, 1e-15);
  // 10 US dollars are 8 euros, or 6.4 pounds sterling.
  const NSInteger usd = currency->indexOfUnitWithAbbreviation("USD"),
                  gbp = currency->indexOfUnitWithAbbreviation("GBP");
  EXPECT_NEAR(currency->quantityOfUnitAtIndexConvertedToUnitAtIndex(10, usd, gbp), 6.4, 1e-12);
  // Sorted by name, ignoring case; every currency of the list is there, with or without data.
  const auto names = currency->allUnitNamesPlural(false);
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return strcasecmp(a.c_str(), b.c_str()) < 0;
  }));
  EXPECT_EQ(names.size(), 31u);
}

TEST_F(HXExchangeRateTest, TheCurrencyQuantityEntersTheList) {
  auto model = alloc<UnitConverterModel>()->init();
  for (const char* name : {"Area", "charge", "Length"}) model->quantityArray().push_back(named(name));
  int posts = 0;
  // The block holds a reference to the local counter, so the observer has to be removed before the
  // test returns. Naming the model as object keeps posts by other senders out of the count.
  auto token = NSNotificationCenter::defaultCenter()->addObserverForNameObjectUsingBlock(
      HXUnitConverterShouldReloadNotification, model, [&](const Ref<NSNotification>&) { ++posts; });

  auto currency = named("Currency");
  currency->setMainUnitName(std::string("euro"));
  for (auto& u : {unit("euro", "EUR"), unit("US dollar", "USD"), unit("pound sterling", "GBP")})
    currency->addUnitSort(u, false);
  // Lower-case comparison matters here: in plain byte order the capital C of Currency would come
  // before charge, and the index would be 1.
  model->setOrReplaceCurrenciesWithQuantity(currency);
  EXPECT_EQ(model->indexOfCurrencyQuantity(), 2) << "between charge and Length: names compare in lower case";
  EXPECT_EQ(posts, 1);

  auto replacement = named("Currency");
  replacement->setMainUnitName(std::string("euro"));
  replacement->addUnitSort(unit("euro", "EUR"), false);
  replacement->addUnitSort(unit("US dollar", "USD"), false);
  auto state = model->createOrReturnStateForQuantityWithName("Currency");
  // The unit is hidden in the state while the replacement still holds it. The handover below trims
  // the replacement object itself, which is why it can be inspected afterwards.
  state->setUnitNameToHidden("US dollar", true);
  model->setOrReplaceCurrenciesWithQuantity(replacement);
  EXPECT_EQ(model->quantityArray().size(), 4u);
  EXPECT_EQ(model->quantityArray()[2], replacement) << "replaced in place";
  EXPECT_EQ(replacement->allUnitNamesPlural(false), std::vector<std::string>{"euro"})
      << "hidden currencies are trimmed";
  EXPECT_EQ(posts, 2);

  state->setHiddenBySpecificSetting(true);
  model->setOrReplaceCurrenciesWithQuantity(replacement);
  EXPECT_EQ(model->indexOfCurrencyQuantity(), NSNotFound);
  EXPECT_EQ(posts, 3) << "the reload is posted also when the quantity goes";
  // With null there is no change to announce, so the count stays at 3.
  model->setOrReplaceCurrenciesWithQuantity(nullptr);
  EXPECT_EQ(posts, 3);
  NSNotificationCenter::defaultCenter()->removeObserver(token);
}

TEST_F(HXExchangeRateTest, StoredDocumentIsWrittenAtomicallyAndReadBack) {
  auto updater = alloc<HXExchangeRateUpdater>()->init();
  const std::string document = readTestData("eurofxref-sample.xml");
  auto date = NSDate::dateWithTimeIntervalSinceReferenceDate(787100000.5);
  ASSERT_TRUE(updater->saveResponseDataDate(document, date));
  const auto leftovers =
      std::distance(std::filesystem::directory_iterator(documents_), std::filesystem::directory_iterator());
  EXPECT_EQ(leftovers, 1) << "no temporary file stays behind";

  auto reader = alloc<HXExchangeRateUpdater>()->init();
  reader->readResponseFromDisk();
  EXPECT_EQ(reader->latestCompleteResponseData(), document);
  ASSERT_TRUE(reader->lastUpdateDate());
  EXPECT_EQ(reader->lastUpdateDate()->timeIntervalSinceReferenceDate(), 787100000.5);

  // A file that is no keyed archive counts as missing: nothing changes.
  ASSERT_TRUE(NSAtomicFile::writeBytes(HXExchangeRateUpdater::pathForCurrencyData(), "<not an archive/>"));
  // A failed read keeps what the reader already holds, while the fresh updater below has nothing
  // to fall back on and stays empty.
  reader->readResponseFromDisk();
  EXPECT_EQ(reader->latestCompleteResponseData(), document);
  auto fresh = alloc<HXExchangeRateUpdater>()->init();
  fresh->readResponseFromDisk();
  EXPECT_FALSE(fresh->latestCompleteResponseData());
  EXPECT_FALSE(fresh->lastUpdateDate());
  EXPECT_FALSE(fresh->sortedCurrencyNamesPlural(false));
}

TEST_F(HXExchangeRateTest, TheModelAppliesTheStoredDocumentAtEveryBuild) {
  auto model = newModel();
  model->loadUnitConverter();
  EXPECT_EQ(model->indexOfCurrencyQuantity(), NSNotFound) << "no stored document: no currency quantity";
  // The name is listed although no quantity exists yet. Both iterators come from separate calls,
  // so the method has to return a reference to one stored vector.
  EXPECT_TRUE(std::find(model->allQuantityNamesNotHiddenByGeneralSettings().begin(),
                        model->allQuantityNamesNotHiddenByGeneralSettings().end(),
                        "Currency") != model->allQuantityNamesNotHiddenByGeneralSettings().end());
  ASSERT_TRUE(model->exchangeRateUpdater()->saveResponseDataDate(
      readTestData("eurofxref-sample.xml"), NSDate::dateWithTimeIntervalSinceReferenceDate(787100000)));
  // The same model is built a second time, so the stored document must be picked up at this build
  // and not just at the first one.
  model->loadUnitConverter();
  const NSInteger at = model->indexOfCurrencyQuantity();
  ASSERT_NE(at, NSNotFound);
  EXPECT_EQ(factorOf(*model->quantityArray()[static_cast<size_t>(at)], "USD"), "0.800000000000000");
  EXPECT_EQ(model->lastCurrencyUpdateDate()->timeIntervalSinceReferenceDate(), 787100000);
  auto names = model->unitNamesNotHiddenByGeneralSettingForQuantityNamePlural("currency", true);
  ASSERT_TRUE(names);
  EXPECT_EQ(names->size(), 31u);
  EXPECT_TRUE(std::find(names->begin(), names->end(), "US dollars") != names->end());
}
