/*
 * Checks expression nodes with three inputs, from recognizing their token to computing, comparing
 * and copying them. The tri helpers build a node from a token text and its inputs. Dice, coin and
 * degree nodes are read with value(), while conditional and the two limits need
 * valueWithVariableValue, since their result depends on x. Results go through sameComplex, which
 * has to accept a NaN where one is expected, as NaN is the answer for inputs that have no value.
 * Shown alerts are shared between calls, so the test that reads them resets them first.
 */
#include "Classes/expression/TriFunction.h"

#include <gtest/gtest.h>

#include <cmath>

#include "Classes/expression/NumericalRoutines.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "tests/Classes/expression/ComplexExpect.h"
#include "tests/Classes/expression/EngineTestSupport.h"
#include "tests/Classes/expression/ReferenceTestSupport.h"

using complex_expect::sameComplex;
using engine_test::EngineTest;
using engine_test::StdoutCapture;
using reference_test::lambda;
using reference_test::number;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Inputs can be arbitrary expressions here, which the tests use for functions of x and for complex
// numbers; the overload below covers plain real ones.
Ref<TriFunction> tri(const char* token, const Ref<Expression>& a, const Ref<Expression>& b, const Ref<Expression>& c) {
  return TriFunction::newTriFunctionWithTokenInput1Input2Input3(Token::tokenWithString(token), a, b, c);
}
Ref<TriFunction> tri(const char* token, double a, double b, double c) {
  return tri(token, number(a), number(b), number(c));
}

// The text must include its opening parenthesis: DExactly without it has code 0, which means no
// three-input function. Two texts can share a code, as conditional( and piecewise( do. The Y
// number in RiemannY1( or SimpsonY50( does not change the code.
TEST_F(EngineTest, ThreeInputTokensAndNames) {
  struct Case {
    const char* token;
    int32_t code;
    const char* name;
  } cases[] = {
      {"conditional(", 1, "conditional"},
      {"piecewise(", 1, "conditional"},
      {"DExactly(", 5, "dExactly"},
      {"DAtLeast(", 6, "dAtLeast"},
      {"pHeadsWeighted(", 7, "weightedCoinsExactly"},
      {"pHeadsWeightedAtLeast(", 8, "weightedCoinsAtLeast"},
      {"DMSToDeg(", 9, "dmsToDegrees"},
      {"limitDomain(", 10, "limitDomain"},
      {"limitRange(", 11, "limitRange"},
      {"RiemannY1(", 2, "Riemann"},
      {"trapezoidY2(", 3, "trapezoid"},
      {"SimpsonY50(", 4, "Simpson"},
      {"", 0, nullptr},
      {"DExactly", 0, nullptr},
      {"sin(", 0, nullptr},
  };
  for (const auto& c : cases) {
    auto token = Token::tokenWithString(c.token);
    EXPECT_EQ(TriFunction::triFunctionTypeWithToken(token), c.code) << c.token;
    EXPECT_EQ(TriFunction::acceptsToken(token), c.code != 0);
    auto node = TriFunction::newTriFunctionWithToken(token);
    // A refused token yields a null node, so the name is compared only when there is a node.
    EXPECT_EQ(node != nullptr, c.code != 0) << c.token;
    if (node) EXPECT_EQ(node->operatorDescription(), c.name);
  }
  EXPECT_EQ(tri("DMSToDeg(", 30, 15, 36)->description(), "dmsToDegrees(30, 15, 36)");
  // A node that has just been opened still waits for its inputs and its closing parenthesis, so a
  // minus typed next cannot be a subtraction. With its three inputs in place, the DExactly node
  // can be followed by one.
  auto empty = TriFunction::newTriFunctionWithToken(Token::tokenWithString("conditional("));
  EXPECT_TRUE(empty->needsToBePairedWithARightParen());
  EXPECT_FALSE(empty->canBeFollowedBySubtraction());
  EXPECT_TRUE(tri("DExactly(", 6, 2, 7)->canBeFollowedBySubtraction());
  // Code 0 makes the initializer return null, so callers have to check its result.
  EXPECT_EQ(alloc<TriFunction>()->initWithTriFunctionTypeInput1Input2Input3(0, nullptr, nullptr, nullptr), nullptr);
}

// The dice inputs are sides, dice and total: two six-sided dice make 7 in 6 of 36 ways, or 1/6.
// The coin inputs are probability, tosses and heads: at least 2 heads in 3 fair tosses is (3 + 1)
// / 8, or 0.5. A total out of reach gives 0, a certain one gives 1, and a probability outside 0 to
// 1 gives NaN. For degrees, 30 + 15/60 + 36/3600 is 30.26.
TEST_F(EngineTest, DiceCoinsAndDegrees) {
  struct Case {
    const char* token;
    double a, b, c;
    double expected;
  } cases[] = {
      {"DExactly(", 6, 2, 7, 1.0 / 6},
      {"DExactly(", 6, 2, 13, 0},
      {"DExactly(", 6, 0, 0, 1},
      {"DAtLeast(", 6, 2, 12, 1.0 / 36},
      {"DAtLeast(", 6, 2, 1, 1},
      {"DExactly(", 6.9, 2.5, 7.2, 1.0 / 6},  // counts truncate
      {"pHeadsWeighted(", 0.5, 2, 1, 0.5},
      {"pHeadsWeighted(", 1.5, 2, 1, kNaN},
      {"pHeadsWeighted(", 0.3, 3, 2, 3 * 0.09 * 0.7},
      {"pHeadsWeighted(", 0.5, 2, 3, 0},
      {"pHeadsWeightedAtLeast(", 0.3, 5, 0, 1},
      {"pHeadsWeightedAtLeast(", 0.5, 3, 2, 0.5},
      {"pHeadsWeightedAtLeast(", 0.5, 3, -1, 1},
      {"pHeadsWeightedAtLeast(", -0.1, 3, 1, kNaN},
      {"DMSToDeg(", 30, 15, 36, 30.26},
      // Counts that are no numbers have no count at all.
      {"DExactly(", kNaN, 2, 7, kNaN},
      {"pHeadsWeighted(", 0.5, INFINITY, 1, kNaN},
  };
  for (const auto& c : cases) {
    const ComplexDouble v = tri(c.token, c.a, c.b, c.c)->value();
    EXPECT_TRUE(sameComplex(v, {c.expected, 0}, 1e-14)) << c.token << c.a << "," << c.b << "," << c.c;
  }
  // The conversion holds for complex inputs too: 60 + 60i minutes are 1 + i degrees, and adding
  // the 1 gives 2 + i.
  EXPECT_TRUE(
      sameComplex(tri("DMSToDeg(", number(1), Number::numberWithComplex({60, 60}), number(0))->value(), {2, 1}));
}

// Tables sized by the user's numbers stay within a million cells and a hundred million steps.
TEST_F(EngineTest, DiceAndCoinTablesAreBounded) {
  // Both limits are needed, as a small table can still take too long. In the last row the totals
  // from 200000 to 350000 make 150001 cells, within the first limit, but 200000 dice with 6 sides
  // each bring the work to 1.8e11 steps. Beyond a limit the answer is NaN.
  struct Case {
    const char* token;
    double a, b, c;
  } cases[] = {
      {"DExactly(", 1000000, 1000, 500000000},  // 5e8 cells
      {"DAtLeast(", 2147483647.0, 2147483647.0, 2147483647.0},
      {"pHeadsWeighted(", 0.5, 2147483647.0, 1},  // two cells, but 2e9 tosses
      {"pHeadsWeightedAtLeast(", 0.5, 5000000, 3},
      {"DExactly(", 6, 200000, 350000},  // 150001 cells, 1.8e11 steps
  };
  for (const auto& c : cases) EXPECT_TRUE(std::isnan(tri(c.token, c.a, c.b, c.c)->value().real())) << c.token << c.b;
  // Large but sensible questions are answered.
  EXPECT_NEAR(tri("pHeadsWeighted(", 0.5, 8000, 4000)->value().real(), std::sqrt(2 / (M_PI * 8000)), 1e-6);
  // A die averages 3.5, so 3500 is the mean of 1000 dice. The chance of reaching it is slightly
  // above one half, because landing exactly on the mean counts as well; the tolerance of 0.01
  // covers that.
  EXPECT_NEAR(tri("DAtLeast(", 6, 1000, 3500)->value().real(), 0.5, 0.01);
}

TEST_F(EngineTest, ConditionalAndLimitsTakeTheVariable) {
  // An alert text that has been shown is not shown again, so alerts left over from earlier calls
  // would change the list compared below.
  UIAlertView_additions::resetShownAlertsForTesting();
  auto x = lambda([](ComplexDouble z) { return z; });
  auto minusX = lambda([](ComplexDouble z) { return -z; });
  auto square = lambda([](ComplexDouble z) { return z * z; });
  for (const char* token : {"conditional(", "piecewise("}) {
    // The first input is the limit that x is compared with: -2 lies below 0 and takes the second
    // input, -x, while 3 takes the third, x. A NaN has no place on either side and gives NaN.
    auto abs = tri(token, number(0), minusX, x);  // |x|
    struct Case {
      ComplexDouble x, expected;
    } cases[] = {{{-2, 0}, {2, 0}}, {{0, 0}, {0, 0}}, {{3, 0}, {3, 0}}, {{kNaN, 0}, {kNaN, 0}}};
    for (const auto& c : cases) EXPECT_TRUE(sameComplex(abs->valueWithVariableValue(c.x), c.expected)) << c.x.real();
  }
  auto conditional = tri("conditional(", number(0), minusX, x);
  // A complex number cannot be ordered against a limit, so 1 + i as the variable gives
  // complexNaN(), and so does i as the limit.
  EXPECT_TRUE(sameComplex(conditional->valueWithVariableValue({1, 1}), complexNaN()));
  EXPECT_TRUE(sameComplex(
      tri("conditional(", Number::numberWithComplex({0, 1}), minusX, x)->valueWithVariableValue({1, 0}), complexNaN()));
  conditional->valueWithVariableValue({1, 1});  // the alert is shown once per run
  // Three calls failed but two texts are listed, because the third call repeats the first alert.
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts(),
            (std::vector<std::string>{"In conditional, variable value must be real.",
                                      "First input to conditional must be real."}));

  // Both ends belong to the interval: limitDomain squares x from 0 to 1 inclusive and gives NaN at
  // -0.1 and 1.5, while limitRange passes -1 and refuses 1.01.
  auto domain = tri("limitDomain(", square, number(0), number(1));
  auto range = tri("limitRange(", x, number(-1), number(1));
  struct Case {
    Ref<TriFunction> node;
    double x, expected;
  } cases[] = {{domain, 0.5, 0.25}, {domain, 1, 1},  {domain, 0, 0},      {domain, -0.1, kNaN}, {domain, 1.5, kNaN},
               {range, 0.5, 0.5},   {range, -1, -1}, {range, 1.01, kNaN}, {range, kNaN, kNaN}};
  for (const auto& c : cases) {
    EXPECT_TRUE(sameComplex(c.node->valueWithVariableValue({c.x, 0}), {c.expected, 0}))
        << c.node->operatorDescription() << c.x;
  }
  // Without one variable value these codes have no value: NaN + 0i after the report.
  for (const auto& node : {conditional, domain, range}) {
    // A new capture for each node keeps one node's report from standing in for another's. Two
    // variable values are no better than none here, as these nodes depend on exactly one.
    StdoutCapture out;
    EXPECT_TRUE(sameComplex(node->value(), {kNaN, 0}));
    EXPECT_TRUE(sameComplex(node->valueWithVariableValue1Value2({0.5, 0}, {0, 0}), {kNaN, 0}));
    EXPECT_TRUE(out.reported());
  }
}

TEST_F(EngineTest, ThreeInputNodesCopyCompareAndDepend) {
  auto node = tri("DExactly(", 6, 2, 7);
  auto copied = node->copyExpression();
  EXPECT_TRUE(node->isEqualToExpression(copied.get()));
  // The copy is deep: it equals the original, yet its first input is a different object.
  EXPECT_NE(cast<TriFunction>(copied)->input1(), node->input1());
  // Equality needs the same function and the same inputs, so DAtLeast with identical numbers
  // differs, and so does a total of 8 instead of 7.
  EXPECT_FALSE(node->isEqualToExpression(tri("DAtLeast(", 6, 2, 7).get()));
  EXPECT_FALSE(node->isEqualToExpression(tri("DExactly(", 6, 2, 8).get()));
  EXPECT_FALSE(node->knownToBeContinuous());
  EXPECT_EQ(node->functionInputArray().size(), 3u);
  auto partial = TriFunction::newTriFunctionWithToken(Token::tokenWithString("DExactly("));
  // Inputs can be filled in one at a time, and functionInputArray() leaves out the empty places,
  // so it has one entry here. A node with missing inputs cannot be graphed.
  partial->setInputAtIndexWithExpression(0, number(6));
  EXPECT_EQ(partial->functionInputArray().size(), 1u);
  EXPECT_FALSE(partial->isGraphable());
}

}  // namespace
