/*
 * Fills a search result in one step, sharing the given expression object with the caller instead
 * of copying it.
 */
#include "Classes/expression/MinMaxReturn.h"

#include "Classes/expression/Expression.h"
#include "Platform/Foundation/NSClassRegistry.h"

Ref<MinMaxReturn> MinMaxReturn::initWithXIsMinExpression(double x, bool isMin, const Ref<Expression>& expression) {
  super::init();
  x_ = x;
  isMin_ = isMin;
  expression_ = expression;
  return self<MinMaxReturn>();
}

NS_REGISTER_CLASS(MinMaxReturn);
