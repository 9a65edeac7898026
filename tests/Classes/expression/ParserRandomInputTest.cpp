// Random token arrays from the whole vocabulary, parsed and evaluated every way the program does:
// nothing may crash, hang or recurse without bound (the sanitizer build checks the memory side).

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "Classes/expression/FunctionTables.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVRandomSource.h"
#include "tests/Classes/expression/FunctionTestSupport.h"

namespace {

std::vector<std::string> vocabulary() {
  std::vector<std::string> words = {
      "0",        "1",
      "2",        "3",
      "4",        "5",
      "6",        "7",
      "8",        "9",
      ".",        "E",
      "sig",      "i",
      "e",        "π",
      "x",        "t",
      "θ",        "y",
      "(",        ")",
      ",",        "",
      "+",        "-",
      "*",        "/",
      "^",        "N",
      "_",        "≥",
      "<",        "@k1",
      "@k",       "y1(",
      "compose(", "conditional(",
      "c=3",      "G=6.674(3)",
      "zz",       "9999999999",
      "1E308",    "0.0000001",
  };
  for (const auto& entry : FunctionTables::univarTokensBeforeUserFunctions()) words.emplace_back(entry.token);
  for (const auto& entry : FunctionTables::univarTokensAfterUserFunctions()) words.emplace_back(entry.token);
  for (const auto& entry : FunctionTables::bivarAlphaTokens()) words.emplace_back(entry.token);
  return words;
}

class ParserRandomInputTest : public function_test::FunctionTest {};

TEST_F(ParserRandomInputTest, EveryArrayParsesAndEvaluates) {
  const auto words = vocabulary();
  std::mt19937 generator(20261219);
  QVRandomSource::seedShared(7);
  QVScopedOutputCapture capture;  // unknown tokens and alerts write lines
  for (int round = 0; round < 20000; ++round) {
    const size_t length = generator() % 24;
    std::vector<std::string> texts;
    for (size_t i = 0; i < length; ++i) texts.push_back(words[generator() % words.size()]);
    context->setAngleMode(static_cast<int>(round % 2));

    auto tree = function_test::parse(texts);
    ASSERT_TRUE(tree) << function_test::joined(texts);
    tree->value();
    tree->valueWithVariableValue({1.5, 0});
    tree->valueWithVariableValue1Value2({-2, 0}, {0.5, 0});
    tree->description();
    tree->genericDescription();
    tree->knownToBeContinuous();
    tree->shouldCacheValue();
    tree->evaluationWarning();
    tree->descendantSatisfyingFlag("trig");
    auto value = tree->expressionValueWithInfoDictionary(nullptr);
    ASSERT_TRUE(value) << function_test::joined(texts);
    EXPECT_FALSE(value->displayStringValue().empty()) << function_test::joined(texts);
    tree->copyExpression()->simplifiedExpression();
    if (round % 500 == 0) capture.clear();
  }
}

}  // namespace
