#pragma once
// The composition of two expressions, compose(f, g): f evaluated with its variable set to g's value.

#include "Classes/expression/BivarFunction.h"

class ComposedExpression : public BivarFunction {
  NS_CLASS(ComposedExpression, BivarFunction)

  // A new composition (no inputs yet) for the token "compose(", else nil.
  static Ref<ComposedExpression> newExpressionWithToken(const Ref<NSObject>& item);

  const Ref<Expression>& outerFunction() const { return input1(); }
  const Ref<Expression>& innerFunction() const { return input2(); }

  ComplexDouble value() const override;
  ComplexDouble treeValueWithVariableValue(ComplexDouble x) const override;
  // The inner function at both values; the outer function at that as its one variable value.
  ComplexDouble treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const override;
};
