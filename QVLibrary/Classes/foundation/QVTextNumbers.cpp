/*
 * Reads a leading whole or decimal number from text, and splits text at one character. Both number
 * readers skip leading white space, take one optional sign and stop at the first character that
 * does not fit, so "12abc" reads as 12 and text without digits as 0.
 */
#include "QVLibrary/Classes/foundation/QVTextNumbers.h"

#include <charconv>
#include <limits>

namespace QVTextNumbers {
namespace {
bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

size_t skipSpaces(std::string_view t) {
  size_t i = 0;
  while (i < t.size() && isSpace(t[i])) ++i;
  return i;
}
}  // namespace

int32_t intValue(std::string_view t) {
  size_t i = skipSpaces(t);
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  int64_t value = 0;
  // The negative range reaches one further, so -2147483648 is read exactly.
  const int64_t limit = negative ? 2147483648LL : 2147483647LL;
  for (; i < t.size() && isDigit(t[i]); ++i) {
    value = value * 10 + (t[i] - '0');
    // Checked after each digit, so value stays small enough for 64 bits: "99999999999" stops at
    // its tenth digit and gives 2147483647.
    if (value >= limit) {
      value = limit;  // saturated; the remaining digits cannot change it
      break;
    }
  }
  return static_cast<int32_t>(negative ? -value : value);
}

double doubleValue(std::string_view t) {
  size_t i = skipSpaces(t);
  bool negative = false;
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) negative = t[i++] == '-';
  size_t numberStart = i;
  // Digits on both sides of the point count together, so "5." and ".5" are numbers but "." alone
  // is 0.
  size_t digits = 0;
  while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  if (i < t.size() && t[i] == '.') {
    ++i;
    while (i < t.size() && isDigit(t[i])) ++i, ++digits;
  }
  if (digits == 0) return 0;
  size_t end = i;
  if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
    // The exponent joins the number only when a digit follows, so "2e" and "2e+" both read as 2.
    size_t j = i + 1;
    if (j < t.size() && (t[j] == '+' || t[j] == '-')) ++j;
    if (j < t.size() && isDigit(t[j])) {
      while (j < t.size() && isDigit(t[j])) ++j;
      end = j;
    }
  }
  double value = 0;
  // The sign is kept out of the range because from_chars does not accept a leading "+".
  auto result = std::from_chars(t.data() + numberStart, t.data() + end, value, std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // Too large gives infinity and too small zero, as the platform's reading does.
    size_t e = t.find_first_of("eE", numberStart);
    bool tiny = e < end && e + 1 < end && t[e + 1] == '-';
    value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
  }
  return negative ? -value : value;
}

std::vector<std::string> componentsSeparatedBy(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t begin = 0;
  for (;;) {
    size_t at = text.find(separator, begin);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(begin));
      return pieces;
    }
    pieces.emplace_back(text.substr(begin, at - begin));
    begin = at + 1;
  }
}

}  // namespace QVTextNumbers
