/*
 * Finds a small-denominator fraction close to a double and renders it as text or as a cleaned-up
 * double. fractionParts does the search; fractionFromDouble wraps its result in a dictionary that
 * the string functions read back through partsOf. A number with no acceptable fraction gives an
 * empty dictionary, which hasFraction detects. Zero is in that group too.
 */
#include "Classes/expression/FractionText.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/MyMath.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {

constexpr double kLargestWithFraction = 1e8;
constexpr double kExactTolerance = 1e-12;
// The largest denominator accepted. A partial quotient of 10001 or more would make the next
// denominator larger, so the expansion stops there: that also keeps every quotient and convergent
// well inside 64 bits.
constexpr int64_t kMaxDenominator = 10000;

struct Parts {
  int64_t numerator;
  int64_t denominator;
};

// Expands the magnitude as a continued fraction and restores the sign at the end. For 0.4, h/k
// starts at 0/1; 1/0.4 = 2.5 gives q = 2 and 1/2, then 1/0.5 = 2 gives 2 × 1 + 0 over 2 × 2 + 1,
// which is 2/5.
std::optional<Parts> fractionParts(double x) {
  if (x == 0 || !std::isfinite(x) || std::fabs(x) > kLargestWithFraction) return std::nullopt;
  const double a = std::fabs(x);
  const int64_t sign = x < 0 ? -1 : 1;
  // The limit of 1e8 lies inside the 32-bit range, so the conversion never saturates here.
  int64_t h = QVIntegerConversion::saturatingInt32(a);
  int64_t k = 1;
  double err = std::fabs(static_cast<double>(h) - a);

  if (err > kExactTolerance) {
    int64_t h0 = 1;
    int64_t k0 = 0;
    double f = a - static_cast<double>(h);
    for (;;) {
      f = 1 / f;
      // A remainder of exactly 0 makes f infinite, which also ends the search without a fraction.
      if (!std::isfinite(f) || f >= static_cast<double>(kMaxDenominator + 1)) return std::nullopt;
      const int64_t q = static_cast<int64_t>(f);
      const int64_t newH = q * h + h0;
      const int64_t newK = q * k + k0;
      h0 = h;
      k0 = k;
      h = newH;
      k = newK;
      err = std::fabs(static_cast<double>(h) / static_cast<double>(k) - a);
      f -= static_cast<double>(q);
      if ((err < 1e-5 && k < 10) || err <= kExactTolerance || k > kMaxDenominator || (err < 1e-8 && k < 100)) {
        break;
      }
    }
  }
  // The smaller the denominator, the larger the error allowed: 0.333333 misses 1/3 by about 3e-7,
  // yet passes because 3 is at most 9. Leaving the loop is not enough, since it also stops when k
  // grows too large.
  const bool accepted =
      (k <= kMaxDenominator && err < kExactTolerance) || (k <= 99 && err < 1e-7) || (k <= 9 && err < 1e-5);
  if (!accepted) return std::nullopt;
  return Parts{sign * h, k};
}

std::optional<Parts> partsOf(const Ref<NSDictionary>& fraction) {
  if (!hasFraction(fraction)) return std::nullopt;
  return Parts{fraction->objectForKey<NSNumber>(ExpressionTexts::kNumeratorKey)->longLongValue(),
               fraction->objectForKey<NSNumber>(ExpressionTexts::kDenominatorKey)->longLongValue()};
}

std::string text(int64_t n) { return std::to_string(n); }

std::string fractionText(const Parts& p) {
  if (p.denominator == 1) return text(p.numerator);
  return text(p.numerator) + "/" + text(p.denominator);
}

}  // namespace

Ref<NSMutableDictionary> fractionFromDouble(double x) {
  auto dictionary = NSMutableDictionary::dictionary();
  if (auto parts = fractionParts(x)) {
    dictionary->setObjectForKey(NSNumber::numberWithLongLong(parts->numerator), ExpressionTexts::kNumeratorKey);
    dictionary->setObjectForKey(NSNumber::numberWithLongLong(parts->denominator), ExpressionTexts::kDenominatorKey);
  }
  return dictionary;
}

bool hasFraction(const Ref<NSDictionary>& fraction) {
  return fraction && fraction->objectForKey<NSNumber>(ExpressionTexts::kNumeratorKey) &&
         fraction->objectForKey<NSNumber>(ExpressionTexts::kDenominatorKey);
}

std::string fractionString(const Ref<NSDictionary>& fraction) {
  auto parts = partsOf(fraction);
  return parts ? fractionText(*parts) : ExpressionTexts::kInvalidFraction;
}

std::string mixedNumberString(const Ref<NSDictionary>& fraction) {
  auto parts = partsOf(fraction);
  if (!parts) return ExpressionTexts::kInvalidFraction;
  const int64_t n = parts->numerator;
  const int64_t d = parts->denominator;
  if (n == 0 || d == 1) return text(n);
  // Works on the magnitude and passes the sign twice: −7/4 supplies "-", 1, "-" and 3/4 to the
  // format.
  const int64_t magnitude = n < 0 ? -n : n;
  const int64_t whole = magnitude / d;
  if (whole == 0) return fractionText(*parts);
  const int64_t remainder = magnitude % d;
  // Convergents are in lowest terms, so a denominator above 1 always leaves a remainder. A
  // dictionary filled by hand with 4/2 would fail this check.
  checkCondition(remainder != 0);
  return NSStringWithFormat(ExpressionTexts::kMixedNumberFormat, n < 0 ? "-" : "", text(whole), n < 0 ? "-" : "+",
                            fractionText({remainder, d}));
}

// Returns no value, rather than the invalid-fraction text, when z is not nearly real or has no
// fraction. The imaginary part is dropped.
std::optional<std::string> fractionDisplayString(ComplexDouble z, bool mixed) {
  if (!complexIsNearlyReal(z)) return std::nullopt;
  auto fraction = fractionFromDouble(z.real());
  if (!hasFraction(fraction)) return std::nullopt;
  return mixed ? mixedNumberString(fraction) : fractionString(fraction);
}

// Snaps x to its fraction, so 0.333333 becomes 1.0 / 3; zero, non-finite and unmatched values come
// back unchanged.
double fractionValue(double x) {
  auto parts = fractionParts(x);
  if (!parts) return x;
  return static_cast<double>(parts->numerator) / static_cast<double>(parts->denominator);
}
