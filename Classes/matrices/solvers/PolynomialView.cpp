/*
 * Lays out a polynomial equation as a grid of term views and shows the roots in text lines below
 * it. Terms are stored by exponent, index 0 being the constant, but placed from the highest power
 * down. Creation fixes the number and size of the terms; layoutSubviews then only moves them and
 * can run any number of times. Typed text stays in the terms, from which coefficients() collects
 * it, while updateSolutionsWithSolver writes the root lines.
 */
#include "Classes/matrices/solvers/PolynomialView.h"

#include <cmath>

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/expression/PolynomialOverC.h"
#include "Classes/expression/QVComplex.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/UIFont_QVAdditions.h"

NS_REGISTER_CLASS(PolynomialView);

namespace {
// 2 on a tablet, 1 on a phone: the scale of the signs, buttons and root lines.
CGFloat deviceScale() { return UIDevice_QVAdditions::qvIsPad() ? 2 : 1; }
}  // namespace

Ref<PolynomialView> PolynomialView::initWithDegreeFrame(int degree, CGRect frame) {
  super::initWithFrame(frame);
  degree_ = degree;
  // Read after the frame is set, since it depends on the width. The terms keep this scale for
  // good: a later resize moves them without changing their size.
  const CGFloat t = scaleFactor();
  equalsZeroLabel_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  equalsZeroLabel_->setText("=0");
  equalsZeroLabel_->setBackgroundColor(UIColor::clearColor());
  equalsZeroLabel_->setTextAlignment(NSTextAlignmentLeft);
  equalsZeroLabel_->setFont(UIFont_QVAdditions::qvSystemFontWithScale(t));
  for (int i = 0; i <= degree; ++i) {
    auto term = alloc<MonomialView>()->initWithDegreeHeight(i, 40 * t);
    monomialViewArray_.push_back(term);
    addSubview(term);
    // The leading term has no sign before it, so a cubic has four terms and three plus signs.
    if (i < degree) {
      auto plus = alloc<PlusLabel>()->init();
      plus->setFollowingView(term);
      plusLabelArray_.push_back(plus);
      addSubview(plus);
    }
  }
  addSubview(equalsZeroLabel_);
  // One line per possible root: a polynomial of degree n has at most n distinct ones.
  for (int i = 0; i < degree; ++i) {
    auto line = alloc<UILabel>()->initWithFrame(CGRectZero);
    line->setBackgroundColor(UIColor::clearColor());
    line->setText("");
    solutionLabelArray_.push_back(line);
    addSubview(line);
  }
  clearButton_ = newButton("Clear", "buttonBigDarkRed");
  solveButton_ = newButton("Solve", "buttonBigDarkGreen");
  // Called directly so that the frames, which are zero for the labels up to here, are right as
  // soon as the view is returned.
  layoutSubviews();
  return self<PolynomialView>();
}

Ref<UIButton> PolynomialView::newButton(const std::string& title, const std::string& imageName) {
  auto button = UIButton::buttonWithType(UIButtonTypeCustom);
  button->setTitleForState(title, UIControlStateNormal);
  button->setTitleColorForState(UIColor::whiteColor(), UIControlStateNormal);
  button->setBackgroundImageForState(UIImage_HXAdditions::hxImageNamed(imageName), UIControlStateNormal);
  addSubview(button);
  return button;
}

void PolynomialView::setDelegate(const Weak<UITextFieldDelegate>& delegate) {
  if (delegate_.lock() == delegate.lock()) return;
  delegate_ = delegate;
  for (const auto& term : monomialViewArray_) term->setDelegate(delegate);
}

void PolynomialView::setFrame(CGRect frame) {
  if (CGRectEqualToRect(frame, this->frame())) return;
  UIView::setFrame(frame);
}

CGFloat PolynomialView::scaleFactor() const { return frame().size.width > 650 ? 2 : 1; }

int PolynomialView::nColumns() const {
  switch (degree_) {
    case 0: return 1;
    case 1: return 2;
    case 2: return 3;
    // Four cubic terms would not fit in one row of three, so they form two rows of two.
    case 3: return 2;
    default: return 3;
  }
}

CGFloat PolynomialView::lastMonomialWidth() const {
  return monomialViewArray_.empty() ? 0 : monomialViewArray_.back()->frame().size.width;
}

// The gap between columns is a sixteenth of the width. For a quadratic 320 wide with terms of 82,
// the step is 20 + 82 = 102.
CGFloat PolynomialView::columnDX() const { return std::floor(0.0625 * frame().size.width + lastMonomialWidth()); }

CGFloat PolynomialView::firstColumnX() const {
  const CGFloat w = frame().size.width;
  // Centres the columns, then shifts them right by 1.5% of the width. In the same quadratic this
  // is 4.8 + 160 − 102 − 41 = 21.8, cut to 21, so the terms start at 21, 123 and 225.
  return std::trunc(0.015 * w + 0.5 * w - 0.5 * (nColumns() - 1) * columnDX() - 0.5 * lastMonomialWidth());
}

void PolynomialView::layoutSubviews() {
  UIView::layoutSubviews();
  // A layout can come before the terms exist, and back() and front() below need at least one.
  if (monomialViewArray_.empty()) return;
  const CGFloat w = frame().size.width;
  const CGFloat h = deviceScale();
  const CGFloat rowHeight = monomialViewArray_.back()->frame().size.height;
  const int columns = nColumns();
  for (int n = degree_; n >= 0; --n) {
    // k counts places from the leading term. In a cubic, x³ and x² have k 0 and 1 and fill the
    // first row; x and the constant have k 2 and 3 and fill the second.
    const int k = degree_ - n;
    auto term = monomialViewArray_[static_cast<size_t>(n)];
    CGRect f = term->frame();
    f.origin = CGPointMake(firstColumnX() + (k % columns) * columnDX(), (k / columns) * rowHeight);
    term->setFrame(f);
  }
  for (const auto& plus : plusLabelArray_) {
    // Signs follow the terms' new frames, so this loop has to come after the terms are placed.
    const CGRect term = plus->followingView()->frame();
    plus->setFrame(CGRectMake(term.origin.x - 0.07 * std::floor(w), term.origin.y - 2 * h, 20 * h, term.size.height));
    plus->setFont(UIFont_QVAdditions::qvSystemFontWithScale(h));
  }
  const CGRect constant = monomialViewArray_.front()->frame();
  equalsZeroLabel_->setFrame(
      CGRectMake(CGRectGetMaxX(constant) + 10, constant.origin.y - 2, 20 * h, constant.size.height));
  // The two buttons lie evenly about the middle, each 0.3 of a button width away from it. At width
  // 320 on a phone, Clear spans 56 to 136 and Solve 184 to 264.
  clearButton_->setFrame(CGRectMake(w / 2 - 1.3 * 80 * h, 140 * h, 80 * h, 25 * h));
  solveButton_->setFrame(CGRectMake(w / 2 + 0.3 * 80 * h, 140 * h, 80 * h, 25 * h));
  for (const auto& button : {clearButton_, solveButton_})
    button->titleLabel()->setFont(UIFont_QVAdditions::qvSystemFontWithScale(h));
  // Leaves 40 points on each side when the view is as wide as the screen.
  const CGFloat lineWidth = UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication()).width - 80;
  const CGFloat top = CGRectGetMaxY(clearButton_->frame());
  for (size_t i = 0; i < solutionLabelArray_.size(); ++i) {
    // The roots are left as they are: setting a text lays this view out again.
    solutionLabelArray_[i]->setFrame(CGRectMake(40, top + 20 * h * i + 10 * h * (i + 1), lineWidth, 20 * h));
    solutionLabelArray_[i]->setFont(UIFont_QVAdditions::qvSystemFontWithScale(h));
  }
}

void PolynomialView::clearSolutionLabels() {
  for (const auto& line : solutionLabelArray_) line->setText("");
}

void PolynomialView::clearTextFields() {
  for (const auto& term : monomialViewArray_) term->clearTextField();
}

void PolynomialView::respondersResign() {
  for (const auto& term : monomialViewArray_) term->respondersResign();
}

std::vector<Ref<QVComplex>> PolynomialView::coefficients() const {
  std::vector<Ref<QVComplex>> coefficients;
  for (const auto& term : monomialViewArray_) coefficients.push_back(term->coefficient());
  return coefficients;
}

void PolynomialView::updateSolutionsWithSolver(const Ref<PolynomialOverC>& polynomial) {
  // Cleared first, so that a solution with fewer roots than the last leaves no old line behind. A
  // null polynomial just blanks the lines.
  clearSolutionLabels();
  if (!polynomial || solutionLabelArray_.empty()) return;
  // The result is read as a code, not as the number of roots: 2 means infinitely many, and a
  // quadratic with two roots must report some other nonzero value to be listed.
  switch (polynomial->nSolutions()) {
    case 0: solutionLabelArray_.front()->setText("No solutions"); return;
    case 2: solutionLabelArray_.front()->setText("Infinitely many solutions"); return;
    default: break;
  }
  const auto& roots = polynomial->solutions();
  // Bounded by both sizes, so roots beyond the available lines are dropped. Numbering starts at
  // x1.
  for (size_t i = 0; i < roots.size() && i < solutionLabelArray_.size(); ++i) {
    solutionLabelArray_[i]->setText(
        NSStringWithFormat("x%ld=%s", static_cast<long>(i + 1), roots[i]->roundedDescription()));
  }
}
