/*
 * Turns text into numbers and numbers into text independently of the user's locale, and narrows
 * doubles without undefined casts. The readers scan a prefix by hand: readDouble passes the
 * accepted part to the C library, while readInt clamps what readLongLong accumulates. The writers
 * share one template that tries growing precisions inside a CLocaleScope. Both directions use a
 * single C locale object that is created on first use and kept for the life of the process.
 */
#include "Platform/Foundation/NSNumberText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace NSNumberText {
namespace {

locale_t cLocale() {
  static const locale_t locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(nullptr));
  return locale;
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipSpaces(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && isSpace(text[at])) ++at;
  return at;
}

// Prints with one more digit at a time until the text reads back as the same value. NaN has to
// leave early, since it never equals what was read back.
template <class F>
std::string shortest(F value) {
  if (std::isnan(value)) return "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  // snprintf, strtof and strtod follow the thread's locale, which could otherwise write a decimal
  // comma.
  CLocaleScope scope;
  char buffer[64];
  constexpr int most = std::numeric_limits<F>::max_digits10;
  for (int precision = 1; precision < most; ++precision) {
    std::snprintf(buffer, sizeof buffer, "%.*g", precision, static_cast<double>(value));
    F back;
    // A float must be read back as a float: "0.1" read as a double would not equal the widened
    // 0.1f, and needless digits would follow.
    if constexpr (std::is_same_v<F, float>) {
      back = std::strtof(buffer, nullptr);
    } else {
      back = std::strtod(buffer, nullptr);
    }
    if (back == value) {
      // %g switches to an exponent once the exponent reaches the precision, so 250 at two digits
      // would read "2.5e+02"; like the platform, write whole numbers of up to 17 digits out.
      const double magnitude = std::fabs(static_cast<double>(value));
      const int exponent = magnitude > 0 ? static_cast<int>(std::floor(std::log10(magnitude))) : 0;
      // For 250 the loop stops at precision 2 with exponent 2, so it is printed again with 3
      // digits as "250". For 1e+100 the exponent is too large and the short form stays.
      if (exponent >= precision && exponent < most) {
        std::snprintf(buffer, sizeof buffer, "%.*g", exponent + 1, static_cast<double>(value));
      }
      return buffer;
    }
  }
  // max_digits10 digits are enough for any value to read back, so no check is needed.
  std::snprintf(buffer, sizeof buffer, "%.*g", most, static_cast<double>(value));
  return buffer;
}

}  // namespace

// uselocale changes only the calling thread and returns its former locale, so scopes can nest but
// must end on the thread that began them.
CLocaleScope::CLocaleScope() : previous_(uselocale(cLocale())) {}
CLocaleScope::~CLocaleScope() { uselocale(previous_); }

double readDouble(std::string_view text) {
  std::size_t at = skipSpaces(text);
  const std::size_t start = at;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  std::size_t digits = 0;
  while (at < text.size() && isDigit(text[at])) ++at, ++digits;
  if (at < text.size() && text[at] == '.') {
    ++at;
    while (at < text.size() && isDigit(text[at])) ++at, ++digits;
  }
  // A lone sign or point is not a number; ".5" and "5." are, as digits count on either side.
  if (digits == 0) return 0.0;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    // The exponent is taken only if a digit follows, so "12e" and "12e+" both read 12.
    std::size_t exponent = at + 1;
    if (exponent < text.size() && (text[exponent] == '+' || text[exponent] == '-')) ++exponent;
    if (exponent < text.size() && isDigit(text[exponent])) {
      at = exponent;
      while (at < text.size() && isDigit(text[at])) ++at;
    }
  }
  // The copy ends the text with a null, which a string_view need not have, and hides what follows
  // from strtod_l, which would accept "0x10" as hexadecimal.
  const std::string number(text.substr(start, at - start));
  return strtod_l(number.c_str(), nullptr, cLocale());
}

long long readLongLong(std::string_view text) {
  std::size_t at = skipSpaces(text);
  bool negative = false;
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) negative = text[at++] == '-';
  // Accumulate as a negative number, whose range is the larger one.
  constexpr long long lowest = std::numeric_limits<long long>::min();
  long long value = 0;
  bool saturated = false;
  for (; at < text.size() && isDigit(text[at]); ++at) {
    const int digit = text[at] - '0';
    // The remaining digits are skipped so that the value stays at the limit.
    if (saturated) continue;
    // Tests before multiplying, as signed overflow is undefined. With -922337203685477580 so far,
    // a digit 8 reaches the lowest value exactly, while a 9 saturates.
    if (value < (lowest + digit) / 10) {
      saturated = true;
      value = lowest;
    } else {
      value = value * 10 - digit;
    }
  }
  // The lowest value has no positive counterpart, so negating it would overflow;
  // "9223372036854775808" gives the maximum.
  if (!negative) return value == lowest ? std::numeric_limits<long long>::max() : -value;
  return value;
}

int readInt(std::string_view text) {
  const long long value = readLongLong(text);
  if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

// Leading zeros are skipped, not judged: "010" is true, but "0.5" stops at the point and is false.
bool readBool(std::string_view text) {
  std::size_t at = skipSpaces(text);
  if (at < text.size() && (text[at] == '+' || text[at] == '-')) ++at;
  while (at < text.size() && text[at] == '0') ++at;
  if (at >= text.size()) return false;
  const char c = text[at];
  return c == 'Y' || c == 'y' || c == 'T' || c == 't' || (c >= '1' && c <= '9');
}

std::string shortestDouble(double value) { return shortest(value); }
std::string shortestFloat(float value) { return shortest(value); }

int saturatingInt(double value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483647.0) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

long long saturatingLongLong(double value) {
  if (std::isnan(value)) return 0;
  // This literal rounds to 2^63 as a double, so the test also stops the first value that would
  // overflow the cast.
  if (value >= 9223372036854775807.0) return std::numeric_limits<long long>::max();
  if (value <= -9223372036854775808.0) return std::numeric_limits<long long>::min();
  return static_cast<long long>(value);
}

unsigned long long saturatingUnsignedLongLong(double value) {
  if (std::isnan(value) || value <= 0) return 0;
  if (value >= 18446744073709551615.0) return std::numeric_limits<unsigned long long>::max();
  return static_cast<unsigned long long>(value);
}

// The range is checked first because casting a double beyond it is undefined. NaN fails both tests
// and stays NaN.
float floatFromDouble(double value) {
  constexpr double largest = std::numeric_limits<float>::max();
  if (value > largest) return std::numeric_limits<float>::infinity();
  if (value < -largest) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}

}  // namespace NSNumberText
