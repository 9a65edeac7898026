#pragma once
// A call of one of the user's function equations, y n (argument): the equation's expression is
// looked up at every evaluation and evaluated with its variable set to the argument's value.

#include "Classes/expression/UnivarFunction.h"
#include "Classes/expression/UserListReference.h"

class UnivarUserdefinedFunction : public UnivarFunction {
  NS_CLASS(UnivarUserdefinedFunction, UnivarFunction)
 public:
  // Code 40; the token "y" n "(" resolves against the model's equations.
  Ref<UnivarUserdefinedFunction> initWithTokenAndInput(const Ref<Token>& token, const Ref<Expression>& input);

  const UserListReference& reference() const { return reference_; }
  Ref<Token> token() const { return reference_.token; }
  int32_t intIndex() const { return reference_.intIndex; }

  // The equation at z; NaN + 0i when there is no equation to call.
  ComplexDouble valueWithComplex(ComplexDouble z) const override;
  // "Undefined" when the call has no value.
  Ref<Expression> expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) override;
  bool dependsOnExpression(const Expression* other) const override;
  // The equation's answer; the argument is not consulted.
  bool containsTrig() const override;
  bool shouldCacheValue() const override { return false; }
  void matchFunctionOfFunction(const Ref<Function>& other) override;
  // The same code and input, and the same equation (the base would call y1(x) and y2(x) equal).
  bool isEqualToExpression(const Expression* other) const override;
  // The token's text.
  std::string functionDescription() const override;

 protected:
  void copyFieldsInto(Expression& target) const override;

 private:
  UserListReference reference_;
};
