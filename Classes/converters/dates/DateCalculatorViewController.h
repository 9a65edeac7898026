#pragma once
// The date calculator: how far apart two dates are, in days, weeks and days, months and days, or
// years, months and days. The catalogue makes it by class name and pushes it over the calculator;
// "OK" enters the count of the form's largest unit into that calculator's entry, "Cancel" enters
// nothing, and both go back to it.

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/UITabBar.h"
#include "Platform/UIKit/UIViewController.h"

class CalculatorViewController;
class DateCalculatorContainerView;
class DateCalculatorModel;
class DateCalculatorTitleAndContentWrapperView;
class DateCalculatorView;
class UIDatePicker;

class DateCalculatorViewController : public UIViewController, public UITabBarDelegate {
  NS_CLASS(DateCalculatorViewController, UIViewController)
 public:
  // The bottom bar hides while the screen is pushed.
  Ref<DateCalculatorViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  // A resource list that names the class makes a plain screen; the dictionary says nothing more.
  Ref<DateCalculatorViewController> initQVWithDictionary(const Ref<NSDictionary>&) { return init(); }

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewWillLayoutSubviews() override;
  // The screen below the status bar.
  CGRect contentViewFrame();

  Ref<DateCalculatorModel> dateCalculatorModel() const { return dateCalculatorModel_; }
  Ref<DateCalculatorView> dateCalculatorContentView() const { return dateCalculatorContentView_; }
  Ref<DateCalculatorContainerView> containerView() const { return containerView_; }
  Ref<UIDatePicker> datePicker() const;

  // 0 to 3 for "Days", "Weeks+Days", "Months+Days" and "Yrs+Mos+Days", told apart by the item
  // itself; anything else is a fault, counted as "Days".
  NSInteger currentCalculationType() const;
  void updateDisplay();
  void button1Pressed();
  void button2Pressed();
  void dateChanged();
  void tabBarDidSelectItem(const Ref<UITabBar>& tabBar, const Ref<UITabBarItem>& item) override;
  void okButtonPressed();
  void cancelButtonPressed();
  // The lowest calculator screen on the navigation stack (nearest the root); nil for none.
  Ref<CalculatorViewController> activeKeyboard() const;

 private:
  void setupControls();
  // Back to the calculator; with none below, one screen back.
  void returnToCalculator(const Ref<CalculatorViewController>& calculator);

  Ref<DateCalculatorModel> dateCalculatorModel_;
  Ref<DateCalculatorView> dateCalculatorContentView_;
  Ref<DateCalculatorTitleAndContentWrapperView> wrapperView_;
  Ref<DateCalculatorContainerView> containerView_;
};
