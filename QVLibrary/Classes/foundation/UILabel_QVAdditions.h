#pragma once
// Sizes of labels' texts in points, and labels made inside a parent.

#include <string>

#include "Platform/UIKit/UILabel.h"

class NSAttributedString;

namespace UILabel_QVAdditions {

// The width of the label's text in its font and line-break mode within (10000, height); 0 without text.
CGFloat widthWithHeight(const Ref<UILabel>& label, CGFloat height);
CGFloat widthWithHeightMaxWidth(const Ref<UILabel>& label, CGFloat height, CGFloat maxWidth);
CGFloat desiredWidth(const Ref<UILabel>& label);
// The height of the label's own fitting size for (width, 1000).
CGFloat heightWithWidth(const Ref<UILabel>& label, CGFloat width);
// The height of the text on one line in the label's font and line-break mode; 0 without text.
CGFloat heightWithWidthText(const Ref<UILabel>& label, CGFloat width, const std::string& text);
// The one-line size, each side replaced by the integer part of (side + 1).
CGSize qv_oneLineSize(const Ref<UILabel>& label);
// A label added to the parent: black text on a clear background.
Ref<UILabel> initQVWithParent(const Ref<UILabel>& label, const Ref<UIView>& parent);
void qvSetAttributedText(const Ref<UILabel>& label, const Ref<NSAttributedString>& text);
void qvSetTextAlignment(const Ref<UILabel>& label, NSTextAlignment alignment);

}  // namespace UILabel_QVAdditions
