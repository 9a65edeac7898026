/*
 * Implements the leaves of an expression tree that stand for a variable. A token's text is mapped
 * to a type number, and evaluation then either picks the matching one of two arguments or looks
 * the variable's name up in an info dictionary.
 */
#include "Classes/expression/Variable.h"

#include "Classes/expression/Number.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNumber.h"

int Variable::variableTypeWithString(const std::string& text) {
  if (text == "x" || text == "t" || text == "θ") return 0;
  if (text == "y") return 1;
  return 2;
}

int Variable::variableTypeWithToken(const Ref<Token>& token) {
  return token ? variableTypeWithString(token->internalRepresentation()) : 2;
}

Ref<Variable> Variable::initWithToken(const Ref<Token>& token) {
  const int type = variableTypeWithToken(token);
  if (type == 2) return nullptr;
  return initWithVariableType(type);
}

Ref<Variable> Variable::initWithVariableType(int variable) {
  Expression::init();
  variable_ = variable;
  return self<Variable>();
}

// Nodes made from "t" and "θ" also answer "x" here, because the token's text is not kept. An info
// dictionary must therefore give their value under the key "x".
std::string Variable::variableName() const { return variable_ == 1 ? "y" : "x"; }

bool Variable::isEqualToExpression(const Expression* other) const {
  if (!Expression::isEqualToExpression(other)) return false;
  return static_cast<const Variable*>(other)->variable_ == variable_;
}

ComplexDouble Variable::treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const {
  return variable_ == 1 ? y : x;
}

void Variable::copyFieldsInto(Expression& target) const {
  Expression::copyFieldsInto(target);
  static_cast<Variable&>(target).variable_ = variable_;
}

Ref<Expression> Variable::expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) {
  auto given = info ? info->objectForKey<NSNumber>(variableName()) : nullptr;
  // A variable with no value given stays symbolic, so a dictionary that holds just "x" leaves y in
  // place as a copy.
  if (!given) return copyExpression();
  auto result = Number::numberWithComplex({given->doubleValue(), 0});
  attributeDictionary();  // the value carries a dictionary even when the variable had none
  result->setExistingAttributeDictionary(mutableCopyOfAttributes());
  return result;
}

NS_REGISTER_CLASS(Variable);
