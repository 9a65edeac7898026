#pragma once
// Numbers read from text as the platform's strings read them, in the C locale whatever the user's
// locale: leading white space skipped, an optional sign, then the longest number that follows;
// anything after it is ignored and text without digits reads as 0.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QVTextNumbers {

// Digits only (no fraction); saturates at the 32-bit limits.
int32_t intValue(std::string_view text);
// Digits, an optional fraction and an optional exponent; no hexadecimal, infinity or NaN words.
double doubleValue(std::string_view text);
inline float floatValue(std::string_view text) { return static_cast<float>(doubleValue(text)); }

// The pieces between separators; consecutive separators give empty pieces, the empty text one piece.
std::vector<std::string> componentsSeparatedBy(std::string_view text, char separator);

}  // namespace QVTextNumbers
