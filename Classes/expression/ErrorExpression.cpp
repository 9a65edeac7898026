/*
 * Carries an error message through construction, comparison and copying. The fixed errors are made
 * anew on each call, so changing the text of one affects no other.
 */
#include "Classes/expression/ErrorExpression.h"

#include "Classes/expression/ExpressionTexts.h"
#include "Platform/Foundation/NSClassRegistry.h"

Ref<ErrorExpression> ErrorExpression::initWithString(const std::string& errorString) {
  super::init();
  errorString_ = errorString;
  return self<ErrorExpression>();
}

Ref<ErrorExpression> ErrorExpression::newErrorExpressionWithString(const std::string& errorString) {
  return alloc<ErrorExpression>()->initWithString(errorString);
}

Ref<ErrorExpression> ErrorExpression::crossProductWrongInputs() {
  return newErrorExpressionWithString(ExpressionTexts::kCrossProductWrongInputs);
}

Ref<ErrorExpression> ErrorExpression::overflowErrorExpression() {
  return newErrorExpressionWithString(ExpressionTexts::kOverflowError);
}

bool ErrorExpression::isEqualToExpression(const Expression* other) const {
  // The base check also establishes that other is non-null and of the same class, which the
  // static_cast below relies on.
  if (!Expression::isEqualToExpression(other)) return false;
  return static_cast<const ErrorExpression*>(other)->errorString_ == errorString_;
}

void ErrorExpression::copyFieldsInto(Expression& target) const {
  Expression::copyFieldsInto(target);
  static_cast<ErrorExpression&>(target).errorString_ = errorString_;
}

NS_REGISTER_CLASS(ErrorExpression);
