#pragma once
// Builds the attributed input and output texts of the engine: plain text, or text with one
// character underlined (the last significant digit of a measured number).

#include <string>

#include "Platform/Foundation/NSObject.h"

class NSAttributedString;

namespace TokenAttributedText {

Ref<NSAttributedString> plain(const std::string& text);
// `index` counts UTF-16 units; a negative or out-of-range index underlines nothing.
Ref<NSAttributedString> withUnderlinedCharacter(const std::string& text, long index);

// The index of the digit of a number's output text that completes `sigFigs` significant digits
// (leading zeroes do not count; ",", "-" and "." are stepped over; any other character ends the
// walk, so an exponent is never examined); -1 when there is none.
long significantDigitIndex(const std::string& text, int sigFigs);

}  // namespace TokenAttributedText
