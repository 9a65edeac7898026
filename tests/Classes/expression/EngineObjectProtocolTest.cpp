// The engine's archived classes keep the object protocol over a few samples each.
#include <gtest/gtest.h>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/EngineContext.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/NamedExpression.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/QVComplexMatrix.h"
#include "Classes/expression/RowAndColumn.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenList.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/expression/EngineTestSupport.h"
#include "tests/support/ObjectProtocol.h"

using engine_test::tokens;
using object_protocol::Equality;

namespace {
// Makes an expression with one token per string, so {"s", "i", "n("} is three tokens and not one
// function token.
Ref<ExpressionWithTokenArray> entry(const std::vector<std::string>& texts) {
  return alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens(texts));
}
}  // namespace

// The samples cover a plain token, a function token, the first token of a keypress with parameter
// commas, and one with an attribute, which is archived under a key of its own.
OBJECT_PROTOCOL_SAMPLES(Token, Equality::identity) {
  // Replaces whatever context an earlier test left installed, so the samples do not depend on it.
  // Unlike the EngineTest fixture, this does not put the previous one back.
  EngineContext::install(nullptr);
  auto attributed = Token::tokenWithString("x");
  attributed->setAttributeForKey(NSString::stringWithString("guess"), "toInputDisplayString");
  return {Token::tokenWithString("2"), Token::tokenWithString("sin("),
          Token::tokenArrayWithString("max(,,")->objectAtIndex<Token>(0), attributed};
}

// Besides an empty and a plain list, one carries an attribute and one mixes a Number among its
// tokens, so elements of a derived type are covered as well.
OBJECT_PROTOCOL_SAMPLES(TokenList, Equality::identity) {
  EngineContext::install(nullptr);
  auto attributed = alloc<TokenList>()->initWithTokenArray(tokens({"2", "+", "3"}));
  attributed->setAttributeForKey(NSString::stringWithString("guess"), "toInputDisplayString");
  auto withNumber = alloc<TokenList>()->initWithTokenArray(tokens({"1"}));
  withNumber->insertTokenAtIndex(Number::numberWithComplex({2, 3}), 1);
  return {alloc<TokenList>()->init(), alloc<TokenList>()->initWithTokenArray(tokens({"2", "+", "3"})), attributed,
          withNumber};
}

OBJECT_PROTOCOL_SAMPLES(ExpressionWithTokenArray, Equality::identity) {
  EngineContext::install(nullptr);
  // Has the same tokens as the plain sample below and differs just in the flag, so losing the flag
  // would make the two look alike.
  auto off = entry({"1", "/", "3"});
  off->setIsOn(false);
  auto cursor = entry({"s", "i", "n("});
  // Moves the cursor to position 1 within the three tokens, giving a sample whose cursor was set
  // explicitly.
  cursor->setCursorPosition(1);
  return {alloc<ExpressionWithTokenArray>()->init(), entry({"1", "/", "3"}), off, cursor};
}

// The last two samples have equal sides and differ in the type alone, 1 against 3, so a lost type
// cannot hide behind different expressions.
OBJECT_PROTOCOL_SAMPLES(InequalityTokens, Equality::identity) {
  EngineContext::install(nullptr);
  return {alloc<InequalityTokens>()->init(),
          alloc<InequalityTokens>()->initWithLeftRightType(entry({"y"}), entry({"x", "^", "2"}), 1),
          alloc<InequalityTokens>()->initWithLeftRightType(entry({"y"}), entry({"x", "^", "2"}), 3)};
}

OBJECT_PROTOCOL_SAMPLES(NamedExpression, Equality::identity) {
  EngineContext::install(nullptr);
  // A named expression archives the value its tree yields: the history's "ans" holds a number.
  auto ans = alloc<NamedExpression>()->init();
  ans->setName("ans");
  // The value is set directly and no tokens are given, in contrast to the sample named "three",
  // which has a token and no value set here.
  ans->setEpObject(Number::numberWithComplex({2, 3}));
  return {alloc<NamedExpression>()->init(), alloc<NamedExpression>()->initWithTokensName(tokens({"3"}), "three"), ans};
}

// Zero, a real, a full complex and a purely imaginary value cover both archive layouts, since a
// real number leaves out the imaginary key.
OBJECT_PROTOCOL_SAMPLES(Number, Equality::identity) {
  return {Number::numberZero(), Number::numberWithComplex({7, 0}), Number::numberWithComplex({2, 3}),
          Number::numberWithComplex({0, -0.5})};
}

// One real and one complex value, with different counts of significant figures.
OBJECT_PROTOCOL_SAMPLES(ApproximateNumber, Equality::identity) {
  return {Number::numberWithComplex({2.5, 0})->approximateNumberWithSigFigs(3),
          Number::numberWithComplex({1, -1})->approximateNumberWithSigFigs(5)};
}

// Inner braces make a complex entry: the last matrix has rows 1+2i, 3 and -4, -0.5i, mixing real
// and complex entries. The first is the smallest case, 1 by 1.
OBJECT_PROTOCOL_SAMPLES(QVComplexMatrix, Equality::identity) {
  return {QVComplexMatrix::matrixWithRows({{1}}), QVComplexMatrix::matrixWithRows({{1, 2}, {3, 4}}),
          QVComplexMatrix::matrixWithRows({{{1, 2}, 3}, {-4, {0, -0.5}}})};
}

// The one class here declared with value equality. (1, 2) and (2, 1) hold the same numbers
// swapped, so a comparison that ignored which is the row would wrongly match them.
OBJECT_PROTOCOL_SAMPLES(RowAndColumn, Equality::value) {
  return {alloc<RowAndColumn>()->initZero(), alloc<RowAndColumn>()->initWithRowColumn(1, 2),
          alloc<RowAndColumn>()->initWithRowColumn(2, 1)};
}
