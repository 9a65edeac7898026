/*
 * Builds, rewrites, simplifies and evaluates expression nodes that join two inputs under one
 * operation code. A character, text or token is first turned into a code, and the initializers
 * refuse the code that names no operation. Numeric evaluation takes the inputs' values and passes
 * them through combinedValue. Evaluation to an expression instead lets the base class evaluate
 * first, then picks number arithmetic with significant figures or matrix arithmetic by the kinds
 * of the evaluated inputs. Inputs may be missing while a node is being put together, so the
 * methods here check for null before using them.
 */
#include "Classes/expression/BivarFunction.h"

#include <algorithm>
#include <cmath>

#include "Classes/expression/ApproximateNumber.h"
#include "Classes/expression/BivarFunctionValues.h"
#include "Classes/expression/ComplexMath.h"
#include "Classes/expression/ErrorExpression.h"
#include "Classes/expression/FunctionErrors.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/MatrixFunctionResults.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/SigFigArithmetic.h"
#include "Classes/expression/SummationOfUserdefinedFunction.h"
#include "Classes/expression/TargetAndIndex.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {

namespace Tables = FunctionTables;
namespace Texts = FunctionTables::Texts;

// Codes 0 to 4 are the arithmetic operators and 18 to 21 the four order comparisons.
bool isInfixCode(int32_t code) { return (code >= 0 && code <= 4) || (code >= 18 && code <= 21); }

Ref<Expression> errorWithText(const char* text) { return ErrorExpression::newErrorExpressionWithString(text); }

bool inputContainsVariable(const Ref<Expression>& node) { return node && node->containsVariable(); }

}  // namespace

int32_t BivarFunction::functionTypeForUnichar(char16_t c) { return Tables::bivarCodeForCharacter(c); }

// The table is searched first and needs an exact match. A text starting with "sumY" counts as a
// summation only if a target and index can be made from it; otherwise it names nothing.
int32_t BivarFunction::functionTypeWithAlphaString(const std::string& text) {
  for (const auto& entry : Tables::bivarAlphaTokens()) {
    if (entry.token == text) return entry.code;
  }
  // A sum of the user's functions: "sumY" and the equation's number.
  if (text.starts_with("sumY") && TargetAndIndex::newTargetAndIndexWithBivarToken(Token::tokenWithString(text))) {
    return Tables::kBivarSummation;
  }
  return Tables::kBivarNone;
}

int32_t BivarFunction::functionTypeWithToken(const Ref<Token>& token) {
  if (!token) return Tables::kBivarNone;
  const std::string& text = token->internalRepresentation();
  if (text.empty()) return Tables::kBivarNone;
  // The step through unsigned char keeps a byte above 127 from being sign-extended into a
  // different 16-bit character.
  if (text.size() == 1) return functionTypeForUnichar(static_cast<char16_t>(static_cast<unsigned char>(text[0])));
  return functionTypeWithAlphaString(text);
}

Ref<BivarFunction> BivarFunction::initWithFunctionTypeInput1Input2(int32_t code, const Ref<Expression>& input1,
                                                                   const Ref<Expression>& input2) {
  // The code is tested before the base initializer runs, and either failure gives null, so callers
  // must use the returned reference and not the object they allocated.
  if (code == Tables::kBivarNone || !Function::init()) return nullptr;
  function_ = code;
  input1_ = input1;
  input2_ = input2;
  if (input1_ && input2_) checkForFractionalPower();
  return self<BivarFunction>();
}

Ref<BivarFunction> BivarFunction::initWithTokenInput1Input2(const Ref<Token>& token, const Ref<Expression>& input1,
                                                            const Ref<Expression>& input2) {
  const int32_t code = functionTypeWithToken(token);
  if (code == Tables::kBivarSummation) {
    // A summation is answered with a newly allocated object of another class, so the result can
    // differ from the object this was called on.
    return alloc<SummationOfUserdefinedFunction>()->initWithTokenInput1Input2(token, input1, input2);
  }
  return initWithFunctionTypeInput1Input2(code, input1, input2);
}

Ref<BivarFunction> BivarFunction::initWithFunctionType(int32_t code) {
  return initWithFunctionTypeInput1Input2(code, nullptr, nullptr);
}

Ref<BivarFunction> BivarFunction::initWithUnichar(char16_t c) {
  return initWithFunctionType(functionTypeForUnichar(c));
}

Ref<BivarFunction> BivarFunction::initWithToken(const Ref<Token>& token) {
  return initWithTokenInput1Input2(token, nullptr, nullptr);
}

int32_t BivarFunction::inputType() const {
  if (!input1_ || !input2_) return 4;
  const bool first = input1_->isMatrix(), second = input2_->isMatrix();
  if (first && second) return 3;
  if (first) return 2;
  if (second) return 1;
  return 0;
}

bool BivarFunction::operatorIsInfix() const { return isInfixCode(function_); }

// Everything outside the arithmetic codes answers true, so the comparisons 18 to 21 do so here as
// well as in operatorIsInfix.
bool BivarFunction::isCommaExpectingBivarFunction() const {
  return !(function_ >= 0 && function_ <= 4) && function_ != Tables::kBivarNone;
}

bool BivarFunction::isInequality() const { return function_ >= 18 && function_ <= 21; }

bool BivarFunction::isStrictInequality() const { return function_ == 19 || function_ == 21; }

std::string BivarFunction::operatorDescription() const { return std::string(Tables::bivarOperatorName(function_)); }

// Works only on a power whose exponent is itself a division node; an exponent already reduced to a
// number is left alone. For x^(2/3) the division node becomes nroot(3, x) and this node raises it
// to 2, so x = -8 gives (-2)^2 = 4. The division node is changed in place, so any other holder of
// it sees the root.
void BivarFunction::checkForFractionalPower() {
  if (function_ != Tables::kBivarPower || !input1_) return;
  auto quotient = cast<BivarFunction>(input2_);
  if (!quotient || quotient->function_ != Tables::kBivarDivide) return;
  // x^(a/b) becomes (nroot(b, x))^a, so that (−8)^(1/3) takes the real odd root.
  const Ref<Expression> numerator = quotient->input1_;
  // The numerator is saved above because its slot is overwritten here. The denominator must move
  // to the first slot before x takes the second, or it would be lost.
  quotient->function_ = Tables::kBivarNthRoot;
  quotient->input1_ = quotient->input2_;
  quotient->input2_ = input1_;
  quotient->noteEdit();
  input1_ = quotient;
  input2_ = numerator;
  noteEdit();
}

ComplexDouble BivarFunction::valueWithComplexAndComplex(ComplexDouble a, ComplexDouble b) const {
  return BivarFunctionValues::arithmeticValue(function_, a, b);
}

ComplexDouble BivarFunction::combinedValue(ComplexDouble a, ComplexDouble b) const {
  // The arithmetic needs no virtual call (only operations of other codes are a subclass's own), and
  // inlined here its parts stay in registers: as a call of its own, the compiler packed each sum's
  // two parts through the stack, and the load of the pair then waited on two stores it could not
  // forward, which doubled the time of every evaluation.
  if (function_ >= Tables::kBivarAdd && function_ <= Tables::kBivarPower)
    return BivarFunctionValues::arithmeticValue(function_, a, b);
  // From the value methods, a subclass's override of valueWithComplexAndComplex is reached only
  // through this line, so it has no effect on them for the arithmetic codes.
  return valueWithComplexAndComplex(a, b);
}

double BivarFunction::valueWithDoubleAndDouble(double x, double y) const {
  return BivarFunctionValues::valueWithDoubleAndDouble(function_, x, y);
}

// Stops at the first missing input, so a position in the result is also the index that
// setInputAtIndexWithExpression takes. A second input without a first gives an empty list.
std::vector<Ref<Expression>> BivarFunction::functionInputArray() const {
  std::vector<Ref<Expression>> inputs;
  if (!input1_) return inputs;
  inputs.push_back(input1_);
  if (input2_) inputs.push_back(input2_);
  return inputs;
}

void BivarFunction::setInputAtIndexWithExpression(int index, const Ref<Expression>& input) {
  if (index == 0) {
    setInput1(input);
  } else if (checkCondition(index == 1)) {
    setInput2(input);
  }
}

// Takes over the operation and the attributes but not the inputs. A function of another kind fails
// the check and changes nothing.
void BivarFunction::matchFunctionOfFunction(const Ref<Function>& other) {
  auto bivar = cast<BivarFunction>(other);
  if (!checkCondition(bivar != nullptr)) return;
  setFunction(bivar->function_);
  setExistingAttributeDictionary(bivar->mutableCopyOfAttributes());
}

// Drops neutral operands once the inputs are simplified, returning the remaining input itself and
// not a copy. Only identities that need no new node are used: x - 0 becomes x, but 0 - x stays,
// since it would need a negation. A zero numerator is also left alone, because the denominator may
// turn out to be zero.
Ref<Expression> BivarFunction::simplifiedExpressionAfterSimplifyingInputs() {
  if (!input1_ || !input2_) return Function::simplifiedExpressionAfterSimplifyingInputs();
  switch (function_) {
    case Tables::kBivarAdd:
      if (input1_->isNumberZero()) return input2_;
      if (input2_->isNumberZero()) return input1_;
      break;
    case Tables::kBivarSubtract:
      if (input2_->isNumberZero()) return input1_;
      break;
    case Tables::kBivarMultiply:
      if (input1_->isNumberOne()) return input2_;
      if (input2_->isNumberOne()) return input1_;
      if (input1_->isNumberZero() || input2_->isNumberZero()) {
        // An error must outlast multiplication by zero, so it is returned before the product
        // collapses to 0.
        if (input1_->isErrorExpression()) return input1_;
        if (input2_->isErrorExpression()) return input2_;
        // A zero of its own: attributes written on it later must not reach other holders.
        return alloc<Number>()->initZero();
      }
      break;
    case Tables::kBivarDivide:
      if (input2_->isNumberOne()) return input1_;
      break;
    default: break;
  }
  return Function::simplifiedExpressionAfterSimplifyingInputs();
}

ComplexDouble BivarFunction::value() const {
  if (!input1_ || !input2_) return complexNaN();
  // C++ does not fix the order in which arguments are evaluated; the local makes sure that the
  // first input is evaluated before the second.
  const ComplexDouble a = input1_->value();
  return combinedValue(a, input2_->value());
}

ComplexDouble BivarFunction::treeValueWithVariableValue(ComplexDouble x) const {
  if (!input1_ || !input2_) return complexNaN();
  const ComplexDouble a = input1_->treeValueWithVariableValue(x);
  return combinedValue(a, input2_->treeValueWithVariableValue(x));
}

ComplexDouble BivarFunction::treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const {
  if (!input1_ || !input2_) return complexNaN();
  const ComplexDouble a = input1_->treeValueWithVariableValue1Value2(x, y);
  return combinedValue(a, input2_->treeValueWithVariableValue1Value2(x, y));
}

// Errors and plain numbers from the base evaluation are already final. For a two-input result the
// choice rests on its evaluated inputs, not on this node's own, since an input may show itself to
// be a matrix only after evaluation.
Ref<Expression> BivarFunction::expressionValueWithInfoDictionary(const Ref<NSDictionary>& info) {
  auto result = Function::expressionValueWithInfoDictionary(info);
  if (!result || result->isErrorExpression() || result->isNumber()) return result;
  auto evaluated = cast<BivarFunction>(result);
  if (!evaluated) return result;
  evaluated->function_ = function_;
  switch (evaluated->inputType()) {
    case 0: return evaluated->sigfigExpressionValueWithInfoDictionary(info);
    case 4: return errorWithText(Texts::kLowercaseParseError);
    default: return evaluated->evaluateWithMatrixInputs();
  }
}

Ref<Expression> BivarFunction::evaluateWithMatrixInputs() {
  const int32_t type = inputType();
  // A number over a matrix, or a matrix over a matrix, is no division the calculator defines.
  if (function_ == Tables::kBivarDivide && (type == 1 || type == 3))
    return errorWithText(Texts::kInvertMatrixWithPower);
  // Type 2 is a matrix followed by a number. A second input that is not a Number object skips
  // these tests and goes to the general matrix operations.
  if (type == 2) {
    auto scalar = cast<Number>(input2_);
    if (scalar && function_ == Tables::kBivarPower) {
      if (!scalar->isInteger()) {
        UIAlertView_additions::oneShotAlertWithText(Texts::kMatrixNonIntegerPowerAlert);
        return errorWithText(Texts::kNoUniqueAnswer);
      }
      // The first power hands back the matrix as it is, with no test of its shape.
      if (scalar->number().real() == 1) return input1_;
    }
    if (scalar && function_ == Tables::kBivarDivide && scalar->isNumberZero())
      return errorWithText(Texts::kDivisionByZero);
  }
  // Sums, products and powers of matrices are the matrices' own operations.
  if (auto matrixResult = MatrixFunctionResults::bivarResult(function_, input1_, input2_)) return matrixResult;
  // Reached when the matrix operations return null, meaning they have no result for this code and
  // these inputs.
  return FunctionErrors::unableToEvaluate(genericDescription());
}

// Computes the plain value first, then decides how many of its figures to keep. If neither input
// has a limit, or if either input or the result has an imaginary part, the plain value is returned
// unlimited.
Ref<Expression> BivarFunction::sigfigExpressionValueWithInfoDictionary(const Ref<NSDictionary>&) {
  const ComplexDouble v = value();
  Ref<Number> exact = Number::numberWithComplex(v);
  auto a = cast<Number>(input1_), b = cast<Number>(input2_);
  if (!checkCondition(a && b)) return exact;
  const bool aExact = a->sigFigs() == kNoSigFigLimit, bExact = b->sigFigs() == kNoSigFigLimit;
  if (aExact && bExact) return exact;
  if (a->number().imag() != 0 || b->number().imag() != 0 || v.imag() != 0) {
    UIAlertView_additions::oneShotAlertWithText(Texts::kSigFigsComplexAlert);
    return exact;
  }
  switch (function_) {
    // A sum is only as fine as its coarser input, so the larger exponent wins. In 12.3 + 4.56 the
    // last digits are at -1 and -2; -1 is kept, and 16.86 with leading exponent 1 gets 1 + 1 + 1 =
    // 3 figures.
    case Tables::kBivarAdd:
    case Tables::kBivarSubtract:
      return alloc<ApproximateNumber>()->initWithNumberExponentOfLastSignificantDigit(
          exact, std::max(a->exponentOfLastSignificantDigit(), b->exponentOfLastSignificantDigit()));
    case Tables::kBivarPower:
      // With a negative base, a slightly different exponent may have no real power at all, so an
      // uncertain exponent gives no usable count. An exact exponent passes.
      if (!bExact && a->number().real() < 0) {
        UIAlertView_additions::oneShotAlertWithText(Texts::kSigFigsNegativePowerAlert);
        return exact;
      }
      return alloc<ApproximateNumber>()->initWithNumberSigFigs(exact, SigFigArithmetic::powerCount(a, b));
    case Tables::kBivarMultiply:
    // The input with fewer figures decides: 2 figures times 4 figures keeps 2.
    case Tables::kBivarDivide: return exact->approximateNumberWithSigFigs(std::min(a->sigFigs(), b->sigFigs()));
    default: return exact;
  }
}

// The name of such a function brings its own opening parenthesis, as in "mod(", and the node asks
// for the closing one until its first input is set.
bool BivarFunction::needsToBePairedWithARightParen() const { return isCommaExpectingBivarFunction() && !input1_; }

// A finished node or a named function can follow a factor directly, as in 2mod(5, 3). An
// arithmetic operator still waiting for its inputs cannot.
bool BivarFunction::canBePrecededByImpliedMultiplication() const {
  return (input1_ && input2_) || isCommaExpectingBivarFunction();
}

// Answers true only where continuity is certain from the node's form, so false means unknown and
// not discontinuous. A missing input counts as holding no variable.
bool BivarFunction::knownToBeContinuous() const {
  if (!Function::knownToBeContinuous()) return false;
  switch (function_) {
    case 0:
    case 1:
    case 2:
    case 11:
    case 14:
    case 15:
    case 18:
    case 19:
    case 20:
    case 21: return true;
    // A variable in the denominator may pass through zero, as in 1/x.
    case 3: return !inputContainsVariable(input2_);
    case 4: {
      if (inputContainsVariable(input2_)) return false;
      if (input2_) {
        const ComplexDouble exponent = input2_->value();
        // A constant positive exponent is accepted for any base; with zero, negative or complex
        // ones, such as x^(-1), the base must be constant too.
        if (exponent.imag() == 0 && exponent.real() > 0) return true;
      }
      return !inputContainsVariable(input1_);
    }
    default: return !inputContainsVariable(input1_) && !inputContainsVariable(input2_);
  }
}

// Works on a copy, so this node keeps its comparison. Comparisons nested inside the inputs are not
// changed.
Ref<Expression> BivarFunction::expressionWithTopLevelInequalitiesChangedToEquations() {
  auto copy = cast<BivarFunction>(copyExpression());
  // a ≥ b becomes a − b, whose zero set is the boundary.
  if (copy && copy->isInequality()) copy->function_ = Tables::kBivarSubtract;
  return copy;
}

bool BivarFunction::dependsOnExpression(const Expression* other) const {
  return (input1_ && input1_->dependsOnExpression(other)) || (input2_ && input2_->dependsOnExpression(other));
}

// The first input's error takes precedence, and the node adds none of its own.
std::optional<std::string> BivarFunction::errorDescription() const {
  if (input1_) {
    if (auto error = input1_->errorDescription()) return error;
  }
  if (input2_) return input2_->errorDescription();
  return std::nullopt;
}

bool BivarFunction::isGraphable() const {
  return input1_ && input2_ && input1_->isGraphable() && input2_->isGraphable();
}

// The order of the inputs counts, so a + b and b + a differ here. Two missing inputs match, while
// a missing one never matches a present one.
bool BivarFunction::isEqualToExpression(const Expression* other) const {
  if (!Function::isEqualToExpression(other)) return false;
  const auto* bivar = dynamic_cast<const BivarFunction*>(other);
  if (!bivar || bivar->function_ != function_) return false;
  auto same = [](const Ref<Expression>& x, const Ref<Expression>& y) {
    return x == y || (x && y && x->isEqualToExpression(y.get()));
  };
  return same(input1_, bivar->input1_) && same(input2_, bivar->input2_);
}

std::string BivarFunction::description() const {
  return "(" + (input1_ ? input1_->description() : std::string()) + ")" + operatorDescription() + "(" +
         (input2_ ? input2_->description() : std::string()) + ")";
}

// Infix codes read as "a + b" and the others as a name with both inputs in parentheses, whereas
// description puts the operator between the inputs for every code.
std::string BivarFunction::genericDescription() const {
  const std::string first = input1_ ? input1_->genericDescription() : std::string();
  const std::string second = input2_ ? input2_->genericDescription() : std::string();
  if (operatorIsInfix()) return first + " " + operatorDescription() + " " + second;
  return operatorDescription() + "(" + first + ", " + second + ")";
}

// The inputs are copied too, not shared, because later edits such as the fractional power rewrite
// change child nodes in place and would otherwise reach the original.
void BivarFunction::copyFieldsInto(Expression& target) const {
  Function::copyFieldsInto(target);
  auto& bivar = static_cast<BivarFunction&>(target);
  bivar.function_ = function_;
  bivar.input1_ = input1_ ? input1_->copyExpression() : nullptr;
  bivar.input2_ = input2_ ? input2_->copyExpression() : nullptr;
}
