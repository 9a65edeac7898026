#pragma once
// The value of a failed parse or evaluation; it carries the message the user sees.

#include "Classes/expression/Expression.h"

class ErrorExpression : public Expression {
  NS_CLASS(ErrorExpression, Expression)
 public:
  Ref<ErrorExpression> initWithString(const std::string& errorString);
  static Ref<ErrorExpression> newErrorExpressionWithString(const std::string& errorString);
  // The fixed errors.
  static Ref<ErrorExpression> crossProductWrongInputs();
  static Ref<ErrorExpression> overflowErrorExpression();

  const std::string& errorString() const { return errorString_; }
  void setErrorString(const std::string& text) { errorString_ = text; }

  bool isErrorExpression() const override { return true; }
  bool isGraphable() const override { return false; }
  bool isEqualToExpression(const Expression* other) const override;
  std::optional<std::string> errorDescription() const override { return errorString_; }
  std::string displayStringValue() const override { return errorString_; }
  std::string genericDescription() const override { return errorString_; }
  std::string description() const override { return errorString_; }
  // An error stays an error when a matrix operation is applied to it.
  Ref<Expression> timesMatrix(const Ref<Expression>&) { return self<Expression>(); }

 protected:
  void copyFieldsInto(Expression& target) const override;

 private:
  std::string errorString_;
};
