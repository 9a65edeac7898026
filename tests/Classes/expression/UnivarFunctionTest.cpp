// The one-input function node: token codes, display forms, significant figures, the flags the
// graphs and the history rely on, errors and copies.

#include "Classes/expression/UnivarFunction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/Token.h"
#include "tests/Classes/expression/FunctionTestSupport.h"
#include "tests/Classes/expression/TestMatrix.h"

using function_test::joined;
using function_test::parse;
using function_test::shown;

namespace {

namespace Texts = FunctionTables::Texts;

class UnivarFunctionTest : public function_test::FunctionTest {};

TEST_F(UnivarFunctionTest, CodesOfTokens) {
  // A token matches only by its exact text, case and opening parenthesis included: "sin(" gives 2,
  // while "sin" and "SIN(" give 0. The bare "N" is the negation token, and "Re(" and "re(" are two
  // spellings of code 47. Zero stands for "not a one-input function", which is also the answer for
  // "mod(" and for empty text.
  const std::vector<std::pair<std::string, int32_t>> cases = {
      {"N", 28},
      {"abs(", 1},
      {"sin(", 2},
      {"cot(", 13},
      {"acot(", 8},
      {"log(", 24},
      {"cbrt(", 25},
      {"sinh(", 15},
      {"toMixedNumber(", 42},
      {"BesselY_2(", 57},
      {"cumNormDist(", 39},
      {"ISADensityKgM3(", 35},
      {"bell(", 36},
      {"toDecimal(", 43},
      {"Re(", 47},
      {"re(", 47},
      {"im(", 48},
      {"invErf(", 68},
      {"Eigenvectors(", 63},
      {"lEigenvectors(", 64},
      {"sawtoothWave(", 66},
      {"sin", 0},
      {"", 0},
      {"mod(", 0},
      {"SIN(", 0},
      {"x", 0},
  };
  for (const auto& [text, code] : cases) {
    EXPECT_EQ(UnivarFunction::functionTypeWithToken(Token::tokenWithString(text)), code) << text;
  }
}

// The two descriptions differ in more than brackets: description() prints the actual input in
// square brackets, while genericDescription() replaces it by its kind, "expression" for x and
// "scalar" for 2.
TEST_F(UnivarFunctionTest, DescriptionsUseTheFunctionNames) {
  EXPECT_EQ(parse({"sin(", "x", ")"})->description(), "sin[x]");
  EXPECT_EQ(parse({"log(", "x", ")"})->genericDescription(), "log10(expression)");
  // The backslash breaks up a sequence that older C++ standards read as a trigraph for "[".
  EXPECT_EQ(parse({"asin(", "2", ")"})->genericDescription(), "?\?(scalar)");
  EXPECT_EQ(parse({"degToRad(", "2", ")"})->description(), "degrees to radians[2]");
  EXPECT_EQ(parse({"-", "x"})->description(), "N[x]");
}

// The conversion functions show their value in their own form.
TEST_F(UnivarFunctionTest, DisplayForms) {
  // The form belongs to the conversion's own result: toFraction(1/3) + 1 is shown as 1.333333,
  // because the sum is an ordinary number again. Where no suitable fraction is found, as for
  // 0.70710678..., the decimal display is used, and a whole number is shown without a denominator.
  const std::vector<std::pair<std::vector<std::string>, std::string>> cases = {
      {{"toFraction(", "0", ".", "7", "5", ")"}, "3/4"},
      {{"toFraction(", "2", ")"}, "2"},
      {{"toFraction(", "0", ".", "7", "0", "7", "1", "0", "6", "7", "8", "1", "1", "8", "6", "5", "4", "7", "6", ")"},
       "0.707107"},
      {{"toMixedNumber(", "1", ".", "7", "5", ")"}, "1+3/4"},
      {{"toMixedNumber(", "-", "1", ".", "7", "5", ")"}, "-1-3/4"},
      {{"degToDMS(", "3", "0", ".", "5", "1", "2", "5", ")"}, "30°30′45″"},
      {{"toDecimal(", "0", ".", "7", "5", ")"}, "0.75"},
      {{"toFraction(", "1", "/", "3", ")", "+", "1"}, "1.333333"},
  };
  for (const auto& [tokens, expected] : cases) EXPECT_EQ(shown(tokens), expected) << joined(tokens);
}

TEST_F(UnivarFunctionTest, AnglesFollowTheModel) {
  // This runs before the switch to degrees, so 90 is taken as radians and its sine is about 0.894,
  // not 1.
  EXPECT_EQ(shown({"sin(", "9", "0", ")"}), "0.893997");
  useDegrees();
  EXPECT_EQ(shown({"sin(", "3", "0", ")"}), "0.5");
  EXPECT_EQ(shown({"tan(", "9", "0", ")"}), "undefined");
  EXPECT_EQ(shown({"cos(", "9", "0", ")"}), "0");
  EXPECT_EQ(shown({"asin(", "1", ")"}), "90");
  EXPECT_EQ(shown({"log(", "1", "0", "0", "0", ")"}), "3");
}

TEST_F(UnivarFunctionTest, SignificantFigures) {
  struct Case {
    std::vector<std::string> tokens;
    bool degrees;
    int sigFigs;  // 2147483647: an exact result
  };
  // The comment on the second row, worked through: sin(30°) = 0.5 has its leading digit at place
  // -1, so -1 - 0 + 1 = 0, and degrees add 2. In radians the sine is about -0.99, with the same
  // place, and 0 remains. For cos(1.00) the value is about 0.54 and the input's last digit is at
  // place -2, which gives -1 + 2 + 1 = 2.
  const std::vector<Case> cases = {
      {{"sin(", "3", "0", ")"}, true, kNoSigFigLimit},
      // 30 with 2 significant figures: last digit in the units; E(0.5) − 0 + 1, plus 2 in degrees.
      {{"sin(", "3", "0", "sig", ")"}, true, 2},
      {{"sin(", "3", "0", "sig", ")"}, false, 0},
      {{"cos(", "1", ".", "0", "0", "sig", ")"}, false, 2},
      // The sine of a measured zero is exactly zero.
      {{"sin(", "0", ".", "0", "sig", ")"}, false, kNoSigFigLimit},
      {{"sqrt(", "2", ".", "0", "0", "sig", ")"}, false, 3},
      {{"ln(", "2", ".", "0", "sig", ")"}, false, 2},
      {{"-", "2", ".", "5", "0", "sig"}, false, 3},
      {{"toFraction(", "0", ".", "5", "0", "sig", ")"}, false, 2},
      // Other functions give an exact value.
      {{"tan(", "1", ".", "0", "sig", ")"}, false, kNoSigFigLimit},
      {{"fact(", "3", ".", "0", "sig", ")"}, false, kNoSigFigLimit},
  };
  for (const auto& c : cases) {
    // The rows mix both modes, so the mode is set for each one before its value is computed; 1
    // means degrees.
    context->setAngleMode(c.degrees ? 1 : 0);
    auto value = cast<Number>(parse(c.tokens)->expressionValueWithInfoDictionary(nullptr));
    // A result that is not a Number would make the next line dereference null, so the test stops
    // here.
    ASSERT_TRUE(value) << joined(c.tokens);
    EXPECT_EQ(value->sigFigs(), c.sigFigs) << joined(c.tokens);
  }
}

// A constant input is not enough for caching: sin(2) and atan(2) are refused although they hold no
// variable, while ln(2) is accepted. With a variable input, as in ln(x), the answer is no as well.
TEST_F(UnivarFunctionTest, CachingAndTrigonometryFlags) {
  EXPECT_FALSE(parse({"sin(", "2", ")"})->shouldCacheValue());
  EXPECT_FALSE(parse({"atan(", "2", ")"})->shouldCacheValue());
  // acot, asec and acsc are not in the caching group, so a history row keeps their value.
  EXPECT_TRUE(parse({"acot(", "2", ")"})->shouldCacheValue());
  EXPECT_TRUE(parse({"ln(", "2", ")"})->shouldCacheValue());
  EXPECT_FALSE(parse({"ln(", "x", ")"})->shouldCacheValue());

  auto sum = parse({"2", "+", "cos(", "x", ")"});
  // The search returns the matching node itself and not just a yes or no, so the test can check
  // that it is the cosine below the sum.
  auto found = sum->descendantSatisfyingFlag("trig");
  ASSERT_TRUE(found);
  EXPECT_EQ(found->description(), "cos[x]");
  EXPECT_FALSE(parse({"acot(", "x", ")"})->descendantSatisfyingFlag("trig"));
}

TEST_F(UnivarFunctionTest, DirectTrigonometryOfAVaryingInputAsksForTrigAxisLabels) {
  // Two things must hold: the function is a direct one, so asin(x) fails, and its input really
  // varies, so sin(2) and cos(x-x) fail. The answer passes up through sums and other functions, as
  // in 2+sec(3x) and abs(cot(x)).
  struct Case {
    std::vector<std::string> tokens;
    bool trig;
  } cases[] = {
      {{"sin(", "x", ")"}, true},  {{"2", "+", "sec(", "3", "x", ")"}, true}, {{"abs(", "cot(", "x", ")", ")"}, true},
      {{"sin(", "2", ")"}, false}, {{"cos(", "x", "-", "x", ")"}, false},     {{"asin(", "x", ")"}, false},
      {{"ln(", "x", ")"}, false},
  };
  for (const Case& c : cases) EXPECT_EQ(parse(c.tokens)->containsTrig(), c.trig) << ::testing::PrintToString(c.tokens);
}

TEST_F(UnivarFunctionTest, Continuity) {
  // The answer depends on the input as well as on the function. tan(2) counts as continuous
  // because its input is constant, while abs(tan(x)) does not, because the discontinuity inside
  // carries through a continuous outer function. A false result means only that continuity is not
  // known.
  const std::vector<std::pair<std::vector<std::string>, bool>> cases = {
      {{"abs(", "x", ")"}, true},
      {{"sin(", "x", ")"}, true},
      {{"tan(", "x", ")"}, false},
      {{"tan(", "2", ")"}, true},
      {{"sqrt(", "x", ")"}, false},
      {{"erf(", "x", ")"}, true},
      {{"abs(", "tan(", "x", ")", ")"}, false},
  };
  for (const auto& [tokens, continuous] : cases) {
    EXPECT_EQ(parse(tokens)->knownToBeContinuous(), continuous) << joined(tokens);
  }
}

TEST_F(UnivarFunctionTest, RoundoffWarningNearPoles) {
  useDegrees();
  // The angle is 1e-11 degrees short of the pole at 90, where a tiny error in the input changes
  // the tangent enormously. Such an angle still gives a value, hence a warning rather than
  // "undefined".
  EXPECT_EQ(
      parse({"tan(", "8", "9", ".", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", ")"})->evaluationWarning(),
      std::string(Texts::kRoundoffWarning));
  EXPECT_EQ(parse({"tan(", "4", "5", ")"})->evaluationWarning(), std::nullopt);
  // The warning must survive the sum around the secant, or larger formulas would hide it.
  EXPECT_EQ(parse({"2", "+", "sec(", "8", "9", ".", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", "9", ")"})
                ->evaluationWarning(),
            std::string(Texts::kRoundoffWarning));
}

TEST_F(UnivarFunctionTest, ErrorsAndMatrices) {
  auto items = engine_test::tokens({"sin("});
  // The matrix is put between the tokens as a finished object, so the parser has to accept an
  // array that mixes tokens with values. The error text then names the function and the size of
  // the matrix.
  items->addObject(alloc<TestMatrix>()->init());
  items->addObject(Token::tokenWithString(")"));
  EXPECT_EQ(Expression::newExpressionWithProcessedTokens(items)
                ->expressionValueWithInfoDictionary(nullptr)
                ->displayStringValue(),
            "Unable to evaluate sin(2x2 matrix)");
  EXPECT_EQ(shown({"det(", "2", ")"}), "undefined");
  // A pair in parentheses is not a single input, so this fails while parsing, unlike det(2), which
  // parses and then has no value.
  EXPECT_EQ(shown({"sin(", "(", "2", ",", "3", ")", ")"}), Texts::kUnableToParse);
}

TEST_F(UnivarFunctionTest, OneShotAlertsThroughTheCalculator) {
  EXPECT_EQ(shown({"fact(", "i", ")"}), "undefined");
  EXPECT_EQ(shown({"fact(", "2", "i", ")"}), "undefined");
  // Two failing factorials leave one entry, since the second alert has the same text. Comparing
  // the whole list also shows that no other alert was raised.
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts(), std::vector<std::string>{Texts::kComplexFactorialAlert});
  // Here the complex input comes back unchanged with the alert, whereas the factorial gives up its
  // value.
  EXPECT_EQ(shown({"toFraction(", "2", "+", "i", ")"}), "2+i");
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts().back(), Texts::kComplexFractionAlert);
}

TEST_F(UnivarFunctionTest, SimplificationAndCopies) {
  auto random = parse({"rand(", "6", ")"});
  // Simplifying must keep the random function as a node: folding it into a number, as happens with
  // sin(0) below, would fix one draw for good.
  EXPECT_TRUE(cast<UnivarFunction>(random->simplifiedExpression()));
  auto constant = parse({"sin(", "0", ")"})->simplifiedExpression();
  ASSERT_TRUE(cast<Number>(constant));
  EXPECT_EQ(cast<Number>(constant)->number(), ComplexDouble(0, 0));

  auto original = cast<UnivarFunction>(parse({"cos(", "x", "+", "1", ")"}));
  auto copy = cast<UnivarFunction>(original->copyExpression());
  ASSERT_TRUE(copy);
  // Comparing the references tests identity, and isEqualToExpression tests structure. The inputs
  // must be distinct objects too, so that a change to the copy's input cannot reach the original.
  EXPECT_NE(copy, original);
  EXPECT_NE(copy->input(), original->input());
  EXPECT_TRUE(copy->isEqualToExpression(original.get()));
  EXPECT_FALSE(copy->isEqualToExpression(parse({"sin(", "x", "+", "1", ")"}).get()));
}

}  // namespace
