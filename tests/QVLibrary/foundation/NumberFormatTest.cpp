/*
 * Checks how numbers become display text: fixed or scientific notation, trailing zeroes,
 * separators, fixed words for special values, and the texts of algebraic terms. Two tables feed
 * their rows through format(), which hands the fields to the formatter in declaration order. The
 * last test instead draws many values and settings and reads the text back, checking the choice of
 * notation and the rounding error. One test switches the locale of the whole process and has to
 * restore it for those that follow.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>

#include "QVLibrary/Classes/foundation/NSString_QVAdditions_NumberFormat.h"

using namespace NSString_QVAdditions;

namespace {

// Serves two fields: as sigFigs it asks for no minimum of figures, and as limit it keeps large
// values out of scientific notation. Values below 0.001 turn scientific even then.
constexpr int kNone = 2147483647;

// One call and its expected text. digits bounds the places after the point, sigFigs is the number
// of figures down to which trailing zeroes are kept, and limit is the power of ten from which a
// value turns scientific.
struct FormatCase {
  double x;
  int digits;
  int sigFigs;
  bool trailingZeroes;
  int limit;
  bool commas;
  const char* text;
};

std::string format(const FormatCase& c) {
  return displayStringWithDoubleDisplayDigitsSigFigsTrailingZeroesMaxDigitsForDecimalCommas(
      c.x, c.digits, c.sigFigs, c.trailingZeroes, c.limit, c.commas);
}

// The worked table, row for row.
const FormatCase kWorkedTable[] = {
    {1.0 / 3, 10, kNone, false, 10, false, "0.3333333333"},
    {2.5, 10, kNone, false, 10, false, "2.5"},
    {-42, 10, kNone, false, 10, false, "-42"},
    {2.0 / 3, 4, kNone, false, 10, false, "0.6667"},
    {0.1 + 0.2, 15, kNone, false, 10, false, "0.3"},
    {0.000123, 10, kNone, false, 10, false, "1.23E-04"},
    {1e-5, 0, kNone, false, 10, false, "1E-05"},
    {1e-300, 3, kNone, false, 10, false, "1E-300"},
    {1e10, 10, kNone, false, 10, false, "1E+10"},
    {1e12, 10, kNone, false, 10, false, "1E+12"},
    {9999999999.7, 0, kNone, false, 10, false, "10000000000"},
    {0.001, 2, kNone, false, 10, false, "0"},
    {-0.004, 2, kNone, false, 10, false, "-0"},
    {1.0, 10, 3, false, 10, false, "1.00"},
    {1.5, 10, 13, false, 10, false, "1.500000000000"},
    {123.456, 2, 13, false, 10, false, "123.4560000000"},
    {0.001, 10, 10, false, 10, false, "0.0010000000"},
    {100, 10, 2, false, 10, false, "100"},
    {2e20, 6, 3, false, 10, false, "2.00E+20"},
    {0.5, 4, kNone, true, 10, false, "0.5000"},
    {1234, 2, kNone, false, 10, true, "1234"},
    {12345, 2, kNone, false, 10, true, "12,345"},
    {123456, 0, kNone, false, 10, true, "123,456"},
    {1234567.891, 4, kNone, false, 10, true, "1,234,567.891"},
    {-1234567.5, 1, kNone, false, 10, true, "-1,234,567.5"},
    {99999.99, 1, kNone, false, 5, true, "100,000"},
    {1234.56, 3, kNone, false, 3, true, "1.235E+03"},
    {1e20, 2, kNone, false, kNone, false, "100000000000000000000"},
};

TEST(NumberFormatter, WorkedTableRowForRow) {
  for (const auto& c : kWorkedTable) {
    EXPECT_EQ(format(c), c.text) << "x=" << c.x << " d=" << c.digits << " s=" << c.sigFigs;
  }
}

TEST(NumberFormatter, EdgeCases) {
  const double inf = std::numeric_limits<double>::infinity();
  const FormatCase cases[] = {
      // Fixed words: no sign, no separators, whatever the other arguments.
      {-0.0, 4, kNone, false, 10, true, "0"},
      {inf, 4, 3, true, 10, true, "Overflow"},
      {-inf, 4, kNone, false, 10, true, "Negative Overflow"},
      {std::nan(""), 4, kNone, false, 10, true, "undefined"},
      // Exactly 0.001 is fixed; anything smaller is scientific whatever the limit.
      {0.001, 4, kNone, false, kNone, false, "0.001"},
      {0.000999, 4, kNone, false, kNone, false, "9.99E-04"},
      // A value of exactly 10^n is already scientific.
      {1000, 2, kNone, false, 3, false, "1E+03"},
      // Significant figures above 13 behave as 13 and raise the digits to 13.
      {1.5, 2, 40, false, 10, false, "1.500000000000"},
      // Significant figures do not round.
      {123.456, 6, 2, false, 10, false, "123.456"},
      // Kept trailing zeroes keep every zero and the point.
      {2.0, 3, 2, true, 10, false, "2.000"},
      // Separators never touch scientific texts or fraction digits.
      {1.5e20, 3, kNone, false, 10, true, "1.5E+20"},
      {0.123456, 6, kNone, false, 10, true, "0.123456"},
      // Subnormals go on like normal numbers.
      {5e-324, 2, kNone, false, 10, false, "4.94E-324"},
      // The largest double in fixed notation.
      {1.7976931348623157e308, 0, kNone, false, kNone, true,
       "179,769,313,486,231,570,814,527,423,731,704,356,798,070,567,525,844,996,598,917,476,803,"
       "157,260,780,028,538,760,589,558,632,766,878,171,540,458,953,514,382,464,234,321,326,889,"
       "464,182,768,467,546,703,537,516,986,049,910,576,551,282,076,245,490,090,389,328,944,075,"
       "868,508,455,133,942,304,583,236,903,222,948,165,808,559,332,123,348,274,797,826,204,144,"
       "723,168,738,177,180,919,299,881,250,404,026,184,124,858,368"},
      // Display digits are bounded: negative as 0, huge as 30.
      {2.5, -5, kNone, true, 10, false, "2"},
      {0.5, 1000, kNone, true, 10, false, "0.500000000000000000000000000000"},
      // s <= 0 reaches the formatter: every trailing zero goes.
      {2.5, 4, 0, false, 10, false, "2.5"},
      {2.5, 4, -3, false, 10, false, "2.5"},
  };
  // A failing row is named by its value, digits and figures, since the loop goes on to the next
  // one.
  for (const auto& c : cases) {
    EXPECT_EQ(format(c), c.text) << "x=" << c.x << " d=" << c.digits << " s=" << c.sigFigs;
  }
}

TEST(NumberFormatter, WritesTheCLocaleWhateverTheProcessLocale) {
  // The name is copied because a later setlocale call may overwrite the text the returned pointer
  // refers to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // Either locale will do, as both write a decimal comma. A failed setlocale changes nothing, so
  // skipping needs no restore.
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  EXPECT_EQ(displayStringWithDoubleDisplayDigitsTrailingZeroesMaxDigitsForDecimalCommas(12345.5, 2, false, 10, true),
            "12,345.5");
  EXPECT_EQ(qvProductStringWithCoefficientSuffix(2.5, "π"), "2.5π");
  // The checks above use EXPECT, which does not leave the test, so the locale is restored after a
  // failed comparison too.
  std::setlocale(LC_ALL, previous.c_str());
}

TEST(NumberFormatter, DigitCounters) {
  EXPECT_EQ(qvNumberOfDigitsIgnoreLeadingZeroes("", true), 0);
  // Digits of the exponent count as well. Of the eight digits 0, 0, 0, 1, 2, 0, 0, 5, the three
  // leading zeroes drop out, while the later ones stay.
  EXPECT_EQ(qvNumberOfDigitsIgnoreLeadingZeroes("-0.00120E+05", true), 5);  // 1, 2, 0, 0, 5
  EXPECT_EQ(qvNumberOfDigitsIgnoreLeadingZeroes("-0.00120E+05", false), 8);
  EXPECT_EQ(qvNumberOfDigitsIgnoreLeadingZeroes("000", true), 0);
  // No character breaks the rule in an empty text, so callers that need a number must check for
  // emptiness themselves.
  EXPECT_TRUE(qvIsAllDigits(""));
  EXPECT_TRUE(qvIsAllDigits("0123456789"));
  EXPECT_FALSE(qvIsAllDigits("12.5"));
  EXPECT_FALSE(qvIsAllDigits("١٢"));  // digits of another script are not decimal digits here
}

TEST(NumberFormatter, TermTexts) {
  // A zero term vanishes altogether, and a coefficient of 1 or -1 leaves just its sign before the
  // suffix.
  EXPECT_EQ(monomialStringWithIntegerSuffix(0, "x"), "");
  EXPECT_EQ(monomialStringWithIntegerSuffix(1, "x"), "x");
  EXPECT_EQ(monomialStringWithIntegerSuffix(-1, "x"), "-x");
  EXPECT_EQ(monomialStringWithIntegerSuffix(-12, "/7"), "-12/7");

  EXPECT_EQ(monomialStringWithDoubleDisplayDigitsVariableNameLeadingCoefficient(0, 3, "x", true), "");
  // Unlike the integer version, this one writes the 1. A term that is not leading gets a plus sign
  // so that it can be appended to the terms before it; a negative one already carries its minus.
  EXPECT_EQ(monomialStringWithDoubleDisplayDigitsVariableNameLeadingCoefficient(1, 3, "x", false), "+1x");
  EXPECT_EQ(monomialStringWithDoubleDisplayDigitsVariableNameLeadingCoefficient(2.5, 3, "x^2", true), "2.5x^2");
  EXPECT_EQ(monomialStringWithDoubleDisplayDigitsVariableNameLeadingCoefficient(-1.23456, 3, "", false), "-1.235");
  // No scientific notation for large coefficients (the limit is "never").
  EXPECT_EQ(monomialStringWithDoubleDisplayDigitsVariableNameLeadingCoefficient(1e12, 0, "x", true), "1000000000000x");

  // A product of zero is written "0" without the suffix, whereas the monomial texts above are
  // empty for zero.
  EXPECT_EQ(qvProductStringWithCoefficientSuffix(0, "π"), "0");
  EXPECT_EQ(qvProductStringWithCoefficientSuffix(1, "π"), "π");
  EXPECT_EQ(qvProductStringWithCoefficientSuffix(-1, "π"), "-π");
  EXPECT_EQ(qvProductStringWithCoefficientSuffix(0.5, "π"), "0.5π");
  // The coefficient shows six significant digits and a lower-case exponent, a different style from
  // the "E+06" of the display formatter.
  EXPECT_EQ(qvProductStringWithCoefficientSuffix(1234567, "π"), "1.23457e+06π");
}

}  // namespace

namespace {

// Over many values and settings the text always reads back as the value, to within the rounding
// of the digits it shows.
TEST(NumberFormatter, TextReadsBackAsTheValue) {
  // The fixed seed gives the same engine sequence on each run, so a failure can be repeated.
  std::mt19937_64 random(20261219);
  std::uniform_real_distribution<double> mantissa(-10, 10);
  // The range reaches below the normal doubles and up to their limit, so a product can become 0 or
  // infinite; the check in the loop skips those.
  std::uniform_int_distribution<int> exponent(-320, 308);
  std::uniform_int_distribution<int> digits(0, 13);
  std::uniform_int_distribution<int> limit(1, 12);
  std::uniform_int_distribution<int> coin(0, 1);
  for (int i = 0; i < 20000; ++i) {
    const double x = mantissa(random) * std::pow(10.0, exponent(random));
    if (!std::isfinite(x) || x == 0) continue;
    const int d = digits(random);
    const int n = limit(random);
    std::string text = displayStringWithDoubleDisplayDigitsSigFigsTrailingZeroesMaxDigitsForDecimalCommas(
        x, d, kNone, coin(random) == 1, n, coin(random) == 1);
    ASSERT_FALSE(text.empty());
    // strtod would stop at a separator and read "12,345" as 12.
    std::erase(text, ',');
    const double back = std::strtod(text.c_str(), nullptr);
    const double a = std::fabs(x);
    const bool scientific = text.find('E') != std::string::npos;
    // The expected notation follows from the unrounded value: below 0.001 or from 10^n upward it
    // is scientific.
    EXPECT_EQ(scientific, a < 0.001 || a >= std::pow(10.0, n)) << x << " " << text;
    // The step is the worth of the last digit shown. For 1234 with d = 2, scientific text moves in
    // steps of 10^(3 - 2) = 10, and fixed text in steps of 0.01.
    const double step = scientific ? std::pow(10.0, std::floor(std::log10(a)) - d) : std::pow(10.0, -d);
    // Correct rounding is off by at most half a step. The two small extra terms allow for the
    // error of double arithmetic in the step and in the value read back.
    EXPECT_LE(std::fabs(back - x), 0.5 * step * (1 + 1e-9) + a * 1e-15) << x << " d=" << d << " -> " << text;
  }
}

}  // namespace
