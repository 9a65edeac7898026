/*
 * Checks date arithmetic, the choice of locale and time zone, and date formatting. The fixture
 * sets the environment before each test body, and the tests then take calendars, zones and
 * formatters that follow it. Expected values are worked out for Berlin and the POSIX locale unless
 * a test sets something else in an inner scope. Differences are compared as short texts such as
 * "4w 2d", so one table can hold many combinations of units.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/NSCalendar.h"
#include "Platform/Foundation/NSDateFormatter.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

// Every test reads the calendar in a fixed zone and the POSIX locale, whatever the machine's.
class CalendarTest : public ::testing::Test {
 protected:
  // The fixture is built anew for each test, so these values are in place before the body makes
  // its first calendar. LC_ALL, LC_TIME and LANG are all cleared, because any one of them could
  // bring in the machine's locale.
  ScopedEnvironment zone_{"TZ", "Europe/Berlin"};
  ScopedEnvironment all_{"LC_ALL", std::nullopt};
  ScopedEnvironment time_{"LC_TIME", std::nullopt};
  ScopedEnvironment lang_{"LANG", std::nullopt};

  // Noon is the default hour because it lies far from midnight and from the night-time clock
  // changes, so a zone offset of an hour or two does not move the day.
  static Ref<NSDate> at(NSInteger year, NSInteger month, NSInteger day, NSInteger hour = 12, NSInteger minute = 0) {
    auto c = alloc<NSDateComponents>();
    c->setYear(year);
    c->setMonth(month);
    c->setDay(day);
    c->setHour(hour);
    c->setMinute(minute);
    return NSCalendar::currentCalendar()->dateFromComponents(c);
  }
};

// Units that were not asked for are undefined and left out, while a counted zero is printed. The
// text therefore shows which units came back as well as their values: "0m 30d" differs from "30d".
// Minutes and seconds are not shown.
std::string counted(const Ref<NSDateComponents>& c) {
  std::string out;
  auto part = [&](const char* name, NSInteger value) {
    if (value == NSDateComponentUndefined) return;
    if (!out.empty()) out += " ";
    out += std::to_string(value) + name;
  };
  part("y", c->year());
  part("m", c->month());
  part("w", c->week());
  part("d", c->day());
  part("h", c->hour());
  return out;
}

}  // namespace

TEST_F(CalendarTest, DifferencesCountEachUnitLargestFirstAndClampMonthEnds) {
  constexpr unsigned long YMD = NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay;
  constexpr unsigned long MD = NSCalendarUnitMonth | NSCalendarUnitDay;
  constexpr unsigned long WD = NSCalendarUnitWeek | NSCalendarUnitDay;
  struct Case {
    Ref<NSDate> from, to;
    unsigned long units;
    std::string expected;
  };
  // Larger units are taken first and the rest goes to the smaller: 30 days are 4 weeks and 2 days.
  // From 29 February 2020, 47 months reach 29 January 2024, and 30 days more reach 28 February; 47
  // months are also 3 years and 11. The years 1 to 4000 hold 970 leap days, so they span 1460970
  // days, one more than the distance between their first and last day. Going back from 30 March,
  // one month lands on 28 February, which leaves 28 days to 31 January.
  const Case cases[] = {
      {at(2021, 3, 1), at(2021, 3, 31), NSCalendarUnitDay, "30d"},
      {at(2021, 3, 1), at(2021, 3, 31), WD, "4w 2d"},
      {at(2021, 3, 1), at(2021, 3, 31), MD, "0m 30d"},
      {at(2021, 3, 1), at(2021, 3, 31), YMD, "0y 0m 30d"},
      {at(2020, 1, 15), at(2021, 3, 17), YMD, "1y 2m 2d"},
      // 31 January plus one month is the last of February; plus two is 31 March, past the end.
      {at(2021, 1, 31), at(2021, 3, 30), MD, "1m 30d"},
      {at(2020, 1, 31), at(2020, 3, 30), MD, "1m 30d"},
      // Years are months split in twelve, so the two forms agree.
      {at(2020, 2, 29), at(2024, 2, 28), YMD, "3y 11m 30d"},
      {at(2020, 2, 29), at(2024, 2, 28), MD, "47m 30d"},
      {at(2020, 2, 29), at(2024, 2, 29), YMD, "4y 0m 0d"},
      // One year after 29 February is 28 February.
      {at(2020, 2, 29), at(2021, 2, 28), NSCalendarUnitYear, "1y"},
      {at(2020, 2, 29), at(2021, 2, 27), NSCalendarUnitYear, "0y"},
      // No Julian gap: October 1582 has all its days.
      {at(1582, 10, 1), at(1582, 10, 20), NSCalendarUnitDay, "19d"},
      {at(1582, 1, 1), at(1583, 1, 1), NSCalendarUnitDay, "365d"},
      {at(1, 1, 1), at(4000, 12, 31), NSCalendarUnitDay, "1460969d"},
      // Days keep the clock across the change to summer time (28 March 2021 in Berlin): 23 hours
      // of that day still count as one day.
      {at(2021, 3, 27, 12), at(2021, 3, 29, 12), NSCalendarUnitDay | NSCalendarUnitHour, "2d 0h"},
      {at(2021, 3, 28, 0), at(2021, 3, 29, 0), NSCalendarUnitDay, "1d"},
      // One minute short of a day is no day.
      {at(2021, 5, 1, 12), at(2021, 5, 2, 11, 59), NSCalendarUnitDay, "0d"},
      // Backwards, every count is negative.
      {at(2021, 3, 31), at(2021, 3, 1), WD, "-4w -2d"},
      {at(2021, 3, 30), at(2021, 1, 31), MD, "-1m -28d"},
      {at(2021, 6, 1), at(2021, 6, 1), YMD, "0y 0m 0d"},
  };
  auto calendar = NSCalendar::currentCalendar();
  for (const auto& c : cases) {
    // A date that could not be built stops the test here, before its description is used in a
    // failure message.
    ASSERT_TRUE(c.from && c.to);
    EXPECT_EQ(counted(calendar->componentsFromDateToDateOptions(c.units, c.from, c.to)), c.expected)
        << c.from->description() << " to " << c.to->description();
  }
  // A missing date gives no units at all, unlike two equal dates, which give zeros.
  EXPECT_EQ(counted(calendar->componentsFromDateToDateOptions(YMD, nullptr, at(2021, 1, 1))), "")
      << "no date, nothing counted";
}

TEST_F(CalendarTest, ComponentsOfADateAreOnTheZonesClock) {
  auto calendar = NSCalendar::currentCalendar();
  // 23:30 in Greenwich on the last day of 2020 is already 2021 in Berlin.
  const auto late = NSDate::dateWithTimeIntervalSince1970(1609457400);
  // Week is left out of the mask on purpose, so that the check below can see it stay undefined.
  const unsigned long all = NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay | NSCalendarUnitHour |
                            NSCalendarUnitMinute | NSCalendarUnitSecond;
  auto c = calendar->componentsFromDate(all, late);
  EXPECT_EQ(c->year(), 2021);
  EXPECT_EQ(c->month(), 1);
  EXPECT_EQ(c->day(), 1);
  EXPECT_EQ(c->hour(), 0);
  EXPECT_EQ(c->minute(), 30);
  EXPECT_EQ(c->week(), NSDateComponentUndefined);
  // The way back uses the same zone as the way out, so the components must give the very same
  // instant.
  EXPECT_TRUE(calendar->dateFromComponents(c)->isEqualToDate(late));

  // The same instant is 23:30 on 31 December in UTC, so the year read from it falls back to 2020.
  // This calendar stays on UTC for the rest of the test; the month lengths below hold all the
  // same, because their dates are at noon.
  calendar->setTimeZone(NSTimeZone::timeZoneWithName("UTC"));
  EXPECT_EQ(calendar->componentsFromDate(NSCalendarUnitYear, late)->year(), 2020);

  // Values beyond their range carry over, as the platform's calendar does.
  auto overflow = alloc<NSDateComponents>();
  overflow->setYear(2021);
  overflow->setMonth(1);
  overflow->setDay(32);
  // 32 January carries over to 1 February.
  EXPECT_EQ(
      calendar->componentsFromDate(NSCalendarUnitMonth | NSCalendarUnitDay, calendar->dateFromComponents(overflow))
          ->month(),
      2);

  // The February cases follow the Gregorian rule: 1900 divides by 100 but not by 400 and has 28
  // days, while 2000 divides by 400 and has 29. Ranges start at 1, as days of the month do.
  for (auto [year, month, length] :
       {std::tuple{2020, 2, 29}, {2021, 2, 28}, {1900, 2, 28}, {2000, 2, 29}, {2021, 4, 30}, {2021, 12, 31}}) {
    EXPECT_EQ(calendar->rangeOfUnitInUnitForDate(NSCalendarUnitDay, NSCalendarUnitMonth, at(year, month, 1)),
              NSMakeRange(1, length))
        << year << "-" << month;
  }
  // This pair of units gives no range, which shows as NSNotFound in the location.
  EXPECT_EQ(calendar->rangeOfUnitInUnitForDate(NSCalendarUnitMonth, NSCalendarUnitYear, at(2021, 1, 1)).location,
            NSNotFound);
  EXPECT_FALSE(alloc<NSCalendar>()->initWithCalendarIdentifier("buddhist"));
}

TEST_F(CalendarTest, LocaleAndZoneFollowTheEnvironment) {
  struct Case {
    std::optional<std::string> all, time, lang;
    std::string identifier;
  };
  // LC_ALL wins over LC_TIME, and LC_TIME over LANG. An empty value counts as unset and passes the
  // choice on, so the third row reaches LC_TIME. The codeset and the modifier are cut off, turning
  // de_DE.UTF-8@euro into de_DE, and both C and POSIX become en_US_POSIX.
  const Case cases[] = {
      {std::nullopt, std::nullopt, std::nullopt, "en_US_POSIX"},
      {"C", "de_DE.UTF-8", "fr_FR.UTF-8", "en_US_POSIX"},
      {"", "de_DE.UTF-8@euro", "fr_FR.UTF-8", "de_DE"},
      {std::nullopt, std::nullopt, "en_GB.UTF-8", "en_GB"},
      {std::nullopt, "", "POSIX", "en_US_POSIX"},
  };
  for (const auto& c : cases) {
    // Made inside the loop, so each row's settings end before the next row's begin.
    ScopedEnvironment all("LC_ALL", c.all), time("LC_TIME", c.time), lang("LANG", c.lang);
    EXPECT_EQ(NSLocale::currentLocale()->localeIdentifier(), c.identifier);
  }
  {
    // The leading colon that POSIX allows in TZ is not part of the zone's name.
    ScopedEnvironment zone("TZ", ":America/New_York");
    EXPECT_EQ(NSTimeZone::localTimeZone()->name(), "America/New_York");
  }
  {
    ScopedEnvironment zone("TZ", std::nullopt);
    // The name depends on the machine, so the test can ask only that there is one.
    EXPECT_FALSE(NSTimeZone::localTimeZone()->name().empty()) << "the system's zone";
  }
}

TEST_F(CalendarTest, FormattersWriteTheLongStyleAndPatternsInTheLocale) {
  const auto day = at(2021, 3, 17);
  auto formatter = alloc<NSDateFormatter>()->init();
  EXPECT_EQ(formatter->stringFromDate(day), "") << "no style, no text";
  formatter->setDateStyle(NSDateFormatterLongStyle);
  EXPECT_EQ(formatter->stringFromDate(day), "March 17, 2021");
  auto weekday = alloc<NSDateFormatter>()->init();
  // A pattern is enough by itself; this formatter has no date style.
  weekday->setDateFormat("EEEE");
  EXPECT_EQ(weekday->stringFromDate(day), "Wednesday");
  // This day lies in the gap of 5 to 14 October 1582 that the change from the Julian calendar
  // skipped, so a calendar with that gap could not print it.
  EXPECT_EQ(formatter->stringFromDate(at(1582, 10, 10)), "October 10, 1582") << "proleptic";
  EXPECT_EQ(formatter->stringFromDate(nullptr), "");

  {
    ScopedEnvironment german("LC_TIME", "de_DE.UTF-8");
    // A new formatter is made while LC_TIME is German, so that it takes that locale. The earlier
    // one is used again after the block and still writes English.
    auto deutsch = alloc<NSDateFormatter>()->init();
    deutsch->setDateStyle(NSDateFormatterLongStyle);
    EXPECT_EQ(deutsch->stringFromDate(day), "17. März 2021");
  }
  // The zone decides the day: 23:30 in Greenwich is the next day in Berlin.
  const auto late = NSDate::dateWithTimeIntervalSince1970(1609457400);
  EXPECT_EQ(formatter->stringFromDate(late), "January 1, 2021");
  // Changing the zone on a formatter already in use takes effect at its next call: the same
  // instant now prints as the day before.
  formatter->setTimeZone(NSTimeZone::timeZoneWithName("UTC"));
  EXPECT_EQ(formatter->stringFromDate(late), "December 31, 2020");
}
