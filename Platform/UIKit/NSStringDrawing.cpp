/*
 * Turns a string plus a font, or a string plus attributes, into a size or a drawing. The font
 * calls wrap the text in a one-run TextBlock and hand it to the current TextMeasurer; the
 * attribute calls build a temporary NSAttributedString and let it do the work. Shorter overloads
 * fill in word wrapping and left alignment and forward to the fuller ones. Drawing calls with a
 * font fetch the current graphics context at the moment of the call, so it must be set up
 * beforehand.
 */
#include "Platform/UIKit/NSStringDrawing.h"

#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/UIGraphics.h"

namespace NSStringDrawing {

namespace {
Ref<NSAttributedString> attributed(const std::string& text, const Ref<NSDictionary>& attributes) {
  return alloc<NSAttributedString>()->initWithStringAttributes(text, attributes);
}

// A limit of one line combined with a real width is what makes a truncating mode cut the text;
// TextBlock::plain alone sets no line limit here.
TextBlock oneLine(const std::string& text, const Ref<UIFont>& font, NSLineBreakMode mode) {
  TextBlock block = TextBlock::plain(text, font, mode);
  block.numberOfLines = 1;
  return block;
}
}  // namespace

CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font) {
  return TextMeasurer::current().sizeOfText(TextBlock::plain(text, font), kTextNoLimit);
}

CGSize sizeWithFontForWidthLineBreakMode(const std::string& text, const Ref<UIFont>& font, CGFloat width,
                                         NSLineBreakMode mode) {
  // The height of 0 stands for no limit: the Pango measurer's limitOf treats zero as unbounded.
  // The line count does the restricting instead.
  return TextMeasurer::current().sizeOfText(oneLine(text, font, mode), CGSizeMake(width, 0));
}

CGSize sizeWithFontConstrainedToSize(const std::string& text, const Ref<UIFont>& font, CGSize size) {
  return sizeWithFontConstrainedToSizeLineBreakMode(text, font, size, NSLineBreakByWordWrapping);
}

CGSize sizeWithFontConstrainedToSizeLineBreakMode(const std::string& text, const Ref<UIFont>& font, CGSize size,
                                                  NSLineBreakMode mode) {
  return TextMeasurer::current().sizeOfText(TextBlock::plain(text, font, mode), size);
}

CGSize drawAtPointWithFont(const std::string& text, CGPoint point, const Ref<UIFont>& font) {
  // The point becomes the origin of a box without limits, so no wrapping takes place and only line
  // breaks in the text start new lines.
  return TextMeasurer::current().drawText(UIGraphicsGetCurrentContext(), TextBlock::plain(text, font),
                                          CGRect{point, kTextNoLimit});
}

CGSize drawAtPointForWidthWithFontLineBreakMode(const std::string& text, CGPoint point, CGFloat width,
                                                const Ref<UIFont>& font, NSLineBreakMode mode) {
  // Uses the same block and the same width and height limits as sizeWithFontForWidthLineBreakMode,
  // so the drawn size matches the measured one.
  return TextMeasurer::current().drawText(UIGraphicsGetCurrentContext(), oneLine(text, font, mode),
                                          CGRect{point, CGSizeMake(width, 0)});
}

CGSize drawInRectWithFont(const std::string& text, CGRect rect, const Ref<UIFont>& font) {
  return drawInRectWithFontLineBreakModeAlignment(text, rect, font, NSLineBreakByWordWrapping, NSTextAlignmentLeft);
}

CGSize drawInRectWithFontLineBreakMode(const std::string& text, CGRect rect, const Ref<UIFont>& font,
                                       NSLineBreakMode mode) {
  return drawInRectWithFontLineBreakModeAlignment(text, rect, font, mode, NSTextAlignmentLeft);
}

CGSize drawInRectWithFontLineBreakModeAlignment(const std::string& text, CGRect rect, const Ref<UIFont>& font,
                                                NSLineBreakMode mode, NSTextAlignment alignment) {
  // Alignment matters only when drawing into a rectangle, because it places each line within the
  // rectangle's width.
  return TextMeasurer::current().drawText(UIGraphicsGetCurrentContext(), TextBlock::plain(text, font, mode, alignment),
                                          rect);
}

CGSize sizeWithAttributes(const std::string& text, const Ref<NSDictionary>& attributes) {
  return attributed(text, attributes)->size();
}

CGSize drawAtPointWithAttributes(const std::string& text, CGPoint point, const Ref<NSDictionary>& attributes) {
  return attributed(text, attributes)->drawAtPoint(point);
}

CGSize drawInRectWithAttributes(const std::string& text, CGRect rect, const Ref<NSDictionary>& attributes) {
  return attributed(text, attributes)->drawInRect(rect);
}

CGRect boundingRectWithSizeOptionsAttributesContext(const std::string& text, CGSize size, NSInteger options,
                                                    const Ref<NSDictionary>& attributes, const Ref<NSObject>& context) {
  // Options and context are passed on untouched; their meaning is decided by the attributed
  // string.
  return attributed(text, attributes)->boundingRectWithSizeOptionsContext(size, options, context);
}

}  // namespace NSStringDrawing
