#pragma once
// The Gregorian calendar over ICU, proleptic (it never switches to the Julian rules, so 1582 has
// all its days), in the user's time zone and locale (NSLocale.h) as they were when it was made.
//
// A difference between two dates (componentsFromDateToDateOptions) counts each asked-for unit,
// largest first: the largest n such that the start plus n of that unit, added in one step after
// the larger units, is not after the end (for an end before the start, the same backwards, so the
// counts are negative). Adding months or years keeps the time of day on the clock and clamps the
// day to the month's length (31 January plus one month is 28 or 29 February); adding days keeps
// the time on the clock across a change of daylight-saving time; a week is 7 days. Years and
// months asked for together are counted as months and then split (12 months a year), so that a
// difference in years, months and days agrees with the one in months and days: 29 February 2020
// to 28 February 2024 is 3 years, 11 months and 30 days, or 47 months and 30 days.

#include <string>

#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSLocale.h"
#include "Platform/Foundation/NSRange.h"

enum NSCalendarUnit : unsigned long {
  NSCalendarUnitYear = 4,
  NSCalendarUnitMonth = 8,
  NSCalendarUnitDay = 16,
  NSCalendarUnitHour = 32,
  NSCalendarUnitMinute = 64,
  NSCalendarUnitSecond = 128,
  // Weeks of 7 days (the platform's old week unit).
  NSCalendarUnitWeek = 256,
};

// The value of a component that was not asked for.
inline constexpr NSInteger NSDateComponentUndefined = 2147483647;

inline constexpr const char* NSCalendarIdentifierGregorian = "gregorian";

class NSDateComponents : public NSObject {
  NS_CLASS(NSDateComponents, NSObject)
 public:
  NSInteger year() const { return year_; }
  void setYear(NSInteger v) { year_ = v; }
  NSInteger month() const { return month_; }
  void setMonth(NSInteger v) { month_ = v; }
  NSInteger week() const { return week_; }
  void setWeek(NSInteger v) { week_ = v; }
  NSInteger day() const { return day_; }
  void setDay(NSInteger v) { day_ = v; }
  NSInteger hour() const { return hour_; }
  void setHour(NSInteger v) { hour_ = v; }
  NSInteger minute() const { return minute_; }
  void setMinute(NSInteger v) { minute_ = v; }
  NSInteger second() const { return second_; }
  void setSecond(NSInteger v) { second_ = v; }

 private:
  NSInteger year_ = NSDateComponentUndefined;
  NSInteger month_ = NSDateComponentUndefined;
  NSInteger week_ = NSDateComponentUndefined;
  NSInteger day_ = NSDateComponentUndefined;
  NSInteger hour_ = NSDateComponentUndefined;
  NSInteger minute_ = NSDateComponentUndefined;
  NSInteger second_ = NSDateComponentUndefined;
};

class NSCalendar : public NSObject {
  NS_CLASS(NSCalendar, NSObject)
 public:
  static Ref<NSCalendar> currentCalendar();
  // Only the Gregorian calendar is known; any other identifier gives nil.
  Ref<NSCalendar> initWithCalendarIdentifier(const std::string& identifier);

  Ref<NSTimeZone> timeZone() const { return timeZone_; }
  void setTimeZone(const Ref<NSTimeZone>& zone);
  Ref<NSLocale> locale() const { return locale_; }

  // The difference from one date to the other in the units asked for (the rule above); the other
  // components are undefined. Options are accepted for the platform's form and change nothing.
  Ref<NSDateComponents> componentsFromDateToDateOptions(unsigned long units, const Ref<NSDate>& from,
                                                        const Ref<NSDate>& to, unsigned long options = 0) const;
  // The year, month, day, hour, minute and second of a date on this calendar's clock (week is
  // not offered here).
  Ref<NSDateComponents> componentsFromDate(unsigned long units, const Ref<NSDate>& date) const;
  // The date of the components on this calendar's clock; an undefined year, month or day counts as
  // 1, an undefined time as 0. Values beyond their range carry over (day 32 of January is
  // 1 February).
  Ref<NSDate> dateFromComponents(const Ref<NSDateComponents>& components) const;
  // For NSCalendarUnitDay in NSCalendarUnitMonth: the days of the date's month, {1, its length}.
  // Any other pair gives {NSNotFound, 0}.
  NSRange rangeOfUnitInUnitForDate(unsigned long smaller, unsigned long larger, const Ref<NSDate>& date) const;

 private:
  Ref<NSTimeZone> timeZone_;
  Ref<NSLocale> locale_;
};
