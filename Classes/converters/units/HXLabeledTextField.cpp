/*
 * Builds a form row from a label and a text field and, on each layout pass, splits the bounds at a
 * whole-number middle, so the field begins exactly where the label ends. Margins inset the outer
 * edges only; nothing is kept free between the two halves.
 */
#include "Classes/converters/units/HXLabeledTextField.h"

#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UITextField.h"
#include "QVLibrary/Classes/foundation/UILabel_QVAdditions.h"

NS_REGISTER_CLASS(HXLabeledTextField);

Ref<HXLabeledTextField> HXLabeledTextField::initWithParent(const Ref<UIView>& parent) {
  if (!super::initWithParent(parent)) return nullptr;
  label_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  label_->setBackgroundColor(UIColor::clearColor());
  label_->setLineBreakMode(NSLineBreakByWordWrapping);
  label_->setNumberOfLines(0);
  addSubview(label_);
  textField_ = alloc<UITextField>()->initWithFrame(CGRectZero);
  addSubview(textField_);
  return self<HXLabeledTextField>();
}

void HXLabeledTextField::setFont(const Ref<UIFont>& font) {
  label_->setFont(font);
  textField_->setFont(font);
}

void HXLabeledTextField::layoutSubviews() {
  UIView::layoutSubviews();
  const CGSize size = bounds().size;
  const UIEdgeInsets m = margins_;
  // Whole-number halving.
  const CGFloat half = static_cast<CGFloat>(static_cast<long>(std::trunc(size.width)) / 2);
  // The height is measured at the same width the frame gets, so the wrapped text is sized for its
  // real column, then centred in the row. With a width of 321 and a left margin of 10, half is 160
  // and the label is 150 wide.
  const CGFloat labelHeight = UILabel_QVAdditions::heightWithWidth(label_, half - m.left);
  label_->setFrame(CGRectIntegral(CGRectMake(m.left, size.height / 2 - labelHeight / 2, half - m.left, labelHeight)));
  textField_->setFrame(CGRectMake(half, m.top, size.width - m.right - half, size.height - m.bottom - m.top));
}
