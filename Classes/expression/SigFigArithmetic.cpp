/*
 * Works out how many significant figures a result keeps from the decimal exponents of the values
 * involved. Both counts start from decimalExponent, whose empty result means no limit, and are
 * narrowed to 32 bits last.
 */
#include "Classes/expression/SigFigArithmetic.h"

#include <algorithm>
#include <cmath>

#include "Classes/expression/Number.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace SigFigArithmetic {

std::optional<int64_t> decimalExponent(ComplexDouble value) {
  const int exponent = Number::numberWithComplex(value)->exponentWithBaseReturningMantissa(10, nullptr);
  if (exponent == kExactExponent) return std::nullopt;
  return exponent;
}

int32_t clampedCount(int64_t count) { return QVIntegerConversion::clampToInt32(count); }

int32_t trigonometricCount(ComplexDouble value, int64_t inputLastDigitExponent, bool degrees) {
  const auto exponent = decimalExponent(value);
  if (!exponent) return static_cast<int32_t>(kNoLimit);
  // sin(30.0°) = 0.5 has exponent −1 and the angle's last digit is at −1, so −1 + 1 + 1 + 2 = 3
  // figures.
  return clampedCount(*exponent - inputLastDigitExponent + 1 + (degrees ? 2 : 0));
}

int32_t powerCount(const Ref<Number>& base, const Ref<Number>& exponent) {
  int64_t count = kNoLimit;
  if (base->sigFigs() != kNoSigFigLimit) {
    if (const auto e = decimalExponent(exponent->number())) count = std::min(count, base->sigFigs() - *e);
  }
  if (exponent->sigFigs() != kNoSigFigLimit) {
    const double logBase = std::log(base->number().real());
    // A base of 1 has logarithm 0, so it sets no limit here. Base 100 with exponent 2.00 gives −(0
    // − 2) = 2, as ln 100 ≈ 4.6.
    if (const auto e = decimalExponent({logBase, 0.0})) {
      count = std::min(count, -(*e + exponent->exponentOfLastSignificantDigit()));
    }
  }
  return clampedCount(count);
}

}  // namespace SigFigArithmetic
