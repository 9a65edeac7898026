#pragma once
// The face of one of the date calculator's two date buttons: the weekday's name above the date in
// the long style, blue on the stretched highlight image while it is the date the picker edits,
// black without it otherwise.

#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDateFormatter.h"
#include "Platform/UIKit/UIView.h"

class UIImageView;
class UILabel;
class UIFont;

class HXDateView : public UIView {
  NS_CLASS(HXDateView, UIView)
 public:
  Ref<HXDateView> initWithFrame(CGRect frame);

  // The date label through the formatter, the day label as "EEEE"; then a new layout.
  void updateWithDateFormatter(const Ref<NSDate>& date, const Ref<NSDateFormatter>& formatter);
  bool isActive() const { return isActive_; }
  void setIsActive(bool active) { isActive_ = active; }
  CGFloat dayLabelFontSize() const { return dayLabelFontSize_; }
  void setDayLabelFontSize(CGFloat size) { dayLabelFontSize_ = size; }
  CGFloat dateLabelFontSize() const { return dateLabelFontSize_; }
  void setDateLabelFontSize(CGFloat size) { dateLabelFontSize_ = size; }

  Ref<UIImageView> backgroundImageView() const { return backgroundImageView_; }
  Ref<UILabel> dayLabel() const { return dayLabel_; }
  Ref<UILabel> dateLabel() const { return dateLabel_; }

  // Top 5 and bottom 4 on a tall phone, else 3 and 2; 2 at each side.
  static UIEdgeInsets margins();
  Ref<UIFont> dateLabelFont() const;
  Ref<UIFont> dayLabelFont() const;
  void layoutSubviews() override;

 protected:
  void setUp() override;

 private:
  Ref<UIImageView> backgroundImageView_;
  Ref<UILabel> dayLabel_;
  Ref<UILabel> dateLabel_;
  bool isActive_ = false;
  CGFloat dayLabelFontSize_ = 13;
  CGFloat dateLabelFontSize_ = 15;
  Ref<NSDateFormatter> weekdayFormatter_;
};
