/*
 * Draws a message as wrapped text in the system font, with the first "press save" in it coloured
 * red. It paints into the current graphics context, so it has to be called during a drawing pass.
 */
#include "Classes/statistics/plots/HXNeedsDataText.h"

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"

namespace HXNeedsDataText {

namespace {
constexpr CGFloat kFontSize = 18;
constexpr CGFloat kSideInset = 20;
constexpr CGFloat kTopAndBottomInset = 40;
const char* const kHighlighted = "press save";
}  // namespace

void drawExplanationInBounds(const std::string& text, CGRect bounds) {
  auto font = UIFont::systemFontOfSize(kFontSize);
  auto attributed = alloc<NSMutableAttributedString>();
  attributed->initWithStringAttributes(text, NSDictionary::dictionaryWithEntries({{NSFontAttributeName, font}}));
  const auto byte = text.find(kHighlighted);
  if (byte != std::string::npos) {
    // find counts bytes while attributed ranges count UTF-16 units, so the text before the match
    // is measured again. With one two-byte "é" ahead of it, the byte offset would be one unit too
    // far.
    const NSUInteger location = NSStringUTF16::length(std::string_view(text).substr(0, byte));
    attributed->addAttributeValueRange(NSForegroundColorAttributeName, UIColor::redColor(),
                                       NSMakeRange(location, NSStringUTF16::length(kHighlighted)));
  }
  // Bounds of 320 by 400 leave 280 by 320 at (20, 40).
  const CGRect inset = CGRectMake(bounds.origin.x + kSideInset, bounds.origin.y + kTopAndBottomInset,
                                  bounds.size.width - 2 * kSideInset, bounds.size.height - 2 * kTopAndBottomInset);
  attributed->drawInRect(inset);
}

}  // namespace HXNeedsDataText
