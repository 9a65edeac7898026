/*
 * Turns the label's text, font, colours and line settings into one TextBlock, which serves both
 * measuring and drawing so that the two agree. Setters store their value and ask for a redraw;
 * those that can alter the text's natural size also ask the superview for layout. Drawing runs
 * from drawRect through drawTextInRect, which picks a font for the width, builds the block, finds
 * its centred rectangle and passes both to the current TextMeasurer. An attributed text, while
 * set, takes the place of the plain text and font.
 */
#include "Platform/UIKit/UILabel.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"

NS_REGISTER_CLASS(UILabel);

namespace {
// The label's default font size, the platform's.
constexpr CGFloat kDefaultFontSize = 17;
}  // namespace

Ref<UILabel> UILabel::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UILabel>();
}

void UILabel::setUp() {
  UIView::setUp();
  font_ = UIFont::systemFontOfSize(kDefaultFontSize);
  textColor_ = UIColor::blackColor();
  setUserInteractionEnabled(false);
  setOpaque(false);
  setClipsToBounds(false);
  // Line breaks, shrinking and centring all depend on the bounds, so a resized label must be drawn
  // again rather than have its old picture stretched.
  setContentMode(UIViewContentModeRedraw);
}

// For setters that can change what sizeThatFits returns. Colour, alignment and shrinking do not
// change it, so their setters only redraw.
void UILabel::changed() {
  setNeedsDisplay();
  if (auto parent = superview()) parent->setNeedsLayout();
}

void UILabel::setText(const std::string& text) {
  // An equal string still goes through while an attributed text is set, because that text has to
  // be dropped.
  if (text == text_ && !attributedText_) return;
  text_ = text;
  attributedText_.reset();
  changed();
}

void UILabel::setAttributedText(const Ref<NSAttributedString>& text) {
  attributedText_ = text;
  // Keeps text() in step with the attributed text; null empties both.
  text_ = text ? text->string() : "";
  changed();
}

void UILabel::setFont(const Ref<UIFont>& font) {
  font_ = font ? font : UIFont::systemFontOfSize(kDefaultFontSize);
  changed();
}

void UILabel::setTextColor(const Ref<UIColor>& color) {
  textColor_ = color ? color : UIColor::blackColor();
  setNeedsDisplay();
}

void UILabel::setHighlightedTextColor(const Ref<UIColor>& color) {
  highlightedTextColor_ = color;
  setNeedsDisplay();
}

void UILabel::setTextAlignment(NSTextAlignment alignment) {
  alignment_ = alignment;
  setNeedsDisplay();
}

void UILabel::setNumberOfLines(NSInteger lines) {
  numberOfLines_ = std::max<NSInteger>(0, lines);
  changed();
}

void UILabel::setLineBreakMode(NSLineBreakMode mode) {
  lineBreakMode_ = mode;
  changed();
}

void UILabel::setAdjustsFontSizeToFitWidth(bool adjusts) {
  adjustsFontSizeToFitWidth_ = adjusts;
  setNeedsDisplay();
}

void UILabel::setMinimumScaleFactor(CGFloat factor) {
  minimumScaleFactor_ = std::clamp(factor, 0.0, 1.0);
  setNeedsDisplay();
}

CGFloat UILabel::minimumFontSize() const { return font_ ? minimumScaleFactor_ * font_->pointSize() : 0; }

void UILabel::setMinimumFontSize(CGFloat size) {
  // Only the factor is stored: 8.5 with a 17-point font gives 0.5, and a later 20-point font then
  // has a minimum of 10.
  if (font_ && font_->pointSize() > 0) setMinimumScaleFactor(size / font_->pointSize());
}

void UILabel::setHighlighted(bool highlighted) {
  highlighted_ = highlighted;
  setNeedsDisplay();
}

void UILabel::setEnabled(bool enabled) {
  enabled_ = enabled;
  setNeedsDisplay();
}

// The font argument matters only for plain text, as attributed runs come with their own. The
// label's line limit, break mode and alignment replace the block's in both cases.
TextBlock UILabel::textBlock(const Ref<UIFont>& font) const {
  TextBlock block;
  Ref<UIColor> color = highlighted_ && highlightedTextColor_ ? highlightedTextColor_ : textColor_;
  // Dims a derived colour and leaves the stored one alone, so enabling the label again restores
  // it: alpha 0.8 is drawn as 0.4.
  if (!enabled_ && color) color = color->colorWithAlphaComponent(color->alphaComponent() * 0.5);
  if (attributedText_) {
    // Runs without a colour of their own take the label's.
    block = attributedText_->textBlock();
    for (auto& run : block.runs) {
      if (!run.color) run.color = color;
    }
  } else {
    block = TextBlock::plain(text_, font, lineBreakMode_, alignment_);
    if (!block.runs.empty()) block.runs.front().color = color;
  }
  block.numberOfLines = numberOfLines_;
  block.lineBreakMode = lineBreakMode_;
  block.alignment = alignment_;
  return block;
}

CGSize UILabel::sizeThatFits(CGSize size) const {
  TextBlock block = textBlock(font());
  if (block.empty()) return CGSizeZero;
  CGFloat width = size.width > 0 ? size.width : 0;
  // A one-line label reports its full natural width, even when that is more than the width
  // offered.
  if (numberOfLines_ == 1) width = 0;
  return TextMeasurer::current().sizeOfText(block, CGSizeMake(width, 0));
}

Ref<UIFont> UILabel::fontFittingWidth(CGFloat width) const {
  const Ref<UIFont> shown = font();
  if (!adjustsFontSizeToFitWidth_ || numberOfLines_ != 1 || !shown || width <= 0 || attributedText_) return shown;
  CGFloat full = TextMeasurer::current().sizeOfText(textBlock(shown), kTextNoLimit).width;
  // Besides text that already fits, this stops a zero width from reaching the division below.
  if (full <= width || full <= 0) return shown;
  // With 17-point text 200 wide in a width of 100, the estimate is 8.5. A factor of 0.75 raises it
  // to the floor of 12.75; a factor of 0 sets the floor at 1 point.
  CGFloat floor = minimumScaleFactor_ > 0 ? minimumScaleFactor_ * shown->pointSize() : 1;
  CGFloat size = std::max(floor, shown->pointSize() * width / full);
  // Text width is not exactly proportional to the size; step down until it fits.
  for (int i = 0; i < 40 && size > floor; ++i) {
    auto f = shown->fontWithSize(size);
    if (TextMeasurer::current().sizeOfText(textBlock(f), kTextNoLimit).width <= width) break;
    // Half a point a pass for 40 passes goes at most 20 points below the estimate. At the floor
    // the loop ends even if the text is still too wide.
    size = std::max(floor, size - 0.5);
  }
  return shown->fontWithSize(size);
}

// Only the height is fitted; the full width is returned so that alignment has room to act. Text 20
// high in a rectangle 44 high starts 12 below its top.
CGRect UILabel::textRectForBoundsLimitedToNumberOfLines(CGRect rect, NSInteger lines) const {
  TextBlock block = textBlock(fontFittingWidth(rect.size.width));
  block.numberOfLines = lines;
  CGSize size = TextMeasurer::current().sizeOfText(block, rect.size);
  size.width = std::min(size.width, rect.size.width);
  size.height = std::min(size.height, rect.size.height);
  // Vertically centred, as the platform's labels are.
  return CGRectMake(rect.origin.x, rect.origin.y + (rect.size.height - size.height) / 2, rect.size.width, size.height);
}

void UILabel::drawTextInRect(CGRect rect) {
  auto context = UIGraphicsGetCurrentContext();
  if (!context) return;
  TextBlock block = textBlock(fontFittingWidth(rect.size.width));
  if (block.empty()) return;
  CGRect textRect = textRectForBoundsLimitedToNumberOfLines(rect, numberOfLines_);
  TextMeasurer::current().drawText(context, block, textRect);
}

void UILabel::drawRect(CGRect) { drawTextInRect(bounds()); }
