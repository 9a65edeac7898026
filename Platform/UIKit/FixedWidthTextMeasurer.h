#pragma once
// A measurer that needs no fonts, so that sizes in tests are exact: every character is
// 0.6 × its font's size wide and a line is 1.2 × the largest size on it high (ascender 0.9 ×
// size, descender −0.3 × size). It draws each character that is not a space as a filled box, so
// drawings can be checked by their pixels.

#include "Platform/UIKit/TextMeasurer.h"

class FixedWidthTextMeasurer : public TextMeasurer {
 public:
  static constexpr CGFloat kCharacterWidth = 0.6;
  static constexpr CGFloat kLineHeight = 1.2;
  static constexpr CGFloat kAscender = 0.9;

  FontMetrics metricsOfFont(const UIFont& font) override;
  CGSize sizeOfText(const TextBlock& block, CGSize box) override;
  CGRect caretRectForIndex(const TextBlock& block, CGSize box, std::size_t index) override;
  std::size_t indexForPoint(const TextBlock& block, CGSize box, CGPoint point) override;

 protected:
  CGSize drawTextInRange(const CGContextRef& context, const TextBlock& block, CGRect rect) override;
};
