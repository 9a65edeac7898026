/*
 * Exercises an editable calculator entry built from token texts: its cursor, edits, cached parse,
 * touch mapping, copying, pasting and archiving. One distinction runs through the tests. The
 * cursor counts elements without the "sig" marker, while the token array index counts the marker
 * too, so the two numbers drift apart once a marker lies left of the cursor. Edits go through the
 * cursor or a given array index, and each edit tried makes the next parse a new object. The
 * pasteboard tests share one general pasteboard, which their fixture empties first. Wherever
 * stdout is captured here, the calls are expected to report nothing.
 */
#include <gtest/gtest.h>

#include <utility>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/KeyboardUserState.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenArrayPasteboard.h"
#include "Classes/expression/TokenList.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIPasteboard.h"
#include "tests/Classes/expression/EngineTestSupport.h"

using engine_test::EngineTest;
using engine_test::MemoryCoder;
using engine_test::StdoutCapture;
using engine_test::texts;
using engine_test::tokens;
using Texts = std::vector<std::string>;

namespace {

// The cursor starts after the last counted element, so a test that needs another place sets it
// before its first edit.
Ref<ExpressionWithTokenArray> editable(const Texts& items) {
  return alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens(items));
}

Texts textsOf(const Ref<ExpressionWithTokenArray>& e) { return texts(e->tokenArray()); }

TEST_F(EngineTest, NewExpressionsAndTheirCursor) {
  auto empty = alloc<ExpressionWithTokenArray>()->init();
  EXPECT_EQ(empty->count(), 0);
  EXPECT_EQ(empty->cursorPosition(), 0);
  EXPECT_TRUE(empty->isOn());
  // With nothing left of the cursor, a delete returns false instead of touching the array.
  EXPECT_FALSE(empty->qvDeleteBackward());
  EXPECT_EQ(empty->objectLeftOfCursor(), nullptr);
  EXPECT_EQ(empty->graphLineWidthMultiplier(), 1.0f);

  EXPECT_EQ(textsOf(alloc<ExpressionWithTokenArray>()->initOne()), Texts({"1"}));
  // Spaces, tabs and line breaks only separate tokens here and leave none behind. The description
  // then writes one space after each token, the last included, which is why the expected text ends
  // in a space.
  auto fromText = alloc<ExpressionWithTokenArray>()->initWithString("  sin(  x\n)\t ");
  EXPECT_EQ(textsOf(fromText), Texts({"sin(", "x", ")"}));
  EXPECT_EQ(fromText->cursorPosition(), 3);
  EXPECT_EQ(fromText->description(), "sin( x ) ");

  // "The end" is the number of counted elements: a trailing marker has no position of its own.
  struct Case {
    Texts items;
    int32_t end;
  } cases[] = {{{"2", "5"}, 2}, {{"2", "5", "sig"}, 2}, {{"sig"}, 0}, {{"1", "sig", "2", "sig"}, 2}};
  // For "1", "sig", "2", "sig" the array holds four tokens but only two count, so the cursor reads
  // 2 while its array index is 4. A lone "sig" gives cursor 0 and index 1.
  for (const auto& c : cases) {
    StdoutCapture out;
    auto e = editable(c.items);
    EXPECT_EQ(e->cursorPosition(), c.end);
    EXPECT_EQ(e->countForCursor(), c.end);
    EXPECT_EQ(e->cursorIndexWithinTokenArray(), static_cast<NSInteger>(c.items.size()));
    // The copy works out its end by the same count, so a trailing marker does not push its cursor
    // one too far.
    EXPECT_EQ(e->copyExpressionWithTokenArray()->cursorPosition(), c.end);
    EXPECT_FALSE(out.reported()) << c.items.size();
  }
}

TEST_F(EngineTest, CursorMovesAreClampedToTheCountedElements) {
  // The return value tells whether the cursor really changed, not whether the target was in range:
  // asking for 3 from position 2 of "25sig" clamps back to 2 and gives false.
  struct Case {
    Texts items;
    int32_t from;
    NSInteger to;
    bool moved;
    int32_t at;
  } cases[] = {
      {{"1", "+", "2"}, 3, -3, true, 0},
      {{"1", "+", "2"}, 0, 3 + 5, true, 3},
      {{"1", "+", "2"}, 1, 1, false, 1},
      {{"2", "5", "sig"}, 2, 3, false, 2},  // one left-arrow press from the end then moves
      {{"2", "5", "sig"}, 0, 2147483647L * 4, true, 2},
      {{}, 0, 1, false, 0},
  };
  // The target is wider than the 32-bit position, so it has to be clamped before it is narrowed.
  // 2147483647 * 4 cut to 32 bits would be -4, which would leave the cursor at 0 instead of taking
  // it to 2.
  for (const auto& c : cases) {
    StdoutCapture out;
    auto e = editable(c.items);
    e->setCursorPosition(c.from);
    EXPECT_EQ(e->moveCursorTo(c.to), c.moved) << c.to;
    EXPECT_EQ(e->cursorPosition(), c.at) << c.to;
    EXPECT_FALSE(out.reported());
  }
  auto marked = editable({"2", "5", "sig"});
  // One step from the end passes "5" directly, 2 to 1. The marker costs no extra step.
  EXPECT_TRUE(marked->moveCursor(-1));
  EXPECT_EQ(marked->cursorPosition(), 1);
  // A relative move far below zero stops at 0 and still returns true, since it started from 1. The
  // next one has nowhere to go and returns false.
  EXPECT_TRUE(marked->moveCursor(-2147483647L * 3));
  EXPECT_FALSE(marked->moveCursor(-1));
  EXPECT_EQ(marked->cursorPosition(), 0);
}

TEST_F(EngineTest, InsertingAndDeletingAroundTheSignificanceMarker) {
  auto e = editable({"2", "5"});
  // The new marker adds nothing to the count, so the cursor stays at 2, but its array index
  // becomes 3. The marker is then the object left of the cursor, and the first delete takes it
  // rather than the "5".
  e->insertToken(Token::tokenWithString("sig"));
  EXPECT_EQ(e->cursorPosition(), 2);
  EXPECT_EQ(e->cursorIndexWithinTokenArray(), 3);
  EXPECT_EQ(cast<Token>(e->objectLeftOfCursor())->internalRepresentation(), "sig");
  EXPECT_TRUE(e->qvDeleteBackward());
  EXPECT_EQ(textsOf(e), Texts({"2", "5"}));
  EXPECT_EQ(e->cursorPosition(), 2);

  // A marker typed after an earlier one keeps only the last.
  auto twice = editable({"1", "sig", "2"});
  twice->insertToken(Token::tokenWithString("sig"));
  EXPECT_EQ(textsOf(twice), Texts({"1", "2", "sig"}));
  // Dropping the old marker and adding the new one both leave the count alone, so the cursor needs
  // no correction.
  EXPECT_EQ(twice->cursorPosition(), 2);

  // Inserting in the middle moves the cursor along; deleting a counted element moves it back.
  auto middle = editable({"1", "sig", "+", "2"});
  middle->setCursorPosition(1);
  EXPECT_EQ(middle->cursorIndexWithinTokenArray(), 2);  // the marker stays left of the cursor
  // The insertion uses array index 2, behind the marker. Inserting at index 1 instead would
  // separate "1" from its marker and give 1 0 sig + 2.
  middle->insertToken(Token::tokenWithString("0"));
  EXPECT_EQ(textsOf(middle), Texts({"1", "sig", "0", "+", "2"}));
  EXPECT_EQ(middle->cursorPosition(), 2);
  EXPECT_TRUE(middle->qvDeleteBackward());
  EXPECT_EQ(middle->cursorPosition(), 1);
  EXPECT_TRUE(middle->qvDeleteBackward());  // the marker: the cursor keeps its count
  EXPECT_EQ(textsOf(middle), Texts({"1", "+", "2"}));
  EXPECT_EQ(middle->cursorPosition(), 1);
}

TEST_F(EngineTest, InsertingAKeyTextWithCommasLeavesTheCursorAfterItsFirstToken) {
  auto e = editable({"5"});
  // The key text splits into "max(", "," and ",". The cursor goes from 1 to 2, between the
  // parenthesis and the first comma, so the next key typed lands in the first argument.
  e->insertTokenArray(Token::tokenArrayWithString("max(,,"));
  EXPECT_EQ(textsOf(e), Texts({"5", "max(", ",", ","}));
  EXPECT_EQ(e->cursorPosition(), 2);
  EXPECT_EQ(e->cursorIndexWithinTokenArray(), 2);

  // An entry's own array can be inserted into it.
  auto doubled = editable({"1", "+"});
  // Source and destination are the same array, so the insertion must not read from it while it
  // grows. The cursor moves from 2 to 3, past the first inserted token only.
  doubled->insertTokenArray(doubled->tokenArray());
  EXPECT_EQ(textsOf(doubled), Texts({"1", "+", "1", "+"}));
  EXPECT_EQ(doubled->cursorPosition(), 3);

  // Leading markers do not count as the first token.
  auto marked = editable({"3"});
  // The marker counts zero and "+" counts one, so the cursor goes from 1 to 2 and stands after the
  // "+".
  marked->insertTokenArray(tokens({"sig", "+", "4"}));
  EXPECT_EQ(textsOf(marked), Texts({"3", "sig", "+", "4"}));
  EXPECT_EQ(marked->cursorPosition(), 2);
}

TEST_F(EngineTest, EveryEditDropsTheCachedParse) {
  auto e = editable({"2", "+", "3"});
  // Keeping the old parse in a variable also keeps it alive, so a newly built one cannot turn up
  // at the same address and look like the cached one.
  auto first = e->expression();
  EXPECT_EQ(e->expression(), first);  // the same object until an edit
  e->setCursorPosition(0);
  e->insertTokenAtIndex(Token::tokenWithString("1"), 3);  // after the cursor: the cursor stays
  EXPECT_EQ(e->cursorPosition(), 0);
  EXPECT_NE(e->expression(), first);
  auto second = e->expression();
  // The tokens are back to 2 + 3, yet the parse is built again: the cache follows edits and does
  // not compare contents.
  e->removeTokenAtIndex(3);
  EXPECT_EQ(e->cursorPosition(), 0);
  EXPECT_NE(e->expression(), second);
  auto third = e->expression();
  // The cursor is still at 0, so the "1" goes in front and the entry holds four tokens, which the
  // count below relies on.
  e->insertTokenArray(tokens({"1"}));
  EXPECT_NE(e->expression(), third);
  e->removeTokenAtIndex(99);  // out of range: nothing happens
  EXPECT_EQ(e->count(), 4);
}

TEST_F(EngineTest, TouchesMapToCursorPositions) {
  // "at" is a fractional character offset in the displayed text. A touch past the middle of a
  // token goes behind it. "sin(" covers 0 to 4 with its middle at 2, so 3.0 gives 1; "x" covers 4
  // to 5, so 4.6 gives 2. Offsets beyond the text give the end.
  struct Case {
    Texts items;
    double at;
    NSInteger cursor;
  } cases[] = {
      {{"sin(", "x"}, 1.0, 0},
      {{"sin(", "x"}, 3.0, 1},
      {{"sin(", "x"}, 4.6, 2},
      {{"sin(", "x"}, 9.0, 2},
      {{"sin(", "x"}, 2.0, 0},  // exactly the middle: before the token
      // The marker shows nothing: the label reads "25+1" and "+" is the third character.
      {{"2", "5", "sig", "+", "1"}, 2.8, 3},
      {{"2", "5", "sig", "+", "1"}, 2.2, 2},
      {{"2", "5", "sig", "+", "1"}, 4.0, 4},
      {{"2", "5", "sig"}, 9.0, 2},
  };
  for (const auto& c : cases) {
    StdoutCapture out;
    auto e = editable(c.items);
    EXPECT_EQ(e->cursorIndexForStringIndex(c.at), c.cursor) << c.at;
    // The mapped index is a cursor position, not an array index, so it can be handed straight to
    // moveCursorTo even when a marker is present.
    e->moveCursorTo(e->cursorIndexForStringIndex(c.at));
    EXPECT_EQ(e->cursorPosition(), c.cursor);
    EXPECT_FALSE(out.reported());
  }
  // A measured value shows its trailing significant zero, "(3.20)+1", which its plain text "(3.2)" lacks.
  auto measured = tokens({"+", "1"});
  // Three significant digits turn 3.2 into 3.20, one character more than the plain text has.
  measured->insertObjectAtIndex(alloc<ApproximateNumber>()->initWithComplexSigFigs({3.2, 0}, 3), 0);
  auto withMeasured = alloc<ExpressionWithTokenArray>()->initWithTokenArray(measured);
  // The offsets below only make sense for exactly this text, so the test stops here if it differs.
  ASSERT_EQ(withMeasured->attributedInputDisplayStringValue()->string(), "(3.20)+1");
  // "(3.20)" covers 0 to 6 and "+" covers 6 to 7, so 6.3 lies before the middle of "+" and gives
  // 1. Measured against the shorter "(3.2)+1", the same touch would fall in the first half of "1"
  // and give 2.
  const std::pair<double, NSInteger> touches[] = {{2.0, 0}, {6.3, 1}, {6.8, 2}, {7.6, 3}};
  for (const auto& [at, cursor] : touches) EXPECT_EQ(withMeasured->cursorIndexForStringIndex(at), cursor) << at;
}

TEST_F(EngineTest, TextBeforeTheCursor) {
  auto e = editable({"sin(", "2", "5", "sig", ")"});
  // Position 3 is behind "5" and its marker. The marker adds no characters, so the text before the
  // cursor is the six characters of "sin(25".
  e->setCursorPosition(3);
  EXPECT_EQ(e->beforeCursorString(), "sin(25");
  EXPECT_EQ(e->cursorIndexWithinDisplayString(), 6);
  e->setCursorPosition(0);
  EXPECT_EQ(e->beforeCursorString(), "");
}

// A keyboard model with fixed answers, so that each case can combine the two flags freely.
class FakeKeys : public KeyboardUserState {
 public:
  FakeKeys(bool enabled, bool empty) : enabled_(enabled), empty_(empty) {}
  bool programmingEnabled() const override { return enabled_; }
  bool isEmpty() const override { return empty_; }

 private:
  bool enabled_, empty_;
};

TEST_F(EngineTest, KeyProgrammingState) {
  // State 1 comes from "ln(" and state 2 from an empty entry, both only while programming is
  // enabled. An empty entry falls back to 0 when the keyboard has no keys, and "5" gives 0 even
  // with both conditions met.
  struct Case {
    bool enabled, noKeys;
    Texts items;
    int state;
  } cases[] = {
      {false, false, {"ln("}, 0}, {true, false, {"ln("}, 1}, {true, false, {"5"}, 0},
      {true, false, {}, 2},       {true, true, {}, 0},       {false, false, {}, 0},
  };
  for (const auto& c : cases) {
    context->setMainKeyboardUserStateModel(std::make_shared<FakeKeys>(c.enabled, c.noKeys));
    EXPECT_EQ(editable(c.items)->programmabilityState(), c.state);
  }
  // Without a model an empty entry gives 0, not the 2 it gives with an enabled one.
  context->setMainKeyboardUserStateModel(nullptr);
  EXPECT_EQ(editable({})->programmabilityState(), 0);
}

TEST_F(EngineTest, CopiesAreOnWithoutAttributesAndTheCursorAtTheEnd) {
  auto e = editable({"2", "x"});
  // Flag, cursor and attribute all get values a new entry does not have; otherwise the copy's
  // defaults could not be told from copied values.
  e->setIsOn(false);
  e->setCursorPosition(0);
  e->tokenList()->setAttributeForKey(NSNumber::numberWithFloat(2.5f), "graphLineWidthMultiplier");
  EXPECT_EQ(e->graphLineWidthMultiplier(), 2.5f);
  auto copied = cast<ExpressionWithTokenArray>(e->copy());
  ASSERT_TRUE(copied);
  EXPECT_TRUE(copied->isOn());
  EXPECT_EQ(copied->existingAttributeDictionary(), nullptr);
  EXPECT_EQ(copied->cursorPosition(), 2);
  // The arrays differ but the tokens are the same objects. Inserting into one entry leaves the
  // other alone, while an attribute set on a shared token shows up in both.
  EXPECT_EQ(copied->tokenArray()->objectAtIndex(0), e->tokenArray()->objectAtIndex(0));  // shared tokens
  EXPECT_NE(copied->tokenArray(), e->tokenArray());
  EXPECT_EQ(e->expressionNilIfNotOn(), nullptr);
  EXPECT_NE(copied->expressionNilIfNotOn(), nullptr);
}

TEST_F(EngineTest, EmptyEntriesGiveANewZero) {
  auto e = editable({});
  auto zero = e->expressionZeroIfEmpty();
  ASSERT_TRUE(zero && zero->isNumberZero());
  // Two calls give two objects, so a caller that changes its zero does not change the one handed
  // out before.
  EXPECT_NE(e->expressionZeroIfEmpty(), zero);
}

class PasteboardTest : public EngineTest {
 protected:
  // The general pasteboard outlives a single test, so whatever an earlier one copied has to go
  // before the next begins.
  void SetUp() override {
    EngineTest::SetUp();
    UIPasteboard::generalPasteboard()->setItems({});
  }
  // Places one item with a single type on the board: the archived root under the token-array type,
  // with no text beside it.
  static void putArchive(const Ref<NSObject>& root) {
    UIPasteboard::generalPasteboard()->setItems(
        {{{TokenArrayPasteboard::kTokenArrayType, NSKeyedArchiver::archivedDataWithRootObject(root)}}});
  }
};

TEST_F(PasteboardTest, CopyThenPasteReproducesTheTokensWithTheirAttributes) {
  auto source = editable({"max(", "2", "5", "sig", ",", ",", "3", ")"});
  cast<Token>(source->tokenArray()->objectAtIndex(0))->setAttributeForKey(NSNumber::numberWithInt(2), "commas");
  // This is the edit action that takes a sender and fills the pasteboard, not the copy() without
  // arguments that returns a new entry.
  source->copy(nullptr);
  auto board = UIPasteboard::generalPasteboard();
  EXPECT_EQ(board->numberOfItems(), 1);
  // The text form loses the marker, "25" instead of "25sig". The pasted tokens below still contain
  // it, so they must come from the archive and not from this text.
  EXPECT_EQ(board->string().value_or("?"), "max(25,,3)");

  auto target = alloc<ExpressionWithTokenArray>()->init();
  EXPECT_TRUE(target->canPerformActionWithSender("paste:", nullptr));
  EXPECT_FALSE(target->canPerformActionWithSender("select:", nullptr));
  target->paste(nullptr);
  EXPECT_EQ(textsOf(target), textsOf(source));
  EXPECT_EQ(cast<Token>(target->tokenArray()->objectAtIndex(0))->attributeIntegerForKey("commas").value_or(0), 2);
  // Eight tokens were pasted into an empty entry, but the cursor advances by one, as with any
  // inserted array.
  EXPECT_EQ(target->cursorPosition(), 1);
}

TEST_F(PasteboardTest, CutLeavesAnEmptyExpression) {
  auto e = editable({"7", "*", "x"});
  e->cut(nullptr);
  EXPECT_EQ(e->count(), 0);
  EXPECT_EQ(e->cursorPosition(), 0);
  EXPECT_EQ(UIPasteboard::generalPasteboard()->string().value_or("?"), "7*x");
  // A second entry pastes the tokens after the first was emptied, so clearing the source must not
  // reach what lies on the board.
  auto again = alloc<ExpressionWithTokenArray>()->init();
  again->paste(nullptr);
  EXPECT_EQ(textsOf(again), Texts({"7", "*", "x"}));
}

TEST_F(PasteboardTest, OutsideDataPastesNothingUnlessItIsASmallPlainTokenArray) {
  // Twenty arrays, each inside the one before, go well past the limit of 16 while the object count
  // stays small, so only the depth can cause the refusal.
  auto deep = NSMutableArray::array();
  auto level = deep;
  for (int i = 0; i < 20; ++i) {
    auto inner = NSMutableArray::array();
    level->addObject(inner);
    level = inner;
  }
  // The reverse of the nested case: flat, but 1001 tokens, just over the limit of 1000.
  auto many = NSMutableArray::array();
  for (int i = 0; i < 1001; ++i) many->addObject(Token::tokenWithString("1"));
  auto named =
      NSMutableArray::arrayWithObject(NSDictionary::dictionaryWithEntries({{"a", NSNumber::numberWithInt(1)}}));
  struct Case {
    const char* what;
    Ref<NSObject> root;
    bool pastes;
  } cases[] = {
      {"a string root", NSString::stringWithString("2+3"), false},
      {"a token root", Token::tokenWithString("2"), false},
      {"data inside", NSMutableArray::arrayWithObject(NSData::dataWithString("x")), false},
      {"a date inside", NSMutableArray::arrayWithObject(NSDate::date()), false},
      {"an editable expression inside", NSMutableArray::arrayWithObject(editable({"1"})), false},
      {"nesting deeper than 16", deep, false},
      {"more than 1000 objects", many, false},
      {"dictionaries and numbers", named, true},
      {"tokens and a number",
       NSMutableArray::arrayWithObjects({Token::tokenWithString("2"), Number::numberWithComplex({4, 0})}), true},
  };
  for (const auto& c : cases) {
    putArchive(c.root);
    // Without this check an archive that failed to be made would let the refused cases pass for
    // the wrong reason.
    ASSERT_TRUE(UIPasteboard::generalPasteboard()->dataForPasteboardType(TokenArrayPasteboard::kTokenArrayType))
        << c.what;
    // Each case starts from a single "9", so a count above 1 means that something was pasted.
    auto e = editable({"9"});
    e->paste(nullptr);
    EXPECT_EQ(e->count() > 1, c.pastes) << c.what;
  }
  // Text alone, and garbage under the token-array type, paste nothing.
  UIPasteboard::generalPasteboard()->setString("1+1");
  // One entry takes both attempts, so the final comparison shows that neither added anything nor
  // disturbed the "9".
  auto e = editable({"9"});
  e->paste(nullptr);
  UIPasteboard::generalPasteboard()->setItems(
      {{{TokenArrayPasteboard::kTokenArrayType, NSData::dataWithString("bplist00 junk")}}});
  e->paste(nullptr);
  EXPECT_EQ(textsOf(e), Texts({"9"}));
}

TEST_F(EngineTest, ArchiveRoundTripsAndTheOldForm) {
  auto e = editable({"2", "x"});
  e->setIsOn(false);
  e->tokenList()->setAttributeForKey(NSNumber::numberWithInt(3), "graphLineWidthMultiplier");
  auto data = NSKeyedArchiver::archivedDataWithRootObject(e);
  ASSERT_TRUE(data);
  auto back = cast<ExpressionWithTokenArray>(NSKeyedUnarchiver::unarchiveObjectWithData(data));
  ASSERT_TRUE(back);
  EXPECT_EQ(textsOf(back), Texts({"2", "x"}));
  EXPECT_FALSE(back->isOn());
  EXPECT_EQ(back->cursorPosition(), 2);
  EXPECT_EQ(back->graphLineWidthMultiplier(), 3.0f);

  MemoryCoder written;
  editable({"1"})->encodeWithCoder(written);
  // Only the token list and the flag are written. The cursor is not, so a decoded entry starts at
  // its end.
  EXPECT_EQ(written.values.count("tokenListKey"), 1u);
  EXPECT_EQ(written.values.count("isOnKey"), 1u);
  EXPECT_EQ(written.values.size(), 2u);

  // No flag written: on.
  MemoryCoder noFlag;
  // The coder is filled by hand to leave the flag out. The marker in the list shows that decoding
  // counts as creation does: two tokens, cursor at 1.
  noFlag.values["tokenListKey"] = Ref<NSObject>(alloc<TokenList>()->initWithTokenArray(tokens({"4", "sig"})));
  auto on = cast<ExpressionWithTokenArray>(alloc<ExpressionWithTokenArray>()->initWithCoder(noFlag));
  EXPECT_TRUE(on->isOn());
  EXPECT_EQ(on->cursorPosition(), 1);

  // The old form: the token array and attributes at this level, and no flag: off.
  MemoryCoder old;
  old.values["TokenArrayKey"] = Ref<NSObject>(tokens({"3", "+", "y"}));
  // The key has to match the decoder's spelling letter for letter, because that is how the
  // attributes of an old archive are found.
  old.values["EWTAAtributeDictionary"] =
      Ref<NSObject>(NSDictionary::dictionaryWithEntries({{"graphLineWidthMultiplier", NSNumber::numberWithInt(2)}}));
  auto oldForm = cast<ExpressionWithTokenArray>(alloc<ExpressionWithTokenArray>()->initWithCoder(old));
  EXPECT_EQ(textsOf(oldForm), Texts({"3", "+", "y"}));
  EXPECT_FALSE(oldForm->isOn());
  EXPECT_EQ(oldForm->cursorPosition(), 3);
  EXPECT_EQ(oldForm->graphLineWidthMultiplier(), 2.0f);

  // Neither key: an empty, switched-on expression.
  MemoryCoder nothing;
  // A missing flag means off only when the old token array key is present; with no keys at all the
  // entry is on.
  auto empty = cast<ExpressionWithTokenArray>(alloc<ExpressionWithTokenArray>()->initWithCoder(nothing));
  EXPECT_EQ(empty->count(), 0);
  EXPECT_TRUE(empty->isOn());
}

}  // namespace
