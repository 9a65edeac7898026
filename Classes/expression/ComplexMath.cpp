/*
 * Supplies the parts of the complex arithmetic that the inline functions hand on. multiply and
 * divide call the two recover functions only after their own formula gave NaN in both parts. Real
 * roots take a library estimate and correct it in extended precision; whole powers square
 * repeatedly, or for a real base go to ExactIntegerPower with the kind of product the caller
 * names. The elementary functions carry their values to the C library and back through toC and
 * fromC.
 */
#include "Classes/expression/ComplexMath.h"

#include "Classes/expression/ExactIntegerPower.h"

#include <bit>
#include <cstring>

// The C library's complex functions, called directly: their special values and branch cuts are the
// reference the engine follows, whatever a C++ library does with std::complex.
extern "C" {
// With C linkage the linker does not compare types, so these declarations must match the library's
// signatures exactly.
double _Complex cexp(double _Complex);
double _Complex clog(double _Complex);
double _Complex csqrt(double _Complex);
double _Complex cpow(double _Complex, double _Complex);
double _Complex csin(double _Complex);
double _Complex ccos(double _Complex);
double _Complex ctan(double _Complex);
double _Complex casin(double _Complex);
double _Complex cacos(double _Complex);
double _Complex catan(double _Complex);
double _Complex csinh(double _Complex);
double _Complex ccosh(double _Complex);
double _Complex ctanh(double _Complex);
double _Complex casinh(double _Complex);
double _Complex cacosh(double _Complex);
double _Complex catanh(double _Complex);
}

namespace ComplexMath {
namespace {

// std::complex<double> and the C complex type share the layout of two doubles, real part first.
double _Complex toC(ComplexDouble z) {
  const double parts[2] = {z.real(), z.imag()};
  double _Complex c;
  std::memcpy(&c, parts, sizeof c);
  return c;
}

ComplexDouble fromC(double _Complex c) {
  double parts[2];
  std::memcpy(parts, &c, sizeof parts);
  return {parts[0], parts[1]};
}

// 1 or 0 with the sign of x: an infinite part becomes a unit, a finite one zero.
double box(double x) { return std::copysign(std::isinf(x) ? 1.0 : 0.0, x); }
// Keeping the sign lets a NaN drop out of a recovered formula as a signed zero instead of
// spreading through it.
double zeroIfNaN(double x) { return std::isnan(x) ? std::copysign(0.0, x) : x; }

// r^k in extended precision: repeated squaring for the usual small indices, powl beyond.
long double longDoublePower(long double r, int32_t k) {
  if (k > 64) return std::pow(r, static_cast<long double>(k));
  long double result = 1.0L;
  // Each set bit of k multiplies in the matching square: k = 5 (binary 101) takes r and r^4. k = 0
  // gives 1.
  for (long double factor = r; k > 0; k >>= 1, factor *= factor) {
    if (k & 1) result *= factor;
  }
  return result;
}

ComplexDouble integerPower64(ComplexDouble z, int64_t n) {
  if (n < 0) return reciprocal(integerPower64(z, -n));
  if (n == 0) return {1.0, 0.0};
  if (n == 1) return z;
  // Halving keeps the recursion to about 31 levels for a 32-bit exponent: z^10 is the square of
  // z^5, which is the square of z^2 times z.
  const ComplexDouble half = integerPower64(z, n / 2);
  ComplexDouble result = multiply(half, half);
  if (n % 2 != 0) result = multiply(result, z);
  return result;
}

}  // namespace

// Infinite parts become ±1 and finite parts beside them ±0, so only directions remain. (∞ + ∞i)(1
// + 0i) gives NaN in both parts by the plain formula; here it becomes (1 + 1i)(1 + 0i) times
// infinity, which is ∞ + ∞i.
ComplexDouble recoverProduct(double a, double b, double c, double d) {
  const double ac = a * c, bd = b * d, ad = a * d, bc = b * c;
  bool recalculate = false;
  if (std::isinf(a) || std::isinf(b)) {
    a = box(a);
    b = box(b);
    c = zeroIfNaN(c);
    d = zeroIfNaN(d);
    recalculate = true;
  }
  if (std::isinf(c) || std::isinf(d)) {
    c = box(c);
    d = box(d);
    a = zeroIfNaN(a);
    b = zeroIfNaN(b);
    recalculate = true;
  }
  // No factor is infinite here, but a partial product overflowed beside a NaN: in (1e200 + NaN
  // i)(1e200 + 0i) the NaN counts as 0 and the real part comes out infinite.
  if (!recalculate && (std::isinf(ac) || std::isinf(bd) || std::isinf(ad) || std::isinf(bc))) {
    a = zeroIfNaN(a);
    b = zeroIfNaN(b);
    c = zeroIfNaN(c);
    d = zeroIfNaN(d);
    recalculate = true;
  }
  if (!recalculate) return {kNaN, kNaN};
  return {kInfinity * (a * c - b * d), kInfinity * (a * d + b * c)};
}

ComplexDouble recoverQuotient(double a, double b, double c, double d) {
  // The sign of the zero c picks the sign of the infinity: (2 + 3i) / (−0 + 0i) is −∞ − ∞i. A zero
  // part above gives NaN, so 1 / 0 is ∞ + NaN i.
  if (c == 0.0 && d == 0.0 && (!std::isnan(a) || !std::isnan(b))) {
    return {std::copysign(kInfinity, c) * a, std::copysign(kInfinity, c) * b};
  }
  if ((std::isinf(a) || std::isinf(b)) && std::isfinite(c) && std::isfinite(d)) {
    a = box(a);
    b = box(b);
    return {kInfinity * (a * c + b * d), kInfinity * (b * c - a * d)};
  }
  // A finite value over an infinite one is zero; the bracket serves only to give each zero its
  // sign.
  if ((std::isinf(c) || std::isinf(d)) && std::isfinite(a) && std::isfinite(b)) {
    c = box(c);
    d = box(d);
    return {0.0 * (a * c + b * d), 0.0 * (b * c - a * d)};
  }
  return {kNaN, kNaN};
}

double realRoot(double b, int32_t n) {
  if (n == 1) return b;
  if (n == 2) return std::sqrt(b);  // already correctly rounded
  // 1.0 / 3 is not exactly a third, so pow can miss even a perfect cube, which cbrt avoids.
  const double first = n == 3 ? std::cbrt(b) : std::pow(b, 1.0 / n);
  // The correction is skipped where it would spoil the result: for b = 0 it would divide 0 by 0,
  // and for an infinite b subtract infinities.
  if (n < 1 || !(b > 0) || !std::isfinite(b) || !(first > 0) || !std::isfinite(first)) return first;
  const long double r = first;
  const long double power = longDoublePower(r, n - 1);
  // One Newton step, r − (r^n − b) / (n·r^(n−1)), with r^(n−1) computed once for both places. For
  // b = 16, n = 4 and an estimate of 2 + e, the error shrinks to the order of e², which vanishes
  // when rounding to a double gives 2.
  const long double corrected = r - (power * r - static_cast<long double>(b)) / (static_cast<long double>(n) * power);
  return static_cast<double>(corrected);
}

namespace {

// Compiled for processors with fused multiply-adds, and called only on them. (The project is
// compiled without contracting products and sums into fused operations, so the only fused ones are
// the exact errors.)
[[gnu::target("fma")]] double fusedIntegerPower(double x, int32_t n) {
  return ExactIntegerPower::power<ExactIntegerPower::FusedProducts>(x, n);
}

}  // namespace

// The processor is asked at run time because fusedIntegerPower contains instructions that one
// without fused multiply-adds cannot execute.
ExactProducts fastestExactProducts() {
  return __builtin_cpu_supports("fma") ? ExactProducts::Fused : ExactProducts::Split;
}

double realIntegerPowerWith(ExactProducts products, double x, int32_t n) {
  return products == ExactProducts::Fused ? fusedIntegerPower(x, n)
                                          : ExactIntegerPower::power<ExactIntegerPower::SplitProducts>(x, n);
}

ComplexDouble integerPower(ComplexDouble z, int32_t n) { return integerPower64(z, static_cast<int64_t>(n)); }

// hypot does not overflow on the squares: 3e200 + 4e200i has modulus 5e200.
double modulus(ComplexDouble z) { return std::hypot(z.real(), z.imag()); }
// The sign of a zero imaginary part counts: −8 + 0i gives π and −8 − 0i gives −π.
double argument(ComplexDouble z) { return std::atan2(z.imag(), z.real()); }

ComplexDouble exp(ComplexDouble z) { return fromC(cexp(toC(z))); }
// Zeros pass through with their signs, so −1 + 0i gives πi and −1 − 0i gives −πi; a caller that
// wants a single zero applies withUnsignedZeros first, as root does.
ComplexDouble log(ComplexDouble z) { return fromC(clog(toC(z))); }
ComplexDouble sqrt(ComplexDouble z) { return fromC(csqrt(toC(z))); }
ComplexDouble pow(ComplexDouble z, ComplexDouble w) { return fromC(cpow(toC(z), toC(w))); }
ComplexDouble sin(ComplexDouble z) { return fromC(csin(toC(z))); }
ComplexDouble cos(ComplexDouble z) { return fromC(ccos(toC(z))); }
ComplexDouble tan(ComplexDouble z) { return fromC(ctan(toC(z))); }
ComplexDouble asin(ComplexDouble z) { return fromC(casin(toC(z))); }
ComplexDouble acos(ComplexDouble z) { return fromC(cacos(toC(z))); }
ComplexDouble atan(ComplexDouble z) { return fromC(catan(toC(z))); }
ComplexDouble sinh(ComplexDouble z) { return fromC(csinh(toC(z))); }
ComplexDouble cosh(ComplexDouble z) { return fromC(ccosh(toC(z))); }
ComplexDouble tanh(ComplexDouble z) { return fromC(ctanh(toC(z))); }
ComplexDouble asinh(ComplexDouble z) { return fromC(casinh(toC(z))); }
ComplexDouble acosh(ComplexDouble z) { return fromC(cacosh(toC(z))); }
ComplexDouble atanh(ComplexDouble z) { return fromC(catanh(toC(z))); }

}  // namespace ComplexMath
