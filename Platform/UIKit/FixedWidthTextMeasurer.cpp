/*
 * Turns a block's runs into one list of glyphs, splits it at newlines, wraps each paragraph into
 * lines and then drops or truncates the lines that do not fit. Measuring, drawing, caret placement
 * and hit testing each run this layout afresh and keep nothing between calls, so their answers
 * agree only when they get the same block and box. Glyphs point into the block's runs, so a layout
 * must not outlive its block. Text positions are UTF-16 units counted across all runs.
 */
#include "Platform/UIKit/FixedWidthTextMeasurer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"

namespace {

constexpr CGFloat kUnlimited = std::numeric_limits<CGFloat>::infinity();
// Widths are sums of binary fractions; this keeps a text that exactly fills a width on its line.
constexpr CGFloat kFitTolerance = 1e-9;

// Zero, negative, NaN and infinite limits all mean no limit, so a box of width 0 gives one line
// per paragraph and not one glyph per line.
CGFloat limitOf(CGFloat v) { return std::isfinite(v) && v > 0 ? v : kUnlimited; }

struct Glyph {
  char32_t character;
  CGFloat size;  // the font's point size
  // Borrowed from the block; drawing reads the run's colour through it.
  const TextRun* run;
  std::size_t index = 0;  // where it starts in the block's text, in UTF-16 units
  // A character above U+FFFF is a surrogate pair in UTF-16: two units of index, but still one
  // glyph and one width.
  std::size_t units() const { return character >= 0x10000 ? 2 : 1; }
  CGFloat width() const { return FixedWidthTextMeasurer::kCharacterWidth * size; }
  bool isSpace() const { return character == ' ' || character == '\t'; }
};

// Decodes UTF-8; a malformed byte stands for one replacement character (one unit, as the string
// helpers count it).
void appendGlyphs(const TextRun& run, std::vector<Glyph>& out) {
  // Indexes carry on from the previous run, so the runs must be appended in order to the same
  // list.
  std::size_t index = out.empty() ? 0 : out.back().index + out.back().units();
  CGFloat size = run.font ? run.font->pointSize() : UIFont::systemFontSize();
  const auto& s = run.text;
  for (size_t i = 0; i < s.size();) {
    unsigned char c = s[i];
    // The high bits of the lead byte give the number of bytes that follow: 0xC3 >> 5 is 6, so one;
    // 0xE2 >> 4 is 14, so two. A stray continuation byte such as 0x82 gives -1.
    int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
    char32_t cp = extra == 0 ? c : extra == 1 ? (c & 0x1f) : extra == 2 ? (c & 0x0f) : (c & 0x07);
    // A sequence cut off by the end of the run fails here. A whole one adds six bits per byte: C3
    // A9 starts as 3 and becomes (3 << 6) | 0x29 = 0xE9.
    bool ok = extra >= 0 && i + extra < s.size() + 0;
    for (int k = 1; ok && k <= extra; ++k) {
      if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) >> 6) != 2)
        ok = false;
      else
        cp = (cp << 6) | (s[i + k] & 0x3f);
    }
    if (!ok) {
      // Only one byte is skipped, so decoding resumes at the very next one: E2 82 at the end of a
      // run gives two replacement characters.
      out.push_back({0xfffd, size, &run, index});
      index += 1;
      ++i;
    } else {
      out.push_back({cp, size, &run, index});
      index += out.back().units();
      i += extra + 1;
    }
  }
}

struct Line {
  std::vector<Glyph> glyphs;
  CGFloat indent = 0;
  CGFloat height = 0;
  std::size_t start = 0;  // the text index where the line begins
  // The newline is not among the glyphs, so a line that ends a paragraph ends at the newline's
  // index.
  std::size_t end() const { return glyphs.empty() ? start : glyphs.back().index + glyphs.back().units(); }
  // Includes the indent: "ab " at 10 points with an indent of 5 is 5 + 12 = 17 wide.
  CGFloat contentWidth() const {
    size_t end = glyphs.size();
    while (end > 0 && glyphs[end - 1].isSpace()) --end;  // trailing spaces hang past the edge
    CGFloat w = indent;
    for (size_t i = 0; i < end; ++i) w += glyphs[i].width();
    return w;
  }
  CGFloat largestSize() const {
    CGFloat s = 0;
    for (const auto& g : glyphs) s = std::max(s, g.size);
    return s;
  }
};

struct Layout {
  std::vector<Line> lines;
  CGSize size;
};

// The truncating modes also wrap by word; they differ only in how the last visible line is
// treated.
bool wrapsByWord(NSLineBreakMode mode) { return mode != NSLineBreakByCharWrapping; }

// Breaks one paragraph into lines of at most width.
void wrapParagraph(const std::vector<Glyph>& glyphs, std::size_t paragraphStart, CGFloat paragraphSize,
                   const TextBlock& block, CGFloat width, std::vector<Line>& lines) {
  Line line;
  line.start = paragraphStart;
  line.indent = block.firstLineHeadIndent;
  // The indent uses up width on the paragraph's first line only; finish starts later lines from 0.
  CGFloat used = line.indent;
  size_t lastBreak = 0;  // glyph count of the line after its last space, 0 for none
  // Closes the line after its first keep glyphs and carries the rest over. With "ab cde" at 10
  // points in a width of 30, the e would reach 36, so finish(3) leaves "ab " and the next line
  // starts with "cd", 12 wide, before the e is added.
  auto finish = [&](size_t keep) {
    Line next;
    next.start = keep < line.glyphs.size() ? line.glyphs[keep].index : line.end();
    // The carried glyphs must be taken before the resize below discards them.
    next.glyphs.assign(line.glyphs.begin() + keep, line.glyphs.end());
    line.glyphs.resize(keep);
    // Computed after the resize, so a large glyph carried to the next line does not make this one
    // taller. A line without glyphs takes the paragraph's size, or it would have no height.
    line.height =
        FixedWidthTextMeasurer::kLineHeight * std::max(line.largestSize(), line.glyphs.empty() ? paragraphSize : 0);
    lines.push_back(std::move(line));
    line = std::move(next);
    used = 0;
    for (const auto& g : line.glyphs) used += g.width();
    lastBreak = 0;
  };
  for (const Glyph& g : glyphs) {
    // Spaces do not start a new line; they hang past the edge. The check for an empty line puts at
    // least one glyph on each line, even in a width narrower than a glyph.
    if (!g.isSpace() && !line.glyphs.empty() && used + g.width() > width + kFitTolerance) {
      if (wrapsByWord(block.lineBreakMode) && lastBreak > 0)
        finish(lastBreak);
      else
        finish(line.glyphs.size());
    }
    line.glyphs.push_back(g);
    used += g.width();
    if (g.isSpace()) lastBreak = line.glyphs.size();
  }
  // Runs for an empty paragraph too, which is how a blank line gets its place and height.
  finish(line.glyphs.size());
}

// The remainder of the text from the given line on, as one line cut to width with an ellipsis.
Line truncated(const std::vector<Line>& lines, size_t from, NSLineBreakMode mode, CGFloat width) {
  std::vector<Glyph> rest;
  for (size_t i = from; i < lines.size(); ++i) {
    for (const auto& g : lines[i].glyphs) rest.push_back(g);
    // Newlines were dropped when the paragraphs were split; without this space the words on either
    // side would run together.
    if (i + 1 < lines.size() && !rest.empty() && !rest.back().isSpace())
      rest.push_back({' ', rest.back().size, rest.back().run});
  }
  while (!rest.empty() && rest.back().isSpace()) rest.pop_back();
  Line out;
  out.indent = lines[from].indent;
  // The height stays that of the replaced line, so the total that layOut has already added up
  // remains right.
  out.height = lines[from].height;
  out.start = lines[from].start;
  if (rest.empty()) return out;
  // With no width limit the lines were cut by height or count, and the line keeps its old width:
  // "abc" at 10 points is 18 wide, so the ellipsis takes 6 and "ab" stays.
  if (!std::isfinite(width)) width = lines[from].contentWidth();
  CGFloat budget = width - out.indent;
  auto ellipsisAt = [](const Glyph& g) { return Glyph{0x2026, g.size, g.run}; };
  size_t head = 0, tail = 0;  // glyphs kept from the front and from the back
  CGFloat used = 0;
  if (mode == NSLineBreakByTruncatingHead) {
    Glyph e = ellipsisAt(rest.back());
    used = e.width();
    while (tail < rest.size() && used + rest[rest.size() - 1 - tail].width() <= budget + kFitTolerance)
      used += rest[rest.size() - 1 - tail++].width();
    out.glyphs.push_back(e);
  } else if (mode == NSLineBreakByTruncatingMiddle) {
    Glyph e = ellipsisAt(rest.front());
    used = e.width();
    // Takes glyphs from the front and back in turn and stops at the first that does not fit.
    // "abcdefgh" at 10 points in 30 has 24 left beside the ellipsis and becomes "ab…gh".
    bool front = true;
    while (head + tail < rest.size()) {
      const Glyph& g = front ? rest[head] : rest[rest.size() - 1 - tail];
      if (used + g.width() > budget + kFitTolerance) break;
      used += g.width();
      (front ? head : tail)++;
      front = !front;
    }
    out.glyphs.assign(rest.begin(), rest.begin() + head);
    out.glyphs.push_back(e);
  } else {
    Glyph e = ellipsisAt(rest.front());
    used = e.width();
    while (head < rest.size() && used + rest[head].width() <= budget + kFitTolerance) used += rest[head++].width();
    out.glyphs.assign(rest.begin(), rest.begin() + head);
    out.glyphs.push_back(e);
  }
  // Adds nothing when truncating the tail, where tail stays 0.
  out.glyphs.insert(out.glyphs.end(), rest.end() - tail, rest.end());
  return out;
}

Layout layOut(const TextBlock& block, CGSize box) {
  Layout layout;
  if (block.empty()) return layout;
  CGFloat width = limitOf(box.width), height = limitOf(box.height);
  std::vector<Glyph> glyphs;
  for (const auto& run : block.runs) appendGlyphs(run, glyphs);

  std::vector<Line> lines;
  std::vector<Glyph> paragraph;
  // An empty paragraph has no glyph to size it, so it takes the size of the newline before it, or
  // of the text's first glyph when it comes first.
  CGFloat paragraphSize = glyphs.front().size;
  std::size_t paragraphStart = 0;
  for (const Glyph& g : glyphs) {
    if (g.character == '\n') {
      wrapParagraph(paragraph, paragraphStart, paragraphSize, block, width, lines);
      paragraph.clear();
      paragraphSize = g.size;
      paragraphStart = g.index + g.units();
    } else {
      if (paragraph.empty()) paragraphSize = g.size;
      paragraph.push_back(g);
    }
  }
  // A final newline opens one more, empty line: "ab\n" has two lines, the second starting at index
  // 3.
  if (!paragraph.empty() || glyphs.back().character == '\n')
    wrapParagraph(paragraph, paragraphStart, paragraphSize, block, width, lines);

  size_t visible = 0;
  CGFloat total = 0;
  // The first line is kept even when it is taller than the box, so visible is at least 1 below. A
  // numberOfLines of 0 or less sets no limit.
  while (visible < lines.size() && (visible == 0 || total + lines[visible].height <= height + kFitTolerance)) {
    if (block.numberOfLines > 0 && visible >= static_cast<size_t>(block.numberOfLines)) break;
    total += lines[visible++].height;
  }
  bool truncating = block.lineBreakMode == NSLineBreakByTruncatingHead ||
                    block.lineBreakMode == NSLineBreakByTruncatingTail ||
                    block.lineBreakMode == NSLineBreakByTruncatingMiddle;
  if (truncating && visible < lines.size()) {
    // Must come before the resize, since it reads the text of the lines about to be dropped.
    lines[visible - 1] = truncated(lines, visible - 1, block.lineBreakMode, width);
  }
  lines.resize(visible);
  for (const auto& line : lines) layout.size.width = std::max(layout.size.width, line.contentWidth());
  // A single glyph or ellipsis can be wider than the box; the reported width is still capped.
  layout.size.width = std::min(layout.size.width, width);
  layout.size.height = total;
  layout.lines = std::move(lines);
  return layout;
}

// Where a line starts across the width, by the block's alignment.
CGFloat lineStart(const TextBlock& block, const Line& line, CGFloat width) {
  CGFloat x = line.indent;
  // Without a finite width there is no edge to align to, and the line starts at its indent.
  if (std::isfinite(width)) {
    // The content width already holds the indent, so both are centred together: indent 10, text 30
    // and width 100 give 10 + 60 / 2 = 40.
    if (block.alignment == NSTextAlignmentCenter)
      x += (width - line.contentWidth()) / 2;
    else if (block.alignment == NSTextAlignmentRight)
      x += width - line.contentWidth();
  }
  return x;
}

}  // namespace

FontMetrics FixedWidthTextMeasurer::metricsOfFont(const UIFont& font) {
  CGFloat s = font.pointSize();
  // The descender is negative, as it lies below the baseline: 10 points give 9, -3 and 12. The 0.7
  // matches the height of the drawn boxes.
  return {kAscender * s, (kAscender - kLineHeight) * s, kLineHeight * s, 0.7 * s, 0.5 * s};
}

CGSize FixedWidthTextMeasurer::sizeOfText(const TextBlock& block, CGSize box) { return layOut(block, box).size; }

CGSize FixedWidthTextMeasurer::drawTextInRange(const CGContextRef& context, const TextBlock& block, CGRect rect) {
  Layout layout = layOut(block, rect.size);
  if (!context) return layout.size;
  CGFloat width = limitOf(rect.size.width);
  CGFloat top = rect.origin.y;
  CGContextSaveGState(context);
  const CGFloat* fill = context->state().fill;
  // Copied because the loop changes the fill; a run without a colour must get the caller's colour,
  // not that of the run before.
  const CGFloat contextColor[4] = {fill[0], fill[1], fill[2], fill[3]};
  for (const auto& line : layout.lines) {
    CGFloat x = rect.origin.x + lineStart(block, line, width);
    // Glyphs of different sizes share the baseline of the largest: with 20 and 10 points on a line
    // it lies 18 below the top.
    CGFloat baseline = top + kAscender * line.largestSize();
    for (const auto& g : line.glyphs) {
      if (!g.isSpace()) {
        CGFloat rgba[4] = {contextColor[0], contextColor[1], contextColor[2], contextColor[3]};
        if (g.run->color) g.run->color->getRedGreenBlueAlpha(&rgba[0], &rgba[1], &rgba[2], &rgba[3]);
        CGContextSetRGBFillColor(context, rgba[0], rgba[1], rgba[2], rgba[3]);
        // Leaves a tenth of the width free on each side: at 10 points the box starts 0.6 in, is
        // 4.8 wide and stands 7 high on the baseline.
        CGContextFillRect(context,
                          CGRectMake(x + 0.1 * g.width(), baseline - 0.7 * g.size, 0.8 * g.width(), 0.7 * g.size));
      }
      x += g.width();
    }
    top += line.height;
  }
  CGContextRestoreGState(context);
  return layout.size;
}

CGRect FixedWidthTextMeasurer::caretRectForIndex(const TextBlock& block, CGSize box, std::size_t index) {
  Layout layout = layOut(block, box);
  CGFloat width = limitOf(box.width);
  if (layout.lines.empty()) {
    // Without lines the caret still needs a height, from the first run's font or else the system
    // font, and is aligned like an empty line.
    CGFloat size = block.runs.empty() || !block.runs.front().font ? UIFont::systemFontSize()
                                                                  : block.runs.front().font->pointSize();
    Line empty;
    empty.indent = block.firstLineHeadIndent;
    return CGRectMake(lineStart(block, empty, width), 0, 0, kLineHeight * size);
  }
  // The caret belongs to the last line that starts at or before the index.
  CGFloat top = 0;
  std::size_t chosen = 0;
  for (std::size_t i = 1; i < layout.lines.size() && layout.lines[i].start <= index; ++i) chosen = i;
  for (std::size_t i = 0; i < chosen; ++i) top += layout.lines[i].height;
  const Line& line = layout.lines[chosen];
  CGFloat x = lineStart(block, line, width);
  for (const auto& g : line.glyphs) {
    // An index past the line's glyphs leaves the caret after the last one; an index inside a
    // surrogate pair puts it after that character.
    if (g.index >= index) break;
    x += g.width();
  }
  return CGRectMake(x, top, 0, line.height);
}

std::size_t FixedWidthTextMeasurer::indexForPoint(const TextBlock& block, CGSize box, CGPoint point) {
  Layout layout = layOut(block, box);
  if (layout.lines.empty()) return 0;
  CGFloat width = limitOf(box.width);
  CGFloat top = 0;
  // A point below the text counts as on the last line, and one above it falls on the first.
  std::size_t chosen = layout.lines.size() - 1;
  for (std::size_t i = 0; i < layout.lines.size(); ++i) {
    top += layout.lines[i].height;
    if (point.y < top) {
      chosen = i;
      break;
    }
  }
  const Line& line = layout.lines[chosen];
  CGFloat x = lineStart(block, line, width);
  for (const auto& g : line.glyphs) {
    // Picks the nearer side of the glyph: for one from 0 to 6, x = 2 gives its own index and x = 4
    // moves on.
    if (point.x < x + g.width() / 2) return g.index;
    x += g.width();
  }
  // Past the end of a wrapped line, the caret stands before the next line's first character.
  std::size_t end = line.end();
  // In "ab cde" wrapped after the space, the first line ends at 3, where caretRectForIndex would
  // show the second line, so the answer is 2. After a newline the next line starts one later and
  // this does not apply.
  if (chosen + 1 < layout.lines.size() && end == layout.lines[chosen + 1].start && end > line.start &&
      line.glyphs.back().isSpace())
    return end - line.glyphs.back().units();
  return end;
}
