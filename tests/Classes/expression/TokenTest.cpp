/*
 * Checks single tokens: whether a text is a number or part of one, how a key's text becomes
 * tokens, what a token shows, and how it is copied and archived. The grammar tests need text
 * alone, while the others run in EngineTest, whose context supplies the names for @k constants.
 * Trailing commas connect several tests: tokenArrayWithString splits them off and notes their
 * number in the commas attribute, toKeypressParamText puts them back, and copies and archives must
 * carry that attribute along.
 */
#include <gtest/gtest.h>

#include "Classes/expression/ExpressionListNaming.h"
#include "Classes/expression/NSString_HXNumberAdditions.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/expression/EngineTestSupport.h"

using engine_test::EngineTest;
using engine_test::MemoryCoder;
using engine_test::texts;
using namespace NSString_HXNumberAdditions;

namespace {

// Two named constants, then one without a name.
class ConstantNames : public ExpressionListNaming {
 public:
  NSInteger count() const override { return 3; }
  // The index is zero-based and goes straight into the array, so it must be from 0 to count() - 1.
  // An empty entry falls back to k and the one-based number, so index 2 gives k3.
  std::string fullFunctionNameWithIndex(NSInteger index) const override {
    const char* names[] = {"g", "c", ""};
    return names[index][0] ? names[index] : "k" + std::to_string(index + 1);
  }
};

// Numeric covers texts that are still being typed, so a point, E, E- and sig pass on their own.
// One point is allowed, and none in the exponent, so 1.2.3 and 1E2.5 fail. A minus is accepted
// directly after the E and nowhere else, which makes -3 an operator and a number, not one numeric
// text.
TEST(TokenGrammar, NumericTokenTexts) {
  struct Case {
    const char* text;
    bool numeric;
  } cases[] = {
      {"12.5", true},   {".", true},    {"E", true},          {"1E-3", true},   {"12sig5", true},
      {"sig", true},    {"E-", true},   {"0.00120sig", true}, {"5E2", true},    {"1.2.3", false},
      {"1E2E3", false}, {"-3", false},  {"", false},          {"1E2.5", false}, {"E-E", false},
      {"si", false},    {"1e3", false}, {"12 ", false},       {"π", false},     {"1E--3", false},
  };
  for (const auto& c : cases) EXPECT_EQ(hxIsDecimalNumberOrPortion(c.text), c.numeric) << c.text;
  EXPECT_EQ(Token::tokenWithString("3.2sig")->isNumeric(), true);
}

// A keypress is one digit, the point, E or a whole sig. The minus is not among them, so this test
// alone cannot recognize the minus in 1E-3.
TEST(TokenGrammar, KeypressesOfANumber) {
  for (const char* text : {"0", "9", ".", "E", "sig"}) EXPECT_TRUE(hxCouldBeKeypressInDecimalNumber(text)) << text;
  for (const char* text : {"", "-", "12", "e", "sig5", "i"})
    EXPECT_FALSE(hxCouldBeKeypressInDecimalNumber(text)) << text;
  // The prefix is the single keypress that the text starts with: sigma gives sig and 7x gives 7.
  // Text that starts with something else, or is empty, gives no value.
  EXPECT_EQ(hxPrefixThatCouldBeKeypressInDecimalNumber(""), std::nullopt);
  EXPECT_EQ(hxPrefixThatCouldBeKeypressInDecimalNumber("sigma"), "sig");
  EXPECT_EQ(hxPrefixThatCouldBeKeypressInDecimalNumber("7x"), "7");
  EXPECT_EQ(hxPrefixThatCouldBeKeypressInDecimalNumber("x7"), std::nullopt);
  // With the last argument true, zeroes before the first other digit are skipped: 0.00120sig
  // leaves 1, 2 and 0, which makes 3. The last marker sets the end, so 1sig2sig counts both
  // digits. Without a marker the answer is NSNotFound, not a count of the whole text.
  EXPECT_EQ(hxNumberOfDigitsBeforeLastOccurrenceOfIgnoreLeadingZeroes("0.00120sig", "sig", true), 3);
  EXPECT_EQ(hxNumberOfDigitsBeforeLastOccurrenceOfIgnoreLeadingZeroes("1sig2sig", "sig", true), 2);
  EXPECT_EQ(hxNumberOfDigitsBeforeLastOccurrenceOfIgnoreLeadingZeroes("12", "sig", true), NSNotFound);
  // This count ends at the first marker and includes leading zeroes: before it, 0.01 has the
  // digits 0, 0 and 1, which makes 3.
  EXPECT_EQ(qvNumberOfDigitsBeforeFirstOccurrenceOf("0.01sig2sig", "sig"), 3);
  EXPECT_EQ(qvNumberOfDigitsBeforeFirstOccurrenceOf("12", "sig"), NSNotFound);
}

TEST_F(EngineTest, KeyTextsSplitTheirTrailingCommas) {
  struct Case {
    const char* key;
    std::vector<std::string> tokens;
    long commas;
  } cases[] = {
      {"max(,,", {"max(", ",", ","}, 2},
      {"sin(", {"sin("}, 0},
      {"nroot(,", {"nroot(", ","}, 1},
      {",", {","}, 0},  // the comma key: its "," token, no empty token before it
      {"", {}, 0},
  };
  for (const auto& c : cases) {
    auto array = Token::tokenArrayWithString(c.key);
    EXPECT_EQ(texts(array), c.tokens) << c.key;
    // The attribute sits on the first token and lets the key text be rebuilt: max( with a count of
    // 2 gives max(,, again. The rows with a count of 0 skip this, and the empty key has no first
    // token to ask.
    if (c.commas > 0) {
      auto first = array->objectAtIndex<Token>(0);
      EXPECT_EQ(first->attributeIntegerForKey("commas"), c.commas);
      EXPECT_EQ(first->toKeypressParamText(), c.key);
    }
  }
  EXPECT_EQ(Token::tokenWithString("sin(")->toKeypressParamText(), "sin(");
  // A count read from an archive is not trusted blindly.
  auto odd = Token::tokenWithString("f(");
  // A negative count adds no commas, so the text stays f(.
  odd->setAttributeForKey(NSNumber::numberWithInt(-4), "commas");
  EXPECT_EQ(odd->toKeypressParamText(), "f(");
}

// The result depends on the kind of object: a string is split like a key text, an array is copied
// into a new mutable one, and another object, such as the number 3, is wrapped unchanged in an
// array of one.
TEST_F(EngineTest, TokenArraysFromObjects) {
  EXPECT_EQ(texts(Token::tokenArrayWithObject(NSString::stringWithString("max(,,"))),
            (std::vector<std::string>{"max(", ",", ","}));
  auto source = engine_test::tokens({"1", "2"});
  auto copied = Token::tokenArrayWithObject(source);
  // The pointers must differ, so that editing the returned array leaves the caller's own array as
  // it was.
  EXPECT_NE(copied, source);
  EXPECT_EQ(texts(copied), texts(source));
  EXPECT_TRUE(copied->isKindOfClass<NSMutableArray>());
  auto other = NSNumber::numberWithInt(3);
  auto single = Token::tokenArrayWithObject(other);
  ASSERT_EQ(single->count(), 1u);
  EXPECT_EQ(single->objectAtIndex<NSObject>(0), other);
}

TEST_F(EngineTest, TokenInputDisplayTexts) {
  // Constants are looked up by a one-based number, so @k1 takes index 0 and shows g. Numbers
  // outside the list, such as 0 and 51, and endings that are negative, too large or no number show
  // k followed by the text as typed. A definition such as c=3 shows the part before the equals
  // sign, but a lone = has no such part and stays.
  context->setConstantNames(std::make_shared<ConstantNames>());
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"c=3", "c"},  {"=", "="},      {"π", "π"},    {"sin(", "sin("}, {"G=6.674(3)", "G"},
      {"@k1", "g"},  {"@k2", "c"},    {"@k3", "k3"},  // an unnamed constant
      {"@k0", "k0"}, {"@k51", "k51"}, {"@k", "k"},   {"@k-1", "k-1"},  {"@k99999999999", "k99999999999"},
      {"@kx", "kx"}, {"", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(Token::tokenWithString(c.text)->toInputDisplayString(), c.shown) << c.text;

  // With no constant list every constant shows its unnamed form.
  context->setConstantNames(nullptr);
  EXPECT_EQ(Token::tokenWithString("@k2")->toInputDisplayString(), "k2");
  // The two characters @k are enough, with or without a number after them; @ or k2 alone is not.
  EXPECT_TRUE(Token::tokenWithString("@k")->isUserDefinedConstant());
  EXPECT_FALSE(Token::tokenWithString("@")->isUserDefinedConstant());
  EXPECT_FALSE(Token::tokenWithString("k2")->isUserDefinedConstant());
}

TEST_F(EngineTest, TokenFlags) {
  // A function name gets its closing parenthesis for the list, while a plain ( is no function and
  // stays as it is.
  EXPECT_EQ(Token::tokenWithString("sin(")->functionListDisplayString(), "sin()");
  EXPECT_EQ(Token::tokenWithString("(")->functionListDisplayString(), "(");
  EXPECT_EQ(Token::tokenWithString("c=3")->functionListDisplayString(), "c");
  EXPECT_TRUE(Token::tokenWithString("sig")->isLoneSigFigMarker());
  EXPECT_TRUE(Token::tokenWithString("sig")->cursorShouldIgnore());
  EXPECT_FALSE(Token::tokenWithString("2sig")->cursorShouldIgnore());
  EXPECT_EQ(Token::cursorToken()->internalRepresentation(), "_");
  EXPECT_FALSE(Token::tokenWithString("")->isNonempty());
  EXPECT_TRUE(Token::tokenWithString("x")->isEqualToToken(Token::tokenWithString("x").get()));
  EXPECT_FALSE(Token::tokenWithString("x")->isEqualToToken(nullptr));
  // The form of the text does not settle eligibility: sqrt( is refused though sin( and ln( are
  // accepted, and z is refused though t is accepted.
  for (const char* text : {"7", ".", "π", "z", "sqrt(", "≥", "<", "^"}) {
    EXPECT_FALSE(Token::tokenWithString(text)->isEligibleForCustomKey()) << text;
  }
  for (const char* text : {"sin(", "@k1", "t", "N", "ln("}) {
    EXPECT_TRUE(Token::tokenWithString(text)->isEligibleForCustomKey()) << text;
  }
}

TEST_F(EngineTest, TokenCopyHasItsOwnAttributes) {
  // Copying a token without attributes must not create a dictionary. Once there is one, the copy
  // needs its own: setting 5 on the copy leaves the original at 2.
  auto token = Token::tokenWithString("max(");
  EXPECT_EQ(cast<Token>(token->copy())->existingAttributeDictionary(), nullptr);
  token->setAttributeForKey(NSNumber::numberWithInt(2), "commas");
  auto copied = cast<Token>(token->copy());
  EXPECT_EQ(copied->internalRepresentation(), "max(");
  EXPECT_EQ(copied->attributeIntegerForKey("commas"), 2);
  copied->setAttributeForKey(NSNumber::numberWithInt(5), "commas");
  EXPECT_EQ(token->attributeIntegerForKey("commas"), 2);
}

TEST_F(EngineTest, TokenArchiveKeys) {
  auto token = Token::tokenWithString("max(");
  token->setAttributeForKey(NSNumber::numberWithInt(2), "commas");
  MemoryCoder coder;
  token->encodeWithCoder(coder);
  // These are ASSERT checks because the decoded text is dereferenced just below, and a missing
  // value would crash the test instead of failing it.
  ASSERT_TRUE(coder.containsValueForKey("InternalRepresentation"));
  ASSERT_TRUE(coder.containsValueForKey("attributeDictionary"));
  EXPECT_EQ(coder.decodeObjectForKey("InternalRepresentation")->description(), "max(");

  auto decoded = cast<Token>(alloc<Token>()->initWithCoder(coder));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(decoded->internalRepresentation(), "max(");
  EXPECT_EQ(decoded->toKeypressParamText(), "max(,,");

  // A token written without attributes reads back without a dictionary; a missing text is empty.
  MemoryCoder plain;
  Token::tokenWithString("7")->encodeWithCoder(plain);
  EXPECT_EQ(plain.decodeObjectForKey("attributeDictionary"), nullptr);
  EXPECT_EQ(cast<Token>(alloc<Token>()->initWithCoder(plain))->existingAttributeDictionary(), nullptr);
  MemoryCoder empty;
  EXPECT_EQ(cast<Token>(alloc<Token>()->initWithCoder(empty))->internalRepresentation(), "");

  // An archived immutable dictionary becomes the token's own mutable one.
  MemoryCoder immutable;
  immutable.encodeObjectForKey(NSString::stringWithString("f("), "InternalRepresentation");
  immutable.encodeObjectForKey(NSDictionary::dictionaryWithEntries({{"commas", NSNumber::numberWithInt(1)}}),
                               "attributeDictionary");
  auto fromImmutable = cast<Token>(alloc<Token>()->initWithCoder(immutable));
  // Changing the count from 1 to 3 works only on a mutable dictionary, and the three commas in the
  // rebuilt text show that the new value is the one read.
  fromImmutable->setAttributeForKey(NSNumber::numberWithInt(3), "commas");
  EXPECT_EQ(fromImmutable->toKeypressParamText(), "f(,,,");
}

}  // namespace
