/*
 * Shows the expression as a label that has its own cursor bar, touch handling and loupe. An update
 * takes the composed text from the core, sets it, places or hides the bar measured from that text,
 * informs the delegate and ends the core's update. Touches run the other way: a point is turned
 * into a fractional index in the shown text, and the delegate decides what happens with it.
 * Drawing the bar and reading a touch both rest on textX and widthOfSubstringToIndex, so these
 * must stay in step. The full text width is cached until the text or font changes.
 */
#include "Classes/calculator/screen/HXInteractiveLabel.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/calculator/screen/CalculatorLabel.h"
#include "Classes/calculator/screen/HXCursorView.h"
#include "Classes/calculator/screen/HXMagnifyingGlassView.h"
#include "Classes/expression/QVInputProtocol.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILongPressGestureRecognizer.h"
#include "Platform/UIKit/UITapGestureRecognizer.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UILabel_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIView_QVAdditions_Debugging.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerString.h"

NS_REGISTER_CLASS(HXInteractiveLabel);

namespace {
// The cursor bar's width, and how close a measured boundary must be to count as the touch's.
constexpr CGFloat kCursorWidth = 3;
constexpr CGFloat kBoundarySlack = 2;
// A background this opaque hides what lies behind it.
constexpr CGFloat kOpaqueEnough = 0.95;
}  // namespace

Ref<HXInteractiveLabel> HXInteractiveLabel::initWithFrameModelStylesheet(CGRect frame,
                                                                         const std::shared_ptr<QVInputProtocol>& model,
                                                                         const Ref<QVStyleSheet>& sheet) {
  if (!super::initWithFrame(frame)) return nullptr;
  setStylesheet(sheet);
  setBackgroundColor(UIColor::clearColor());
  setModel(model);
  createTapRecognizer();
  createLongPressRecognizer();
  return self<HXInteractiveLabel>();
}

void HXInteractiveLabel::setStylesheet(const Ref<QVStyleSheet>& sheet) {
  // Compares the sheets by identity. One that was altered in place is not applied here, but the
  // next update applies it again.
  if (sheet == core_.stylesheet) return;
  core_.stylesheet = sheet;
  updatePropertiesWithStyleSheet();
}

void HXInteractiveLabel::updatePropertiesWithStyleSheet() {
  if (!core_.stylesheet) return;
  core_.stylesheet->setPropertiesOfView(self<NSObject>());
  // A static sheet switches touches off, and with them both gesture recognizers.
  setUserInteractionEnabled(!core_.stylesheet->isStatic());
}

// --- The text and the cursor ---

void HXInteractiveLabel::updateWithCursorPrefixSuffix(bool showCursor, const std::string& prefix,
                                                      const std::string& suffix) {
  // Keeps the label alive through the call, even if the delegate drops the last other reference to
  // it.
  auto keep = self<HXInteractiveLabel>();
  // Has to come first: it stores the prefix whose length setupCursor adds to the model's cursor
  // index.
  auto text = core_.beginUpdate(showCursor, prefix, suffix, shouldDisplayZeroIfEmptyText());
  if (text->length() > 0)
    UILabel_QVAdditions::qvSetAttributedText(keep, text);
  else
    setText("");
  // The new text must already be set here, since the bar's position is measured from it.
  if (showCursor)
    setupCursor();
  else
    removeCursor();
  updatePropertiesWithStyleSheet();
  // The delegate is informed while updateInProgress is still set, so changes it sees or causes
  // here count as part of the update.
  if (auto d = delegate_.lock()) d->interactiveLabelDidUpdate();
  core_.endUpdate();
}

void HXInteractiveLabel::updateWithCursor(bool showCursor) {
  // Repeats the last prefix and suffix, so switching the cursor on or off does not lose them.
  updateWithCursorPrefixSuffix(showCursor, core_.prefix(), core_.suffix());
}

void HXInteractiveLabel::setupCursor() {
  auto keep = self<HXInteractiveLabel>();
  // The position counts from the start of the shown text: a prefix of 2 units and a model cursor
  // at 3 give 5.
  auto k = static_cast<NSUInteger>(core_.prefixLength() + core_.cursorIndexWithinDisplayString());
  // Outside a window this fails, and the cursor is drawn all the same (the loupe's copy).
  becomeFirstResponder();
  setFocusRange(NSMakeRange(k, 0));
  createCursorView();
  focusView_->setFrame(cursorFrameForPosition(k));
}

void HXInteractiveLabel::createCursorView() {
  auto cursor = cast<HXCursorView>(focusView_);
  if (!cursor) {
    cursor = alloc<HXCursorView>()->initWithFrame(CGRectZero);
    focusView_ = cursor;
    addSubview(cursor);
  }
  // Every update starts the blinking again with the bar shown.
  cursor->setCursorState(2);
  // Needed because setCursorState ignores a state that is already 2; without the flag updateAll
  // would return at once and the blinking would not restart.
  cursor->setUpdateNeeded(true);
  cursor->updateAll();
}

void HXInteractiveLabel::removeCursor() {
  // The bar is only hidden and stays a subview, so the next createCursorView finds and reuses it.
  if (auto cursor = cast<HXCursorView>(focusView_)) {
    cursor->setCursorState(0);
    cursor->updateAll();
  }
}

void HXInteractiveLabel::setFocusRange(NSRange range) {
  if (range == focusRange_) return;
  focusRange_ = range;
  // The loupe's cache is dropped only for a range that really changed, which the comparison above
  // ensures.
  if (magnifyingGlassView_) magnifyingGlassView_->clearCache();
}

bool HXInteractiveLabel::resignFirstResponder() {
  auto keep = self<HXInteractiveLabel>();
  bool resigned = UILabel::resignFirstResponder();
  // When the base class refuses, the cursor and the loupe stay. Otherwise the text is composed
  // again without a cursor, which lets an empty expression show its "0" where the label wants one.
  if (resigned) {
    dismissMagnifyingGlass();
    updateWithCursor(false);
  }
  return resigned;
}

// --- Changes that reset the measured width ---

void HXInteractiveLabel::setText(const std::string& text) {
  UILabel::setText(text);
  clearCache();
}

void HXInteractiveLabel::setFont(const Ref<UIFont>& font) {
  UILabel::setFont(font);
  clearCache();
}

void HXInteractiveLabel::setAttributedText(const Ref<NSAttributedString>& text) {
  // Sets a styled copy, so the caller's string keeps its own attributes.
  UILabel::setAttributedText(core_.styled(text));
  updatePropertiesWithStyleSheet();
  clearCache();
}

void HXInteractiveLabel::setTextAlignment(NSTextAlignment alignment) {
  if (alignment != textAlignment()) UILabel::setTextAlignment(alignment);
}

void HXInteractiveLabel::qvSetTextAlignment(NSInteger alignment) {
  setTextAlignment(NSTextAlignmentFromQVUITextAlignment(alignment));
}

Ref<QVSizer> HXInteractiveLabel::makeSizer() { return alloc<QVSizerString>(); }

// --- Text and typing ---

std::string HXInteractiveLabel::qvContentString() const {
  // The attributed text has precedence; the plain text serves only when there is none.
  auto attributed = attributedText();
  return attributed ? attributed->string() : text();
}

// Typing does not change the label directly. The delegate receives it, and without a delegate it
// is dropped.
void HXInteractiveLabel::qvInsertText(const std::string& text) {
  if (auto d = delegate_.lock()) d->qvInsertText(text);
}

void HXInteractiveLabel::qvDeleteBackward() {
  if (auto d = delegate_.lock()) d->qvDeleteBackward();
}

// --- Geometry ---

CGFloat HXInteractiveLabel::textWidth() {
  // Minus infinity marks a width not yet measured; 0 would not do, as it is the true width of an
  // empty text.
  if (cacheTextWidth_ == -std::numeric_limits<CGFloat>::infinity()) {
    auto attributed = attributedText();
    cacheTextWidth_ = attributed ? attributed->size().width : NSStringDrawing::sizeWithFont(text(), font()).width;
  }
  return cacheTextWidth_;
}

CGFloat HXInteractiveLabel::widthOfSubstringToIndex(NSUInteger index) {
  // Counts every call, including those for index 0 that measure nothing.
  ++substringMeasurements_;
  if (index == 0) return 0;
  if (auto attributed = attributedText()) {
    // A range past the end would raise an exception, so a larger index measures the whole text.
    index = std::min<NSUInteger>(index, attributed->length());
    return attributed->attributedSubstringFromRange(NSMakeRange(0, index))->size().width;
  }
  return NSStringDrawing::sizeWithFont(NSStringUTF16::substringToIndex(text(), index), font()).width;
}

// Answers the text's left edge plus 1. For a text 101 wide in a label 200 wide this is 1 on the
// left, 1 + ceil(49.5) = 51 centred and 100 on the right. A text wider than the label gives a
// negative value when right-aligned: at 260 wide, -59.
CGFloat HXInteractiveLabel::textX() {
  switch (textAlignment()) {
    case NSTextAlignmentLeft:
    case NSTextAlignmentNatural: return 1;
    case NSTextAlignmentCenter: return 1 + std::ceil((bounds().size.width - textWidth()) * 0.5);
    case NSTextAlignmentRight: return 1 + (bounds().size.width - textWidth());
    default: reportErrorCondition(); return 0;
  }
}

CGFloat HXInteractiveLabel::cursorXForPosition(NSUInteger position) {
  // With 40 points of left-aligned text before the position, the bar starts at 40 + 1 - 3 = 38 and
  // ends at 41.
  return widthOfSubstringToIndex(position) + textX() - kCursorWidth;
}

CGRect HXInteractiveLabel::cursorFrameForPosition(NSUInteger position) {
  return CGRectMake(cursorXForPosition(position), 0, kCursorWidth, bounds().size.height);
}

CGRect HXInteractiveLabel::desiredFocusFrame() {
  // An empty range gives the same frame twice, so the union is a single bar.
  return CGRectUnion(cursorFrameForPosition(focusRange_.location),
                     cursorFrameForPosition(focusRange_.location + focusRange_.length));
}

// Answers an index from 0 to n that may lie between two characters. It guesses from the share of
// the width, then measures substrings around the guess until two neighbouring boundaries enclose
// the touch. This relies on widths that grow with the index.
double HXInteractiveLabel::cursorIndexForPoint(CGPoint point) {
  const auto n = static_cast<NSInteger>(NSStringUTF16::length(qvContentString()));
  if (n == 0) return 0;
  // Takes back the 1 that textX adds, so e is the distance from the text's true left edge.
  const CGFloat e = point.x - (textX() - 1);
  if (e <= 0) return 0;
  const CGFloat f = e / textWidth();
  // Touches at or past the end give n. The negated comparison also catches a text width of 0,
  // where the quotient is infinite.
  if (!(f < 1)) return static_cast<double>(n);
  // The guess treats all characters as equally wide: 10 units, a width of 200 and e = 50 give
  // round(2.5) = 3.
  NSInteger g = std::clamp<NSInteger>(static_cast<NSInteger>(std::round(n * f)), 0, n);
  CGFloat d = widthOfSubstringToIndex(static_cast<NSUInteger>(g)) - e;
  // A boundary measured at 51.5 is close enough to a touch at 50, and the whole index is returned
  // without a walk.
  if (std::abs(d) <= kBoundarySlack) return static_cast<double>(g);
  // Walk away from the overshoot to the boundary where the offset changes sign (0 counts as
  // negative). Measured widths need not reach the text's own width, so the walk stops at the ends.
  const NSInteger step = d > 0 ? -1 : 1;
  const bool positive = d > 0;
  NSInteger a = g;
  CGFloat pa = d;
  for (;;) {
    NSInteger b = a + step;
    if (b < 0 || b > n) return static_cast<double>(a);
    CGFloat pb = widthOfSubstringToIndex(static_cast<NSUInteger>(b)) - e;
    // The touch lies between a and b, and each index is weighted by the other's distance. If
    // boundary 3 is at 66 and boundary 2 at 40, a touch at 50 has the distances 16 and 10, giving
    // (3 * 10 + 2 * 16) / 26, about 2.38.
    if ((pb > 0) != positive) {
      CGFloat sum = std::abs(pa) + std::abs(pb);
      if (sum == 0) return static_cast<double>(a);
      return a * std::abs(pb) / sum + b * std::abs(pa) / sum;
    }
    a = b;
    pa = pb;
  }
}

Ref<UIColor> HXInteractiveLabel::backgroundColorIncludingAncestors() const {
  Ref<UIColor> colour = backgroundColor() ? backgroundColor() : UIColor::clearColor();
  // Goes outwards from the parent, painting the colour gathered so far over each ancestor's
  // background. It ends at the root or as soon as the reported alpha reaches 0.95, so the result
  // can still be translucent if no ancestor is opaque enough.
  for (auto ancestor = superview(); ancestor; ancestor = ancestor->superview()) {
    CGFloat alpha = 0;
    auto behind = ancestor->backgroundColor() ? ancestor->backgroundColor() : UIColor::clearColor();
    colour = UIColor_QVAdditions::qvColorPaintedOverBackgroundColorReturningAlpha(colour, behind, &alpha);
    if (alpha >= kOpaqueEnough) break;
  }
  return colour;
}

// --- Gestures ---

void HXInteractiveLabel::createTapRecognizer() {
  auto tap = alloc<UITapGestureRecognizer>();
  // The label holds the recognizer and the recognizer holds this action, so a strong capture would
  // keep both alive for good.
  Weak<HXInteractiveLabel> weak = self<HXInteractiveLabel>();
  tap->initWithTargetAction(self<NSObject>(), [weak](const Ref<UIGestureRecognizer>& r) {
    if (auto label = weak.lock()) label->wasTapped(r);
  });
  tapRecognizer_ = tap;
  addGestureRecognizer(tap);
}

void HXInteractiveLabel::createLongPressRecognizer() {
  auto press = alloc<UILongPressGestureRecognizer>();
  Weak<HXInteractiveLabel> weak = self<HXInteractiveLabel>();
  press->initWithTargetAction(self<NSObject>(), [weak](const Ref<UIGestureRecognizer>& r) {
    if (auto label = weak.lock()) label->wasLongPressed(r);
  });
  press->setMinimumPressDuration(kLongPressDuration);
  // The finger may travel anywhere while the loupe follows it.
  press->setAllowableMovement(std::numeric_limits<float>::max());
  longPressRecognizer_ = press;
  addGestureRecognizer(press);
}

void HXInteractiveLabel::wasTapped(const Ref<UIGestureRecognizer>& recognizer) {
  auto keep = self<HXInteractiveLabel>();
  // The index counts the prefix as well, as it refers to the whole shown text. The model's cursor
  // is not moved here; that is left to the delegate.
  double index = cursorIndexForPoint(recognizer->locationInView(keep));
  if (auto d = delegate_.lock()) d->wasTappedAtCursorPositionWithinDisplayString(index);
}

void HXInteractiveLabel::wasLongPressed(const Ref<UIGestureRecognizer>& recognizer) {
  auto keep = self<HXInteractiveLabel>();
  CGPoint point = recognizer->locationInView(keep);
  // The delegate hears of the press before isFirstResponder is tested, so a focus change it makes
  // already counts for this event.
  if (auto d = delegate_.lock()) d->wasLongPressedAtCursorPositionWithinDisplayString(cursorIndexForPoint(point));
  auto state = recognizer->state();
  // The loupe follows the finger only while the label has the focus; the end or cancelling of the
  // press, or a lost focus, takes it away.
  if (state != UIGestureRecognizerStateEnded && state != UIGestureRecognizerStateCancelled && isFirstResponder())
    showMagnifyingGlassForTouchAtPoint(point);
  else
    dismissMagnifyingGlass();
}

void HXInteractiveLabel::showMagnifyingGlassForTouchAtPoint(CGPoint point) {
  auto keep = self<HXInteractiveLabel>();
  auto container = UIView_QVAdditions::qvLayoutContainerView(keep);
  if (!container) return;
  // Made at the first event that needs it and merely moved by later ones, until
  // dismissMagnifyingGlass drops it.
  if (!magnifyingGlassView_) {
    magnifyingGlassView_ =
        alloc<HXMagnifyingGlassView>()->initWithFrameInteractiveLabelScaleFactor(CGRectZero, keep, 2);
    // Placed in the container and not in the label, so that it can reach beyond the label's
    // bounds.
    container->addSubview(magnifyingGlassView_);
  }
  magnifyingGlassView_->setCenterInInteractiveLabel(point);
  magnifyingGlassView_->updateCenterBasedOnInteractiveLabel();
  magnifyingGlassView_->setNeedsDisplay();
}

void HXInteractiveLabel::dismissMagnifyingGlass() {
  if (!magnifyingGlassView_) return;
  auto loupe = magnifyingGlassView_;
  // The member is cleared before the view is removed, so a nested call finds nothing left to
  // dismiss, while the local reference keeps the view alive until the removal is done.
  magnifyingGlassView_.reset();
  loupe->removeFromSuperview();
}
