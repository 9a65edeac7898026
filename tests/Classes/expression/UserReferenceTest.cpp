/*
 * Checks how expression nodes reach entries the user can redefine: token text is turned into a
 * list and a zero-based index, and constants and integrals look up that entry when they are
 * evaluated. The tests store entries in the lists of the shared `context`, build nodes from token
 * text, then evaluate them. Because a node holds a reference and not the entry's value, the order
 * of `setEntry` and evaluation decides the result. Empty, out-of-range and cyclic references must
 * end as NaN or "Undefined", with the nesting depth back at zero.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/NumericalIntegralOfUserdefinedFunction.h"
#include "Classes/expression/ReferenceNesting.h"
#include "Classes/expression/TargetAndIndex.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TriFunction.h"
#include "Classes/expression/UserdefinedConstant.h"
#include "tests/Classes/expression/ComplexExpect.h"
#include "tests/Classes/expression/EngineTestSupport.h"
#include "tests/Classes/expression/ReferenceTestSupport.h"

using complex_expect::sameComplex;
using engine_test::EngineTest;
using engine_test::StdoutCapture;
using reference_test::lambda;
using reference_test::number;
using reference_test::setEntry;

namespace {

// Used as an interval count, where NaN has no integer part to take and the integral itself must be
// NaN.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Null when the text is no constant at all, such as "@" or "k1". "@k" still gives a node, one
// whose value is undefined, so test the pointer before using it.
Ref<UserdefinedConstant> constant(const std::string& token) {
  return UserdefinedConstant::newExpressionWithToken(Token::tokenWithString(token));
}

// `a` and `b` are the limits and `c` the number of intervals. The token picks both the rule and
// the equation: "trapezoidY2(" applies the trapezoid rule to entry 1.
Ref<TriFunction> integral(const std::string& token, const Ref<Expression>& a, const Ref<Expression>& b,
                          const Ref<Expression>& c) {
  return TriFunction::newTriFunctionWithTokenInput1Input2Input3(Token::tokenWithString(token), a, b, c);
}
Ref<TriFunction> integral(const std::string& token, double a, double b, double c) {
  return integral(token, number(a), number(b), number(c));
}

TEST_F(EngineTest, ReferenceTokensResolveToAListAndAnIndex) {
  // The index is the written number less one, so "y2(" gives 1. With no digits it is -1, which
  // still resolves, and a number too large for 32 bits stops at 2147483647 before the subtraction.
  // `index` is compared only for rows that resolve.
  struct Case {
    std::string text;
    std::optional<std::string> prefix;
    bool resolves;
    int32_t index;
  } cases[] = {
      {"y2(", "y", true, 1},
      {"y", "y", false, 0},
      {"x2(", "y", false, 0},
      {"y(", "y", true, -1},
      {"sumY12(", "sumY", true, 11},
      {"@k3", "@k", true, 2},
      {"RiemannY7(", std::nullopt, true, 6},
      {"SimpsonY(", std::nullopt, true, -1},
      {"y99999999999999(", "y", true, 2147483646},
  };
  for (const auto& c : cases) {
    auto resolved = TargetAndIndex::newTargetAndIndexWithStringPrefixTarget(c.text, c.prefix, context->equations());
    EXPECT_EQ(resolved != nullptr, c.resolves) << c.text;
    if (resolved) {
      EXPECT_EQ(resolved->intIndex(), c.index) << c.text;
      EXPECT_EQ(resolved->target(), context->equations());
    }
  }
  EXPECT_EQ(TargetAndIndex::newTargetAndIndexWithToken(Token::tokenWithString("y4("))->target(), context->equations());
  EXPECT_EQ(TargetAndIndex::newTargetAndIndexWithBivarToken(Token::tokenWithString("sumY4("))->intIndex(), 3);
  EXPECT_EQ(TargetAndIndex::newTargetAndIndexWithUserdefinedConstantToken(Token::tokenWithString("@k4"))->target(),
            context->constants());
  // The list is held weakly.
  auto list = alloc<ExpressionList>()->initWithMax(2);
  auto resolved = TargetAndIndex::newTargetAndIndexWithStringPrefixTarget("y1(", "y", list);
  // Drops the test's own reference, so the list is destroyed and the target must read as null
  // instead of dangling.
  list = nullptr;
  EXPECT_EQ(resolved->target(), nullptr);
}

TEST_F(EngineTest, ConstantsReadTheirEntryAtEveryEvaluation) {
  auto constants = context->constants();
  setEntry(constants, 0, number(2.5));
  auto k1 = constant("@k1");
  ASSERT_TRUE(k1);
  EXPECT_EQ(constant("@"), nullptr);
  EXPECT_EQ(constant("k1"), nullptr);
  EXPECT_TRUE(sameComplex(k1->value(), {2.5, 0}));
  EXPECT_TRUE(sameComplex(k1->valueWithVariableValue1Value2({7, 0}, {8, 0}), {2.5, 0}));
  // `k1` is not rebuilt: the same node must now give 4. Were its value cached, it would stay at
  // 2.5.
  setEntry(constants, 0, number(4));
  EXPECT_TRUE(sameComplex(k1->value(), {4, 0}));
  EXPECT_FALSE(k1->shouldCacheValue());
  EXPECT_EQ(constant("@k3")->description(), "UserdefinedConstant 2 ");

  // Empty entries and references past the list are undefined.
  for (const char* token : {"@k2", "@k51", "@k0", "@k"}) {
    // The four tokens cover an entry never set (@k2), a number past the fiftieth (@k51) and no
    // usable number (@k0, @k). The numeric path reports NaN, while the expression path gives an
    // error expression.
    StdoutCapture out;
    auto reference = constant(token);
    ASSERT_TRUE(reference) << token;
    EXPECT_TRUE(std::isnan(reference->value().real())) << token;
    auto shown = reference->expressionValueWithInfoDictionary(nullptr);
    ASSERT_TRUE(shown->isErrorExpression()) << token;
    EXPECT_EQ(shown->displayStringValue(), "Undefined");
  }

  // A constant with significant figures keeps them when evaluated alone.
  setEntry(constants, 0, alloc<ApproximateNumber>()->initWithComplexSigFigs({2.5, 0}, 3));
  auto result = cast<ApproximateNumber>(k1->expressionValueWithInfoDictionary(nullptr));
  ASSERT_TRUE(result);
  EXPECT_EQ(result->sigFigs(), 3);

  // Two constants are equal only when they name the same entry of the same list.
  EXPECT_TRUE(k1->isEqualToExpression(constant("@k1").get()));
  EXPECT_FALSE(k1->isEqualToExpression(constant("@k2").get()));
  auto copied = cast<UserdefinedConstant>(k1->copyExpression());
  ASSERT_TRUE(copied);
  EXPECT_TRUE(k1->isEqualToExpression(copied.get()));
  // The copy owns a separate token object, so the equality above cannot rest on token identity.
  EXPECT_NE(copied->token(), k1->token());
  EXPECT_TRUE(sameComplex(copied->value(), {2.5, 0}));
}

// A matrix has no scalar value (NaN), so a constant defined as one must not be judged by it.
class MatrixLikeNode : public Expression {
  NS_CLASS(MatrixLikeNode, Expression)
 public:
  bool isMatrix() const override { return true; }
  std::string displayStringValue() const override { return "[matrix]"; }
};

TEST_F(EngineTest, AConstantDefinedAsAMatrixKeepsIt) {
  auto matrix = alloc<MatrixLikeNode>();
  matrix->init();
  setEntry(context->constants(), 0, matrix);
  auto shown = constant("@k1")->expressionValueWithInfoDictionary(nullptr);
  ASSERT_TRUE(shown);
  // Testing the scalar value before `isMatrix` would turn this NaN into the "Undefined" error that
  // an empty entry gives.
  EXPECT_FALSE(shown->isErrorExpression());
  EXPECT_EQ(shown->displayStringValue(), "[matrix]");
}

TEST_F(EngineTest, RecursionThroughConstantsIsRefusedOrBounded) {
  auto constants = context->constants();
  // @k1 = @k2, @k2 = @k3; then @k3 = @k1 closes a cycle.
  setEntry(constants, 1, constant("@k3"));
  setEntry(constants, 0, constant("@k2"));
  auto k1 = constant("@k1");
  // The chain still ends at the empty third entry: undefined, but not recursive.
  EXPECT_FALSE(constants->expressionAtIndex(0)->hasRecursion());
  setEntry(constants, 2, constant("@k1"));  // as a doctored archive could hold
  EXPECT_TRUE(constants->expressionAtIndex(0)->hasRecursion());
  EXPECT_TRUE(constants->expressionAtIndex(2)->hasRecursion());
  // Evaluation has to stop by itself on the cycle; following @k1, @k2, @k3 and @k1 again without a
  // bound would exhaust the stack.
  EXPECT_TRUE(std::isnan(k1->value().real()));
  EXPECT_EQ(k1->expressionValueWithInfoDictionary(nullptr)->displayStringValue(), "Undefined");
  // The depth is shared by evaluations, so a count left over from a refused one would carry into
  // the next.
  EXPECT_EQ(ReferenceNesting::depth(), 0);

  // A reference inside a three-input function is seen: conditional(0, @k4, 1) as @k4.
  auto conditional = TriFunction::newTriFunctionWithTokenInput1Input2Input3(Token::tokenWithString("conditional("),
                                                                            number(0), constant("@k4"), number(1));
  // Index 3 is @k4 itself, so the conditional's second input now points back at the conditional.
  setEntry(constants, 3, conditional);
  EXPECT_TRUE(conditional->hasRecursion());

  // The longest honest chain: fifty constants, each the next one.
  installFreshContext();
  auto fresh = context;
  // Entry 0 holds @k2 and entry 48 holds @k50, whose own entry is the number 7. Evaluating `head`
  // thus passes through fifty nested references, which the bound on recursion must still allow.
  for (int i = 0; i < 49; ++i) setEntry(fresh->constants(), i, constant("@k" + std::to_string(i + 2)));
  setEntry(fresh->constants(), 49, number(7));
  auto head = constant("@k1");
  EXPECT_FALSE(fresh->constants()->expressionAtIndex(0)->hasRecursion());
  EXPECT_TRUE(sameComplex(head->value(), {7, 0}));
  EXPECT_EQ(head->expressionValueWithInfoDictionary(nullptr)->displayStringValue(), "7");
}

// Gives the integrals known integrands: y1 is z and y2 is z². The third equation stays unset, for
// the case of an empty entry.
class IntegralTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    setEntry(context->equations(), 0, lambda([](ComplexDouble z) { return z; }));
    setEntry(context->equations(), 1, lambda([](ComplexDouble z) { return z * z; }));
  }
};

TEST_F(IntegralTest, EachRuleAndItsEdges) {
  // Riemann sums sample the left end of each interval: from 1 to 0 in two steps, (1 + 0.5) · −0.5
  // = −0.75. The trapezoid rule halves the end samples: for z² on 0 to 1, 0.5 · (0 + 0.25 + 0.5) =
  // 0.375. Simpson's rule doubles its count, so 500001 means 1000002 intervals and is refused.
  struct Case {
    const char* token;
    double a, b, c;
    ComplexDouble expected;
  } cases[] = {
      {"RiemannY1(", 0, 1, 2, {0.25, 0}},   // samples 0 and 0.5
      {"RiemannY1(", 1, 0, 2, {-0.75, 0}},  // backwards: Δ = −1
      {"RiemannY1(", 1, 1, 5, {0, 0}},
      {"RiemannY1(", 0, 1, 0, complexNaN()},
      {"RiemannY1(", 0, 1, 2.9, {0.25, 0}},  // the count's integer part
      {"RiemannY1(", 0, 1, kNaN, complexNaN()},
      {"trapezoidY2(", 0, 1, 2, {0.375, 0}},
      {"trapezoidY1(", 0, 2, 1, {2, 0}},
      {"SimpsonY2(", 0, 1, 1, {1.0 / 3, 0}},  // two intervals, weights 1/6, 4/6, 1/6
      {"SimpsonY2(", -1, 2, 3, {3, 0}},
      {"RiemannY3(", 0, 1, 2, complexNaN()},  // an empty entry
      {"RiemannY1(", 0, INFINITY, 2, complexNaN()},
      // Counts past a million intervals, and Simpson's doubled count beyond 32 bits.
      {"trapezoidY1(", 0, 1, 1000001, complexNaN()},
      {"SimpsonY1(", 0, 1, 500001, complexNaN()},
      {"SimpsonY1(", 0, 1, 2147483647.0, complexNaN()},
      {"RiemannY1(", 0, 1, 1e300, complexNaN()},
  };
  for (const auto& c : cases) {
    auto node = integral(c.token, c.a, c.b, c.c);
    ASSERT_TRUE(node) << c.token;
    EXPECT_TRUE(sameComplex(node->value(), c.expected, 1e-14)) << c.token << c.a << "," << c.b << "," << c.c;
  }
  // Doubled, this count is exactly a million, the largest accepted. The tolerance is looser
  // because rounding builds up over so many samples.
  EXPECT_TRUE(sameComplex(integral("SimpsonY2(", 0, 3, 500000)->value(), {9, 0}, 1e-10));
  // A count that is not real, and complex limits.
  EXPECT_TRUE(sameComplex(integral("RiemannY1(", number(0), number(1), Number::numberWithComplex({2, 1}))->value(),
                          complexNaN()));
  // The path runs straight from 0 to 2i, and (2i)²/2 = −2. The trapezoid rule is exact for a
  // linear integrand, so four intervals are enough.
  EXPECT_TRUE(
      sameComplex(integral("trapezoidY1(", number(0), Number::numberWithComplex({0, 2}), number(4))->value(), {-2, 0}));
}

TEST_F(IntegralTest, LimitsTakeTheOuterVariable) {
  auto x = lambda([](ComplexDouble z) { return z; });
  auto node = integral("trapezoidY1(", number(0), x, number(4));  // x²/2
  // The outer value 2 becomes the upper limit, giving 2²/2 = 2, while y1 receives the sample
  // points and not the outer value.
  EXPECT_TRUE(sameComplex(node->valueWithVariableValue({2, 0}), {2, 0}, 1e-14));
  setEntry(context->equations(), 0, lambda([](ComplexDouble z) { return 3.0 * z * z; }));
  // Simpson's rule is exact for a quadratic: (0 + 4 · 0.75 + 3) / 6 = 1.
  EXPECT_TRUE(sameComplex(integral("SimpsonY1(", 0, 1, 1)->value(), {1, 0}, 1e-14));
  // A cached result would survive both a new outer variable and a redefined y1, like the one just
  // stored.
  EXPECT_FALSE(node->shouldCacheValue());
}

TEST_F(IntegralTest, IntegralsCompareCopyAndSeeTheirEquation) {
  auto first = integral("RiemannY1(", 0, 1, 2);
  EXPECT_TRUE(first->isEqualToExpression(integral("RiemannY1(", 0, 1, 2).get()));
  // Equality needs the same equation as well as the same rule and inputs; this line changes only
  // the equation, the next only the rule.
  EXPECT_FALSE(first->isEqualToExpression(integral("RiemannY2(", 0, 1, 2).get()));
  EXPECT_FALSE(first->isEqualToExpression(integral("trapezoidY1(", 0, 1, 2).get()));
  auto copied = first->copyExpression();
  EXPECT_TRUE(first->isEqualToExpression(copied.get()));
  EXPECT_TRUE(sameComplex(copied->value(), {0.25, 0}));

  // Stored as y1 itself, the integral of y1 refers to itself.
  auto selfReferring = integral("RiemannY1(", 0, 1, 2);
  setEntry(context->equations(), 0, selfReferring);
  EXPECT_TRUE(selfReferring->hasRecursion());
  // Each sample of y1 would evaluate this same integral again, so the nested reference is refused,
  // its NaN spreads through the sum, and the depth unwinds to zero.
  EXPECT_TRUE(std::isnan(selfReferring->value().real()));
  EXPECT_EQ(ReferenceNesting::depth(), 0);
}

}  // namespace
