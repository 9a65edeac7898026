#pragma once
// The answer of an extremum search: where it was found, whether it is a minimum, and the
// expression that was searched.

#include "Platform/Foundation/NSObject.h"

class Expression;

class MinMaxReturn : public NSObject {
  NS_CLASS(MinMaxReturn, NSObject)
 public:
  Ref<MinMaxReturn> initWithXIsMinExpression(double x, bool isMin, const Ref<Expression>& expression);

  double x() const { return x_; }
  void setX(double x) { x_ = x; }
  bool isMin() const { return isMin_; }
  void setIsMin(bool isMin) { isMin_ = isMin; }
  const Ref<Expression>& expression() const { return expression_; }
  void setExpression(const Ref<Expression>& expression) { expression_ = expression; }

 private:
  double x_ = 0;
  bool isMin_ = false;
  Ref<Expression> expression_;
};
