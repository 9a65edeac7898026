/*
 * Passes the questions and rewrites of an expression tree down to a function node's inputs and
 * combines the answers. Each method reaches the inputs through functionInputArray and writes them
 * back by index, so a subclass that supplies those two gets the rest. Simplification and matrix
 * evaluation change the node in place, while expressionValueWithInfoDictionary fills a new node
 * and leaves this one's inputs alone.
 */
#include "Classes/expression/Function.h"

#include <cmath>

#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/MyMath.h"
#include "Classes/expression/Number.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

void Function::setInputAtIndexWithExpression(int, const Ref<Expression>&) { reportErrorCondition(); }

void Function::matchFunctionOfFunction(const Ref<Function>&) { reportErrorCondition(); }

void Function::simplifyInputs() {
  const auto inputs = functionInputArray();
  for (size_t i = 0; i < inputs.size(); ++i) {
    if (inputs[i]) setInputAtIndexWithExpression(static_cast<int>(i), inputs[i]->simplifiedExpression());
  }
}

Ref<Expression> Function::simplifiedExpressionAfterSimplifyingInputs() {
  // One input that is not a number keeps the node as a function, with its inputs already
  // simplified. An infinite value still becomes a Number; only a NaN part prevents it.
  for (const auto& input : functionInputArray()) {
    if (!input || !input->isNumber()) return self<Expression>();
  }
  const ComplexDouble v = value();
  if (complexHasNaN(v)) return self<Expression>();
  return Number::numberWithComplex(v);
}

Ref<Expression> Function::simplifiedExpression() {
  simplifyInputs();
  return simplifiedExpressionAfterSimplifyingInputs();
}

bool Function::knownToBeContinuous() const {
  // Only the inputs are asked, not the function itself, and a node without inputs answers true.
  for (const auto& input : functionInputArray()) {
    if (!input->knownToBeContinuous()) return false;
  }
  return true;
}

bool Function::containsVariable() const {
  for (const auto& input : functionInputArray()) {
    if (input->containsVariable()) return true;
  }
  return false;
}

bool Function::containsTrig() const {
  for (const auto& input : functionInputArray()) {
    if (input->containsTrig()) return true;
  }
  return false;
}

bool Function::shouldCacheValue() const {
  for (const auto& input : functionInputArray()) {
    if (input->shouldCacheValue()) return true;
  }
  return false;
}

Ref<Expression> Function::expressionWithMatricesEvaluated() {
  const auto inputs = functionInputArray();
  for (size_t i = 0; i < inputs.size(); ++i) {
    // The node itself is changed and returned, so a caller that still needs the unevaluated form
    // must copy it first.
    setInputAtIndexWithExpression(static_cast<int>(i), inputs[i]->expressionWithMatricesEvaluated());
  }
  return self<Expression>();
}

Ref<Expression> Function::descendantSatisfyingFlag(const std::string& flag) {
  for (const auto& input : functionInputArray()) {
    // The search goes depth first in input order and stops at the first match. This node is not
    // tested against the flag.
    if (auto found = input->descendantSatisfyingFlag(flag)) return found;
  }
  return nullptr;
}

std::optional<std::string> Function::evaluationWarning() const {
  for (const auto& input : functionInputArray()) {
    if (auto warning = input->evaluationWarning()) return warning;
  }
  return std::nullopt;
}

Ref<Expression> Function::expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) {
  const auto inputs = functionInputArray();
  if (inputs.empty()) return ErrorExpression::newErrorExpressionWithString(ExpressionTexts::kParseError);

  auto fresh = std::dynamic_pointer_cast<Function>(newInstanceOfSameClass());
  if (!fresh) return ErrorExpression::newErrorExpressionWithString(ExpressionTexts::kParseError);
  // The function code has to be in place before fresh->value() is asked below; the inputs follow
  // one by one.
  fresh->matchFunctionOfFunction(self<Function>());

  bool allNumbers = true;
  for (size_t i = 0; i < inputs.size(); ++i) {
    auto evaluated = inputs[i]->expressionValueWithInfoDictionary(info);
    if (!evaluated) return ErrorExpression::newErrorExpressionWithString(ExpressionTexts::kParseError);
    if (evaluated->isErrorExpression()) {
      // The error takes over a copy of this node's attributes in place of its own, and has none if
      // this node has none.
      evaluated->setExistingAttributeDictionary(mutableCopyOfAttributes());
      return evaluated;
    }
    if (!evaluated->isNumber()) allNumbers = false;
    fresh->setInputAtIndexWithExpression(static_cast<int>(i), evaluated);
  }
  if (!allNumbers) return fresh;

  const ComplexDouble v = fresh->value();
  // Only a finite, nearly real result goes on to significant figures. Otherwise the function node
  // with evaluated inputs is the answer.
  if (std::isfinite(v.real()) && complexIsNearlyReal(v)) {
    return fresh->sigfigExpressionValueWithInfoDictionary(info);
  }
  return fresh;
}

NS_REGISTER_CLASS(Function);
