/*
 * Turns dates into text with an ICU formatter that is built lazily and kept. The setters only
 * record the settings and drop the kept formatter; the next stringFromDate builds a new one from
 * the pattern if there is one, else from the two styles. init must run first, because building
 * dereferences the locale and the time zone it sets.
 */
#include "Platform/Foundation/NSDateFormatter.h"

#include <unicode/datefmt.h>
#include <unicode/smpdtfmt.h>

#include <cmath>
#include <memory>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSICUDates.h"

NS_REGISTER_CLASS(NSDateFormatter);

// A Made whose format is null records that building gave nothing, so later calls return the empty
// text at once instead of trying again until a setter calls forget.
struct NSDateFormatter::Made {
  std::unique_ptr<icu::DateFormat> format;
};

namespace {
icu::DateFormat::EStyle icuStyle(NSDateFormatterStyle style) {
  switch (style) {
    case NSDateFormatterShortStyle: return icu::DateFormat::kShort;
    case NSDateFormatterMediumStyle: return icu::DateFormat::kMedium;
    case NSDateFormatterLongStyle: return icu::DateFormat::kLong;
    case NSDateFormatterFullStyle: return icu::DateFormat::kFull;
    default: return icu::DateFormat::kNone;
  }
}
}  // namespace

Ref<NSDateFormatter> NSDateFormatter::init() {
  if (!super::init()) return nullptr;
  locale_ = NSLocale::currentLocale();
  timeZone_ = NSTimeZone::localTimeZone();
  return self<NSDateFormatter>();
}

void NSDateFormatter::setDateStyle(NSDateFormatterStyle style) {
  dateStyle_ = style;
  forget();
  // The pattern outranks the styles, so a style set after it would have no effect unless the
  // pattern were cleared.
  dateFormat_.clear();
}

void NSDateFormatter::setTimeStyle(NSDateFormatterStyle style) {
  timeStyle_ = style;
  forget();
  dateFormat_.clear();
}

void NSDateFormatter::setDateFormat(const std::string& pattern) {
  // An empty pattern hands control back to the styles, which are still stored.
  dateFormat_ = pattern;
  forget();
}

void NSDateFormatter::setLocale(const Ref<NSLocale>& locale) {
  // Nil leaves the previous locale in place, so the formatter keeps one to build from.
  if (locale) locale_ = locale;
  forget();
}

void NSDateFormatter::setTimeZone(const Ref<NSTimeZone>& zone) {
  if (zone) timeZone_ = zone;
  forget();
}

std::string NSDateFormatter::stringFromDate(const Ref<NSDate>& date) const {
  // Infinite and NaN dates have no calendar fields to write.
  if (!date || !std::isfinite(date->timeIntervalSinceReferenceDate())) return "";
  if (!made_) {
    made_ = std::make_shared<Made>();
    const icu::Locale locale = NSICUDates::icuLocale(*locale_);
    if (!dateFormat_.empty()) {
      UErrorCode status = U_ZERO_ERROR;
      made_->format =
          std::make_unique<icu::SimpleDateFormat>(icu::UnicodeString::fromUTF8(dateFormat_), locale, status);
      // A failed constructor still leaves an object behind; dropping it leads to the empty text.
      if (U_FAILURE(status)) made_->format.reset();
    } else if (dateStyle_ != NSDateFormatterNoStyle || timeStyle_ != NSDateFormatterNoStyle) {
      made_->format.reset(icu::DateFormat::createDateTimeInstance(icuStyle(dateStyle_), icuStyle(timeStyle_), locale));
    }
    auto calendar = NSICUDates::prolepticGregorianCalendar(*timeZone_, *locale_);
    if (made_->format && calendar) {
      // The calendar carries the time zone into the formatter. adoptCalendar takes ownership,
      // hence release rather than get.
      made_->format->adoptCalendar(calendar.release());
    } else {
      made_->format.reset();
    }
  }
  if (!made_->format) return "";
  icu::UnicodeString text;
  made_->format->format(NSICUDates::udate(*date), text);
  return NSICUDates::utf8(text);
}
