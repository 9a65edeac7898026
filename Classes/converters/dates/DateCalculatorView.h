#pragma once
// The date calculator's content: the date picker at the top, the two date buttons with a dash
// between them, "was" or "will be" and the difference below, OK and Cancel, and the tab bar of
// the four forms along the bottom. Every measure follows the view's size (layoutSubviews).

#include "Platform/UIKit/UIView.h"

class HXDateView;
class UIButton;
class UIColor;
class UIDatePicker;
class UILabel;
class UITabBar;
class UITabBarItem;

class DateCalculatorView : public UIView {
  NS_CLASS(DateCalculatorView, UIView)
 public:
  static constexpr CGFloat pickerWidth = 320;
  static constexpr CGFloat pickerHeight = 216;
  static constexpr CGFloat tabBarHeight = 50;

  Ref<DateCalculatorView> init() { return initWithFrame(CGRectZero); }
  Ref<DateCalculatorView> initWithFrame(CGRect frame);

  // Red 4/255, green 118/255, blue 1: the text of the active date.
  static Ref<UIColor> blueTextColor();

  Ref<UIDatePicker> datePicker() const { return datePicker_; }
  Ref<HXDateView> date1View() const { return date1View_; }
  Ref<HXDateView> date2View() const { return date2View_; }
  Ref<UIButton> date1Button() const { return date1Button_; }
  Ref<UIButton> date2Button() const { return date2Button_; }
  Ref<UILabel> dashLabel() const { return dashLabel_; }
  Ref<UILabel> differenceTextLabel() const { return differenceTextLabel_; }
  Ref<UILabel> differenceLabel() const { return differenceLabel_; }
  Ref<UITabBar> tabBar() const { return tabBar_; }
  Ref<UITabBarItem> daysItem() const { return daysItem_; }
  Ref<UITabBarItem> weeksItem() const { return weeksItem_; }
  Ref<UITabBarItem> monthsItem() const { return monthsItem_; }
  Ref<UITabBarItem> yearsItem() const { return yearsItem_; }
  Ref<UIButton> okButton() const { return okButton_; }
  Ref<UIButton> cancelButton() const { return cancelButton_; }

  // The measures of the current bounds: F, the text size of OK and Cancel; m, the vertical margin.
  NSInteger OKCancelFontSize() const;
  NSInteger genericVerticalMargin() const;
  // The date row's top and height.
  CGFloat dateRowY() const;
  CGFloat dateRowHeight() const;

  void layoutSubviews() override;

 protected:
  void setUp() override;

 private:
  void createPicker();
  void createButtons();
  void createDateButtons();
  void createDash();
  void createDifference();
  void createDifferenceText();
  void createTabBar();
  void layoutPicker();
  void layoutDateLabels();
  void layoutDifferenceLabel();
  void layoutTabBar();
  void layoutOKCancelButtons();

  Ref<UIDatePicker> datePicker_;
  Ref<HXDateView> date1View_, date2View_;
  Ref<UIButton> date1Button_, date2Button_;
  Ref<UILabel> dashLabel_, differenceTextLabel_, differenceLabel_;
  Ref<UITabBar> tabBar_;
  Ref<UITabBarItem> daysItem_, weeksItem_, monthsItem_, yearsItem_;
  Ref<UIButton> okButton_, cancelButton_;
};
