#pragma once
// The date calculator's model: two dates, which of them the date picker edits, the difference
// between them in one of four forms (days; weeks and days; months and days; years, months and
// days) on the Gregorian calendar, and the texts the screen shows. It lives as long as its screen
// and is never archived.

#include <string>

#include "Platform/Foundation/NSCalendar.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDateFormatter.h"

class DateCalculatorView;

// The form of the difference, chosen by the screen's tab bar.
enum DateCalculationType : NSInteger {
  DateCalculationTypeDays = 0,
  DateCalculationTypeWeeksAndDays = 1,
  DateCalculationTypeMonthsAndDays = 2,
  DateCalculationTypeYearsMonthsAndDays = 3,
};

class DateCalculatorModel : public NSObject {
  NS_CLASS(DateCalculatorModel, NSObject)
 public:
  // Both dates at the given one, date 1 active, a formatter of the long date style.
  Ref<DateCalculatorModel> initWithDate(const Ref<NSDate>& date);

  // The calendar units of a form: 16 (days), 272 (weeks, days), 24 (months, days) or 28 (years,
  // months, days); another number is a fault, counted in days.
  static unsigned long unitFlagsForCalculationType(NSInteger type);

  // Shows the dates on the view's two date faces (the active one highlighted) and the difference
  // from date 1 to date 2 in the form, with "was" or "will be" above it.
  void recalculateViewWithCalculationType(const Ref<DateCalculatorView>& view, NSInteger type);
  // The counting and the difference text without a view.
  void recalculateWithCalculationType(NSInteger type);
  // When date 1 is later than date 2 the two change places, and the active flag with them, so
  // that the picker keeps editing the same date under its new name.
  void checkForInversion();
  // The count of the form's largest unit: days, weeks, months or years (even when it is 0).
  NSInteger quantityOfLargestDefinedUnit() const;

  Ref<NSDate> date1() const { return date1_; }
  void setDate1(const Ref<NSDate>& date) { date1_ = date; }
  Ref<NSDate> date2() const { return date2_; }
  void setDate2(const Ref<NSDate>& date) { date2_ = date; }
  bool date1IsActive() const { return date1IsActive_; }
  void setDate1IsActive(bool active) { date1IsActive_ = active; }
  // The parts of the last difference; the units the form does not use hold
  // NSDateComponentUndefined.
  NSInteger years() const { return years_; }
  NSInteger months() const { return months_; }
  NSInteger weeks() const { return weeks_; }
  NSInteger days() const { return days_; }
  const std::string& differenceText() const { return differenceText_; }
  // "will be" while date 2 is not before the present moment, else "was".
  const std::string& differenceTextLabelText() const { return wasWillBe_; }
  Ref<NSDateFormatter> dateFormatter() const { return dateFormatter_; }

 private:
  Ref<NSDate> date1_, date2_;
  bool date1IsActive_ = true;
  NSInteger years_ = NSDateComponentUndefined;
  NSInteger months_ = NSDateComponentUndefined;
  NSInteger weeks_ = NSDateComponentUndefined;
  NSInteger days_ = NSDateComponentUndefined;
  std::string differenceText_;
  std::string wasWillBe_;
  Ref<NSDateFormatter> dateFormatter_;
};
