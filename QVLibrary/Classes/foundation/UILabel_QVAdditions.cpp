/*
 * Measures label text through the string-drawing functions or the label's own fitting, and sets up
 * labels. The width functions funnel into one that takes a maximum width, passing a very large box
 * where the caller sets no limit. A null label measures as zero and is ignored by the setters.
 */
#include "QVLibrary/Classes/foundation/UILabel_QVAdditions.h"

#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

namespace UILabel_QVAdditions {

namespace {
// Boxes wider or taller than any text the program lays out.
constexpr CGFloat kWideBox = 10000;
constexpr CGFloat kTallBox = 1000;
}  // namespace

CGFloat widthWithHeightMaxWidth(const Ref<UILabel>& label, CGFloat height, CGFloat maxWidth) {
  if (!label || label->text().empty()) return 0;
  return NSStringDrawing::sizeWithFontConstrainedToSizeLineBreakMode(
             label->text(), label->font(), CGSizeMake(maxWidth, height), label->lineBreakMode())
      .width;
}

CGFloat widthWithHeight(const Ref<UILabel>& label, CGFloat height) {
  return widthWithHeightMaxWidth(label, height, kWideBox);
}

CGFloat desiredWidth(const Ref<UILabel>& label) { return widthWithHeight(label, kWideBox); }

// This asks the label itself, so its own layout settings count, whereas the text variant below
// measures a given string with just the label's font and line-break mode.
CGFloat heightWithWidth(const Ref<UILabel>& label, CGFloat width) {
  return label ? label->sizeThatFits(CGSizeMake(width, kTallBox)).height : 0;
}

CGFloat heightWithWidthText(const Ref<UILabel>& label, CGFloat width, const std::string& text) {
  if (!label || text.empty()) return 0;
  return NSStringDrawing::sizeWithFontForWidthLineBreakMode(text, label->font(), width, label->lineBreakMode()).height;
}

CGSize qv_oneLineSize(const Ref<UILabel>& label) {
  if (!label) return CGSizeZero;
  CGSize s = NSStringDrawing::sizeWithFont(label->text(), label->font());
  // Adding 1 before dropping the fraction gives a fractional size enough room: 41.3 becomes 42,
  // and a whole 42 becomes 43.
  return CGSizeMake(QVIntegerConversion::saturatingInt32(s.width + 1),
                    QVIntegerConversion::saturatingInt32(s.height + 1));
}

Ref<UILabel> initQVWithParent(const Ref<UILabel>& label, const Ref<UIView>& parent) {
  // Initialisation comes before the colours and the parent, so a label that fails to initialise is
  // never added to a view.
  if (!label || !label->initWithFrame(CGRectZero)) return nullptr;
  label->setTextColor(UIColor::blackColor());
  label->setBackgroundColor(UIColor::clearColor());
  if (parent) parent->addSubview(label);
  return label;
}

void qvSetAttributedText(const Ref<UILabel>& label, const Ref<NSAttributedString>& text) {
  if (!label) return;
  if (UIDevice_QVAdditions::qvIOS6()) {
    label->setAttributedText(text);
  } else {
    // Before system 6 labels take plain text, so the attributes are dropped; a null text clears
    // the label.
    label->setText(text ? text->string() : "");
  }
}

void qvSetTextAlignment(const Ref<UILabel>& label, NSTextAlignment alignment) {
  if (label) label->setTextAlignment(alignment);
}

}  // namespace UILabel_QVAdditions
