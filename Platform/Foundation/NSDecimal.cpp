/*
 * Does decimal arithmetic by spreading each mantissa into a vector of digits, working on those at
 * full length, and passing the outcome to finish, which fits it to the stored digits and exponent
 * range and picks the error code. Parsing and construction from a mantissa end in finish too, so
 * the limits are applied in one place. NaN operands are handled before any digits are made.
 * Arithmetic writes the result last, so it may be the same object as an operand.
 */
#include "Platform/Foundation/NSDecimal.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <vector>

#include "Platform/Foundation/NSNumberText.h"

namespace {

// An exact intermediate: decimal digits, least significant first, times 10^exponent. Arithmetic is
// done exactly on these and rounded once, so every result is the correctly rounded one.
using Digits = std::vector<uint8_t>;

// The value is digits times 10^exponent, negated if negative: digits {5, 1} with exponent -1 are
// 1.5.
struct Wide {
  Digits digits;
  int exponent = 0;
  bool negative = false;
};

// Removes leading zeros of the number, which sit at the back. A trimmed zero is therefore an empty
// vector, and the tests for zero rely on that.
void trim(Digits& d) {
  while (!d.empty() && d.back() == 0) d.pop_back();
}

// 120 gives {0, 2, 1}, and 0 gives no digits at all.
Digits toDigits(unsigned __int128 m) {
  Digits d;
  while (m != 0) {
    d.push_back(static_cast<uint8_t>(m % 10));
    m /= 10;
  }
  return d;
}

// The caller must keep to 38 digits, which fit in 128 bits; finish makes sure of that before it
// calls this.
unsigned __int128 fromDigits(const Digits& d) {
  unsigned __int128 m = 0;
  for (auto it = d.rbegin(); it != d.rend(); ++it) m = m * 10 + *it;
  return m;
}

Wide wide(const NSDecimal& x) { return {toDigits(x.mantissa), x.exponent, x.isNegative}; }

// Both operands must be trimmed, because the longer one is taken as the larger before any digit is
// looked at.
int compareMagnitude(const Digits& a, const Digits& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;) {
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  }
  return 0;
}

Digits addMagnitudes(const Digits& a, const Digits& b) {
  Digits sum;
  int carry = 0;
  // The loop runs on while a carry is left, which adds the extra top digit: 95 + 7 gives 2, then
  // 0, then 1, read as 102.
  for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry; ++i) {
    const int s = (i < a.size() ? a[i] : 0) + (i < b.size() ? b[i] : 0) + carry;
    sum.push_back(static_cast<uint8_t>(s % 10));
    carry = s / 10;
  }
  return sum;
}

// a − b for |a| ≥ |b|.
Digits subtractMagnitudes(const Digits& a, const Digits& b) {
  Digits difference = a;
  int borrow = 0;
  for (std::size_t i = 0; i < difference.size(); ++i) {
    int d = difference[i] - borrow - (i < b.size() ? b[i] : 0);
    borrow = d < 0;
    // A borrow takes ten from the next higher digit; for 102 - 7 the lowest digit becomes 2 - 7 +
    // 10 = 5 and the borrow passes through the 0 above it.
    if (borrow) d += 10;
    difference[i] = static_cast<uint8_t>(d);
  }
  trim(difference);
  return difference;
}

// Both operands brought to the smaller exponent (exact: zeros are appended below).
void align(Wide& a, Wide& b) {
  const int common = std::min(a.exponent, b.exponent);
  a.digits.insert(a.digits.begin(), a.exponent - common, 0);
  b.digits.insert(b.digits.begin(), b.exponent - common, 0);
  a.exponent = b.exponent = common;
}

// Decides whether the kept magnitude grows by one in its last place. Digits are stored without
// sign, so rounding down means growing only for negative values (-2.1 to -3), and rounding up only
// for positive ones (2.1 to 3). Plain rounding takes a half away from zero.
bool roundsAway(NSRoundingMode mode, int firstDropped, bool restNonzero, int lastKept, bool negative) {
  const bool anyDropped = firstDropped != 0 || restNonzero;
  switch (mode) {
    case NSRoundPlain: return firstDropped >= 5;
    case NSRoundDown: return negative && anyDropped;
    case NSRoundUp: return !negative && anyDropped;
    case NSRoundBankers:
    default:
      // An exact half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4. Anything non-zero
      // below the 5 makes it more than a half, so 2.51 gives 3.
      if (firstDropped != 5) return firstDropped > 5;
      return restNonzero || (lastKept % 2 == 1);
  }
}

// Rounds the exact value to 38 digits and the exponent range, and writes it out. `sticky` says that
// non-zero digits lie below the ones given (a division's remainder).
NSCalculationError finish(NSDecimal* out, Wide w, bool sticky, NSRoundingMode mode) {
  trim(w.digits);
  // Noted before rounding, so that a true zero can be told from a small value that rounds away to
  // nothing.
  const bool exactIsZero = w.digits.empty() && !sticky;
  bool lost = sticky;
  int drop = std::max(0, static_cast<int>(w.digits.size()) - NSDecimal::kMaxDigits);
  // A value below the smallest exponent loses more digits than the length alone asks for. The drop
  // may even exceed the number of digits, which is why the indexes below are checked against size.
  if (w.exponent + drop < NSDecimal::kMinExponent) drop = NSDecimal::kMinExponent - w.exponent;
  if (drop > 0 || sticky) {
    const int size = static_cast<int>(w.digits.size());
    // Digits beyond the stored ones count as 0: when 7 must lose two digits, the first dropped
    // digit is 0 and the 7 itself falls into the rest.
    const int firstDropped = drop >= 1 && drop - 1 < size ? w.digits[drop - 1] : 0;
    bool restNonzero = sticky;
    for (int i = 0; i < std::min(drop - 1, size); ++i) restNonzero = restNonzero || w.digits[i] != 0;
    const int lastKept = drop < size ? w.digits[drop] : 0;
    lost = lost || firstDropped != 0 || restNonzero;
    const bool up = roundsAway(mode, firstDropped, restNonzero, lastKept, w.negative);
    w.digits.erase(w.digits.begin(), w.digits.begin() + std::min(drop, size));
    w.exponent += drop;
    if (up) {
      // With no digits left this gives 1, so a tiny value rounded away from zero becomes the
      // smallest step rather than zero.
      w.digits = addMagnitudes(w.digits, Digits{1});
      if (static_cast<int>(w.digits.size()) > NSDecimal::kMaxDigits) {
        // Only 38 nines can grow to 39 digits here, and they become 1 followed by 38 zeros, so
        // removing the lowest digit loses nothing.
        w.digits.erase(w.digits.begin());  // the carry leaves a 0 here
        w.exponent += 1;
      }
    }
    trim(w.digits);
  }
  if (w.digits.empty()) {
    *out = NSDecimal::zero();
    // Underflow means that a non-zero value was rounded to zero.
    return exactIsZero ? NSCalculationNoError : NSCalculationUnderflow;
  }
  // An exponent that is too large can be traded for unused digits without changing the value: 1 at
  // two above the maximum becomes 100 at the maximum. Only when the digits run out is it an
  // overflow.
  while (w.exponent > NSDecimal::kMaxExponent && static_cast<int>(w.digits.size()) < NSDecimal::kMaxDigits) {
    w.digits.insert(w.digits.begin(), 0);
    w.exponent -= 1;
  }
  if (w.exponent > NSDecimal::kMaxExponent) {
    *out = NSDecimal::notANumber();
    return NSCalculationOverflow;
  }
  // Trailing zeros go into the exponent, as the platform keeps its decimals compact.
  while (!w.digits.empty() && w.digits.front() == 0 && w.exponent < NSDecimal::kMaxExponent) {
    w.digits.erase(w.digits.begin());
    w.exponent += 1;
  }
  *out = {fromDigits(w.digits), w.exponent, w.negative, false};
  return lost ? NSCalculationLossOfPrecision : NSCalculationNoError;
}

// Addition and subtraction share this. The right operand is taken by value, so its sign can be
// flipped for a subtraction without touching the caller's number.
NSCalculationError addSigned(NSDecimal* result, const NSDecimal& left, NSDecimal right, bool negateRight,
                             NSRoundingMode mode) {
  if (left.isNaN || right.isNaN) {
    *result = NSDecimal::notANumber();
    // A NaN operand passes through to the result and is not reported as an error.
    return NSCalculationNoError;
  }
  if (negateRight) right.isNegative = !right.isNegative;
  Wide a = wide(left), b = wide(right);
  align(a, b);
  Wide sum;
  sum.exponent = a.exponent;
  if (a.negative == b.negative) {
    sum.digits = addMagnitudes(a.digits, b.digits);
    sum.negative = a.negative;
  } else if (compareMagnitude(a.digits, b.digits) >= 0) {
    sum.digits = subtractMagnitudes(a.digits, b.digits);
    sum.negative = a.negative;
  } else {
    sum.digits = subtractMagnitudes(b.digits, a.digits);
    sum.negative = b.negative;
  }
  return finish(result, sum, false, mode);
}

}  // namespace

NSDecimal NSDecimal::maximum() {
  unsigned __int128 nines = 0;
  // 38 nines stay below the limit of an unsigned 128-bit integer.
  for (int i = 0; i < kMaxDigits; ++i) nines = nines * 10 + 9;
  return {nines, kMaxExponent, false, false};
}

// The error code is dropped: extra digits are rounded half to even, and a value too large comes
// back as NaN.
NSDecimal NSDecimal::withMantissaExponent(unsigned __int128 mantissa, int exponent, bool isNegative) {
  NSDecimal result;
  finish(&result, {toDigits(mantissa), exponent, isNegative}, false, NSRoundBankers);
  return result;
}

// Accepts a sign, digits with at most one point, and an exponent, and the whole text must be used
// up: spaces or trailing characters give NaN. For "1.5e3" the digits are 15 with one fraction
// digit, so the exponent is 3 - 1 = 2 and the value 1500.
NSDecimal NSDecimal::fromString(std::string_view text) {
  std::size_t i = 0;
  Wide w;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) w.negative = text[i++] == '-';
  Digits reversed;
  bool anyDigit = false, point = false;
  int fractionDigits = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (std::isdigit(static_cast<unsigned char>(c))) {
      reversed.push_back(static_cast<uint8_t>(c - '0'));
      anyDigit = true;
      if (point) ++fractionDigits;
    } else if (c == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  // At least one digit is required on either side of the point, so ".5" and "5." pass while "."
  // and "-" do not.
  if (!anyDigit) return notANumber();
  long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negativeExponent = text[i++] == '-';
    if (i >= text.size()) return notANumber();
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
      // The cap keeps a long run of exponent digits from overflowing the long; finish then deals
      // with the size.
      exponent = std::min(exponent * 10 + (text[i] - '0'), 100000L);
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return notANumber();
  // Text has the highest digit first and Wide the lowest, so the order is turned round.
  w.digits.assign(reversed.rbegin(), reversed.rend());
  w.exponent = static_cast<int>(exponent) - fractionDigits;
  NSDecimal result;
  finish(&result, w, false, NSRoundBankers);
  return result;
}

NSDecimal NSDecimal::fromDouble(double value) {
  if (!std::isfinite(value)) return notANumber();
  // Goes through the double's decimal text instead of its binary fraction, so the parser and its
  // rounding apply here too.
  return fromString(NSNumberText::shortestDouble(value));
}

double NSDecimal::doubleValue() const {
  if (isNaN) return std::nan("");
  std::string digits;
  for (auto d : toDigits(mantissa)) digits.insert(digits.begin(), static_cast<char>('0' + d));
  if (digits.empty()) return isNegative ? -0.0 : 0.0;
  // The number is handed over as text, such as "-15e-1" for -1.5, which leaves the rounding to
  // binary to a single step in readDouble.
  return NSNumberText::readDouble((isNegative ? "-" : "") + digits + "e" + std::to_string(exponent));
}

// Writes plain digits and never an exponent. Zero has no digits and returns early, so it prints
// without a sign.
std::string NSDecimal::stringValue() const {
  if (isNaN) return "NaN";
  std::string digits;
  for (auto d : toDigits(mantissa)) digits.insert(digits.begin(), static_cast<char>('0' + d));
  if (digits.empty()) return "0";
  if (exponent >= 0) {
    digits.append(exponent, '0');
  } else {
    // Tells how many digits stand before the point. For mantissa 15, exponent -1 leaves one and
    // gives "1.5"; exponent -3 leaves -1 and gives "0.015", with one zero put in after the point.
    const int integerDigits = static_cast<int>(digits.size()) + exponent;
    if (integerDigits <= 0) {
      digits = "0." + std::string(-integerDigits, '0') + digits;
    } else {
      digits.insert(integerDigits, ".");
    }
  }
  return (isNegative ? "-" : "") + digits;
}

NSCalculationError NSDecimalAdd(NSDecimal* result, const NSDecimal* left, const NSDecimal* right, NSRoundingMode mode) {
  return addSigned(result, *left, *right, false, mode);
}

NSCalculationError NSDecimalSubtract(NSDecimal* result, const NSDecimal* left, const NSDecimal* right,
                                     NSRoundingMode mode) {
  return addSigned(result, *left, *right, true, mode);
}

NSCalculationError NSDecimalMultiply(NSDecimal* result, const NSDecimal* left, const NSDecimal* right,
                                     NSRoundingMode mode) {
  if (left->isNaN || right->isNaN) {
    *result = NSDecimal::notANumber();
    return NSCalculationNoError;
  }
  const Digits a = toDigits(left->mantissa), b = toDigits(right->mantissa);
  Wide product;
  // A product has at most as many digits as both factors together, so the carries below stay
  // inside the vector. Unused top places remain 0 and are trimmed by finish.
  product.digits.assign(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    int carry = 0;
    for (std::size_t j = 0; j < b.size() || carry; ++j) {
      // At most 9 + 81 + 9 = 99, so the carry is again a single digit.
      const int s = product.digits[i + j] + a[i] * (j < b.size() ? b[j] : 0) + carry;
      product.digits[i + j] = static_cast<uint8_t>(s % 10);
      carry = s / 10;
    }
  }
  product.exponent = left->exponent + right->exponent;
  product.negative = left->isNegative != right->isNegative;
  return finish(result, product, false, mode);
}

NSCalculationError NSDecimalDivide(NSDecimal* result, const NSDecimal* left, const NSDecimal* right,
                                   NSRoundingMode mode) {
  if (left->isNaN || right->isNaN) {
    *result = NSDecimal::notANumber();
    return NSCalculationNoError;
  }
  // Tested before the zero dividend, so 0 / 0 also reports a division by zero.
  if (right->mantissa == 0) {
    *result = NSDecimal::notANumber();
    return NSCalculationDivideByZero;
  }
  if (left->mantissa == 0) {
    *result = NSDecimal::zero();
    return NSCalculationNoError;
  }
  const Digits divisor = toDigits(right->mantissa);
  Digits dividend = toDigits(left->mantissa);
  // Enough quotient digits for a correct rounding to 38, with the remainder as the sticky digit.
  const int shift =
      std::max(0, NSDecimal::kMaxDigits + 2 + static_cast<int>(divisor.size()) - static_cast<int>(dividend.size()));
  // Zeros at the front multiply the dividend by 10^shift, and the quotient's exponent takes the
  // shift back. For 1 / 3 the shift is 40: the quotient is 40 threes at exponent -40, and finish
  // keeps 38 of them.
  dividend.insert(dividend.begin(), shift, 0);
  Digits quotient(dividend.size(), 0), remainder;
  for (std::size_t i = dividend.size(); i-- > 0;) {
    // Long division from the highest digit down: inserting at the front multiplies the remainder
    // by ten and adds the next digit. It must be trimmed before it is compared with the divisor.
    remainder.insert(remainder.begin(), dividend[i]);
    trim(remainder);
    uint8_t digit = 0;
    // The remainder was below the divisor before the new digit came in, so this subtracts at most
    // nine times.
    while (compareMagnitude(remainder, divisor) >= 0) {
      remainder = subtractMagnitudes(remainder, divisor);
      ++digit;
    }
    quotient[i] = digit;
  }
  Wide w{quotient, left->exponent - right->exponent - shift, left->isNegative != right->isNegative};
  // A leftover remainder means that the quotient goes on, which finish must know to tell an exact
  // half from slightly more and to report lost precision.
  return finish(result, w, !remainder.empty(), mode);
}

// Gives a total order for sorting: NaN equals NaN and comes before every number.
NSComparisonResult NSDecimalCompare(const NSDecimal* left, const NSDecimal* right) {
  if (left->isNaN || right->isNaN) {
    if (left->isNaN && right->isNaN) return NSOrderedSame;
    return left->isNaN ? NSOrderedAscending : NSOrderedDescending;
  }
  Wide a = wide(*left), b = wide(*right);
  // A zero may carry a sign, which must not make it differ from a positive zero.
  if (a.digits.empty()) a.negative = false;
  if (b.digits.empty()) b.negative = false;
  if (a.negative != b.negative) return a.negative ? NSOrderedAscending : NSOrderedDescending;
  align(a, b);
  // Aligning pads even a zero with zero digits, so both are trimmed again before lengths are
  // compared. 15 at exponent -1 and 150 at exponent -2 both end as 150 and are equal.
  trim(a.digits);
  trim(b.digits);
  int order = compareMagnitude(a.digits, b.digits);
  // Among negative numbers the larger magnitude is the smaller value: -3 comes before -2.
  if (a.negative) order = -order;
  return order < 0 ? NSOrderedAscending : order > 0 ? NSOrderedDescending : NSOrderedSame;
}
