/*
 * Holds the text blocks' helpers, a fallback for carets and hit testing that needs nothing but
 * sizes, and the choice of the measurer in use. The fallback treats the block as a single line and
 * measures growing prefixes of it, so a measurer that can only measure still supports editing.
 * Drawing enters through drawText, which checks the drawing range before the subclass does the
 * work.
 */
#include "Platform/UIKit/TextMeasurer.h"

#include <cmath>

#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/PangoTextMeasurer.h"
#include "Platform/UIKit/UIFont.h"

TextBlock TextBlock::plain(const std::string& text, const Ref<UIFont>& font, NSLineBreakMode mode,
                           NSTextAlignment alignment) {
  TextBlock block;
  // The null colour leaves the run to the context's fill colour.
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

std::string TextBlock::text() const {
  std::string all;
  for (const auto& run : runs) NSStringUTF16::append(all, run.text);
  return all;
}

// Counts UTF-16 units across runs and keeps fonts and colours: 4 units of "abc" and "def" give
// "abc" and "d". More units than there are give the whole block.
TextBlock TextBlock::prefix(std::size_t units) const {
  TextBlock cut = *this;
  cut.runs.clear();
  for (const auto& run : runs) {
    if (units == 0) break;
    std::size_t length = NSStringUTF16::length(run.text);
    TextRun piece = run;
    if (length > units) piece.text = NSStringUTF16::substringToIndex(run.text, units);
    units -= std::min(units, length);
    cut.runs.push_back(std::move(piece));
  }
  return cut;
}

namespace {
// Where a line of the given width starts within the box, by the block's alignment.
CGFloat alignedStart(const TextBlock& block, CGSize box, CGFloat lineWidth) {
  CGFloat width = box.width;
  if (!std::isfinite(width) || width <= 0) return 0;
  if (block.alignment == NSTextAlignmentCenter) return (width - lineWidth) / 2;
  if (block.alignment == NSTextAlignmentRight) return width - lineWidth;
  return 0;
}

TextBlock singleLine(const TextBlock& block) {
  TextBlock line = block;
  line.numberOfLines = 1;
  line.lineBreakMode = NSLineBreakByClipping;
  return line;
}
}  // namespace

CGRect TextMeasurer::caretRectForIndex(const TextBlock& block, CGSize box, std::size_t index) {
  TextBlock line = singleLine(block);
  CGFloat whole = sizeOfText(line, kTextNoLimit).width;
  CGFloat before = sizeOfText(line.prefix(index), kTextNoLimit).width;
  CGFloat height = sizeOfText(line, kTextNoLimit).height;
  // Text that measures no height still needs a visible caret, so the first run's font, or the
  // system font, supplies the line height.
  if (height <= 0) {
    const Ref<UIFont>& font = block.runs.empty() ? nullptr : block.runs.front().font;
    height = metricsOfFont(font ? *font : *UIFont::systemFontOfSize(UIFont::systemFontSize())).lineHeight;
  }
  return CGRectMake(alignedStart(block, box, whole) + before, 0, 0, height);
}

std::size_t TextMeasurer::indexForPoint(const TextBlock& block, CGSize box, CGPoint point) {
  std::size_t length = NSStringUTF16::length(block.text());
  TextBlock line = singleLine(block);
  CGFloat x = point.x - alignedStart(block, box, sizeOfText(line, kTextNoLimit).width);
  CGFloat previous = 0;
  for (std::size_t i = 1; i <= length; ++i) {
    CGFloat next = sizeOfText(line.prefix(i), kTextNoLimit).width;
    // The middle of each character is the divide: with prefix widths 10 and 20, x = 14 lies past 5
    // but before 15 and gives index 1. Each step measures one prefix, so the cost grows with the
    // text.
    if (x < (previous + next) / 2) return i - 1;
    previous = next;
  }
  return length;
}

CGSize TextMeasurer::drawText(const CGContextRef& context, const TextBlock& block, CGRect rect) {
  // The check looks at the origin only, and a refused drawing reports a zero size, not the
  // measured one.
  if (!CGContextPointIsInDrawingRange(context, rect.origin)) return CGSizeZero;
  return drawTextInRange(context, block, rect);
}

namespace {
std::shared_ptr<TextMeasurer>& selected() {
  // A function-local static is created on first use, so it works even during the start-up of other
  // static objects.
  static std::shared_ptr<TextMeasurer> measurer;
  return measurer;
}
}  // namespace

TextMeasurer& TextMeasurer::current() {
  auto& m = selected();
  // Made on demand, which also means that setting a null measurer brings back a fresh Pango one at
  // the next call.
  if (!m) m = std::make_shared<PangoTextMeasurer>();
  return *m;
}

void TextMeasurer::setCurrent(std::shared_ptr<TextMeasurer> measurer) { selected() = std::move(measurer); }

ScopedTextMeasurer::ScopedTextMeasurer(std::shared_ptr<TextMeasurer> measurer) : previous_(selected()) {
  selected() = std::move(measurer);
}

// Puts back what was selected at construction, so nested scopes must end in reverse order, as
// local variables do.
ScopedTextMeasurer::~ScopedTextMeasurer() { selected() = std::move(previous_); }
