#pragma once
// Numbers read from text in the C locale, under the names the engine first used; the reading
// itself is the platform's (NSNumberText), so every reader in the program agrees.

#include <cstdint>
#include <string_view>

#include "Platform/Foundation/NSNumberText.h"

namespace QVTextNumbers {

inline int32_t intValue(std::string_view text) { return NSNumberText::readInt(text); }
inline double doubleValue(std::string_view text) { return NSNumberText::readDouble(text); }
inline float floatValue(std::string_view text) { return NSNumberText::floatFromDouble(NSNumberText::readDouble(text)); }

}  // namespace QVTextNumbers
