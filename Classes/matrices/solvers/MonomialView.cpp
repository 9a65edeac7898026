/*
 * Builds one editable term of an equation and turns its text into a complex coefficient. Sizes and
 * fonts are multiples of unit(), so a term is drawn to scale from the height given at creation.
 * The text field is the only store of the coefficient: coefficient() parses it anew on each call,
 * and clearing the text makes the coefficient 0.
 */
#include "Classes/matrices/solvers/MonomialView.h"

#include <cmath>

#include "Classes/expression/QVComplex.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumberText.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/UITextField_QVAdditions.h"

NS_REGISTER_CLASS(MonomialView);
NS_REGISTER_CLASS(PlusLabel);

Ref<MonomialView> MonomialView::initWithDegreeHeight(int degree, CGFloat height) {
  // Stored before anything is measured, because unit() reads height_. A height of 40 gives a unit
  // of 1 and a width of 82 with an x or 60 without; a height of 80 doubles both.
  degree_ = degree;
  height_ = height;
  const CGFloat b = unit();
  super::initWithFrame(CGRectMake(0, 0, (degree > 0 ? 82 : 60) * b, height));
  setBackgroundColor(UIColor::clearColor());

  coefficientTextField_ = alloc<UITextField>()->initWithFrame(coefficientTextFieldFrame());
  UITextField_QVAdditions::qvDisableUnwantedFunctionality(coefficientTextField_);
  coefficientTextField_->setContentVerticalAlignment(UIControlContentVerticalAlignmentCenter);
  coefficientTextField_->setBorderStyle(UITextBorderStyleRoundedRect);
  coefficientTextField_->setAdjustsFontSizeToFitWidth(true);
  coefficientTextField_->setMinimumFontSize(10 * b);
  coefficientTextField_->setFont(UIFont::systemFontOfSize(std::floor(14 * b)));
  coefficientTextField_->setText("");
  coefficientTextField_->setPlaceholder("0");
  coefficientTextField_->setTextAlignment(NSTextAlignmentRight);
  coefficientTextField_->setKeyboardType(UIKeyboardTypeNumbersAndPunctuation);
  coefficientTextField_->setReturnKeyType(UIReturnKeyDone);
  addSubview(coefficientTextField_);

  // The constant term gets neither label, so xLabel() and exponentLabel() stay null for degree 0.
  if (degree > 0) {
    xLabel_ = alloc<UILabel>()->initWithFrame(xLabelFrame());
    xLabel_->setTextAlignment(NSTextAlignmentRight);
    xLabel_->setFont(UIFont::systemFontOfSize(std::floor(16 * b)));
    xLabel_->setText("x");
    xLabel_->setBackgroundColor(UIColor::clearColor());
    addSubview(xLabel_);
    exponentLabel_ = alloc<UILabel>()->initWithFrame(exponentLabelFrame());
    exponentLabel_->setFont(UIFont::systemFontOfSize(std::floor(12 * b)));
    exponentLabel_->setLineBreakMode(NSLineBreakByClipping);
    // An exponent of 1 is left unwritten, but its label still exists.
    exponentLabel_->setText(degree >= 2 ? std::to_string(degree) : "");
    exponentLabel_->setBackgroundColor(UIColor::clearColor());
    addSubview(exponentLabel_);
  }
  return self<MonomialView>();
}

CGRect MonomialView::coefficientTextFieldFrame() const {
  const CGFloat b = unit();
  return CGRectMake(0, 0, 64 * b, 38 * b);
}

CGRect MonomialView::xLabelFrame() const {
  const CGFloat b = unit();
  // Measured from the right edge, so the frame must be set first. At unit 2 the width is 164,
  // which puts the label at 164 − 44 = 120, ending at 150, where the exponent starts.
  return CGRectMake(frame().size.width - 22 * b, 8 * b, 15 * b, 20 * b);
}

CGRect MonomialView::exponentLabelFrame() const {
  const CGFloat b = unit();
  const CGRect x = xLabelFrame();
  return CGRectMake(CGRectGetMaxX(x), x.origin.y - 5 * b, 8 * b, x.size.height);
}

Ref<QVComplex> MonomialView::coefficient() const {
  double value = NSNumberText::readDouble(coefficientTextField_->text());
  // Infinity and NaN become 0 here, so the solver gets finite coefficients.
  if (!std::isfinite(value)) value = 0;
  return QVComplex::newComplexWithDouble(value);
}

void MonomialView::clearTextField() {
  coefficientTextField_->setText("");
  respondersResign();
}

void MonomialView::respondersResign() { coefficientTextField_->resignFirstResponder(); }

void MonomialView::setDelegate(const Weak<UITextFieldDelegate>& delegate) {
  // The weak references are compared by the objects they lock to, so an expired delegate and a
  // null one count as equal.
  if (delegate_.lock() == delegate.lock()) return;
  delegate_ = delegate;
  coefficientTextField_->setDelegate(delegate);
}

Ref<PlusLabel> PlusLabel::initWithFrame(CGRect frame) {
  super::initWithFrame(frame);
  setText("+");
  setBackgroundColor(UIColor::clearColor());
  setTextAlignment(NSTextAlignmentCenter);
  return self<PlusLabel>();
}
