/*
 * Implements dates as one double counted from the reference date, so comparing, hashing and
 * differences work on that number directly. Only the current time and the description go through
 * 1970: the clock's value is shifted down on the way in, and the description shifts it back,
 * splits it into days and seconds of the day, and turns the days into a calendar date.
 */
#include "Platform/Foundation/NSDate.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <functional>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumberText.h"

NS_REGISTER_CLASS(NSDate);

namespace {

struct CivilDate {
  long long year;
  unsigned month, day;
};

// The proleptic Gregorian date of a count of days since 1970-01-01 (any count, no library limits).
CivilDate civilFromDays(long long days) {
  // Moves day 0 to 0000-03-01. With years that start in March, the leap day is the last day of the
  // year and month lengths follow one formula.
  days += 719468;
  // Eras are 400 years of 146097 days. The adjustment rounds down for negative counts, which keeps
  // dayOfEra within 0 to 146096.
  const long long era = (days >= 0 ? days : days - 146096) / 146097;
  const long long dayOfEra = days - era * 146097;
  const long long yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const long long dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  // Months count from March as 0. For day 0 of 1970, dayOfYear is 306 and mp is 10, which gives
  // day 1, month 1, and the year is raised by one because January ends the March-based year.
  const long long mp = (5 * dayOfYear + 2) / 153;
  const unsigned day = static_cast<unsigned>(dayOfYear - (153 * mp + 2) / 5 + 1);
  const unsigned month = static_cast<unsigned>(mp < 10 ? mp + 3 : mp - 9);
  return {yearOfEra + era * 400 + (month <= 2 ? 1 : 0), month, day};
}

}  // namespace

NSTimeInterval NSDate::timeIntervalSinceReferenceDateNow() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  return std::chrono::duration<double>(now).count() - NSTimeIntervalSince1970;
}

Ref<NSDate> NSDate::date() { return alloc<NSDate>(timeIntervalSinceReferenceDateNow()); }

Ref<NSDate> NSDate::dateWithTimeIntervalSinceNow(NSTimeInterval seconds) {
  return alloc<NSDate>(timeIntervalSinceReferenceDateNow() + seconds);
}

NSTimeInterval NSDate::timeIntervalSinceDate(const Ref<NSDate>& other) const {
  return other ? seconds_ - other->seconds_ : 0;
}

NSComparisonResult NSDate::compare(const Ref<NSDate>& other) const {
  // Nil sorts before every date.
  if (!other) return NSOrderedDescending;
  return NSCompareValues(seconds_, other->seconds_);
}

Ref<NSDate> NSDate::earlierDate(const Ref<NSDate>& other) const {
  auto me = std::const_pointer_cast<NSDate>(self<NSDate>());
  // Equal dates, like nil, give the receiver.
  return other && other->seconds_ < seconds_ ? other : me;
}

Ref<NSDate> NSDate::laterDate(const Ref<NSDate>& other) const {
  auto me = std::const_pointer_cast<NSDate>(self<NSDate>());
  return other && other->seconds_ > seconds_ ? other : me;
}

std::string NSDate::description() const {
  // Seconds since 1970, saturated, so that absurd dates still print instead of overflowing.
  const long long total = NSNumberText::saturatingLongLong(std::floor(timeIntervalSince1970()));
  long long days = total / 86400, rest = total % 86400;
  // Division truncates toward zero, so times before 1970 need a borrowed day: -1 becomes day -1
  // with 86399 seconds left, printed as 1969-12-31 23:59:59.
  if (rest < 0) {
    rest += 86400;
    --days;
  }
  const CivilDate d = civilFromDays(days);
  char text[96];
  std::snprintf(text, sizeof text, "%04lld-%02u-%02u %02lld:%02lld:%02lld +0000", d.year, d.month, d.day, rest / 3600,
                rest / 60 % 60, rest % 60);
  return text;
}

bool NSDate::isEqual(const NSObject* other) const {
  const auto* date = dynamic_cast<const NSDate*>(other);
  return date && date->seconds_ == seconds_;
}

std::size_t NSDate::hash() const { return std::hash<double>()(seconds_); }
