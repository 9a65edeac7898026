/*
 * Checks the texts shown to the user for values and for typed input. Doubles are first turned into
 * a numerator and denominator dictionary, which is then written as a plain or mixed fraction;
 * complex values and decimals are formatted under the settings of the installed engine context.
 * Token texts are shortened for display, with constant names looked up through the context. Tests
 * that depend on those settings use the EngineTest fixture, which gives each a fresh context, so
 * changes made in one do not reach the next.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Classes/expression/ExpressionListNaming.h"
#include "Classes/expression/FractionText.h"
#include "Classes/expression/NSArray_ToDisplayString.h"
#include "Classes/expression/NSString_ToDisplayString.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/expression/EngineTestSupport.h"

using engine_test::EngineTest;
using engine_test::StdoutCapture;
using namespace NSString_ToDisplayString;

namespace {

const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

// Returns "none" when no fraction was found, so that one table can hold both outcomes.
std::string fractionText(double x) {
  auto fraction = fractionFromDouble(x);
  return hasFraction(fraction) ? fractionString(fraction) : "none";
}

// The table pins the limits of the search: 1/10000 is found but 1/10001 is not, and 1e8 is found
// but 2e8 is not. Closeness matters too: 0.3333333 becomes 1/3, while 0.333 stays 333/1000. Exact
// 0 has no fraction, although 1e-12 gives 0/1.
TEST(ContinuedFraction, FractionsOfDoubles) {
  struct Case {
    double x;
    const char* text;
  } cases[] = {
      {0.75, "3/4"},
      {-2.5, "-5/2"},
      {2, "2"},
      {0, "none"},
      {2e8, "none"},
      {0.125, "1/8"},
      {0.1234567891, "10/81"},
      {0.333, "333/1000"},
      {0.3333333, "1/3"},
      {0.1 + 0.2, "3/10"},
      {22.0 / 7, "22/7"},
      {3.141592653589793, "none"},
      {0.7071067811865476, "none"},
      {1e-5, "none"},
      {1e-12, "0"},  // a tiny value is 0/1
      {-1e-13, "0"},
      {1e-10, "none"},
      {kNaN, "none"},
      {kInf, "none"},
      {-kInf, "none"},
      {1e8, "100000000"},
      {99999999.5, "199999999/2"},
      {1.0 / 9999, "1/9999"},
      {1.0 / 10001, "none"},
      {0.0001, "1/10000"},
  };
  for (const auto& c : cases) EXPECT_EQ(fractionText(c.x), c.text) << c.x;
  // With a fraction found, its value replaces the input; without one, the input comes back
  // unchanged.
  EXPECT_DOUBLE_EQ(fractionValue(0.3333333), 1.0 / 3);
  EXPECT_EQ(fractionValue(3.141592653589793), 3.141592653589793);
}

TEST(ContinuedFraction, FractionAndMixedNumberTexts) {
  // Builds the dictionary by hand, so the texts can be tested on pairs the search would not
  // produce, such as a numerator beyond 32 bits.
  auto make = [](long n, long d) {
    return NSDictionary::dictionaryWithEntries(
        {{"numerator", NSNumber::numberWithInteger(n)}, {"denominator", NSNumber::numberWithInteger(d)}});
  };
  // The mixed form repeats the sign on both parts: -7/4 is -1 and -3/4, hence "-1-3/4". For
  // 123456789012/5 the whole part is 24691357802 and the remainder 2.
  struct Case {
    long n, d;
    const char* fraction;
    const char* mixed;
  } cases[] = {
      {3, 4, "3/4", "3/4"},
      {7, 4, "7/4", "1+3/4"},
      {-7, 4, "-7/4", "-1-3/4"},
      {0, 1, "0", "0"},
      {5, 1, "5", "5"},
      {-3, 4, "-3/4", "-3/4"},
      {123456789012, 5, "123456789012/5", "24691357802+2/5"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(fractionString(make(c.n, c.d)), c.fraction);
    EXPECT_EQ(mixedNumberString(make(c.n, c.d)), c.mixed);
  }
  // Both keys are required; a numerator alone is not read as a whole number.
  auto partial = NSDictionary::dictionaryWithEntries({{"numerator", NSNumber::numberWithInt(1)}});
  EXPECT_FALSE(hasFraction(partial));
  EXPECT_EQ(fractionString(partial), "invalid fraction");
  EXPECT_EQ(mixedNumberString(NSDictionary::dictionary()), "invalid fraction");
  EXPECT_EQ(fractionString(nullptr), "invalid fraction");

  // The flag picks the mixed form. An imaginary part of 1e-12 is ignored, but 1e-3 means there is
  // no fraction to show.
  EXPECT_EQ(fractionDisplayString({1.75, 0}, true), "1+3/4");
  EXPECT_EQ(fractionDisplayString({1.75, 1e-12}, false), "7/4");
  EXPECT_EQ(fractionDisplayString({1.75, 1e-3}, false), std::nullopt);
  EXPECT_EQ(fractionDisplayString({3.141592653589793, 0}, false), std::nullopt);
}

// A part of 1e-13 disappears beside a much larger one, but two parts of that size both show. A
// unit imaginary part is written without its 1, NaN in either part gives "undefined", and
// thousands are grouped from five digits on, so 1234 has no comma.
TEST_F(EngineTest, ComplexValueTexts) {
  struct Case {
    double re, im;
    const char* text;
  } cases[] = {
      {5, 1e-13, "5"},  // rounded away
      {5, 1e-3, "5+0.001i"},
      {3, -4, "3-4i"},
      {0.5, 1, "0.5+i"},
      {0, 2, "2i"},
      {0, -1, "-i"},
      {0, 1, "i"},
      {1e-13, 2, "2i"},  // the real part counts as 0
      {-2, -0.5, "-2-0.5i"},
      {1e-13, 1e-13, "1E-13+1E-13i"},
      {kNaN, 1, "undefined"},
      {1, kNaN, "undefined"},
      {kNaN, 0, "undefined"},
      {12345, 67890, "12,345+67,890i"},
      {1234, 5678, "1234+5678i"},
      {2, 0, "2"},
      {-0.0, 0, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(displayStringWithComplex({c.re, c.im}), c.text) << c.re << " " << c.im;
  // With no rounding, every non-zero part shows.
  context->setRoundSmallPartsOfComplexNumbers(false);
  EXPECT_EQ(context->complexRoundingThreshold(), 0);
  EXPECT_EQ(displayStringWithComplex({5, 1e-13}), "5+1E-13i");
}

// The two functions apply different tests. The first wants an equals sign and a single character
// in the closing parentheses, so "a=b(x)" passes and "G=6.674(32)" does not. The second strips
// digits in parentheses even from "6.674(3)", which has no equals sign.
TEST(StringDisplay, UncertainFinalDigit) {
  struct Case {
    const char* text;
    bool uncertain;
    const char* deleted;
  } cases[] = {
      {"G=6.674(3)", true, "G=6.674"},
      {"G=6.674(32)", false, "G=6.674"},
      {"6.674(3)", false, "6.674"},
      {"=(3)", true, "=(3)"},  // four characters: nothing is deleted from so short a text
      {"a=(3)", true, "a="},
      {"a=b(x)", true, "a=b(x)"},
      {"(3)", false, "(3)"},
      {"μ=1.2(5)", true, "μ=1.2"},
      {"", false, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(isConstantWithUncertainFinalDigit(c.text), c.uncertain) << c.text;
    EXPECT_EQ(mutableStringWithUncertaintyDeleted(c.text), c.deleted) << c.text;
  }
}

// A name is cut before its equals sign unless nothing precedes it, and text before an @ is
// dropped, so "x@k1" shows as "@k1".
TEST(StringDisplay, InputTextsOfPlainStrings) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"c=3", "c"}, {"=", "="}, {"x@k1", "@k1"}, {"@k1", "@k1"}, {"π", "π"}, {"θ@", "@"}, {"sin(", "sin("},
  };
  for (const auto& c : cases) EXPECT_EQ(toInputDisplayString(c.text), c.shown) << c.text;
}

// Stands in for the constants list. Token @k1 is counted from one and asks for index 0, which
// gives "g".
class TwoConstants : public ExpressionListNaming {
 public:
  NSInteger count() const override { return 2; }
  std::string fullFunctionNameWithIndex(NSInteger index) const override { return index == 0 ? "g" : "k2"; }
};

TEST_F(EngineTest, TokenArrayInputText) {
  context->setConstantNames(std::make_shared<TwoConstants>());
  EXPECT_EQ(NSArray_ToDisplayString::toInputDisplayString(engine_test::tokens({"2", "+", "@k1"})), "2+g");
  // Nested arrays, strings and numbers show; other objects add nothing.
  auto items = engine_test::tokens({"(", "sig"});
  items->addObject(NSArray::arrayWithObjects({Token::tokenWithString("c=3"), NSString::stringWithString("x")}));
  items->addObject(NSNumber::numberWithInt(5));
  items->addObject(Token::tokenWithString(")"));
  // "c=3" and "x" inside the nested array show as "c" and "x"; "sig" and the NSNumber leave no
  // text.
  EXPECT_EQ(NSArray_ToDisplayString::toInputDisplayString(items), "(cx)");
  EXPECT_EQ(NSArray_ToDisplayString::toInputDisplayString(nullptr), "");
}

TEST_F(EngineTest, DoubleTextsFollowTheModel) {
  // By default eleven significant digits are kept: five before the point and six after.
  EXPECT_EQ(displayStringWithDouble(12345.6789012), "12,345.678901");
  EXPECT_EQ(displayStringWithDoubleSigFigs(2, 3), "2.00");
  context->setDisplayDigits(3);
  context->setMaxDigitsForDecimalNotation(2);
  // Five digits before the point exceed the limit of 2, so the value switches to an exponent, with
  // three digits after the point.
  EXPECT_EQ(displayStringWithDouble(12345.6789012), "1.235E+04");
}

}  // namespace
