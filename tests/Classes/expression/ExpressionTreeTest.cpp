/*
 * Tests the nodes of an expression tree directly: leaves, parser markers, variables, and the
 * behaviour that function nodes inherit, namely flags, evaluation, copying, attributes and
 * simplification. A small two-input function defined here supplies plain arithmetic, so that
 * results can be checked by hand; the inherited code reaches its inputs and its value through the
 * overrides. Evaluation with an info dictionary gives variables their values and ends in a Number,
 * a fresh function node or an error. Simplification may replace inputs inside the tree it is
 * called on, so those tests build a new tree for each case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/expression/EmptyExpression.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/ExpressionMarkers.h"
#include "Classes/expression/Function.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/Variable.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/expression/EngineTestSupport.h"

using engine_test::EngineTest;
using engine_test::StdoutCapture;

namespace {

// A two-input node standing in for the function classes: its value is the sum of its inputs,
// scaled by its code, and it remembers whether it is "trigonometric".
class PairFunction : public Function {
  NS_CLASS(PairFunction, Function)

  Ref<PairFunction> initWithCode(int code, Ref<Expression> a = nullptr, Ref<Expression> b = nullptr) {
    // The base part is set up before the fields, and the typed object is returned so that the call
    // can be chained on alloc. Both inputs may be null, which is how the tests get a function
    // without inputs.
    Expression::init();
    code_ = code;
    a_ = a;
    b_ = b;
    return self<PairFunction>();
  }
  // Gives the inputs in index order and without nulls. b_ is left out while a_ is missing: it
  // would otherwise stand at position 0, and a write back to that position would go to a_.
  std::vector<Ref<Expression>> functionInputArray() const override {
    std::vector<Ref<Expression>> inputs;
    if (a_) inputs.push_back(a_);
    if (a_ && b_) inputs.push_back(b_);
    return inputs;
  }
  // Uses the same positions as functionInputArray; an index other than 0 or 1 changes nothing.
  void setInputAtIndexWithExpression(int index, const Ref<Expression>& input) override {
    if (index == 0) a_ = input;
    if (index == 1) b_ = input;
  }
  // Takes over the code and the attributes but not the inputs. The attributes are copied, so a
  // later change on one node doesn't show on the other. other has to be a PairFunction, since the
  // result of the cast is used at once.
  void matchFunctionOfFunction(const Ref<Function>& other) override {
    auto pair = cast<PairFunction>(other);
    code_ = pair->code_;
    setExistingAttributeDictionary(pair->mutableCopyOfAttributes());
  }
  // The value is code × (a + b): code 2 with inputs 2 and 1 gives 6. A missing input makes it NaN,
  // not an error. The inputs are asked through the general entry point, so they may be nodes of
  // other classes.
  ComplexDouble treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const override {
    if (!a_ || !b_) return complexNaN();
    return double(code_) * (a_->valueWithVariableValue1Value2(x, y) + b_->valueWithVariableValue1Value2(x, y));
  }
  // Both variables count as 0 here, so a tree with variables still gets a value.
  ComplexDouble value() const override { return valueWithVariableValue1Value2({0, 0}, {0, 0}); }
  int code_ = 0;
  Ref<Expression> a_, b_;

 protected:
  // The base fields go first, then the inputs are copied as whole subtrees, with null kept as
  // null. Sharing them would let an edit inside a copy, such as simplification, reach the source.
  // The static_cast relies on target being of this same class.
  void copyFieldsInto(Expression& target) const override {
    Function::copyFieldsInto(target);
    auto& pair = static_cast<PairFunction&>(target);
    pair.code_ = code_;
    pair.a_ = a_ ? a_->copyExpression() : nullptr;
    pair.b_ = b_ ? b_->copyExpression() : nullptr;
  }
};

Ref<Number> number(double re, double im = 0) { return Number::numberWithComplex({re, im}); }
// Type 0 is x and type 1 is y.
Ref<Variable> variable(int which) { return alloc<Variable>()->initWithVariableType(which); }

TEST_F(EngineTest, LeavesAnswerTheirQuestions) {
  auto empty = alloc<EmptyExpression>()->init();
  EXPECT_TRUE(empty->isEmpty());
  EXPECT_FALSE(empty->isGraphable());
  EXPECT_FALSE(empty->isSane());
  EXPECT_EQ(empty->displayStringValue(), "[empty]");
  EXPECT_EQ(empty->genericDescription(), "empty expression");
  // NaN is unequal to itself, so both parts are tested with isnan and not by comparison.
  EXPECT_TRUE(std::isnan(empty->value().real()) && std::isnan(empty->value().imag()));

  auto error = ErrorExpression::newErrorExpressionWithString("Bad");
  EXPECT_TRUE(error->isErrorExpression());
  EXPECT_FALSE(error->isGraphable());
  EXPECT_EQ(error->errorDescription(), "Bad");
  EXPECT_EQ(error->displayStringValue(), "Bad");
  EXPECT_EQ(error->genericDescription(), "Bad");
  EXPECT_EQ(error->description(), "Bad");
  // Multiplying an error gives back the same error object, so its message survives further
  // arithmetic.
  EXPECT_EQ(error->timesMatrix(number(2)), error);
  EXPECT_EQ(ErrorExpression::overflowErrorExpression()->errorString(), "Overflow");
  EXPECT_EQ(ErrorExpression::crossProductWrongInputs()->errorString(),
            "Both inputs to cross product must be vectors with length 3.");

  // These flags tell the parser how to read a neighbour. After "(" or "," a minus sign is a
  // negation, after ")" it subtracts. A product can be implied before "(", as in 2(3), but not
  // before ")" or ",".
  auto left = alloc<LeftParen>()->init();
  auto right = alloc<RightParen>()->init();
  auto comma = alloc<Comma>()->init();
  EXPECT_FALSE(left->canBeFollowedBySubtraction());
  EXPECT_TRUE(left->needsToBePairedWithARightParen());
  EXPECT_TRUE(left->canBePrecededByImpliedMultiplication());
  EXPECT_FALSE(right->canBePrecededByImpliedMultiplication());
  EXPECT_TRUE(right->canBeFollowedBySubtraction());
  EXPECT_FALSE(comma->canBeFollowedBySubtraction());
  EXPECT_FALSE(comma->canBePrecededByImpliedMultiplication());
  EXPECT_EQ(comma->description(), ",");
  EXPECT_EQ(left->genericDescription(), "expression");
}

TEST_F(EngineTest, VariablesFromTokensAndTheirValues) {
  // x, t and θ all stand for the first variable and y for the second. Type 2 means that the token
  // is no variable, which covers longer texts such as "xy" and the empty text; initWithToken then
  // returns null.
  struct Case {
    const char* token;
    int type;
  } cases[] = {{"x", 0}, {"t", 0}, {"θ", 0}, {"y", 1}, {"z", 2}, {"xy", 2}, {"", 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(Variable::variableTypeWithToken(Token::tokenWithString(c.token)), c.type) << c.token;
    EXPECT_EQ(alloc<Variable>()->initWithToken(Token::tokenWithString(c.token)) == nullptr, c.type == 2);
  }
  auto x = variable(0), y = variable(1);
  EXPECT_EQ(x->description(), "x");
  EXPECT_EQ(y->variableName(), "y");
  // One given value serves either variable; two go to x and y.
  EXPECT_EQ(y->valueWithVariableValue({3, 1}), ComplexDouble(3, 1));
  EXPECT_EQ(x->valueWithVariableValue1Value2({3, 0}, {4, 0}), ComplexDouble(3, 0));
  EXPECT_EQ(y->valueWithVariableValue1Value2({3, 0}, {4, 0}), ComplexDouble(4, 0));
  EXPECT_TRUE(x->knownToBeContinuous());
  EXPECT_TRUE(x->containsVariable());
  EXPECT_FALSE(x->shouldCacheValue());

  // A number under the variable's name in the info dictionary is its value, with the variable's
  // attributes; otherwise the variable comes back as a copy.
  x->setAttributeForKey(NSString::stringWithString("toFraction"), "expressionForm");
  auto info = NSDictionary::dictionaryWithEntries({{"x", NSNumber::numberWithDouble(0.75)}});
  auto valued = cast<Number>(x->expressionValueWithInfoDictionary(info));
  ASSERT_TRUE(valued);
  EXPECT_EQ(valued->number(), ComplexDouble(0.75, 0));
  // Showing 0.75 as 3/4 proves that the variable's "toFraction" attribute went along to the
  // number.
  EXPECT_EQ(valued->displayStringValue(), "3/4");
  // The dictionary has no entry for y, so the result is another object that equals y. A null
  // dictionary is treated the same way.
  auto unvalued = y->expressionValueWithInfoDictionary(info);
  EXPECT_NE(unvalued, y);
  EXPECT_TRUE(unvalued->isEqualToExpression(y.get()));
  EXPECT_TRUE(y->expressionValueWithInfoDictionary(nullptr)->isEqualToExpression(y.get()));
}

TEST_F(EngineTest, EqualityByClassAndFields) {
  // Equality needs the same class and the same fields: the imaginary part of a number counts, and
  // so does the text of an error. Two NaN numbers are equal here, unlike plain doubles, so a tree
  // that holds NaN can still equal its copy.
  struct Case {
    Ref<Expression> a, b;
    bool equal;
  } cases[] = {
      {variable(0), variable(0), true},
      {variable(0), variable(1), false},
      {ErrorExpression::newErrorExpressionWithString("a"), ErrorExpression::newErrorExpressionWithString("a"), true},
      {ErrorExpression::newErrorExpressionWithString("a"), ErrorExpression::newErrorExpressionWithString("b"), false},
      {alloc<EmptyExpression>()->init(), alloc<EmptyExpression>()->init(), true},
      {alloc<EmptyExpression>()->init(), alloc<Comma>()->init(), false},
      {number(2), number(2), true},
      {number(2), number(2, 1), false},
      {number(std::nan("")), number(std::nan("")), true},
      {number(2), variable(0), false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.a->isEqualToExpression(c.b.get()), c.equal) << c.a->description() << " / " << c.b->description();
  }
  // Null is an allowed argument and equals no number.
  EXPECT_FALSE(number(2)->isEqualToExpression(nullptr));
}

TEST_F(EngineTest, CopiesKeepClassFieldsAndAMutableCopyOfTheAttributes) {
  auto x = variable(1);
  x->setAttributeForKey(NSString::stringWithString("toDecimal"), "expressionForm");
  auto copied = cast<Variable>(x->copy());
  ASSERT_TRUE(copied);
  EXPECT_NE(copied, x);
  EXPECT_EQ(copied->variable(), 1);
  ASSERT_TRUE(copied->existingAttributeDictionary());
  EXPECT_NE(copied->existingAttributeDictionary(), x->existingAttributeDictionary());
  // Writes to the copy and then reads the original: a shared dictionary would turn the original's
  // "toDecimal" into "toFraction".
  copied->setAttributeForKey(NSString::stringWithString("toFraction"), "expressionForm");
  EXPECT_EQ(x->attributeStringForKey("expressionForm"), "toDecimal");

  // No dictionary stays no dictionary.
  auto error = ErrorExpression::newErrorExpressionWithString("E");
  auto errorCopy = cast<ErrorExpression>(error->copy());
  EXPECT_EQ(errorCopy->errorString(), "E");
  EXPECT_EQ(errorCopy->existingAttributeDictionary(), nullptr);

  auto n = number(2, 3);
  EXPECT_EQ(cast<Number>(n->copy())->number(), ComplexDouble(2, 3));
  EXPECT_TRUE(cast<EmptyExpression>(alloc<EmptyExpression>()->init()->copy()));
}

TEST_F(EngineTest, AttributesAreMadeOnFirstWriteAndHoldMixedValues) {
  auto node = number(1);
  EXPECT_EQ(node->existingAttributeDictionary(), nullptr);
  EXPECT_EQ(node->attributeForKey("commas"), nullptr);
  node->setAttributeForKey(nullptr, "commas");  // removing from no dictionary makes none
  EXPECT_EQ(node->existingAttributeDictionary(), nullptr);

  // One dictionary holds a number, a string and an expression side by side; the typed getters read
  // the first two, and attributeForKey gives the object itself.
  node->setAttributeForKey(NSNumber::numberWithInt(2), "commas");
  node->setAttributeForKey(NSString::stringWithString("toFraction"), "expressionForm");
  auto cached = number(5);
  node->setAttributeForKey(cached, "cachedValue");
  EXPECT_EQ(node->attributeIntegerForKey("commas"), 2);
  EXPECT_EQ(node->attributeStringForKey("expressionForm"), "toFraction");
  EXPECT_EQ(node->attributeForKey("cachedValue"), cached);
  // Setting null removes the key, so the three entries become two and the dictionary itself stays.
  node->setAttributeForKey(nullptr, "cachedValue");
  EXPECT_EQ(node->attributeForKey("cachedValue"), nullptr);
  EXPECT_EQ(node->existingAttributeDictionary()->count(), 2u);
}

TEST_F(EngineTest, RoundedRealValues) {
  // A tiny imaginary part counts as rounding noise and is dropped: with a real part of 4, ±1e-12
  // still gives 4, while ±1e-11 already gives NaN. The sign makes no difference.
  struct Case {
    double im;
    bool real;
  } cases[] = {{0, true}, {1e-12, true}, {-1e-12, true}, {1e-11, false}, {-1e-11, false}, {1e-3, false}};
  for (const auto& c : cases) {
    auto n = number(4, c.im);
    const double r = n->roundedRealValueWithVariableValues({0, 0}, {0, 0});
    if (c.real) {
      EXPECT_EQ(r, 4) << c.im;
    } else {
      EXPECT_TRUE(std::isnan(r)) << c.im;
    }
  }
  // With code 1 this node is x + y, so one given value leaves 3 + 0 and two give 3 + 4.
  auto sum = alloc<PairFunction>()->initWithCode(1, variable(0), variable(1));
  EXPECT_EQ(sum->roundedRealValueWithVariableValue({3, 0}), 3);  // y is 0
  EXPECT_EQ(sum->roundedRealValueWithVariableValues({3, 0}, {4, 0}), 7);
}

TEST_F(EngineTest, FunctionFlagsCombineTheirInputs) {
  // Without inputs the flags show their starting values: continuity holds until an input denies
  // it, while caching and containing a variable need an input that says yes.
  auto none = alloc<PairFunction>()->initWithCode(1);
  EXPECT_TRUE(none->knownToBeContinuous());
  EXPECT_FALSE(none->shouldCacheValue());
  EXPECT_FALSE(none->containsVariable());

  auto withVariable = alloc<PairFunction>()->initWithCode(1, number(2), variable(0));
  EXPECT_TRUE(withVariable->containsVariable());
  EXPECT_TRUE(withVariable->knownToBeContinuous());
  // One input that may be cached is enough (a number beside a variable).
  EXPECT_TRUE(withVariable->shouldCacheValue());
  auto onlyVariables = alloc<PairFunction>()->initWithCode(1, variable(0), variable(1));
  EXPECT_FALSE(onlyVariables->shouldCacheValue());
  // One input that is not known to be continuous is enough to lose the flag, even beside a number.
  auto withError = alloc<PairFunction>()->initWithCode(1, number(2), alloc<EmptyExpression>()->init());
  EXPECT_FALSE(withError->knownToBeContinuous());
  // No node in this tree meets the flag, so the search ends in null.
  EXPECT_EQ(withVariable->descendantSatisfyingFlag("trig"), nullptr);
  EXPECT_FALSE(withVariable->hasRecursion());
}

TEST_F(EngineTest, FunctionValueAsAnExpression) {
  // No inputs: the parse error.
  auto bare = alloc<PairFunction>()->initWithCode(1);
  // A null dictionary is allowed and means that no variable has a value.
  EXPECT_EQ(bare->expressionValueWithInfoDictionary(nullptr)->displayStringValue(), "Parse error");

  // Number inputs: a Number of the value carrying the node's attributes.
  auto f = alloc<PairFunction>()->initWithCode(1, number(0.5), number(0.25));
  f->setAttributeForKey(NSString::stringWithString("toFraction"), "expressionForm");
  auto value = cast<Number>(f->expressionValueWithInfoDictionary(nullptr));
  ASSERT_TRUE(value);
  EXPECT_EQ(value->displayStringValue(), "3/4");

  // A value that is not real comes back as a fresh node of numbers, not as a Number.
  auto complex = alloc<PairFunction>()->initWithCode(1, number(1), number(0, 1e-3));
  auto node = complex->expressionValueWithInfoDictionary(nullptr);
  EXPECT_FALSE(node->isNumber());
  auto fresh = cast<PairFunction>(node);
  ASSERT_TRUE(fresh);
  EXPECT_NE(fresh, complex);
  // The fresh node keeps the code and holds evaluated inputs, so it still stands for the same
  // function; the original is a different object.
  EXPECT_EQ(fresh->code_, 1);
  EXPECT_TRUE(fresh->a_->isNumber() && fresh->b_->isNumber());

  // So does an infinite one.
  auto huge = alloc<PairFunction>()->initWithCode(1, number(1e308), number(1e308));
  EXPECT_FALSE(huge->expressionValueWithInfoDictionary(nullptr)->isNumber());

  // Variables take their values from the info dictionary.
  auto withX = alloc<PairFunction>()->initWithCode(2, variable(0), number(1));
  auto info = NSDictionary::dictionaryWithEntries({{"x", NSNumber::numberWithDouble(2)}});
  EXPECT_EQ(cast<Number>(withX->expressionValueWithInfoDictionary(info))->number(), ComplexDouble(6, 0));
  // Without a value the node of a variable stays a node.
  EXPECT_FALSE(withX->expressionValueWithInfoDictionary(nullptr)->isNumber());
}

TEST_F(EngineTest, TheFirstErrorEndsTheEvaluationWithThisNodesAttributes) {
  auto inner = alloc<PairFunction>()->initWithCode(1);  // evaluates to "Parse error"
  // Both inputs end in an error. The inner node comes first in the input order, so its "Parse
  // error" is the result and "second" is not seen.
  auto outer = alloc<PairFunction>()->initWithCode(1, inner, ErrorExpression::newErrorExpressionWithString("second"));
  outer->setAttributeForKey(NSString::stringWithString("toMixedNumber"), "expressionForm");
  auto result = outer->expressionValueWithInfoDictionary(nullptr);
  ASSERT_TRUE(result->isErrorExpression());
  EXPECT_EQ(result->displayStringValue(), "Parse error");
  // The inner node was given no attributes, so this form can only have come from the outer one.
  EXPECT_EQ(result->attributeStringForKey("expressionForm"), "toMixedNumber");
  // The node's own dictionary is not shared with the error.
  EXPECT_NE(result->existingAttributeDictionary(), outer->existingAttributeDictionary());
}

TEST_F(EngineTest, SimplificationFoldsNumberInputsOnly) {
  // Folding works from the inside out: the inner node becomes 2 + 3 = 5, which leaves the outer
  // one with two numbers and 2 × (5 + 1) = 12.
  auto inner = alloc<PairFunction>()->initWithCode(1, number(2), number(3));
  auto outer = alloc<PairFunction>()->initWithCode(2, inner, number(1));
  auto folded = outer->simplifiedExpression();
  ASSERT_TRUE(folded->isNumber());
  EXPECT_EQ(folded->value(), ComplexDouble(12, 0));

  // The inner node folds to 5 and takes its place as a_ of the same outer object. The variable
  // keeps the outer node from folding, so the call returns that node and not a new one.
  auto withVariable =
      alloc<PairFunction>()->initWithCode(1, alloc<PairFunction>()->initWithCode(1, number(2), number(3)), variable(0));
  auto partly = withVariable->simplifiedExpression();
  EXPECT_EQ(partly, withVariable);
  EXPECT_TRUE(cast<PairFunction>(partly)->a_->isNumber());

  // A value with a NaN part leaves the node as it is.
  auto undefined = alloc<PairFunction>()->initWithCode(1, number(std::nan("")), number(1));
  EXPECT_EQ(undefined->simplifiedExpression(), undefined);

  // simplifiedCopy leaves the original alone.
  auto original = alloc<PairFunction>()->initWithCode(1, number(2), number(3));
  // The copy folds to a single number; the original must still be a function holding its two
  // inputs.
  EXPECT_TRUE(original->simplifiedCopy()->isNumber());
  EXPECT_FALSE(original->isNumber());
  EXPECT_TRUE(original->a_->isNumber());
}

TEST_F(EngineTest, BaseFunctionReportsInputsItDoesNotHave) {
  StdoutCapture capture;
  // The base class has no inputs of its own, so setting one writes a report to stdout and stores
  // nothing. The capture has to exist before the call to catch that report.
  auto base = alloc<Function>();
  base->init();
  base->setInputAtIndexWithExpression(0, number(1));
  EXPECT_TRUE(capture.reported());
  EXPECT_TRUE(base->functionInputArray().empty());
}

}  // namespace

namespace {

TEST_F(EngineTest, InitialisersFromTextsAndTokens) {
  // The result is the node that parsing made, here a number, although alloc made a plain
  // Expression. Callers have to keep what the initialiser returns and not the object they called
  // it on.
  auto fromString = alloc<Expression>()->initWithString("7");
  ASSERT_TRUE(fromString);
  EXPECT_TRUE(fromString->isNumber());
  EXPECT_EQ(fromString->value(), ComplexDouble(7, 0));
  // An empty text gives an empty expression, not null, so the result can be asked at once.
  EXPECT_TRUE(alloc<Expression>()->initWithString("")->isEmpty());

  // Parsing without a token list's cache reports first, then parses all the same.
  StdoutCapture capture;
  // The capture is made after the string cases, so the report checked below comes from parsing
  // these tokens. The value 2 + 3 = 5 shows that the report doesn't stop the parse.
  auto fromTokens = alloc<Expression>()->initWithTokens(engine_test::tokens({"2", "+", "3"}));
  EXPECT_TRUE(capture.reported());
  ASSERT_TRUE(fromTokens);
  EXPECT_EQ(fromTokens->value(), ComplexDouble(5, 0));
}

}  // namespace
