/*
 * Checks dates held as a number of seconds from the start of 2001 UTC. One test turns such numbers
 * into calendar text, the other converts between the 2001 and 1970 starting points, adds intervals
 * and compares the results.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSDate.h"

TEST(NSDate, DescriptionIsUTCWithSecondsRoundedDown) {
  struct Case {
    double sinceReference;
    std::string text;
  };
  // Negative times round towards the past, so -0.5 gives 23:59:59 of the day before, not midnight.
  // The far cases step by whole 400-year cycles of 146097 days: five cycles back from 2001 is year
  // 1, and five forward is year 4001.
  const Case cases[] = {
      {0, "2001-01-01 00:00:00 +0000"},
      {-0.5, "2000-12-31 23:59:59 +0000"},
      {-NSTimeIntervalSince1970, "1970-01-01 00:00:00 +0000"},
      {(5.0 * 365 + 1) * 86400 + 59.9, "2006-01-01 00:00:59 +0000"},  // 2004 is a leap year
      {1078012800 - NSTimeIntervalSince1970, "2004-02-29 00:00:00 +0000"},
      {1078012800 - NSTimeIntervalSince1970 + 86399, "2004-02-29 23:59:59 +0000"},
      {-86400.0 * 146097 * 5, "0001-01-01 00:00:00 +0000"},  // the proleptic Gregorian calendar
      {63113904000.0, "4001-01-01 00:00:00 +0000"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(NSDate::dateWithTimeIntervalSinceReferenceDate(c.sinceReference)->description(), c.text);
  EXPECT_EQ(NSDate::dateWithTimeIntervalSinceReferenceDate(1e300)->description().substr(0, 2), "29");  // no overflow
}

TEST(NSDate, IntervalsAndComparisons) {
  const auto a = NSDate::dateWithTimeIntervalSince1970(1000);
  // 978307200 is the number of seconds from 1970 to 2001, so a time early in 1970 is negative
  // here.
  EXPECT_DOUBLE_EQ(a->timeIntervalSinceReferenceDate(), 1000 - 978307200.0);
  EXPECT_DOUBLE_EQ(a->timeIntervalSince1970(), 1000);
  const auto b = a->dateByAddingTimeInterval(60);
  EXPECT_DOUBLE_EQ(b->timeIntervalSinceDate(a), 60);
  EXPECT_EQ(a->compare(b), NSOrderedAscending);
  EXPECT_EQ(b->compare(a), NSOrderedDescending);
  EXPECT_EQ(a->earlierDate(b), a);
  EXPECT_EQ(a->laterDate(b), b);
  EXPECT_TRUE(a->isEqual(NSDate::dateWithTimeIntervalSinceReferenceDate(a->timeIntervalSinceReferenceDate())));
  const auto soon = NSDate::dateWithTimeIntervalSinceNow(100);
  // The clock runs on between the calls, so the interval is checked against bounds instead of an
  // exact 100.
  EXPECT_GT(soon->timeIntervalSinceNow(), 90);
  EXPECT_LE(soon->timeIntervalSinceNow(), 100);
  EXPECT_GT(NSDate::date()->timeIntervalSinceReferenceDate(), 7e8);  // after 2023
}
