// Measuring and drawing attributed strings: each run of attributes becomes a run of the text
// measurer in its font and colour.
#include "Platform/CoreGraphics/CGColor.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"

#include "Platform/Foundation/NSStringUTF16.h"

namespace {
Ref<UIFont> defaultFont() { return UIFont::fontWithNameSize("Helvetica", 12); }

Ref<UIColor> colorOf(const Ref<NSDictionary>& attributes) {
  if (auto color = attributes->objectForKey<UIColor>(NSForegroundColorAttributeName)) return color;
  if (auto cg = attributes->objectForKey<CGColor>(kCTForegroundColorAttributeName)) return UIColor::colorWithCGColor(cg);
  return UIColor::blackColor();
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
  TextBlock block = textBlock();
  block.lineBreakMode = NSLineBreakByWordWrapping;
  return TextMeasurer::current().drawText(UIGraphicsGetCurrentContext(), block, CGRect{point, kTextNoLimit});
}

CGSize NSAttributedString::drawInRect(CGRect rect) const {
  return TextMeasurer::current().drawText(UIGraphicsGetCurrentContext(), textBlock(), rect);
}

CGRect NSAttributedString::boundingRectWithSizeOptionsContext(CGSize size, NSInteger options,
                                                              const Ref<NSObject>&) const {
  TextBlock block = textBlock();
  if (!(options & NSStringDrawingUsesLineFragmentOrigin)) block.numberOfLines = 1;
  return CGRect{CGPointZero, TextMeasurer::current().sizeOfText(block, size)};
}
