#pragma once
// The engine's complex arithmetic and elementary functions, in one place.
//
// Values are complex doubles. The elementary functions are the C library's (csin, clog, cpow, ...),
// so that their special values and branch cuts, including the sign of zero on a cut, are the ones
// C defines. Products and quotients are written out here rather than left to the compiler, so that
// they behave the same whatever the compiler's complex-arithmetic flags: the plain formula, with the
// C rules for infinities recovered when it yields NaN in both parts.

#include <cmath>
#include <complex>
#include <cstdint>
#include <limits>

#include "Classes/expression/ComplexDouble.h"

namespace ComplexMath {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr double kPi = 3.141592653589793;

// "Undefined": NaN in both parts.
inline ComplexDouble undefined() { return {kNaN, kNaN}; }
// A real NaN: NaN with an imaginary part of exactly 0 (what several functions answer at a pole).
inline ComplexDouble undefinedReal() { return {kNaN, 0.0}; }

inline bool isZero(ComplexDouble z) { return z.real() == 0.0 && z.imag() == 0.0; }

// x with a zero made +0: −0 + 0 is +0, and adding 0 changes no other double (one addition, where a
// comparison and a choice would cost graphs more).
inline double unsignedZero(double x) { return x + 0.0; }

// The value with every zero part made +0. The calculator has one zero: a negated real number
// (−8 − 0i) is the real number −8, on the principal side of every branch cut, so ln(−1) is πi and
// (−8)^0.5 is 2.83i whichever way the −8 was formed.
inline ComplexDouble withUnsignedZeros(ComplexDouble z) { return {unsignedZero(z.real()), unsignedZero(z.imag())}; }

// Recovers the infinite result that the plain product formula lost to NaN in both parts.
ComplexDouble recoverProduct(double a, double b, double c, double d);
// Recovers the infinite or zero result that the quotient formula lost to NaN in both parts.
ComplexDouble recoverQuotient(double a, double b, double c, double d);

// (a + bi)(c + di): the plain formula; the careful form only when it yields NaN in both parts.
inline ComplexDouble multiply(ComplexDouble z, ComplexDouble w) {
  const double a = z.real(), b = z.imag(), c = w.real(), d = w.imag();
  const double x = a * c - b * d;
  const double y = a * d + b * c;
  if (std::isnan(x) && std::isnan(y)) return recoverProduct(a, b, c, d);
  return {x, y};
}

// (a + bi) / (c + di) by Smith's method, which divides a real quotient exactly (6 / 3 is 2, not a
// rounding away from it) and avoids overflow in the denominator; infinities and zeros follow C.
inline ComplexDouble divide(ComplexDouble z, ComplexDouble w) {
  const double a = z.real(), b = z.imag(), c = w.real(), d = w.imag();
  // By a real divisor Smith's method reduces to dividing each part, which is one division each.
  if (d == 0.0 && c != 0.0 && std::isfinite(a) && std::isfinite(b)) return {a / c, b / c};
  double x, y;
  if (std::fabs(c) < std::fabs(d)) {
    const double ratio = c / d;
    const double denominator = c * ratio + d;
    x = (a * ratio + b) / denominator;
    y = (b * ratio - a) / denominator;
  } else {
    const double ratio = d / c;
    const double denominator = d * ratio + c;
    x = (b * ratio + a) / denominator;
    y = (b - a * ratio) / denominator;
  }
  if (std::isnan(x) && std::isnan(y)) return recoverQuotient(a, b, c, d);
  return {x, y};
}

inline ComplexDouble reciprocal(ComplexDouble z) { return divide({1.0, 0.0}, z); }
inline ComplexDouble add(ComplexDouble z, ComplexDouble w) { return {z.real() + w.real(), z.imag() + w.imag()}; }
inline ComplexDouble subtract(ComplexDouble z, ComplexDouble w) { return {z.real() - w.real(), z.imag() - w.imag()}; }
inline ComplexDouble negate(ComplexDouble z) { return {-z.real(), -z.imag()}; }
inline ComplexDouble scale(ComplexDouble z, double s) { return {z.real() * s, z.imag() * s}; }

// The real n-th root of b ≥ 0 for an integral n ≥ 1, exact for perfect powers (∛27 is 3, ∜16 is 2):
// the library's root corrected by one Newton step in extended precision.
double realRoot(double b, int32_t n);

// x^n for a real x and 3 ≤ n ≤ kLargestExactPower, correctly rounded (but for x^n within about
// 2^-98 of its value of a halfway point between two doubles): the power is carried in twice the
// precision of a double and rounded once. pow is only faithful (within 0.54 units in the last
// place), and several times slower. Beyond the range where that precision holds (tiny, huge, zero
// or undefined x and results) it is pow's value.
inline constexpr int32_t kLargestExactPower = 64;

// How the exact rounding error of a product is found: from the factors split into halves
// (Dekker), or by one fused multiply-add where the processor has it. The two give the same exact
// error, so every power below is the same double either way; the fused one is several times faster.
enum class ExactProducts { Split, Fused };
// Fused where the processor multiplies and adds with one rounding, else Split.
ExactProducts fastestExactProducts();
// realIntegerPower with the exact products found the given way (Fused only where the processor has
// it).
double realIntegerPowerWith(ExactProducts products, double x, int32_t n);

inline double realIntegerPower(double x, int32_t n) {
  static const ExactProducts products = fastestExactProducts();
  return realIntegerPowerWith(products, x, n);
}

// z^n by repeated squaring, with careful products; a negative n gives the reciprocal of z^−n, and
// −n is formed in 64 bits so that n = −2147483648 is handled.
ComplexDouble integerPower(ComplexDouble z, int32_t n);

// The modulus (hypot) and the argument (atan2 of the parts: 0 or π for real numbers).
double modulus(ComplexDouble z);
double argument(ComplexDouble z);

// The C library's complex functions.
ComplexDouble exp(ComplexDouble z);
ComplexDouble log(ComplexDouble z);
ComplexDouble sqrt(ComplexDouble z);
ComplexDouble pow(ComplexDouble z, ComplexDouble w);
ComplexDouble sin(ComplexDouble z);
ComplexDouble cos(ComplexDouble z);
ComplexDouble tan(ComplexDouble z);
ComplexDouble asin(ComplexDouble z);
ComplexDouble acos(ComplexDouble z);
ComplexDouble atan(ComplexDouble z);
ComplexDouble sinh(ComplexDouble z);
ComplexDouble cosh(ComplexDouble z);
ComplexDouble tanh(ComplexDouble z);
ComplexDouble asinh(ComplexDouble z);
ComplexDouble acosh(ComplexDouble z);
ComplexDouble atanh(ComplexDouble z);

}  // namespace ComplexMath
