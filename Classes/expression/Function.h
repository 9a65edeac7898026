#pragma once
// The base of the function nodes (one-, two- and three-input functions and their user-function
// subclasses). It holds no inputs itself; the subclasses hold them and a function code, and
// answer functionInputArray, setInputAtIndexWithExpression and matchFunctionOfFunction.

#include <vector>

#include "Classes/expression/Expression.h"

class Function : public Expression {
  NS_CLASS(Function, Expression)
 public:
  // The set inputs, in order; the base has none.
  virtual std::vector<Ref<Expression>> functionInputArray() const { return {}; }
  // Sets input `index` (from 0); the base, having no such input, reports and changes nothing.
  virtual void setInputAtIndexWithExpression(int index, const Ref<Expression>& input);
  // Copies the function code and the other non-input fields from another node of this class;
  // the base reports an internal fault.
  virtual void matchFunctionOfFunction(const Ref<Function>& other);
  // Replaces every input by its simplified expression.
  void simplifyInputs();
  // What simplification does once the inputs are simplified: a node whose inputs are all numbers
  // becomes the Number of its value, unless that value has a NaN part.
  virtual Ref<Expression> simplifiedExpressionAfterSimplifyingInputs();

  bool knownToBeContinuous() const override;
  bool containsVariable() const override;
  bool containsTrig() const override;
  bool shouldCacheValue() const override;
  Ref<Expression> expressionWithMatricesEvaluated() override;
  Ref<Expression> descendantSatisfyingFlag(const std::string& flag) override;
  std::optional<std::string> evaluationWarning() const override;
  Ref<Expression> simplifiedExpression() override;
  Ref<Expression> expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) override;
};
