/*
 * Builds the date calculator's screen and computes its layout: a date picker on top, two dates
 * with a dash between them, the difference with its caption, OK and Cancel, and a tab bar for the
 * units of the difference. setUp() creates the controls once, and layoutSubviews() then places
 * them from the current bounds. Most sizes derive from two numbers, the font size taken from the
 * width and the vertical margin taken from the height, so changing either formula moves several
 * rows together. No dates are calculated here.
 */
#include "Classes/converters/dates/DateCalculatorView.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/keyboard/ButtonGrid.h"
#include "Classes/calculator/keyboard/ButtonLayout.h"
#include "Classes/converters/dates/HXDateView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIDatePicker.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITabBar.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"

NS_REGISTER_CLASS(DateCalculatorView);

namespace {
Ref<UILabel> centredClearLabel() {
  auto label = alloc<UILabel>()->initWithFrame(CGRectZero);
  label->setTextAlignment(NSTextAlignmentCenter);
  label->setBackgroundColor(UIColor::clearColor());
  return label;
}

Ref<UIButton> transparentButton(const char* identifier) {
  auto button = UIButton::buttonWithType(UIButtonTypeCustom);
  button->setBackgroundColor(UIColor::clearColor());
  button->setAccessibilityIdentifier(identifier);
  return button;
}

Ref<UIButton> imageButton(const char* title, const char* image, const char* colour) {
  auto button = UIButton::buttonWithType(UIButtonTypeCustom);
  button->setTitleForState(title, UIControlStateNormal);
  button->setTitleColorForState(UIColor_QVAdditions::qvColorWithString(colour), UIControlStateNormal);
  button->setBackgroundImageForState(UIImage_HXAdditions::hxImageNamed(image), UIControlStateNormal);
  return button;
}

Ref<UITabBarItem> item(const char* title, const char* image) {
  // The items made here all carry tag 0, so they have to be told apart by object, not by tag.
  return alloc<UITabBarItem>()->initWithTitleImageTag(title, UIImage_HXAdditions::hxImageNamed(image), 0);
}
}  // namespace

Ref<DateCalculatorView> DateCalculatorView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<DateCalculatorView>();
}

// layoutSubviews() uses these controls without null checks, so all of them must exist before the
// first layout. The order of creation is also the order of stacking, with later views in front.
void DateCalculatorView::setUp() {
  UIView::setUp();
  setBackgroundColor(UIColor::colorWithWhiteAlpha(0.85, 1));
  createPicker();
  createButtons();
  createDateButtons();
  createDash();
  createDifference();
  createDifferenceText();
  createTabBar();
}

Ref<UIColor> DateCalculatorView::blueTextColor() {
  return UIColor::colorWithRedGreenBlueAlpha(4 / 255.0, 118 / 255.0, 1, 1);
}

void DateCalculatorView::createPicker() {
  // The size set here matters later: layoutPicker() keeps the picker's own size and moves only its
  // origin.
  datePicker_ = alloc<UIDatePicker>()->initWithFrame(CGRectMake(0, 0, pickerWidth, pickerHeight));
  datePicker_->setDatePickerMode(UIDatePickerModeDate);
  addSubview(datePicker_);
}

void DateCalculatorView::createButtons() {
  okButton_ = imageButton("OK", "dateCalculator-OK", "#4ed29f");
  cancelButton_ = imageButton("Cancel", "dateCalculator-cancel", "#d24f52");
  addSubview(okButton_);
  addSubview(cancelButton_);
}

void DateCalculatorView::createDateButtons() {
  date1View_ = alloc<HXDateView>()->initWithFrame(CGRectZero);
  date2View_ = alloc<HXDateView>()->initWithFrame(CGRectZero);
  addSubview(date1View_);
  addSubview(date2View_);
  date1Button_ = transparentButton("dateButton1");
  date2Button_ = transparentButton("dateButton2");
  // Added after the date views, the clear buttons lie in front of them. layoutDateLabels() gives
  // each pair the same frame, so a tap on a date reaches its button.
  addSubview(date1Button_);
  addSubview(date2Button_);
}

void DateCalculatorView::createDash() {
  dashLabel_ = centredClearLabel();
  dashLabel_->setText("-");
  addSubview(dashLabel_);
}

void DateCalculatorView::createDifference() {
  differenceLabel_ = centredClearLabel();
  // The difference can grow long, as with years, months and days together, so its text shrinks to
  // the label's width.
  differenceLabel_->setAdjustsFontSizeToFitWidth(true);
  addSubview(differenceLabel_);
}

void DateCalculatorView::createDifferenceText() {
  differenceTextLabel_ = centredClearLabel();
  addSubview(differenceTextLabel_);
}

void DateCalculatorView::createTabBar() {
  const CGSize size = bounds().size;
  // This frame is provisional; layoutTabBar() sets the position and width again whenever the
  // bounds change.
  tabBar_ = alloc<UITabBar>()->initWithFrame(CGRectMake(0, size.height - tabBarHeight, size.width, tabBarHeight));
  daysItem_ = item("Days", "sunicon");
  weeksItem_ = item("Weeks+Days", "calendaricon");
  monthsItem_ = item("Months+Days", "moonicon");
  yearsItem_ = item("Yrs+Mos+Days", "planeticon");
  tabBar_->setItemsAnimated({daysItem_, weeksItem_, monthsItem_, yearsItem_}, false);
  tabBar_->setSelectedItem(daysItem_);
  addSubview(tabBar_);
}

NSInteger DateCalculatorView::OKCancelFontSize() const {
  const NSInteger width = QVIntegerConversion::saturatingInt32(std::floor(bounds().size.width));
  // Integer division: a width of 320 gives 20 and 375 gives 23, while 768 would give 48 and is
  // capped at 30.
  return std::min<NSInteger>(width / 16, 30);
}

NSInteger DateCalculatorView::genericVerticalMargin() const {
  const double allowance = UIDevice_QVAdditions::qvIsPad() ? 40 : 20;
  // A fifth of the height less a fixed allowance: a phone 600 points high gets 120 - 70 - 20 = 30,
  // a tablet 1000 points high gets 200 - 70 - 40 = 90. Up to 450 points on a phone the result
  // would not be positive, so the margin is 0 and the rows close up.
  const NSInteger m = QVIntegerConversion::saturatingInt32(0.2 * bounds().size.height - 70 - allowance);
  return std::max<NSInteger>(m, 0);
}

CGFloat DateCalculatorView::dateRowY() const { return std::floor(0.7 * genericVerticalMargin()) + pickerHeight; }

// With a font size of 20 the row is 50 points high; screens of 500 points or less use a fixed 40.
CGFloat DateCalculatorView::dateRowHeight() const { return bounds().size.height > 500 ? 2.5 * OKCancelFontSize() : 40; }

void DateCalculatorView::layoutSubviews() {
  UIView::layoutSubviews();
  layoutPicker();
  layoutDateLabels();
  layoutDifferenceLabel();
  layoutTabBar();
  // Must come after layoutDifferenceLabel(), because the buttons are placed below the frame which
  // that method gives differenceLabel_.
  layoutOKCancelButtons();
}

void DateCalculatorView::layoutPicker() {
  CGRect frame = datePicker_->frame();
  frame.origin = CGPointMake((bounds().size.width - frame.size.width) / 2, 0);
  datePicker_->setFrame(frame);
}

void DateCalculatorView::layoutDateLabels() {
  const CGFloat W = bounds().size.width, F = OKCancelFontSize();
  const CGFloat y = dateRowY(), h = dateRowHeight();
  const CGFloat outer = (W - pickerWidth) * 0.25 + 5;
  // The gap on either side of the middle starts at 8 when the view is as wide as the picker and
  // reaches its limit of 15 once it is 56 points wider.
  const CGFloat centre = std::min<CGFloat>(std::floor((W - pickerWidth) * 0.125 + 8), 15);
  // This width makes the columns mirror each other: the left one ends at W / 2 - centre and the
  // right one at W - outer. With W equal to pickerWidth, outer is 5 and centre 8, so each column
  // is W / 2 - 13 wide.
  const CGFloat width = W / 2 - outer - centre;
  const CGRect left = CGRectMake(outer, y, width, h), right = CGRectMake(W / 2 + centre, y, width, h);
  date1View_->setFrame(left);
  date1Button_->setFrame(left);
  date2View_->setFrame(right);
  date2Button_->setFrame(right);
  dashLabel_->setFrame(CGRectMake((W - F) / 2, y, F, h));
  for (const auto& view : {date1View_, date2View_}) {
    // For F = 20 the products are 13.002 and 15.002, floored to 13 and 15. The extra 0.0001 keeps
    // a rounding error from dropping a whole result to the number below.
    view->setDayLabelFontSize(std::floor(0.6501 * F));
    view->setDateLabelFontSize(std::floor(0.7501 * F));
    view->setNeedsLayout();
  }
}

void DateCalculatorView::layoutDifferenceLabel() {
  const CGFloat W = bounds().size.width, h = dateRowHeight();
  const CGFloat m = genericVerticalMargin();
  const CGFloat textY = dateRowY() + h + m;
  differenceTextLabel_->setFrame(CGRectMake(0, textY, W, h));
  // The caption comes first and the difference below it. The space between them is 20 less than
  // the general margin: 10 for a margin of 30, and none for 20 or less.
  differenceLabel_->setFrame(CGRectMake(0, textY + h + std::max<CGFloat>(0, m - 20), W, h));
  differenceLabel_->setFont(UIFont::boldSystemFontOfSize(OKCancelFontSize()));
}

void DateCalculatorView::layoutTabBar() {
  const CGSize size = bounds().size;
  // The height is whatever the bar already has, while its top stays tabBarHeight above the bottom
  // edge.
  tabBar_->setFrame(CGRectMake(0, size.height - tabBarHeight, size.width, tabBar_->frame().size.height));
}

void DateCalculatorView::layoutOKCancelButtons() {
  const CGFloat W = bounds().size.width, F = OKCancelFontSize();
  const CGFloat y = CGRectGetMaxY(differenceLabel_->frame()) + genericVerticalMargin();
  auto grid = alloc<ButtonGrid>()->init();
  // For W = 320 and F = 20 the grid starts at x = 10, is 300 wide and 50 high, and leaves 34
  // points between the two buttons.
  grid->setFrame(CGRectMake(F / 2, y, W - F, 2.5 * F));
  grid->setNColumns(2);
  grid->setNRows(1);
  grid->setHSpace(QVIntegerConversion::saturatingInt32(std::floor(1.7 * F)));
  auto layout = alloc<ButtonLayout>()->init();
  layout->addGrid(grid);
  // The existing buttons are passed in column order, OK before Cancel, after the grid is complete
  // and added.
  layout->layoutExistingButtonArray(std::vector<Ref<UIButton>>{okButton_, cancelButton_});
  for (const auto& button : {okButton_, cancelButton_}) button->titleLabel()->setFont(UIFont::boldSystemFontOfSize(F));
}
