#pragma once
// The values of the two-input operations on complex and on real inputs, by operation code.

#include <cstdint>

#include "Classes/expression/ComplexMath.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace BivarFunctionValues {

// a (first input) and b (second) by the operation's rules; one-shot alerts for the complex inputs
// that the Bessel functions and the comparisons refuse.
ComplexDouble valueWithComplexAndComplex(int32_t code, ComplexDouble a, ComplexDouble b);

// The arithmetic is written out here, inline, because every evaluation of a graph runs it, by the
// tree's nodes and by the programs compiled from them alike (the two must agree to the last bit).

// Whether x converts to a 32-bit integer and back unchanged: NaN, infinities and doubles beyond
// the 32-bit range are not integral.
inline bool isIntegral(double x) {
  return QVIntegerConversion::fitsInInt32(x) && x == static_cast<double>(static_cast<int32_t>(x));
}

// Code 3: a / b, NaN + 0i for b = 0.
inline ComplexDouble quotient(ComplexDouble a, ComplexDouble b) {
  if (ComplexMath::isZero(b)) return ComplexMath::undefinedReal();
  return ComplexMath::divide(a, b);
}

// What the power works out about its exponent alone: a program works it out once for an exponent
// that is a number.
struct Exponent {
  static Exponent of(ComplexDouble second) {
    const ComplexDouble value = ComplexMath::withUnsignedZeros(second);
    return {value, value.imag() == 0.0, isIntegral(value.real())};
  }
  // The exponent with its zeros unsigned; whether it is real, and whether its real part is integral.
  ComplexDouble value;
  bool real, integral;
};

// Code 4: a^b. Real powers of real numbers are real calls; a negative base takes the complex power
// unless the exponent is integral, and 0^0 is undefined.
inline ComplexDouble powerWithExponent(ComplexDouble first, const Exponent& exponent) {
  const ComplexDouble a = ComplexMath::withUnsignedZeros(first), b = exponent.value;
  if (a.imag() == 0.0 && exponent.real) {
    const double x = a.real(), y = b.real();
    if (!(x > 0 || exponent.integral || (x == 0 && y > 0))) return ComplexMath::pow(a, b);
    if (x == 0 && y == 0) return ComplexMath::undefinedReal();
    // x^1 is x, a square is one correctly rounded product, and a whole power up to the 64th is
    // rounded once from twice a double's precision: the values pow comes within a rounding of, at
    // a fraction of its cost.
    if (y == 1) return {x, 0.0};
    if (y == 2) return {x * x, 0.0};
    if (exponent.integral && y >= 3 && y <= ComplexMath::kLargestExactPower) {
      return {ComplexMath::realIntegerPower(x, static_cast<int32_t>(y)), 0.0};
    }
    return {std::pow(x, y), 0.0};
  }
  if (exponent.real && exponent.integral) return ComplexMath::integerPower(a, static_cast<int32_t>(b.real()));
  return ComplexMath::pow(a, b);
}

inline ComplexDouble power(ComplexDouble a, ComplexDouble b) { return powerWithExponent(a, Exponent::of(b)); }

// Codes 0 to 4, the arithmetic operators, without the general dispatch; the others through it.
inline ComplexDouble arithmeticValue(int32_t code, ComplexDouble a, ComplexDouble b) {
  switch (code) {
    case 0: return {a.real() + b.real(), a.imag() + b.imag()};
    case 1: return {a.real() - b.real(), a.imag() - b.imag()};
    case 2: return ComplexMath::multiply(a, b);
    case 3: return quotient(a, b);
    case 4: return power(a, b);
    default: return valueWithComplexAndComplex(code, a, b);
  }
}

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
