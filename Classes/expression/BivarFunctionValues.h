#pragma once
// The values of the two-input operations on complex and on real inputs, by operation code.

#include <cstdint>

#include "Classes/expression/ComplexMath.h"

namespace BivarFunctionValues {

// a (first input) and b (second) by the operation's rules; one-shot alerts for the complex inputs
// that the Bessel functions and the comparisons refuse.
ComplexDouble valueWithComplexAndComplex(int32_t code, ComplexDouble a, ComplexDouble b);
// Codes 3 and 4 on their own: a / b (NaN + 0i for b = 0) and a^b.
ComplexDouble quotient(ComplexDouble a, ComplexDouble b);
ComplexDouble power(ComplexDouble a, ComplexDouble b);
// The real operations of the codes that the complex evaluation hands on.
double valueWithDoubleAndDouble(int32_t code, double x, double y);

double permutationCount(double n, double r);
double combinationCount(double n, double r);
// Euclid on the rounded inputs in 64 bits; NaN unless both lie within 1e-8 of an integer that fits.
double integerGcd(double a, double b);

// Bessel functions of integral order are computed by a recurrence as long as the order, so the
// order is bounded (a larger one gives NaN) to keep every evaluation short.
inline constexpr int32_t kLargestBesselOrder = 100000;

}  // namespace BivarFunctionValues
