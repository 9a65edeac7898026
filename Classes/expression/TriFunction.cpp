/*
 * Represents a call with three argument expressions: a token's text gives a numeric code, and
 * evaluation switches on that code. newTriFunctionWithTokenInput1Input2Input3 is the way in from
 * tokens and hands the integral codes to a subclass. The value methods evaluate the inputs first
 * and pass the numbers to valueWithComplexAndComplexAndComplex, except that
 * treeValueWithVariableValue settles the codes that need x itself. Inputs can be null, and the
 * value is NaN until all three are set.
 */
#include "Classes/expression/TriFunction.h"

#include <cmath>
#include <limits>

#include "Classes/expression/ComplexMath.h"
#include "Classes/expression/EngineContext.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/NumericalIntegralOfUserdefinedFunction.h"
#include "Classes/expression/NumericalRoutines.h"
#include "Classes/expression/TargetAndIndex.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct Name {
  int32_t code;
  const char* name;
};
// The codes must agree with the constants of the class; operatorDescription searches this table.
constexpr Name kNames[] = {
    {1, "conditional"},
    {2, "Riemann"},
    {3, "trapezoid"},
    {4, "Simpson"},
    {5, "dExactly"},
    {6, "dAtLeast"},
    {7, "weightedCoinsExactly"},
    {8, "weightedCoinsAtLeast"},
    {9, "dmsToDegrees"},
    {10, "limitDomain"},
    {11, "limitRange"},
};

// A count read from a value: the real part truncated to 32 bits; a NaN or infinite part has no
// count at all.
bool countOf(ComplexDouble value, int32_t& count) {
  // Tested before the conversion, since NaN and infinity have no integer to convert to. On false,
  // count keeps its earlier value; the imaginary part is ignored.
  if (!std::isfinite(value.real())) return false;
  count = QVIntegerConversion::saturatingInt32(value.real());
  return true;
}

bool isEqualOrIdentical(const Ref<Expression>& a, const Ref<Expression>& b) {
  // Identity is tested first, which also makes two null inputs equal; a null and a non-null input
  // differ.
  if (a == b) return true;
  return a && b && a->isEqualToExpression(b.get());
}

}  // namespace

int32_t TriFunction::triFunctionTypeWithString(const std::string& text) {
  if (text.empty()) return kNone;
  // These texts must match whole, including the opening parenthesis, and case matters.
  if (text == "DExactly(") return kDiceExactly;
  if (text == "DAtLeast(") return kDiceAtLeast;
  if (text == "pHeadsWeighted(") return kCoinsExactly;
  if (text == "pHeadsWeightedAtLeast(") return kCoinsAtLeast;
  if (text == "conditional(" || text == "piecewise(") return kConditional;
  // Only the start is compared, because the rest of the text names the equation that
  // TargetAndIndex resolves later.
  if (text.starts_with("RiemannY")) return kRiemann;
  if (text.starts_with("trapezoidY")) return kTrapezoid;
  if (text.starts_with("DMSToDeg(")) return kDMSToDegrees;
  if (text.starts_with("SimpsonY")) return kSimpson;
  if (text.starts_with("limitDomain")) return kLimitDomain;
  if (text.starts_with("limitRange")) return kLimitRange;
  return kNone;
}

int32_t TriFunction::triFunctionTypeWithToken(const Ref<Token>& token) {
  return token ? triFunctionTypeWithString(token->internalRepresentation()) : kNone;
}

Ref<TriFunction> TriFunction::newTriFunctionWithTokenInput1Input2Input3(const Ref<Token>& token,
                                                                        const Ref<Expression>& input1,
                                                                        const Ref<Expression>& input2,
                                                                        const Ref<Expression>& input3) {
  const int32_t code = triFunctionTypeWithToken(token);
  if (code == kNone) return nullptr;
  if (triFunctionTypeIsSummation(code)) {
    // The full token text is resolved against the current equations, since the code alone does not
    // tell which function to integrate. Without a target there is nothing to integrate, so no
    // object is made.
    auto resolved = TargetAndIndex::newTargetAndIndexWithStringPrefixTarget(
        token->internalRepresentation(), std::nullopt, EngineContext::current().equations());
    if (!resolved || !resolved->target()) {
      reportErrorCondition();
      return nullptr;
    }
    return alloc<NumericalIntegralOfUserdefinedFunction>()->initWithTrifunctionTypeInput1Input2Input3TargetAndIndex(
        code, input1, input2, input3, resolved);
  }
  return alloc<TriFunction>()->initWithTriFunctionTypeInput1Input2Input3(code, input1, input2, input3);
}

Ref<TriFunction> TriFunction::initWithTriFunctionTypeInput1Input2Input3(int32_t code, const Ref<Expression>& input1,
                                                                        const Ref<Expression>& input2,
                                                                        const Ref<Expression>& input3) {
  // Callers must use the returned reference, since code 0 gives nullptr instead of an object.
  if (code == kNone) return nullptr;
  Expression::init();
  triFunction_ = code;
  input1_ = input1;
  input2_ = input2;
  input3_ = input3;
  return self<TriFunction>();
}

std::string TriFunction::operatorDescription() const {
  for (const auto& entry : kNames) {
    if (entry.code == triFunction_) return entry.name;
  }
  return "unknown";
}

std::vector<Ref<Expression>> TriFunction::functionInputArray() const {
  std::vector<Ref<Expression>> inputs;
  for (const auto& input : {input1_, input2_, input3_}) {
    // Stopping at the first null keeps list positions equal to input indexes: with input1 and
    // input3 set but input2 null, the list holds just input1.
    if (!input) break;
    inputs.push_back(input);
  }
  return inputs;
}

void TriFunction::setInputAtIndexWithExpression(int index, const Ref<Expression>& input) {
  switch (index) {
    case 0: input1_ = input; break;
    case 1: input2_ = input; break;
    case 2: input3_ = input; break;
    // Indexes outside 0 to 2 are reported and change nothing.
    default: reportErrorCondition();
  }
}

void TriFunction::matchFunctionOfFunction(const Ref<Function>& other) {
  auto tri = cast<TriFunction>(other);
  if (!tri) {
    reportErrorCondition();
    return;
  }
  // Takes over the code and a copy of the attributes; the inputs of this object stay as they are.
  triFunction_ = tri->triFunction_;
  setExistingAttributeDictionary(tri->mutableCopyOfAttributes());
}

ComplexDouble TriFunction::value() const {
  if (!input1_ || !input2_ || !input3_) return complexNaN();
  return valueWithComplexAndComplexAndComplex(input1_->value(), input2_->value(), input3_->value());
}

ComplexDouble TriFunction::treeValueWithVariableValue1Value2(ComplexDouble x, ComplexDouble y) const {
  if (!input1_ || !input2_ || !input3_) return complexNaN();
  // Codes 1, 10 and 11 have no handling for two variables here: they reach the default branch of
  // the called method, which reports the condition and gives NaN.
  return valueWithComplexAndComplexAndComplex(input1_->treeValueWithVariableValue1Value2(x, y),
                                              input2_->treeValueWithVariableValue1Value2(x, y),
                                              input3_->treeValueWithVariableValue1Value2(x, y));
}

ComplexDouble TriFunction::treeValueWithVariableValue(ComplexDouble x) const {
  if (!input1_ || !input2_ || !input3_) return complexNaN();
  // All three inputs are evaluated before the code is looked at, so a conditional evaluates both
  // of its branches even though it returns one.
  const ComplexDouble a = input1_->treeValueWithVariableValue(x);
  const ComplexDouble b = input2_->treeValueWithVariableValue(x);
  const ComplexDouble c = input3_->treeValueWithVariableValue(x);
  switch (triFunction_) {
    case kConditional:
      // A complex x or breakpoint has no order, so it cannot be compared; the alert appears once
      // per run even if a graph asks for many points.
      if (x.imag() != 0.0) {
        UIAlertView_additions::oneShotAlertWithText(FunctionTables::Texts::kConditionalVariableNotRealAlert);
        return complexNaN();
      }
      if (a.imag() != 0.0) {
        UIAlertView_additions::oneShotAlertWithText(FunctionTables::Texts::kConditionalBreakpointNotRealAlert);
        return complexNaN();
      }
      // The breakpoint belongs to the first branch: with inputs 2, 5 and 7, x = 2 gives 5 and x =
      // 2.1 gives 7. A NaN breakpoint makes the comparison false and selects c.
      return x.real() <= a.real() ? b : c;
    case kLimitDomain:
      // The condition is written as a negated "inside" test so that a NaN bound also gives NaN.
      // Both bounds count as inside. With a = x squared, b = 0 and c = 3, x = 2 gives 4 and x = 4
      // gives NaN.
      if (!(x.real() <= c.real() && x.real() >= b.real())) return {kNaN, 0.0};
      return {a.real(), 0.0};
    case kLimitRange:
      // The same bounds now apply to the function's value instead of x: a = 4 with bounds 0 and 3
      // gives NaN. Imaginary parts are left out of the comparison and the result.
      if (!(a.real() <= c.real() && a.real() >= b.real())) return {kNaN, 0.0};
      return {a.real(), 0.0};
    default: return valueWithComplexAndComplexAndComplex(a, b, c);
  }
}

ComplexDouble TriFunction::valueWithComplexAndComplexAndComplex(ComplexDouble a, ComplexDouble b,
                                                                ComplexDouble c) const {
  int32_t k = 0, n = 0, s = 0;
  switch (triFunction_) {
    case kDiceExactly:
    case kDiceAtLeast:
      // The dice codes read all three inputs as counts, in argument order; one that is not finite
      // makes the result NaN.
      if (!countOf(a, k) || !countOf(b, n) || !countOf(c, s)) return {kNaN, 0.0};
      return {triFunction_ == kDiceExactly ? NumericalRoutines::diceSumExactlyProbability(k, n, s)
                                           : NumericalRoutines::diceSumAtLeastProbability(k, n, s),
              0.0};
    case kCoinsExactly:
    case kCoinsAtLeast:
      // The coin codes keep the first input as a real probability without truncating it, and read
      // only the second and third as counts. Note the order: b becomes n and c becomes k.
      if (!countOf(b, n) || !countOf(c, k)) return {kNaN, 0.0};
      return {triFunction_ == kCoinsExactly ? NumericalRoutines::binomialExactlyProbability(a.real(), n, k)
                                            : NumericalRoutines::binomialAtLeastProbability(a.real(), n, k),
              0.0};
    case kDMSToDegrees:
      // For 30, 15 and 36 this gives 30 + 15/60 + 36/3600 = 30.26.
      return ComplexMath::add(ComplexMath::add(a, ComplexMath::scale(b, 1.0 / 60.0)),
                              ComplexMath::scale(c, 1.0 / 3600.0));
    default:
      // Codes that need the variable value have no value without it.
      reportErrorCondition();
      return {kNaN, 0.0};
  }
}

bool TriFunction::isGraphable() const {
  return input1_ && input2_ && input3_ && input1_->isGraphable() && input2_->isGraphable() && input3_->isGraphable();
}

bool TriFunction::dependsOnExpression(const Expression* other) const {
  // An input behind a null one is not examined, because functionInputArray stops at the gap.
  for (const auto& input : functionInputArray()) {
    if (input->dependsOnExpression(other)) return true;
  }
  return false;
}

bool TriFunction::isEqualToExpression(const Expression* other) const {
  if (!Expression::isEqualToExpression(other)) return false;
  // The downcast relies on the base comparison having refused objects of other classes.
  const auto* tri = static_cast<const TriFunction*>(other);
  return tri->triFunction_ == triFunction_ && isEqualOrIdentical(tri->input1_, input1_) &&
         isEqualOrIdentical(tri->input2_, input2_) && isEqualOrIdentical(tri->input3_, input3_);
}

std::string TriFunction::description() const {
  auto text = [](const Ref<Expression>& input) { return input ? input->description() : std::string("(null)"); };
  return operatorDescription() + "(" + text(input1_) + ", " + text(input2_) + ", " + text(input3_) + ")";
}

void TriFunction::copyFieldsInto(Expression& target) const {
  // The target must already be a TriFunction. Inputs are copied as expressions instead of shared,
  // so changing an input of the copy leaves this tree alone.
  Function::copyFieldsInto(target);
  auto& tri = static_cast<TriFunction&>(target);
  tri.triFunction_ = triFunction_;
  tri.input1_ = input1_ ? input1_->copyExpression() : nullptr;
  tri.input2_ = input2_ ? input2_->copyExpression() : nullptr;
  tri.input3_ = input3_ ? input3_->copyExpression() : nullptr;
}

NS_REGISTER_CLASS(TriFunction);
