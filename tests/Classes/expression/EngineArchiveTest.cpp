/*
 * Checks that tokens, token lists and numbers come back from a keyed archive with their contents,
 * and that they are written under the expected keys. Whole objects go through roundTrip, while
 * topLevelOf exposes the keys of a single object. The last test builds an archive by hand in the
 * older layout and reads it with the current TokenList.
 */
#include <gtest/gtest.h>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/TokenList.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/expression/EngineTestSupport.h"
#include "tests/support/RoundTrip.h"

using engine_test::EngineTest;
using engine_test::texts;
using engine_test::tokens;
using Texts = std::vector<std::string>;

namespace {

// The keys an object writes, read back from a real archive's top level.
Ref<NSKeyedUnarchiver> topLevelOf(const NSObject& object) {
  // Calling encodeWithCoder directly, rather than encoding the object under a key, puts its own
  // keys at the top level, where the reader can query them. Encoding must be finished before the
  // data is taken.
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  object.encodeWithCoder(*archiver);
  archiver->finishEncoding();
  return alloc<NSKeyedUnarchiver>()->initForReadingWithData(archiver->encodedData());
}

TEST_F(EngineTest, TokensAndTokenListsSurviveTheArchive) {
  // This text makes three tokens; the two insertions below bring the list to the five counted
  // after the round trip.
  auto keyed = Token::tokenArrayWithString("max(,,");
  auto list = alloc<TokenList>()->initWithTokenArray(keyed);
  list->insertTokenAtIndex(Token::tokenWithString("2"), 1);
  list->insertTokenAtIndex(Number::numberWithComplex({2, 3}), 2);
  list->setAttributeForKey(NSString::stringWithString("guess"), "toInputDisplayString");

  auto back = roundTrip<TokenList>(list);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->count(), 5);
  EXPECT_EQ(texts(back->tokenArray()), texts(list->tokenArray()));
  // The first token must still know the whole keypress text, commas included, and not just its own
  // part.
  EXPECT_EQ(cast<Token>(back->tokenAtIndex(0))->toKeypressParamText(), "max(,,");
  auto value = cast<Number>(back->tokenAtIndex(2));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->number(), ComplexDouble(2, 3));
  EXPECT_EQ(back->toInputDisplayString(), "guess");
  back->tokenArray()->addObject(Token::tokenWithString(")"));  // its own, mutable array
  EXPECT_EQ(back->count(), 6);

  // Key names are part of the stored format. Their spelling has to stay exactly as it is,
  // "EWTAAtributeDictionary" included, or archives already written would lose those values.
  auto tokenKeys = topLevelOf(*Token::tokenArrayWithString("f(,")->objectAtIndex<Token>(0));
  EXPECT_TRUE(tokenKeys->containsValueForKey("InternalRepresentation"));
  EXPECT_TRUE(tokenKeys->containsValueForKey("attributeDictionary"));
  auto listKeys = topLevelOf(*list);
  EXPECT_TRUE(listKeys->containsValueForKey("TokenArrayKey"));
  EXPECT_TRUE(listKeys->containsValueForKey("EWTAAtributeDictionary"));
}

TEST_F(EngineTest, NumbersSurviveTheArchive) {
  auto complex = roundTrip<Number>(Number::numberWithComplex({2, 3}));
  ASSERT_TRUE(complex);
  EXPECT_EQ(complex->number(), ComplexDouble(2, 3));

  auto seven = Number::numberWithComplex({7, 0});
  auto keys = topLevelOf(*seven);
  // A real number writes no imaginary key, so reading must take a missing one as 0.
  EXPECT_EQ(keys->decodeDoubleForKey("NumberDouble"), 7);
  EXPECT_FALSE(keys->containsValueForKey("NumberImaginary"));
  EXPECT_EQ(roundTrip<Number>(seven)->number(), ComplexDouble(7, 0));

  // An "ans" with significant figures comes back as the exact value it holds.
  auto approximate = roundTrip<ApproximateNumber>(Number::numberWithComplex({2.5, 0})->approximateNumberWithSigFigs(3));
  ASSERT_TRUE(approximate);
  // The 3 significant figures are not restored: the count comes back as the largest 32-bit
  // integer, while the value 2.5 is kept.
  EXPECT_EQ(approximate->sigFigs(), 2147483647);
  EXPECT_EQ(approximate->number(), ComplexDouble(2.5, 0));
}

TEST_F(EngineTest, OldArchivesOfPlainStrings) {
  // An old token list held its tokens as plain strings.
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  // Strings are stored straight under the list's array key, with no attribute dictionary, so the
  // reader has to cope with its absence.
  archiver->encodeObjectForKey(
      NSArray::arrayWithObjects(
          {NSString::stringWithString("2"), NSString::stringWithString("+"), NSString::stringWithString("c=3")}),
      "TokenArrayKey");
  archiver->finishEncoding();
  auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithData(archiver->encodedData());
  // The keys lie at the top level with no enclosing object, so initWithCoder is called on the
  // reader itself.
  auto list = cast<TokenList>(alloc<TokenList>()->initWithCoder(*reader));
  ASSERT_TRUE(list);
  EXPECT_EQ(list->toInputDisplayString(), "2+c");
  // Only the display shortens "c=3" to "c"; the token made from the string keeps its full text.
  EXPECT_EQ(texts(list->tokenArray()), (Texts{"2", "+", "c=3"}));
}

}  // namespace
