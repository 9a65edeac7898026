#pragma once
// Numbers read from and written to text in the C locale ("." is the decimal point whatever the
// user's locale), and the saturating conversions that boxed numbers and text readers share.

#include <locale.h>
#include <clocale>

#include <string>
#include <string_view>

namespace NSNumberText {

// While alive, this thread formats and reads numbers in the C locale.
class CLocaleScope {
 public:
  CLocaleScope();
  ~CLocaleScope();
  CLocaleScope(const CLocaleScope&) = delete;
  CLocaleScope& operator=(const CLocaleScope&) = delete;

 private:
  locale_t previous_;
};

// Text readers: skip leading white space, take an optional sign and the digits (for doubles also an
// optional fraction and an optional exponent) and ignore the rest; no digits read 0. Hexadecimal,
// "inf" and "nan" are not numbers here. Integers saturate at the limits of their type.
double readDouble(std::string_view text);
long long readLongLong(std::string_view text);
int readInt(std::string_view text);
// YES for a first character (after white space, a sign and zeros) of "Y", "y", "T", "t" or 1-9.
bool readBool(std::string_view text);

// The shortest text that reads back as the same value ("0.1", "3", "1e+100", "-inf", "nan").
std::string shortestDouble(double value);
std::string shortestFloat(float value);

// Truncation toward zero that saturates at the limits; NaN gives 0.
int saturatingInt(double value);
long long saturatingLongLong(double value);
unsigned long long saturatingUnsignedLongLong(double value);
// A double narrowed to float; magnitudes beyond the float range become infinities.
float floatFromDouble(double value);

}  // namespace NSNumberText
