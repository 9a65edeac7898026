/*
 * Keeps a reference as a weak list plus an index and turns that pair back into an expression on
 * demand. No expression is cached, so a list that has gone shows up as nil at the next lookup.
 * Dependence checks follow references from entry to entry, and the nesting scope ends them when
 * entries refer to each other.
 */
#include "Classes/expression/UserListReference.h"

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ReferenceNesting.h"
#include "Classes/expression/TargetAndIndex.h"
#include "Classes/expression/Token.h"

// A nil result leaves the earlier list and index as they were; in a new reference that means no
// target and index 0.
void UserListReference::resolve(const Ref<TargetAndIndex>& resolved) {
  if (!resolved) return;
  targetFromModel = resolved->target();
  intIndex = resolved->intIndex();
}

Ref<Expression> UserListReference::referencedExpression() const {
  auto list = targetFromModel.lock();
  return list ? list->expressionAtIndex(intIndex) : nullptr;
}

bool UserListReference::referencedExpressionDependsOn(const Expression* other) const {
  ReferenceNesting::Scope scope;
  if (scope.exceeded()) return true;
  auto referenced = referencedExpression();
  if (!referenced) return false;
  return referenced.get() == other || referenced->dependsOnExpression(other);
}

bool UserListReference::isSameReferenceAs(const UserListReference& other) const {
  if (targetFromModel.lock() != other.targetFromModel.lock() || intIndex != other.intIndex) return false;
  if (token == other.token) return true;
  return token && other.token && token->isEqualToToken(other.token.get());
}

UserListReference UserListReference::copied() const {
  UserListReference copy = *this;
  if (token) copy.token = cast<Token>(token->copy());
  return copy;
}
