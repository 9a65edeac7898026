/*
 * Holds a polynomial with complex coefficients, where the index in coefficients_ is the exponent,
 * and finds its roots by closed formulas up to the cubic. solve picks the formula by degree, which
 * skips zero leading coefficients, and fills solutions_; solutionAtIndex only reads that list, so
 * solve has to run first. Most readers go through coefficientWithExponent, where a null or absent
 * coefficient counts as zero. The rest evaluates, prints, copies and compares the coefficients.
 */
#include "Classes/expression/PolynomialOverC.h"

#include <cmath>

#include "Classes/expression/ComplexMath.h"
#include "Classes/expression/MyMath.h"
#include "Classes/expression/QVComplex.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_NumberFormat.h"

using namespace ComplexMath;

Ref<PolynomialOverC> PolynomialOverC::initWithCoefficients(const std::vector<Ref<QVComplex>>& coefficients) {
  super::init();
  // Only the references are copied, so the coefficient objects stay shared with the caller, unlike
  // in copyOfCoefficients. Earlier roots are dropped because they belong to other coefficients.
  coefficients_ = coefficients;
  solutions_.clear();
  return self<PolynomialOverC>();
}

Ref<QVComplex> PolynomialOverC::coefficientWithExponent(int32_t exponent) const {
  if (exponent >= 0 && static_cast<std::size_t>(exponent) < coefficients_.size() && coefficients_[exponent]) {
    return coefficients_[exponent];
  }
  return QVComplex::newComplexWithDouble(0);
}

int32_t PolynomialOverC::degree() const {
  // Visits size − 1 down to 1 and is skipped for an empty list. {5, 2, 0} has degree 1, as its
  // leading zero is passed over; a nonzero constant and the zero polynomial both have degree 0.
  for (std::size_t e = coefficients_.size(); e-- > 1;) {
    const ComplexDouble c = coefficientWithExponent(static_cast<int32_t>(e))->z();
    if (c.real() != 0 || c.imag() != 0) return static_cast<int32_t>(e);
  }
  return 0;
}

// Answers a kind, not a count: 1 when there are roots, 0 for a nonzero constant, which has none,
// and 2 for the zero polynomial, which every z solves.
int32_t PolynomialOverC::nSolutions() const {
  if (degree() >= 1) return 1;
  return coefficientWithExponent(0)->isZero() ? 2 : 0;
}

void PolynomialOverC::setSolutions(std::initializer_list<ComplexDouble> roots) {
  solutions_.clear();
  for (const auto& root : roots) solutions_.push_back(QVComplex::newComplexWithComplex(root));
}

void PolynomialOverC::solve() {
  switch (degree()) {
    case 3: solveCubic(); break;
    case 2: solveQuadratic(); break;
    case 1:
    case 0: solveLinear(); break;
    default: break;  // no closed form is used past the cubic
  }
}

void PolynomialOverC::solveLinear() {
  const ComplexDouble c0 = coefficientWithExponent(0)->z(), c1 = coefficientWithExponent(1)->z();
  setSolutions({divide(negate(c0), c1)});
}

void PolynomialOverC::solveQuadratic() {
  const ComplexDouble a = coefficientWithExponent(2)->z(), b = coefficientWithExponent(1)->z(),
                      c = coefficientWithExponent(0)->z();
  // For z² − 3z + 2 this is 9 − 8 = 1, giving (3 + 1)/2 = 2 and then (3 − 1)/2 = 1. A double root
  // is listed twice.
  const ComplexDouble discriminant = subtract(multiply(b, b), scale(multiply(a, c), 4));
  const ComplexDouble s = ComplexMath::sqrt(discriminant);
  const ComplexDouble twoA = scale(a, 2);
  setSolutions({divide(add(negate(b), s), twoA), divide(subtract(negate(b), s), twoA)});
}

void PolynomialOverC::solveCubic() {
  // Nonzero, since solve comes here only for degree 3. Dividing by it gives z³ + az² + bz + c, the
  // form the steps below need.
  const ComplexDouble c3 = coefficientWithExponent(3)->z();
  const ComplexDouble a = divide(coefficientWithExponent(2)->z(), c3);
  const ComplexDouble b = divide(coefficientWithExponent(1)->z(), c3);
  const ComplexDouble c = divide(coefficientWithExponent(0)->z(), c3);
  const ComplexDouble a2 = multiply(a, a);
  // For z³ − 6z² + 11z − 6, Δ0 = 36 − 33 = 3 and Δ1 = −432 + 594 − 162 = 0. Then s² = −108, C and
  // D are conjugates with real part 1.5, and the first root is (−6 + 3)/−3 = 1; the others are 2
  // and 3.
  const ComplexDouble delta0 = subtract(a2, scale(b, 3));
  const ComplexDouble delta1 = add(subtract(scale(multiply(a2, a), 2), scale(multiply(a, b), 9)), scale(c, 27));
  const ComplexDouble delta0Cubed = multiply(multiply(delta0, delta0), delta0);
  const ComplexDouble s = ComplexMath::sqrt(subtract(multiply(delta1, delta1), scale(delta0Cubed, 4)));
  // z³ − 8 is a case where the sum cancels: Δ1 = −216 and s = 216, so C is 0 and D becomes a cube
  // root of −216, of modulus 6, which gives roots of modulus 2.
  const ComplexDouble C = QVComplex::principalCubeRoot(scale(add(delta1, s), 0.5));
  // When Δ1 + s cancels, C is 0 and Δ0 / C is useless; the other cube root carries the roots.
  const ComplexDouble D =
      modulus(C) < 1e-10 ? QVComplex::principalCubeRoot(scale(subtract(delta1, s), 0.5)) : divide(delta0, C);
  // The two complex cube roots of 1. C is turned by one and D by its conjugate, so their product
  // stays Δ0, as the formula requires.
  const ComplexDouble xi(-0.5, 0.8660254037844386), xiBar(-0.5, -0.8660254037844386);
  const double third = -0.3333333333333333;
  setSolutions({scale(add(add(a, C), D), third), scale(add(add(a, multiply(xiBar, C)), multiply(xi, D)), third),
                scale(add(add(a, multiply(xi, C)), multiply(xiBar, D)), third)});
}

Ref<QVComplex> PolynomialOverC::solutionAtIndex(NSInteger index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= solutions_.size()) return nullptr;
  return solutions_[index];
}

ComplexDouble PolynomialOverC::valueWithComplex(ComplexDouble z) const {
  ComplexDouble sum(0, 0), power(1, 0);
  for (const auto& coefficient : coefficients_) {
    if (coefficient) sum = add(sum, multiply(coefficient->z(), power));
    // Advances past a null coefficient too, or later ones would meet the wrong power: {1, null, 2}
    // at 3 gives 1 + 2·9 = 19.
    power = multiply(power, z);
  }
  return sum;
}

// Writes the terms from the highest exponent down, using only the real parts of the coefficients.
// leading stays true until a term has been written, so a skipped term does not cost the next one
// its leading form.
std::string PolynomialOverC::displayStringValueWithInputVariableNameDisplayDigits(const std::string& variableName,
                                                                                  int displayDigits) const {
  using namespace NSString_QVAdditions;
  std::string text;
  bool leading = true;
  for (std::size_t e = coefficients_.size(); e-- > 1;) {
    const double c = coefficientWithExponent(static_cast<int32_t>(e))->z().real();
    const std::string term =
        monomialStringWithDoubleDisplayDigitsVariableNameLeadingCoefficient(c, displayDigits, variableName, leading);
    if (term.empty()) continue;
    text += term;
    if (e >= 2) text += "^" + std::to_string(e);
    leading = false;
  }
  const double constant = coefficientWithExponent(0)->z().real();
  if (constant != 0) {
    const std::string number = displayStringWithDoubleDisplayDigitsTrailingZeroesMaxDigitsForDecimalCommas(
        constant, displayDigits, false, 2147483647, false);
    // A negative number brings its own sign, so a plus is added only for a positive constant that
    // follows another term.
    text += (constant > 0 && !leading) ? "+" + number : number;
  }
  return text;
}

// Makes new objects, so the copy shares none with the source. A null entry becomes an explicit
// zero, which keeps each index equal to its exponent.
std::vector<Ref<QVComplex>> PolynomialOverC::copyOfCoefficients(const std::vector<Ref<QVComplex>>& coefficients) {
  std::vector<Ref<QVComplex>> copied;
  for (const auto& c : coefficients)
    copied.push_back(QVComplex::newComplexWithComplex(c ? c->z() : ComplexDouble(0, 0)));
  return copied;
}

void PolynomialOverC::copyFieldsInto(Expression& target) const {
  UnivarFunction::copyFieldsInto(target);
  auto& polynomial = static_cast<PolynomialOverC&>(target);
  // solutions_ is not copied here; call solve on the copy to get its roots.
  polynomial.coefficients_ = copyOfCoefficients(coefficients_);
}

void PolynomialOverC::matchFunctionOfFunction(const Ref<Function>& other) {
  UnivarFunction::matchFunctionOfFunction(other);
  if (auto polynomial = cast<PolynomialOverC>(other)) coefficients_ = copyOfCoefficients(polynomial->coefficients_);
}

bool PolynomialOverC::isEqualToExpression(const Expression* other) const {
  if (!UnivarFunction::isEqualToExpression(other)) return false;
  const auto* polynomial = dynamic_cast<const PolynomialOverC*>(other);
  // The lengths must match as well, so {1, 2} and {1, 2, 0} differ although they have the same
  // values everywhere. A null entry equals a zero one.
  if (!polynomial || polynomial->coefficients_.size() != coefficients_.size()) return false;
  for (std::size_t i = 0; i < coefficients_.size(); ++i) {
    if (!complexEqualOrBothNaN(coefficientWithExponent(static_cast<int32_t>(i))->z(),
                               polynomial->coefficientWithExponent(static_cast<int32_t>(i))->z()))
      return false;
  }
  return true;
}

NS_REGISTER_CLASS(PolynomialOverC);
