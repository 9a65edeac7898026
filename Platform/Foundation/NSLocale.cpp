/*
 * Turns environment settings into locale and time zone objects, and those objects into ICU ones.
 * The Foundation objects hold just a name, so nothing is checked when they are made; ICU
 * interprets the name when a conversion below is called. The calendar builder combines both
 * conversions and gives null if ICU reports an error.
 */
#include "Platform/Foundation/NSLocale.h"

#include <cstdlib>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSICUDates.h"

NS_REGISTER_CLASS(NSLocale);
NS_REGISTER_CLASS(NSTimeZone);

namespace {
constexpr const char* kPOSIXLocale = "en_US_POSIX";

std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
}  // namespace

Ref<NSLocale> NSLocale::currentLocale() {
  std::string setting;
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    setting = environment(variable);
    if (!setting.empty()) break;
  }
  // "de_DE.UTF-8@euro" names the locale de_DE.
  setting = setting.substr(0, setting.find_first_of(".@"));
  // Tested after the suffix is cut, so "C.UTF-8" has become "C" by now and also maps to the POSIX
  // locale.
  if (setting.empty() || setting == "C" || setting == "POSIX") setting = kPOSIXLocale;
  return localeWithLocaleIdentifier(setting);
}

Ref<NSLocale> NSLocale::localeWithLocaleIdentifier(const std::string& identifier) {
  auto locale = alloc<NSLocale>();
  locale->identifier_ = identifier;
  return locale;
}

Ref<NSTimeZone> NSTimeZone::localTimeZone() {
  std::string name = environment("TZ");
  // ":Europe/Berlin" becomes "Europe/Berlin"; a lone ":" becomes empty and falls through to the
  // host's zone.
  if (!name.empty() && name.front() == ':') name.erase(0, 1);
  if (name.empty()) {
    std::unique_ptr<icu::TimeZone> host(icu::TimeZone::detectHostTimeZone());
    icu::UnicodeString id;
    if (host) name = NSICUDates::utf8(host->getID(id));
  }
  return timeZoneWithName(name.empty() ? "UTC" : name);
}

Ref<NSTimeZone> NSTimeZone::timeZoneWithName(const std::string& name) {
  auto zone = alloc<NSTimeZone>();
  zone->name_ = name;
  return zone;
}

namespace NSICUDates {

icu::Locale icuLocale(const NSLocale& locale) { return icu::Locale(locale.localeIdentifier().c_str()); }

std::unique_ptr<icu::TimeZone> icuTimeZone(const NSTimeZone& zone) {
  return std::unique_ptr<icu::TimeZone>(
      icu::TimeZone::createTimeZone(icu::UnicodeString::fromUTF8(icu::StringPiece(zone.name()))));
}

std::unique_ptr<icu::GregorianCalendar> prolepticGregorianCalendar(const NSTimeZone& zone, const NSLocale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  // The calendar adopts the zone pointer, hence release(): keeping ownership here would delete the
  // zone twice.
  auto calendar = std::make_unique<icu::GregorianCalendar>(icuTimeZone(zone).release(), icuLocale(locale), status);
  if (U_FAILURE(status)) return nullptr;
  // ICU switches to Julian rules before October 1582 by default. Moving the changeover to the
  // earliest date applies Gregorian rules throughout.
  calendar->setGregorianChange(U_DATE_MIN, status);
  if (U_FAILURE(status)) return nullptr;
  return calendar;
}

std::string utf8(const icu::UnicodeString& text) {
  std::string out;
  text.toUTF8String(out);
  return out;
}

}  // namespace NSICUDates
