// The entry points of the parser, as weak definitions: the parser's own (strong) definitions
// replace them at link time. Until it is linked in, a token list still yields an expression for
// the leaves this layer knows: an empty entry, one number, one variable, one marker.

#include "Classes/expression/EmptyExpression.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionMarkers.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/NSArray_HXTokenAdditions.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenItem.h"
#include "Classes/expression/Variable.h"
#include "Platform/Foundation/NSArray.h"

__attribute__((weak)) Ref<Expression> Expression::newExpressionWithToken(const Ref<NSObject>& item) {
  if (auto token = cast<Token>(item)) {
    const std::string& text = token->internalRepresentation();
    if (text == "(") return alloc<LeftParen>()->init();
    if (text == ")") return alloc<RightParen>()->init();
    if (text == ",") return alloc<Comma>()->init();
    if (text.empty()) return alloc<EmptyExpression>()->init();
    if (auto variable = alloc<Variable>()->initWithToken(token)) return variable;
    return Number::newNumberWithToken(token);
  }
  return TokenItem::expressionOfItem(item);
}

__attribute__((weak)) Ref<Expression> Expression::newExpressionWithProcessedTokens(const Ref<NSArray>& tokens) {
  if (!tokens || tokens->count() == 0) return alloc<EmptyExpression>()->init();
  auto merged = NSArray_HXTokenAdditions::copyTokenArrayWithNumbersCombined(tokens);
  if (merged->count() == 1) {
    if (auto node = newExpressionWithToken(merged->objects()[0])) return node;
  }
  return ErrorExpression::newErrorExpressionWithString(FunctionTables::Texts::kUnableToParse);
}

__attribute__((weak)) Ref<Expression> Expression::newExpressionWithRawTokens(const Ref<NSArray>& tokens) {
  return newExpressionWithProcessedTokens(tokens);
}
