/*
 * Computes the value of a two-input operation from its code and two numbers. The complex entry
 * point handles arithmetic, logarithms, roots and equality itself, and passes the codes defined
 * for real numbers on to the real entry point once both imaginary parts are zero. That one
 * evaluates simple formulas in place and leaves counting, divisor, Bessel and dice work to
 * helpers. Inputs outside an operation's domain mostly come back as NaN or an undefined value, in
 * some cases with an alert, so callers must expect results that are not finite.
 */
#include "Classes/expression/BivarFunctionValues.h"

#include <cmath>

#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/GcdOfIntegers.h"
#include "Classes/expression/MyMath.h"
#include "Classes/expression/NumericalRoutines.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace BivarFunctionValues {
namespace {

using ComplexMath::kNaN;
using QVIntegerConversion::saturatingInt32;
namespace Texts = FunctionTables::Texts;

bool bothReal(ComplexDouble a, ComplexDouble b) { return a.imag() == 0.0 && b.imag() == 0.0; }

// A count truncated to 32 bits; NaN and infinities have no count.
bool countOf(double x, int32_t& count) {
  if (!std::isfinite(x)) return false;
  count = saturatingInt32(x);
  return true;
}

bool nearlyIntegral(double x) { return std::fabs(x - std::round(x)) <= 1e-8; }

double diceProbability(int32_t code, double x, double y) {
  int32_t dice = 0, second = 0;
  if (!countOf(x, dice) || !countOf(y, second)) return kNaN;
  switch (code) {
    case 29: return NumericalRoutines::diceSumExactlyProbability(6, dice, second);
    case 30: return NumericalRoutines::diceSumAtLeastProbability(6, dice, second);
    // A fair coin is a two-faced die: b heads in a tosses is a dice sum of a + b.
    case 31:
      // With faces 1 and 2, each toss adds 1 and each head one more: 3 heads in 5 tosses is a sum
      // of 8. The addition is done in 64 bits because two large counts can overflow an int.
      return NumericalRoutines::diceSumExactlyProbability(2, dice,
                                                          QVIntegerConversion::clampToInt32(int64_t{dice} + second));
    default:
      return NumericalRoutines::diceSumAtLeastProbability(2, dice,
                                                          QVIntegerConversion::clampToInt32(int64_t{dice} + second));
  }
}

double bessel(bool firstKind, double order, double x) {
  int32_t n = 0;
  // An order beyond the limit in either direction gives NaN before the library routine is called.
  if (!countOf(order, n) || n > kLargestBesselOrder || n < -kLargestBesselOrder) return kNaN;
  return firstKind ? ::jn(n, x) : ::yn(n, x);
}

}  // namespace

// Two real numbers try the real power first; when that reports no value, 0^0 is undefined and
// other pairs go to the complex power. The caller must set integral only for an exponent that fits
// in 32 bits, because the cast below has no defined result beyond that range.
ComplexDouble powerOfOtherExponent(ComplexDouble a, ComplexDouble b, bool real, bool integral) {
  if (a.imag() == 0.0 && real) {
    const double x = a.real(), y = b.real();
    double value = 0;
    if (realPowerOfOtherExponent(x, y, integral, value)) return {value, 0.0};
    if (x == 0 && y == 0) return ComplexMath::undefinedReal();
    return ComplexMath::pow(a, b);
  }
  if (real && integral) return ComplexMath::integerPower(a, static_cast<int32_t>(b.real()));
  return ComplexMath::pow(a, b);
}

ComplexDouble valueWithComplexAndComplex(int32_t code, ComplexDouble first, ComplexDouble second) {
  // The sign of a zero matters to complex logarithms: an imaginary part of -0 puts a negative real
  // on the other side of the cut.
  const ComplexDouble a = ComplexMath::withUnsignedZeros(first), b = ComplexMath::withUnsignedZeros(second);
  switch (code) {
    case 0: return ComplexMath::add(a, b);
    case 1: return ComplexMath::subtract(a, b);
    case 2: return ComplexMath::multiply(a, b);
    case 3: return quotient(a, b);
    case 4: return power(a, b);
    case 5: {
      // The real formula needs both logarithms to be real, so a zero or negative input takes the
      // complex route.
      if (bothReal(a, b) && a.real() > 0 && b.real() > 0)
        return {valueWithDoubleAndDouble(code, a.real(), b.real()), 0.0};
      const ComplexDouble logB = ComplexMath::log(b);
      if (ComplexMath::isZero(logB)) return ComplexMath::undefinedReal();
      return ComplexMath::divide(logB, ComplexMath::log(a));
    }
    case 10: return root(a, b);
    case 16:
    case 17:
      if (bothReal(a, b)) return {valueWithDoubleAndDouble(code, a.real(), b.real()), 0.0};
      UIAlertView_additions::oneShotAlertWithText(Texts::kComplexBesselTwoInputAlert);
      return ComplexMath::undefined();
    case 18:
    case 19:
    case 20:
    case 21:
      if (bothReal(a, b)) return {valueWithDoubleAndDouble(code, a.real(), b.real()), 0.0};
      UIAlertView_additions::oneShotAlertWithText(Texts::kComplexInequalityAlert);
      // Complex numbers have no order, so the comparison counts as false after the alert.
      return {0.0, 0.0};
    // Equality compares both parts with no tolerance, so 0.1 + 0.2 does not equal 0.3.
    case 26: return {a == b ? 1.0 : 0.0, 0.0};
    case 27: return {a == b ? 0.0 : 1.0, 0.0};
    case 6:
    case 7:
    case 8:
    case 9:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 29:
    case 30:
    case 31:
    case 32:
      if (bothReal(a, b)) return {valueWithDoubleAndDouble(code, a.real(), b.real()), 0.0};
      return ComplexMath::undefined();
    default:  // 22 to 25, 28 and codes outside the table
      return ComplexMath::undefinedReal();
  }
}

double valueWithDoubleAndDouble(int32_t code, double x, double y) {
  switch (code) {
    // The base comes first: x = 2 and y = 8 give 3.
    case 5: return std::log(y) / std::log(x);
    case 6: return permutationCount(x, y);
    case 7: return combinationCount(x, y);
    case 8: return std::fmod(x, y);
    // The remainder takes the sign of x, so -7 and 3 give -1; case 9 turns it into a non-negative
    // one.
    case 9: {
      const double r = std::fmod(x, y);
      if (r >= 0) return r;
      // -7 and 3 leave -1, which becomes -1 + 3 = 2. With y = -3 the sum would be -4, so y is
      // subtracted instead and the result is again 2.
      if (r + y >= 0) return r + y;
      return r - y;
    }
    // The standard normal probability between x and y: -1 and 1 give about 0.683.
    case 11: return (std::erf(y / 1.4142135623730951) - std::erf(x / 1.4142135623730951)) * 0.5;
    case 12: {
      if (!nearlyIntegral(x) || !nearlyIntegral(y)) return kNaN;
      // Zero is answered early because the divisor of 0 and 0 would be 0. Dividing before
      // multiplying keeps the intermediate small: 4 and 6 give 4 / 2 * 6 = 12.
      if (std::round(x) == 0 || std::round(y) == 0) return 0.0;
      return (x / integerGcd(x, y)) * y;
    }
    case 13: return integerGcd(x, y);
    case 14: return std::fmin(x, y);
    case 15: return std::fmax(x, y);
    case 16: return bessel(true, x, y);
    case 17: return bessel(false, x, y);
    case 18: return x >= y ? 1.0 : 0.0;
    case 19: return x > y ? 1.0 : 0.0;
    case 20: return x <= y ? 1.0 : 0.0;
    case 21: return x < y ? 1.0 : 0.0;
    case 29:
    case 30:
    case 31:
    case 32: return diceProbability(code, x, y);
    default: reportErrorCondition(); return kNaN;
  }
}

// Whole numbers with n >= r >= 0 multiply r falling factors, so 5 and 2 give 5 * 4 = 20, and r = 0
// gives 1. Other inputs use the gamma function.
double permutationCount(double n, double r) {
  if (MyMath::isInteger(n) && MyMath::isInteger(r) && std::round(n) >= std::round(r) && std::round(r) >= 0) {
    const int64_t N = saturatingInt32(std::round(n)), k = saturatingInt32(std::round(r));
    double product = 1.0;
    // Every factor is at least 1, so an overflow to infinity is final: the loop ends there.
    for (int64_t i = 0; i < k && !std::isinf(product); ++i) product *= static_cast<double>(N - i);
    return product;
  }
  return std::tgamma(n + 1) / std::tgamma(n - r + 1);
}

double combinationCount(double n, double r) {
  if (MyMath::isInteger(n) && MyMath::isInteger(r) && std::round(n) >= std::round(r) && std::round(r) >= 0) {
    const int64_t N = saturatingInt32(std::round(n)), R = saturatingInt32(std::round(r));
    // Choosing r items or leaving out r gives the same count, so the shorter loop is taken: 10 and
    // 8 need two steps, 10 / 2 = 5 and then 5 * 9 / 1 = 45.
    const int64_t k = std::min(R, N - R);
    double result = 1.0;
    // The partial results C(N, i) grow with i up to k ≤ N / 2, so an overflow to infinity is final.
    for (int64_t i = 0; i < k && !std::isinf(result); ++i) {
      result *= static_cast<double>(N - i);
      result /= static_cast<double>(k - i);
    }
    return result;
  }
  return std::tgamma(n + 1) / (std::tgamma(r + 1) * std::tgamma(n - r + 1));
}

double integerGcd(double a, double b) {
  // NaN and infinities fail this test as well, since their distance from the rounded value is NaN.
  // Signs are dropped afterwards, so -12 and 18 give 6.
  if (!nearlyIntegral(a) || !nearlyIntegral(b)) return kNaN;
  const double ra = std::fabs(std::round(a)), rb = std::fabs(std::round(b));
  // 2^63 is the first magnitude a signed 64-bit integer cannot hold.
  if (!(ra < 9223372036854775808.0) || !(rb < 9223372036854775808.0)) return kNaN;
  return static_cast<double>(gcdOfIntegers(static_cast<int64_t>(ra), static_cast<int64_t>(rb)));
}

}  // namespace BivarFunctionValues
