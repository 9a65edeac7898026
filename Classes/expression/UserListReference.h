#pragma once
// What every reference node keeps of the entry it refers to (a function equation or a constant):
// the list, held weakly, the entry's index and the token it was made from. The entry's expression
// is looked up again at every use, so editing y2 changes every expression that calls it.

#include <cstdint>

#include "Platform/Foundation/NSObject.h"

class Expression;
class ExpressionList;
class TargetAndIndex;
class Token;

struct UserListReference {
  Weak<ExpressionList> targetFromModel;
  int32_t intIndex = 0;
  Ref<Token> token;

  void resolve(const Ref<TargetAndIndex>& resolved);
  // The entry's parsed expression; nil when the list is gone or holds no such entry.
  Ref<Expression> referencedExpression() const;
  bool hasTarget() const { return !targetFromModel.expired(); }
  // YES when other is the entry's expression itself or that expression depends on it (and, past
  // the bound on nested references, YES: a cycle).
  bool referencedExpressionDependsOn(const Expression* other) const;
  // The same list object and index, and tokens identical or equal.
  bool isSameReferenceAs(const UserListReference& other) const;
  // A copy for a copied node: the same list and index, a copy of the token.
  UserListReference copied() const;
};
