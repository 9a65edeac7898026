/*
 * Connects the equation view to the polynomial solver. Solve reads the coefficients from the view,
 * hands them to a PolynomialOverC and passes the solved object back for display; nothing of the
 * result is kept here. The controller is also the delegate of the coefficient fields, which lets
 * it remove roots as soon as they no longer match the text. The degree must be set before the view
 * loads, since the fields and the title are built from it once.
 */
#include "Classes/matrices/solvers/PolynomialSolverViewController.h"

#include "Classes/expression/PolynomialOverC.h"
#include "Classes/matrices/solvers/PolynomialView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/QVGeometry.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(PolynomialSolverViewController);

Ref<PolynomialSolverViewController> PolynomialSolverViewController::init() {
  super::init();
  auto me = self<PolynomialSolverViewController>();
  UIViewController_QVAdditions::qvAvoidFullScreenLayout(me);
  return me;
}

CGRect PolynomialSolverViewController::polynomialViewFrame() {
  // Edge 1 is the top, so the equation starts below the status bar.
  return rectRemovingStripAtEdge(view()->bounds(),
                                 UIApplication_QVAdditions::qvStatusBarHeight(UIApplication::sharedApplication()), 1);
}

void PolynomialSolverViewController::viewDidLoad() {
  UIViewController::viewDidLoad();
  view()->setBackgroundColor(UIColor::colorWithWhiteAlpha(0.85, 1));
  polynomialView_ = alloc<PolynomialView>()->initWithDegreeFrame(degree_, polynomialViewFrame());
  polynomialView_->setDelegate(std::static_pointer_cast<UITextFieldDelegate>(self<PolynomialSolverViewController>()));
  view()->addSubview(polynomialView_);
  // The buttons belong to a view this controller owns, so a strong reference in their actions
  // would form a cycle and keep the screen alive.
  auto weakSelf = this->weakSelf<PolynomialSolverViewController>();
  polynomialView_->clearButton()->addTargetActionForControlEvents(
      self<NSObject>(),
      [weakSelf](const Ref<UIControl>&, UIEvent*) {
        if (auto me = weakSelf.lock()) me->clearButtonPressed();
      },
      UIControlEventTouchUpInside);
  polynomialView_->solveButton()->addTargetActionForControlEvents(
      self<NSObject>(),
      [weakSelf](const Ref<UIControl>&, UIEvent*) {
        if (auto me = weakSelf.lock()) me->solveButtonPressed();
      },
      UIControlEventTouchUpInside);
  if (degree_ <= 1) {
    setTitle("Linear Solver");
  } else if (degree_ == 2) {
    setTitle("Quadratic Solver");
  } else if (degree_ == 3) {
    setTitle("Cubic Solver");
  }
}

void PolynomialSolverViewController::viewDidAppear(bool animated) {
  // The bounds can differ from those at load time, so the frame is worked out again;
  // PolynomialView ignores it when nothing changed.
  if (polynomialView_) polynomialView_->setFrame(polynomialViewFrame());
  UIViewController::viewDidAppear(animated);
}

void PolynomialSolverViewController::willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation, double) {
  if (polynomialView_) polynomialView_->setFrame(polynomialViewFrame());
}

void PolynomialSolverViewController::clearButtonPressed() {
  // Setting a field's text from code does not call the delegate's change method, so the roots have
  // to be cleared separately.
  polynomialView_->clearTextFields();
  polynomialView_->clearSolutionLabels();
}

void PolynomialSolverViewController::solveButtonPressed() {
  respondersResign();
  // The coefficients come in exponent order: x² − 3x + 2 is passed as 2, −3, 1.
  auto polynomial = alloc<PolynomialOverC>()->initWithCoefficients(polynomialView_->coefficients());
  polynomial->solve();
  polynomialView_->updateSolutionsWithSolver(polynomial);
}

void PolynomialSolverViewController::respondersResign() {
  if (polynomialView_) polynomialView_->respondersResign();
}

bool PolynomialSolverViewController::textFieldShouldChangeCharactersInRangeReplacementString(const Ref<UITextField>&,
                                                                                             NSRange,
                                                                                             const std::string&) {
  // Runs before the edit is applied, and returning true lets the edit go ahead. An edit that
  // leaves the number the same also clears the roots.
  polynomialView_->clearSolutionLabels();
  return true;
}

bool PolynomialSolverViewController::textFieldShouldReturn(const Ref<UITextField>& field) {
  // Return only closes the keyboard; it does not start a solve.
  field->resignFirstResponder();
  return false;
}

// Touches that the fields and buttons do not handle end up here, so a tap on the background closes
// the keyboard.
void PolynomialSolverViewController::touchesEnded(const UITouchSet&, UIEvent*) { respondersResign(); }
