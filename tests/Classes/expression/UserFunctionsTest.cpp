// User functions, constants, sums, integrals and compositions as typed: through the parser and
// the model's lists.

#include <gtest/gtest.h>

#include <cmath>

#include "Classes/expression/ComposedExpression.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/ReferenceNesting.h"
#include "Classes/expression/SummationOfUserdefinedFunction.h"
#include "Classes/expression/UnivarUserdefinedFunction.h"
#include "Classes/expression/UserdefinedConstant.h"
#include "Classes/expression/Variable.h"
#include "tests/Classes/expression/ComplexExpect.h"
#include "tests/Classes/expression/EngineTestSupport.h"

using complex_expect::sameComplex;
using engine_test::EngineTest;
using engine_test::StdoutCapture;
using engine_test::tokens;
using Texts = std::vector<std::string>;

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Gives the tests short ways to fill the model's lists and to evaluate typed input. Text passed to
// parse() is not stored in a list, but its calls refer to the lists of the current context, so
// definitions must come before evaluation.
class UserFunctionsTest : public EngineTest {
 protected:
  // Stores the entry with the calculator's recursion check; whether it was placed.
  bool define(const Ref<ExpressionList>& list, NSInteger i, const Texts& texts) {
    auto entry = alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens(texts));
    // The last argument turns the recursion check on. With it, an entry that would refer to
    // itself, directly or through others, is refused and the old entry stays.
    return list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(i, entry, true);
  }
  // Typed names count from 1 and the lists from 0, so y1 is stored at index 0.
  bool y(NSInteger n, const Texts& texts) { return define(context->equations(), n - 1, texts); }
  bool k(NSInteger n, const Texts& texts) { return define(context->constants(), n - 1, texts); }
  static Ref<Expression> parse(const Texts& texts) {
    return alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens(texts))->expression();
  }
  static ComplexDouble at(const Texts& texts, double x) { return parse(texts)->valueWithVariableValue({x, 0}); }
  // Goes through the display path, whereas at() takes the plain numeric one. The tests use both
  // because a missing value looks different in each: NaN as a number, "Undefined" as text.
  static std::string shown(const Texts& texts) {
    return parse(texts)->expressionValueWithInfoDictionary(nullptr)->displayStringValue();
  }
};

TEST_F(UserFunctionsTest, CallsOfFunctionEquations) {
  ASSERT_TRUE(y(1, {"x", "^", "2"}));
  EXPECT_TRUE(cast<UnivarUserdefinedFunction>(parse({"y1(", "3", ")"})));
  EXPECT_TRUE(sameComplex(parse({"y1(", "3", ")"})->value(), {9, 0}));
  // The input is evaluated first and its result becomes the x of the equation: x = 2 gives 3, and
  // 3^2 = 9. Once y1 is x^3, the same input gives 27.
  EXPECT_TRUE(sameComplex(at({"y1(", "x", "+", "1", ")"}, 2), {9, 0}));
  EXPECT_EQ(shown({"y1(", "3", ")"}), "9");
  EXPECT_EQ(shown({"2", "y1(", "3", ")"}), "18");
  ASSERT_TRUE(y(1, {"x", "^", "3"}));  // the call reads the entry again
  EXPECT_TRUE(sameComplex(at({"y1(", "x", "+", "1", ")"}, 2), {27, 0}));

  EXPECT_EQ(shown({"y2(", "2", ")"}), "Undefined");  // an empty entry
  EXPECT_TRUE(sameComplex(parse({"y2(", "2", ")"})->value(), {kNaN, kNaN}));
  EXPECT_TRUE(std::isnan(parse({"y51(", "2", ")"})->value().real()));  // past the list: no target entry
  EXPECT_TRUE(cast<Variable>(parse({"y"})));                           // "y" alone is the second variable

  // y1(x) and y2(x) are different calls; copies are the same call.
  auto first = parse({"y1(", "x", ")"});
  // The inputs are identical, so equality must also compare which equation is called.
  EXPECT_FALSE(first->isEqualToExpression(parse({"y2(", "x", ")"}).get()));
  EXPECT_TRUE(first->isEqualToExpression(parse({"y1(", "x", ")"}).get()));
  EXPECT_TRUE(first->isEqualToExpression(first->copyExpression().get()));
  EXPECT_EQ(cast<UnivarUserdefinedFunction>(first)->functionDescription(), "y1(");
  EXPECT_FALSE(first->shouldCacheValue());

  // Whether a call is trigonometric is its equation's answer.
  ASSERT_TRUE(y(3, {"sin(", "x", ")"}));
  EXPECT_EQ(parse({"y3(", "2", ")"})->containsTrig(), context->equations()->expressionAtIndex(2)->containsTrig());
  // y1 is x^3 at this point. The sine in the input does not count, since only the called equation
  // decides.
  EXPECT_FALSE(parse({"y1(", "sin(", "x", ")", ")"})->containsTrig());
}

TEST_F(UserFunctionsTest, ConstantsAsTyped) {
  // "sig" marks 2.50 as measured, with three significant figures, and the later results carry this
  // on: 3 × 2.50 is shown as 7.50, and @k2 + 1 = 5.00 + 1 as 6.00.
  ASSERT_TRUE(k(1, {"2", ".", "5", "0", "sig"}));
  ASSERT_TRUE(k(2, {"@k1", "*", "2"}));
  EXPECT_EQ(shown({"@k1"}), "2.50");
  EXPECT_EQ(shown({"3", "@k1"}), "7.50");                 // implied product after a number; 3 is exact
  EXPECT_TRUE(sameComplex(at({"@k1", "x"}, 2), {5, 0}));  // implied product after a constant
  EXPECT_EQ(shown({"@k2", "+", "1"}), "6.00");
  EXPECT_EQ(shown({"@k3"}), "Undefined");
  EXPECT_EQ(shown({"@k51"}), "Undefined");
  // The description uses the list index, so @k3 appears as 2.
  EXPECT_EQ(parse({"@k3"})->description(), "UserdefinedConstant 2 ");
}

TEST_F(UserFunctionsTest, RecursionIsRefused) {
  struct Case {
    const char* what;
    Texts y2;  // stored first, unchecked by this case
    Texts y1;
    bool placed;
  } cases[] = {
      {"itself", {}, {"y1(", "x", ")", "+", "1"}, false},
      {"through y2", {"y1(", "x", ")"}, {"y2(", "x", ")"}, false},
      {"inside a conditional", {}, {"conditional(", "0", ",", "y1(", "x", ")", ",", "x", ")"}, false},
      {"inside a sum", {}, {"sumY1(", "1", ",", "x", ")"}, false},
      {"inside an integral", {"RiemannY1(", "0", ",", "x", ",", "4", ")"}, {"y2(", "x", ")"}, false},
      {"inside a composition", {}, {"compose(", "y1(", "x", ")", ",", "x", ")"}, false},
      {"a call of another", {"x", "+", "1"}, {"y2(", "x", ")", "^", "2"}, true},
  };
  for (const auto& c : cases) {
    // A fresh context keeps the equations of one row from creating or hiding a cycle in the next.
    installFreshContext();
    // The old y1 serves as a marker: if "7" is still there afterwards, the new entry was refused.
    ASSERT_TRUE(y(1, {"7"}));
    if (!c.y2.empty()) {
      auto entry = alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens(c.y2));
      // y2 goes in without the check, so that the result of the row depends only on the check made
      // for y1.
      context->equations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(1, entry, false);
    }
    // The references count even where evaluation might not reach them, such as a branch of a
    // conditional, and also inside sums, integrals and compositions. The last row shows that
    // calling another equation is accepted as long as it does not lead back.
    EXPECT_EQ(y(1, c.y1), c.placed) << c.what;
    // A refused entry leaves the old one.
    EXPECT_EQ(context->equations()->nonNilExpressionString(0) == "7", !c.placed) << c.what;
  }
  // Constants: @k1 = @k1 + 1, and @k1 = @k2 while @k2 = @k1.
  EXPECT_FALSE(k(1, {"@k1", "+", "1"}));
  // This is accepted because the previous line was refused and @k1 is still empty. Only the next
  // definition of @k1 would close the circle.
  ASSERT_TRUE(k(2, {"@k1"}));
  EXPECT_FALSE(k(1, {"2", "@k2"}));
}

TEST_F(UserFunctionsTest, ACycleFromAnArchiveIsHarmless) {
  // Loaded entries are placed unchecked, so a doctored archive can make y1 and y2 call each other.
  auto archived = NSMutableArray::arrayWithObjects(
      {alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens({"y2(", "x", ")", "+", "y2(", "x", ")"})),
       alloc<ExpressionWithTokenArray>()->initWithTokenArray(
           tokens({"sumY1(", "1", ",", "3", ")", "*", "y1(", "x", ")"}))});
  // These entries make the cycle branch: y1 calls y2 twice, and y2 calls y1 three times in its sum
  // and once more directly. One round therefore makes 2 × 4 = 8 new calls of y1, and without an
  // early stop the work would explode even at a modest depth.
  context->equations()->loadWithObject(archived);
  auto call = parse({"y1(", "2", ")"});
  EXPECT_TRUE(std::isnan(call->value().real()));
  EXPECT_EQ(call->expressionValueWithInfoDictionary(nullptr)->displayStringValue(), "Undefined");
  EXPECT_TRUE(context->equations()->expressionAtIndex(0)->hasRecursion());
  EXPECT_FALSE(call->containsTrig());
  // Each level entered must be left again, also when the evaluation is cut short. A count left
  // above zero would make later, harmless calls look nested.
  EXPECT_EQ(ReferenceNesting::depth(), 0);
  // Constants too.
  context->constants()->loadWithObject(NSMutableArray::arrayWithObjects(
      {alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens({"@k2"})),
       alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens({"@k1", "+", "1"}))}));
  EXPECT_EQ(shown({"@k1"}), "Undefined");
  EXPECT_TRUE(context->constants()->expressionAtIndex(1)->hasRecursion());
}

TEST_F(UserFunctionsTest, Sums) {
  ASSERT_TRUE(y(1, {"x", "^", "2"}));
  // The sum starts at the lower limit and goes up in steps of 1 while it stays within the upper
  // one, so 1 to 4 gives 1 + 4 + 9 + 16 = 30 and reversed limits give an empty sum, 0. One million
  // terms are still allowed, one more is not. The row from 1E17 to 1E17 has a single term; at that
  // size adding 1 does not change a double, so a loop that waits for x to pass the limit would
  // never end.
  struct Case {
    Texts entry;
    ComplexDouble expected;
  } cases[] = {
      {{"sumY1(", "1", ",", "4", ")"}, {30, 0}},
      {{"sumY1(", "4", ",", "1", ")"}, {0, 0}},
      {{"sumY1(", "0", ".", "5", ",", "2", ")"}, {2.5, 0}},  // terms at 0.5 and 1.5
      {{"sumY1(", "1", ",", "i", ")"}, {kNaN, 0}},
      {{"sumY2(", "1", ",", "3", ")"}, {kNaN, 0}},  // an empty entry
      {{"sumY1(", "1", ",", "1", "0", "0", "0", "0", "0", "0", ")"}, {333333833333500000.0, 0}},
      // Past a million terms, and limits that are not finite, give NaN at once.
      {{"sumY1(", "1", ",", "1", "0", "0", "0", "0", "0", "1", ")"}, {kNaN, 0}},
      {{"sumY1(", "1", ",", "1", "E", "1", "2", ")"}, {kNaN, 0}},
      {{"sumY1(", "1", "E", "1", "7", ",", "1", "E", "1", "7", ")"}, {1e34, 0}},
      {{"sumY1(", "1", ",", "1", "/", "0", ")"}, {kNaN, 0}},
  };
  for (const auto& c : cases) {
    auto sum = parse(c.entry);
    ASSERT_TRUE(cast<SummationOfUserdefinedFunction>(sum)) << c.entry.size();
    EXPECT_TRUE(sameComplex(sum->value(), c.expected, 1e-11)) << sum->description();
  }
  // The number in the description is the list index of the equation, 0 for y1.
  EXPECT_EQ(cast<SummationOfUserdefinedFunction>(parse({"sumY1(", "1", ",", "4", ")"}))->operatorDescription(), "sum0");
  EXPECT_EQ(shown({"sumY1(", "1", ",", "4", ")"}), "30");
  // With x = 3 as the upper limit the sum is 1 + 4 + 9 = 14.
  EXPECT_TRUE(sameComplex(at({"sumY1(", "1", ",", "x", ")"}, 3), {14, 0}));  // the limits take x
  // Sums with the same limits still differ when they add up different equations.
  EXPECT_FALSE(parse({"sumY1(", "1", ",", "4", ")"})->isEqualToExpression(parse({"sumY2(", "1", ",", "4", ")"}).get()));
  EXPECT_TRUE(parse({"sumY1(", "1", ",", "4", ")"})->isEqualToExpression(parse({"sumY1(", "1", ",", "4", ")"}).get()));
}

TEST_F(UserFunctionsTest, IntegralsAsTyped) {
  ASSERT_TRUE(y(1, {"x"}));
  ASSERT_TRUE(y(2, {"x", "^", "2"}));
  // The Riemann sum takes the left end of each step: for y = x on 0 to 1 in two steps it is (0 +
  // 0.5) × 0.5 = 0.25. Reversed limits make the step negative and start from 1: (1 + 0.5) × -0.5 =
  // -0.75. The trapezoid row gives 0.5 × (0/2 + 0.25 + 1/2) = 0.375. Simpson's rule also uses the
  // middle of a step, so a single step suffices: (0 + 4 × 0.25 + 1) / 6 = 1/3.
  struct Case {
    Texts entry;
    const char* shown;
  } cases[] = {
      {{"RiemannY1(", "0", ",", "1", ",", "2", ")"}, "0.25"},
      {{"RiemannY1(", "1", ",", "0", ",", "2", ")"}, "-0.75"},
      {{"trapezoidY2(", "0", ",", "1", ",", "2", ")"}, "0.375"},
      {{"SimpsonY2(", "0", ",", "1", ",", "1", ")"}, "0.333333"},
      {{"RiemannY1(", "1", ",", "1", ",", "5", ")"}, "0"},
      // Without a value the calculator shows the node itself.
      {{"RiemannY1(", "0", ",", "1", ",", "0", ")"}, "Riemann(0, 1, 0)"},
      {{"SimpsonY1(", "0", ",", "1", ",", "2", "1", "4", "7", "4", "8", "3", "6", "4", "7", ")"},
       "Simpson(0, 1, 2.14748e+09)"},
      {{"RiemannY1(", "0", ",", "1", ")"}, "Parse error (missing comma?)"},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(c.entry), c.shown) << c.entry[0];
  // The upper limit may contain x. At x = 2 the area under y = x is 2, and trapezoids follow a
  // straight line without error apart from rounding.
  EXPECT_TRUE(sameComplex(at({"trapezoidY1(", "0", ",", "x", ",", "4", ")"}, 2), {2, 0}, 1e-14));
}

TEST_F(UserFunctionsTest, ThreeInputCallsAsTyped) {
  // In the conditional rows the second input is used below the boundary and the third above it:
  // with 0, -x and x, the input -2 gives 2. A number in front multiplies the whole call, so x = -1
  // gives 2 × 1 + 1 = 3. limitDomain gives NaN when x is outside the limits, while limitRange
  // tests the value and accepts one equal to its limit. DExactly(6, 2, 7) is 6 of 36 equally
  // likely pairs, or 1/6.
  struct Case {
    Texts entry;
    double x;
    double expected;
  } cases[] = {
      {{"conditional(", "0", ",", "-", "x", ",", "x", ")"}, -2, 2},
      {{"piecewise(", "0", ",", "-", "x", ",", "x", ")"}, 3, 3},
      {{"2", "conditional(", "0", ",", "-", "x", ",", "x", ")", "+", "1"}, -1, 3},
      {{"limitDomain(", "x", "^", "2", ",", "0", ",", "1", ")"}, 0.5, 0.25},
      {{"limitDomain(", "x", "^", "2", ",", "0", ",", "1", ")"}, 2, kNaN},
      {{"limitRange(", "x", ",", "-", "1", ",", "1", ")"}, -1, -1},
      {{"DExactly(", "6", ",", "2", ",", "x", ")"}, 7, 1.0 / 6},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(sameComplex(at(c.entry, c.x), {c.expected, 0}, 1e-15)) << c.entry[0] << " at " << c.x;
  }
  // Too few inputs get the hint about a comma, while an extra input or an unclosed call gets the
  // general parse error.
  struct Error {
    Texts entry;
    const char* shown;
  } errors[] = {
      {{"DExactly(", "6", ",", "2", ")"}, "Parse error (missing comma?)"},
      {{"DExactly(", "6", ")"}, "Parse error (missing comma?)"},
      {{"DExactly(", "6", ",", "2", ",", "7", ",", "1", ")"}, "Unable to parse"},
      {{"DExactly(", "6", ",", "2", ",", "7"}, "Unable to parse"},
  };
  for (const auto& c : errors) EXPECT_EQ(shown(c.entry), c.shown) << c.entry.size();
}

TEST_F(UserFunctionsTest, Compositions) {
  auto composed = parse({"compose(", "x", "^", "2", ",", "x", "+", "1", ")"});
  ASSERT_TRUE(cast<ComposedExpression>(composed));
  // The first input is the outer function and the second the inner one, so x = 2 gives (2 + 1)^2 =
  // 9. The swapped call on the next line gives 2^2 + 1 = 5, which shows that the order matters.
  EXPECT_TRUE(sameComplex(composed->valueWithVariableValue({2, 0}), {9, 0}));
  EXPECT_TRUE(sameComplex(at({"compose(", "x", "+", "1", ",", "x", "^", "2", ")"}, 2), {5, 0}));
  // Neither part uses y, so its value 5 must leave the result unchanged.
  EXPECT_TRUE(sameComplex(composed->valueWithVariableValue1Value2({2, 0}, {5, 0}), {9, 0}));
  // Its inner function may use y; the outer one sees one variable value.
  EXPECT_TRUE(sameComplex(
      parse({"compose(", "x", "^", "2", ",", "x", "+", "y", ")"})->valueWithVariableValue1Value2({2, 0}, {1, 0}),
      {9, 0}));
  // The inner function is constant, so the composition has a value without any x being supplied.
  EXPECT_TRUE(sameComplex(parse({"compose(", "x", "^", "2", ",", "3", ")"})->value(), {9, 0}));
  ASSERT_TRUE(y(1, {"x", "^", "2"}));
  ASSERT_TRUE(y(2, {"x", "+", "1"}));
  EXPECT_TRUE(sameComplex(at({"compose(", "y1(", "x", ")", ",", "y2(", "x", ")", ")"}, 2), {9, 0}));
  // The input display names the two parts f and g and puts each definition after a carriage
  // return, the outer function first.
  EXPECT_EQ(alloc<ExpressionWithTokenArray>()
                ->initWithTokenArray(tokens({"compose(", "x", "^", "2", ",", "x", "+", "1", ")"}))
                ->toInputDisplayString(),
            "f(g(x)), where \rf(x)= x^2, and \rg(x)= x+1");
}

}  // namespace
