// Measuring and drawing attributed strings: each run of attributes becomes a run of the text
// measurer in its font and colour.
#include <cairo.h>

#include <cmath>

#include "Platform/CoreGraphics/CGColor.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/NSShadow.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"

#include "Platform/Foundation/NSStringUTF16.h"

namespace {
Ref<UIFont> defaultFont() { return UIFont::fontWithNameSize("Helvetica", 12); }

// The run's own colour, from either attribute name (a colour or a CGColor under the Core Text
// name); none when it has none, so that a label draws such runs in its own text colour.
Ref<UIColor> colorOf(const Ref<NSDictionary>& attributes) {
  if (auto color = attributes->objectForKey<UIColor>(NSForegroundColorAttributeName)) return color;
  if (auto cg = attributes->objectForKey<CGColor>(kCTForegroundColorAttributeName))
    return UIColor::colorWithCGColor(cg);
  return attributes->objectForKey<UIColor>(kCTForegroundColorAttributeName);
}
// Draws the block with the shadow of its first character, when it has one: the text's shape in
// the shadow's colour at the shadow's offset, then the text. Blur is not drawn.
CGSize drawWithShadow(const TextBlock& block, const Ref<NSShadow>& shadow, CGRect rect) {
  CGContextRef context = UIGraphicsGetCurrentContext();
  cairo_t* cr = CGContextGetCairo(context);
  CGSize offset = shadow ? shadow->shadowOffset() : CGSizeZero;
  if (!shadow || !cr || !std::isfinite(offset.width) || !std::isfinite(offset.height))
    return TextMeasurer::current().drawText(context, block, rect);
  cairo_push_group(cr);
  CGSize drawn = TextMeasurer::current().drawText(context, block, rect);
  cairo_pattern_t* text = cairo_pop_group(cr);
  CGFloat r = 0, g = 0, b = 0, a = 1.0 / 3;  // the platform's shadow colour when none is given
  if (auto color = shadow->shadowColor()) color->getRedGreenBlueAlpha(&r, &g, &b, &a);
  cairo_save(cr);
  cairo_set_source_rgba(cr, r, g, b, a);
  cairo_translate(cr, offset.width, offset.height);
  cairo_mask(cr, text);
  cairo_restore(cr);
  cairo_save(cr);
  cairo_set_source(cr, text);
  cairo_paint(cr);
  cairo_restore(cr);
  cairo_pattern_destroy(text);
  return drawn;
}

// Drawn on its own, a run without a colour is black, as the platform's default attributes are.
TextBlock blackWhereUncoloured(TextBlock block) {
  for (auto& run : block.runs) {
    if (!run.color) run.color = UIColor::blackColor();
  }
  return block;
}

Ref<NSShadow> shadowOf(const NSAttributedString& text) {
  if (text.length() == 0) return nullptr;
  return cast<NSShadow>(text.attributeAtIndexEffectiveRange(NSShadowAttributeName, 0, nullptr));
}
}  // namespace

TextBlock NSAttributedString::textBlock() const {
  TextBlock block;
  NSUInteger start = 0;
  for (const auto& run : runs_) {
    auto font = run.attributes->objectForKey<UIFont>(NSFontAttributeName);
    block.runs.push_back(
        {NSStringUTF16::substring(text_, start, run.length), font ? font : defaultFont(), colorOf(run.attributes)});
    start += run.length;
  }
  if (!runs_.empty()) {
    if (auto style = runs_.front().attributes->objectForKey<NSParagraphStyle>(NSParagraphStyleAttributeName)) {
      block.alignment = style->alignment();
      block.lineBreakMode = style->lineBreakMode();
      block.firstLineHeadIndent = style->firstLineHeadIndent();
    }
  }
  return block;
}

CGSize NSAttributedString::size() const {
  TextBlock block = textBlock();
  block.lineBreakMode = NSLineBreakByWordWrapping;
  return TextMeasurer::current().sizeOfText(block, kTextNoLimit);
}

CGSize NSAttributedString::drawAtPoint(CGPoint point) const {
  TextBlock block = blackWhereUncoloured(textBlock());
  block.lineBreakMode = NSLineBreakByWordWrapping;
  return drawWithShadow(block, shadowOf(*this), CGRect{point, kTextNoLimit});
}

CGSize NSAttributedString::drawInRect(CGRect rect) const {
  return drawWithShadow(blackWhereUncoloured(textBlock()), shadowOf(*this), rect);
}

CGRect NSAttributedString::boundingRectWithSizeOptionsContext(CGSize size, NSInteger options,
                                                              const Ref<NSObject>&) const {
  TextBlock block = textBlock();
  if (!(options & NSStringDrawingUsesLineFragmentOrigin)) block.numberOfLines = 1;
  return CGRect{CGPointZero, TextMeasurer::current().sizeOfText(block, size)};
}
