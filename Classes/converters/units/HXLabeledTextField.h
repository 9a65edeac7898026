#pragma once
// A row of a form: a wrapping label on the left half, a text field on the right half within the
// row's margins.

#include "Platform/UIKit/UIGeometry.h"
#include "QVLibrary/Classes/foundation/QVChildView.h"

class UIFont;
class UITextField;

class HXLabeledTextField : public QVChildView {
  NS_CLASS(HXLabeledTextField, QVChildView)
 public:
  Ref<HXLabeledTextField> initWithParent(const Ref<UIView>& parent);

  Ref<UILabel> label() const { return label_; }
  Ref<UITextField> textField() const { return textField_; }
  UIEdgeInsets margins() const { return margins_; }
  void setMargins(UIEdgeInsets margins) {
    margins_ = margins;
    setNeedsLayout();
  }
  // The label's and the field's.
  void setFont(const Ref<UIFont>& font);
  void layoutSubviews() override;

 private:
  Ref<UILabel> label_;
  Ref<UITextField> textField_;
  UIEdgeInsets margins_{0, 0, 0, 0};
};
