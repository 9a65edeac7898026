#pragma once
// The numerical integral of a function equation between two limits, by the left-endpoint
// rectangle rule (code 2), the trapezoid rule (3) or Simpson's rule (4). The inputs are the lower
// limit, the upper limit and the number of intervals (for Simpson, of interval pairs); the limits
// are evaluated at the outer variable value, the equation at the sample points.

#include "Classes/expression/TriFunction.h"
#include "Classes/expression/UserListReference.h"

class TargetAndIndex;

class NumericalIntegralOfUserdefinedFunction : public TriFunction {
  NS_CLASS(NumericalIntegralOfUserdefinedFunction, TriFunction)
 public:
  // More sample intervals than this give NaN: the sum would take longer than anyone waits, and no
  // graph or result gains from it.
  static constexpr int64_t kMaxIntervals = 1000000;

  Ref<NumericalIntegralOfUserdefinedFunction> initWithTrifunctionTypeInput1Input2Input3TargetAndIndex(
      int32_t code, const Ref<Expression>& input1, const Ref<Expression>& input2, const Ref<Expression>& input3,
      const Ref<TargetAndIndex>& targetAndIndex);

  const UserListReference& reference() const { return reference_; }
  Ref<Token> token() const { return reference_.token; }
  void setToken(const Ref<Token>& token) { reference_.token = token; }

  ComplexDouble valueWithComplexAndComplexAndComplex(ComplexDouble a, ComplexDouble b, ComplexDouble c) const override;
  void matchFunctionOfFunction(const Ref<Function>& other) override;
  bool dependsOnExpression(const Expression* other) const override;
  bool shouldCacheValue() const override { return false; }
  bool isEqualToExpression(const Expression* other) const override;

  // The weight of sample i among m intervals; the weight times the interval gives h, h/2, h/3 ...
  static double rectangleRuleWeight(int64_t i, int64_t m);
  static double trapezoidRuleWeight(int64_t i, int64_t m);
  static double simpsonRuleWeight(int64_t i, int64_t m);

 protected:
  void copyFieldsInto(Expression& target) const override;

 private:
  UserListReference reference_;
};
