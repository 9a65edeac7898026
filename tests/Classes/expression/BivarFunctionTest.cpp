// The two-input function node: token codes, the fractional-power rewrite, simplification, flags,
// texts, significant figures and the results the calculator shows.

#include "Classes/expression/BivarFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/Variable.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "tests/Classes/expression/FunctionTestSupport.h"
#include "tests/Classes/expression/TestMatrix.h"

using function_test::joined;
using function_test::parse;
using function_test::shown;

namespace {

namespace Texts = FunctionTables::Texts;

class BivarFunctionTest : public function_test::FunctionTest {
 protected:
  // Each call makes a new variable, so a test that compares objects must keep one and reuse it.
  static Ref<Expression> x() { return alloc<Variable>()->initWithVariableType(0); }
  static Ref<Expression> number(double v) { return Number::numberWithComplex({v, 0}); }
};

// Tokens are matched by their whole text, bracket included: "mod(" is 8, while "mod" falls through
// to 22, the code for no two-input function.
TEST_F(BivarFunctionTest, CodesOfTokens) {
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"+", 0},
      {"-", 1},
      {"*", 2},
      {"/", 3},
      {"^", 4},
      {"logbase(", 5},
      {"mod(", 8},
      {"modPos(", 9},
      {"nroot(", 10},
      {"gEq(", 18},
      {"lessThan(", 21},
      {"notEqual(", 27},
      {"D6Exactly(", 29},
      {"pHeadsAtLeast(", 32},
      // The names differ from the tokens: "d6Exactly" is no token, nor is "compose(" here.
      {"d6Exactly(", 22},
      {"compose(", 22},
      {"", 22},
      {"x", 22},
      {"mod", 22},
      {"sin(", 22},
  };
  for (const auto& [text, code] : cases) {
    EXPECT_EQ(BivarFunction::functionTypeWithToken(Token::tokenWithString(text)), code) << text;
  }
  // Both initialisers give back null when there is no operation to build, so callers have to test
  // the result.
  EXPECT_FALSE(alloc<BivarFunction>()->initWithFunctionType(22));
  EXPECT_FALSE(alloc<BivarFunction>()->initWithUnichar(u'%'));
}

TEST_F(BivarFunctionTest, FractionalPowersBecomeRoots) {
  auto quotient = alloc<BivarFunction>()->initWithFunctionTypeInput1Input2(3, number(2), number(3));
  // Building the power is enough to trigger the rewrite: a ^ (p / q) turns into the q-th root of
  // a, raised to p. Here the cube root of -8 is -2, and (-2)^2 is 4.
  auto power = alloc<BivarFunction>()->initWithFunctionTypeInput1Input2(4, number(-8), quotient);
  EXPECT_EQ(power->description(), "((3)nroot(-8))^(2)");
  EXPECT_EQ(power->value(), ComplexDouble(4, 0));
  // Without the rewrite the power of a negative number is the principal complex value.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"(", "-", "8", ")", "^", "(", "1", "/", "3", ")"}, "-2"},
      {{"(", "-", "8", ")", "^", "(", "2", "/", "3", ")"}, "4"},
      {{"(", "-", "8", ")", "^", "3"}, "-512"},
      {{"2", "7", "^", "(", "1", "/", "3", ")"}, "3"},
      {{"nroot(", "3", ",", "-", "8", ")"}, "-2"},
      {{"nroot(", "0", ",", "5", ")"}, "undefined"},
  };
  // Goes through the whole path from entry tokens to shown text, where digits arrive one by one,
  // so "2", "7" is read as 27.
  for (const auto& [tokens, expected] : cases) EXPECT_EQ(shown(tokens), expected) << joined(tokens);
}

TEST_F(BivarFunctionTest, Simplification) {
  // Builds a fresh node each time and simplifies it, so no case can see the result of another.
  auto simplified = [](int32_t code, const Ref<Expression>& a, const Ref<Expression>& b) {
    return alloc<BivarFunction>()->initWithFunctionTypeInput1Input2(code, a, b)->simplifiedExpression();
  };
  // One shared variable lets the checks ask for the very same object back. An equal copy would not
  // pass.
  const auto v = x();
  EXPECT_EQ(simplified(0, number(0), v), v);
  EXPECT_EQ(simplified(0, v, number(0)), v);
  EXPECT_EQ(simplified(1, v, number(0)), v);
  EXPECT_EQ(simplified(2, number(1), v), v);
  EXPECT_EQ(simplified(2, v, number(1)), v);
  EXPECT_EQ(simplified(3, v, number(1)), v);
  // 0 - x is not x, so the zero on the left of a difference must keep its node. Only the
  // right-hand zero may be dropped.
  EXPECT_TRUE(cast<BivarFunction>(simplified(1, number(0), v)));
  // Two plain numbers are folded into their result.
  EXPECT_EQ(simplified(0, number(2), number(3))->description(), "5");

  // x·0 is a zero of its own each time: an attribute written on one result reaches no other.
  auto zero1 = simplified(2, v, number(0));
  auto zero2 = simplified(2, number(0), v);
  ASSERT_TRUE(zero1->isNumberZero());
  ASSERT_TRUE(zero2->isNumberZero());
  // Both are zero in value, yet they compare unequal because references are compared by object.
  EXPECT_NE(zero1, zero2);
  zero1->setAttributeForKey(NSString::stringWithString("toFraction"), ExpressionTexts::kExpressionFormAttribute);
  EXPECT_FALSE(zero2->attributeForKey(ExpressionTexts::kExpressionFormAttribute));
  EXPECT_FALSE(Number::numberZero()->attributeForKey(ExpressionTexts::kExpressionFormAttribute));

  auto error = ErrorExpression::newErrorExpressionWithString("bad");
  // An error wins over the zero rule on either side. If the product with 0 were simplified first,
  // the error would vanish into a valid 0.
  EXPECT_EQ(simplified(2, error, number(0)), error);
  EXPECT_EQ(simplified(2, number(0), error), error);
}

TEST_F(BivarFunctionTest, InequalitiesBecomeEquations) {
  auto inequality = cast<BivarFunction>(parse({"gEq(", "x", ",", "2", ")"}));
  ASSERT_TRUE(inequality);
  EXPECT_FALSE(inequality->isStrictInequality());
  EXPECT_TRUE(cast<BivarFunction>(parse({"lessThan(", "x", ",", "2", ")"}))->isStrictInequality());
  // The equation is the difference of the two sides, set to zero: x >= 2 becomes x - 2, which is 0
  // on the boundary and 3 at x = 5.
  auto equation = cast<BivarFunction>(inequality->expressionWithTopLevelInequalitiesChangedToEquations());
  EXPECT_EQ(equation->function(), 1);
  // The original must still be a gEq node afterwards, since the change is made on a new
  // expression.
  EXPECT_EQ(inequality->function(), 18);
  EXPECT_EQ(equation->valueWithVariableValue({5, 0}), ComplexDouble(3, 0));
}

// A true answer is a promise and a false one is not: 2^x gives false although it has no breaks.
// Constant inputs change the answer, so x / 2 passes where 1 / x does not, and mod(3, 2) passes
// where mod(x, 2) does not. A sum needs both its inputs to be continuous.
TEST_F(BivarFunctionTest, Continuity) {
  const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
      {{"x", "+", "1"}, true},
      {{"x", "/", "2"}, true},
      {{"1", "/", "x"}, false},
      {{"x", "^", "2"}, true},
      {{"2", "^", "x"}, false},
      {{"x", "^", "-", "1"}, false},
      {{"x", "^", "0", ".", "5"}, true},
      {{"2", "^", "-", "1"}, true},
      {{"mod(", "x", ",", "2", ")"}, false},
      {{"mod(", "3", ",", "2", ")"}, true},
      {{"gEq(", "x", ",", "1", ")"}, true},
      {{"x", "+", "tan(", "x", ")"}, false},
  };
  for (const auto& [tokens, continuous] : cases) {
    EXPECT_EQ(parse(tokens)->knownToBeContinuous(), continuous) << joined(tokens);
  }
}

// The generic text replaces each input by its kind, scalar or expression, and keeps the operation.
// Operators stand between their inputs and mod( goes in front, while D6Exactly( is described
// between its inputs under a name that starts in lower case.
TEST_F(BivarFunctionTest, Texts) {
  EXPECT_EQ(parse({"2", "+", "3"})->genericDescription(), "scalar + scalar");
  EXPECT_EQ(parse({"gEq(", "x", ",", "3", ")"})->genericDescription(), "expression >= scalar");
  EXPECT_EQ(parse({"mod(", "7", ",", "3", ")"})->genericDescription(), "mod(scalar, scalar)");
  EXPECT_EQ(parse({"D6Exactly(", "2", ",", "7", ")"})->description(), "(2)d6Exactly(7)");
}

TEST_F(BivarFunctionTest, SignificantFigures) {
  struct Case {
    std::vector<std::string> tokens;
    int sigFigs;
  };
  // An unmarked number is exact and sets no limit, so 6.00 / 2 keeps 3 figures, while 2.0 * 3.00
  // keeps the smaller count, 2. For the sum, 12.3 + 0.456 = 12.756 is good to tenths, 12.8, which
  // is 3 figures. A measured exponent can cost figures: moving 2.0 by 0.05 takes 10^2 from 100 to
  // about 112, and 1 figure is left.
  const std::vector<Case> cases = {
      {{"2", ".", "0", "sig", "*", "3", ".", "0", "0", "sig"}, 2},
      {{"6", ".", "0", "0", "sig", "/", "2"}, 3},
      // The sum keeps the coarser last digit: tenths.
      {{"1", "2", ".", "3", "sig", "+", "0", ".", "4", "5", "6", "sig"}, 3},
      {{"2", "+", "3"}, kNoSigFigLimit},
      // A zero difference is exact.
      {{"1", "sig", "0", "0", "0", "-", "1", "sig", "0", "0", "0"}, kNoSigFigLimit},
      {{"2", ".", "0", "sig", "^", "3"}, 2},
      // ln 1 is 0, so a measured exponent of 1 puts no limit on the count.
      {{"1", ".", "0", "sig", "^", "2", ".", "0", "sig"}, 2},
      {{"1", "0", "sig", "^", "2", ".", "0", "sig"}, 1},
      // ln 0 is −∞, whose exponent ends at once.
      {{"0", ".", "0", "sig", "^", "2", ".", "0", "sig"}, 0},
      {{"mod(", "7", ".", "0", "sig", ",", "2", ")"}, kNoSigFigLimit},
  };
  for (const auto& c : cases) {
    auto value = cast<Number>(parse(c.tokens)->expressionValueWithInfoDictionary(nullptr));
    // The value is dereferenced next, so a result that is not a number has to end the test here.
    ASSERT_TRUE(value) << joined(c.tokens);
    EXPECT_EQ(value->sigFigs(), c.sigFigs) << joined(c.tokens);
  }
  // None of the cases above may alert. This also makes the two alerts compared at the end the only
  // ones on the list.
  EXPECT_TRUE(UIAlertView_additions::shownAlertTexts().empty());

  // Complex values and uncertain powers of negative numbers carry no count, after an alert.
  auto complexValue = cast<Number>(parse({"2", ".", "0", "sig", "*", "i"})->expressionValueWithInfoDictionary(nullptr));
  EXPECT_EQ(complexValue->sigFigs(), kNoSigFigLimit);
  // Only the figure count is lost. The value 2i itself is kept.
  EXPECT_EQ(complexValue->number(), ComplexDouble(0, 2));
  auto negativePower = cast<Number>(parse({"(", "-", "2", ".", "0", "sig", ")", "^", "3", ".", "0", "sig"})
                                        ->expressionValueWithInfoDictionary(nullptr));
  EXPECT_EQ(negativePower->sigFigs(), kNoSigFigLimit);
  // The list is compared in order, so the complex product has to be evaluated before the negative
  // power.
  const std::vector<std::string> alerts = {Texts::kSigFigsComplexAlert, Texts::kSigFigsNegativePowerAlert};
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts(), alerts);
}

TEST_F(BivarFunctionTest, MatrixInputs) {
  // "M" stands for a matrix item in the entry.
  auto shownWithMatrices = [](const std::vector<std::string>& texts) {
    auto items = NSMutableArray::array();
    for (const auto& text : texts) {
      if (text == "M")
        items->addObject(alloc<TestMatrix>()->init());
      else
        items->addObject(Token::tokenWithString(text));
    }
    return Expression::newExpressionWithProcessedTokens(items)
        ->expressionValueWithInfoDictionary(nullptr)
        ->displayStringValue();
  };
  // Dividing by a matrix is refused whatever the numerator is, with a text that points to a power
  // instead.
  EXPECT_EQ(shownWithMatrices({"2", "/", "M"}), Texts::kInvertMatrixWithPower);
  EXPECT_EQ(shownWithMatrices({"M", "/", "M"}), Texts::kInvertMatrixWithPower);
  // A zero divisor has its own message, even under a matrix.
  EXPECT_EQ(shownWithMatrices({"M", "/", "0"}), Texts::kDivisionByZero);
  EXPECT_EQ(shownWithMatrices({"M", "^", "0", ".", "5"}), Texts::kNoUniqueAnswer);
  // The same entry runs twice on purpose: the error text comes back each time, but the alert list
  // below holds a single entry.
  EXPECT_EQ(shownWithMatrices({"M", "^", "0", ".", "5"}), Texts::kNoUniqueAnswer);
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts(), std::vector<std::string>{Texts::kMatrixNonIntegerPowerAlert});
  EXPECT_EQ(shownWithMatrices({"mod(", "M", ",", "2", ")"}), "Unable to evaluate mod(2x2 matrix, scalar)");
  // A matrix to the power 1 is the matrix itself.
  auto items = NSMutableArray::array();
  auto matrix = alloc<TestMatrix>()->init();
  items->addObject(matrix);
  for (const std::string text : {"^", "1"}) items->addObject(Token::tokenWithString(text));
  // Compared as an object, so power 1 must hand back the matrix it was given and not a copy.
  EXPECT_EQ(Expression::newExpressionWithProcessedTokens(items)->expressionValueWithInfoDictionary(nullptr), matrix);
  // An error met first stays the result.
  EXPECT_EQ(shownWithMatrices({"M", "*", "(", "2", ",", ")"}), Texts::kUnableToParse);
}

// Results appear as the user reads them, with at most six decimals in these cases: two dice total
// 7 in 6 of 36 ways, shown as 0.166667. mod keeps the sign of its first input, so mod(-7, 3) is
// -1, while modPos moves the remainder up by 3 to 2. The equality gives 0 because 0.1 + 0.2 is
// 0.30000000000000004 in doubles. An operator with an input missing on either side gives a parse
// error.
TEST_F(BivarFunctionTest, CalculatorResults) {
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"5", "/", "0"}, "undefined"},
      {{"0", "^", "0"}, "undefined"},
      {{"mod(", "-", "7", ",", "3", ")"}, "-1"},
      {{"modPos(", "-", "7", ",", "-", "3", ")"}, "2"},
      {{"lcm(", "4", ",", "6", ")"}, "12"},
      {{"gcd(", "-", "1", "2", ",", "1", "8", ")"}, "6"},
      {{"perm(", "5", ",", "2", ")"}, "20"},
      {{"comb(", "5", ",", "2", ")"}, "10"},
      {{"logbase(", "2", ",", "8", ")"}, "3"},
      {{"equal(", "0", ".", "1", "+", "0", ".", "2", ",", "0", ".", "3", ")"}, "0"},
      {{"D6Exactly(", "2", ",", "7", ")"}, "0.166667"},
      {{"pHeads(", "2", ",", "1", ")"}, "0.5"},
      {{"2", "-"}, Texts::kLowercaseParseError},
      {{"+", "2"}, ExpressionTexts::kParseError},
      // A negated real number stays on the principal branch.
      {{"(", "-", "8", ")", "^", "0", ".", "5"}, "2.828427i"},
      {{"ln(", "-", "1", ")"}, "3.141593i"},
      {{"sqrt(", "-", "4", ")"}, "2i"},
  };
  for (const auto& [tokens, expected] : cases) EXPECT_EQ(shown(tokens), expected) << joined(tokens);
}

// The answer is 0 both times, but the alert is raised for the first comparison alone.
TEST_F(BivarFunctionTest, ComparisonsOfComplexNumbersAlertOnce) {
  EXPECT_EQ(shown({"gEq(", "i", ",", "1", ")"}), "0");
  EXPECT_EQ(shown({"gEq(", "i", ",", "1", ")"}), "0");
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts(), std::vector<std::string>{Texts::kComplexInequalityAlert});
}

// An entry with a free variable has no value in the calculator: the soft assertion reports the
// non-number input and the value shows as undefined.
TEST_F(BivarFunctionTest, FreeVariablesInTheCalculator) {
  // The capture must exist before the entry is evaluated, otherwise the assertion text would go
  // out unrecorded.
  QVScopedOutputCapture capture;
  EXPECT_EQ(shown({"x", "+", "1"}), "undefined");
  EXPECT_NE(capture.standardOutput().find("Error condition; hit pause to see, or set a breakpoint."),
            std::string::npos);
}

}  // namespace
