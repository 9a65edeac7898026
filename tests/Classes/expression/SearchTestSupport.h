#pragma once
// A node whose value is a C++ function of the two variable values, so that the searches can be
// driven with exactly the functions a case needs (poles, flat stretches, non-real stretches).

#include <functional>

#include "Classes/expression/ComplexMath.h"
#include "Classes/expression/Expression.h"

namespace search_test {

class LambdaExpression : public Expression {
  NS_CLASS(LambdaExpression, Expression)
  using Body = std::function<ComplexDouble(ComplexDouble, ComplexDouble)>;

  Ref<LambdaExpression> initWithBody(Body body) {
    Expression::init();
    body_ = std::move(body);
    return self<LambdaExpression>();
  }
  ComplexDouble value() const override { return body_({0, 0}, {0, 0}); }
  ComplexDouble treeValueWithVariableValue(ComplexDouble x) const override { return body_(x, x); }
  ComplexDouble treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const override {
    return body_(x, y);
  }

 private:
  Body body_;
};

// A real function of x.
inline Ref<Expression> fx(std::function<double(double)> f) {
  return alloc<LambdaExpression>()->initWithBody(
      [f](ComplexDouble x, ComplexDouble) { return ComplexDouble(f(x.real()), 0.0); });
}

// A complex function of x.
inline Ref<Expression> fz(std::function<ComplexDouble(ComplexDouble)> f) {
  return alloc<LambdaExpression>()->initWithBody([f](ComplexDouble x, ComplexDouble) { return f(x); });
}

// A real function of x and y.
inline Ref<Expression> fxy(std::function<double(double, double)> f) {
  return alloc<LambdaExpression>()->initWithBody(
      [f](ComplexDouble x, ComplexDouble y) { return ComplexDouble(f(x.real(), y.real()), 0.0); });
}

}  // namespace search_test
