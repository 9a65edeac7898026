#pragma once
// A polynomial solver of degree 1, 2 or 3: the equation's coefficient fields, "Clear" and "Solve",
// and the roots, complex ones included. Editing a coefficient removes the roots shown.

#include "Platform/UIKit/UITextField.h"
#include "Platform/UIKit/UIViewController.h"

class PolynomialView;

class PolynomialSolverViewController : public UIViewController, public UITextFieldDelegate {
  NS_CLASS(PolynomialSolverViewController, UIViewController)
 public:
  Ref<PolynomialSolverViewController> init();
  Ref<UIViewController> initByName() override { return init(); }

  // Set by the list before the screen is shown.
  int degree() const { return degree_; }
  void setDegree(int degree) { degree_ = degree; }

  void viewDidLoad() override;
  void viewDidAppear(bool animated) override;
  void willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation orientation, double duration) override;
  // The view's bounds less the status bar's height at the top.
  CGRect polynomialViewFrame();

  void clearButtonPressed();
  void solveButtonPressed();
  void respondersResign();

  bool textFieldShouldChangeCharactersInRangeReplacementString(const Ref<UITextField>& field, NSRange range,
                                                               const std::string& replacement) override;
  bool textFieldShouldReturn(const Ref<UITextField>& field) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;

  Ref<PolynomialView> polynomialView() const { return polynomialView_; }

 private:
  int degree_ = 1;
  Ref<PolynomialView> polynomialView_;
};
