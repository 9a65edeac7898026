// Random token arrays from the whole vocabulary, parsed and evaluated every way the program does:
// nothing may crash, hang or recurse without bound (the sanitizer build checks the memory side).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVRandomSource.h"
#include "tests/Classes/expression/FunctionTestSupport.h"
#include "tests/Classes/expression/RandomTokenArrays.h"

namespace {

class ParserRandomInputTest : public function_test::FunctionTest {};

TEST_F(ParserRandomInputTest, EveryArrayParsesAndEvaluates) {
  random_token_arrays::Generator arrays;
  QVRandomSource::seedShared(7);
  QVScopedOutputCapture capture;  // unknown tokens and alerts write lines
  for (int round = 0; round < 20000; ++round) {
    const std::vector<std::string> texts = arrays.next();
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
