/*
 * Converts between dates and calendar components, counts the difference between two dates, and
 * gives the length of a month. Each calculation asks NSICUDates for an ICU calendar built from
 * timeZone_ and locale_, so a changed time zone takes effect from the next call. Differences go
 * through DifferenceCounter, which corrects an estimated count by moving the start date and
 * comparing the result with the end. The larger units are settled first, and what they leave over
 * is passed down to the smaller ones.
 */
#include "Platform/Foundation/NSCalendar.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSICUDates.h"

NS_REGISTER_CLASS(NSDateComponents);
NS_REGISTER_CLASS(NSCalendar);

namespace {

constexpr double kMillisecondsPerDay = 86400000.0;
// An estimate of a count is off by a few at most (a month's length, a change of clock); a search
// that has not settled after this many steps is given up rather than run on.
constexpr int kMostAdjustments = 64;

// Converting a double outside the range to int32_t is undefined behaviour, so such values stop at
// the nearest limit (3e9 gives 2147483647) and NaN gives 0.
int32_t clampedToInt32(double value) {
  if (!(value == value)) return 0;
  if (value >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Counts, on one calendar, from a start date: the moment `months` months and then `days` days
// after it.
class DifferenceCounter {
 public:
  // The calendar is borrowed and must outlive the counter. Its time is set anew in each call of
  // after and field, so those calls do not depend on one another.
  DifferenceCounter(icu::GregorianCalendar& calendar, UDate start) : calendar_(calendar), start_(start) {}

  // Months go first, and the order matters: 30 January 2023 plus one month is 28 February, and two
  // days more is 2 March, whereas days first would give 1 March. Both counts are added from the
  // start in one step, so 31 January plus two months is 31 March, not 28 March.
  UDate after(int64_t months, int64_t days) {
    UErrorCode status = U_ZERO_ERROR;
    calendar_.setTime(start_, status);
    if (months != 0) calendar_.add(UCAL_MONTH, clampedToInt32(static_cast<double>(months)), status);
    if (days != 0) calendar_.add(UCAL_DATE, clampedToInt32(static_cast<double>(days)), status);
    UDate result = calendar_.getTime(status);
    return U_FAILURE(status) ? start_ : result;
  }

  // The largest n (the smallest, counting backwards) from the estimate such that
  // reach(n) does not pass the end.
  template <class Reach>
  static int64_t settle(int64_t n, UDate end, bool forward, Reach reach) {
    // Pulls back an estimate that goes too far. From 31 January to 1 March 2023 the month estimate
    // is 2, which reaches 31 March, so n drops to 1 (28 February).
    for (int i = 0; i < kMostAdjustments; ++i) {
      const bool passed = forward ? reach(n) > end : reach(n) < end;
      if (!passed) break;
      n += forward ? -1 : 1;
    }
    // Moves on while one more step still fits. From noon to noon across a 23-hour day, the day
    // estimate is 0, but reach(1) equals the end exactly, so n becomes 1.
    for (int i = 0; i < kMostAdjustments; ++i) {
      const int64_t next = n + (forward ? 1 : -1);
      const bool passes = forward ? reach(next) > end : reach(next) < end;
      if (passes) break;
      n = next;
    }
    return n;
  }

  int32_t field(UDate at, UCalendarDateFields f) {
    UErrorCode status = U_ZERO_ERROR;
    calendar_.setTime(at, status);
    int32_t value = calendar_.get(f, status);
    return U_FAILURE(status) ? 0 : value;
  }

 private:
  icu::GregorianCalendar& calendar_;
  UDate start_;
};

}  // namespace

Ref<NSCalendar> NSCalendar::currentCalendar() {
  return alloc<NSCalendar>()->initWithCalendarIdentifier(NSCalendarIdentifierGregorian);
}

Ref<NSCalendar> NSCalendar::initWithCalendarIdentifier(const std::string& identifier) {
  if (!super::init() || identifier != NSCalendarIdentifierGregorian) return nullptr;
  timeZone_ = NSTimeZone::localTimeZone();
  locale_ = NSLocale::currentLocale();
  return self<NSCalendar>();
}

void NSCalendar::setTimeZone(const Ref<NSTimeZone>& zone) {
  // A nil zone is ignored because the calculations dereference timeZone_ without a check.
  if (zone) timeZone_ = zone;
}

Ref<NSDateComponents> NSCalendar::componentsFromDateToDateOptions(unsigned long units, const Ref<NSDate>& from,
                                                                  const Ref<NSDate>& to, unsigned long) const {
  auto components = alloc<NSDateComponents>();
  auto calendar = NSICUDates::prolepticGregorianCalendar(*timeZone_, *locale_);
  if (!from || !to || !calendar) return components;
  const UDate start = NSICUDates::udate(*from), end = NSICUDates::udate(*to);
  if (!std::isfinite(start) || !std::isfinite(end)) return components;
  const bool forward = end >= start;
  DifferenceCounter counter(*calendar, start);

  int64_t months = 0;
  if (units & (NSCalendarUnitYear | NSCalendarUnitMonth)) {
    // Uses only the year and month fields, so the day and time can make it one too many. From 29
    // February 2020 to 28 February 2024 it is 48; settling gives 47, which becomes 3 years and 11
    // months.
    const int64_t estimate =
        (int64_t(counter.field(end, UCAL_EXTENDED_YEAR)) - counter.field(start, UCAL_EXTENDED_YEAR)) * 12 +
        (int64_t(counter.field(end, UCAL_MONTH)) - counter.field(start, UCAL_MONTH));
    months = DifferenceCounter::settle(estimate, end, forward, [&](int64_t n) { return counter.after(n, 0); });
    const bool bothAsked = (units & NSCalendarUnitYear) && (units & NSCalendarUnitMonth);
    if (bothAsked) {
      // Truncating division keeps both parts on the side of the difference's sign.
      components->setYear(static_cast<NSInteger>(months / 12));
      components->setMonth(static_cast<NSInteger>(months % 12));
    } else if (units & NSCalendarUnitYear) {
      // Years alone count whole years of 12 months.
      months =
          DifferenceCounter::settle(estimate / 12, end, forward, [&](int64_t n) { return counter.after(12 * n, 0); }) *
          12;
      // Here months is a multiple of 12, so the smaller units below are measured from the last
      // whole year.
      components->setYear(static_cast<NSInteger>(months / 12));
    } else {
      components->setMonth(static_cast<NSInteger>(months));
    }
  }

  // Weeks and days are counted together, as days: a week is exactly 7 of them.
  int64_t days = 0;
  if (units & (NSCalendarUnitWeek | NSCalendarUnitDay)) {
    const UDate afterMonths = counter.after(months, 0);
    const auto estimate = static_cast<int64_t>(std::trunc((end - afterMonths) / kMillisecondsPerDay));
    days = DifferenceCounter::settle(estimate, end, forward, [&](int64_t n) { return counter.after(months, n); });
    // Division truncates towards zero, so 17 days split into 2 weeks and 3 days, and -17 into -2
    // and -3.
    const int64_t weeks = (units & NSCalendarUnitWeek) ? days / 7 : 0;
    if (units & NSCalendarUnitWeek) components->setWeek(static_cast<NSInteger>(weeks));
    if (units & NSCalendarUnitDay) {
      components->setDay(static_cast<NSInteger>(days - 7 * weeks));
    } else {
      // Without a day unit the odd days must stay in the remainder: of 17 days only 14 are used
      // up, and the other 3 show up as 72 hours if hours are asked for.
      days = 7 * weeks;
    }
  }

  // What is left is elapsed time.
  double rest = (end - counter.after(months, days)) / 1000.0;
  // Each call removes what it counted from rest, so the calls must run from the largest unit down:
  // 3725 seconds give 1 hour, 2 minutes and 5 seconds. Without hours, the minutes take them in and
  // become 62. A negative rest gives counts of zero or below.
  auto take = [&rest](double unit) {
    const double n = std::trunc(rest / unit);
    rest -= n * unit;
    return static_cast<NSInteger>(n);
  };
  if (units & NSCalendarUnitHour) components->setHour(take(3600));
  if (units & NSCalendarUnitMinute) components->setMinute(take(60));
  if (units & NSCalendarUnitSecond) components->setSecond(take(1));
  return components;
}

Ref<NSDateComponents> NSCalendar::componentsFromDate(unsigned long units, const Ref<NSDate>& date) const {
  auto components = alloc<NSDateComponents>();
  auto calendar = NSICUDates::prolepticGregorianCalendar(*timeZone_, *locale_);
  if (!date || !calendar) return components;
  UErrorCode status = U_ZERO_ERROR;
  calendar->setTime(NSICUDates::udate(*date), status);
  auto get = [&](UCalendarDateFields field) -> NSInteger {
    const int32_t value = calendar->get(field, status);
    return U_FAILURE(status) ? NSDateComponentUndefined : value;
  };
  if (units & NSCalendarUnitYear) components->setYear(get(UCAL_EXTENDED_YEAR));
  if (units & NSCalendarUnitMonth) components->setMonth(get(UCAL_MONTH) + 1);
  if (units & NSCalendarUnitDay) components->setDay(get(UCAL_DATE));
  // UCAL_HOUR_OF_DAY runs from 0 to 23, while UCAL_HOUR would give the 12-hour clock.
  if (units & NSCalendarUnitHour) components->setHour(get(UCAL_HOUR_OF_DAY));
  if (units & NSCalendarUnitMinute) components->setMinute(get(UCAL_MINUTE));
  if (units & NSCalendarUnitSecond) components->setSecond(get(UCAL_SECOND));
  return components;
}

Ref<NSDate> NSCalendar::dateFromComponents(const Ref<NSDateComponents>& components) const {
  auto calendar = NSICUDates::prolepticGregorianCalendar(*timeZone_, *locale_);
  if (!components || !calendar) return nullptr;
  auto value = [](NSInteger v, int32_t undefined) {
    return v == NSDateComponentUndefined ? undefined : clampedToInt32(static_cast<double>(v));
  };
  // Drops the time the calendar already holds; otherwise fields not set below, such as the
  // milliseconds, would leak into the result.
  calendar->clear();
  calendar->set(UCAL_EXTENDED_YEAR, value(components->year(), 1));
  // ICU numbers months from 0, so component 1 becomes 0 for January.
  calendar->set(UCAL_MONTH, value(components->month(), 1) - 1);
  calendar->set(UCAL_DATE, value(components->day(), 1));
  calendar->set(UCAL_HOUR_OF_DAY, value(components->hour(), 0));
  calendar->set(UCAL_MINUTE, value(components->minute(), 0));
  calendar->set(UCAL_SECOND, value(components->second(), 0));
  UErrorCode status = U_ZERO_ERROR;
  // Setting fields only stores them; the moment is computed here, so this is where a failure
  // shows.
  const UDate at = calendar->getTime(status);
  return U_FAILURE(status) ? nullptr : NSICUDates::dateOfUDate(at);
}

NSRange NSCalendar::rangeOfUnitInUnitForDate(unsigned long smaller, unsigned long larger,
                                             const Ref<NSDate>& date) const {
  auto calendar = NSICUDates::prolepticGregorianCalendar(*timeZone_, *locale_);
  if (smaller != NSCalendarUnitDay || larger != NSCalendarUnitMonth || !date || !calendar)
    return NSMakeRange(NSNotFound, 0);
  UErrorCode status = U_ZERO_ERROR;
  calendar->setTime(NSICUDates::udate(*date), status);
  // The maximum for the month of this very date, such as 29 in February 2024.
  const int32_t length = calendar->getActualMaximum(UCAL_DATE, status);
  return U_FAILURE(status) ? NSMakeRange(NSNotFound, 0) : NSMakeRange(1, static_cast<NSUInteger>(length));
}
