#pragma once
// The values of the one-input functions on complex and on real inputs, by function code.

#include <cstdint>

#include "Classes/expression/ComplexMath.h"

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
// Code 28, the negation: −0 stays apart from 0 in the imaginary part, as in every negated number.
inline ComplexDouble negation(ComplexDouble z) { return ComplexMath::negate(ComplexMath::withUnsignedZeros(z)); }
// The real functions that the complex evaluation hands a real input to.
double valueWithDouble(int32_t code, double x);

ComplexDouble angleToRadians(ComplexDouble z, int32_t angleMode);
ComplexDouble radiansToAngleMode(ComplexDouble z, int32_t angleMode);

}  // namespace UnivarFunctionValues
