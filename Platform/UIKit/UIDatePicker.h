#pragma once
// A control that picks a calendar date on three wheels: month (its name), day and year, in the order
// the locale writes a long date ("March 17, 2021": month, day, year; "17. März 2021": day, month,
// year), on the Gregorian calendar in the user's zone (NSCalendar). The years run from 1 to 4000.
//
// The date keeps its time of day: a user's spin changes only its year, month and day, and a day
// beyond the new month's length becomes the month's last day (31 March spun to April is 30 April).
// Each spin that comes to rest on another date sends value-changed once; setting the date in code
// sends nothing.

#include "Platform/Foundation/NSCalendar.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/UIKit/UIControl.h"
#include "Platform/UIKit/UIPickerView.h"

enum UIDatePickerMode : long {
  UIDatePickerModeTime = 0,
  UIDatePickerModeDate = 1,
  UIDatePickerModeDateAndTime = 2,
  UIDatePickerModeCountDownTimer = 3,
};

class UIDatePicker : public UIControl, public UIPickerViewDataSource, public UIPickerViewDelegate {
  NS_CLASS(UIDatePicker, UIControl)
 public:
  static constexpr NSInteger firstYear = 1;
  static constexpr NSInteger lastYear = 4000;
  static constexpr CGFloat rowHeight = 36;

  Ref<UIDatePicker> initWithFrame(CGRect frame);

  // Only the date mode's wheels are drawn, whatever the mode.
  UIDatePickerMode datePickerMode() const { return mode_; }
  void setDatePickerMode(UIDatePickerMode mode) { mode_ = mode; }
  Ref<NSDate> date() const { return date_; }
  void setDate(const Ref<NSDate>& date);
  // Animations are instant here.
  void setDateAnimated(const Ref<NSDate>& date, bool animated);

  // What a user's spin that comes to rest on that year, month and day does (the time of day
  // kept, the day clamped to the month); answers false, changing nothing, for a year outside 1 to
  // 4000 or a month outside 1 to 12.
  bool settleUserSpinOnYearMonthDay(NSInteger year, NSInteger month, NSInteger day);
  // The date's year, month and day on the picker's calendar, as "YYYY-MM-DD".
  std::string dateText() const;
  // The wheels, left to right: the locale's order of "M" (month), "d" (day) and "y" (year).
  const std::string& wheelOrder() const { return order_; }
  Ref<UIPickerView> wheels() const { return wheels_; }

  void layoutSubviews() override;
  // "date" and the date as YYYY-MM-DD.
  std::vector<UIViewScriptText> scriptTexts() const override;

  NSInteger numberOfComponentsInPickerView(const Ref<UIPickerView>&) override { return 3; }
  NSInteger pickerViewNumberOfRowsInComponent(const Ref<UIPickerView>&, NSInteger component) override;
  CGFloat pickerViewWidthForComponent(const Ref<UIPickerView>&, NSInteger component) override;
  CGFloat pickerViewRowHeightForComponent(const Ref<UIPickerView>&, NSInteger) override { return rowHeight; }
  std::optional<std::string> pickerViewTitleForRowForComponent(const Ref<UIPickerView>&, NSInteger row,
                                                               NSInteger component) override;
  void pickerViewDidSelectRowInComponent(const Ref<UIPickerView>&, NSInteger row, NSInteger component) override;

 protected:
  void setUp() override;

 private:
  struct Day {
    NSInteger year, month, day;
  };
  Day dayOfDate() const;
  // The date with the given day and the current date's time, the day clamped to the month.
  Ref<NSDate> dateOnDay(Day day) const;
  void showDateOnWheels();
  NSInteger componentOf(char field) const;

  UIDatePickerMode mode_ = UIDatePickerModeDateAndTime;
  Ref<NSDate> date_;
  Ref<NSCalendar> calendar_;
  std::string order_;
  std::vector<std::string> monthNames_;
  Ref<UIPickerView> wheels_;
};
