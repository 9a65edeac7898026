#pragma once
// A stand-in matrix for the function nodes' matrix branches: it answers isMatrix and is its own
// value, as a stored matrix does.

#include "Classes/expression/Expression.h"

class TestMatrix : public Expression {
  NS_CLASS(TestMatrix, Expression)
 public:
  bool isMatrix() const override { return true; }
  std::string genericDescription() const override { return "2x2 matrix"; }
  Ref<Expression> expressionValueWithInfoDictionary(const Ref<NSDictionary>&) override { return self<Expression>(); }
};
