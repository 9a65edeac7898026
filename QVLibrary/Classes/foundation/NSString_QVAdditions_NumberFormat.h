#pragma once
// The one formatter for every real number the program shows, with the digit counters it uses and
// the texts of terms such as 3x or -x built on it. Text is written in the C locale.

#include <string>

namespace NSString_QVAdditions {

// The text of x with d digits after the point (or after the mantissa's point), at least
// `sigFigs` significant digits kept (2147483647: no limit; others capped at 13), trailing zeroes
// kept or removed, scientific notation from 10^maxDigitsForDecimal (and below 0.001), and
// optional thousands separators. Infinite and undefined values give fixed words.
std::string displayStringWithDoubleDisplayDigitsSigFigsTrailingZeroesMaxDigitsForDecimalCommas(
    double x, int displayDigits, int sigFigs, bool trailingZeroes, int maxDigitsForDecimal, bool commas);

// The same with no significant-figure limit.
std::string displayStringWithDoubleDisplayDigitsTrailingZeroesMaxDigitsForDecimalCommas(double x, int displayDigits,
                                                                                        bool trailingZeroes,
                                                                                        int maxDigitsForDecimal,
                                                                                        bool commas);

// The number of characters "0" to "9"; with the flag, zeroes before the first non-zero digit do
// not count.
long qvNumberOfDigitsIgnoreLeadingZeroes(const std::string& text, bool ignoreLeadingZeroes);

// Every character is one of "0" to "9" (true for the empty text).
bool qvIsAllDigits(const std::string& text);

// k times the suffix: "" for 0, the suffix for 1, "-" and the suffix for -1, else k and the suffix.
std::string monomialStringWithIntegerSuffix(long k, const std::string& suffix);

// A polynomial term: sign, the text of |c| and the variable name; "" for c = 0. A leading term
// has no "+".
std::string monomialStringWithDoubleDisplayDigitsVariableNameLeadingCoefficient(double c, int displayDigits,
                                                                                const std::string& variableName,
                                                                                bool leadingCoefficient);

// "%g" of c, in the C locale.
std::string qvGFormatString(double c);

// c times the suffix for the graph's axis marks: "0", the suffix, "-" and the suffix, or "%g"
// of c and the suffix.
std::string qvProductStringWithCoefficientSuffix(double c, const std::string& suffix);

}  // namespace NSString_QVAdditions
