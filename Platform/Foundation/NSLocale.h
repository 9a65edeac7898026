#pragma once
// The user's locale and time zone, as the calendars, date formatters and date pickers meet them.
//
// The locale is the one the C library would use for times: LC_ALL, then LC_TIME, then LANG, the
// first that is set and not empty. "C", "POSIX" or none of them means en_US_POSIX (which writes
// "March 17, 2021" and "Wednesday"). The encoding and modifier of a setting ("de_DE.UTF-8@euro")
// are dropped. The time zone is TZ when set (a leading ":" dropped), else the system's zone. Both
// are read again every time they are asked for, so a test that changes them sees the change.

#include <string>

#include "Platform/Foundation/NSObject.h"

class NSLocale : public NSObject {
  NS_CLASS(NSLocale, NSObject)
 public:
  static Ref<NSLocale> currentLocale();
  static Ref<NSLocale> localeWithLocaleIdentifier(const std::string& identifier);

  // In the platform's form, "en_US_POSIX", "de_DE".
  const std::string& localeIdentifier() const { return identifier_; }
  std::string description() const override { return identifier_; }

 private:
  std::string identifier_;
};

class NSTimeZone : public NSObject {
  NS_CLASS(NSTimeZone, NSObject)
 public:
  static Ref<NSTimeZone> localTimeZone();
  // Any name the time-zone database knows ("Europe/Berlin", "UTC"); an unknown name counts as GMT.
  static Ref<NSTimeZone> timeZoneWithName(const std::string& name);

  const std::string& name() const { return name_; }
  std::string description() const override { return name_; }

 private:
  std::string name_;
};
