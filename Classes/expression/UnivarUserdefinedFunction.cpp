/*
 * Evaluates a call of a user equation by fetching the equation through reference_ whenever a value
 * is needed, then running it with the argument's value as its variable. initWithTokenAndInput has
 * to resolve the reference first; copying and matching carry it along with the base class's
 * fields. Equations may call one another, so evaluation and the trigonometry question both run
 * inside a nesting scope that stops runaway recursion.
 */
#include "Classes/expression/UnivarUserdefinedFunction.h"

#include <limits>

#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/MyMath.h"
#include "Classes/expression/ReferenceNesting.h"
#include "Classes/expression/TargetAndIndex.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

Ref<UnivarUserdefinedFunction> UnivarUserdefinedFunction::initWithTokenAndInput(const Ref<Token>& token,
                                                                                const Ref<Expression>& input) {
  if (!initWithFunctionTypeInput(FunctionTables::kUnivarUserFunction, input)) return nullptr;
  reference_.token = token;
  reference_.resolve(TargetAndIndex::newTargetAndIndexWithToken(token));
  return self<UnivarUserdefinedFunction>();
}

ComplexDouble UnivarUserdefinedFunction::valueWithComplex(ComplexDouble z) const {
  // The scope lives until the return and so spans the nested evaluation. If y1 calls y2 and y2
  // calls y1, the scopes pile up until the limit is exceeded and NaN ends the recursion.
  ReferenceNesting::Scope scope;
  if (scope.exceeded()) return {kNaN, 0.0};
  auto equation = reference_.referencedExpression();
  if (!equation) return {kNaN, 0.0};
  return equation->valueWithVariableValue(z);
}

Ref<Expression> UnivarUserdefinedFunction::expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) {
  // Tests the computed value, not the reference, so an equation that exists but yields NaN at this
  // argument gives the same error as a missing one.
  if (complexHasNaN(value())) {
    return ErrorExpression::newErrorExpressionWithString(FunctionTables::Texts::kUndefinedReference);
  }
  return UnivarFunction::expressionValueWithInfoDictionary(info);
}

bool UnivarUserdefinedFunction::dependsOnExpression(const Expression* other) const {
  // A call depends on what its equation uses as well as on what its argument uses; either is
  // enough.
  return reference_.referencedExpressionDependsOn(other) || UnivarFunction::dependsOnExpression(other);
}

bool UnivarUserdefinedFunction::containsTrig() const {
  // Needed here too, since an equation that refers back to itself would otherwise be asked without
  // end. Too deep a nesting or a missing equation answers false.
  ReferenceNesting::Scope scope;
  if (scope.exceeded()) return false;
  auto equation = reference_.referencedExpression();
  return equation && equation->containsTrig();
}

void UnivarUserdefinedFunction::matchFunctionOfFunction(const Ref<Function>& other) {
  UnivarFunction::matchFunctionOfFunction(other);
  auto call = cast<UnivarUserdefinedFunction>(other);
  // The base fields have already been matched by now; when other is not a user call, the condition
  // is reported and reference_ keeps its old target.
  if (!call) {
    reportErrorCondition();
    return;
  }
  reference_ = call->reference_.copied();
}

bool UnivarUserdefinedFunction::isEqualToExpression(const Expression* other) const {
  // Must come first: the unchecked cast below relies on this comparison having turned away other
  // kinds of node.
  if (!UnivarFunction::isEqualToExpression(other)) return false;
  const auto& theirs = static_cast<const UnivarUserdefinedFunction*>(other)->reference_;
  // Targets are compared by identity. Two calls that both have no target are equal when their
  // indexes agree.
  return theirs.targetFromModel.lock() == reference_.targetFromModel.lock() && theirs.intIndex == reference_.intIndex;
}

std::string UnivarUserdefinedFunction::functionDescription() const {
  return reference_.token ? reference_.token->internalRepresentation() : UnivarFunction::functionDescription();
}

void UnivarUserdefinedFunction::copyFieldsInto(Expression& target) const {
  UnivarFunction::copyFieldsInto(target);
  // The cast is unchecked, so target must already be a node of this class.
  static_cast<UnivarUserdefinedFunction&>(target).reference_ = reference_.copied();
}

NS_REGISTER_CLASS(UnivarUserdefinedFunction);
