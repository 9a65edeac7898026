/*
 * Lays out a single left-aligned label whose font scale and side inset both depend on the cell's
 * width, so they are worked out at each layout pass and not when the cell is made.
 */
#include "Classes/graphing/equations/ParametricEquationCell.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/layout/UIFont_QVAdditions.h"

NS_REGISTER_CLASS(ParametricEquationCell);

Ref<ParametricEquationCell> ParametricEquationCell::initWithReuseIdentifier(const std::string& reuseIdentifier) {
  if (!super::initWithReuseIdentifier(reuseIdentifier)) return nullptr;
  label_ = alloc<UILabel>()->init();
  label_->setTextAlignment(NSTextAlignmentLeft);
  label_->setBackgroundColor(UIColor::clearColor());
  contentView()->addSubview(label_);
  return self<ParametricEquationCell>();
}

CGFloat ParametricEquationCell::scaleFactor() const { return bounds().size.width > 650 ? 2 : 1; }

void ParametricEquationCell::layoutSubviews() {
  label_->setFont(UIFont_QVAdditions::qvSystemFontWithScale(scaleFactor()));
  CGRect content = contentView()->bounds();
  // One thirty-second of the cell's width as an integer: 320 gives 10 and 768 gives 24. The label
  // loses this much on both sides.
  CGFloat inset = QVIntegerConversion::saturatingInt32(bounds().size.width * 0.03125);
  label_->setFrame(CGRectInset(content, inset, 0));
  super::layoutSubviews();
}
