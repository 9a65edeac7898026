/*
 * Checks which character of a displayed number is underlined to mark its last significant digit.
 * Every test turns an attributed string into plain text plus a list of underlined positions, then
 * compares both. The same rule is followed through single tokens, token lists, mixed arrays and
 * approximate numbers, where text placed before a number shifts the position.
 */
#include <gtest/gtest.h>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/NSArray_ToDisplayString.h"
#include "Classes/expression/TokenList.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "tests/Classes/expression/EngineTestSupport.h"

using engine_test::EngineTest;
using engine_test::tokens;

namespace {

struct Shown {
  std::string text;
  std::vector<long> underlined;
};

// Reads the underline attribute one character at a time, so a run of several characters would show
// up as several positions. A null string becomes "<nil>", which keeps a failure readable instead
// of dereferencing null.
Shown shown(const Ref<NSAttributedString>& attributed) {
  Shown result;
  if (!attributed) return {"<nil>", {}};
  result.text = attributed->string();
  for (NSUInteger i = 0; i < attributed->length(); ++i) {
    auto style = cast<NSNumber>(attributed->attributeAtIndexEffectiveRange(NSUnderlineStyleAttributeName, i, nullptr));
    // A character without the attribute gives no style object, so the null test has to come first.
    if (style && style->intValue() == 1) result.underlined.push_back(static_cast<long>(i));
  }
  return result;
}

// Positions count from 0 in the text left after the marker is removed: in "12sig5" the marker
// follows the 2, so position 1 of "125" is underlined.
TEST_F(EngineTest, NumberTokensUnderlineTheirLastSignificantDigit) {
  struct Case {
    const char* token;
    const char* text;
    std::vector<long> underlined;
  } cases[] = {
      {"0.00120sig", "0.00120", {6}},
      {"12sig5", "125", {1}},
      {"1sig2sig3", "123", {1}},  // the last marker counts
      {"sig", "", {}},            // nothing stands before it
      {"2.5", "2.5", {}},
      {"sin(", "sin(", {}},  // not a number: its display text
      {"c=3", "c", {}},
  };
  for (const auto& c : cases) {
    auto result = shown(Token::tokenWithString(c.token)->attributedInputDisplayStringValue());
    EXPECT_EQ(result.text, c.text) << c.token;
    EXPECT_EQ(result.underlined, c.underlined) << c.token;
  }
}

TEST_F(EngineTest, ATokenListShowsATypedNumberAsOneUnderlinedRun) {
  auto list = alloc<TokenList>()->initWithTokenArray(tokens({"2", "+", "0", ".", "0", "1", "2", "0", "sig", "x"}));
  auto result = shown(list->attributedInputDisplayStringValue());
  EXPECT_EQ(result.text, "2+0.0120x");
  // The typed digits are separate tokens, yet only the final 0 is marked: "2+" takes positions 0
  // and 1, and "0.0120" runs from 2 to 7.
  EXPECT_EQ(result.underlined, (std::vector<long>{7}));
  // The plain text agrees, without the marker.
  EXPECT_EQ(list->toInputDisplayString(), "2+0.0120x");

  auto withValue = tokens({"("});
  withValue->addObject(Number::numberWithComplex({2.5, 0})->approximateNumberWithSigFigs(3));
  withValue->addObject(NSString::stringWithString("k=2"));
  auto joined = shown(NSArray_ToDisplayString::attributedInputDisplayStringValue(withValue));
  EXPECT_EQ(joined.text, "((2.50)k");
  // The opening bracket from the array and the one around the value come first, so the 0 of "2.50"
  // lands at position 5.
  EXPECT_EQ(joined.underlined, (std::vector<long>{5}));
}

TEST_F(EngineTest, ApproximateNumbersUnderlineTheirOutput) {
  // Three figures of 0.0012 are 1, 2 and an added 0. The leading zeros do not count, so the
  // underline falls on position 6, or 7 once the input form adds its bracket.
  auto n = Number::numberWithComplex({0.0012, 0})->approximateNumberWithSigFigs(3);
  auto output = shown(n->attributedOutputDisplayStringValue());
  EXPECT_EQ(output.text, "0.00120");
  EXPECT_EQ(output.underlined, (std::vector<long>{6}));
  auto input = shown(n->attributedInputDisplayStringValue());
  EXPECT_EQ(input.text, "(0.00120)");
  EXPECT_EQ(input.underlined, (std::vector<long>{7}));
  // The attributed input text keeps the zero the plain input text drops.
  EXPECT_EQ(n->toInputDisplayString(), "(0.0012)");

  // In scientific notation the exponent is never examined.
  auto big = Number::numberWithComplex({1.5e20, 0})->approximateNumberWithSigFigs(3);
  auto science = shown(big->attributedOutputDisplayStringValue());
  EXPECT_EQ(science.text, "1.50E+20");
  // The third figure of 1.50 is at position 3, counting the decimal point.
  EXPECT_EQ(science.underlined, (std::vector<long>{3}));
  // More figures than the text shows: nothing is underlined.
  auto tooMany = shown(
      Number::numberWithComplex({2.5, 0})->approximateNumberWithSigFigs(40)->attributedOutputDisplayStringValue());
  EXPECT_EQ(tooMany.text, "2.500000000000");
  EXPECT_TRUE(tooMany.underlined.empty());

  // An exact number's output is its plain text.
  auto exact = shown(Number::numberWithComplex({12345, 0})->attributedOutputDisplayStringValue());
  EXPECT_EQ(exact.text, "12,345");
  EXPECT_TRUE(exact.underlined.empty());
}

}  // namespace
