/*
 * Turns changes of first responder into notices that the keyboard comes or goes, and draws a grey
 * placeholder in place of the text while the content is empty. Focus and ordinary drawing are left
 * to the base label. Emptiness is judged by qvContentString, both for drawing and in hasText.
 */
#include "Classes/calculator/screen/HXKeyboardLabel.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UITextInput.h"

NS_REGISTER_CLASS(HXKeyboardLabel);

namespace {
// The platform's placeholder grey.
constexpr CGFloat kPlaceholderWhite = 0.7;
}  // namespace

Ref<HXKeyboardLabel> HXKeyboardLabel::initWithFrameModelStylesheet(CGRect frame,
                                                                   const std::shared_ptr<QVInputProtocol>& model,
                                                                   const Ref<QVStyleSheet>& sheet) {
  if (!super::initWithFrameModelStylesheet(frame, model, sheet)) return nullptr;
  return self<HXKeyboardLabel>();
}

void HXKeyboardLabel::setPlaceholder(const std::string& placeholder) {
  placeholder_ = placeholder;
  setNeedsDisplay();
}

bool HXKeyboardLabel::hasText() const { return !qvContentString().empty(); }

bool HXKeyboardLabel::becomeFirstResponder() {
  // Read before the base call, so that a label that already is first responder, or one that is
  // refused it, announces nothing; resigning follows the same pattern.
  bool was = isFirstResponder();
  bool became = HXInteractiveLabel::becomeFirstResponder();
  if (became && !was) UIKeyboardStandIn::postShown(true);
  return became;
}

bool HXKeyboardLabel::resignFirstResponder() {
  bool was = isFirstResponder();
  bool resigned = HXInteractiveLabel::resignFirstResponder();
  if (resigned && was) UIKeyboardStandIn::postShown(false);
  return resigned;
}

void HXKeyboardLabel::drawTextInRect(CGRect rect) {
  if (!qvContentString().empty() || placeholder_.empty()) return HXInteractiveLabel::drawTextInRect(rect);
  auto context = UIGraphicsGetCurrentContext();
  if (!context) return;
  TextBlock block = TextBlock::plain(placeholder_, font(), NSLineBreakByTruncatingTail, textAlignment());
  block.numberOfLines = 1;
  block.runs.front().color = UIColor::colorWithWhiteAlpha(kPlaceholderWhite, 1);
  CGSize size = TextMeasurer::current().sizeOfText(block, rect.size);
  // The line is centred by hand: a text 20 high in a rect 40 high starts 10 below its top.
  TextMeasurer::current().drawText(
      context, block,
      CGRectMake(rect.origin.x, rect.origin.y + (rect.size.height - size.height) / 2, rect.size.width, 0));
}
