#pragma once
// Dates written as text over ICU, in the user's locale and time zone (NSLocale.h) as they were when
// the formatter was made, on the proleptic Gregorian calendar: a date style and a time style, or a
// pattern of ICU's letters ("EEEE" is the weekday's name), which replaces the styles.

#include <memory>
#include <string>

#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSLocale.h"

enum NSDateFormatterStyle : long {
  NSDateFormatterNoStyle = 0,
  NSDateFormatterShortStyle = 1,
  NSDateFormatterMediumStyle = 2,
  NSDateFormatterLongStyle = 3,
  NSDateFormatterFullStyle = 4,
};

class NSDateFormatter : public NSObject {
  NS_CLASS(NSDateFormatter, NSObject)
 public:
  Ref<NSDateFormatter> init();

  NSDateFormatterStyle dateStyle() const { return dateStyle_; }
  void setDateStyle(NSDateFormatterStyle style);
  NSDateFormatterStyle timeStyle() const { return timeStyle_; }
  void setTimeStyle(NSDateFormatterStyle style);
  // Empty while the styles decide.
  const std::string& dateFormat() const { return dateFormat_; }
  void setDateFormat(const std::string& pattern);
  Ref<NSLocale> locale() const { return locale_; }
  void setLocale(const Ref<NSLocale>& locale);
  Ref<NSTimeZone> timeZone() const { return timeZone_; }
  void setTimeZone(const Ref<NSTimeZone>& zone);

  // The empty text for nil, or with both styles none and no pattern.
  std::string stringFromDate(const Ref<NSDate>& date) const;

 private:
  // ICU's formatter, made at the first use after a change.
  struct Made;
  void forget() { made_.reset(); }
  NSDateFormatterStyle dateStyle_ = NSDateFormatterNoStyle;
  NSDateFormatterStyle timeStyle_ = NSDateFormatterNoStyle;
  std::string dateFormat_;
  Ref<NSLocale> locale_;
  Ref<NSTimeZone> timeZone_;
  mutable std::shared_ptr<Made> made_;
};
