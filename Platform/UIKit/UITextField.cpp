/*
 * A single-line text field holding its content, selection and editing state. User edits go through
 * replaceRange, which asks the delegate and then reports the change, while the setters change
 * content silently. Drawing, caret placement and touch handling share textDrawingRect,
 * fontFittingWidth and textBlock, so what is drawn and what a tap hits agree. Offsets and
 * selections are counted in UTF-16 units, not bytes. The editing flag is switched by
 * becomeFirstResponder and resignFirstResponder.
 */
#include "Platform/UIKit/UITextField.h"

#include <algorithm>
#include <cmath>

#include "Platform/CoreGraphics/CGPath.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UITextField);
// What style sheets set by name.
NS_REGISTER_ACTION(UITextField, "setFont:", [](UITextField& field, const Ref<NSObject>& font) {
  field.setFont(cast<UIFont>(font));
});
NS_REGISTER_ACTION(UITextField, "setTextColor:", [](UITextField& field, const Ref<NSObject>& color) {
  field.setTextColor(cast<UIColor>(color));
});
NS_REGISTER_ACTION(UITextField, "setMinimumFontSize:", [](UITextField& field, const Ref<NSObject>& size) {
  // Anything that is not a number is ignored and the current minimum stays.
  if (auto number = cast<NSNumber>(size)) field.setMinimumFontSize(number->doubleValue());
});

namespace {
// The platform's text fields write 17-point text unless told otherwise.
constexpr CGFloat kDefaultFontSize = 17;
constexpr CGFloat kCaretWidth = 2;
// The platform's placeholder grey.
constexpr CGFloat kPlaceholderWhite = 0.7;

// The inset applies to each side. textRectForBounds and sizeThatFits both use it, so a field sized
// to fit has room for its text inside the border.
CGFloat horizontalInsetOfBorder(UITextBorderStyle style) {
  switch (style) {
    case UITextBorderStyleLine:
    case UITextBorderStyleBezel: return 2;
    case UITextBorderStyleRoundedRect: return 7;
    default: return 0;
  }
}

}  // namespace

Ref<UITextField> UITextField::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UITextField>();
}

void UITextField::setUp() {
  UIControl::setUp();
  font_ = UIFont::systemFontOfSize(kDefaultFontSize);
  textColor_ = UIColor::blackColor();
  setOpaque(false);
  // Border, alignment and vertical centring depend on the bounds, so a resize has to draw again
  // rather than stretch the old picture.
  setContentMode(UIViewContentModeRedraw);
}

std::string UITextField::text() const { return attributedText_ ? attributedText_->string() : text_; }

// Replaces styled text with plain text, so the attributed string must be dropped or text() would
// keep returning it. The caret moves to the end. No delegate call or change event is sent, unlike
// in replaceRange.
void UITextField::setText(const std::string& text) {
  text_ = text;
  attributedText_.reset();
  NSUInteger length = NSStringUTF16::length(text_);
  selection_ = NSMakeRange(length, 0);
  setNeedsDisplay();
}

void UITextField::setAttributedText(const Ref<NSAttributedString>& text) {
  attributedText_ = text;
  // The plain copy is kept in step with the attributed text; null leaves an empty field.
  text_ = text ? text->string() : "";
  selection_ = NSMakeRange(NSStringUTF16::length(text_), 0);
  setNeedsDisplay();
}

void UITextField::setPlaceholder(const std::string& placeholder) {
  placeholder_ = placeholder;
  setNeedsDisplay();
}

void UITextField::setFont(const Ref<UIFont>& font) {
  font_ = font ? font : UIFont::systemFontOfSize(kDefaultFontSize);
  setNeedsDisplay();
}

void UITextField::setTextColor(const Ref<UIColor>& color) {
  textColor_ = color ? color : UIColor::blackColor();
  setNeedsDisplay();
}

void UITextField::setTextAlignment(NSTextAlignment alignment) {
  alignment_ = alignment;
  setNeedsDisplay();
}

void UITextField::setBorderStyle(UITextBorderStyle style) {
  borderStyle_ = style;
  setNeedsDisplay();
}

void UITextField::setBackground(const Ref<UIImage>& image) {
  background_ = image;
  setNeedsDisplay();
}

void UITextField::setAdjustsFontSizeToFitWidth(bool adjusts) {
  adjustsFontSizeToFitWidth_ = adjusts;
  setNeedsDisplay();
}

void UITextField::setMinimumFontSize(CGFloat size) {
  // NaN, infinite, zero and negative sizes all become 0, which fontFittingWidth raises to 1.
  minimumFontSize_ = std::isfinite(size) && size > 0 ? size : 0;
  setNeedsDisplay();
}

// The single description of the text used for measuring, drawing and hit testing. The font
// argument affects plain text only; attributed text keeps its own runs and gets textColor_ where a
// run has no colour. One line, clipping and the field's alignment are forced in both cases.
TextBlock UITextField::textBlock(const Ref<UIFont>& font) const {
  TextBlock block;
  if (attributedText_) {
    block = attributedText_->textBlock();
    for (auto& run : block.runs) {
      if (!run.color) run.color = textColor_;
    }
  } else {
    block = TextBlock::plain(text_, font, NSLineBreakByClipping, alignment_);
    if (!block.runs.empty()) block.runs.front().color = textColor_;
  }
  block.numberOfLines = 1;
  block.lineBreakMode = NSLineBreakByClipping;
  block.alignment = alignment_;
  return block;
}

// Shrinks a point at a time until the text fits or the minimum is reached. From 17 with a minimum
// of 12 it tries 17, 16 and so on, and settles on 12 even if the text is still too wide, leaving
// the clip in drawRect to cut it. Attributed text is not shrunk.
Ref<UIFont> UITextField::fontFittingWidth(CGFloat width) const {
  if (!adjustsFontSizeToFitWidth_ || attributedText_ || !font_ || width <= 0) return font_;
  auto& measurer = TextMeasurer::current();
  CGFloat floor = std::max<CGFloat>(minimumFontSize_, 1);
  CGFloat size = font_->pointSize();
  while (size > floor && measurer.sizeOfText(textBlock(font_->fontWithSize(size)), kTextNoLimit).width > width)
    size = std::max(floor, size - 1);
  return size == font_->pointSize() ? font_ : font_->fontWithSize(size);
}

CGRect UITextField::textRectForBounds(CGRect bounds) const {
  CGFloat inset = horizontalInsetOfBorder(borderStyle_);
  // Capping the inset at half the width keeps the rectangle from turning negative: a rounded field
  // 200 wide has 186 points for text, one 10 wide has none.
  return CGRectInset(bounds, std::min(inset, bounds.size.width / 2), 0);
}

CGRect UITextField::textDrawingRect() const {
  // Subclasses may use a different rectangle while editing, so callers go through here instead of
  // picking one themselves.
  return editing_ ? editingRectForBounds(bounds()) : textRectForBounds(bounds());
}

// Returns a zero-width rectangle in the field's coordinates; drawRect adds the thickness. It also
// sets the vertical position of the text itself, so a change here moves both.
CGRect UITextField::caretRectForPosition(const Ref<UITextPosition>& position) const {
  CGRect rect = textDrawingRect();
  TextBlock block = textBlock(fontFittingWidth(rect.size.width));
  // An empty field is measured as an empty plain block, so the caret follows the alignment and
  // ignores the placeholder.
  if (block.runs.empty() || block.empty()) block = TextBlock::plain("", font_, NSLineBreakByClipping, alignment_);
  // A null position means the start, and offsets outside the text are pulled to its nearest end.
  NSInteger offset = position ? std::clamp<NSInteger>(position->offset(), 0, textInputLength()) : 0;
  CGRect caret =
      TextMeasurer::current().caretRectForIndex(block, CGSizeMake(rect.size.width, 0), static_cast<size_t>(offset));
  if (caret.size.height <= 0) caret.size.height = TextMeasurer::current().metricsOfFont(*font_).lineHeight;
  CGFloat top = rect.origin.y;
  switch (contentVerticalAlignment()) {
    case UIControlContentVerticalAlignmentTop: break;
    case UIControlContentVerticalAlignmentBottom: top += rect.size.height - caret.size.height; break;
    // A 20-point caret in a 30-point rectangle sits 5 points down.
    default: top += (rect.size.height - caret.size.height) / 2; break;
  }
  return CGRectMake(rect.origin.x + caret.origin.x, top, 0, caret.size.height);
}

CGSize UITextField::sizeThatFits(CGSize) const {
  auto& measurer = TextMeasurer::current();
  // An empty field is sized for its placeholder. The height is never less than one line, so a
  // field with neither still has room for a caret. A 50.2-point text in a rounded border gives
  // 50.2 + 14, rounded up to 65.
  TextBlock block = text().empty() ? TextBlock::plain(placeholder_, font_) : textBlock(font_);
  CGSize text = block.empty() ? CGSizeZero : measurer.sizeOfText(block, kTextNoLimit);
  CGFloat line = measurer.metricsOfFont(*font_).lineHeight;
  return CGSizeMake(std::ceil(text.width + 2 * horizontalInsetOfBorder(borderStyle_)),
                    std::ceil(std::max(text.height, line)));
}

bool UITextField::canBecomeFirstResponder() const { return isEnabled(); }

// The order matters: refusals come first, while nothing has changed, then the state is updated,
// and only then are the delegate, the control events and the keyboard told. Calling it on a field
// that already has focus returns true without repeating these.
bool UITextField::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  auto me = self<UITextField>();
  auto d = delegate_.lock();
  if (!canBecomeFirstResponder() || (d && !d->textFieldShouldBeginEditing(me))) return false;
  if (!UIControl::becomeFirstResponder()) return false;
  editing_ = true;
  if (clearsOnBeginEditing_) setText("");
  selection_ = NSMakeRange(static_cast<NSUInteger>(textInputLength()), 0);
  setNeedsDisplay();
  if (d) d->textFieldDidBeginEditing(me);
  sendActionsForControlEvents(UIControlEventEditingDidBegin);
  // A field with its own input view does not announce the keyboard; resignFirstResponder uses the
  // same test so the two stay paired.
  if (!inputView_) UIKeyboardStandIn::postShown(true);
  return true;
}

bool UITextField::resignFirstResponder() {
  if (!isFirstResponder()) return UIControl::resignFirstResponder();
  auto me = self<UITextField>();
  auto d = delegate_.lock();
  // The delegate can refuse, and the field then keeps focus and its editing state.
  if (d && !d->textFieldShouldEndEditing(me)) return false;
  UIControl::resignFirstResponder();
  editing_ = false;
  setNeedsDisplay();
  if (d) d->textFieldDidEndEditing(me);
  sendActionsForControlEvents(UIControlEventEditingDidEnd);
  if (!inputView_) UIKeyboardStandIn::postShown(false);
  return true;
}

bool UITextField::hasText() const { return !text().empty(); }

// Returns false, with nothing changed, if the delegate refuses.
bool UITextField::replaceRange(NSRange range, const std::string& replacement) {
  auto me = self<UITextField>();
  std::string current = text();
  NSUInteger length = NSStringUTF16::length(current);
  // Location is limited first so that the subtraction on the next line cannot wrap below zero. In
  // a 5-unit text {4, 10} becomes {4, 1} and {9, 2} becomes {5, 0}. The delegate is asked about
  // the limited range.
  range.location = std::min(range.location, length);
  range.length = std::min(range.length, length - range.location);
  if (auto d = delegate_.lock();
      d && !d->textFieldShouldChangeCharactersInRangeReplacementString(me, range, replacement))
    return false;
  if (attributedText_) {
    // The edit is made on a mutable copy that then replaces the attributed string.
    auto edited = alloc<NSMutableAttributedString>()->initWithAttributedString(attributedText_);
    cast<NSMutableAttributedString>(edited)->replaceCharactersInRangeWithString(range, replacement);
    attributedText_ = edited;
    text_ = edited->string();
  } else {
    std::string next = NSStringUTF16::substringToIndex(current, range.location);
    NSStringUTF16::append(next, replacement);
    NSStringUTF16::append(next, NSStringUTF16::substringFromIndex(current, NSMaxRange(range)));
    text_ = next;
  }
  // The caret lands after the inserted text: replacing {1, 2} with three units puts it at 4. This
  // and the text are set before the event and notification go out, so listeners read the new
  // values.
  selection_ = NSMakeRange(range.location + NSStringUTF16::length(replacement), 0);
  setNeedsDisplay();
  sendActionsForControlEvents(UIControlEventEditingChanged);
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(UITextFieldTextDidChangeNotification, me);
  return true;
}

void UITextField::insertText(const std::string& typed) {
  auto me = self<UITextField>();
  // The first newline acts as the Return key and is not stored. From "ab\ncd" only "ab" is
  // inserted, then Return is handled. Return is handled even if the delegate turned the insertion
  // down.
  std::size_t newline = typed.find('\n');
  std::string before = typed.substr(0, newline);
  if (!before.empty()) replaceRange(selection_, before);
  if (newline == std::string::npos) return;
  // Return: the delegate decides; a field that ends on exit gives up the keyboard.
  auto d = delegate_.lock();
  if (d && !d->textFieldShouldReturn(me)) return;
  if (hasActionsForControlEvents(UIControlEventEditingDidEndOnExit)) {
    sendActionsForControlEvents(UIControlEventEditingDidEndOnExit);
    resignFirstResponder();
  }
}

void UITextField::deleteBackward() {
  // A selection is deleted as a whole; otherwise the character before the caret goes. An empty
  // range means there is nothing to delete, and the delegate is not asked.
  if (selection_.length > 0) {
    replaceRange(selection_, "");
    return;
  }
  NSRange before = UITextEditing::rangeOfCharacterBefore(text(), selection_.location);
  if (before.length > 0) replaceRange(before, "");
}

NSInteger UITextField::textInputLength() const { return static_cast<NSInteger>(NSStringUTF16::length(text())); }

Ref<UITextRange> UITextField::selectedTextRange() const {
  return UITextRange::rangeWithStartEnd(static_cast<NSInteger>(selection_.location),
                                        static_cast<NSInteger>(NSMaxRange(selection_)));
}

void UITextField::setSelectedTextRange(const Ref<UITextRange>& range) {
  if (!range) return;
  selection_ = UITextEditing::rangeOfTextRange(range, static_cast<NSUInteger>(textInputLength()));
  setNeedsDisplay();
}

// The first tap starts editing with the caret at the end; only later taps place the caret where
// the finger lifted. A finger that lifts outside the bounds does neither.
void UITextField::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  auto me = self<UITextField>();
  bool inside = false;
  CGPoint point{};
  if (!touches.empty()) {
    point = touches.front()->locationInView(me);
    inside = CGRectContainsPoint(bounds(), point);
  }
  UIControl::touchesEnded(touches, event);
  if (!inside || !isEnabled()) return;
  if (!isFirstResponder()) {
    if (becomeFirstResponder())
      setSelectedTextRange(UITextRange::rangeWithStartEnd(textInputLength(), textInputLength()));
    return;
  }
  CGRect rect = textDrawingRect();
  TextBlock block = textBlock(fontFittingWidth(rect.size.width));
  // The measurer works relative to the text rectangle, so its left edge is subtracted. With a
  // single line the height of the touch does not matter and 0 is passed.
  std::size_t index = block.empty() ? 0
                                    : TextMeasurer::current().indexForPoint(block, CGSizeMake(rect.size.width, 0),
                                                                            CGPointMake(point.x - rect.origin.x, 0));
  auto offset = static_cast<NSInteger>(index);
  setSelectedTextRange(UITextRange::rangeWithStartEnd(offset, offset));
}

std::vector<UIViewScriptText> UITextField::scriptTexts() const {
  std::string shown = text();
  // Brackets tell a displayed placeholder apart from text that was entered.
  if (shown.empty() && !placeholder_.empty()) shown = "[" + placeholder_ + "]";
  return {{"field", shown, textColor_}};
}

// Paints from back to front: background or border, selection, text, caret. A background image
// replaces the border drawing altogether.
void UITextField::drawRect(CGRect) {
  auto context = UIGraphicsGetCurrentContext();
  if (!context) return;
  CGRect b = bounds();
  if (background_) {
    background_->drawInRect(b);
  } else if (borderStyle_ == UITextBorderStyleRoundedRect) {
    CGContextSetGrayFillColor(context, 1, 1);
    CGContextSetGrayStrokeColor(context, 0.8, 1);
    CGContextSetLineWidth(context, 1);
    auto path = CGPathCreateMutable();
    // The half-point inset keeps the whole 1-point outline inside the bounds, since a stroke is
    // centred on its path.
    CGPathAddRoundedRect(path, nullptr, CGRectInset(b, 0.5, 0.5), 5, 5);
    CGContextAddPath(context, path);
    CGContextDrawPath(context, kCGPathFillStroke);
  } else if (borderStyle_ == UITextBorderStyleLine || borderStyle_ == UITextBorderStyleBezel) {
    CGContextSetGrayStrokeColor(context, borderStyle_ == UITextBorderStyleLine ? 0 : 0.6, 1);
    CGContextSetLineWidth(context, 1);
    CGContextStrokeRect(context, CGRectInset(b, 0.5, 0.5));
  }
  CGRect rect = textDrawingRect();
  auto& measurer = TextMeasurer::current();
  TextBlock block = textBlock(fontFittingWidth(rect.size.width));
  if (block.empty() && !placeholder_.empty()) {
    // The placeholder is a separate block in the full-size font, so it ends in an ellipsis when
    // too long, where entered text is clipped.
    block = TextBlock::plain(placeholder_, font_, NSLineBreakByTruncatingTail, alignment_);
    block.numberOfLines = 1;
    block.runs.front().color = UIColor::colorWithWhiteAlpha(kPlaceholderWhite, 1);
  }
  // Needed even without focus, because its y is where the text is drawn.
  CGRect caret = caretRectForPosition(UITextPosition::positionWithOffset(static_cast<NSInteger>(selection_.location)));
  if (isFirstResponder() && selection_.length > 0) {
    CGRect endCaret =
        caretRectForPosition(UITextPosition::positionWithOffset(static_cast<NSInteger>(NSMaxRange(selection_))));
    // Filled before the text so that the letters stay readable on top. It spans from the caret at
    // the start of the selection to the one at its end.
    CGContextSetRGBFillColor(context, 0.7, 0.8, 1, 1);
    CGContextFillRect(
        context, CGRectMake(caret.origin.x, caret.origin.y, endCaret.origin.x - caret.origin.x, caret.size.height));
  }
  if (!block.empty()) {
    CGContextSaveGState(context);
    // Keeps long text out of the border; the clip is undone before the caret is drawn.
    CGContextClipToRect(context, rect);
    measurer.drawText(context, block, CGRectMake(rect.origin.x, caret.origin.y, rect.size.width, 0));
    CGContextRestoreGState(context);
  }
  if (isFirstResponder() && selection_.length == 0) {
    CGFloat r = 0, g = 0, bl = 0, a = 1;
    UIButton::defaultTintColor()->getRedGreenBlueAlpha(&r, &g, &bl, &a);
    CGContextSetRGBFillColor(context, r, g, bl, a);
    // Stops the caret from leaving the field at the right edge: in a field 200 wide it starts at
    // 198 at most.
    CGContextFillRect(context, CGRectMake(std::min(caret.origin.x, CGRectGetMaxX(b) - kCaretWidth), caret.origin.y,
                                          kCaretWidth, caret.size.height));
  }
}
