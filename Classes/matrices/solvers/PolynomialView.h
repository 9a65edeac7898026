#pragma once
// The equation of a polynomial solver, a_n xⁿ + … + a_1 x + a_0 =0, with one coefficient field per
// term, "Clear" and "Solve", and one line per root. The linear and quadratic equations stand on one
// line; the cubic on two lines of two terms.

#include <vector>

#include "Classes/matrices/solvers/MonomialView.h"

class PolynomialOverC;
class UIButton;

class PolynomialView : public UIView {
  NS_CLASS(PolynomialView, UIView)
 public:
  Ref<PolynomialView> initWithDegreeFrame(int degree, CGRect frame);

  // Lists the roots of a solved polynomial, or says there are none or infinitely many.
  void updateSolutionsWithSolver(const Ref<PolynomialOverC>& polynomial);
  void clearSolutionLabels();
  void clearTextFields();
  void respondersResign();
  // The coefficients in exponent order, 0 to the degree.
  std::vector<Ref<QVComplex>> coefficients() const;

  Weak<UITextFieldDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<UITextFieldDelegate>& delegate);
  // An unchanged frame lays nothing out again.
  void setFrame(CGRect frame) override;
  // Places the terms, signs, buttons and root lines; the roots shown stay.
  void layoutSubviews() override;

  // 2 when wider than 650 points, else 1.
  CGFloat scaleFactor() const;
  int nColumns() const;
  CGFloat columnDX() const;
  CGFloat firstColumnX() const;
  CGFloat lastMonomialWidth() const;

  int degree() const { return degree_; }
  const std::vector<Ref<MonomialView>>& monomialViewArray() const { return monomialViewArray_; }
  const std::vector<Ref<PlusLabel>>& plusLabelArray() const { return plusLabelArray_; }
  const std::vector<Ref<UILabel>>& solutionLabelArray() const { return solutionLabelArray_; }
  Ref<UILabel> equalsZeroLabel() const { return equalsZeroLabel_; }
  Ref<UIButton> clearButton() const { return clearButton_; }
  Ref<UIButton> solveButton() const { return solveButton_; }

 private:
  Ref<UIButton> newButton(const std::string& title, const std::string& imageName);

  int degree_ = 1;
  std::vector<Ref<MonomialView>> monomialViewArray_;
  std::vector<Ref<PlusLabel>> plusLabelArray_;
  Ref<UILabel> equalsZeroLabel_;
  std::vector<Ref<UILabel>> solutionLabelArray_;
  Ref<UIButton> clearButton_;
  Ref<UIButton> solveButton_;
  Weak<UITextFieldDelegate> delegate_;
};
