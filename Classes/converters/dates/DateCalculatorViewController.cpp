/*
 * Connects the date calculator's controls to its model and carries the result back to a
 * calculator. A change of date, active button or tab ends in updateDisplay, where the model
 * recomputes and fills the view for the form the tab bar has selected. The model remembers which
 * of the two dates is active, and the one picker serves both, so model and picker have to switch
 * together. The model and views exist only from viewDidLoad on. OK and Cancel leave by the same
 * route, but only OK enters a number first.
 */
#include "Classes/converters/dates/DateCalculatorViewController.h"

#include "Classes/calculator/screen/CalculatorViewController.h"
#include "Classes/converters/DateCalculatorModel.h"
#include "Classes/converters/dates/DateCalculatorContainerView.h"
#include "Classes/converters/dates/DateCalculatorView.h"
#include "Classes/expression/Number.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIDatePicker.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"

NS_REGISTER_CLASS(DateCalculatorViewController);
QV_REGISTER_CREATABLE_CLASS(DateCalculatorViewController);

Ref<DateCalculatorViewController> DateCalculatorViewController::init() {
  if (!super::initWithNibNameBundle("", nullptr)) return nullptr;
  // UIKit reads this flag at the moment of the push, so it has to be set before the screen goes on
  // the stack.
  setHidesBottomBarWhenPushed(true);
  return self<DateCalculatorViewController>();
}

void DateCalculatorViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  dateCalculatorModel_ = alloc<DateCalculatorModel>()->initWithDate(NSDate::date());
  dateCalculatorContentView_ = alloc<DateCalculatorView>()->init();
  // This screen has no title view.
  wrapperView_ = alloc<DateCalculatorTitleAndContentWrapperView>()->initWithContentViewTitleView(
      dateCalculatorContentView_, nullptr);
  containerView_ = alloc<DateCalculatorContainerView>()->initWithFrame(contentViewFrame());
  containerView_->setClipsToBounds(true);
  // The views nest as container, wrapper, content: only the container gets its frame from this
  // controller, here and again at each layout pass.
  containerView_->setContentView(wrapperView_);
  view()->addSubview(containerView_);
  // Handlers are attached before the first updateDisplay, which needs the model, the content view
  // and the tab bar to be in place already.
  setupControls();
  // The picker shows the model's own first date, so that picking today again changes nothing.
  datePicker()->setDateAnimated(dateCalculatorModel_->date1(), false);
  updateDisplay();
}

void DateCalculatorViewController::viewWillAppear(bool animated) {
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(true, animated);
  UIViewController::viewWillAppear(animated);
}

void DateCalculatorViewController::viewWillLayoutSubviews() {
  UIViewController::viewWillLayoutSubviews();
  // The frame is worked out anew at each pass, so a change of screen size or status bar reaches
  // the container. A pass that comes before viewDidLoad has made the container is skipped.
  if (containerView_) containerView_->setFrame(contentViewFrame());
}

CGRect DateCalculatorViewController::contentViewFrame() {
  // The flags stand for status bar, navigation bar and tab bar. Only the first takes room:
  // viewWillAppear hides the navigation bar, and init has the bottom bar hidden on the push. If
  // either bar were to show here, its flag must change too.
  return UIViewController_QVAdditions::qvContentViewFrameWithStatusBarNavigationBarTabBar(self<UIViewController>(),
                                                                                          true, false, false);
}

Ref<UIDatePicker> DateCalculatorViewController::datePicker() const {
  return dateCalculatorContentView_ ? dateCalculatorContentView_->datePicker() : nullptr;
}

void DateCalculatorViewController::setupControls() {
  // The controller owns the content view, which owns the controls, which keep these closures. A
  // strong reference in a closure would close that ring and the screen would never be freed; the
  // weak one also makes a late event do nothing once the controller is gone.
  Weak<DateCalculatorViewController> weak = self<DateCalculatorViewController>();
  auto on = [weak](void (DateCalculatorViewController::*action)()) {
    return [weak, action](const Ref<UIControl>&, UIEvent*) {
      if (auto me = weak.lock()) ((*me).*action)();
    };
  };
  auto view = dateCalculatorContentView_;
  view->okButton()->addTargetActionForControlEvents(nullptr, on(&DateCalculatorViewController::okButtonPressed),
                                                    UIControlEventTouchUpInside);
  view->cancelButton()->addTargetActionForControlEvents(nullptr, on(&DateCalculatorViewController::cancelButtonPressed),
                                                        UIControlEventTouchUpInside);
  view->datePicker()->addTargetActionForControlEvents(nullptr, on(&DateCalculatorViewController::dateChanged),
                                                      UIControlEventValueChanged);
  view->date1Button()->addTargetActionForControlEvents(nullptr, on(&DateCalculatorViewController::button1Pressed),
                                                       UIControlEventTouchUpInside);
  view->date2Button()->addTargetActionForControlEvents(nullptr, on(&DateCalculatorViewController::button2Pressed),
                                                       UIControlEventTouchUpInside);
  view->tabBar()->setDelegate(std::static_pointer_cast<UITabBarDelegate>(self<DateCalculatorViewController>()));
}

// Before the view exists the answer is "Days" without a fault report; a report comes only when the
// view is there but the selected item is none of its four.
NSInteger DateCalculatorViewController::currentCalculationType() const {
  auto view = dateCalculatorContentView_;
  if (!view) return DateCalculationTypeDays;
  auto selected = view->tabBar()->selectedItem();
  if (selected == view->daysItem()) return DateCalculationTypeDays;
  if (selected == view->weeksItem()) return DateCalculationTypeWeeksAndDays;
  if (selected == view->monthsItem()) return DateCalculationTypeMonthsAndDays;
  if (selected == view->yearsItem()) return DateCalculationTypeYearsMonthsAndDays;
  reportErrorCondition();
  return DateCalculationTypeDays;
}

void DateCalculatorViewController::updateDisplay() {
  if (!dateCalculatorModel_) return;
  dateCalculatorModel_->recalculateViewWithCalculationType(dateCalculatorContentView_, currentCalculationType());
}

void DateCalculatorViewController::button1Pressed() {
  // The flag changes along with the picker: dateChanged uses it to decide which date to write, so
  // showing date 1 while date 2 was still active would send the next pick to the wrong date.
  dateCalculatorModel_->setDate1IsActive(true);
  datePicker()->setDateAnimated(dateCalculatorModel_->date1(), true);
  updateDisplay();
}

void DateCalculatorViewController::button2Pressed() {
  dateCalculatorModel_->setDate1IsActive(false);
  datePicker()->setDateAnimated(dateCalculatorModel_->date2(), true);
  updateDisplay();
}

// Stores the picked date in whichever date is active, then lets the model check the order of the
// two. That check comes before updateDisplay so that the display is computed from the dates as the
// check leaves them.
void DateCalculatorViewController::dateChanged() {
  auto date = datePicker()->date();
  if (dateCalculatorModel_->date1IsActive()) {
    dateCalculatorModel_->setDate1(date);
  } else {
    dateCalculatorModel_->setDate2(date);
  }
  dateCalculatorModel_->checkForInversion();
  updateDisplay();
}

void DateCalculatorViewController::tabBarDidSelectItem(const Ref<UITabBar>&, const Ref<UITabBarItem>&) {
  updateDisplay();
}

// Walks the stack from the top to the root and overwrites the result at each match, so the last
// one found wins. With calculator A, a list, calculator B and this screen, bottom to top, it finds
// B, then A, and returns A.
Ref<CalculatorViewController> DateCalculatorViewController::activeKeyboard() const {
  auto navigation = const_cast<DateCalculatorViewController*>(this)->navigationController();
  if (!navigation) return nullptr;
  const auto& stack = navigation->viewControllers();
  Ref<CalculatorViewController> lowest;
  for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
    if (auto calculator = cast<CalculatorViewController>(*it)) lowest = calculator;
  }
  return lowest;
}

void DateCalculatorViewController::returnToCalculator(const Ref<CalculatorViewController>& calculator) {
  auto navigation = navigationController();
  if (!navigation) return;
  if (calculator) {
    // Takes off everything above the calculator in one go, including screens between it and this
    // one.
    navigation->popToViewControllerAnimated(calculator, true);
  } else {
    navigation->popViewControllerAnimated(true);
  }
}

void DateCalculatorViewController::okButtonPressed() {
  // The pop may drop the last outside reference to this controller while the method still runs;
  // this one holds it until the end.
  auto keep = self<DateCalculatorViewController>();
  auto calculator = activeKeyboard();
  if (calculator) {
    const double count = static_cast<double>(dateCalculatorModel_->quantityOfLargestDefinedUnit());
    // Entered as a complex number with a zero imaginary part, so a count of 3 becomes 3 + 0i. It
    // goes in before the pop, and the calculator redraws after it.
    calculator->numberEntered(Number::numberWithComplex(ComplexDouble(count, 0)));
  }
  returnToCalculator(calculator);
  if (calculator) calculator->updateDisplay();
}

void DateCalculatorViewController::cancelButtonPressed() {
  auto keep = self<DateCalculatorViewController>();
  returnToCalculator(activeKeyboard());
}
