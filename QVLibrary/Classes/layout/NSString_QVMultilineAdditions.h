#pragma once
// Cutting a text into lines of a given width in a font. Counts and cuts are in UTF-16 units, and a
// cut never falls between the two halves of a surrogate pair.

#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"
#include "Platform/UIKit/NSParagraphStyle.h"

class UIFont;

namespace NSString_QVMultilineAdditions {

// The first line of the text broken at the width: the longest prefix whose one-line width plus
// 1.99999 is at most the width, found by a binary search on its length. Character wrapping cuts
// there; word wrapping cuts after the last white space (space, tab or newline) at or before that
// point, so that the white space ends the line, or there when there is none; a text that fits is
// one line. Any other mode gives the soft-assertion line and no segment.
std::optional<std::string> qvSegmentWithWidthFontLineBreakMode(const std::string& text, CGFloat width,
                                                               const Ref<UIFont>& font, NSLineBreakMode mode);
// The text cut into successive segments; empty for an empty text. A width that holds no character
// still advances by one character; a segment that cannot be made ends the list.
std::vector<std::string> qvComponentsWithWidthFontLineBreakMode(const std::string& text, CGFloat width,
                                                                const Ref<UIFont>& font, NSLineBreakMode mode);

}  // namespace NSString_QVMultilineAdditions
