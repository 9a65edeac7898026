#pragma once
// A view that shows text: one font and colour, or an attributed text; aligned and broken into at
// most numberOfLines lines, vertically centred; a one-line text may shrink its font to fit.
// Subclasses that fit their own font override `font`, which measuring and drawing read, and the
// setters of what the fit depends on.

#include <string>

#include "Platform/UIKit/NSParagraphStyle.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/UIView.h"

class UIFont;
class UIColor;
class NSAttributedString;

class UILabel : public UIView {
  NS_CLASS(UILabel, UIView)
 public:
  Ref<UILabel> init() { return initWithFrame(CGRectZero); }
  Ref<UILabel> initWithFrame(CGRect frame);

  std::string text() const { return text_; }
  virtual void setText(const std::string& text);
  Ref<NSAttributedString> attributedText() const { return attributedText_; }
  virtual void setAttributedText(const Ref<NSAttributedString>& text);
  virtual Ref<UIFont> font() const { return font_; }
  virtual void setFont(const Ref<UIFont>& font);
  Ref<UIColor> textColor() const { return textColor_; }
  void setTextColor(const Ref<UIColor>& color);
  Ref<UIColor> highlightedTextColor() const { return highlightedTextColor_; }
  void setHighlightedTextColor(const Ref<UIColor>& color);
  NSTextAlignment textAlignment() const { return alignment_; }
  virtual void setTextAlignment(NSTextAlignment alignment);
  NSInteger numberOfLines() const { return numberOfLines_; }
  virtual void setNumberOfLines(NSInteger lines);
  NSLineBreakMode lineBreakMode() const { return lineBreakMode_; }
  virtual void setLineBreakMode(NSLineBreakMode mode);
  bool adjustsFontSizeToFitWidth() const { return adjustsFontSizeToFitWidth_; }
  void setAdjustsFontSizeToFitWidth(bool adjusts);
  CGFloat minimumScaleFactor() const { return minimumScaleFactor_; }
  void setMinimumScaleFactor(CGFloat factor);
  // The older form of the same limit, as a size; it sets the factor for the current font.
  CGFloat minimumFontSize() const;
  void setMinimumFontSize(CGFloat size);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool enabled);
  CGFloat preferredMaxLayoutWidth() const { return preferredMaxLayoutWidth_; }
  void setPreferredMaxLayoutWidth(CGFloat w) { preferredMaxLayoutWidth_ = w; }

  // The text within the size's width (unlimited when not positive), in at most numberOfLines lines.
  CGSize sizeThatFits(CGSize size) const override;
  // The text's rectangle within bounds for the line limit.
  virtual CGRect textRectForBoundsLimitedToNumberOfLines(CGRect bounds, NSInteger lines) const;
  virtual void drawTextInRect(CGRect rect);
  void drawRect(CGRect rect) override;
  std::vector<UIViewScriptText> scriptTexts() const override { return {{"label", text_, textColor_}}; }

  // What drawing uses: the text block and the font after any shrinking for the width.
  TextBlock textBlock(const Ref<UIFont>& font) const;
  Ref<UIFont> fontFittingWidth(CGFloat width) const;

 protected:
  void setUp() override;

 private:
  void changed();
  std::string text_;
  Ref<NSAttributedString> attributedText_;
  Ref<UIFont> font_;
  Ref<UIColor> textColor_;
  Ref<UIColor> highlightedTextColor_;
  NSTextAlignment alignment_ = NSTextAlignmentNatural;
  NSInteger numberOfLines_ = 1;
  NSLineBreakMode lineBreakMode_ = NSLineBreakByTruncatingTail;
  bool adjustsFontSizeToFitWidth_ = false;
  CGFloat minimumScaleFactor_ = 0;
  bool highlighted_ = false;
  bool enabled_ = true;
  CGFloat preferredMaxLayoutWidth_ = 0;
};
