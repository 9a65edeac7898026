/*
 * Edits text of many lines by placing a label and a thin caret view inside a scroll view. The
 * label holds the text, font and colour, while the view keeps the selection in UTF-16 units, so
 * whatever changes the text must also move the selection and lay out again. Keys pass through
 * insertText or deleteBackward to replaceRange, which asks the delegate, rewrites the label and
 * reports the change. A tap passes from touchesEnded through closestPositionToPoint to
 * setSelectedTextRange. Layout ends in updateCaret, since the caret is placed relative to the
 * label's frame.
 */
#include "Platform/UIKit/UITextView.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UITextView);
// What style sheets set by name.
NS_REGISTER_ACTION(UITextView,
                   "setFont:", [](UITextView& view, const Ref<NSObject>& font) { view.setFont(cast<UIFont>(font)); });
NS_REGISTER_ACTION(UITextView, "setTextColor:", [](UITextView& view, const Ref<NSObject>& color) {
  view.setTextColor(cast<UIColor>(color));
});

namespace {
// The platform's text views write 12-point text unless told otherwise.
constexpr CGFloat kDefaultFontSize = 12;
// Text starts this far in from each side, as the platform's line fragments do.
constexpr CGFloat kLinePadding = 5;
// caretRectForPosition answers a rectangle of zero width; updateCaret draws it this wide.
constexpr CGFloat kCaretWidth = 2;
}  // namespace

Ref<UITextView> UITextView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UITextView>();
}

// Makes label_ and caret_, which the text, layout and caret methods use without a null check, so
// it has to run before them.
void UITextView::setUp() {
  UIScrollView::setUp();
  setBackgroundColor(UIColor::whiteColor());
  label_ = alloc<UILabel>()->initWithFrame(CGRectZero);
  label_->setNumberOfLines(0);
  label_->setLineBreakMode(NSLineBreakByWordWrapping);
  label_->setFont(UIFont::systemFontOfSize(kDefaultFontSize));
  addSubview(label_);
  caret_ = alloc<UIView>()->initWithFrame(CGRectZero);
  caret_->setBackgroundColor(UIButton::defaultTintColor());
  // Without this a tap on the caret would hit the caret view instead of the text view.
  caret_->setUserInteractionEnabled(false);
  caret_->setHidden(true);
  addSubview(caret_);
}

std::string UITextView::text() const { return label_->text(); }

// The length is read back from the label after the change, so the caret lands at the end of what
// it holds. Layout runs at once, leaving content size and caret up to date on return.
// textViewDidChange is not sent from here, only from replaceRange.
void UITextView::setText(const std::string& text) {
  label_->setText(text);
  selection_ = NSMakeRange(NSStringUTF16::length(label_->text()), 0);
  layoutSubviews();
}

Ref<NSAttributedString> UITextView::attributedText() const { return label_->attributedText(); }

void UITextView::setAttributedText(const Ref<NSAttributedString>& text) {
  label_->setAttributedText(text);
  selection_ = NSMakeRange(NSStringUTF16::length(label_->text()), 0);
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

// Alignment shifts lines sideways without changing the wrapping or height, so moving the caret is
// enough.
void UITextView::setTextAlignment(NSTextAlignment alignment) {
  label_->setTextAlignment(alignment);
  updateCaret();
}

// Editing needs selection, so turning it on turns selection on. Turning it off leaves selection as
// it was, and the view can still become first responder.
void UITextView::setEditable(bool editable) {
  editable_ = editable;
  if (editable) selectable_ = true;
}

void UITextView::setSelectable(bool selectable) {
  selectable_ = selectable;
  if (!selectable && isFirstResponder()) resignFirstResponder();
}

void UITextView::setTextContainerInset(UIEdgeInsets inset) {
  inset_ = inset;
  setNeedsLayout();
}

// Kept twice: here with its text callbacks, and in the scroll view for the scrolling ones. Setting
// only the base's delegate would leave the text callbacks unsent.
void UITextView::setTextViewDelegate(const Ref<UITextViewDelegate>& delegate) {
  textViewDelegate_ = delegate;
  setDelegate(delegate);
}

void UITextView::layoutSubviews() {
  UIScrollView::layoutSubviews();
  // A width of 320 with side insets of 8 leaves 320 - 8 - 8 - 10 = 294 for the text. The floor of
  // 0 covers a view narrower than its insets, such as one made with an empty frame.
  CGFloat width = std::max(0.0, bounds().size.width - inset_.left - inset_.right - 2 * kLinePadding);
  CGSize text = label_->text().empty() ? CGSizeZero : label_->sizeThatFits(CGSizeMake(width, 0));
  label_->setFrame(CGRectMake(inset_.left + kLinePadding, inset_.top, width, text.height));
  setContentSize(CGSizeMake(bounds().size.width, inset_.top + text.height + inset_.bottom));
  updateCaret();
}

// The measurer works from the text's own corner, so the label's origin is added to its answer.
// Empty text has no block to measure; an empty plain one in the label's font stands in for it, so
// that the caret still gets a line's height. No position means the start.
CGRect UITextView::caretRectForPosition(const Ref<UITextPosition>& position) const {
  CGRect frame = label_->frame();
  TextBlock block = label_->textBlock(label_->font());
  if (block.empty()) block = TextBlock::plain("", label_->font(), NSLineBreakByWordWrapping, label_->textAlignment());
  NSInteger offset = position ? std::clamp<NSInteger>(position->offset(), 0, textInputLength()) : 0;
  CGRect caret = TextMeasurer::current().caretRectForIndex(block, CGSizeMake(frame.size.width, 0),
                                                           static_cast<std::size_t>(offset));
  return CGRectMake(frame.origin.x + caret.origin.x, frame.origin.y + caret.origin.y, 0, caret.size.height);
}

// The reverse of caretRectForPosition: the label's origin is taken off first, so a point at (25,
// 40) with the label at (13, 8) is looked up at (12, 32).
Ref<UITextPosition> UITextView::closestPositionToPoint(CGPoint point) const {
  CGRect frame = label_->frame();
  TextBlock block = label_->textBlock(label_->font());
  if (block.empty()) return beginningOfDocument();
  std::size_t index = TextMeasurer::current().indexForPoint(
      block, CGSizeMake(frame.size.width, 0), CGPointMake(point.x - frame.origin.x, point.y - frame.origin.y));
  return UITextPosition::positionWithOffset(static_cast<NSInteger>(index));
}

// Has to be called after a change of selection, label frame or responder state, as it reads all
// three. A selection with length hides the caret; a view that is selectable but not editable still
// shows it.
void UITextView::updateCaret() {
  bool shown = isFirstResponder() && selection_.length == 0;
  caret_->setHidden(!shown);
  if (!shown) return;
  CGRect caret = caretRectForPosition(UITextPosition::positionWithOffset(static_cast<NSInteger>(selection_.location)));
  caret_->setFrame(CGRectMake(caret.origin.x, caret.origin.y, kCaretWidth, caret.size.height));
  bringSubviewToFront(caret_);
}

bool UITextView::canBecomeFirstResponder() const { return selectable_ || editable_; }

// Returns early when already first responder, so the delegate and the keyboard observers are not
// told twice. The delegate can refuse only while the view is editable, and the keyboard is
// announced after textViewDidBeginEditing.
bool UITextView::becomeFirstResponder() {
  if (isFirstResponder()) return true;
  auto me = self<UITextView>();
  auto d = textViewDelegate_.lock();
  if (!canBecomeFirstResponder() || (editable_ && d && !d->textViewShouldBeginEditing(me))) return false;
  if (!UIScrollView::becomeFirstResponder()) return false;
  updateCaret();
  if (editable_) {
    if (d) d->textViewDidBeginEditing(me);
    if (!inputView_) UIKeyboardStandIn::postShown(true);
  }
  return true;
}

bool UITextView::resignFirstResponder() {
  if (!isFirstResponder()) return UIScrollView::resignFirstResponder();
  auto me = self<UITextView>();
  auto d = textViewDelegate_.lock();
  if (editable_ && d && !d->textViewShouldEndEditing(me)) return false;
  UIScrollView::resignFirstResponder();
  // Comes after the base class has resigned, because updateCaret hides the caret by looking at
  // isFirstResponder.
  updateCaret();
  if (editable_) {
    if (d) d->textViewDidEndEditing(me);
    if (!inputView_) UIKeyboardStandIn::postShown(false);
  }
  return true;
}

bool UITextView::hasText() const { return !text().empty(); }

// The range is cut before the delegate sees it, so it always lies within the current text. The
// delegate hears of the change last, when text, caret and layout already agree.
bool UITextView::replaceRange(NSRange range, const std::string& replacement) {
  if (!editable_) return false;
  auto me = self<UITextView>();
  range = UITextEditing::clampedRange(range, static_cast<NSUInteger>(textInputLength()));
  auto d = textViewDelegate_.lock();
  if (d && !d->textViewShouldChangeTextInRangeReplacementText(me, range, replacement)) return false;
  if (auto attributed = label_->attributedText())
    label_->setAttributedText(UITextEditing::replacing(attributed, range, replacement));
  else
    label_->setText(UITextEditing::replacing(text(), range, replacement));
  // The caret goes just after the new text: replacing {2, 3} with "ab" puts it at 2 + 2 = 4.
  selection_ = NSMakeRange(range.location + NSStringUTF16::length(replacement), 0);
  layoutSubviews();
  if (d) d->textViewDidChange(me);
  return true;
}

void UITextView::insertText(const std::string& text) {
  if (!text.empty()) replaceRange(selection_, text);
}

// Removes the whole selection if there is one, else the character before the caret, both units of
// a surrogate pair together. At the start that range is empty and the delegate is not asked.
void UITextView::deleteBackward() {
  if (selection_.length > 0) {
    replaceRange(selection_, "");
    return;
  }
  NSRange before = UITextEditing::rangeOfCharacterBefore(text(), selection_.location);
  if (before.length > 0) replaceRange(before, "");
}

NSInteger UITextView::textInputLength() const { return static_cast<NSInteger>(NSStringUTF16::length(text())); }

Ref<UITextRange> UITextView::selectedTextRange() const {
  return UITextRange::rangeWithStartEnd(static_cast<NSInteger>(selection_.location),
                                        static_cast<NSInteger>(NSMaxRange(selection_)));
}

// A nil range is ignored here, before rangeOfTextRange could read it as the end of the text. An
// unchanged selection only refreshes the caret, without telling the delegate.
void UITextView::setSelectedTextRange(const Ref<UITextRange>& range) {
  if (!range) return;
  NSRange next = UITextEditing::rangeOfTextRange(range, static_cast<NSUInteger>(textInputLength()));
  if (next == selection_) return updateCaret();
  selection_ = next;
  updateCaret();
  if (auto d = textViewDelegate_.lock()) d->textViewDidChangeSelection(self<UITextView>());
}

// A text view keeps its touches: they place the caret rather than reach the views behind it.
void UITextView::touchesBegan(const UITouchSet&, UIEvent*) {}

// A drag is a scroll and leaves the caret alone, as does a finger lifted outside the view. If the
// view refuses to become first responder, the selection stays; otherwise it collapses to the
// tapped position.
void UITextView::touchesEnded(const UITouchSet& touches, UIEvent*) {
  if (touches.empty() || isDragging()) return;
  auto me = self<UITextView>();
  CGPoint point = touches.front()->locationInView(me);
  if (!CGRectContainsPoint(bounds(), point)) return;
  if (!isFirstResponder() && !becomeFirstResponder()) return;
  auto position = closestPositionToPoint(point);
  setSelectedTextRange(textRangeFromPositionToPosition(position, position));
}
