/*
 * Approximates an integral as a weighted sum of samples of a referenced expression. The base class
 * supplies the three evaluated inputs, the chosen rule picks a weight function and the last sample
 * index, and one loop does the summing. Weights are fractions of the whole interval that add up to
 * 1, so each term is multiplied by b − a and not by the step. The reference is resolved at
 * initialisation and then carried along by matching, comparing and copying.
 */
#include "Classes/expression/NumericalIntegralOfUserdefinedFunction.h"

#include <cmath>

#include "Classes/expression/ComplexMath.h"
#include "Classes/expression/ReferenceNesting.h"
#include "Classes/expression/TargetAndIndex.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

Ref<NumericalIntegralOfUserdefinedFunction>
NumericalIntegralOfUserdefinedFunction::initWithTrifunctionTypeInput1Input2Input3TargetAndIndex(
    int32_t code, const Ref<Expression>& input1, const Ref<Expression>& input2, const Ref<Expression>& input3,
    const Ref<TargetAndIndex>& targetAndIndex) {
  if (!initWithTriFunctionTypeInput1Input2Input3(code, input1, input2, input3)) return nullptr;
  reference_.resolve(targetAndIndex);
  return self<NumericalIntegralOfUserdefinedFunction>();
}

double NumericalIntegralOfUserdefinedFunction::rectangleRuleWeight(int64_t, int64_t m) {
  return 1.0 / static_cast<double>(m);
}

double NumericalIntegralOfUserdefinedFunction::trapezoidRuleWeight(int64_t i, int64_t m) {
  const double md = static_cast<double>(m);
  return (i == 0 || i == m) ? 1.0 / (2.0 * md) : 1.0 / md;
}

// Needs an even m, so that the weights alternate 4, 2, 4 between the ends. For m = 4 they are
// 1/12, 4/12, 2/12, 4/12, 1/12, which add up to 1.
double NumericalIntegralOfUserdefinedFunction::simpsonRuleWeight(int64_t i, int64_t m) {
  const double md = static_cast<double>(m);
  if (i == 0 || i == m) return 1.0 / (3.0 * md);
  return (i % 2 == 1) ? 4.0 / (3.0 * md) : 2.0 / (3.0 * md);
}

ComplexDouble NumericalIntegralOfUserdefinedFunction::valueWithComplexAndComplexAndComplex(ComplexDouble a,
                                                                                           ComplexDouble b,
                                                                                           ComplexDouble c) const {
  if (c.imag() != 0.0 || !std::isfinite(c.real())) return complexNaN();
  const int64_t n = QVIntegerConversion::saturatingInt32(c.real());
  if (n < 1) return complexNaN();
  const ComplexDouble delta = ComplexMath::subtract(b, a);
  // Equal limits give 0 before the reference is looked up, so this holds even when it yields no
  // expression.
  if (ComplexMath::isZero(delta)) return {0.0, 0.0};
  // Doubling makes m even for Simpson; the 64-bit type keeps 2n from overflowing at the largest
  // 32-bit n.
  const int64_t m = triFunction() == kSimpson ? 2 * n : n;
  if (m > kMaxIntervals) return complexNaN();
  const ComplexDouble h = ComplexMath::scale(delta, 1.0 / static_cast<double>(m));

  ReferenceNesting::Scope scope;
  if (scope.exceeded()) return complexNaN();
  auto f = reference_.referencedExpression();
  if (!f) return complexNaN();

  double (*weight)(int64_t, int64_t) = trapezoidRuleWeight;
  int64_t last = m;
  switch (triFunction()) {
    case kRiemann:
      weight = rectangleRuleWeight;
      // Left endpoints only: with m = 4 the samples are 0 to 3, each weighing 1/4.
      last = m - 1;
      break;
    case kTrapezoid: break;
    case kSimpson: weight = simpsonRuleWeight; break;
    default: reportErrorCondition();
  }
  ComplexDouble sum(0.0, 0.0);
  ComplexDouble x = a;
  for (int64_t i = 0; i <= last; ++i) {
    // Tested before every sample, so a nesting limit tripped while evaluating f ends the sum
    // early.
    if (!std::isfinite(x.real()) || ReferenceNesting::tripped()) return complexNaN();
    const ComplexDouble term =
        ComplexMath::multiply(delta, ComplexMath::scale(f->valueWithVariableValue(x), weight(i, m)));
    sum = ComplexMath::add(sum, term);
    x = ComplexMath::add(x, h);
  }
  return sum;
}

void NumericalIntegralOfUserdefinedFunction::matchFunctionOfFunction(const Ref<Function>& other) {
  TriFunction::matchFunctionOfFunction(other);
  if (auto integral = cast<NumericalIntegralOfUserdefinedFunction>(other)) reference_ = integral->reference_.copied();
}

bool NumericalIntegralOfUserdefinedFunction::dependsOnExpression(const Expression* other) const {
  return reference_.referencedExpressionDependsOn(other) || TriFunction::dependsOnExpression(other);
}

// The downcast relies on the base comparison having rejected objects of other classes.
bool NumericalIntegralOfUserdefinedFunction::isEqualToExpression(const Expression* other) const {
  if (!TriFunction::isEqualToExpression(other)) return false;
  return reference_.isSameReferenceAs(static_cast<const NumericalIntegralOfUserdefinedFunction*>(other)->reference_);
}

void NumericalIntegralOfUserdefinedFunction::copyFieldsInto(Expression& target) const {
  TriFunction::copyFieldsInto(target);
  static_cast<NumericalIntegralOfUserdefinedFunction&>(target).reference_ = reference_.copied();
}

NS_REGISTER_CLASS(NumericalIntegralOfUserdefinedFunction);
