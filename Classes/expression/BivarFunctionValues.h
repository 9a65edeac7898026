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
    const bool real = value.imag() == 0.0, integral = isIntegral(value.real());
    const double y = value.real();
    const bool small = real && integral && y >= 1 && y <= ComplexMath::kLargestExactPower;
    return {value, real, integral, small ? static_cast<int32_t>(y) : 0};
  }
  // The exponent with its zeros unsigned; whether it is real, and whether its real part is integral.
  ComplexDouble value;
  bool real, integral;
  // The exponent when it is a real whole number from 1 to kLargestExactPower, else 0.
  int32_t whole;
};

// x^n for a real x and a whole n from 1 to kLargestExactPower: x^1 is x, a square is one correctly
// rounded product, and a higher whole power is rounded once from twice a double's precision: the
// values pow comes within a rounding of, at a fraction of its cost.
inline double wholePower(double x, int32_t n) {
  if (n == 1) return x;
  if (n == 2) return x * x;
  return ComplexMath::realIntegerPower(x, n);
}

// The real call of x^y where it is one: the square root for the exponent 1/2, which is correctly
// rounded where pow may be a rounding off (about one square root in a thousand), and a fraction of
// its cost; pow for the others. The base is not below 0 where y is 1/2.
[[gnu::always_inline]] inline double realPowerCall(double x, double y) {
  return y == 0.5 ? std::sqrt(x) : std::pow(x, y);
}

// x^y for a real base and exponent with unsigned zeros, the exponent not a whole one from 1 to
// kLargestExactPower, where the power is a real call: a negative base needs an integral exponent,
// and 0^0 is undefined. False where it is not (the complex power, or the undefined 0^0, decides).
inline bool realPowerOfOtherExponent(double x, double y, bool integral, double& value) {
  if (!(x > 0 || integral || (x == 0 && y > 0)) || (x == 0 && y == 0)) return false;
  value = realPowerCall(x, y);
  return true;
}

// The power of every exponent but a real whole one from 1 to kLargestExactPower, for a base and an
// exponent with unsigned zeros (and the exponent's facts, as Exponent): powerWithExponent's rest, out
// of line.
ComplexDouble powerOfOtherExponent(ComplexDouble a, ComplexDouble b, bool real, bool integral);

// Code 4: a^b, for an exponent whose facts are known (Exponent's fields). Real powers of real
// numbers are real calls; a negative base takes the complex power unless the exponent is integral,
// and 0^0 is undefined.
inline ComplexDouble powerWithExponent(ComplexDouble first, ComplexDouble b, bool real, bool integral, int32_t whole) {
  const ComplexDouble a = ComplexMath::withUnsignedZeros(first);
  if (a.imag() != 0.0 || whole == 0) return powerOfOtherExponent(a, b, real, integral);
  return {wholePower(a.real(), whole), 0.0};
}

inline ComplexDouble power(ComplexDouble a, ComplexDouble b) {
  const Exponent exponent = Exponent::of(b);
  return powerWithExponent(a, exponent.value, exponent.real, exponent.integral, exponent.whole);
}

// power({base, 0}, second) for base > 0, in fewer steps (e^x, 2^x): the base needs no unsigning,
// and the exponent's facts alone choose the way.
inline ComplexDouble powerOfPositiveBase(double base, ComplexDouble second) {
  const Exponent exponent = Exponent::of(second);
  if (!exponent.real) return ComplexMath::pow({base, 0.0}, exponent.value);
  if (exponent.whole == 0) return {realPowerCall(base, exponent.value.real()), 0.0};
  return powerWithExponent({base, 0.0}, exponent.value, true, exponent.integral, exponent.whole);
}

// The real index-th root of a real radicand, both with unsigned zeros, as root below takes it:
// false where the root is undefined (a zero index or radicand) or a complex power. A positive
// radicand's root of any other finite index is real too: the real power, which is within a
// rounding, where the complex one (through the complex logarithm) may be several roundings off.
inline bool realRootValue(double index, double radicand, double& value) {
  if (index == 0 || radicand == 0) return false;
  if (!isIntegral(index)) {
    if (!(radicand > 0 && std::isfinite(index))) return false;
    value = std::pow(radicand, 1.0 / index);
    return true;
  }
  const auto n = static_cast<int32_t>(index);
  if (n > 0 && radicand > 0) {
    value = ComplexMath::realRoot(radicand, n);
    return true;
  }
  if (n > 0 && n % 2 == 1) {
    value = -ComplexMath::realRoot(-radicand, n);
    return true;
  }
  return false;
}

// Code 10: the b-th root of a (b, then a, as the node holds them: nroot(b, a)); undefined for a
// zero index or radicand. For a whole index n the real root: of a positive number exact for perfect
// powers (the 3rd root of 64 is 4), and of a negative one the real odd root, for an exactly odd
// index only; of a positive number and any other finite index, the real power.
inline ComplexDouble root(ComplexDouble first, ComplexDouble second) {
  const ComplexDouble a = ComplexMath::withUnsignedZeros(first), b = ComplexMath::withUnsignedZeros(second);
  if (ComplexMath::isZero(b) || ComplexMath::isZero(a)) return ComplexMath::undefinedReal();
  double value = 0;
  if (a.imag() == 0.0 && b.imag() == 0.0 && realRootValue(a.real(), b.real(), value)) return {value, 0.0};
  return ComplexMath::pow(b, ComplexMath::reciprocal(a));
}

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
