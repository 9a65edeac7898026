/*
 * Evaluates one expression at the value of another. Each evaluation computes the inner input
 * first, with whatever variable values it was given, then passes that single result to the outer
 * input as its variable value. While either input is missing, the answer is NaN.
 */
#include "Classes/expression/ComposedExpression.h"

#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSClassRegistry.h"

Ref<ComposedExpression> ComposedExpression::newExpressionWithToken(const Ref<NSObject>& item) {
  auto token = cast<Token>(item);
  if (!token || token->internalRepresentation() != ExpressionTexts::kComposePrefix) return nullptr;
  auto node = alloc<ComposedExpression>();
  if (!node->initWithFunctionType(FunctionTables::kBivarCompose)) return nullptr;
  return node;
}

ComplexDouble ComposedExpression::value() const {
  if (!outerFunction() || !innerFunction()) return complexNaN();
  return outerFunction()->treeValueWithVariableValue(innerFunction()->value());
}

ComplexDouble ComposedExpression::treeValueWithVariableValue(ComplexDouble x) const {
  if (!outerFunction() || !innerFunction()) return complexNaN();
  return outerFunction()->treeValueWithVariableValue(innerFunction()->treeValueWithVariableValue(x));
}

ComplexDouble ComposedExpression::treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const {
  if (!outerFunction() || !innerFunction()) return complexNaN();
  // With outer t^2 and inner x + y, the values 1 and 2 give t = 3 and so 9.
  return outerFunction()->treeValueWithVariableValue(innerFunction()->treeValueWithVariableValue1Value2(x, y));
}

NS_REGISTER_CLASS(ComposedExpression);
