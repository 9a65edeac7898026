/*
 * Evaluates the sum of a user equation over arguments one apart, from the first limit to the last.
 * The initializer resolves the token once, and each evaluation asks the stored reference for the
 * expression. Limits with no imaginary part go on to the double version, which does the checks and
 * the loop. Comparing, copying and matching must carry the reference along with what BivarFunction
 * handles.
 */
#include "Classes/expression/SummationOfUserdefinedFunction.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/ReferenceNesting.h"
#include "Classes/expression/TargetAndIndex.h"
#include "Platform/Foundation/NSClassRegistry.h"

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}  // namespace

Ref<SummationOfUserdefinedFunction> SummationOfUserdefinedFunction::initWithTokenInput1Input2(
    const Ref<Token>& token, const Ref<Expression>& input1, const Ref<Expression>& input2) {
  if (!initWithFunctionTypeInput1Input2(FunctionTables::kBivarSummation, input1, input2)) return nullptr;
  reference_.token = token;
  // The resolver returns null for text that is not a "sumY" reference; the initializer still
  // succeeds then.
  reference_.resolve(TargetAndIndex::newTargetAndIndexWithBivarToken(token));
  return self<SummationOfUserdefinedFunction>();
}

ComplexDouble SummationOfUserdefinedFunction::valueWithComplexAndComplex(ComplexDouble a, ComplexDouble b) const {
  if (a.imag() != 0.0 || b.imag() != 0.0) return {kNaN, 0.0};
  return {valueWithDoubleAndDouble(a.real(), b.real()), 0.0};
}

double SummationOfUserdefinedFunction::valueWithDoubleAndDouble(double a, double b) const {
  // Infinite or undefined limits would make the loop endless or meaningless.
  if (!std::isfinite(a) || !std::isfinite(b)) return kNaN;
  // An empty range sums to 0 even without a target, since this test comes before the reference is
  // looked at.
  if (b < a) return 0.0;
  if (!reference_.hasTarget()) return kNaN;
  // Tested in double, before the cast to int64_t below, which would be undefined for a huge range.
  // Limits 1 and 1000000 make exactly kMaxTerms terms and pass.
  if (b - a + 1.0 > kMaxTerms) return kNaN;
  // Lives until the return, so whatever f evaluates in the loop runs inside this scope.
  ReferenceNesting::Scope scope;
  if (scope.exceeded()) return kNaN;
  auto f = reference_.referencedExpression();
  if (!f) return kNaN;
  double sum = 0.0;
  // The count of terms also ends the loop where adding 1 no longer changes k (beyond 2^53).
  const int64_t terms = static_cast<int64_t>(b - a) + 1;
  double k = a;
  // Limits 1 and 3.5 give 2 + 1 = 3 terms, at k = 1, 2 and 3.
  for (int64_t term = 0; term < terms && k <= b; ++term, k += 1.0) {
    if (ReferenceNesting::tripped()) return kNaN;
    sum += f->valueWithVariableValue({k, 0.0}).real();
  }
  return sum;
}

std::string SummationOfUserdefinedFunction::operatorDescription() const {
  if (function() != FunctionTables::kBivarSummation) return BivarFunction::operatorDescription();
  return "sum" + std::to_string(reference_.intIndex);
}

bool SummationOfUserdefinedFunction::dependsOnExpression(const Expression* other) const {
  return reference_.referencedExpressionDependsOn(other) || BivarFunction::dependsOnExpression(other);
}

void SummationOfUserdefinedFunction::matchFunctionOfFunction(const Ref<Function>& other) {
  BivarFunction::matchFunctionOfFunction(other);
  // Another kind of function makes the cast null, and the present reference stays.
  if (auto sum = cast<SummationOfUserdefinedFunction>(other)) reference_ = sum->reference_.copied();
}

bool SummationOfUserdefinedFunction::isEqualToExpression(const Expression* other) const {
  if (!BivarFunction::isEqualToExpression(other)) return false;
  // The static cast relies on the base comparison above having ruled out other classes.
  return reference_.isSameReferenceAs(static_cast<const SummationOfUserdefinedFunction*>(other)->reference_);
}

void SummationOfUserdefinedFunction::copyFieldsInto(Expression& target) const {
  BivarFunction::copyFieldsInto(target);
  static_cast<SummationOfUserdefinedFunction&>(target).reference_ = reference_.copied();
}

NS_REGISTER_CLASS(SummationOfUserdefinedFunction);
