#pragma once
// The counts of significant figures that functions of measured values carry. Counts and exponents
// are worked out in 64 bits and clamped to ±2147483647, and a term that rests on the exponent of an
// exact zero (which has no exponent) puts no limit on the count.

#include <cstdint>
#include <optional>

#include "Classes/expression/ComplexDouble.h"
#include "Platform/Foundation/NSObject.h"

class Number;

namespace SigFigArithmetic {

inline constexpr int64_t kNoLimit = 2147483647;

// The base-10 exponent of a value (1234 has 3, 0.05 has −2); none for an exact zero.
std::optional<int64_t> decimalExponent(ComplexDouble value);
int32_t clampedCount(int64_t count);

// sin and cos of a measured angle: the value's exponent less the angle's last-digit exponent, plus
// one, and two more in degrees.
int32_t trigonometricCount(ComplexDouble value, int64_t inputLastDigitExponent, bool degrees);
// a^b: the smaller of sA − E(b) (when a is measured) and −(E(ln a) + eB) (when b is measured).
int32_t powerCount(const Ref<Number>& base, const Ref<Number>& exponent);

}  // namespace SigFigArithmetic
