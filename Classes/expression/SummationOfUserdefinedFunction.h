#pragma once
// The sum of a function equation over consecutive arguments, sumY n (first, last): the equation's
// real values at first, first + 1, ... while at most last. The limits are evaluated at the outer
// variable value.

#include "Classes/expression/BivarFunction.h"
#include "Classes/expression/UserListReference.h"

class SummationOfUserdefinedFunction : public BivarFunction {
  NS_CLASS(SummationOfUserdefinedFunction, BivarFunction)
 public:
  // More terms than this give NaN: no sensible sum needs them, and the loop would outlast anyone's
  // patience (or never end, once the step of 1 is lost in the limit's rounding).
  static constexpr double kMaxTerms = 1000000;

  // Code 23; the token "sumY" n "(" resolves against the model's equations.
  Ref<SummationOfUserdefinedFunction> initWithTokenInput1Input2(const Ref<Token>& token, const Ref<Expression>& input1,
                                                                const Ref<Expression>& input2);

  const UserListReference& reference() const { return reference_; }
  Ref<Token> token() const { return reference_.token; }

  // The real sum for real limits, else NaN + 0i.
  ComplexDouble valueWithComplexAndComplex(ComplexDouble a, ComplexDouble b) const override;
  double valueWithDoubleAndDouble(double a, double b) const override;
  // "sum0" for the sum of y1.
  std::string operatorDescription() const override;
  bool dependsOnExpression(const Expression* other) const override;
  bool shouldCacheValue() const override { return false; }
  void matchFunctionOfFunction(const Ref<Function>& other) override;
  bool isEqualToExpression(const Expression* other) const override;

 protected:
  void copyFieldsInto(Expression& target) const override;

 private:
  UserListReference reference_;
};
