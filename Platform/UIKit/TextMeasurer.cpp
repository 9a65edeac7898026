#include "Platform/UIKit/TextMeasurer.h"

#include "Platform/UIKit/PangoTextMeasurer.h"
#include "Platform/UIKit/UIFont.h"

TextBlock TextBlock::plain(const std::string& text, const Ref<UIFont>& font, NSLineBreakMode mode,
                           NSTextAlignment alignment) {
  TextBlock block;
  block.runs.push_back({text, font, nullptr});
  block.lineBreakMode = mode;
  block.alignment = alignment;
  return block;
}

bool TextBlock::empty() const {
  for (const auto& run : runs)
    if (!run.text.empty()) return false;
  return true;
}

CGSize TextMeasurer::drawText(const CGContextRef& context, const TextBlock& block, CGRect rect) {
  if (!CGContextPointIsInDrawingRange(context, rect.origin)) return CGSizeZero;
  return drawTextInRange(context, block, rect);
}

namespace {
std::shared_ptr<TextMeasurer>& selected() {
  static std::shared_ptr<TextMeasurer> measurer;
  return measurer;
}
}  // namespace

TextMeasurer& TextMeasurer::current() {
  auto& m = selected();
  if (!m) m = std::make_shared<PangoTextMeasurer>();
  return *m;
}

void TextMeasurer::setCurrent(std::shared_ptr<TextMeasurer> measurer) { selected() = std::move(measurer); }

ScopedTextMeasurer::ScopedTextMeasurer(std::shared_ptr<TextMeasurer> measurer) : previous_(selected()) {
  selected() = std::move(measurer);
}

ScopedTextMeasurer::~ScopedTextMeasurer() { selected() = std::move(previous_); }
