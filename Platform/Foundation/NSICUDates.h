#pragma once
// What the calendars, date formatters and date pickers share over ICU: the proleptic Gregorian
// calendar (no change to the Julian calendar in 1582) in a zone and a locale, and the conversions
// between the platform's dates and ICU's. Included only by the platform's own sources.

#include <unicode/gregocal.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>

#include <memory>
#include <string>

#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSLocale.h"

namespace NSICUDates {

icu::Locale icuLocale(const NSLocale& locale);
std::unique_ptr<icu::TimeZone> icuTimeZone(const NSTimeZone& zone);
// A calendar that never switches to the Julian rules; nil when ICU cannot make one.
std::unique_ptr<icu::GregorianCalendar> prolepticGregorianCalendar(const NSTimeZone& zone, const NSLocale& locale);

// ICU counts milliseconds since 1970.
inline UDate udate(const NSDate& date) { return date.timeIntervalSince1970() * 1000.0; }
inline Ref<NSDate> dateOfUDate(UDate milliseconds) {
  return NSDate::dateWithTimeIntervalSince1970(milliseconds / 1000.0);
}

std::string utf8(const icu::UnicodeString& text);

}  // namespace NSICUDates
