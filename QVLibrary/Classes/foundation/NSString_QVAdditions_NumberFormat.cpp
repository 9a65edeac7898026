/*
 * Formats doubles as text and builds coefficient terms from the result. The main function picks
 * fixed or scientific notation from the magnitude, then strips zeroes, inserts separators and adds
 * the sign, in that order, since the helpers expect unsigned text without commas. Polynomial terms
 * go through that formatter, while axis products use the shorter general format. No state is kept
 * between calls.
 */
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace NSString_QVAdditions {
namespace {

// Compared for equality to switch the significant-figure rule off. Passed as maxDigitsForDecimal
// it makes the power of ten infinite, so large finite values stay in fixed notation.
constexpr int kNoLimit = 2147483647;
constexpr int kMaxSigFigs = 13;
// Callers pass 0 to 13 digits; the bound keeps a stray value from producing a huge text (and a
// negative one from meaning "precision omitted").
constexpr int kMaxDisplayDigits = 30;

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// printf's "%.*f" or "%.*E" in the C locale, whatever the process locale is.
std::string formatC(double a, int digits, bool scientific) {
  // The longest text: DBL_MAX in fixed notation (309 digits) plus the point and the digits.
  char buffer[400];
  const auto format = scientific ? std::chars_format::scientific : std::chars_format::fixed;
  // The digits are clamped by the caller, so the text needs at most 309 + 1 + 30 = 340 characters
  // and the conversion cannot run out of room.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, a, format, digits);
  std::string text(buffer, result.ptr);
  if (scientific) std::replace(text.begin(), text.end(), 'e', 'E');
  return text;
}

// Works backwards from the end of the mantissa, leaving an exponent alone: "2.500E+05" becomes
// "2.5E+05". The caller makes sure there is a point, which stops the loop before it reaches zeroes
// of the integer part. With s = 3, "2.5000" shrinks to "2.50", because "2.5" before the last zero
// has just two digits.
void removeTrailingZeroes(std::string& text, bool sigFigsLimited, int sigFigs) {
  const auto e = text.find('E');
  const long l = static_cast<long>(e == std::string::npos ? text.size() : e);
  if (l < 2) return;
  long i = l - 1;
  while (i >= 1) {
    if (text[i] != '0') break;
    // A zero among the first s significant digits stays.
    if (sigFigsLimited && qvNumberOfDigitsIgnoreLeadingZeroes(text.substr(0, i), true) < sigFigs) {
      break;
    }
    text.erase(i, 1);
    --i;
  }
  // When the whole fraction was zeroes the point is now last in the mantissa and goes too: "3.000"
  // ends as "3".
  if (text[i] == '.') text.erase(i, 1);
}

void insertSeparators(std::string& text) {
  const auto point = text.find('.');
  long m;
  if (point != std::string::npos) {
    m = static_cast<long>(point);
  } else {
    // Without a point, a scientific text such as "2E+05" is not all digits and gets no separators.
    m = qvIsAllDigits(text) ? static_cast<long>(text.size()) : 0;
  }
  // Four integer digits stay unseparated, so 1234 has no comma but 12,345 does.
  if (m <= 4) return;
  // Going from right to left keeps the remaining positions valid: "1234567" becomes "1234,567",
  // then "1,234,567".
  for (long at = m - 3; at >= 1; at -= 3) text.insert(static_cast<size_t>(at), ",");
}

}  // namespace

std::string displayStringWithDoubleDisplayDigitsSigFigsTrailingZeroesMaxDigitsForDecimalCommas(
    double x, int displayDigits, int sigFigs, bool trailingZeroes, int maxDigitsForDecimal, bool commas) {
  const bool limited = sigFigs != kNoLimit;
  int d = displayDigits;
  int s = sigFigs;
  if (limited) {
    s = std::min(sigFigs, kMaxSigFigs);
    // At least s decimals are produced, so the zero removal has enough digits to keep. With 2
    // display digits and 5 significant figures, 1.5 is written "1.50000" and trimmed to "1.5000".
    d = std::max(d, s);
  }
  d = std::clamp(d, 0, kMaxDisplayDigits);

  // Negative zero compares equal too, so it loses its sign; trailing zeroes are not added even
  // when asked for.
  if (x == 0.0) return "0";
  if (std::isinf(x)) return x > 0 ? "Overflow" : "Negative Overflow";
  if (std::isnan(x)) return "undefined";

  const double a = std::fabs(x);
  const double limit = std::pow(10.0, static_cast<double>(maxDigitsForDecimal));
  // The choice uses the value before rounding: with a limit of 5 digits and one decimal, 99999.99
  // is still fixed and reads "100000.0".
  std::string text = formatC(a, d, a < 0.001 || !(a < limit));

  if (!trailingZeroes && text.find('.') != std::string::npos) removeTrailingZeroes(text, limited, s);
  if (commas) insertSeparators(text);
  // The sign comes last, as insertSeparators would count it among the integer digits.
  if (x < 0) text.insert(0, "-");
  return text;
}

std::string displayStringWithDoubleDisplayDigitsTrailingZeroesMaxDigitsForDecimalCommas(double x, int displayDigits,
                                                                                        bool trailingZeroes,
                                                                                        int maxDigitsForDecimal,
                                                                                        bool commas) {
  return displayStringWithDoubleDisplayDigitsSigFigsTrailingZeroesMaxDigitsForDecimalCommas(
      x, displayDigits, kNoLimit, trailingZeroes, maxDigitsForDecimal, commas);
}

// Characters other than digits are skipped, so "0.050" counts 4, or 2 with the flag. Digits of an
// exponent would count as well, which is why removeTrailingZeroes passes a prefix of the mantissa.
long qvNumberOfDigitsIgnoreLeadingZeroes(const std::string& text, bool ignoreLeadingZeroes) {
  long count = 0;
  bool seenNonZero = false;
  for (char c : text) {
    if (!isAsciiDigit(c)) continue;
    if (c != '0') seenNonZero = true;
    if (c == '0' && ignoreLeadingZeroes && !seenNonZero) continue;
    ++count;
  }
  return count;
}

bool qvIsAllDigits(const std::string& text) { return std::all_of(text.begin(), text.end(), isAsciiDigit); }

std::string monomialStringWithIntegerSuffix(long k, const std::string& suffix) {
  if (k == 0) return "";
  if (k == 1) return suffix;
  if (k == -1) return "-" + suffix;
  return std::to_string(k) + suffix;
}

std::string monomialStringWithDoubleDisplayDigitsVariableNameLeadingCoefficient(double c, int displayDigits,
                                                                                const std::string& variableName,
                                                                                bool leadingCoefficient) {
  if (c == 0.0) return "";
  const char* sign = c < 0 ? "-" : (leadingCoefficient ? "" : "+");
  // The absolute value goes to the formatter because the sign is already chosen. A coefficient of
  // 1 is written out, giving "+1x".
  return sign +
         displayStringWithDoubleDisplayDigitsTrailingZeroesMaxDigitsForDecimalCommas(std::fabs(c), displayDigits, false,
                                                                                     kNoLimit, false) +
         variableName;
}

std::string qvGFormatString(double c) {
  // Six significant digits, the shorter of fixed and scientific, trailing zeroes removed.
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, c, std::chars_format::general, 6);
  return std::string(buffer, result.ptr);
}

std::string qvProductStringWithCoefficientSuffix(double c, const std::string& suffix) {
  // Zero gives a visible "0", where the monomial functions give an empty text.
  if (c == 0.0) return "0";
  if (c == 1.0) return suffix;
  if (c == -1.0) return "-" + suffix;
  return qvGFormatString(c) + suffix;
}

}  // namespace NSString_QVAdditions
