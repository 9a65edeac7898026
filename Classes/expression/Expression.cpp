/*
 * Gives the behaviour a node has unless its class overrides it. Transformations answer the node
 * itself or a copy, and evaluation at variable values falls back to the plain value. Copying makes
 * a node of the same class and lets copyFieldsInto fill it. Compiled programs are made on demand
 * and replaced once the shared edition has moved on.
 */
#include "Classes/expression/Expression.h"

#include <cmath>
#include <typeinfo>

#include "Classes/expression/EngineSizers.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/MyMath.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/TokenAttributedText.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

Ref<Expression> Expression::init() {
  NSObject::init();
  return self<Expression>();
}

Ref<Expression> Expression::initWithString(const std::string& text) {
  return newExpressionWithToken(Token::tokenWithString(text));
}

Ref<Expression> Expression::initWithTokens(const Ref<NSArray>& tokens) {
  reportErrorCondition();
  return newExpressionWithProcessedTokens(tokens);
}

bool Expression::isEqualToExpression(const Expression* other) const {
  // Compares the exact dynamic class, so a subclass instance is not equal to a base one. No fields
  // are compared here; overrides add their own.
  return other != nullptr && typeid(*other) == typeid(*this);
}

Ref<QVSizer> Expression::makeSizer() { return EngineSizers::makeMultilineSizer(); }

Ref<NSObject> Expression::copy() const { return copyExpression(); }

Ref<Expression> Expression::copyExpression() const {
  auto fresh = std::dynamic_pointer_cast<Expression>(newInstanceOfSameClass());
  if (!fresh) return nullptr;
  copyFieldsInto(*fresh);
  return fresh;
}

void Expression::copyFieldsInto(Expression& target) const {
  // The copy gets its own dictionary, so later attribute changes on one node do not show on the
  // other.
  target.setExistingAttributeDictionary(mutableCopyOfAttributes());
}

// Answers the receiver, not a copy, so changing the result changes the original tree.
Ref<Expression> Expression::expressionWithMatricesEvaluated() { return self<Expression>(); }

Ref<Expression> Expression::expressionWithOperatorsMadeSpecific() { return self<Expression>(); }

Ref<Expression> Expression::descendantSatisfyingFlag(const std::string&) { return nullptr; }

Ref<Expression> Expression::expressionWithTopLevelInequalitiesChangedToEquations() { return copyExpression(); }

Ref<Expression> Expression::simplifiedExpression() { return self<Expression>(); }

Ref<Expression> Expression::simplifiedCopy() const {
  // Copied first because simplifiedExpression may answer the very node it is called on.
  auto copied = copyExpression();
  return copied ? copied->simplifiedExpression() : nullptr;
}

ComplexDouble Expression::treeValueWithVariableValue(ComplexDouble) const { return value(); }

ComplexDouble Expression::treeValueWithVariableValue1Value2(ComplexDouble, ComplexDouble) const { return value(); }

const ExpressionProgram* Expression::compileProgram() const {
  // Recorded even when no program results, so currentProgram takes the nil as settled and does not
  // try to compile again on every evaluation.
  programEdition_ = ExpressionProgram::edition();
  program_ = ExpressionProgram::programOfTree(*this);
  return program_.get();
}

void Expression::noteEdit() const {
  // A node that no program has copied from can change without forcing any recompilation.
  if (inProgram_) ExpressionProgram::noteEdit();
}

double Expression::roundedRealValueWithVariableValues(ComplexDouble x, ComplexDouble y) const {
  const ComplexDouble v = valueWithVariableValue1Value2(x, y);
  return complexIsNearlyReal(v) ? v.real() : std::nan("");
}

double Expression::roundedRealValueWithVariableValue(ComplexDouble x) const {
  // The second variable is fixed at 0, so x + y at x = 3 gives 3.
  return roundedRealValueWithVariableValues(x, ComplexDouble(0, 0));
}

Ref<Expression> Expression::expressionValueWithInfoDictionary(const Ref<NSDictionary>&) { return copyExpression(); }

Ref<Expression> Expression::sigfigExpressionValueWithInfoDictionary(const Ref<NSDictionary>&) {
  auto result = Number::numberWithComplex(value());
  result->setExistingAttributeDictionary(mutableCopyOfAttributes());
  return result;
}

// The base node has no inputs to search, so hasRecursion is false unless a subclass overrides
// this.
bool Expression::dependsOnExpression(const Expression*) const { return false; }

std::string Expression::genericDescription() const { return ExpressionTexts::kExpressionGenericDescription; }

Ref<NSAttributedString> Expression::attributedOutputDisplayStringValue() const {
  return TokenAttributedText::plain(displayStringValue());
}

NS_REGISTER_CLASS(Expression);
