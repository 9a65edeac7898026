// The compiled evaluation of a tree against the tree's own, node by node: the same bits at every
// variable value, over random token arrays and over every function at its poles, cuts and special
// values; and a program that follows edits of its tree and changes of the angle mode.

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "Classes/expression/BivarFunction.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/UnivarFunction.h"
#include "Classes/expression/Variable.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVRandomSource.h"
#include "tests/Classes/expression/FunctionTestSupport.h"
#include "tests/Classes/expression/RandomTokenArrays.h"

using function_test::joined;
using function_test::parse;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

bool sameBits(ComplexDouble a, ComplexDouble b) {
  return std::bit_cast<uint64_t>(a.real()) == std::bit_cast<uint64_t>(b.real()) &&
         std::bit_cast<uint64_t>(a.imag()) == std::bit_cast<uint64_t>(b.imag());
}

std::string text(ComplexDouble z) {
  std::ostringstream out;
  out.precision(17);
  out << "(" << z.real() << ", " << z.imag() << ")";
  return out.str();
}

// Poles, cuts, signed zeros, the ends of the doubles, the quarter turns of degrees, and complex
// values (one with an imaginary part of −0).
const std::vector<ComplexDouble>& everyKindOfValue() {
  static const std::vector<ComplexDouble> values = {
      {0, 0},
      {-0.0, 0},
      {1, 0},
      {-1, 0},
      {0.5, 0},
      {-0.5, 0},
      {2, 0},
      {-3, 0},
      {3.7, 0},
      {-2.5, 0},
      {90, 0},
      {-180, 0},
      {270, 0},
      {1e-300, 0},
      {-1e-300, 0},
      {5e-324, 0},
      {1e300, 0},
      {-1e300, 0},
      {1e17, 0},
      {kInf, 0},
      {-kInf, 0},
      {kNaN, 0},
      {1.5707963267948966, 0},
      {1 + 1e-15, 0},
      {-1 - 1e-15, 0},
      {0, 1},
      {-2, 0.5},
      {3, -0.0},
      {-0.0, -0.0},
  };
  return values;
}

// Both entry points of the tree against the tree's own evaluation at each value (y takes the
// next value of the list); rand( draws the same numbers on both sides.
void collectDifferences(const Ref<Expression>& tree, const std::vector<ComplexDouble>& values, const std::string& what,
                        std::vector<std::string>& differences) {
  for (size_t i = 0; i < values.size(); ++i) {
    const ComplexDouble x = values[i], y = values[(i + 1) % values.size()];
    QVRandomSource::seedShared(3);
    const ComplexDouble fast = tree->valueWithVariableValue(x);
    QVRandomSource::seedShared(3);
    const ComplexDouble slow = tree->treeValueWithVariableValue(x);
    if (!sameBits(fast, slow)) differences.push_back(what + " at " + text(x) + ": " + text(fast) + " " + text(slow));
    QVRandomSource::seedShared(3);
    const ComplexDouble fast2 = tree->valueWithVariableValue1Value2(x, y);
    QVRandomSource::seedShared(3);
    const ComplexDouble slow2 = tree->treeValueWithVariableValue1Value2(x, y);
    if (!sameBits(fast2, slow2)) {
      differences.push_back(what + " at " + text(x) + ", " + text(y) + ": " + text(fast2) + " " + text(slow2));
    }
  }
}

void expectNoDifferences(const std::vector<std::string>& differences) {
  std::string shown;
  for (size_t i = 0; i < differences.size() && i < 20; ++i) shown += differences[i] + "\n";
  EXPECT_TRUE(differences.empty()) << differences.size() << " differences, the first:\n" << shown;
}

class ExpressionProgramTest : public function_test::FunctionTest {
 protected:
  // The first function equation, stored with the calculator's recursion check.
  bool defineY1(const std::vector<std::string>& texts) {
    auto entry = alloc<ExpressionWithTokenArray>()->initWithTokenArray(engine_test::tokens(texts));
    return context->equations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(0, entry, true);
  }

  QVScopedOutputCapture capture;  // alerts and unknown tokens write lines
};

TEST_F(ExpressionProgramTest, RandomArraysGiveTheTreesValues) {
  const std::vector<ComplexDouble> values = {{1.5, 0}, {-2, 0},   {0, 0},    {-0.0, 0}, {0.25, 0},
                                             {-7, 0},  {1e10, 0}, {kNaN, 0}, {0, 1},    {-1, -0.0}};
  random_token_arrays::Generator arrays;
  std::vector<std::string> differences;
  for (int round = 0; round < 20000; ++round) {
    const std::vector<std::string> texts = arrays.next();
    context->setAngleMode(round % 2);
    auto tree = parse(texts);
    ASSERT_TRUE(tree) << joined(texts);
    collectDifferences(tree, values, joined(texts), differences);
    if (round % 500 == 0) capture.clear();
  }
  expectNoDifferences(differences);
}

// Every one-input function of x, and of a simple expression in x.
std::vector<std::vector<std::string>> oneInputTrees() {
  std::vector<std::vector<std::string>> trees;
  for (const auto table :
       {FunctionTables::univarTokensBeforeUserFunctions(), FunctionTables::univarTokensAfterUserFunctions()}) {
    for (const auto& entry : table) {
      const std::string token(entry.token);
      if (token == "N") {
        trees.push_back({"N", "x"});
        continue;
      }
      trees.push_back({token, "x", ")"});
      trees.push_back({token, "x", "/", "3", ")"});
      trees.push_back({token, "1", "/", "x", ")"});
    }
  }
  return trees;
}

// Every two-input function and operator with x on either side of a few numbers, and of x twice.
std::vector<std::vector<std::string>> twoInputTrees() {
  const std::vector<std::vector<std::string>> numbers = {
      {"0"}, {"2"}, {"0", ".", "5"}, {"(", "-", "3", ")"}, {"1E308"}};
  std::vector<std::vector<std::string>> trees;
  const auto join = [](std::vector<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (auto& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
  };
  for (const auto& entry : FunctionTables::bivarAlphaTokens()) {
    const std::vector<std::string> call = {std::string(entry.token)};
    trees.push_back(join({call, {"x", ",", "x", ")"}}));
    for (const auto& number : numbers) {
      trees.push_back(join({call, {"x", ","}, number, {")"}}));
      trees.push_back(join({call, number, {",", "x", ")"}}));
    }
  }
  for (const std::string op : {"+", "-", "*", "/", "^", "≥", "<"}) {
    trees.push_back({"x", op, "x"});
    for (const auto& number : numbers) {
      trees.push_back(join({{"x", op}, number}));
      trees.push_back(join({number, {op, "x"}}));
    }
  }
  return trees;
}

// What graphs are made of, and the corners of signs and powers.
std::vector<std::vector<std::string>> graphTrees() {
  return {
      {"3", "x", "^", "3", "-", "2", "x", "^", "2", "+", "x", "-", "7"},
      {"1", "/", "(", "x", "^", "2", "-", "1", ")"},
      {"sqrt(", "x", "^", "2", "+", "1", ")", "ln(", "x", "+", "1", "0", ")"},
      {"e", "^", "sin(", "x", ")"},
      {"abs(", "sin(", "x", ")", ")", "^", "0", ".", "5"},
      {"sin(", "x", ")", "*", "cos(", "2", "x", ")", "+", "e", "^", "(", "-", "x", "/", "3", ")"},
      {"(", "x", "^", "2", "+", "1", ")", "^", "(", "3", "/", "2", ")"},
      {"x", "^", "(", "2", "/", "3", ")"},
      {"x", "^", "x"},
      {"x", "^", "1", "0"},
      {"x", "^", "6", "5"},
      {"x", "^", "-", "3"},
      {"(", "-", "x", ")", "^", "3"},
      {"-", "x", "*", "-", "x"},
      {"0", "*", "-", "x"},
      {"-", "x", "*", "0"},
      {"x", "/", "0"},
      {"(", "x", "-", "x", ")", "/", "(", "x", "-", "x", ")"},
      {"sin(", "x", ")", "/", "x"},
      {"ln(", "-", "x", ")"},
      {"sqrt(", "x", ")", "^", "2"},
      {"asin(", "x", ")", "+", "acos(", "x", ")"},
      {"x", "y"},
      {"x", "^", "y"},
      {"y", "-", "x", "^", "2"},
      {"x", "+", "i"},
      {"rand(", "6", ")", "+", "x"},
      {"y1(", "x", ")", "+", "1"},
      {"sumY1(", "1", ",", "x", ")"},
      {"RiemannY1(", "0", ",", "x", ",", "4", ")", "+", "x"},
      {"conditional(", "x", ",", "1", ",", "2", ")", "*", "x"},
      {"compose(", "x", "^", "2", ",", "x", "+", "1", ")"},
      // Runs that leave the finite reals part of the way: a root or logarithm of a negative
      // number, a division by zero and an overflow, each with real steps before and after it;
      // and zeros whose signs reach the value through products of negative numbers.
      {"sqrt(", "x", "-", "1", ")", "+", "2", "x"},
      {"ln(", "x", ")", "*", "x", "-", "x", "^", "0", ".", "5"},
      {"1", "/", "(", "x", "-", "2", ")", "+", "x"},
      {"x", "*", "1E308", "*", "1", "0", "-", "x"},
      {"-", "x", "*", "-", "x", "*", "-", "x", "+", "0"},
      {"(", "-", "x", ")", "*", "(", "-", "x", ")", "*", "0"},
      // Powers of a value just made with a number, either way round: whole, fractional and
      // negative exponents, bases below 0 and at 0, and values that are infinite or undefined
      // before the power (∞^−1 and 0.5^∞ are finite, 0^0 is undefined).
      {"sin(", "x", ")", "^", "2"},
      {"(", "x", "/", "3", ")", "^", "3"},
      {"(", "x", "-", "1", ")", "^", "0", ".", "5"},
      {"(", "1", "/", "x", ")", "^", "-", "1"},
      {"(", "x", "*", "1E308", ")", "^", "-", "1"},
      {"(", "x", "-", "x", ")", "^", "0"},
      {"0", ".", "5", "^", "(", "1", "/", "x", ")"},
      {"(", "-", "2", ")", "^", "(", "x", "+", "1", ")"},
      {"0", "^", "(", "x", "-", "1", ")"},
      {"e", "^", "(", "-", "x", "^", "2", ")"},
      // Operators of a value just made and a value in a register, either way round: x, and a
      // value made before (which the operator's value takes the place of).
      {"x", "sin(", "x", ")"},
      {"x", "-", "1", "/", "x"},
      {"1", "/", "x", "-", "x"},
      {"(", "x", "+", "1", ")", "/", "(", "x", "-", "1", ")"},
      {"(", "x", "-", "2", ")", "*", "(", "x", "+", "3", ")", "+", "(", "x", "-", "1", ")", "^", "2"},
      {"x", "/", "(", "x", "*", "1E308", "*", "1", "0", ")"},
      {"-", "x", "*", "(", "x", "-", "x", ")"},
  };
}

TEST_F(ExpressionProgramTest, EveryFunctionGivesTheTreesValueAtEveryKindOfValue) {
  ASSERT_TRUE(defineY1({"x", "^", "2", "-", "1"}));
  std::vector<std::string> differences;
  for (const int angleMode : {0, 1}) {
    context->setAngleMode(angleMode);
    for (const auto& trees : {oneInputTrees(), twoInputTrees(), graphTrees()}) {
      for (const auto& texts : trees) {
        auto tree = parse(texts);
        ASSERT_TRUE(tree) << joined(texts);
        collectDifferences(tree, everyKindOfValue(), joined(texts) + (angleMode ? " in degrees" : ""), differences);
      }
    }
    capture.clear();
  }
  expectNoDifferences(differences);
}

TEST_F(ExpressionProgramTest, AnEditedTreeIsCompiledAgain) {
  auto three = Number::numberWithComplex({3, 0});
  auto x = alloc<Variable>()->initWithVariableType(0);
  auto power = alloc<BivarFunction>()->initWithFunctionTypeInput1Input2(FunctionTables::kBivarPower, x, three);
  auto sine = alloc<UnivarFunction>()->initWithFunctionTypeInput(2, power);
  EXPECT_EQ(power->valueWithVariableValue({2, 0}), ComplexDouble(8, 0));
  EXPECT_EQ(sine->valueWithVariableValue({2, 0}), ComplexDouble(std::sin(8.0), 0));

  // A number shared by both trees, an input, a function code and a variable, each edited in turn.
  three->setNumber({2, 0});
  EXPECT_EQ(power->valueWithVariableValue({2, 0}), ComplexDouble(4, 0));
  EXPECT_EQ(sine->valueWithVariableValue({2, 0}), ComplexDouble(std::sin(4.0), 0));
  power->setInput2(Number::numberWithComplex({1, 0}));
  EXPECT_EQ(sine->valueWithVariableValue({2, 0}), ComplexDouble(std::sin(2.0), 0));
  power->setFunction(FunctionTables::kBivarAdd);
  EXPECT_EQ(sine->valueWithVariableValue({2, 0}), ComplexDouble(std::sin(3.0), 0));
  sine->setFunction(3);
  EXPECT_EQ(sine->valueWithVariableValue({2, 0}), ComplexDouble(std::cos(3.0), 0));
  x->setVariable(1);
  EXPECT_EQ(sine->valueWithVariableValue1Value2({2, 0}, {5, 0}), ComplexDouble(std::cos(6.0), 0));
  // Simplifying edits the tree in place.
  auto sum = parse({"x", "+", "(", "2", "*", "3", ")"});
  EXPECT_EQ(sum->valueWithVariableValue({1, 0}), ComplexDouble(7, 0));
  auto simplified = sum->simplifiedExpression();
  EXPECT_EQ(simplified->valueWithVariableValue({1, 0}), ComplexDouble(7, 0));
  EXPECT_EQ(sum->valueWithVariableValue({1, 0}), sum->treeValueWithVariableValue({1, 0}));
}

TEST_F(ExpressionProgramTest, AChangedAngleModeGivesTheNewValuesAtTheNextEvaluation) {
  auto tree = parse({"sin(", "x", ")", "+", "x"});
  EXPECT_EQ(tree->valueWithVariableValue({90, 0}), ComplexDouble(std::sin(90.0) + 90, 0));
  context->setAngleMode(1);
  EXPECT_EQ(tree->valueWithVariableValue({90, 0}), ComplexDouble(91, 0));
  context->setAngleMode(0);
  EXPECT_EQ(tree->valueWithVariableValue({90, 0}), ComplexDouble(std::sin(90.0) + 90, 0));
}

TEST_F(ExpressionProgramTest, AUserFunctionIsReadAgainAtEveryEvaluation) {
  ASSERT_TRUE(defineY1({"x", "^", "2"}));
  auto tree = parse({"y1(", "x", ")", "*", "2"});
  EXPECT_EQ(tree->valueWithVariableValue({3, 0}), ComplexDouble(18, 0));
  ASSERT_TRUE(defineY1({"x", "+", "1"}));
  EXPECT_EQ(tree->valueWithVariableValue({3, 0}), ComplexDouble(8, 0));
}

}  // namespace
