#pragma once
// Helpers for tests of the function nodes and the parser: parsing texts, the text shown for an
// entry's value, and a fresh model with no alerts shown yet.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/expression/Expression.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "tests/Classes/expression/EngineTestSupport.h"

namespace function_test {

inline Ref<Expression> parse(const std::vector<std::string>& texts) {
  return Expression::newExpressionWithProcessedTokens(engine_test::tokens(texts));
}

// The text the calculator shows for an entry: the value as an expression, in its display form.
inline std::string shown(const std::vector<std::string>& texts) {
  auto tree = parse(texts);
  if (!tree) return "<no tree>";
  auto value = tree->expressionValueWithInfoDictionary(nullptr);
  return value ? value->displayStringValue() : "<no value>";
}

inline std::string joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const auto& text : texts) out += "[" + text + "]";
  return out;
}

class FunctionTest : public engine_test::EngineTest {
 protected:
  void SetUp() override {
    engine_test::EngineTest::SetUp();
    UIAlertView_additions::resetShownAlertsForTesting();
  }
  void TearDown() override {
    UIAlertView_additions::resetShownAlertsForTesting();
    engine_test::EngineTest::TearDown();
  }
  void useDegrees() { context->setAngleMode(1); }
};

}  // namespace function_test
