#pragma once
// The one interface through which text is measured and drawn. Sizes are in points. The program
// uses Pango; tests that must not depend on the installed fonts select the fixed-width measurer.
//
// Lines break at the text's own line breaks, and, within a width, per the line-break mode:
// word wrapping (a word longer than the width is broken between characters), character wrapping,
// and clipping and the truncating modes, which wrap as word wrapping does but, when text is left
// over (beyond the height or the line limit), show the last line cut (clipping) or with an
// ellipsis at its head, tail or middle. Within a height only whole lines count, at least one.
// A width or height that is not finite and positive is no limit.

#include <memory>
#include <string>
#include <vector>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/UIKit/NSParagraphStyle.h"

class UIFont;
class UIColor;

// A piece of text in one font and colour. No colour means the context's fill colour.
struct TextRun {
  std::string text;
  Ref<UIFont> font;
  Ref<UIColor> color;
};

struct TextBlock {
  std::vector<TextRun> runs;
  NSTextAlignment alignment = NSTextAlignmentNatural;
  NSLineBreakMode lineBreakMode = NSLineBreakByWordWrapping;
  // The most lines shown; 0 is no limit.
  NSInteger numberOfLines = 0;
  CGFloat firstLineHeadIndent = 0;

  static TextBlock plain(const std::string& text, const Ref<UIFont>& font,
                         NSLineBreakMode mode = NSLineBreakByWordWrapping,
                         NSTextAlignment alignment = NSTextAlignmentNatural);
  bool empty() const;
  // The runs' texts joined.
  std::string text() const;
  // The block cut after the first UTF-16 units of its text, runs and settings kept.
  TextBlock prefix(std::size_t units) const;
};

struct FontMetrics {
  CGFloat ascender = 0;   // above the baseline, positive
  CGFloat descender = 0;  // below the baseline, negative
  CGFloat lineHeight = 0;
  CGFloat capHeight = 0;
  CGFloat xHeight = 0;
};

class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual FontMetrics metricsOfFont(const UIFont& font) = 0;
  // The size of the text and, for drawing, its lines, within the box (see above). An empty text
  // measures (0, 0).
  virtual CGSize sizeOfText(const TextBlock& block, CGSize box) = 0;
  // Draws the lines that fit in rect, aligned within its width, the first at its top; answers
  // the size drawn. A rect of no limited width draws from its origin. Every drawing of text
  // passes through here: a rect whose origin is not finite, or lies beyond the context's drawing
  // range (CGContextPointIsInDrawingRange), draws nothing and answers (0, 0).
  CGSize drawText(const CGContextRef& context, const TextBlock& block, CGRect rect);

  // Editing text: where the caret stands before the character at a UTF-16 index of the block's text
  // (the text's end at or past it), as drawText lays the text out in a rect of the box's size at the
  // origin: the caret's x, and the top and height of its line (width 0). And back: the character
  // boundary nearest a point. The defaults lay the text out on one line from prefix widths; the
  // measurers answer for wrapped lines too.
  virtual CGRect caretRectForIndex(const TextBlock& block, CGSize box, std::size_t index);
  virtual std::size_t indexForPoint(const TextBlock& block, CGSize box, CGPoint point);

  // The measurer in use, process-wide: Pango unless one has been selected.
  static TextMeasurer& current();
  // Selects a measurer; nullptr goes back to Pango.
  static void setCurrent(std::shared_ptr<TextMeasurer> measurer);

 protected:
  // drawText for an anchor in range.
  virtual CGSize drawTextInRange(const CGContextRef& context, const TextBlock& block, CGRect rect) = 0;
};

// A box of no limit in either direction.
inline constexpr CGSize kTextNoLimit{0, 0};

// Selects a measurer for a scope (a test), restoring the previous one after.
class ScopedTextMeasurer {
 public:
  explicit ScopedTextMeasurer(std::shared_ptr<TextMeasurer> measurer);
  ~ScopedTextMeasurer();
  ScopedTextMeasurer(const ScopedTextMeasurer&) = delete;
  ScopedTextMeasurer& operator=(const ScopedTextMeasurer&) = delete;

 private:
  std::shared_ptr<TextMeasurer> previous_;
};
