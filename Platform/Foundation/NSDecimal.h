#pragma once
// The platform's decimal number: a base-10 mantissa of up to 38 digits (held in 128 bits), an
// exponent from −128 to 127 and a sign, with exact decimal arithmetic that rounds to 38 digits in
// the mode asked for and reports how it went.

#include <cstdint>
#include <string>
#include <string_view>

#include "Platform/Foundation/NSComparisonResult.h"

enum NSRoundingMode { NSRoundPlain, NSRoundDown, NSRoundUp, NSRoundBankers };

enum NSCalculationError {
  NSCalculationNoError = 0,
  NSCalculationLossOfPrecision,
  NSCalculationUnderflow,
  NSCalculationOverflow,
  NSCalculationDivideByZero,
};

struct NSDecimal {
  static constexpr int kMaxDigits = 38;
  static constexpr int kMinExponent = -128;
  static constexpr int kMaxExponent = 127;

  unsigned __int128 mantissa = 0;
  int exponent = 0;
  bool isNegative = false;
  bool isNaN = false;

  static NSDecimal zero() { return {}; }
  static NSDecimal one() { return {1, 0, false, false}; }
  static NSDecimal notANumber() { return {0, 0, false, true}; }
  // The largest decimal: 38 nines times 10^127.
  static NSDecimal maximum();
  // m × 10^e, rounded to 38 digits when m is longer (banker's rounding).
  static NSDecimal withMantissaExponent(unsigned __int128 mantissa, int exponent, bool isNegative);
  // The shortest decimal that reads back as the double; NaN for NaN and the infinities.
  static NSDecimal fromDouble(double value);
  // A decimal number in the C locale ("-12.5", "3E-7"); NaN for text that is no number.
  static NSDecimal fromString(std::string_view text);

  double doubleValue() const;
  // Plain notation in the C locale: "1.5", "-0.05", "2", "NaN".
  std::string stringValue() const;
  bool isZero() const { return !isNaN && mantissa == 0; }
};

NSCalculationError NSDecimalAdd(NSDecimal* result, const NSDecimal* left, const NSDecimal* right, NSRoundingMode mode);
NSCalculationError NSDecimalSubtract(NSDecimal* result, const NSDecimal* left, const NSDecimal* right,
                                     NSRoundingMode mode);
NSCalculationError NSDecimalMultiply(NSDecimal* result, const NSDecimal* left, const NSDecimal* right,
                                     NSRoundingMode mode);
NSCalculationError NSDecimalDivide(NSDecimal* result, const NSDecimal* left, const NSDecimal* right,
                                   NSRoundingMode mode);
// NaN compares as the smallest value.
NSComparisonResult NSDecimalCompare(const NSDecimal* left, const NSDecimal* right);
