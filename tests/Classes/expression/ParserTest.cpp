// The parser: precedence, grouping, implied multiplication, negation and the error values.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/expression/BivarFunction.h"
#include "Classes/expression/EmptyExpression.h"
#include "Classes/expression/ExpressionMarkers.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/NamedExpression.h"
#include "Classes/expression/ParserLimits.h"
#include "Classes/expression/UnivarFunction.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "tests/Classes/expression/ComplexExpect.h"
#include "tests/Classes/expression/FunctionTestSupport.h"

using complex_expect::sameComplex;
using function_test::joined;
using function_test::parse;
using function_test::shown;

namespace {

namespace Texts = FunctionTables::Texts;

class ParserTest : public function_test::FunctionTest {};

struct Case {
  std::vector<std::string> tokens;
  std::string expected;
};

TEST_F(ParserTest, TreesOfImpliedProductsAndPrecedence) {
  const std::vector<Case> cases = {
      {{"2", "x"}, "(2)*(x)"},
      {{"2", "(", "3", ")"}, "(2)*(3)"},
      {{"(", "2", ")", "(", "3", ")"}, "(2)*(3)"},
      {{"x", "y"}, "(x)*(y)"},
      {{"x", "2"}, "(x)*(2)"},
      {{"2", "sin(", "x", ")"}, "(2)*(sin[x])"},
      {{"2", "π"}, "(2)*(3.14159)"},
      {{"2", "mod(", "7", ",", "3", ")"}, "(2)*((7)mod(3))"},
      {{"2", "+", "3"}, "(2)+(3)"},
      {{"2", "^", "3", "^", "2"}, "(2)^((3)^(2))"},
      {{"-", "2", "^", "2"}, "N[(2)^(2)]"},
      {{"2", "^", "-", "3"}, "(2)^(N[3])"},
      {{"-", "-", "3"}, "N[N[3]]"},
      {{"8", "/", "4", "/", "2"}, "((8)/(4))/(2)"},
      {{"5", "-", "3", "-", "1"}, "((5)-(3))-(1)"},
      {{"3", "*", "-", "2"}, "(3)*(N[2])"},
      // The worked example: 2x^2 − 3(x + 1).
      {{"2", "x", "^", "2", "-", "3", "(", "x", "+", "1", ")"}, "((2)*((x)^(2)))-((3)*((x)+(1)))"},
      // x^(a/b) is rewritten as the root raised to a.
      {{"x", "^", "(", "2", "/", "3", ")"}, "((3)nroot(x))^(2)"},
      {{"1", "2", ".", "5"}, "12.5"},
  };
  for (const auto& c : cases) {
    auto tree = parse(c.tokens);
    ASSERT_TRUE(tree) << joined(c.tokens);
    EXPECT_EQ(tree->description(), c.expected) << joined(c.tokens);
  }
}

TEST_F(ParserTest, ValuesFollowThePrecedence) {
  struct ValueCase {
    std::vector<std::string> tokens;
    ComplexDouble expected;
  };
  const std::vector<ValueCase> cases = {
      {{"-", "2", "^", "2"}, {-4, 0}},
      {{"2", "^", "-", "1"}, {0.5, 0}},
      {{"2", "^", "3", "^", "2"}, {512, 0}},
      {{"8", "/", "4", "/", "2"}, {1, 0}},
      {{"5", "-", "3", "-", "1"}, {1, 0}},
      {{"2", "+", "3", "*", "4"}, {14, 0}},
      {{"3", "*", "-", "2"}, {-6, 0}},
      {{"-", "-", "3"}, {3, 0}},
      {{"(", "-", "8", ")", "^", "(", "1", "/", "3", ")"}, {-2, 0}},
      {{"(", "-", "8", ")", "^", "(", "2", "/", "3", ")"}, {4, 0}},
      {{"2", "i", "*", "i"}, {-2, 0}},
      {{"1", "E", "-", "3"}, {0.001, 0}},
  };
  for (const auto& c : cases) {
    EXPECT_TRUE(sameComplex(parse(c.tokens)->value(), c.expected, 1e-15)) << joined(c.tokens);
  }
  // The worked example at x = 2: 2·4 − 3·3.
  auto tree = parse({"2", "x", "^", "2", "-", "3", "(", "x", "+", "1", ")"});
  EXPECT_TRUE(sameComplex(tree->valueWithVariableValue({2, 0}), {-1, 0}, 0));
}

TEST_F(ParserTest, ErrorValues) {
  const std::vector<Case> cases = {
      {{"(", "2"}, Texts::kUnableToParse},
      {{"2", ")"}, Texts::kParseErrorParentheses},
      {{"(", ")"}, Texts::kParseErrorParentheses},
      {{"sin(", ")"}, Texts::kParseErrorParentheses},
      {{"mod(", "2", ")"}, Texts::kParseErrorMissingComma},
      {{"^", "2"}, Texts::kUnableToParse},
      {{"2", "^"}, Texts::kUnableToParse},
      {{"2", "+", "sin("}, Texts::kUnableToParse},
      {{"2", "*", "-"}, Texts::kUnableToParse},
      {{"2", ",", "3"}, Texts::kUnableToParse},
      // An error inside a group becomes the group's node and shows when the entry is evaluated.
      {{"(", "2", ",", "3", ")"}, Texts::kUnableToParse},
      {{"mod(", "7", ",", "3", ",", "2", ")"}, Texts::kUnableToParse},
      {{"mod(", ",", "2", ")"}, Texts::kUnableToParse},
      // An operator that lacks an operand inside the tree fails when it is evaluated.
      {{"2", "-"}, Texts::kLowercaseParseError},
      // A parenthesis or comma never becomes an operand.
      {{"2", "^", "("}, Texts::kUnableToParse},
      {{"2", "+", "("}, Texts::kUnableToParse},
      {{"-", "("}, Texts::kUnableToParse},
      {{"(", "2", "^", ")"}, Texts::kUnableToParse},
  };
  for (const auto& c : cases) EXPECT_EQ(shown(c.tokens), c.expected) << joined(c.tokens);
}

// A lone function token is that node with no input; its evaluation reports the missing input.
TEST_F(ParserTest, LoneFunctionTokens) {
  for (const std::string text : {"sin(", "-", "+", "mod("}) {
    EXPECT_EQ(shown({text}), ExpressionTexts::kParseError) << text;
  }
}

TEST_F(ParserTest, EmptyEntriesAndLoneMarkers) {
  EXPECT_TRUE(Expression::newExpressionWithProcessedTokens(NSMutableArray::array())->isEmpty());
  EXPECT_EQ(shown({}), "[empty]");
  EXPECT_EQ(shown({""}), "[empty]");
  // A lone marker is that marker node, undefined in both parts.
  for (const std::string text : {"(", ")", ","}) {
    auto node = parse({text});
    EXPECT_EQ(node->description(), text);
    EXPECT_TRUE(sameComplex(node->value(), complexNaN())) << text;
  }
  EXPECT_TRUE(cast<LeftParen>(parse({"("})));
  EXPECT_TRUE(cast<Comma>(parse({","})));
}

TEST_F(ParserTest, UnknownTokensAreReportedAndUnparsable) {
  QVScopedOutputCapture capture;
  EXPECT_EQ(shown({"2", "+", "zz"}), Texts::kUnableToParse);
  EXPECT_EQ(capture.standardOutput(), "failed to parse token zz\n");
  capture.clear();
  // A call token that names nothing known is no opener, so its ")" has none.
  EXPECT_EQ(shown({"zz(", "0", ")"}), Texts::kParseErrorParentheses);
}

TEST_F(ParserTest, AnExpressionItemIsAnOperand) {
  auto items = engine_test::tokens({"2", "*"});
  items->addObject(parse({"3", "+", "4"}));
  EXPECT_TRUE(sameComplex(Expression::newExpressionWithProcessedTokens(items)->value(), {14, 0}, 0));
  // A minus after an inserted value is a subtraction.
  auto afterValue = NSMutableArray::array();
  afterValue->addObject(parse({"5"}));
  afterValue->addObject(Token::tokenWithString("-"));
  afterValue->addObject(Token::tokenWithString("1"));
  EXPECT_TRUE(sameComplex(Expression::newExpressionWithProcessedTokens(afterValue)->value(), {4, 0}, 0));
}

TEST_F(ParserTest, NamedValuesAreOperands) {
  auto items = engine_test::tokens({"2", "*"});
  {
    QVScopedOutputCapture capture;  // making a named value from tokens reports through the soft assertion
    items->addObject(alloc<NamedExpression>()->initWithTokensName(engine_test::tokens({"3", "+", "4"}), "ans"));
  }
  EXPECT_TRUE(sameComplex(Expression::newExpressionWithProcessedTokens(items)->value(), {14, 0}, 0));
  // One whose object yields no expression is known by its name.
  auto byName = engine_test::tokens({"3"});
  auto unnamedObject = alloc<NamedExpression>()->init();
  unnamedObject->setName("x");
  byName->addObject(unnamedObject);
  EXPECT_EQ(Expression::newExpressionWithProcessedTokens(byName)->description(), "(3)*(x)");
}

TEST_F(ParserTest, RawTokensParseThroughAFreshList) {
  auto items = engine_test::tokens({"6", "/", "3"});
  auto tree = Expression::newExpressionWithRawTokens(items);
  EXPECT_TRUE(sameComplex(tree->value(), {2, 0}, 0));
  EXPECT_EQ(items->count(), 3u);
}

// Deep nesting parses or fails cleanly, and never exhausts the stack.
TEST_F(ParserTest, DeepNesting) {
  std::vector<std::string> parens(10000, "(");
  parens.push_back("2");
  parens.insert(parens.end(), 10000, ")");
  EXPECT_EQ(shown(parens), "2");

  std::vector<std::string> sines(10000, "sin(");
  sines.push_back("2");
  sines.insert(sines.end(), 10000, ")");
  EXPECT_EQ(shown(sines), Texts::kUnableToParse);

  std::vector<std::string> negations(10000, "-");
  negations.push_back("2");
  EXPECT_EQ(shown(negations), Texts::kUnableToParse);

  const size_t allowed = ParserLimits::kDeepestTree - 1;
  std::vector<std::string> deepest(allowed, "-");
  deepest.push_back("2");
  EXPECT_EQ(shown(deepest), allowed % 2 ? "-2" : "2");

  std::vector<std::string> powers;
  for (int i = 0; i < 5000; ++i) powers.insert(powers.end(), {"1", "^"});
  powers.push_back("1");
  EXPECT_EQ(shown(powers), Texts::kUnableToParse);

  // A long flat entry parses in time proportional to its length.
  std::vector<std::string> sum;
  for (int i = 0; i < 1000; ++i) sum.insert(sum.end(), {"1", "+"});
  sum.push_back("1");
  EXPECT_EQ(shown(sum), "1001");
}

}  // namespace
