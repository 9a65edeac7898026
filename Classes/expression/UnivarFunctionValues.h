#pragma once
// The values of the one-input functions on complex and on real inputs, by function code.

#include <cstdint>

#include "Classes/expression/ComplexMath.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace UnivarFunctionValues {

// The angle mode the trigonometric functions work in: 0 radians, 1 degrees.
inline constexpr int32_t kRadians = 0;
inline constexpr int32_t kDegrees = 1;

// f(z) for function code `code`, angles in the given mode; one-shot alerts for the complex inputs
// that the real-only functions refuse. A real z whose value is real takes realValue.
ComplexDouble valueWithComplex(int32_t code, ComplexDouble z, int32_t angleMode);
// f(x) for a real x whose value is real and that the function computes with real calls (a real
// call is at least as exact as the complex one it stands for): true, with the value in `value`.
// False where the value leaves the reals (the square root of a negative number, asin beyond ±1),
// at a pole the complex evaluation decides, at an infinite or undefined x where the complex
// evaluation decides, and for the functions with no real call (negation, conjugate, rand(, ...).
bool realValue(int32_t code, double x, int32_t angleMode, double& value);
// For an integral angle x in degrees that is a multiple of 90, its quarter turn 0 to 3.
[[gnu::always_inline]] inline bool exactQuarterTurn(double x, int32_t angleMode, int32_t& quarter) {
  if (angleMode != kDegrees) return false;
  const int32_t n = QVIntegerConversion::saturatingInt32(x);
  if (static_cast<double>(n) != x || n % 90 != 0) return false;
  quarter = ((n / 90) % 4 + 4) % 4;
  return true;
}

// The functions graphs draw most, whose real calls are inline: codes 1 to 4, 23, 24 and 26.
inline constexpr bool isCommonFunction(int32_t code) {
  return (code >= 1 && code <= 4) || code == 23 || code == 24 || code == 26;
}
// realValue of the common functions, and false for the others. Inline, for graphs call them at every sample: realValue
// and the programs compiled from trees both take them from here.
[[gnu::always_inline]] inline bool commonRealValue(int32_t code, double x, int32_t angleMode, double& value) {
  // Results that are numerically zero for a nonzero angle (sin 180°, cos 90°) are made exactly zero.
  // (The result is tested first: it is almost never that small, so that one test decides.)
  const auto snapped = [x](double result) { return std::fabs(result) < 1e-15 && std::fabs(x) > 1e-15 ? 0.0 : result; };
  const auto radians = [x, angleMode] { return angleMode == kDegrees ? x * ComplexMath::kPi / 180.0 : x; };
  switch (code) {
    case 1: value = std::fabs(x); return true;
    case 2: value = snapped(std::sin(radians())); return true;
    case 3: value = snapped(std::cos(radians())); return true;
    case 4: {
      // The exact values at multiples of 90 degrees, a pole NaN.
      static constexpr double kTangent[4] = {0, ComplexMath::kNaN, 0, ComplexMath::kNaN};
      int32_t quarter = 0;
      if (exactQuarterTurn(x, angleMode, quarter)) {
        value = kTangent[quarter];
        return true;
      }
      if (!std::isfinite(x)) return false;
      value = snapped(std::tan(radians()));
      return true;
    }
    case 23:
    case 24:
      if (!(x > 0)) return false;
      // The correctly rounded base-10 logarithm, so that log(1000) is exactly 3.
      value = code == 23 ? std::log(x) : std::log10(x);
      return true;
    case 26:
      if (!(x >= 0)) return false;
      value = std::sqrt(x);
      return true;
    default: return false;
  }
}

// Code 28, the negation: −0 stays apart from 0 in the imaginary part, as in every negated number.
inline ComplexDouble negation(ComplexDouble z) { return ComplexMath::negate(ComplexMath::withUnsignedZeros(z)); }
// The real functions that the complex evaluation hands a real input to.
double valueWithDouble(int32_t code, double x);

ComplexDouble angleToRadians(ComplexDouble z, int32_t angleMode);
ComplexDouble radiansToAngleMode(ComplexDouble z, int32_t angleMode);

}  // namespace UnivarFunctionValues
