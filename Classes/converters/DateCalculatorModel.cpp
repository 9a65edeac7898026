/*
 * Counts the time between two dates in one of four forms and turns the count into the texts the
 * screen shows. Each calculation first turns the form into calendar units, then stores the parts,
 * then builds the texts from them, so the stored parts and texts stay those of the last
 * calculation until the next one. Setting a date, or swapping the two, recalculates nothing by
 * itself.
 */
#include "Classes/converters/DateCalculatorModel.h"

#include "Classes/converters/NSString_QuantityString.h"
#include "Classes/converters/dates/DateCalculatorView.h"
#include "Classes/converters/dates/HXDateView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(DateCalculatorModel);

namespace {
// The end is counted from a little over an hour later, so that a difference in elapsed time one
// hour short of whole days (a change to summer time) still counts those days.
constexpr NSTimeInterval kEndAllowance = 4000;

std::string quantity(const char* name, NSInteger count) {
  return NSString_QuantityString::quantityStringWithNameQuantity(name, count);
}
}  // namespace

// Both dates start as the same object, which is harmless because the setters replace a pointer and
// leave the date itself alone. The parts stay undefined and the texts empty until the first
// calculation.
Ref<DateCalculatorModel> DateCalculatorModel::initWithDate(const Ref<NSDate>& date) {
  if (!super::init()) return nullptr;
  dateFormatter_ = alloc<NSDateFormatter>()->init();
  dateFormatter_->setDateStyle(NSDateFormatterLongStyle);
  dateFormatter_->setTimeStyle(NSDateFormatterNoStyle);
  date1_ = date;
  date2_ = date;
  date1IsActive_ = true;
  return self<DateCalculatorModel>();
}

// The flags decide how the same span is split: ten days are 10 in days, but 1 and 3 in weeks and
// days.
unsigned long DateCalculatorModel::unitFlagsForCalculationType(NSInteger type) {
  switch (type) {
    case DateCalculationTypeDays: return NSCalendarUnitDay;
    case DateCalculationTypeWeeksAndDays: return NSCalendarUnitWeek | NSCalendarUnitDay;
    case DateCalculationTypeMonthsAndDays: return NSCalendarUnitMonth | NSCalendarUnitDay;
    case DateCalculationTypeYearsMonthsAndDays: return NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay;
    default: reportErrorCondition(); return NSCalendarUnitDay;
  }
}

void DateCalculatorModel::recalculateWithCalculationType(NSInteger type) {
  auto calendar = alloc<NSCalendar>()->initWithCalendarIdentifier(NSCalendarIdentifierGregorian);
  // For example, a gap of 23 hours is 82,800 seconds; the allowance makes it 86,800, past the
  // 86,400 of a full day. The stored date 2 is unchanged.
  auto end = date2_ ? date2_->dateByAddingTimeInterval(kEndAllowance) : nullptr;
  auto parts = calendar->componentsFromDateToDateOptions(unitFlagsForCalculationType(type), date1_, end);
  years_ = parts->year();
  months_ = parts->month();
  weeks_ = parts->week();
  days_ = parts->day();

  switch (type) {
    case DateCalculationTypeWeeksAndDays:
      differenceText_ = quantity("week", weeks_) + " and " + quantity("day", days_);
      break;
    case DateCalculationTypeMonthsAndDays:
      differenceText_ = quantity("month", months_) + " and " + quantity("day", days_);
      break;
    case DateCalculationTypeYearsMonthsAndDays:
      // Only the year is dropped when it is zero; months are named even at zero.
      differenceText_ =
          years_ != 0 ? quantity("year", years_) + ", " + quantity("month", months_) + ", and " + quantity("day", days_)
                      : quantity("month", months_) + " and " + quantity("day", days_);
      break;
    default: differenceText_ = quantity("day", days_); break;
  }
  // The later of date 2 and now is date 2 itself when the two are equal.
  const bool future = date2_ && date2_->laterDate(NSDate::date()) == date2_;
  wasWillBe_ = future ? "will be" : "was";
}

// The labels are filled after the calculation because it produces their texts. Without a view the
// model is still brought up to date.
void DateCalculatorModel::recalculateViewWithCalculationType(const Ref<DateCalculatorView>& view, NSInteger type) {
  if (view) {
    view->date1View()->setIsActive(date1IsActive_);
    view->date2View()->setIsActive(!date1IsActive_);
    view->date1View()->updateWithDateFormatter(date1_, dateFormatter_);
    view->date2View()->updateWithDateFormatter(date2_, dateFormatter_);
  }
  recalculateWithCalculationType(type);
  if (view) {
    view->differenceLabel()->setText(differenceText_);
    view->differenceTextLabel()->setText(wasWillBe_);
  }
}

// Equal dates stay as they are, and so does a pair with a null date.
void DateCalculatorModel::checkForInversion() {
  if (!date1_ || !date2_ || date1_->compare(date2_) != NSOrderedDescending) return;
  std::swap(date1_, date2_);
  date1IsActive_ = !date1IsActive_;
}

NSInteger DateCalculatorModel::quantityOfLargestDefinedUnit() const {
  // Units the form did not ask for are undefined and skipped, while a zero counts as defined:
  // three days in weeks and days answer 0, not 3.
  for (NSInteger part : {years_, months_, weeks_, days_}) {
    if (part != NSDateComponentUndefined) return part;
  }
  return 0;  // nothing calculated yet
}
