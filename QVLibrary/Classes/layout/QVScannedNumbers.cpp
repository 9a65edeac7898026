/*
 * Reads floats from the front of a text: scanFloats calls scanFloat repeatedly with a shared
 * position, which moves on only after a number has been read.
 */
#include "QVLibrary/Classes/layout/QVScannedNumbers.h"

#include <cctype>
#include <string_view>

#include "Platform/Foundation/NSNumberText.h"

namespace {

// The cast matters: isdigit is undefined for a negative char.
bool isDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

// The number at `at` after white space; false, leaving `at` alone, when there is none.
bool scanFloat(const std::string& text, std::size_t& at, float& value) {
  std::size_t i = at;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  const std::size_t start = i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // Digits on both sides of the point are counted together, so ".5" and "5." are numbers while "-"
  // and "." are not.
  std::size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    // The exponent is taken only when a digit follows: "2em" reads as 2 and leaves "em" in place.
    std::size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      i = j;
    }
  }
  value = static_cast<float>(NSNumberText::readDouble(std::string_view(text).substr(start, i - start)));
  at = i;
  return true;
}

}  // namespace

namespace QVScannedNumbers {

// "10 20,30" gives 10 and 20, then stops at the comma. A limit of 0 gives an empty list.
std::vector<float> scanFloats(const std::string& text, std::size_t most) {
  std::vector<float> numbers;
  std::size_t at = 0;
  float value = 0;
  while (numbers.size() < most && scanFloat(text, at, value)) numbers.push_back(value);
  return numbers;
}

}  // namespace QVScannedNumbers
