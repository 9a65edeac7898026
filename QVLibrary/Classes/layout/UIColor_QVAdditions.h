#pragma once
// Colours from property-list text, and two colour tools: the translucent debug colours given out
// in turn, and painting one colour over another.
//
// A colour text is, tested in this order: the name of one of the standard colours ("red",
// "lightGray", "clear"; exact, capitals included); "#" and hexadecimal pairs for red, green, blue
// and optionally alpha; or up to four numbers for red, green, blue and alpha, where a number that
// cannot be read counts as 1, and so do all after it. So any text gives a colour: a misspelt name
// is opaque white, and no text at all is clear.

#include <cstdint>
#include <string>

#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIColor.h"

namespace UIColor_QVAdditions {

// A new colour from a colour text; nil text gives the clear colour.
Ref<UIColor> initQVWithString(const Ref<NSString>& text);
Ref<UIColor> qvColorWithString(const std::string& text);
// A colour is answered as it is, a text is read; anything else (nil included) gives clear.
Ref<UIColor> qvColorWithObject(const Ref<NSObject>& object);
// The "#" form; nil when the text does not begin with "#". Each two-character piece is read at its
// place; a piece past the end of the text reads 0.
Ref<UIColor> poundSignColorWithString(const std::string& text);
// Leading spaces skipped, then hexadecimal digits up to the first other character; 0 without a
// digit, and at most 2147483647.
int32_t integerWithHexString(const std::string& text);
// The colour of a standard colour name; nil for any other text.
Ref<UIColor> standardColorNamed(const std::string& name);

// Debug colour n modulo 6; nil for a negative n.
Ref<UIColor> qvDebugColorWithInt(NSInteger n);
// The debug colour of the running count, which then goes up by one.
Ref<UIColor> qvNextDebugColor();

// "UIColor r g b a" ("%g" each), with "black", "white" and "clear" for those colours.
std::string qvDescription(const Ref<UIColor>& color);
// The colour painted over the background (source over); the resulting alpha is also stored in the
// place when one is given.
Ref<UIColor> qvColorPaintedOverBackgroundColorReturningAlpha(const Ref<UIColor>& color, const Ref<UIColor>& background,
                                                             CGFloat* alpha);

}  // namespace UIColor_QVAdditions
