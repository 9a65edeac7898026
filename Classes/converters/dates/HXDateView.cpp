/*
 * Shows one date as two centred labels, the weekday hung from the top edge and the formatted date
 * standing on the bottom edge, over a highlight image that appears only while the date is active.
 * The setters for the active flag and the font sizes just store values. Colours are picked up in
 * updateWithDateFormatter, fonts and the highlight in layoutSubviews, so a caller sets the flag
 * first and then updates.
 */
#include "Classes/converters/dates/HXDateView.h"

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/converters/dates/DateCalculatorView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(HXDateView);

namespace {
Ref<UILabel> shrinkingCentredLabel() {
  auto label = alloc<UILabel>()->initWithFrame(CGRectZero);
  label->setTextAlignment(NSTextAlignmentCenter);
  label->setBackgroundColor(UIColor::clearColor());
  // A text too wide for the label is drawn smaller instead of being cut off.
  label->setAdjustsFontSizeToFitWidth(true);
  return label;
}
}  // namespace

Ref<HXDateView> HXDateView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<HXDateView>();
}

void HXDateView::setUp() {
  UIView::setUp();
  setBackgroundColor(UIColor::clearColor());
  auto image = UIImage_HXAdditions::hxImageNamed("dateCalculator-date");
  backgroundImageView_ = alloc<UIImageView>()->initWithImage(
      image ? image->resizableImageWithCapInsets(UIEdgeInsetsMake(10, 10, 10, 10)) : nullptr);
  backgroundImageView_->setHidden(true);
  // Added before the labels so that it lies behind them.
  addSubview(backgroundImageView_);
  dateLabel_ = shrinkingCentredLabel();
  addSubview(dateLabel_);
  dayLabel_ = shrinkingCentredLabel();
  addSubview(dayLabel_);
  // Kept for the view's lifetime, because date formatters are costly to create.
  weekdayFormatter_ = alloc<NSDateFormatter>()->init();
  weekdayFormatter_->setDateFormat("EEEE");
}

UIEdgeInsets HXDateView::margins() {
  return UIDevice_QVAdditions::qvIsTallPhone(UIDevice::currentDevice()) ? UIEdgeInsetsMake(5, 2, 4, 2)
                                                                        : UIEdgeInsetsMake(3, 2, 2, 2);
}

Ref<UIFont> HXDateView::dateLabelFont() const { return UIFont::boldSystemFontOfSize(dateLabelFontSize_); }
Ref<UIFont> HXDateView::dayLabelFont() const { return UIFont::boldSystemFontOfSize(dayLabelFontSize_); }

void HXDateView::updateWithDateFormatter(const Ref<NSDate>& date, const Ref<NSDateFormatter>& formatter) {
  // Without a formatter the date line is blank, but the weekday still shows.
  dateLabel_->setText(formatter ? formatter->stringFromDate(date) : "");
  dayLabel_->setText(weekdayFormatter_->stringFromDate(date));
  auto colour = isActive_ ? DateCalculatorView::blueTextColor() : UIColor::blackColor();
  dateLabel_->setTextColor(colour);
  dayLabel_->setTextColor(colour);
  setNeedsLayout();
}

void HXDateView::layoutSubviews() {
  UIView::layoutSubviews();
  dateLabel_->setFont(dateLabelFont());
  dayLabel_->setFont(dayLabelFont());
  const UIEdgeInsets m = margins();
  const CGSize size = bounds().size;
  const CGFloat width = size.width - m.left - m.right;
  // The huge height leaves the measurement bound by the width alone.
  const CGFloat dayHeight = dayLabel_->sizeThatFits(CGSizeMake(width, 1e6)).height;
  dayLabel_->setFrame(CGRectIntegral(CGRectMake(m.left, m.top, width, dayHeight)));
  const CGFloat dateHeight = dateLabel_->sizeThatFits(CGSizeMake(width, 1e6)).height;
  // Placed from the bottom up: in a height of 60 with a bottom margin of 2, a label 18 high starts
  // at 60 - 18 - 2 = 40. CGRectIntegral then widens any fractional edges to whole points.
  dateLabel_->setFrame(CGRectIntegral(CGRectMake(m.left, size.height - dateHeight - m.bottom, width, dateHeight)));
  backgroundImageView_->setFrame(bounds());
  backgroundImageView_->setHidden(!isActive_);
}
