/*
 * Exercises a token list and the helpers that work on token arrays: joining number keypresses,
 * finding the array index of a cursor position, counting parentheses, producing display text,
 * caching the parsed expression and archiving. The tests are largely tables of small cases that
 * build arrays with tokens() and read them back with texts(), so expected results are plain
 * strings. listOf wraps such an array in a TokenList that shares it, so adding to tokenArray()
 * changes the list itself. Where a problem should be reported, a StdoutCapture has to exist before
 * the call and is asked afterwards. The random test at the end checks merging by its properties
 * instead of by fixed answers.
 */
#include <gtest/gtest.h>

#include <random>

#include "Classes/expression/EmptyExpression.h"
#include "Classes/expression/NSArray_HXTokenAdditions.h"
#include "Classes/expression/NSArray_ToDisplayString.h"
#include "Classes/expression/NSMutableArray_StringsToTokens.h"
#include "Classes/expression/NSString_HXParenDepthAdditions.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/TokenList.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/expression/EngineTestSupport.h"

using engine_test::EngineTest;
using engine_test::MemoryCoder;
using engine_test::StdoutCapture;
using engine_test::texts;
using engine_test::tokens;
using Texts = std::vector<std::string>;

namespace {

Ref<TokenList> listOf(const Texts& items) { return alloc<TokenList>()->initWithTokenArray(tokens(items)); }

// A run grows while the next keypress can continue the number. A minus joins just after an E: 1 E
// - 3 becomes 1E-3, 2 - 3 stays three tokens, and the second minus in 2 E - - 3 ends the run. A
// sig marker survives after digits of the mantissa, as in 1sig2, but disappears at the start of a
// run, on its own, or after the E, so 5 E sig 2 gives 5E2.
TEST_F(EngineTest, MergingNumberRuns) {
  struct Case {
    Texts in, out;
  } cases[] = {
      {{"1", "2", ".", "5"}, {"12.5"}},
      {{"1", "E", "-", "3"}, {"1E-3"}},
      {{"2", "-", "3"}, {"2", "-", "3"}},
      {{"1", "sig", "2"}, {"1sig2"}},
      {{"5", "E", "sig", "2"}, {"5E2"}},
      {{"(", "sig", "1", "2", ")"}, {"(", "12", ")"}},
      {{"sig"}, {}},
      {{"2", "x", "3", "."}, {"2", "x", "3."}},
      {{"1", ".", "2", ".", "3"}, {"1.2.3"}},  // each piece is numeric: the run reads as 1.2 later
      {{"-", "5"}, {"-", "5"}},
      {{"E", "-", "2"}, {"E-2"}},
      {{"2", "E", "-", "-", "3"}, {"2E-", "-", "3"}},
      {{}, {}},
  };
  for (const auto& c : cases) {
    auto source = tokens(c.in);
    auto merged = NSArray_HXTokenAdditions::copyTokenArrayWithNumbersCombined(source);
    EXPECT_EQ(texts(merged), c.out);
    EXPECT_EQ(texts(source), c.in);  // the array itself is untouched
  }
  // Items that are not tokens stay where they were and end a run.
  auto mixed = tokens({"1", "2"});
  // The Number 7 separates the keypresses, so 1 and 2 merge to 12, the 7 keeps its place as the
  // same object at index 1, and 3 starts a new run. That leaves three items.
  auto value = Number::numberWithComplex({7, 0});
  mixed->addObject(value);
  mixed->addObject(Token::tokenWithString("3"));
  auto merged = NSArray_HXTokenAdditions::copyTokenArrayWithNumbersCombined(mixed);
  ASSERT_EQ(merged->count(), 3u);
  EXPECT_EQ(merged->objectAtIndex<NSObject>(1), value);
}

// Candidates for removal are tokens whose whole text is sig: the last of them stays and the
// earlier ones go, so 1 sig 2 sig becomes 1 2 sig. The marker inside 3sig belongs to a number
// token and is left in place.
TEST_F(EngineTest, CleanupKeepsTheLastSigMarker) {
  struct Case {
    Texts in, out;
  } cases[] = {
      {{"1", "sig", "2", "sig"}, {"1", "2", "sig"}},
      {{"sig", "sig", "sig"}, {"sig"}},
      {{"1", "2"}, {"1", "2"}},
      {{"3sig", "sig", "+", "sig", "4"}, {"3sig", "+", "sig", "4"}},
  };
  for (const auto& c : cases) {
    auto list = listOf(c.in);
    list->cleanup();
    EXPECT_EQ(texts(list->tokenArray()), c.out);
  }
}

// A cursor position counts the places where the cursor can stop, and a lone sig is not one of
// them. In 1 sig 2 + position 1 lies after the 1 but maps to index 2, past the marker, so a token
// inserted there follows the marker. Position 3 maps to 4, the end of the array.
TEST_F(EngineTest, ArrayIndexOfACursorPosition) {
  auto items = tokens({"1", "sig", "2", "+"});
  struct Case {
    long position, index;
  } cases[] = {{0, 0}, {1, 2}, {2, 3}, {3, 4}};
  for (const auto& c : cases) {
    EXPECT_EQ(NSArray_HXTokenAdditions::hxTokenArrayIndexWithCursorPosition(items, c.position), c.index) << c.position;
  }
  // The four items have three cursor steps, so position 3 is the last valid one. Position 4 still
  // yields a usable index, the end of the array, but is reported.
  StdoutCapture capture;
  EXPECT_EQ(NSArray_HXTokenAdditions::hxTokenArrayIndexWithCursorPosition(items, 4), 4);
  EXPECT_TRUE(capture.reported());
}

// The end is a legal position even with no cursor step before it. Position 0 passes over a lone
// marker to index 1, and in an empty array it is index 0. Neither case may print a report, unlike
// a position beyond the end.
TEST_F(EngineTest, PositionAtTheEndIsNotAFault) {
  StdoutCapture capture;
  EXPECT_EQ(NSArray_HXTokenAdditions::hxTokenArrayIndexWithCursorPosition(tokens({"sig"}), 0), 1);
  EXPECT_EQ(NSArray_HXTokenAdditions::hxTokenArrayIndexWithCursorPosition(tokens({}), 0), 0);
  EXPECT_FALSE(capture.reported());
}

// A function token such as sin( or max( opens a level just as a plain ( does. The max( case opens
// two levels and closes one, so it needs another parenthesis. The reversed pair ) ( counts as
// needing none.
TEST_F(EngineTest, NeedsRightParens) {
  struct Case {
    Texts in;
    bool needs;
  } cases[] = {
      {{"sin(", "2"}, true}, {{"(", "2", ")"}, false}, {{"max(", "(", "1", ")", ",", "2"}, true}, {{")", "("}, false},
      {{}, false},
  };
  for (const auto& c : cases) EXPECT_EQ(listOf(c.in)->needsRightParens(), c.needs);
  // Items that are not tokens do not count.
  auto list = listOf({"2"});
  list->tokenArray()->addObject(Number::numberWithComplex({1, 0}));
  EXPECT_FALSE(list->needsRightParens());
}

// Depth is the number of parentheses open at a character, and a closing one already counts as
// outside the pair it ends. In compose((a,b),c) the comma at 13 has depth 1, the comma at 10 has
// depth 2 and the final parenthesis at 15 has depth 0. In (θ,y) the comma is at 2, though θ takes
// two bytes in UTF-8.
TEST_F(EngineTest, ParenDepthSearch) {
  using namespace NSString_HXParenDepthAdditions;
  struct Case {
    const char* text;
    const char* search;
    int depth;
    NSInteger index;
  } cases[] = {
      {"compose((a,b),c)", ",", 1, 13},
      {"compose((a,b),c)", ")", 0, 15},
      {"compose((a,b),c)", ",", 2, 10},
      {"f(x)", ",", 1, NSNotFound},
      {"(θ,y)", ",", 1, 2},  // indexes count UTF-16 units
      {"", ",", 0, NSNotFound},
  };
  for (const auto& c : cases) EXPECT_EQ(hxIndexOfStringAtParenDepth(c.text, c.search, c.depth), c.index) << c.text;
  // Both ends must match before anything is cut, so (x+1 comes back whole. A single ( cannot serve
  // as both ends and also stays, while () leaves an empty string.
  EXPECT_EQ(hxStringByTrimmingLeadingAndTrailingParens("(x+1)"), "x+1");
  EXPECT_EQ(hxStringByTrimmingLeadingAndTrailingParens("(x+1"), "(x+1");
  EXPECT_EQ(hxStringByTrimmingLeadingAndTrailingParens("()"), "");
  EXPECT_EQ(hxStringByTrimmingLeadingAndTrailingParens("("), "(");
}

TEST_F(EngineTest, InputDisplayTextOfATokenList) {
  // An empty list shows nothing and yields the empty expression.
  auto empty = alloc<TokenList>()->init();
  EXPECT_EQ(empty->toInputDisplayString(), "");
  EXPECT_TRUE(empty->expression()->isEmpty());
  // The two texts differ for an empty list: the input text is blank, but the expression describes
  // itself as [empty].
  EXPECT_EQ(empty->expression()->displayStringValue(), "[empty]");

  // The plain text leaves the significance marker out.
  EXPECT_EQ(listOf({"2", ".", "5", "0", "sig"})->toInputDisplayString(), "2.50");
  // Old archives' plain strings show as input text too.
  auto withString = listOf({"2", "+"});
  // The x directly before the @ is left out, so x@k shows as @k. The string is not treated as a
  // token here: a Token with the text @k would show as k.
  withString->tokenArray()->addObject(NSString::stringWithString("x@k"));
  EXPECT_EQ(withString->toInputDisplayString(), "2+@k");

  // An attribute replaces the text.
  auto game = listOf({"x", "^", "2"});
  game->setAttributeForKey(NSString::stringWithString("f(x) = ?"), "toInputDisplayString");
  EXPECT_EQ(game->toInputDisplayString(), "f(x) = ?");
}

TEST_F(EngineTest, CompositionDisplayText) {
  // The comma at depth 1 separates the two functions. The left part (x+1) loses its outer
  // parentheses and becomes f, the right part sin(x) becomes g, and a carriage return precedes
  // each definition.
  EXPECT_EQ(listOf({"compose(", "(", "x", "+", "1", ")", ",", "sin(", "x", ")", ")"})->toInputDisplayString(),
            "f(g(x)), where \rf(x)= x+1, and \rg(x)= sin(x)");
  // Without its depth-1 comma, or without its closing parenthesis, the text stays as typed.
  for (const Texts& broken : {Texts{"compose(", "x", ")"}, Texts{"compose(", "x", ",", "y"}}) {
    // The fallback is the token texts joined in order, compose(x) and compose(x,y here, together
    // with a report that the composition could not be split.
    StdoutCapture capture;
    auto list = listOf(broken);
    std::string plain;
    for (const auto& t : broken) plain += t;
    EXPECT_EQ(list->toInputDisplayString(), plain);
    EXPECT_TRUE(capture.reported());
  }
}

TEST_F(EngineTest, TheCachedExpressionIsTheSameObjectUntilCleared) {
  auto list = listOf({"7"});
  auto first = list->expression();
  ASSERT_TRUE(first);
  EXPECT_EQ(list->expression(), first);
  // Editing does not drop the cache; the owner clears it.
  list->insertTokenAtIndex(Token::tokenWithString("2"), 1);
  EXPECT_EQ(list->expression(), first);
  list->clearCache();
  auto second = list->expression();
  EXPECT_NE(second, first);
  // The new parse sees 7 and 2 as one number. The value 72 proves that the edit was taken up,
  // which a different pointer alone would not.
  EXPECT_EQ(second->value(), ComplexDouble(72, 0));
  // Resetting has to drop the cached expression along with the tokens; otherwise expression()
  // would still return the object worth 72 instead of an empty one.
  list->reset();
  EXPECT_EQ(list->count(), 0);
  EXPECT_TRUE(list->expression()->isEmpty());
}

TEST_F(EngineTest, EditingOperations) {
  auto list = listOf({"1", "2"});
  // A null token is ignored, so the count stays 2. An empty token is treated differently: it is
  // inserted, but reported.
  list->insertTokenAtIndex(nullptr, 0);
  EXPECT_EQ(list->count(), 2);
  {
    StdoutCapture capture;
    list->insertTokenAtIndex(Token::tokenWithString(""), 0);
    EXPECT_TRUE(capture.reported());
  }
  EXPECT_EQ(texts(list->tokenArray()), (Texts{"", "1", "2"}));
  list->removeTokenAtIndex(0);
  // With the empty token gone the list holds two items, so index 2 is the end and the new tokens
  // are appended. Inserting at an index equal to the count is allowed.
  list->insertTokensAtIndex(tokens({"+", "3"}), 2);
  EXPECT_EQ(texts(list->tokenArray()), (Texts{"1", "2", "+", "3"}));
  EXPECT_EQ(list->tokenAtIndex(2)->description(), "+");
  auto copy = list->copyTokenArray();
  // The copy is immutable, so whoever receives it cannot edit the list through it.
  EXPECT_FALSE(copy->isKindOfClass<NSMutableArray>());
  EXPECT_EQ(texts(list->copyTokenArrayWithNumbersCombined()), (Texts{"12", "+", "3"}));

  // The list keeps the array it was given.
  auto array = tokens({"x"});
  auto shared = alloc<TokenList>()->initWithTokenArray(array);
  array->addObject(Token::tokenWithString("y"));
  EXPECT_EQ(shared->count(), 2);
}

TEST_F(EngineTest, TokenListArchiveKeysAndOldForms) {
  auto list = listOf({"2", "+", "x"});
  list->setAttributeForKey(NSString::stringWithString("shown"), "toInputDisplayString");
  // Parsing first fills the cache, which gives the count of two archived values its point: a list
  // that had not been parsed would have no expression to leave out.
  list->expression();
  MemoryCoder coder;
  list->encodeWithCoder(coder);
  // Archives are read back by these exact strings, so changing a single letter would make stored
  // lists unreadable under the new key.
  EXPECT_TRUE(coder.containsValueForKey("TokenArrayKey"));
  EXPECT_TRUE(coder.containsValueForKey("EWTAAtributeDictionary"));
  EXPECT_EQ(coder.values.size(), 2u);  // the cached expression is not archived

  auto decoded = cast<TokenList>(alloc<TokenList>()->initWithCoder(coder));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(texts(decoded->tokenArray()), (Texts{"2", "+", "x"}));
  EXPECT_EQ(decoded->toInputDisplayString(), "shown");
  // existingExpression() looks at the cache without parsing. Calling expression() here would build
  // a new one and hide whether the archive had supplied it.
  EXPECT_EQ(decoded->existingExpression(), nullptr);
  // The decoded array is the list's own, and mutable.
  decoded->insertTokenAtIndex(Token::tokenWithString("1"), 0);
  EXPECT_EQ(list->count(), 3);

  // An old archive: an immutable array of plain strings. It shows as typed, and the strings turn
  // into tokens without splitting commas.
  MemoryCoder old;
  // The trailing comma in max(, stays within its string. Token::tokenArrayWithString would split
  // the same text into max( and a comma.
  old.encodeObjectForKey(NSArray::arrayWithObjects({NSString::stringWithString("max(,"),
                                                    NSString::stringWithString("2"), Token::tokenWithString("+")}),
                         "TokenArrayKey");
  auto oldList = cast<TokenList>(alloc<TokenList>()->initWithCoder(old));
  EXPECT_EQ(oldList->toInputDisplayString(), "max(,2+");
  // The conversion works in place, so it relies on decoding having replaced the archived immutable
  // array with a mutable one.
  NSMutableArray_StringsToTokens::changeStringsToTokens(oldList->tokenArray());
  EXPECT_EQ(texts(oldList->tokenArray()), (Texts{"max(,", "2", "+"}));
  for (const auto& item : *oldList->tokenArray()) EXPECT_TRUE(cast<Token>(item));

  // Nothing at all reads as an empty list.
  MemoryCoder none;
  auto nothing = cast<TokenList>(alloc<TokenList>()->initWithCoder(none));
  EXPECT_EQ(nothing->count(), 0);
  EXPECT_EQ(nothing->existingAttributeDictionary(), nullptr);
}

}  // namespace

namespace {

// Archives make objects by class name, then decode them; a round trip through the registry's
// fresh instance must give the same object back.
TEST_F(EngineTest, ArchivedClassesAreMadeByName) {
  // The lone sig must come back too: an archive holds the tokens as typed, not the merged numbers.
  auto list = listOf({"2", "sig", "+", "x"});
  MemoryCoder coder;
  list->encodeWithCoder(coder);
  Class listClass = NSClassFromString("TokenList");
  ASSERT_TRUE(listClass);
  auto decoded = cast<TokenList>(listClass->newInstance()->initWithCoder(coder));
  ASSERT_TRUE(decoded);
  EXPECT_EQ(texts(decoded->tokenArray()), texts(list->tokenArray()));

  // A class whose fresh instance reported another name would be archived under that name and could
  // not be made again from it.
  for (const char* name : {"Token", "Number", "ApproximateNumber", "Variable", "ErrorExpression", "EmptyExpression",
                           "LeftParen", "RightParen", "Comma", "Expression", "Function"}) {
    Class c = NSClassFromString(name);
    ASSERT_TRUE(c) << name;
    auto made = c->newInstance();
    ASSERT_TRUE(made) << name;
    EXPECT_EQ(made->className(), name);
  }
  EXPECT_TRUE(NSClassFromString("ApproximateNumber")->isSubclassOfClassNamed("Expression"));
}

}  // namespace

namespace {

// Random key sequences: merging never leaves a lone marker or a marker in an exponent, keeps
// every item that is no number keypress, and every merged run reads as a number.
TEST_F(EngineTest, MergingRandomKeySequences) {
  // The vocabulary mixes parts of numbers with keys that break a run, so short sequences often
  // produce odd joins such as a marker after an E or two points in one number.
  const char* vocabulary[] = {"0", "1", "5", "9", ".", "E", "-", "sig", "+", "x", "(", ")", "sin(", "π", "i"};
  // The fixed seed makes a failure repeatable with the same standard library. The engine's output
  // is standardized, but how the distributions map it is not.
  std::mt19937 random(3);
  std::uniform_int_distribution<size_t> pick(0, std::size(vocabulary) - 1);
  std::uniform_int_distribution<int> length(0, 12);
  for (int round = 0; round < 3000; ++round) {
    Texts keys;
    for (int n = length(random); n > 0; --n) keys.push_back(vocabulary[pick(random)]);
    auto merged = NSArray_HXTokenAdditions::copyTokenArrayWithNumbersCombined(tokens(keys));
    std::string joinedKeys, joinedMerged;
    // Merging may drop markers, so they are removed from both sides before comparing. The
    // remaining text must match exactly, which shows that no other key was lost, added or moved.
    for (const auto& k : keys) joinedKeys += k == "sig" ? "" : k;
    for (const auto& item : *merged) {
      auto token = cast<Token>(item);
      ASSERT_TRUE(token);
      const std::string& text = token->internalRepresentation();
      EXPECT_NE(text, "sig");
      const auto e = text.find('E');
      if (e != std::string::npos) {
        // The search starts at the E, so a marker in the mantissa is accepted, as in 1sig2E5, and
        // one in the exponent is not.
        EXPECT_EQ(text.find("sig", e), std::string::npos) << text;
      }
      // Numeric includes unfinished pieces such as a lone point or E-, and a Number must be
      // obtainable from those as well. Joined texts such as 1.2.3 are not numeric and skip this
      // check.
      if (token->isNumeric()) {
        EXPECT_TRUE(Number::newNumberWithToken(token)) << text;
      }
      std::string shown = text;
      for (auto at = shown.find("sig"); at != std::string::npos; at = shown.find("sig")) shown.erase(at, 3);
      joinedMerged += shown;
    }
    EXPECT_EQ(joinedMerged, joinedKeys);
  }
}

}  // namespace
