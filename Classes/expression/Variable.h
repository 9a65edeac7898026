#pragma once
// The variables: 0 is x (tokens "x", "t", "θ"), 1 is y (token "y").

#include "Classes/expression/Expression.h"

class Token;

class Variable : public Expression {
  NS_CLASS(Variable, Expression)

  // 0 for "x", "t", "θ"; 1 for "y"; 2 for any other text (not a variable).
  static int variableTypeWithToken(const Ref<Token>& token);
  static int variableTypeWithString(const std::string& text);
  // nil when the token is no variable.
  Ref<Variable> initWithToken(const Ref<Token>& token);
  Ref<Variable> initWithVariableType(int variable);

  int variable() const { return variable_; }
  void setVariable(int variable) {
    variable_ = variable;
    noteEdit();
  }
  std::string variableName() const;
  std::string description() const override { return variableName(); }

  bool isEqualToExpression(const Expression* other) const override;
  bool knownToBeContinuous() const override { return true; }
  bool containsVariable() const override { return true; }
  bool shouldCacheValue() const override { return false; }
  ComplexDouble treeValueWithVariableValue(ComplexDouble x) const override { return x; }
  ComplexDouble treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const override;
  Ref<Expression> expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) override;

 protected:
  void copyFieldsInto(Expression& target) const override;

 private:
  int variable_ = 0;
};
