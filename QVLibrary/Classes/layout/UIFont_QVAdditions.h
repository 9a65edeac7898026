#pragma once
// Fonts, shadows, paragraph styles and whole text-attribute dictionaries from their property-list
// forms.

#include <string>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/UIKit/NSParagraphStyle.h"
#include "Platform/UIKit/UIFont.h"

namespace UIFont_QVAdditions {

// The same font at round(f × its size), rounding halves away from zero.
Ref<UIFont> qvTimes(const Ref<UIFont>& font, CGFloat f);
// The system font at round(f × the system font size).
Ref<UIFont> qvSystemFontWithScale(CGFloat f);
// {"name": font name, "size": points}: nil for an unknown name, a missing name, or a size that is
// not above 0 (a missing size reads 0).
Ref<UIFont> initQVWithDictionary(const Ref<NSDictionary>& dictionary);
// A font as it is, a dictionary read as above, anything else nil.
Ref<UIFont> qvFontWithObject(const Ref<NSObject>& object);

}  // namespace UIFont_QVAdditions

namespace NSMutableParagraphStyle_QVUIAdditions {

// The platform's defaults, then "alignment" (exactly "left", "center", "right", "justified" or
// "natural"; any other text leaves it), "lineBreakMode" ("wordWrap" only), "firstLineHeadIndent"
// and "paragraphSpacingBefore".
Ref<NSMutableParagraphStyle> initQVWithDictionary(const Ref<NSDictionary>& dictionary);
// A dictionary read as above, a paragraph style as a mutable copy, anything else nil.
Ref<NSMutableParagraphStyle> qvParagraphStyleWithObject(const Ref<NSObject>& object);

}  // namespace NSMutableParagraphStyle_QVUIAdditions

namespace NSDictionary_QVAttributeAdditions {

// A mutable copy in which "NSColor", "NSShadow", "NSFont" and "NSParagraphStyle" hold objects made
// from their property-list forms; an entry that cannot be made is removed (an unreadable colour is
// clear, never removed). Other keys pass through untouched.
Ref<NSMutableDictionary> qvAttributeDictionaryValue(const Ref<NSDictionary>& dictionary);

}  // namespace NSDictionary_QVAttributeAdditions
