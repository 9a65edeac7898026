#pragma once
// Doubles turned into the engine's signed 32-bit integers. C++ leaves an out-of-range conversion
// undefined; the hardware the design ran on saturates, so every such conversion goes through here.

#include <cmath>
#include <cstdint>
#include <limits>

#include "Platform/Foundation/NSNumberText.h"

namespace QVIntegerConversion {

// Truncates toward zero, saturating at the 32-bit limits; NaN gives 0.
inline int32_t saturatingInt32(double value) { return NSNumberText::saturatingInt(value); }

// The same for 64-bit results.
inline int64_t saturatingInt64(double value) { return NSNumberText::saturatingLongLong(value); }

// A 64-bit count or exponent clamped into the 32-bit range (±2147483647, the sentinel range).
inline int32_t clampToInt32(int64_t value) {
  if (value > 2147483647) return 2147483647;
  if (value < -2147483647) return -2147483647;
  return static_cast<int32_t>(value);
}

// Whether the double lies within the 32-bit range, so that converting it is meaningful.
inline bool fitsInInt32(double value) { return value >= -2147483648.0 && value <= 2147483647.0; }

}  // namespace QVIntegerConversion
