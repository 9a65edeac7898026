#pragma once
// Fixtures for the reference nodes: an expression node computed by a lambda (standing in for a
// parsed entry such as x^2), and placing a given expression as a list entry.

#include <functional>

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/TokenList.h"
#include "Platform/Foundation/NSArray.h"

namespace reference_test {

class LambdaNode : public Expression {
  NS_CLASS(LambdaNode, Expression)
  std::function<ComplexDouble(ComplexDouble)> f = [](ComplexDouble) { return complexNaN(); };
  ComplexDouble value() const override { return f({0, 0}); }
  ComplexDouble treeValueWithVariableValue(ComplexDouble x) const override { return f(x); }
  ComplexDouble treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble) const override { return f(x); }
};

inline Ref<Expression> lambda(std::function<ComplexDouble(ComplexDouble)> f) {
  auto node = alloc<LambdaNode>();
  node->init();
  node->f = std::move(f);
  return node;
}

inline Ref<Expression> number(double value) { return Number::numberWithComplex({value, 0}); }

// Entry i of the list becomes an entry whose parse is the given expression (no tokens are parsed).
inline void setEntry(const Ref<ExpressionList>& list, NSInteger i, const Ref<Expression>& parsed) {
  auto entry = alloc<ExpressionWithTokenArray>()->init();
  list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(i, entry, false);
  entry->tokenList()->setExpression(parsed);
}

}  // namespace reference_test
