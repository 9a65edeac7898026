/*
 * Represents a call with a single argument expression, told apart by a numeric code. Token text is
 * looked up to get the code, and calls of the user's functions become a separate class. The plain
 * value methods evaluate the input and send the number through valueWithComplex, while the two
 * expression-value methods wrap results in objects that carry a copy of this node's attributes.
 * Behaviour hangs on code ranges and switches throughout, so a new code has to be checked against
 * them.
 */
#include "Classes/expression/UnivarFunction.h"

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/EngineContext.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/FunctionErrors.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/MatrixFunctionResults.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/SigFigArithmetic.h"
#include "Classes/expression/TargetAndIndex.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/UnivarFunctionValues.h"
#include "Classes/expression/UnivarUserdefinedFunction.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {

namespace Tables = FunctionTables;

// The three groups differ on purpose of use: codes 5 to 7 prevent caching and match the "trig"
// flag, yet are not in isDirectTrig, so containsTrig leaves them to the base class.
bool isTrigForCaching(int32_t code) { return (code >= 2 && code <= 7) || (code >= 11 && code <= 13); }
bool isWarningGroup(int32_t code) { return code == 4 || (code >= 11 && code <= 13); }
bool isDirectTrig(int32_t code) { return (code >= 2 && code <= 4) || (code >= 11 && code <= 13); }

// The display form a conversion function asks of its value.
const char* displayFormOfCode(int32_t code) {
  switch (code) {
    case 22: return ExpressionTexts::kFormDegreesToDMS;
    case 41: return ExpressionTexts::kFormToFraction;
    case 42: return ExpressionTexts::kFormToMixedNumber;
    case 43: return ExpressionTexts::kFormToDecimal;
    default: return nullptr;
  }
}

int32_t codeInList(std::span<const Tables::TokenCode> list, const std::string& text) {
  // The text must match an entry exactly, and the first match wins.
  for (const auto& entry : list) {
    if (entry.token == text) return entry.code;
  }
  return Tables::kUnivarNone;
}

// A call of the user's functions: a text that resolves to an entry of the model's function equations.
bool namesUserFunction(const std::string& text) {
  // This cheap test comes first so that other texts do not cost a token and a lookup in the model.
  // A lone "y" is too short to name a function.
  if (text.size() < 2 || text[0] != 'y') return false;
  auto& context = EngineContext::current();
  if (!context.currentEquations()) return false;
  auto resolved = TargetAndIndex::newTargetAndIndexWithToken(Token::tokenWithString(text));
  // Resolving is not enough: the target must be the model's function equations, so a text that
  // resolves to something else is no function call.
  return resolved && resolved->target() && resolved->target() == context.equations();
}

}  // namespace

int32_t UnivarFunction::functionTypeWithToken(const Ref<Token>& token) {
  return token ? functionTypeWithString(token->internalRepresentation()) : Tables::kUnivarNone;
}

int32_t UnivarFunction::functionTypeWithString(const std::string& text) {
  // The order sets precedence: a token of the first table hides a user function of the same text,
  // and a user function hides a token of the second table. The code itself is the condition, so a
  // code of 0 means not found.
  if (const int32_t code = codeInList(Tables::univarTokensBeforeUserFunctions(), text)) return code;
  if (namesUserFunction(text)) return Tables::kUnivarUserFunction;
  return codeInList(Tables::univarTokensAfterUserFunctions(), text);
}

Ref<UnivarFunction> UnivarFunction::initWithFunctionTypeInput(int32_t code, const Ref<Expression>& input) {
  if (!Function::init()) return nullptr;
  function_ = code;
  input_ = input;
  if (const char* form = displayFormOfCode(code)) {
    // The form travels as an attribute: evaluation copies the attributes onto the resulting
    // number, which is how the request reaches the displayed value.
    setAttributeForKey(NSString::stringWithString(form), ExpressionTexts::kExpressionFormAttribute);
  }
  return self<UnivarFunction>();
}

Ref<UnivarFunction> UnivarFunction::initWithTokenAndInput(const Ref<Token>& token, const Ref<Expression>& input) {
  const int32_t code = functionTypeWithToken(token);
  if (code == Tables::kUnivarUserFunction)
    return alloc<UnivarUserdefinedFunction>()->initWithTokenAndInput(token, input);
  return initWithFunctionTypeInput(code, input);
}

Ref<UnivarFunction> UnivarFunction::initWithToken(const Ref<Token>& token) {
  return initWithTokenAndInput(token, nullptr);
}

// A missing input counts as 0, like any input that is not a matrix.
int32_t UnivarFunction::uvfInputType() const { return input_ && input_->isMatrix() ? 1 : 0; }

std::string UnivarFunction::functionDescription() const { return std::string(Tables::univarFunctionName(function_)); }

ComplexDouble UnivarFunction::valueWithComplex(ComplexDouble z) const {
  // Only the trigonometric functions read the angle mode; the others spare graphs the model lookup.
  const bool usesAngles = function_ >= 2 && function_ <= 13;
  return UnivarFunctionValues::valueWithComplex(
      function_, z, usesAngles ? EngineContext::current().angleMode() : UnivarFunctionValues::kRadians);
}

std::vector<Ref<Expression>> UnivarFunction::functionInputArray() const {
  if (!input_) return {};
  return {input_};
}

void UnivarFunction::setInputAtIndexWithExpression(int index, const Ref<Expression>& input) {
  checkCondition(index == 0);
  setInput(input);
}

void UnivarFunction::matchFunctionOfFunction(const Ref<Function>& other) {
  auto univar = cast<UnivarFunction>(other);
  // An argument of another class is reported and leaves this object unchanged; otherwise code and
  // attributes are taken over and the input stays.
  if (!checkCondition(univar != nullptr)) return;
  setFunction(univar->function_);
  setExistingAttributeDictionary(univar->mutableCopyOfAttributes());
}

Ref<Expression> UnivarFunction::simplifiedExpressionAfterSimplifyingInputs() {
  // A random number is drawn at each evaluation, never folded into a constant.
  if (function_ == 29) return self<Expression>();
  return Function::simplifiedExpressionAfterSimplifyingInputs();
}

ComplexDouble UnivarFunction::value() const {
  if (!input_) return complexNaN();
  return valueWithComplex(input_->value());
}

ComplexDouble UnivarFunction::treeValueWithVariableValue(ComplexDouble x) const {
  if (!input_) return complexNaN();
  return valueWithComplex(input_->treeValueWithVariableValue(x));
}

ComplexDouble UnivarFunction::treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const {
  if (!input_) return complexNaN();
  return valueWithComplex(input_->treeValueWithVariableValue1Value2(x, y));
}

Ref<Expression> UnivarFunction::expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) {
  // The base class evaluates first. Null, errors, numbers and objects that are not a
  // UnivarFunction are passed on as they are; what remains is a function node whose input still
  // has to go through this function.
  auto result = Function::expressionValueWithInfoDictionary(info);
  if (!result || result->isErrorExpression() || result->isNumber()) return result;
  auto evaluated = cast<UnivarFunction>(result);
  if (!evaluated) return result;
  evaluated->function_ = function_;
  // An input that is not a matrix is reduced to a complex number through value(). The attributes
  // come from this node, not from the evaluated one.
  if (evaluated->uvfInputType() == 0) {
    auto number = Number::numberWithComplex(evaluated->value());
    number->setExistingAttributeDictionary(mutableCopyOfAttributes());
    return number;
  }
  // The matrix functions are evaluated by the matrices themselves; no other function takes one.
  if (auto matrixResult =
          MatrixFunctionResults::univarResult(function_, evaluated->input(), mutableCopyOfAttributes())) {
    return matrixResult;
  }
  return FunctionErrors::unableToEvaluate(genericDescription());
}

Ref<Expression> UnivarFunction::sigfigExpressionValueWithInfoDictionary(const Ref<NSDictionary>&) {
  // Computed once and shared by the exact and the approximate result, so both carry the same
  // value.
  const ComplexDouble v = value();
  auto exact = [&]() -> Ref<Expression> {
    auto number = Number::numberWithComplex(v);
    number->setExistingAttributeDictionary(mutableCopyOfAttributes());
    return number;
  };
  auto input = cast<Number>(input_);
  // The input must already be a Number, since only a number tells its significant figures;
  // otherwise the condition is reported and the result is exact.
  if (!checkCondition(input != nullptr)) return exact();
  int64_t count = kNoSigFigLimit;
  switch (function_) {
    case 1:
    case 23:
    case 24:
    case 25:
    case 26:
    case 28:
    case 41:
    case 42:
    // These codes hand on the input's count: an input with 3 significant figures gives a result
    // with 3.
    case 43: count = input->sigFigs(); break;
    case 2:
    case 3:
      // An exact input has no last significant digit to derive a count from, so it leaves before
      // the exponent is asked for.
      if (input->sigFigs() == kNoSigFigLimit) return exact();
      count =
          SigFigArithmetic::trigonometricCount(v, input->exponentOfLastSignificantDigit(),
                                               EngineContext::current().angleMode() == UnivarFunctionValues::kDegrees);
      break;
    default: return exact();
  }
  // Catches exact inputs of the first group and an unlimited trigonometric count, so the marker
  // for "no limit" never reaches the cast to int.
  if (count == kNoSigFigLimit) return exact();
  auto approximate = alloc<ApproximateNumber>()->initWithComplexSigFigs(v, static_cast<int>(count));
  approximate->setExistingAttributeDictionary(mutableCopyOfAttributes());
  return approximate;
}

bool UnivarFunction::needsToBePairedWithARightParen() const {
  // The parenthesis is awaited only until the input is set; a negation never awaits one.
  return function_ != Tables::kUnivarNegation && input_ == nullptr;
}

bool UnivarFunction::shouldCacheValue() const {
  // A trigonometric value depends on the angle mode, so a history row recomputes it when shown.
  if (isTrigForCaching(function_)) return false;
  return Function::shouldCacheValue();
}

bool UnivarFunction::containsTrig() const {
  // Asking whether the input is constant evaluates it; that changes no state of the tree.
  if (isDirectTrig(function_) && input_ && !std::const_pointer_cast<Expression>(input_)->appearsToBeConstant())
    return true;
  return Function::containsTrig();
}

bool UnivarFunction::knownToBeContinuous() const {
  if (!Function::knownToBeContinuous()) return false;
  switch (function_) {
    case 1:
    case 2:
    case 3:
    case 14:
    case 15:
    case 20:
    case 21:
    case 28:
    case 36:
    case 39:
    case 40:
    case 41:
    case 42:
    case 43:
    case 47:
    case 48:
    // The listed codes rely on the base class check above for their input.
    case 51: return true;
    // Any other code passes only if its input contains no variable, since the result then does not
    // vary; a missing input passes too.
    default: return !(input_ && input_->containsVariable());
  }
}

Ref<Expression> UnivarFunction::descendantSatisfyingFlag(const std::string& flag) {
  // Unlike containsTrig, this takes the wider group and does not ask whether the input is
  // constant.
  if (flag == "trig" && isTrigForCaching(function_)) return self<Expression>();
  return Function::descendantSatisfyingFlag(flag);
}

std::optional<std::string> UnivarFunction::evaluationWarning() const {
  if (auto warning = Function::evaluationWarning()) return warning;
  // A warning from the base class takes precedence. The limit applies to the magnitude, so -2e12
  // warns as 2e12 does, while a NaN value fails the comparison and gives no warning.
  if (isWarningGroup(function_) && std::abs(value()) > 1e12) return std::string(Tables::Texts::kRoundoffWarning);
  return std::nullopt;
}

bool UnivarFunction::dependsOnExpression(const Expression* other) const {
  return input_ && input_->dependsOnExpression(other);
}

std::optional<std::string> UnivarFunction::errorDescription() const {
  if (!input_) return std::nullopt;
  // The function adds no error of its own here; it passes on that of its input.
  return input_->errorDescription();
}

bool UnivarFunction::isGraphable() const { return input_ && input_->isGraphable(); }

bool UnivarFunction::isEqualToExpression(const Expression* other) const {
  if (!Function::isEqualToExpression(other)) return false;
  const auto* univar = dynamic_cast<const UnivarFunction*>(other);
  if (!univar || univar->function_ != function_) return false;
  // Covers a shared input and two missing ones; if just one is missing, the next line answers
  // false.
  if (input_ == univar->input_) return true;
  return input_ && univar->input_ && input_->isEqualToExpression(univar->input_.get());
}

std::string UnivarFunction::description() const {
  // Square brackets set this text apart from genericDescription, which uses round ones; a missing
  // input leaves them empty.
  return functionDescription() + "[" + (input_ ? input_->description() : std::string()) + "]";
}

std::string UnivarFunction::genericDescription() const {
  return functionDescription() + "(" + (input_ ? input_->genericDescription() : std::string()) + ")";
}

void UnivarFunction::copyFieldsInto(Expression& target) const {
  Function::copyFieldsInto(target);
  // The target must already be a UnivarFunction. Its input is a copy, so the two trees can be
  // changed separately.
  auto& univar = static_cast<UnivarFunction&>(target);
  univar.function_ = function_;
  univar.input_ = input_ ? input_->copyExpression() : nullptr;
}
