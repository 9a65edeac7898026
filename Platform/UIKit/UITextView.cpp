#include "Platform/UIKit/UITextView.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"

NS_REGISTER_CLASS(UITextView);

namespace {
// The platform's text views write 12-point text unless told otherwise.
constexpr CGFloat kDefaultFontSize = 12;
// Text starts this far in from each side, as the platform's line fragments do.
constexpr CGFloat kLinePadding = 5;
}  // namespace

Ref<UITextView> UITextView::initWithFrame(CGRect frame) {
  if (!UIScrollView::initWithFrame(frame)) return nullptr;
  return self<UITextView>();
}

void UITextView::setUp() {
  UIScrollView::setUp();
  setBackgroundColor(UIColor::whiteColor());
  label_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  label_->setNumberOfLines(0);
  label_->setLineBreakMode(NSLineBreakByWordWrapping);
  label_->setFont(UIFont::systemFontOfSize(kDefaultFontSize));
  addSubview(label_);
}

std::string UITextView::text() const { return label_->text(); }

void UITextView::setText(const std::string& text) {
  label_->setText(text);
  layoutSubviews();
}

Ref<NSAttributedString> UITextView::attributedText() const { return label_->attributedText(); }

void UITextView::setAttributedText(const Ref<NSAttributedString>& text) {
  label_->setAttributedText(text);
  layoutSubviews();
}

Ref<UIFont> UITextView::font() const { return label_->font(); }

void UITextView::setFont(const Ref<UIFont>& font) {
  label_->setFont(font);
  setNeedsLayout();
}

Ref<UIColor> UITextView::textColor() const { return label_->textColor(); }
void UITextView::setTextColor(const Ref<UIColor>& color) { label_->setTextColor(color); }
NSTextAlignment UITextView::textAlignment() const { return label_->textAlignment(); }
void UITextView::setTextAlignment(NSTextAlignment alignment) { label_->setTextAlignment(alignment); }

void UITextView::setTextContainerInset(UIEdgeInsets inset) {
  inset_ = inset;
  setNeedsLayout();
}

void UITextView::layoutSubviews() {
  UIScrollView::layoutSubviews();
  CGFloat width = std::max(0.0, bounds().size.width - inset_.left - inset_.right - 2 * kLinePadding);
  CGSize text = label_->text().empty() ? CGSizeZero : label_->sizeThatFits(CGSizeMake(width, 0));
  label_->setFrame(CGRectMake(inset_.left + kLinePadding, inset_.top, width, text.height));
  setContentSize(CGSizeMake(bounds().size.width, inset_.top + text.height + inset_.bottom));
}
