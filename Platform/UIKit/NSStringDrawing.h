#pragma once
// Measuring and drawing plain text in a font, through the current text measurer. Drawing goes to
// the current context in its fill colour and answers the size drawn.

#include <string>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/NSParagraphStyle.h"
#include "Platform/UIKit/UIFont.h"

namespace NSStringDrawing {

// On one line (only the text's own line breaks start new lines).
CGSize sizeWithFont(const std::string& text, const Ref<UIFont>& font);
// On one line cut to width per the mode.
CGSize sizeWithFontForWidthLineBreakMode(const std::string& text, const Ref<UIFont>& font, CGFloat width,
                                         NSLineBreakMode mode);
// Broken into lines within size (word wrapping unless a mode is given).
CGSize sizeWithFontConstrainedToSize(const std::string& text, const Ref<UIFont>& font, CGSize size);
CGSize sizeWithFontConstrainedToSizeLineBreakMode(const std::string& text, const Ref<UIFont>& font, CGSize size,
                                                  NSLineBreakMode mode);

CGSize drawAtPointWithFont(const std::string& text, CGPoint point, const Ref<UIFont>& font);
CGSize drawAtPointForWidthWithFontLineBreakMode(const std::string& text, CGPoint point, CGFloat width,
                                                const Ref<UIFont>& font, NSLineBreakMode mode);
CGSize drawInRectWithFont(const std::string& text, CGRect rect, const Ref<UIFont>& font);
CGSize drawInRectWithFontLineBreakMode(const std::string& text, CGRect rect, const Ref<UIFont>& font,
                                       NSLineBreakMode mode);
CGSize drawInRectWithFontLineBreakModeAlignment(const std::string& text, CGRect rect, const Ref<UIFont>& font,
                                                NSLineBreakMode mode, NSTextAlignment alignment);

// With text attributes (font, colour, paragraph style), as an attributed string of one run.
CGSize sizeWithAttributes(const std::string& text, const Ref<NSDictionary>& attributes);
CGSize drawAtPointWithAttributes(const std::string& text, CGPoint point, const Ref<NSDictionary>& attributes);
CGSize drawInRectWithAttributes(const std::string& text, CGRect rect, const Ref<NSDictionary>& attributes);
CGRect boundingRectWithSizeOptionsAttributesContext(const std::string& text, CGSize size, NSInteger options,
                                                    const Ref<NSDictionary>& attributes, const Ref<NSObject>& context);

}  // namespace NSStringDrawing
