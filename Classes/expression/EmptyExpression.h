#pragma once
// The expression of an empty entry: undefined and not graphable.

#include "Classes/expression/Expression.h"

class EmptyExpression : public Expression {
  NS_CLASS(EmptyExpression, Expression)
 public:
  bool isEmpty() const override { return true; }
  bool isGraphable() const override { return false; }
  std::string displayStringValue() const override;
  std::string genericDescription() const override;
};
