/*
 * Checks scalar numbers from reading a token through numeric questions and exponents to display
 * text and archive. Exact values are Number objects, and values with a count of significant
 * figures are ApproximateNumber objects; many expectations turn on that difference and on
 * 2147483647 standing for an exact count. Display depends on two inputs outside the value: the
 * form attribute set on the object and the settings of the fixture's context. Tests that change
 * either build their numbers anew or rely on the order of the changes.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <limits>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/TokenAttributedText.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/expression/EngineTestSupport.h"

using engine_test::EngineTest;
using engine_test::MemoryCoder;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

Ref<Number> number(double re, double im = 0) { return Number::numberWithComplex({re, im}); }

// The form is stored as an attribute on the object and not in its value, so arithmetic questions
// ignore it and only the text methods react.
Ref<Number> withForm(double re, const char* form) {
  auto n = number(re);
  n->setAttributeForKey(NSString::stringWithString(form), "expressionForm");
  return n;
}

// Reading takes the longest valid start and drops the rest: 1.2.3 stops at the second point, 1E2E3
// gives 100, and 0x1p3 stops at the x and gives 0. An exponent without digits is ignored, and one
// without a mantissa gives 0. With equals signs the value after the last one counts, so a=b=2
// gives 2. A leading minus makes the token no number.
TEST_F(EngineTest, ReadingNumberTokens) {
  struct Case {
    const char* text;
    bool isNumber;
    double re, im;
  } cases[] = {
      {"12.5", true, 12.5, 0},
      {"1.2.3", true, 1.2, 0},
      {"1E2E3", true, 100, 0},
      {"E5", true, 0, 0},
      {".", true, 0, 0},
      {".5", true, 0.5, 0},
      {"1E-3", true, 0.001, 0},
      {"2E", true, 2, 0},
      {"3E-", true, 3, 0},
      {"1E400", true, kInf, 0},
      {"1E-400", true, 0, 0},
      {"0x1p3", true, 0, 0},
      {"i", true, 0, 1},
      {"e", true, 2.718281828459045, 0},
      {"π", true, 3.141592653589793, 0},
      {"k=1.5E3", true, 1500, 0},
      {"G=6.674(3)", true, 6.674, 0},
      {"6.674(3)", true, 6.674, 0},
      {"a=b=2", true, 2, 0},
      {"c=e", true, 2.718281828459045, 0},
      {"z=i", true, 0, 1},
      {"-5", false, 0, 0},
      {"q=-1.6E-19", false, 0, 0},
      {"z", false, 0, 0},
      {"", false, 0, 0},
      {"c=", false, 0, 0},
      {"=", false, 0, 0},
      {"a=b(x)", false, 0, 0},  // not an uncertainty
      {"inf", false, 0, 0},
      {"nan", false, 0, 0},
  };
  for (const auto& c : cases) {
    auto n = alloc<Number>()->initWithToken(Token::tokenWithString(c.text));
    // A token that is not a number makes the initialiser answer null, which is how callers tell it
    // from a token that reads as 0.
    ASSERT_EQ(n != nullptr, c.isNumber) << c.text;
    if (n) {
      EXPECT_EQ(n->number(), ComplexDouble(c.re, c.im)) << c.text;
    }
  }
}

TEST_F(EngineTest, ReadingIgnoresTheProcessLocale) {
  // Passing null only asks for the current locale. The answer is copied into a string because a
  // later setlocale may overwrite the storage it points to.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8") && !std::setlocale(LC_ALL, "fr_FR.UTF-8")) {
    GTEST_SKIP() << "no locale with a decimal comma installed";
  }
  // With a decimal comma, a parser that follows the locale would stop at the point and read 2. The
  // locale is put back before the check, so a failure message is already printed under the old
  // one.
  auto n = Number::newNumberWithToken(Token::tokenWithString("2.5E1"));
  std::setlocale(LC_ALL, previous.c_str());
  EXPECT_EQ(n->number(), ComplexDouble(25, 0));
}

// The count covers the digits in front of the first marker, starting at the first nonzero digit:
// 3.20 and 0.00120 both have three. Digits after the marker still belong to the value, so 12sig5
// is 125 with two figures.
TEST_F(EngineTest, ReadingSignificantFigures) {
  struct Case {
    const char* text;
    double value;
    int sigFigs;  // 0: an exact Number
  } cases[] = {
      {"3.20sig", 3.2, 3}, {"0.00120sig", 0.0012, 3}, {"12sig5", 125, 2},
      {"1sig2sig", 12, 2}, {"100sig", 100, 3},        {"0sig", 0, 0 /* no significant digit counted */},
      {"42", 42, -1},
  };
  for (const auto& c : cases) {
    auto n = Number::newNumberWithToken(Token::tokenWithString(c.text));
    ASSERT_TRUE(n) << c.text;
    EXPECT_EQ(n->number(), ComplexDouble(c.value, 0)) << c.text;
    // A count of -1 marks a plain Number, which answers 2147483647 figures. A count of 0 takes the
    // other branch and expects an ApproximateNumber.
    if (c.sigFigs < 0) {
      EXPECT_FALSE(cast<ApproximateNumber>(n)) << c.text;
      EXPECT_EQ(n->sigFigs(), 2147483647);
    } else {
      ASSERT_TRUE(cast<ApproximateNumber>(n)) << c.text;
      EXPECT_EQ(n->sigFigs(), c.sigFigs) << c.text;
    }
  }
  EXPECT_EQ(Number::newNumberWithToken(Token::tokenWithString("zsig")), nullptr);
}

TEST_F(EngineTest, NumberQuestions) {
  EXPECT_TRUE(number(3)->isInteger());
  // The imaginary part may be a rounding remainder below 1e-11; the real part must also fit in an
  // int32_t, which rules out 4e9 and -3e9.
  EXPECT_TRUE(number(3, 1e-12)->isInteger());
  EXPECT_FALSE(number(3, 1e-11)->isInteger());
  EXPECT_FALSE(number(4e9)->isInteger());
  EXPECT_FALSE(number(-3e9)->isInteger());
  EXPECT_FALSE(number(3.5)->isInteger());
  EXPECT_FALSE(number(kNaN)->isInteger());
  EXPECT_FALSE(number(kInf)->isInteger());
  EXPECT_TRUE(number(-2147483648.0)->isInteger());
  EXPECT_TRUE(number(0)->isNumberZero());
  EXPECT_FALSE(number(0, 1)->isNumberZero());
  EXPECT_TRUE(number(1)->isNumberOne());
  EXPECT_TRUE(Number::numberOne()->isNumberOne());
  EXPECT_TRUE(Number::numberZero()->isNumberZero());
  EXPECT_EQ(alloc<Number>()->initWithNSNumber(NSNumber::numberWithDouble(2.5))->number(), ComplexDouble(2.5, 0));
  EXPECT_EQ(number(2)->genericDescription(), "scalar");
  // A constant ignores the values supplied for the variables.
  EXPECT_EQ(number(2)->valueWithVariableValue1Value2({9, 9}, {9, 9}), ComplexDouble(2, 0));
  // Approximate and exact numbers are different classes.
  EXPECT_FALSE(number(2)->isEqualToExpression(number(2)->approximateNumberWithSigFigs(3).get()));
  auto a = number(2)->approximateNumberWithSigFigs(3);
  // Equality of approximate numbers covers the count of figures as well as the value, so 2 with
  // three figures differs from 2 with four.
  EXPECT_TRUE(a->isEqualToExpression(number(2)->approximateNumberWithSigFigs(3).get()));
  EXPECT_FALSE(a->isEqualToExpression(number(2)->approximateNumberWithSigFigs(4).get()));
  EXPECT_EQ(cast<ApproximateNumber>(a->copy())->sigFigs(), 3);
}

// NaN is answered before the complex form is built, so an imaginary part of 1 does not show.
// Infinity gives the same word for both signs here, unlike displayStringValue, and finite values
// are cut to six significant digits.
TEST_F(EngineTest, NumberDescriptions) {
  struct Case {
    double re, im;
    const char* text;
  } cases[] = {
      {kNaN, 0, "undefined"}, {kNaN, 1, "undefined"},      {kInf, 0, "overflow"}, {-kInf, 0, "overflow"},
      {0.1, 0, "0.1"},        {1234567, 0, "1.23457e+06"}, {3, -4, "3-4i"},
  };
  for (const auto& c : cases) EXPECT_EQ(number(c.re, c.im)->description(), c.text);
}

// For 30.5125 the rest 0.5125 * 60 gives 30.75 minutes, and 0.75 * 60 gives 45 seconds. A negative
// mixed number carries its sign on both parts, as -1.75 is -1 - 3/4. A form name that is not known
// falls back to the ordinary text with grouping commas.
TEST_F(EngineTest, OutputTextsInEachForm) {
  struct Case {
    double value;
    const char* form;
    const char* text;
  } cases[] = {
      {30.5125, "degreesToDMS", "30°30′45″"},
      {0, "degreesToDMS", "0"},
      {-1.5, "degreesToDMS", "-1°30′0″"},
      {1.9999999, "degreesToDMS", "2°0′0″"},  // 59.99964 seconds carry into the minutes and degrees
      {10.9999, "degreesToDMS", "10°59′59.64″"},
      // No whole number of degrees: the ordinary text, never "0°0′undefined″" or a clamped angle.
      {std::nan(""), "degreesToDMS", "undefined"},
      {-std::numeric_limits<double>::infinity(), "degreesToDMS", "Negative Overflow"},
      {1e20, "degreesToDMS", "1E+20"},
      {2147483646.5, "degreesToDMS", "2147483646°30′0″"},
      {0.75, "toFraction", "3/4"},
      {2, "toFraction", "2"},
      {0.7071067811865476, "toFraction", "0.707107"},  // no fraction: the decimal text
      {1.75, "toMixedNumber", "1+3/4"},
      {-1.75, "toMixedNumber", "-1-3/4"},
      {0.75, "toDecimal", "0.75"},
      {12345.5, "somethingElse", "12,345.5"},
  };
  for (const auto& c : cases) EXPECT_EQ(withForm(c.value, c.form)->displayStringValue(), c.text) << c.value;

  // Forms apply only to nearly real values.
  auto complex = Number::numberWithComplex({0.75, 0.5});
  complex->setAttributeForKey(NSString::stringWithString("toFraction"), "expressionForm");
  EXPECT_EQ(complex->displayStringValue(), "0.75+0.5i");
  EXPECT_EQ(number(1e-20)->displayStringValue(), "1E-20");
  EXPECT_EQ(number(kInf)->displayStringValue(), "Overflow");
}

TEST_F(EngineTest, InputTexts) {
  // The text is wrapped in parentheses for either sign, so it stays one operand wherever it is
  // placed in an expression.
  EXPECT_EQ(number(-2)->toInputDisplayString(), "(-2)");
  EXPECT_EQ(number(5)->toInputDisplayString(), "(5)");
  EXPECT_EQ(withForm(0.75, "toFraction")->toInputDisplayString(), "(3/4)");
  // Degrees-minutes-seconds is not put back into an input line.
  EXPECT_EQ(withForm(30.5125, "degreesToDMS")->toInputDisplayString(), "(30.5125)");
}

// The value equals mantissa * base^exponent with a mantissa modulus from 1 up to the base: 0.05 is
// 5 * 10^-2, and 8 in base 2 is 1 * 2^3. The mantissa stays complex and keeps sign and direction,
// so for -1 and 3i only its modulus is compared.
TEST_F(EngineTest, ExponentAndMantissa) {
  struct Case {
    ComplexDouble value;
    int base;
    int exponent;
    double mantissaModulus;
  } cases[] = {
      {{1234, 0}, 10, 3, 1.234},
      {{0.05, 0}, 10, -2, 5},
      {{-1, 0}, 10, 0, 1},
      {{0, 3}, 10, 0, 3},
      {{8, 0}, 2, 3, 1},
      {{2e300, 0}, 10, 300, 2},
      {{5e-324, 0}, 10, -324, 4.94065645841247},
      {{10, 0}, 10, 1, 1},
  };
  for (const auto& c : cases) {
    ComplexDouble mantissa;
    EXPECT_EQ(Number::numberWithComplex(c.value)->exponentWithBaseReturningMantissa(c.base, &mantissa), c.exponent)
        << c.value;
    EXPECT_NEAR(std::abs(mantissa), c.mantissaModulus, 1e-9) << c.value;
  }
  // Starting from a value other than zero proves that the mantissa is written even for zero, whose
  // exponent is the marker -2147483647.
  ComplexDouble mantissa{9, 9};
  EXPECT_EQ(number(0)->exponentWithBaseReturningMantissa(10, &mantissa), -2147483647);
  EXPECT_EQ(mantissa, ComplexDouble(0, 0));
  // Infinite and undefined values answer at once, with themselves as mantissa.
  EXPECT_EQ(number(kInf)->exponentWithBaseReturningMantissa(10, &mantissa), 0);
  EXPECT_EQ(mantissa.real(), kInf);
  // The mantissa pointer may be null when only the exponent is wanted.
  EXPECT_EQ(number(-kInf, 2)->exponentWithBaseReturningMantissa(10, nullptr), 0);
  EXPECT_EQ(number(kNaN)->exponentWithBaseReturningMantissa(10, nullptr), 0);
}

TEST_F(EngineTest, ExponentOfTheLastSignificantDigit) {
  // An exact number has no last significant digit, which -2147483647 expresses.
  EXPECT_EQ(number(1234)->exponentOfLastSignificantDigit(), -2147483647);
  // The result is exponent - figures + 1: 1234 has exponent 3, so two figures end at 3 - 2 + 1 =
  // 2, the hundreds. For 0.0012 with three figures it is -3 - 3 + 1 = -5.
  EXPECT_EQ(number(1234)->approximateNumberWithSigFigs(2)->exponentOfLastSignificantDigit(), 2);
  EXPECT_EQ(number(0.0012)->approximateNumberWithSigFigs(3)->exponentOfLastSignificantDigit(), -5);
  // An exact zero makes the result exact, never an overflowing sentinel sum.
  EXPECT_EQ(number(0)->approximateNumberWithSigFigs(1)->exponentOfLastSignificantDigit(), -2147483647);
  // Extreme counts are clamped.
  EXPECT_EQ(number(1e-300)->approximateNumberWithSigFigs(2147483646)->exponentOfLastSignificantDigit(), -2147483647);
  // 300 + 2147483647 + 1 does not fit in an int, so the result stops at the largest one.
  EXPECT_EQ(number(1e300)->approximateNumberWithSigFigs(-2147483647)->exponentOfLastSignificantDigit(), 2147483647);
}

// The last initialiser inverts exponentOfLastSignificantDigit: figures = exponent - e + 1, so 1234
// with e = 2 has 3 - 2 + 1 = 2 figures and with e = 0 has 4. An exponent of -2147483647 means
// exact and maps to 2147483647. Made without a count, an approximate number has 0 figures.
TEST_F(EngineTest, ApproximateNumberInitialisers) {
  auto n = number(1234);
  EXPECT_EQ(alloc<ApproximateNumber>()->initWithNumber(n)->sigFigs(), 0);
  EXPECT_EQ(alloc<ApproximateNumber>()->initWithNumberSigFigs(n, 4)->number(), ComplexDouble(1234, 0));
  EXPECT_EQ(ApproximateNumber::numberWithComplex({1, 0})->sigFigs(), 0);
  struct Case {
    double value;
    int e;
    int sigFigs;
  } cases[] = {
      {1234, 2, 2},
      {1234, 0, 4},
      {0.0012, -5, 3},
      {1234, -2147483647, 2147483647},
      {0, 3, 2147483647},                // zero stays exact
      {1e300, -2147483646, 2147483647},  // clamped
      {1e-300, 2147483646, -2147483647},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(alloc<ApproximateNumber>()->initWithNumberExponentOfLastSignificantDigit(number(c.value), c.e)->sigFigs(),
              c.sigFigs)
        << c.value << " " << c.e;
  }
}

TEST_F(EngineTest, ApproximateNumberTexts) {
  // Zeros are added until the text shows the requested figures, but digits are not cut: 123.456
  // with two figures keeps all six.
  EXPECT_EQ(number(2.5)->approximateNumberWithSigFigs(3)->displayStringValue(), "2.50");
  EXPECT_EQ(number(0.0012)->approximateNumberWithSigFigs(3)->displayStringValue(), "0.00120");
  EXPECT_EQ(number(123.456)->approximateNumberWithSigFigs(2)->displayStringValue(), "123.456");
  EXPECT_EQ(Number::numberWithComplex({3, -4})->approximateNumberWithSigFigs(2)->displayStringValue(), "3-4i");

  // The index is the zero-based position of the last counted digit, skipping leading zeros, signs,
  // commas and points. In 0.00120 the digits 1, 2, 0 stand at 4, 5 and 6, so three figures give 6.
  // Exponent digits do not count, so 1.2E+05 has too few for three, and -1 says that no such digit
  // exists.
  struct Case {
    const char* text;
    int sigFigs;
    long index;
  } cases[] = {
      {"0.00120", 3, 6}, {"2.50", 3, 3},       {"1,234.5", 2, 2}, {"-0.05", 1, 4}, {"1.2E+05", 3, -1},
      {"100", 2, 1},     {"undefined", 1, -1}, {"0", 1, -1},      {"12", 0, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(TokenAttributedText::significantDigitIndex(c.text, c.sigFigs), c.index) << c.text;
}

// One number object is shown under changing settings, so a cached text would fail. The changes add
// up and their order matters: two decimals give 12345.57, then five integer digits exceed the
// limit of 3 and force 1.23E+04, and the last line still uses the two digits for 2.00.
TEST_F(EngineTest, ModelSettingsAreReadOnEveryCall) {
  auto n = number(12345.56789);
  EXPECT_EQ(n->displayStringValue(), "12,345.56789");
  context->setCommasInNumbers(false);
  context->setDisplayDigits(2);
  EXPECT_EQ(n->displayStringValue(), "12345.57");
  context->setMaxDigitsForDecimalNotation(3);
  EXPECT_EQ(n->displayStringValue(), "1.23E+04");
  context->setTrailingZeroes(true);
  EXPECT_EQ(number(2)->displayStringValue(), "2.00");
}

// The key names are part of the stored format, so renaming one would make existing archives
// unreadable. The imaginary key is written for 2+3i but left out for a real number, and decoding
// must then take 0 for it.
TEST_F(EngineTest, NumberArchiveKeys) {
  MemoryCoder complex;
  number(2, 3)->encodeWithCoder(complex);
  EXPECT_EQ(complex.values.size(), 2u);
  EXPECT_EQ(complex.decodeDoubleForKey("NumberDouble"), 2);
  EXPECT_EQ(complex.decodeDoubleForKey("NumberImaginary"), 3);
  EXPECT_EQ(cast<Number>(alloc<Number>()->initWithCoder(complex))->number(), ComplexDouble(2, 3));

  MemoryCoder real;
  auto seven = withForm(7, "toFraction");
  seven->encodeWithCoder(real);
  EXPECT_EQ(real.values.size(), 1u);  // no imaginary key, and no attributes
  EXPECT_FALSE(real.containsValueForKey("NumberImaginary"));
  auto decoded = cast<Number>(alloc<Number>()->initWithCoder(real));
  EXPECT_EQ(decoded->number(), ComplexDouble(7, 0));
  // The form attribute set before encoding is gone, so the decoded number displays in the ordinary
  // way.
  EXPECT_EQ(decoded->existingAttributeDictionary(), nullptr);

  // Significant figures are not archived: a decoded one behaves as the exact value it holds.
  MemoryCoder approximate;
  number(2.5)->approximateNumberWithSigFigs(3)->encodeWithCoder(approximate);
  EXPECT_EQ(approximate.values.size(), 1u);
  auto back = cast<ApproximateNumber>(alloc<ApproximateNumber>()->initWithCoder(approximate));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->sigFigs(), 2147483647);
  EXPECT_EQ(back->displayStringValue(), "2.5");
  EXPECT_EQ(back->exponentOfLastSignificantDigit(), -2147483647);
}

}  // namespace
