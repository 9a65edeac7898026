#include "Classes/expression/ComplexMath.h"

#include <cstring>

// The C library's complex functions, called directly: their special values and branch cuts are the
// reference the engine follows, whatever a C++ library does with std::complex.
extern "C" {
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
double _Complex toC(Complex z) {
  const double parts[2] = {z.real(), z.imag()};
  double _Complex c;
  std::memcpy(&c, parts, sizeof c);
  return c;
}

Complex fromC(double _Complex c) {
  double parts[2];
  std::memcpy(parts, &c, sizeof parts);
  return {parts[0], parts[1]};
}

// 1 or 0 with the sign of x: an infinite part becomes a unit, a finite one zero.
double box(double x) { return std::copysign(std::isinf(x) ? 1.0 : 0.0, x); }
double zeroIfNaN(double x) { return std::isnan(x) ? std::copysign(0.0, x) : x; }

Complex integerPower64(Complex z, int64_t n) {
  if (n < 0) return reciprocal(integerPower64(z, -n));
  if (n == 0) return {1.0, 0.0};
  if (n == 1) return z;
  const Complex half = integerPower64(z, n / 2);
  Complex result = multiply(half, half);
  if (n % 2 != 0) result = multiply(result, z);
  return result;
}

}  // namespace

Complex recoverProduct(double a, double b, double c, double d) {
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

Complex recoverQuotient(double a, double b, double c, double d) {
  if (c == 0.0 && d == 0.0 && (!std::isnan(a) || !std::isnan(b))) {
    return {std::copysign(kInfinity, c) * a, std::copysign(kInfinity, c) * b};
  }
  if ((std::isinf(a) || std::isinf(b)) && std::isfinite(c) && std::isfinite(d)) {
    a = box(a);
    b = box(b);
    return {kInfinity * (a * c + b * d), kInfinity * (b * c - a * d)};
  }
  if ((std::isinf(c) || std::isinf(d)) && std::isfinite(a) && std::isfinite(b)) {
    c = box(c);
    d = box(d);
    return {0.0 * (a * c + b * d), 0.0 * (b * c - a * d)};
  }
  return {kNaN, kNaN};
}

Complex integerPower(Complex z, int32_t n) { return integerPower64(z, static_cast<int64_t>(n)); }

double modulus(Complex z) { return std::hypot(z.real(), z.imag()); }
double argument(Complex z) { return std::atan2(z.imag(), z.real()); }

Complex exp(Complex z) { return fromC(cexp(toC(z))); }
Complex log(Complex z) { return fromC(clog(toC(z))); }
Complex sqrt(Complex z) { return fromC(csqrt(toC(z))); }
Complex pow(Complex z, Complex w) { return fromC(cpow(toC(z), toC(w))); }
Complex sin(Complex z) { return fromC(csin(toC(z))); }
Complex cos(Complex z) { return fromC(ccos(toC(z))); }
Complex tan(Complex z) { return fromC(ctan(toC(z))); }
Complex asin(Complex z) { return fromC(casin(toC(z))); }
Complex acos(Complex z) { return fromC(cacos(toC(z))); }
Complex atan(Complex z) { return fromC(catan(toC(z))); }
Complex sinh(Complex z) { return fromC(csinh(toC(z))); }
Complex cosh(Complex z) { return fromC(ccosh(toC(z))); }
Complex tanh(Complex z) { return fromC(ctanh(toC(z))); }
Complex asinh(Complex z) { return fromC(casinh(toC(z))); }
Complex acosh(Complex z) { return fromC(cacosh(toC(z))); }
Complex atanh(Complex z) { return fromC(catanh(toC(z))); }

}  // namespace ComplexMath
