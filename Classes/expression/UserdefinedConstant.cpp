/*
 * Evaluates a constant by handing the request to the list entry its token resolves to. The token
 * is resolved once, when the node is set up, while the entry is fetched again for each evaluation.
 * Both evaluation methods open a nesting scope first, so constants that refer to each other end in
 * NaN or the undefined error instead of endless recursion.
 */
#include "Classes/expression/UserdefinedConstant.h"

#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/MyMath.h"
#include "Classes/expression/ReferenceNesting.h"
#include "Classes/expression/TargetAndIndex.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

Ref<UserdefinedConstant> UserdefinedConstant::newExpressionWithToken(const Ref<NSObject>& item) {
  auto token = cast<Token>(item);
  if (!token || !token->isUserDefinedConstant()) return nullptr;
  return alloc<UserdefinedConstant>()->initWithToken(token);
}

Ref<UserdefinedConstant> UserdefinedConstant::initWithToken(const Ref<Token>& token) {
  super::init();
  reference_.token = token;
  reference_.resolve(TargetAndIndex::newTargetAndIndexWithUserdefinedConstantToken(token));
  return self<UserdefinedConstant>();
}

ComplexDouble UserdefinedConstant::value() const {
  checkCondition(reference_.hasTarget());
  // The scope has to live until the nested value() call returns, since that call may pass through
  // further references that count against the same bound.
  ReferenceNesting::Scope scope;
  if (scope.exceeded()) return complexNaN();
  auto referenced = referencedExpression();
  return referenced ? referenced->value() : complexNaN();
}

Ref<Expression> UserdefinedConstant::expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) {
  ReferenceNesting::Scope scope;
  auto undefined = [] {
    return ErrorExpression::newErrorExpressionWithString(FunctionTables::Texts::kUndefinedReference);
  };
  if (scope.exceeded()) return undefined();
  auto referenced = referencedExpression();
  if (!referenced) return undefined();
  // A matrix has no scalar value of its own; its result is the matrix.
  if (referenced->isMatrix()) return referenced->expressionValueWithInfoDictionary(info);
  if (complexHasNaN(referenced->value())) return undefined();
  return referenced->expressionValueWithInfoDictionary(info);
}

bool UserdefinedConstant::dependsOnExpression(const Expression* other) const {
  return reference_.referencedExpressionDependsOn(other);
}

bool UserdefinedConstant::isEqualToExpression(const Expression* other) const {
  // The cast below relies on the base comparison having turned away nodes of other classes.
  if (!Expression::isEqualToExpression(other)) return false;
  const auto& theirs = static_cast<const UserdefinedConstant*>(other)->reference_;
  // Tokens are left out here, unlike in isSameReferenceAs(). Two constants whose lists are both
  // gone lock to nil, so they compare equal when their indices match.
  return theirs.targetFromModel.lock() == reference_.targetFromModel.lock() && theirs.intIndex == reference_.intIndex;
}

std::string UserdefinedConstant::description() const {
  return "UserdefinedConstant " + std::to_string(reference_.intIndex) + " ";
}

void UserdefinedConstant::copyFieldsInto(Expression& target) const {
  Expression::copyFieldsInto(target);
  static_cast<UserdefinedConstant&>(target).reference_ = reference_.copied();
}

NS_REGISTER_CLASS(UserdefinedConstant);
