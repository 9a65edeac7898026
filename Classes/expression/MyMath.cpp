/*
 * Compares doubles and complex values exactly, within tolerances or with NaN equal to NaN, and
 * reduces, scales or rounds doubles. The functions share no state. Conversions to int go through
 * QVIntegerConversion, because casting an out-of-range double directly is undefined.
 */
#include "Classes/expression/MyMath.h"

#include <cmath>

#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
constexpr double kNearlyRealTolerance = 1e-11;
constexpr double kNearlyEqualTolerance = 1e-10;
constexpr double kIntegerTolerance = 1e-10;
}  // namespace

bool complexIsReal(ComplexDouble z) { return z.imag() == 0.0; }

bool complexIsNearlyReal(ComplexDouble z) {
  return z.imag() > -kNearlyRealTolerance && z.imag() < kNearlyRealTolerance;
}

bool complexHasNaN(ComplexDouble z) { return std::isnan(z.real()) || std::isnan(z.imag()); }

bool doublesEqualOrBothNaN(double a, double b) { return a == b || (std::isnan(a) && std::isnan(b)); }

bool complexEqualOrBothNaN(ComplexDouble a, ComplexDouble b) {
  return doublesEqualOrBothNaN(a.real(), b.real()) && doublesEqualOrBothNaN(a.imag(), b.imag());
}

bool doublesNearlyEqual(double a, double b) {
  // Zero and 1e-12 differ in class, so they are unequal despite lying within the tolerance. Two
  // NaNs pass this line but fail each comparison below.
  if (std::fpclassify(a) != std::fpclassify(b)) return false;
  if (a == b) return true;
  if (std::fabs(a - b) < kNearlyEqualTolerance) return true;
  if (b != 0 && std::fabs(a / b - 1) < kNearlyEqualTolerance) return true;
  return a != 0 && std::fabs(b / a - 1) < kNearlyEqualTolerance;
}

double positiveModulo(double a, double b) {
  const double m = std::fabs(b);
  if (m == 0) return std::nan("");
  // For a = -1 and b = 3 the floor is -1, so r = -1 + 3 = 2.
  double r = a - m * std::floor(a / m);
  // Rounding can land exactly on |b| (a tiny negative a); the result must stay below it.
  if (r == m) r = 0;
  // Written as a negation so that a NaN result, as from an infinite a, passes the check.
  checkCondition(!(r < 0));
  return r;
}

int leadingDigitPlusOffset(double a, double b) {
  if (a == 0) return 0;
  // An infinite value would never scale into [1, 10]; like NaN it has no leading digit.
  if (!std::isfinite(a)) return 0;
  double v = std::fabs(a);
  while (v > 10) v /= 10;
  while (v < 1) v *= 10;
  const double sum = v + b;
  // With a = 960 and b = 0.5, v is 9.6 and the sum 10.1, so the leading digit rolls over to 1.
  if (sum > 10) return 1;
  return QVIntegerConversion::saturatingInt32(sum);
}

bool MyMath::isInteger(double x) {
  const double rounded = std::round(x);
  if (!QVIntegerConversion::fitsInInt32(rounded)) return false;
  const int32_t n = QVIntegerConversion::saturatingInt32(rounded);
  return std::fabs(x - n) < kIntegerTolerance;
}

double MyMath::roundIfCloseToInteger(double x) { return isInteger(x) ? std::round(x) : x; }
