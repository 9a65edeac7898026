/*
 * Fits a label's font size to its box lazily. The setters of values the fit depends on only raise
 * fontSizeNeedsRecompute_; they measure nothing themselves. The next call of fontSize, made
 * directly or through font, runs recomputeFontSize, which stores the size and lowers the flag, so
 * several changes in a row can share one fit. The fitted size and the flag are mutable because the
 * fit runs inside const getters.
 */
#include "QVLibrary/Classes/layout/containers/QVMultilineLabel.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/layout/containers/QVContainerViewFactory.h"

NS_REGISTER_CLASS(QVMultilineLabel);
QV_REGISTER_CONTAINER_VIEW_CLASS(QVMultilineLabel);

namespace {
// The height the text is measured within: more than any label is tall.
constexpr CGFloat kMeasuringHeight = 100000;
}  // namespace

Ref<QVMultilineLabel> QVMultilineLabel::initWithParentDictionary(const Ref<NSObject>& parent,
                                                                 const Ref<NSDictionary>& dictionary) {
  if (!super::initWithFrame(CGRectZero)) return nullptr;
  setMinimumFontSize(10);
  setupWithParentDictionary(parent, dictionary);
  // From here on the values come after the common setup, so they replace whatever it set for the
  // same properties. Size and font are assigned without their setters, which is why the flag is
  // raised by hand at the end.
  unadjustedFontSize_ = static_cast<float>(UIFont::systemFontSize());
  unadjustedFont_ = UIFont::systemFontOfSize(unadjustedFontSize_);
  setLineBreakMode(NSLineBreakByWordWrapping);
  setNumberOfLines(0);
  setBackgroundColor(UIColor::clearColor());
  fontSizeNeedsRecompute_ = true;
  return self<QVMultilineLabel>();
}

void QVMultilineLabel::setupWithParentDictionary(const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) {
  QVContainerViewFactory::setupContainerViewWithParentDictionary(self<UIView>(), parent, dictionary);
}

void QVMultilineLabel::setText(const std::string& text) {
  if (text == this->text()) return;
  UILabel::setText(text);
  // Raised after the base call, so that a fit asked for while UILabel is still changing is not
  // kept as the final one. The setters below keep the same order.
  fontSizeNeedsRecompute_ = true;
}

void QVMultilineLabel::setFrame(CGRect frame) {
  if (frame == this->frame()) return;
  UILabel::setFrame(frame);
  fontSizeNeedsRecompute_ = true;
}

void QVMultilineLabel::setBounds(CGRect bounds) {
  if (bounds == this->bounds()) return;
  UILabel::setBounds(bounds);
  fontSizeNeedsRecompute_ = true;
}

void QVMultilineLabel::setLineBreakMode(NSLineBreakMode mode) {
  if (mode == lineBreakMode()) return;
  UILabel::setLineBreakMode(mode);
  fontSizeNeedsRecompute_ = true;
}

void QVMultilineLabel::setNumberOfLines(NSInteger lines) {
  if (lines == numberOfLines()) return;
  UILabel::setNumberOfLines(lines);
  fontSizeNeedsRecompute_ = true;
}

void QVMultilineLabel::setUnadjustedFontSize(float size) {
  if (size == unadjustedFontSize_) return;
  unadjustedFontSize_ = size;
  fontSizeNeedsRecompute_ = true;
  // No UILabel setter is called here, so the redraw has to be requested explicitly.
  setNeedsDisplay();
}

// Only the face of the font counts, as its own size is replaced by the fitted one: a 20 point font
// with an unadjusted size of 14 is drawn at 14 at most.
void QVMultilineLabel::setUnadjustedFont(const Ref<UIFont>& font) {
  unadjustedFont_ = font;
  fontSizeNeedsRecompute_ = true;
  setNeedsDisplay();
}

float QVMultilineLabel::fontSize() const {
  if (fontSizeNeedsRecompute_) recomputeFontSize();
  return fontSize_;
}

Ref<UIFont> QVMultilineLabel::font() const {
  const float size = fontSize();
  const auto font = unadjustedFont_ ? unadjustedFont_->fontWithSize(size) : UIFont::systemFontOfSize(size);
  return font ? font : UILabel::font();
}

float QVMultilineLabel::recomputeFontSize() const {
  float size = unadjustedFontSize_;
  const CGSize box = bounds().size;
  const auto minimum = static_cast<float>(minimumFontSize());
  // Taken from the unadjusted font and not from font(), which would call back into this method for
  // as long as the flag is up.
  const auto base = unadjustedFont_ ? unadjustedFont_ : UIFont::systemFontOfSize(UIFont::systemFontSize());
  // From 13.5 with a minimum of 10 the sizes tried are 13.5, 12.5, 11.5 and 10.5; the next, 9.5,
  // ends the loop and the max below lifts it to 10. The minimum is therefore accepted without
  // being measured, and the text may still be too tall at it. An unadjusted size below the minimum
  // skips the loop and also gives the minimum.
  while (minimum < size) {
    const CGSize measured = NSStringDrawing::sizeWithFontConstrainedToSizeLineBreakMode(
        text(), base->fontWithSize(size), CGSizeMake(box.width, kMeasuringHeight), lineBreakMode());
    if (measured.height <= box.height) break;
    size -= 1;
  }
  fontSize_ = std::max(size, minimum);
  fontSizeNeedsRecompute_ = false;
  return fontSize_;
}
