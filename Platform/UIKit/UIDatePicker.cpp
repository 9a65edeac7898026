/*
 * Keeps one date and three wheels in step. Setup reads the locale once for the wheel order and
 * month names, and every wheel is then identified by its letter in that order, not by a fixed
 * position. A date set in code goes out to the wheels through showDateOnWheels. A wheel coming to
 * rest goes the other way, through settleUserSpinOnYearMonthDay, which clamps the day, rewrites
 * the wheels and reports the change.
 */
#include "Platform/UIKit/UIDatePicker.h"

#include <unicode/dtfmtsym.h>
#include <unicode/dtptngen.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSICUDates.h"

NS_REGISTER_CLASS(UIDatePicker);

namespace {

constexpr unsigned long kDayAndTime = NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay |
                                      NSCalendarUnitHour | NSCalendarUnitMinute | NSCalendarUnitSecond;

// The date picker's own wheels: scripts read the picker's date, not its three wheels.
class UIDatePickerWheelsView : public UIPickerView {
  NS_CLASS(UIDatePickerWheelsView, UIPickerView)
 public:
  std::vector<UIViewScriptText> scriptTexts() const override { return {UIViewScriptText{}}; }
};

// The order of month, day and year in the locale's long date, as the letters "M", "d", "y".
std::string fieldOrder(const icu::Locale& locale) {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::DateTimePatternGenerator> generator(
      icu::DateTimePatternGenerator::createInstance(locale, status));
  // Only the order of the letters matters here: "MMMM d, y" gives "Mdy" and "d. MMMM y" gives
  // "dMy".
  std::string pattern = U_SUCCESS(status) ? NSICUDates::utf8(generator->getBestPattern("yMMMMd", status)) : "";
  std::string order;
  bool quoted = false;
  for (char c : pattern) {
    // Text between apostrophes is literal, so in "d 'de' MMMM 'de' y" the d of "de" is not taken
    // for a field.
    if (c == '\'') quoted = !quoted;
    if (quoted) continue;
    // L is the pattern letter for a month name standing alone, so it counts as M.
    char field = c == 'L' ? 'M' : c;
    if ((field == 'M' || field == 'd' || field == 'y') && order.find(field) == std::string::npos) order += field;
  }
  // An ICU failure or a missing field falls back to month, day, year, so the order has one letter
  // for each of the three wheels.
  return order.size() == 3 ? order : "Mdy";
}

std::vector<std::string> monthNamesOf(const icu::Locale& locale) {
  std::vector<std::string> names;
  UErrorCode status = U_ZERO_ERROR;
  icu::DateFormatSymbols symbols(locale, status);
  int32_t count = 0;
  const icu::UnicodeString* months =
      U_SUCCESS(status) ? symbols.getMonths(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::WIDE)
                        : nullptr;
  // Takes at most twelve names; the loop below fills gaps with the month's number, so a failure
  // gives "1" to "12" and rows 0 to 11 have a title.
  for (int32_t i = 0; months && i < count && i < 12; ++i) names.push_back(NSICUDates::utf8(months[i]));
  while (names.size() < 12) names.push_back(std::to_string(names.size() + 1));
  return names;
}

}  // namespace

Ref<UIDatePicker> UIDatePicker::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UIDatePicker>();
}

void UIDatePicker::setUp() {
  UIControl::setUp();
  setOpaque(false);
  calendar_ = NSCalendar::currentCalendar();
  const icu::Locale locale = NSICUDates::icuLocale(*calendar_->locale());
  // The order, names and date are filled in before the wheels get their data source, because the
  // callbacks index into them.
  order_ = fieldOrder(locale);
  monthNames_ = monthNamesOf(locale);
  date_ = NSDate::date();
  wheels_ = alloc<UIDatePickerWheelsView>()->initWithFrame(bounds());
  auto me = self<UIDatePicker>();
  wheels_->setDataSource(std::static_pointer_cast<UIPickerViewDataSource>(me));
  wheels_->setDelegate(std::static_pointer_cast<UIPickerViewDelegate>(me));
  wheels_->setShowsSelectionIndicator(true);
  addSubview(wheels_);
  showDateOnWheels();
}

void UIDatePicker::setDate(const Ref<NSDate>& date) {
  // The old date stays, since dayOfDate and dateOnDay use date_ without a null check.
  if (!date) return;
  date_ = date;
  showDateOnWheels();
}

void UIDatePicker::setDateAnimated(const Ref<NSDate>& date, bool) { setDate(date); }

UIDatePicker::Day UIDatePicker::dayOfDate() const {
  auto parts = calendar_->componentsFromDate(NSCalendarUnitYear | NSCalendarUnitMonth | NSCalendarUnitDay, date_);
  return {parts->year(), parts->month(), parts->day()};
}

Ref<NSDate> UIDatePicker::dateOnDay(Day day) const {
  auto parts = calendar_->componentsFromDate(kDayAndTime, date_);
  parts->setYear(day.year);
  parts->setMonth(day.month);
  // The month is measured from its first day: with 31 kept, a date in April could roll into May
  // and give May's length.
  parts->setDay(1);
  const NSRange days =
      calendar_->rangeOfUnitInUnitForDate(NSCalendarUnitDay, NSCalendarUnitMonth, calendar_->dateFromComponents(parts));
  const NSInteger length = days.location == NSNotFound ? 28 : static_cast<NSInteger>(days.length);
  // Day 31 becomes 30 in April and 28 in February 2021.
  parts->setDay(std::clamp<NSInteger>(day.day, 1, length));
  auto on = calendar_->dateFromComponents(parts);
  // Handing back the current date makes the caller see no change and send no action.
  if (!on) return date_;
  // The parts of a second that the components leave out.
  const double seconds = date_->timeIntervalSinceReferenceDate();
  // Rounding down keeps the fraction positive before the reference date too: -1.75 gives 0.25.
  return on->dateByAddingTimeInterval(seconds - std::floor(seconds));
}

NSInteger UIDatePicker::componentOf(char field) const { return static_cast<NSInteger>(order_.find(field)); }

void UIDatePicker::showDateOnWheels() {
  const Day day = dayOfDate();
  wheels_->selectRowInComponentAnimated(day.month - 1, componentOf('M'), false);
  wheels_->selectRowInComponentAnimated(day.day - 1, componentOf('d'), false);
  // Rows count from 0, so 2021 is row 2020. A year beyond the range rests on the nearest end,
  // while date_ keeps its real year.
  wheels_->selectRowInComponentAnimated(std::clamp(day.year, firstYear, lastYear) - firstYear, componentOf('y'), false);
}

bool UIDatePicker::settleUserSpinOnYearMonthDay(NSInteger year, NSInteger month, NSInteger day) {
  // Day 31 passes for every month here; dateOnDay shortens it.
  if (year < firstYear || year > lastYear || month < 1 || month > 12 || day < 1 || day > 31) return false;
  // Keeps the picker alive if an action releases it.
  auto keep = self<UIDatePicker>();
  auto picked = dateOnDay({year, month, day});
  const bool changed = !picked->isEqualToDate(date_);
  date_ = picked;
  // Needed even when the date is unchanged: on 30 April, a day wheel spun to 31 clamps to 30 and
  // must be turned back. It runs before the actions, so they find date and wheels agreeing.
  showDateOnWheels();
  if (changed) sendActionsForControlEvents(UIControlEventValueChanged);
  return true;
}

std::string UIDatePicker::dateText() const {
  const Day day = dayOfDate();
  char text[32];
  std::snprintf(text, sizeof text, "%04ld-%02ld-%02ld", day.year, day.month, day.day);
  return text;
}

void UIDatePicker::layoutSubviews() {
  UIControl::layoutSubviews();
  wheels_->setFrame(bounds());
}

std::vector<UIViewScriptText> UIDatePicker::scriptTexts() const { return {{"date", dateText(), nullptr}}; }

NSInteger UIDatePicker::pickerViewNumberOfRowsInComponent(const Ref<UIPickerView>&, NSInteger component) {
  switch (order_[static_cast<size_t>(component)]) {
    case 'M': return 12;
    case 'd': return 31;
    default: return lastYear - firstYear + 1;
  }
}

CGFloat UIDatePicker::pickerViewWidthForComponent(const Ref<UIPickerView>& picker, NSInteger component) {
  // Three wheels have two gaps between them. The shares add up to 1 and are rounded down, so they
  // fit: 304 points give 139, 60 and 103.
  const CGFloat room = std::max<CGFloat>(0, picker->bounds().size.width - 2 * UIPickerView::componentSpacing);
  switch (order_[static_cast<size_t>(component)]) {
    case 'M': return std::floor(room * 0.46);
    case 'd': return std::floor(room * 0.2);
    default: return std::floor(room * 0.34);
  }
}

std::optional<std::string> UIDatePicker::pickerViewTitleForRowForComponent(const Ref<UIPickerView>&, NSInteger row,
                                                                           NSInteger component) {
  switch (order_[static_cast<size_t>(component)]) {
    case 'M': return monthNames_[static_cast<size_t>(std::clamp<NSInteger>(row, 0, 11))];
    case 'd': return std::to_string(row + 1);
    default: return std::to_string(row + firstYear);
  }
}

void UIDatePicker::pickerViewDidSelectRowInComponent(const Ref<UIPickerView>& picker, NSInteger, NSInteger) {
  // All three wheels are read again, so it does not matter which one moved.
  settleUserSpinOnYearMonthDay(picker->selectedRowInComponent(componentOf('y')) + firstYear,
                               picker->selectedRowInComponent(componentOf('M')) + 1,
                               picker->selectedRowInComponent(componentOf('d')) + 1);
}
