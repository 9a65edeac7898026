// The currency operations of the converter's model: when the daily rates are due, and how the
// currency quantity enters the list.

#include <unicode/gregocal.h>
#include <unicode/timezone.h>

#include <cmath>
#include <memory>

#include "Classes/converters/HXExchangeRateUpdater.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_TextRules.h"

namespace {
// Dates further apart than three days always have a business day's publication between them.
constexpr double kThreeDays = 259200;
// The rates of a business day are published in the afternoon, Central European time.
constexpr int kPublicationHour = 16;
}  // namespace

// The updater is made on first use and given this model before anyone receives it. The other
// currency methods reach it through here, so none of them can meet a null updater.
Ref<HXExchangeRateUpdater> UnitConverterModel::exchangeRateUpdater() {
  if (!exchangeRateUpdater_) {
    exchangeRateUpdater_ = alloc<HXExchangeRateUpdater>()->init();
    exchangeRateUpdater_->setUnitConverterModel(self<UnitConverterModel>());
  }
  return exchangeRateUpdater_;
}

Ref<NSDate> UnitConverterModel::lastCurrencyUpdateDate() { return exchangeRateUpdater()->lastUpdateDate(); }

void UnitConverterModel::setLastCurrencyUpdateDate(const Ref<NSDate>& date) {
  exchangeRateUpdater()->setLastUpdateDate(date);
}

void UnitConverterModel::possiblyUpdateExchangeRates() {
  // When there is no last date the comparison answers true, so the first call starts an update.
  if (dateHasDifferentBusinessDayFromDate(NSDate::date(), lastCurrencyUpdateDate())) updateExchangeRates();
}

void UnitConverterModel::updateExchangeRates() { exchangeRateUpdater()->attemptUpdate(); }

bool UnitConverterModel::dateHasDifferentBusinessDayFromDate(const Ref<NSDate>& a, const Ref<NSDate>& b) {
  if (!a || !b) return true;
  const double apart = a->timeIntervalSinceDate(b);
  // Weekday indexes repeat every week, so they are compared only for dates at most three days
  // apart. The negated test also sends a NaN difference to true, which a plain "greater than"
  // would let through.
  if (!(std::fabs(apart) <= kThreeDays)) return true;
  return lastBusinessWeekdayOfDate(a) != lastBusinessWeekdayOfDate(b);
}

NSInteger UnitConverterModel::lastBusinessWeekdayOfDate(const Ref<NSDate>& date) {
  if (!date) return NSNotFound;
  UErrorCode status = U_ZERO_ERROR;
  // The calendar takes ownership of the time zone, so it must not be deleted here.
  icu::GregorianCalendar calendar(icu::TimeZone::createTimeZone("CET"), status);
  const double milliseconds = date->timeIntervalSince1970() * 1000.0;
  if (U_FAILURE(status) || !std::isfinite(milliseconds)) return 5;
  calendar.setTime(milliseconds, status);
  const int weekday = calendar.get(UCAL_DAY_OF_WEEK, status);  // Sunday 1 … Saturday 7
  const int hour = calendar.get(UCAL_HOUR_OF_DAY, status);
  if (U_FAILURE(status)) return 5;
  // Tuesday is 3, giving 1 (Monday) before 16:00 and 2 from then on. Monday morning gives 0,
  // Saturday 5 or 6 and Sunday -1 or 0; whatever falls outside 1 to 5 becomes Friday's 5. Rates of
  // Friday 17:00 are therefore still current on Monday at 10:00, and due for renewal at 16:00.
  const int index = weekday - 2 + (hour >= kPublicationHour ? 1 : 0);
  return index >= 1 && index <= 5 ? index : 5;
}

NSInteger UnitConverterModel::indexOfCurrencyQuantity() const {
  for (size_t i = 0; i < quantityArray_.size(); ++i) {
    if (NSString_QVAdditions::lowercase(quantityArray_[i]->quantityName()) == "currency")
      return static_cast<NSInteger>(i);
  }
  return NSNotFound;
}

void UnitConverterModel::setOrReplaceCurrenciesWithQuantity(const Ref<HXQuantity>& quantity) {
  if (!quantity) return;
  auto state = createOrReturnStateForQuantityWithName("Currency");
  // The new quantity is trimmed before it enters the list, so the list does not show units the
  // state excludes.
  quantity->trimWithState(*state);
  const NSInteger current = indexOfCurrencyQuantity();
  if (state->hiddenBySpecificSetting()) {
    if (current != NSNotFound) quantityArray_.erase(quantityArray_.begin() + current);
  } else if (current == NSNotFound) {
    // The walk stops at the first name after "currency", ignoring case, which relies on the list
    // being in alphabetical order: between "Area" and "Energy", for instance. An existing entry is
    // replaced in its place instead.
    auto at = quantityArray_.begin();
    while (at != quantityArray_.end() && NSString_QVAdditions::lowercase((*at)->quantityName()) <= "currency") ++at;
    quantityArray_.insert(at, quantity);
  } else {
    quantityArray_[static_cast<size_t>(current)] = quantity;
  }
  // Posted after the list has changed, so observers read the new contents. It is also sent when
  // the quantity is hidden and there was nothing to remove.
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(HXUnitConverterShouldReloadNotification,
                                                                    self<UnitConverterModel>());
}

std::optional<std::vector<std::string>> UnitConverterModel::allCurrencyUnitNamesPlural(bool plural) {
  return exchangeRateUpdater()->sortedCurrencyNamesPlural(plural);
}
