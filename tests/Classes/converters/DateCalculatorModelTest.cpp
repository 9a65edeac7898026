/*
 * Checks how the date calculator turns two dates and a calculation type into counts, a text and
 * the labels of its view. The fixture fixes the time zone, builds dates from calendar parts and
 * wraps model, recalculation and text into one call. A recalculation has to come before the counts
 * or the text are read, and the type given to it decides which counts are defined.
 */
#include "Classes/converters/DateCalculatorModel.h"

#include <gtest/gtest.h>

#include <string>

#include "Classes/converters/dates/DateCalculatorView.h"
#include "Classes/converters/dates/HXDateView.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"
#include "tests/support/ScopedEnvironment.h"

namespace {

class DateModelTest : public ::testing::Test {
 protected:
  // Berlin has summer time, which the cases around the end of March and of October need. As
  // fixture members these settings are in place before a test body makes its first date.
  ScopedEnvironment zone_{"TZ", "Europe/Berlin"};
  ScopedEnvironment all_{"LC_ALL", std::nullopt}, time_{"LC_TIME", std::nullopt}, lang_{"LANG", std::nullopt};

  // The hour defaults to 10 on both sides, so cases that give only a day differ by whole days.
  static Ref<NSDate> at(NSInteger year, NSInteger month, NSInteger day, NSInteger hour = 10, NSInteger minute = 0,
                        NSInteger second = 0) {
    auto c = alloc<NSDateComponents>();
    c->setYear(year);
    c->setMonth(month);
    c->setDay(day);
    c->setHour(hour);
    c->setMinute(minute);
    c->setSecond(second);
    return NSCalendar::currentCalendar()->dateFromComponents(c);
  }
  static Ref<DateCalculatorModel> model(const Ref<NSDate>& from, const Ref<NSDate>& to) {
    auto m = alloc<DateCalculatorModel>()->initWithDate(from);
    m->setDate2(to);
    return m;
  }
  // Each call makes a new model, so no counts from an earlier calculation type can carry over into
  // the text.
  static std::string text(const Ref<NSDate>& from, const Ref<NSDate>& to, NSInteger type) {
    auto m = model(from, to);
    m->recalculateWithCalculationType(type);
    return m->differenceText();
  }
};

}  // namespace

TEST_F(DateModelTest, WritesTheDifferenceInEachForm) {
  struct Case {
    Ref<NSDate> from, to;
    NSInteger type;
    std::string expected;
  };
  // Types 0 to 3 give days; weeks and days; months and days; years, months and days. From 1 to 31
  // March is 30 days, so type 1 gives 4 * 7 + 2. Type 3 leaves out 0 years at the front but keeps
  // 0 months, even after a year. From 31 January 2021 one month reaches 28 February, and 30 days
  // more reach 30 March. From 27 March to 1 November is 219 days, or 31 * 7 + 2.
  const Case cases[] = {
      {at(2021, 3, 1), at(2021, 3, 31), 0, "30 days"},
      {at(2021, 3, 1), at(2021, 3, 31), 1, "4 weeks and 2 days"},
      {at(2021, 3, 1), at(2021, 3, 31), 2, "0 months and 30 days"},
      {at(2021, 3, 1), at(2021, 3, 31), 3, "0 months and 30 days"},
      {at(2020, 1, 15), at(2021, 3, 17), 3, "1 year, 2 months, and 2 days"},
      // Exactly one takes the singular; 0 the plural.
      {at(2021, 3, 1), at(2021, 3, 2), 0, "1 day"},
      {at(2021, 3, 1), at(2021, 3, 1), 0, "0 days"},
      {at(2021, 3, 1), at(2021, 3, 9), 1, "1 week and 1 day"},
      {at(2021, 3, 1), at(2021, 4, 2), 2, "1 month and 1 day"},
      {at(2020, 2, 1), at(2021, 3, 2), 3, "1 year, 1 month, and 1 day"},
      // Month ends clamp: 31 January plus one month is 28 February.
      {at(2021, 1, 31), at(2021, 3, 30), 2, "1 month and 30 days"},
      // From 29 February: years agree with months, and a year on is 28 February.
      {at(2020, 2, 29), at(2024, 2, 28), 3, "3 years, 11 months, and 30 days"},
      {at(2020, 2, 29), at(2024, 2, 28), 2, "47 months and 30 days"},
      {at(2020, 2, 29), at(2021, 3, 1), 3, "1 year, 0 months, and 1 day"},
      // No days are missing from October 1582.
      {at(1582, 10, 1), at(1582, 10, 20), 0, "19 days"},
      {at(1582, 9, 30), at(1583, 1, 5), 3, "3 months and 6 days"},
      // Across the change to summer time (28 March) and back (31 October) days stay whole.
      {at(2021, 3, 27, 0), at(2021, 3, 29, 0), 0, "2 days"},
      {at(2021, 3, 27, 12), at(2021, 11, 1, 12), 1, "31 weeks and 2 days"},
      // The end counts from a little over an hour later: a day short by seconds is a day.
      {at(2021, 5, 1, 12), at(2021, 5, 2, 11, 59, 30), 0, "1 day"},
      {at(2021, 5, 1, 12), at(2021, 5, 2, 10, 30), 0, "0 days"},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(c.from && c.to);
    EXPECT_EQ(text(c.from, c.to, c.type), c.expected) << c.from->description() << " to " << c.to->description();
  }
}

TEST_F(DateModelTest, KeepsTheFormsPartsAndItsLargestUnit) {
  // The flags are sums: 16 for days, 256 + 16 with weeks, 8 + 16 with months, 4 + 8 + 16 with
  // years and months.
  EXPECT_EQ(DateCalculatorModel::unitFlagsForCalculationType(0), 16u);
  EXPECT_EQ(DateCalculatorModel::unitFlagsForCalculationType(1), 272u);
  EXPECT_EQ(DateCalculatorModel::unitFlagsForCalculationType(2), 24u);
  EXPECT_EQ(DateCalculatorModel::unitFlagsForCalculationType(3), 28u);

  auto m = model(at(2021, 1, 10), at(2021, 3, 13));
  m->recalculateWithCalculationType(3);
  EXPECT_EQ(m->years(), 0);
  EXPECT_EQ(m->months(), 2);
  EXPECT_EQ(m->days(), 3);
  // A part outside the chosen form reads as undefined, which keeps "not asked for" apart from the
  // real 0 of the years above.
  EXPECT_EQ(m->weeks(), NSDateComponentUndefined);
  EXPECT_EQ(m->quantityOfLargestDefinedUnit(), 0) << "the years, though the text starts with the months";
  m->recalculateWithCalculationType(2);
  EXPECT_EQ(m->quantityOfLargestDefinedUnit(), 2);
  EXPECT_EQ(m->years(), NSDateComponentUndefined);
  m->recalculateWithCalculationType(1);
  EXPECT_EQ(m->quantityOfLargestDefinedUnit(), 8);
  m->recalculateWithCalculationType(0);
  // From 10 January to 13 March is 21 + 28 + 13 = 62 days; as weeks that was 8, with 6 days over.
  EXPECT_EQ(m->quantityOfLargestDefinedUnit(), 62);
}

TEST_F(DateModelTest, InversionSwapsTheDatesAndTheActiveFlag) {
  auto m = model(at(2021, 6, 1), at(2021, 6, 1));
  EXPECT_TRUE(m->date1IsActive());
  // Date 1 now falls after date 2, so checkForInversion has to swap them. The active mark follows
  // the date that was edited, which is why date1IsActive turns false.
  m->setDate1(at(2021, 7, 1));
  m->checkForInversion();
  EXPECT_TRUE(m->date1()->isEqualToDate(at(2021, 6, 1)));
  EXPECT_TRUE(m->date2()->isEqualToDate(at(2021, 7, 1)));
  EXPECT_FALSE(m->date1IsActive()) << "the picker still edits the date just set, now date 2";
  m->checkForInversion();
  EXPECT_FALSE(m->date1IsActive()) << "in order: nothing changes";
}

TEST_F(DateModelTest, ShowsTheDatesTheHighlightAndWasOrWillBeOnTheView) {
  auto view = alloc<DateCalculatorView>()->init();
  auto m = model(at(2021, 3, 17), at(3000, 1, 1));
  m->recalculateViewWithCalculationType(view, 0);
  EXPECT_EQ(view->date1View()->dateLabel()->text(), "March 17, 2021");
  EXPECT_EQ(view->date1View()->dayLabel()->text(), "Wednesday");
  EXPECT_EQ(view->date2View()->dateLabel()->text(), "January 1, 3000");
  EXPECT_TRUE(view->date1View()->isActive());
  EXPECT_FALSE(view->date2View()->isActive());
  EXPECT_EQ(view->differenceTextLabel()->text(), "will be");
  // One call updates both the model and the view, so the label must match the model's own text.
  EXPECT_EQ(view->differenceLabel()->text(), m->differenceText());

  m->setDate1IsActive(false);
  // This date lies in the past, so the wording turns from "will be" to "was"; the year 3000 above
  // kept the first answer in the future.
  m->setDate2(at(2021, 3, 18));
  m->recalculateViewWithCalculationType(view, 0);
  EXPECT_FALSE(view->date1View()->isActive());
  EXPECT_TRUE(view->date2View()->isActive());
  EXPECT_EQ(view->differenceTextLabel()->text(), "was");
  EXPECT_EQ(view->differenceLabel()->text(), "1 day");
  // A new model: both dates now, so "was" by the time it is read.
  auto fresh = alloc<DateCalculatorModel>()->initWithDate(NSDate::date());
  fresh->recalculateWithCalculationType(0);
  EXPECT_EQ(fresh->differenceText(), "0 days");
}
