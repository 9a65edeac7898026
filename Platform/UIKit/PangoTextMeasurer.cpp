/*
 * Lays text out with Pango to measure it, draw it and map between character indexes and points.
 * Each of these paths goes through arrange, which joins the runs, builds a layout, keeps the lines
 * that fit the box and, if needed, swaps the last one for an ellipsized line. Measuring and
 * drawing share that routine and the same font options, so that a drawn text takes the space
 * measured for it. Sizes go through a cache and font metrics through a map, while drawing and hit
 * testing lay out afresh. Pango counts in bytes and scaled integers, callers in UTF-16 units and
 * points, and conversion happens at the edges.
 */
#include "Platform/UIKit/PangoTextMeasurer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"

namespace {

constexpr CGFloat kUnlimited = std::numeric_limits<CGFloat>::infinity();
// Zero, negative, infinite and NaN limits all mean unbounded, so a box of width 200 and height 0
// wraps at 200 and may grow downwards freely.
CGFloat limitOf(CGFloat v) { return std::isfinite(v) && v > 0 ? v : kUnlimited; }
CGFloat points(int pangoUnits) { return static_cast<CGFloat>(pangoUnits) / PANGO_SCALE; }
// Pango takes int lengths in 1/1024 of a point: 10.5 points become 10752. Negative values become
// 0, and the upper clamp leaves room for Pango to add lengths without overflowing an int.
int pangoUnits(CGFloat pts) {
  return static_cast<int>(
      std::clamp(std::lround(pts * PANGO_SCALE), 0L, static_cast<long>(std::numeric_limits<int>::max() / 2)));
}

// What is read here of a block and its fonts is what TextSizeCache keys a size by: the two change
// together.
struct FontDescription {
  PangoFontDescription* d;
  // Without a font, the fallback families are used at the system font size, regular and upright.
  explicit FontDescription(const UIFont* font) : d(pango_font_description_new()) {
    pango_font_description_set_family(d, font ? font->installedFamily().c_str() : "Liberation Sans,DejaVu Sans");
    pango_font_description_set_weight(d, font && font->isBold() ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(d, font && font->isItalic() ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    CGFloat size = font ? font->pointSize() : UIFont::systemFontSize();
    // An absolute size is in device units, so no screen resolution is multiplied in. The cap at
    // 10000 keeps the scaled number within Pango's int range.
    pango_font_description_set_absolute_size(d, std::min(size, 10000.0) * PANGO_SCALE);
  }
  ~FontDescription() { pango_font_description_free(d); }
  // The description is freed in the destructor, so a copied object would free it twice.
  FontDescription(const FontDescription&) = delete;
  FontDescription& operator=(const FontDescription&) = delete;
};

struct LayoutDeleter {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

bool isTruncating(NSLineBreakMode m) {
  return m == NSLineBreakByTruncatingHead || m == NSLineBreakByTruncatingTail || m == NSLineBreakByTruncatingMiddle;
}

// A layout of text (a byte range of the block's text) with the runs' fonts and colours.
LayoutPtr makeLayout(PangoContext* context, const TextBlock& block, const std::string& text, size_t from, CGFloat width,
                     bool singleLine) {
  LayoutPtr layout(pango_layout_new(context));
  std::string shown = text.substr(from);
  // One byte replaces one byte, so the run offsets computed below still match the text.
  if (singleLine) std::replace(shown.begin(), shown.end(), '\n', ' ');
  pango_layout_set_text(layout.get(), shown.c_str(), static_cast<int>(shown.size()));
  // The first run's font is the layout's base font; the attributes below override it range by
  // range.
  FontDescription base(block.runs.empty() ? nullptr : block.runs.front().font.get());
  pango_layout_set_font_description(layout.get(), base.d);
  PangoAttrList* attrs = pango_attr_list_new();
  size_t start = 0;
  for (const auto& run : block.runs) {
    size_t end = start + run.text.size();
    if (end > from && !run.text.empty()) {
      // Attribute ranges are bytes relative to the shown text. With from at 10, a run covering
      // bytes 8 to 14 gets the range 0 to 4; runs ending at or before from are skipped.
      unsigned s = static_cast<unsigned>(std::max(start, from) - from), e = static_cast<unsigned>(end - from);
      FontDescription fd(run.font.get());
      PangoAttribute* a = pango_attr_font_desc_new(fd.d);
      a->start_index = s, a->end_index = e;
      pango_attr_list_insert(attrs, a);
      // A run without a colour gets no foreground attribute and so takes the cairo source colour
      // set when drawing.
      if (run.color) {
        CGFloat r, g, b, al;
        run.color->getRedGreenBlueAlpha(&r, &g, &b, &al);
        auto channel = [](CGFloat v) { return static_cast<guint16>(std::lround(std::clamp(v, 0.0, 1.0) * 65535)); };
        PangoAttribute* fg = pango_attr_foreground_new(channel(r), channel(g), channel(b));
        fg->start_index = s, fg->end_index = e;
        pango_attr_list_insert(attrs, fg);
        // Pango's renderer reads alpha 0 as not set, which would draw a fully transparent run
        // opaque; 1 of 65535 is the nearest value that counts.
        PangoAttribute* fa = pango_attr_foreground_alpha_new(std::max<guint16>(1, channel(al)));
        fa->start_index = s, fa->end_index = e;
        pango_attr_list_insert(attrs, fa);
      }
    }
    start = end;
  }
  pango_layout_set_attributes(layout.get(), attrs);
  // The layout holds its own reference to the list by now.
  pango_attr_list_unref(attrs);
  if (std::isfinite(width)) {
    pango_layout_set_width(layout.get(), pangoUnits(width));
    // Outside character wrapping, lines break between words, and inside a word only when it
    // doesn't fit on a line by itself.
    pango_layout_set_wrap(layout.get(),
                          block.lineBreakMode == NSLineBreakByCharWrapping ? PANGO_WRAP_CHAR : PANGO_WRAP_WORD_CHAR);
  }
  // The indent belongs to the start of the text. A replacement for a later line starts further in
  // and must not be indented, while one for the first line has from at 0 and keeps it.
  if (from == 0) pango_layout_set_indent(layout.get(), pangoUnits(block.firstLineHeadIndent));
  switch (block.alignment) {
    case NSTextAlignmentCenter: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_CENTER); break;
    case NSTextAlignmentRight: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_RIGHT); break;
    case NSTextAlignmentJustified: pango_layout_set_justify(layout.get(), TRUE); break;
    default: pango_layout_set_alignment(layout.get(), PANGO_ALIGN_LEFT); break;
  }
  if (singleLine) {
    pango_layout_set_width(layout.get(), std::isfinite(width) ? pangoUnits(width) : -1);
    PangoEllipsizeMode mode = block.lineBreakMode == NSLineBreakByTruncatingHead     ? PANGO_ELLIPSIZE_START
                              : block.lineBreakMode == NSLineBreakByTruncatingMiddle ? PANGO_ELLIPSIZE_MIDDLE
                                                                                     : PANGO_ELLIPSIZE_END;
    // Ellipsizing needs a width to cut to. Tail truncation takes the last branch of the choice
    // above.
    pango_layout_set_ellipsize(layout.get(), std::isfinite(width) ? mode : PANGO_ELLIPSIZE_NONE);
  }
  return layout;
}

// Lines are borrowed from their layout, so a LineBox is valid only while the Arranged that owns
// the layout lives and the layout is unchanged.
struct LineBox {
  PangoLayoutLine* line;  // owned by its layout
  PangoLayout* layout;
  CGFloat x, top, baseline, width, height;  // in the layout's space
};

// The lines that fit the box: a layout of the whole text, and, when text is left over in a
// truncating mode, a one-line layout of the rest in place of the last line.
struct Arranged {
  LayoutPtr main, rest;
  std::vector<LineBox> lines;
  CGSize size;
};

// A layout counts from its own top, so topOffset moves a replacement line to where it belongs:
// with the replaced line's top at 40, a baseline of 12 becomes 52.
void collectLines(PangoLayout* layout, std::vector<LineBox>& out, CGFloat topOffset) {
  PangoLayoutIter* it = pango_layout_get_iter(layout);
  do {
    PangoRectangle logical;
    pango_layout_iter_get_line_extents(it, nullptr, &logical);
    out.push_back({pango_layout_iter_get_line_readonly(it), layout, points(logical.x), topOffset + points(logical.y),
                   topOffset + points(pango_layout_iter_get_baseline(it)), points(logical.width),
                   points(logical.height)});
  } while (pango_layout_iter_next_line(it));
  pango_layout_iter_free(it);
}

Arranged arrange(PangoContext* context, const TextBlock& block, CGSize box) {
  Arranged a;
  if (block.empty()) return a;
  CGFloat width = limitOf(box.width), height = limitOf(box.height);
  std::string text;
  for (const auto& run : block.runs) text += run.text;
  a.main = makeLayout(context, block, text, 0, width, false);
  std::vector<LineBox> all;
  collectLines(a.main.get(), all, 0);
  size_t visible = 0;
  while (visible < all.size()) {
    const LineBox& l = all[visible];
    if (visible > 0 && l.top + l.height > height + 1e-6) break;
    if (block.numberOfLines > 0 && visible >= static_cast<size_t>(block.numberOfLines)) break;
    ++visible;
  }
  a.lines.assign(all.begin(), all.begin() + visible);
  // Everything from the start of the last visible line is laid out again as one line. For
  // "one\ntwo\nthree" limited to two lines, that is "two three" from byte 4. Without a width
  // limit, the old line's own width is used, as there would otherwise be nothing to cut to.
  if (isTruncating(block.lineBreakMode) && visible < all.size()) {
    LineBox last = a.lines.back();
    size_t from = static_cast<size_t>(pango_layout_line_get_start_index(last.line));
    CGFloat restWidth = std::isfinite(width) ? width : last.width;
    a.rest = makeLayout(context, block, text, from, restWidth, true);
    std::vector<LineBox> restLines;
    collectLines(a.rest.get(), restLines, last.top);
    a.lines.back() = restLines.front();
  }
  for (const auto& l : a.lines) a.size.width = std::max(a.size.width, l.width);
  // Indented first lines report their indent in x; count it as part of the width.
  if (!a.lines.empty() && block.firstLineHeadIndent > 0)
    a.size.width = std::max(a.size.width, a.lines.front().width + block.firstLineHeadIndent);
  // Rounding up to 1/64 of a point keeps a box of the measured size from being slightly too
  // narrow: 10.01 becomes 10.015625. The result still never exceeds the given width.
  a.size.width = std::min(std::ceil(a.size.width * 64) / 64, width);
  a.size.height = a.lines.back().top + a.lines.back().height - a.lines.front().top;
  return a;
}

}  // namespace

PangoTextMeasurer::PangoTextMeasurer(std::size_t cachedSizes, std::size_t cachedKeyBytes)
    : sizes_(cachedSizes, cachedKeyBytes) {
  fontMap_ = pango_cairo_font_map_new();
  cairo_font_options_t* options = cairo_font_options_create();
  // Hinting would snap glyphs and advances to the pixel grid and make widths depend on the scale.
  // Both contexts get the same options, so drawing breaks lines where measuring did.
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  measuring_ = pango_font_map_create_context(fontMap_);
  // Drawing has its own context because it is updated to each target's transform, which must not
  // leak into measurements.
  drawing_ = pango_font_map_create_context(fontMap_);
  pango_cairo_context_set_font_options(measuring_, options);
  pango_cairo_context_set_font_options(drawing_, options);
  cairo_font_options_destroy(options);
}

PangoTextMeasurer::~PangoTextMeasurer() {
  g_object_unref(drawing_);
  g_object_unref(measuring_);
  g_object_unref(fontMap_);
}

FontMetrics PangoTextMeasurer::metricsOfFont(const UIFont& font) {
  // The key holds every font property that FontDescription reads. Entries stay for the measurer's
  // lifetime.
  auto key = std::make_tuple(font.installedFamily(), font.isBold(), font.isItalic(), font.pointSize());
  if (auto it = metrics_.find(key); it != metrics_.end()) return it->second;
  FontDescription fd(&font);
  PangoFontMetrics* m = pango_context_get_metrics(measuring_, fd.d, nullptr);
  FontMetrics out;
  out.ascender = points(pango_font_metrics_get_ascent(m));
  // Pango gives the descent as a positive number, here it is stored negative: ascent 12 and
  // descent 3 give a descender of -3 and, if Pango reports no height, a line height of 15.
  out.descender = -points(pango_font_metrics_get_descent(m));
  int height = pango_font_metrics_get_height(m);
  out.lineHeight = height > 0 ? points(height) : out.ascender - out.descender;
  pango_font_metrics_unref(m);
  // Cap and x heights from the ink of "H" and "x".
  auto inkHeight = [&](const char* sample) {
    LayoutPtr layout(pango_layout_new(measuring_));
    pango_layout_set_font_description(layout.get(), fd.d);
    pango_layout_set_text(layout.get(), sample, -1);
    PangoRectangle ink;
    pango_layout_get_extents(layout.get(), &ink, nullptr);
    return points(ink.height);
  };
  out.capHeight = inkHeight("H");
  out.xHeight = inkHeight("x");
  metrics_[key] = out;
  return out;
}

CGSize PangoTextMeasurer::sizeOfText(const TextBlock& block, CGSize box) {
  // The size depends on both block and box, so both go to the cache along with the layout work as
  // a callback.
  return sizes_.sizeOf(block, box, [&] { return arrange(measuring_, block, box).size; });
}

CGSize PangoTextMeasurer::drawTextInRange(const CGContextRef& context, const TextBlock& block, CGRect rect) {
  cairo_t* cr = CGContextGetCairo(context);
  // With no cairo target or a transform that can't be inverted, nothing is drawn, but the caller
  // still gets the size it needs for layout.
  if (!cr || context->state().singular) return sizeOfText(block, rect.size);
  // Must come before arrange, so that the layout is made for the target's current transform and
  // options.
  pango_cairo_update_context(cr, drawing_);
  Arranged a = arrange(drawing_, block, rect.size);
  if (a.lines.empty()) return a.size;
  cairo_save(cr);
  // The context's alpha fades runs of their own colour too: they are drawn as one group.
  CGFloat alpha = context->state().alpha;
  // Drawing to a group first lets the alpha apply once to the finished text: at 0.5, an opaque red
  // run comes out half transparent like the rest.
  if (alpha < 1) cairo_push_group(cr);
  const CGFloat* fill = context->state().fill;
  cairo_set_source_rgba(cr, fill[0], fill[1], fill[2], fill[3]);
  CGFloat top = a.lines.front().top;
  for (const auto& l : a.lines) {
    CGFloat x = rect.origin.x + l.x;
    // Pango draws a line from its baseline. Subtracting the first line's top puts that line at the
    // top of the rectangle.
    cairo_move_to(cr, x, rect.origin.y + l.baseline - top);
    pango_cairo_show_layout_line(cr, l.line);
  }
  // cairo_restore doesn't bring back the path, so the point left by cairo_move_to is cleared here
  // to keep it out of the caller's next path.
  cairo_new_path(cr);
  if (alpha < 1) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, alpha);
  }
  cairo_restore(cr);
  return a.size;
}

CGRect PangoTextMeasurer::caretRectForIndex(const TextBlock& block, CGSize box, std::size_t index) {
  // An empty block has no layout to ask; the base class derives a caret height from the font.
  if (block.empty()) return TextMeasurer::caretRectForIndex(block, box, index);
  Arranged a = arrange(measuring_, block, box);
  std::string text = block.text();
  PangoRectangle pos;
  // The position comes from the full layout, not the ellipsized line, so an index in text that was
  // cut off still gets its place in the untruncated text.
  pango_layout_index_to_pos(a.main.get(), static_cast<int>(NSStringUTF16::byteOffsetOfIndex(text, index)), &pos);
  return CGRectMake(points(pos.x), points(pos.y), 0, points(pos.height));
}

std::size_t PangoTextMeasurer::indexForPoint(const TextBlock& block, CGSize box, CGPoint point) {
  if (block.empty()) return 0;
  Arranged a = arrange(measuring_, block, box);
  std::string text = block.text();
  int byte = 0, trailing = 0;
  // Points left of or above the text count as 0. Pango answers with the byte of the character hit
  // and how many characters to move on when the hit is in its trailing half.
  pango_layout_xy_to_index(a.main.get(), pangoUnits(std::max(0.0, point.x)), pangoUnits(std::max(0.0, point.y)), &byte,
                           &trailing);
  std::size_t offset = std::min(static_cast<std::size_t>(std::max(byte, 0)), text.size());
  // The trailing count moves past whole characters of the one hit.
  for (; trailing > 0 && offset < text.size(); --trailing) {
    // Steps by UTF-8 characters, not bytes: a hit on the right half of a leading two-byte "é" goes
    // from offset 0 to 2, which is index 1 in UTF-16.
    offset = static_cast<std::size_t>(g_utf8_next_char(text.c_str() + offset) - text.c_str());
  }
  return NSStringUTF16::indexOfByteOffset(text, std::min(offset, text.size()));
}
