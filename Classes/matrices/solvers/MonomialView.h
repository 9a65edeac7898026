#pragma once
// One term of a polynomial solver's equation: a field for the coefficient, then "x" and the
// exponent (nothing after the constant term's field); and the "+" that stands before a term.

#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITextField.h"
#include "Platform/UIKit/UIView.h"

class QVComplex;

class MonomialView : public UIView {
  NS_CLASS(MonomialView, UIView)
 public:
  // A term of the exponent, height points high; its width follows from the height.
  Ref<MonomialView> initWithDegreeHeight(int degree, CGFloat height);

  int degree() const { return degree_; }
  // The field's leading number (0 for empty or unreadable text, and for a number too large to
  // read), as a real coefficient.
  Ref<QVComplex> coefficient() const;
  void clearTextField();
  void respondersResign();
  Weak<UITextFieldDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<UITextFieldDelegate>& delegate);

  Ref<UITextField> coefficientTextField() const { return coefficientTextField_; }
  Ref<UILabel> xLabel() const { return xLabel_; }
  Ref<UILabel> exponentLabel() const { return exponentLabel_; }

  CGRect coefficientTextFieldFrame() const;
  CGRect xLabelFrame() const;
  CGRect exponentLabelFrame() const;

 private:
  // The term's height over 40.
  CGFloat unit() const { return height_ / 40; }

  int degree_ = 0;
  CGFloat height_ = 40;
  Ref<UITextField> coefficientTextField_;
  Ref<UILabel> xLabel_;
  Ref<UILabel> exponentLabel_;
  Weak<UITextFieldDelegate> delegate_;
};

class PlusLabel : public UILabel {
  NS_CLASS(PlusLabel, UILabel)
 public:
  Ref<PlusLabel> init() { return initWithFrame(CGRectZero); }
  Ref<PlusLabel> initWithFrame(CGRect frame);

  Ref<MonomialView> followingView() const { return followingView_; }
  void setFollowingView(const Ref<MonomialView>& view) { followingView_ = view; }

 private:
  Ref<MonomialView> followingView_;
};
