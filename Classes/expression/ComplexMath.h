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

using Complex = std::complex<double>;

namespace ComplexMath {

inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kInfinity = std::numeric_limits<double>::infinity();
inline constexpr double kPi = 3.141592653589793;

// "Undefined": NaN in both parts.
inline Complex undefined() { return {kNaN, kNaN}; }
// A real NaN: NaN with an imaginary part of exactly 0 (what several functions answer at a pole).
inline Complex undefinedReal() { return {kNaN, 0.0}; }

inline bool isReal(Complex z) { return z.imag() == 0.0; }
inline bool isNearlyReal(Complex z) { return z.imag() > -1e-11 && z.imag() < 1e-11; }
inline bool hasNaN(Complex z) { return std::isnan(z.real()) || std::isnan(z.imag()); }
inline bool isZero(Complex z) { return z.real() == 0.0 && z.imag() == 0.0; }

// Recovers the infinite result that the plain product formula lost to NaN in both parts.
Complex recoverProduct(double a, double b, double c, double d);
// Recovers the infinite or zero result that the quotient formula lost to NaN in both parts.
Complex recoverQuotient(double a, double b, double c, double d);

// (a + bi)(c + di): the plain formula; the careful form only when it yields NaN in both parts.
inline Complex multiply(Complex z, Complex w) {
  const double a = z.real(), b = z.imag(), c = w.real(), d = w.imag();
  const double x = a * c - b * d;
  const double y = a * d + b * c;
  if (std::isnan(x) && std::isnan(y)) return recoverProduct(a, b, c, d);
  return {x, y};
}

// (a + bi) / (c + di) by Smith's method, which divides a real quotient exactly (6 / 3 is 2, not a
// rounding away from it) and avoids overflow in the denominator; infinities and zeros follow C.
inline Complex divide(Complex z, Complex w) {
  const double a = z.real(), b = z.imag(), c = w.real(), d = w.imag();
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

inline Complex reciprocal(Complex z) { return divide({1.0, 0.0}, z); }
inline Complex add(Complex z, Complex w) { return {z.real() + w.real(), z.imag() + w.imag()}; }
inline Complex subtract(Complex z, Complex w) { return {z.real() - w.real(), z.imag() - w.imag()}; }
inline Complex negate(Complex z) { return {-z.real(), -z.imag()}; }
inline Complex scale(Complex z, double s) { return {z.real() * s, z.imag() * s}; }

// z^n by repeated squaring, with careful products; a negative n gives the reciprocal of z^−n, and
// −n is formed in 64 bits so that n = −2147483648 is handled.
Complex integerPower(Complex z, int32_t n);

// The modulus (hypot) and the argument (atan2 of the parts: 0 or π for real numbers).
double modulus(Complex z);
double argument(Complex z);

// The C library's complex functions.
Complex exp(Complex z);
Complex log(Complex z);
Complex sqrt(Complex z);
Complex pow(Complex z, Complex w);
Complex sin(Complex z);
Complex cos(Complex z);
Complex tan(Complex z);
Complex asin(Complex z);
Complex acos(Complex z);
Complex atan(Complex z);
Complex sinh(Complex z);
Complex cosh(Complex z);
Complex tanh(Complex z);
Complex asinh(Complex z);
Complex acosh(Complex z);
Complex atanh(Complex z);

}  // namespace ComplexMath
