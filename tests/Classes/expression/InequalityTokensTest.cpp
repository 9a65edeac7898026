/*
 * Exercises an inequality made of two editable entries with a sign between them, driven by a
 * single cursor. Positions run through the left side, over the sign as one element, and on into
 * the right side, and edits go to the side the cursor is in. Asking for the expression builds a
 * polynomial in x and y where the sides allow it and a general comparison node otherwise, then
 * keeps it until an edit. Later tests cover copying, archiving and damaged archives, and the last
 * compares both kinds of node over a grid of points.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Classes/expression/BivarFunction.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/PolynomialInXAndY.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "tests/Classes/expression/EngineTestSupport.h"

using engine_test::EngineTest;
using engine_test::StdoutCapture;
using engine_test::texts;
using engine_test::tokens;

namespace {

Ref<ExpressionWithTokenArray> side(const std::vector<std::string>& items) {
  return alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens(items));
}

// The type is the index of the sign in the order ≥, >, ≤, <, so odd types are the strict ones.
Ref<InequalityTokens> makeInequality(const std::vector<std::string>& left, int32_t type,
                                     const std::vector<std::string>& right) {
  return alloc<InequalityTokens>()->initWithLeftRightType(side(left), side(right), type);
}

Ref<Token> token(const std::string& text) { return Token::tokenWithString(text); }

TEST_F(EngineTest, ANewInequality) {
  auto empty = alloc<InequalityTokens>()->init();
  EXPECT_EQ(empty->toInputDisplayString(), "≥");
  // The sign counts as an element even when both sides are empty, so count is 1 while isEmpty is
  // still true.
  EXPECT_EQ(empty->count(), 1);
  EXPECT_EQ(empty->countForCursor(), 1);
  EXPECT_EQ(empty->cursorPosition(), 0);
  EXPECT_TRUE(empty->isEmpty());
  EXPECT_EQ(empty->expression(), nullptr);
  EXPECT_FALSE(empty->hasBeenCheckedForPolynomial());
  EXPECT_EQ(empty->programmabilityState(), 0);
  EXPECT_FALSE(empty->canPerformActionWithSender("copy:", nullptr));
  // The underscore marks the cursor, here in front of the sign.
  EXPECT_EQ(empty->displayStringWithCursor(), "_≥");
}

TEST_F(EngineTest, OneCursorOverBothSidesAndTheSign) {
  auto inequality = alloc<InequalityTokens>()->init();
  inequality->insertToken(token("x"));
  EXPECT_EQ(inequality->cursorPosition(), 1);
  // Choosing a sign also carries the cursor across it, from 1 to 2, so the "5" typed next lands on
  // the right side.
  inequality->setInequalityTypeWithToken(token(">"));
  EXPECT_EQ(inequality->inequalityType(), 1);
  EXPECT_EQ(inequality->cursorPosition(), 2);
  ASSERT_NE(inequality->objectLeftOfCursor(), nullptr);
  EXPECT_EQ(inequality->objectLeftOfCursor()->description(), ">");
  inequality->insertToken(token("5"));
  EXPECT_EQ(inequality->cursorPosition(), 3);
  // With "x" at 0 and the sign at 1, position 2 is the start of the right side, and the "1" goes
  // in front of the "5".
  ASSERT_TRUE(inequality->moveCursorTo(2));
  inequality->insertToken(token("1"));
  EXPECT_EQ(texts(inequality->rightSide()->tokenArray()), (std::vector<std::string>{"1", "5"}));
  EXPECT_EQ(inequality->cursorPosition(), 3);
  EXPECT_EQ(inequality->toInputDisplayString(), "x>15");
  EXPECT_EQ(inequality->displayStringWithCursor(), "x>1_5");
  EXPECT_EQ(inequality->beforeCursorString(), "x>1");
  EXPECT_EQ(inequality->cursorIndexWithinDisplayString(), 3);
  EXPECT_EQ(inequality->cursorIndexWithinTokenArray(), 3);
  EXPECT_EQ(texts(inequality->combinedTokenArray()), (std::vector<std::string>{"x", ">", "1", "5"}));

  // Moving is clamped to 0 … count.
  EXPECT_TRUE(inequality->moveCursorTo(99));
  EXPECT_EQ(inequality->cursorPosition(), 4);
  // At the very end no underscore is drawn, so the text equals the plain display string.
  EXPECT_EQ(inequality->displayStringWithCursor(), "x>15");
  EXPECT_FALSE(inequality->moveCursor(1));
  EXPECT_TRUE(inequality->moveCursor(-9));
  EXPECT_EQ(inequality->cursorPosition(), 0);
  EXPECT_EQ(inequality->objectLeftOfCursor(), nullptr);

  // An array advances the cursor by one, as inside an expression.
  inequality->insertTokenArray(tokens({"2", "+"}));
  EXPECT_EQ(inequality->toInputDisplayString(), "2+x>15");
  EXPECT_EQ(inequality->cursorPosition(), 1);
}

TEST_F(EngineTest, DeletingNeverRemovesTheSign) {
  auto inequality = makeInequality({"x"}, 1, {"5"});
  // Position 2 is directly behind the sign. The delete steps over it to 1 and returns false
  // because nothing was removed; the next one then takes the "x".
  inequality->setCursorPosition(2);
  EXPECT_FALSE(inequality->qvDeleteBackward());
  EXPECT_EQ(inequality->toInputDisplayString(), "x>5");
  EXPECT_EQ(inequality->cursorPosition(), 1);
  EXPECT_TRUE(inequality->qvDeleteBackward());
  EXPECT_EQ(inequality->toInputDisplayString(), ">5");
  EXPECT_EQ(inequality->cursorPosition(), 0);
  EXPECT_FALSE(inequality->qvDeleteBackward());
  EXPECT_EQ(inequality->cursorPosition(), 0);

  auto right = makeInequality({"x"}, 1, {"5", "6"});
  // Position 4 is the end of x > 5 6, so this delete stays within the right side and the cursor
  // goes from 4 to 3.
  right->setCursorPosition(4);
  EXPECT_TRUE(right->qvDeleteBackward());
  EXPECT_EQ(right->toInputDisplayString(), "x>5");
  EXPECT_EQ(right->cursorPosition(), 3);
}

TEST_F(EngineTest, TouchesMapToCursorPositions) {
  auto inequality = makeInequality({"x"}, 1, {"5"});
  // Offsets are measured in characters of "x>5", where the sign covers 1 to 2. Touching its exact
  // middle, 1.5, already puts the cursor behind it, while a token of a plain entry keeps such a
  // touch in front.
  struct Case {
    double stringIndex;
    NSInteger cursor;
  } cases[] = {{0.2, 0}, {0.8, 1}, {1.0, 1}, {1.5, 2}, {2.7, 2}, {3.0, 3}};
  for (const auto& c : cases)
    EXPECT_EQ(inequality->cursorIndexForStringIndex(c.stringIndex), c.cursor) << c.stringIndex;
}

TEST_F(EngineTest, TheSignAndItsCodes) {
  const char* signs[] = {"≥", ">", "≤", "<"};
  // The four codes must survive the trip from type to sign and back, and the comparison node types
  // follow in the same order: 18 for ≥ up to 21 for <.
  for (int32_t type = 0; type < 4; ++type) {
    EXPECT_EQ(InequalityTokens::tokenWithInequalityType(type)->internalRepresentation(), signs[type]);
    EXPECT_EQ(InequalityTokens::inequalityTypeWithToken(token(signs[type])), type);
    EXPECT_EQ(InequalityTokens::bivarFunctionTypeWithInequalityType(type), 18 + type);
  }
  struct Bad {
    std::function<int32_t()> call;
  } bad[] = {
      {[] { return InequalityTokens::inequalityTypeWithToken(token("=")); }},
      {[] { return InequalityTokens::inequalityTypeWithToken(nullptr); }},
      {[] { return InequalityTokens::bivarFunctionTypeWithInequalityType(4); }},
      {[] { return InequalityTokens::bivarFunctionTypeWithInequalityType(-1); }},
  };
  // The fallback 0 is also the valid code of ≥, so the returned number alone does not reveal the
  // error. The report on stdout does.
  for (const auto& b : bad) {
    StdoutCapture out;
    EXPECT_EQ(b.call(), 0);
    EXPECT_TRUE(out.reported());
  }
  // Starting from type 3 makes the fallback visible: the unusable token does not keep the old sign
  // but resets it to ≥.
  auto inequality = makeInequality({"x"}, 3, {"1"});
  {
    StdoutCapture out;
    inequality->setInequalityTypeWithToken(token("+"));
    EXPECT_TRUE(out.reported());
  }
  EXPECT_EQ(inequality->inequalityType(), 0);
  EXPECT_EQ(inequality->toInputDisplayString(), "x≥1");
}

TEST_F(EngineTest, TokenListOperationsOverTheCombinedSequence) {
  auto inequality = makeInequality({"sin(", "x"}, 0, {"1", "sig"});
  EXPECT_TRUE(inequality->needsRightParens());
  // The sequence is sin( x ≥ 1 sig. All five elements count for indexing, but the marker has no
  // cursor position, which leaves four.
  EXPECT_EQ(inequality->count(), 5);
  EXPECT_EQ(inequality->countForCursor(), 4);
  EXPECT_EQ(texts(inequality->copyTokenArrayWithNumbersCombined()),
            (std::vector<std::string>{"sin(", "x", "≥", "1sig"}));

  {
    StdoutCapture out;
    // The sign sits between the sides at index 2. Removing it is refused and reported, and the
    // count stays at 5.
    inequality->removeTokenAtIndex(2);  // the sign
    EXPECT_TRUE(out.reported());
  }
  {
    StdoutCapture out;
    // Insertion by index is refused even at 0, which lies in the left side; the other tests insert
    // through the cursor.
    inequality->insertTokenAtIndex(token("7"), 0);
    EXPECT_TRUE(out.reported());
  }
  EXPECT_EQ(inequality->count(), 5);
  inequality->removeTokenAtIndex(0);
  // After the first removal the sequence is x ≥ 1 sig, so index 3 now means the marker. Doing the
  // two removals the other way round would need index 4 for it.
  inequality->removeTokenAtIndex(3);
  EXPECT_EQ(texts(inequality->combinedTokenArray()), (std::vector<std::string>{"x", "≥", "1"}));

  inequality->setCursorPosition(3);
  inequality->reset();
  EXPECT_TRUE(inequality->isEmpty());
  EXPECT_EQ(inequality->cursorPosition(), 0);
  EXPECT_EQ(inequality->toInputDisplayString(), "≥");
}

TEST_F(EngineTest, TheInequalityAsAnExpression) {
  auto polynomial = makeInequality({"y"}, 1, {"x", "^", "2"});
  auto node = polynomial->expression();
  ASSERT_TRUE(node && node->isKindOfClass<PolynomialInXAndY>());
  // The flag records that the polynomial check has run, not that it succeeded: it is also true
  // further down for the sine, which ends up as a general node.
  EXPECT_TRUE(polynomial->hasBeenCheckedForPolynomial());
  EXPECT_EQ(polynomial->expression(), node);  // cached
  EXPECT_TRUE(node->isStrictInequality());

  auto general = makeInequality({"y"}, 1, {"sin(", "x", ")"});
  auto bivar = cast<BivarFunction>(general->expression());
  ASSERT_NE(bivar, nullptr);
  // The node type is 18 plus the sign's code 1 for ">".
  EXPECT_EQ(bivar->function(), 19);
  EXPECT_TRUE(general->hasBeenCheckedForPolynomial());

  // Every edit drops the cache, removal included.
  polynomial->removeTokenAtIndex(2);  // "x"
  // Index 2 counts across the sign, so this removes the "x" on the right. An edit inside one side
  // must also clear what the inequality itself has cached.
  EXPECT_FALSE(polynomial->hasBeenCheckedForPolynomial());
  auto rebuilt = polynomial->expression();
  ASSERT_NE(rebuilt, nullptr);
  // The old node is still held, so a different pointer really means a new object.
  EXPECT_NE(rebuilt, node);
  polynomial->setCursorPosition(1);
  polynomial->insertToken(token("+"));
  EXPECT_NE(polynomial->expression(), rebuilt);

  // An empty side gives none, and nothing is cached.
  auto halfEmpty = makeInequality({"x"}, 0, {});
  EXPECT_EQ(halfEmpty->expression(), nullptr);
  EXPECT_FALSE(halfEmpty->hasBeenCheckedForPolynomial());
  // A side that does not parse leaves its error inside the node.
  auto broken = cast<BivarFunction>(makeInequality({"x"}, 0, {"(", "2"})->expression());
  ASSERT_NE(broken, nullptr);
  // The right side becomes the second input, and the unclosed parenthesis shows up there as an
  // error node while the inequality as a whole still yields an expression.
  EXPECT_TRUE(broken->input2()->isErrorExpression());
}

TEST_F(EngineTest, CopiesAndArchivesOfInequalities) {
  auto original = makeInequality({"x"}, 2, {"3"});
  original->setCursorPosition(2);
  // Parsing first gives the original a cached node, so the cleared flag on the copy shows that the
  // cache was not carried over.
  ASSERT_NE(original->expression(), nullptr);
  auto copied = cast<InequalityTokens>(original->copy());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->toInputDisplayString(), "x≤3");
  // The copy keeps the cursor where it was, unlike a copied plain entry, whose cursor goes to the
  // end.
  EXPECT_EQ(copied->cursorPosition(), 2);
  EXPECT_FALSE(copied->hasBeenCheckedForPolynomial());
  EXPECT_NE(copied->leftSide(), original->leftSide());
  // Typing into the copy changes its own right side only, so the sides must be copied and not
  // shared.
  copied->insertToken(token("1"));
  EXPECT_EQ(original->toInputDisplayString(), "x≤3");

  auto data = NSKeyedArchiver::archivedDataWithRootObject(original);
  auto decoded = cast<InequalityTokens>(NSKeyedUnarchiver::unarchiveObjectWithData(data));
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->toInputDisplayString(), "x≤3");
  EXPECT_EQ(decoded->inequalityType(), 2);
  // The original stood at 2, but the decoded inequality begins at 0, unlike a decoded plain entry,
  // which begins at its end.
  EXPECT_EQ(decoded->cursorPosition(), 0);
  EXPECT_FALSE(decoded->hasBeenCheckedForPolynomial());
  auto rebuilt = decoded->expression();
  ASSERT_TRUE(rebuilt && rebuilt->isKindOfClass<PolynomialInXAndY>());

  engine_test::MemoryCoder coder;
  original->encodeWithCoder(coder);
  EXPECT_EQ(coder.values.count("LeftSideKey"), 1u);
  EXPECT_EQ(coder.values.count("RightSideKey"), 1u);
  EXPECT_EQ(std::get<int64_t>(coder.values.at("InequalityTypeKey")), 2);
}

// A damaged archive cannot pick a fifth sign or leave a side missing.
TEST_F(EngineTest, DamagedInequalityArchives) {
  engine_test::MemoryCoder coder;
  coder.values["InequalityTypeKey"] = int64_t{9};
  coder.values["LeftSideKey"] = Ref<NSObject>(token("x"));
  // The left side holds an object of the wrong class, the right side is absent and the type is
  // outside 0 to 3. Decoding still succeeds, with two empty sides and type 0, and the empty sides
  // are why no expression comes back.
  auto decoded = cast<InequalityTokens>(alloc<InequalityTokens>()->initWithCoder(coder));
  ASSERT_NE(decoded, nullptr);
  EXPECT_EQ(decoded->inequalityType(), 0);
  EXPECT_EQ(decoded->toInputDisplayString(), "≥");
  EXPECT_EQ(decoded->expression(), nullptr);
}

// The polynomial form answers exactly as the comparison node it replaces, point by point.
TEST_F(EngineTest, PolynomialInequalitiesAgreeWithTheirTrees) {
  struct Case {
    std::vector<std::string> left;
    int32_t type;
    std::vector<std::string> right;
  };
  const std::vector<Case> cases = {
      {{"y"}, 1, {"x", "^", "2"}},
      {{"y"}, 0, {"x", "^", "3", "-", "2", "x"}},
      {{"x", "^", "2", "+", "y", "^", "2"}, 2, {"4"}},
      {{"x", "y"}, 3, {"1"}},
      {{"(", "x", "-", "1", ")", "(", "y", "+", "2", ")"}, 0, {"0"}},
      {{"-", "x", "+", "3"}, 1, {"y", "^", "2"}},
      {{"y"}, 2, {"2"}},
      {{"x", "^", "2", "-", "2", "x", "y", "+", "y", "^", "2"}, 3, {"1"}},
      {{"(", "x", "+", "y", ")", "^", "3"}, 0, {"x"}},
      {{"2"}, 3, {"x", "^", "1", "+", "y"}},
  };
  for (const auto& c : cases) {
    auto inequality = makeInequality(c.left, c.type, c.right);
    auto polynomial = cast<PolynomialInXAndY>(inequality->expression());
    ASSERT_NE(polynomial, nullptr) << inequality->toInputDisplayString();
    EXPECT_EQ(polynomial->isStrictInequality(), c.type % 2 == 1);
    // Built from the same two sides but without the polynomial conversion, this node is the
    // reference for the comparison.
    auto tree = alloc<BivarFunction>()->initWithFunctionTypeInput1Input2(
        18 + c.type, inequality->leftSide()->expression(), inequality->rightSide()->expression());
    int disagreements = 0, holds = 0;
    for (int i = -12; i <= 12; ++i) {
      for (int j = -12; j <= 12; ++j) {
        // Quarter steps keep every term exact, so points on the boundary are tested too.
        const double x = i / 4.0, y = j / 4.0;
        // The tree answers with a number, and exactly 1 stands for true.
        const bool byTree = tree->valueWithVariableValue1Value2({x, 0}, {y, 0}).real() == 1;
        const bool byPolynomial = polynomial->isTrueWithXY(x, y);
        if (byTree != byPolynomial) ++disagreements;
        holds += byPolynomial;
      }
    }
    EXPECT_EQ(disagreements, 0) << inequality->toInputDisplayString();
    EXPECT_GT(holds, 0) << inequality->toInputDisplayString();
    // The grid has 25 * 25 = 625 points. Requiring some but not all of them to hold rules out a
    // case where both forms agree merely by giving one constant answer.
    EXPECT_LT(holds, 625) << inequality->toInputDisplayString();
  }
  // The one known difference: a zeroth power is the constant 1, also where the tree's 0^0 is
  // undefined, so the polynomial holds on the line x = 0 where the tree does not.
  auto zerothPower = cast<PolynomialInXAndY>(makeInequality({"2"}, 3, {"x", "^", "0", "+", "y"})->expression());
  ASSERT_NE(zerothPower, nullptr);
  // At x = 0, y = 2 the polynomial reads 2 < 1 + 2, which holds.
  EXPECT_TRUE(zerothPower->isTrueWithXY(0, 2));
}

}  // namespace
