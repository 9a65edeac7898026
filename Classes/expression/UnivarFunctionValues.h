#pragma once
// The values of the one-input functions on complex and on real inputs, by function code.

#include <cstdint>

#include "Classes/expression/ComplexMath.h"

namespace UnivarFunctionValues {

// The angle mode the trigonometric functions work in: 0 radians, 1 degrees.
inline constexpr int32_t kRadians = 0;
inline constexpr int32_t kDegrees = 1;

// f(z) for function code `code`, angles in the given mode; one-shot alerts for the complex inputs
// that the real-only functions refuse.
ComplexDouble valueWithComplex(int32_t code, ComplexDouble z, int32_t angleMode);
// The real functions that the complex evaluation hands a real input to.
double valueWithDouble(int32_t code, double x);

ComplexDouble angleToRadians(ComplexDouble z, int32_t angleMode);
ComplexDouble radiansToAngleMode(ComplexDouble z, int32_t angleMode);

}  // namespace UnivarFunctionValues
