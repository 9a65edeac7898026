/*
 * Keeps a polynomial as three parallel arrays, of which the first nTerms_ entries count, and does
 * the arithmetic and the tests on them. plus, times and polynomialWithArray all build their result
 * through addMonomial, which merges equal powers and falls back on appendMonomial, where the limit
 * on terms is enforced. Those two change the receiver; plus, minus, times and timesMinusOne leave
 * it alone and answer a new object. A null answer means the result cannot be held, and plus and
 * times pass it on instead of a partial sum.
 */
#include "Classes/expression/PolynomialInXAndY.h"

#include <algorithm>
#include <cmath>

#include "Classes/expression/MonomialInXAndY.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/Variable.h"
#include "Platform/Foundation/NSClassRegistry.h"

Ref<PolynomialInXAndY> PolynomialInXAndY::init() {
  super::init();
  return self<PolynomialInXAndY>();
}

Ref<PolynomialInXAndY> PolynomialInXAndY::polynomial() { return alloc<PolynomialInXAndY>()->init(); }

Ref<PolynomialInXAndY> PolynomialInXAndY::initWithnTermsXPowersYPowersCoefficients(int32_t n, const double* xPowers,
                                                                                   const double* yPowers,
                                                                                   const double* coefficients) {
  init();
  // The count has to be set before the three setters run, since each copies nTerms_ values. The
  // arrays must hold at least that many; a null array leaves the stored values as they are.
  nTerms_ = std::clamp<int32_t>(n, 0, kMaxTerms);
  setXPowers(xPowers);
  setYPowers(yPowers);
  setCoefficients(coefficients);
  return self<PolynomialInXAndY>();
}

Ref<PolynomialInXAndY> PolynomialInXAndY::initWithNumber(const Ref<Number>& number) {
  if (!number || number->number().imag() != 0) return nullptr;
  init();
  return appendMonomial(0, 0, number->number().real());
}

Ref<PolynomialInXAndY> PolynomialInXAndY::initWithVariable(const Ref<Variable>& variable) {
  init();
  if (!variable) return self<PolynomialInXAndY>();
  if (variable->variable() == 0) return appendMonomial(1, 0, 1);
  if (variable->variable() == 1) return appendMonomial(0, 1, 1);
  return self<PolynomialInXAndY>();
}

Ref<PolynomialInXAndY> PolynomialInXAndY::polynomialWithArray(const std::vector<Ref<NSObject>>& monomials) {
  auto result = polynomial();
  for (const auto& item : monomials) {
    auto monomial = cast<MonomialInXAndY>(item);
    // The cast alone would let a subclass through, so the exact class is tested as well.
    if (!monomial || !item->isMemberOfClass<MonomialInXAndY>()) return nullptr;
    // Past the tenth distinct term the addition fails and the term is dropped.
    result->addMonomial(monomial);
  }
  return result;
}

namespace {
// The caller guarantees n <= kMaxTerms; nTerms_ is held to that by the clamp and by
// appendMonomial.
void copyTerms(double* target, const double* source, int32_t n) {
  if (source) std::copy(source, source + n, target);
}
}  // namespace

void PolynomialInXAndY::setCoefficients(const double* values) { copyTerms(coefficients_, values, nTerms_); }
void PolynomialInXAndY::setXPowers(const double* values) { copyTerms(xPowers_, values, nTerms_); }
void PolynomialInXAndY::setYPowers(const double* values) { copyTerms(yPowers_, values, nTerms_); }

// Does not look for a term with the same powers, so duplicates are possible here. Evaluation still
// adds them up correctly, but naturalNumber, containsVariable and isEqualToExpression look at the
// terms as stored.
Ref<PolynomialInXAndY> PolynomialInXAndY::appendMonomial(double xPower, double yPower, double coefficient) {
  if (nTerms_ >= kMaxTerms) return nullptr;
  xPowers_[nTerms_] = xPower;
  yPowers_[nTerms_] = yPower;
  coefficients_[nTerms_] = coefficient;
  ++nTerms_;
  return self<PolynomialInXAndY>();
}

Ref<PolynomialInXAndY> PolynomialInXAndY::appendMonomial(const Ref<MonomialInXAndY>& monomial) {
  if (!monomial) return nullptr;
  return appendMonomial(monomial->xPower(), monomial->yPower(), monomial->coefficient());
}

Ref<PolynomialInXAndY> PolynomialInXAndY::addMonomial(double xPower, double yPower, double coefficient) {
  for (int32_t i = 0; i < nTerms_; ++i) {
    // Powers are compared exactly. A term that cancels is kept: adding −3x to 3x leaves 0x, which
    // still takes up one of the ten places.
    if (xPowers_[i] == xPower && yPowers_[i] == yPower) {
      coefficients_[i] += coefficient;
      return self<PolynomialInXAndY>();
    }
  }
  return appendMonomial(xPower, yPower, coefficient);
}

Ref<PolynomialInXAndY> PolynomialInXAndY::addMonomial(const Ref<MonomialInXAndY>& monomial) {
  if (!monomial) return nullptr;
  return addMonomial(monomial->xPower(), monomial->yPower(), monomial->coefficient());
}

// Works on a copy, so a failure halfway leaves the receiver untouched. The copy also carries the
// receiver's trueIfZero_; that of other is ignored. Eight terms plus three with new powers fail at
// the third.
Ref<PolynomialInXAndY> PolynomialInXAndY::plus(const Ref<PolynomialInXAndY>& other) const {
  if (!other) return nullptr;
  auto result = copyPolynomial();
  for (int32_t i = 0; i < other->nTerms_; ++i) {
    if (!result->addMonomial(other->xPowers_[i], other->yPowers_[i], other->coefficients_[i])) return nullptr;
  }
  return result;
}

Ref<PolynomialInXAndY> PolynomialInXAndY::minus(const Ref<PolynomialInXAndY>& other) const {
  if (!other) return nullptr;
  return plus(other->timesMinusOne());
}

Ref<PolynomialInXAndY> PolynomialInXAndY::times(const Ref<PolynomialInXAndY>& other) const {
  if (!other) return nullptr;
  auto result = polynomial();
  // Every pair of terms is multiplied, and like products merge as they arrive: (x + y)·(x + y)
  // makes four products but three terms, since xy comes twice. Merging never lowers the count, so
  // the eleventh distinct product settles the failure at once.
  for (const auto& a : monomialArray()) {
    for (const auto& b : other->monomialArray()) {
      if (!result->addMonomial(a->times(b))) return nullptr;
    }
  }
  return result;
}

Ref<PolynomialInXAndY> PolynomialInXAndY::timesMinusOne() const {
  std::vector<Ref<NSObject>> negated;
  for (const auto& term : monomialArray()) {
    // monomialArray makes new monomials on each call, so changing their sign does not touch the
    // receiver.
    term->setCoefficient(-term->coefficient());
    negated.push_back(term);
  }
  auto result = polynomialWithArray(negated);
  // polynomialWithArray starts from an empty polynomial with trueIfZero_ false, so the flag has to
  // be carried over by hand.
  result->trueIfZero_ = trueIfZero_;
  return result;
}

std::vector<Ref<MonomialInXAndY>> PolynomialInXAndY::monomialArray() const {
  std::vector<Ref<MonomialInXAndY>> result;
  for (int32_t i = 0; i < nTerms_; ++i) {
    result.push_back(
        alloc<MonomialInXAndY>()->initWithXPowerYPowerCoefficient(xPowers_[i], yPowers_[i], coefficients_[i]));
  }
  return result;
}

Ref<PolynomialInXAndY> PolynomialInXAndY::copyPolynomial() const { return cast<PolynomialInXAndY>(copyExpression()); }

void PolynomialInXAndY::copyFieldsInto(Expression& target) const {
  Expression::copyFieldsInto(target);
  // The cast is unchecked: target must already be a PolynomialInXAndY. initWithUnivarFunction also
  // calls this directly to take over another polynomial's terms.
  auto& copy = static_cast<PolynomialInXAndY&>(target);
  copy.trueIfZero_ = trueIfZero_;
  copy.nTerms_ = nTerms_;
  std::copy(std::begin(coefficients_), std::end(coefficients_), copy.coefficients_);
  std::copy(std::begin(xPowers_), std::end(xPowers_), copy.xPowers_);
  std::copy(std::begin(yPowers_), std::end(yPowers_), copy.yPowers_);
}

double PolynomialInXAndY::doublevalueWithVariableValue1Value2(double x, double y) const {
  double sum = 0;
  // std::pow(0, 0) is 1, so a constant term counts in full even at the origin. For 2x²y − 3 at (2,
  // 1) the sum is 4·1·2 + 1·1·(−3) = 5.
  for (int32_t i = 0; i < nTerms_; ++i) sum += std::pow(x, xPowers_[i]) * std::pow(y, yPowers_[i]) * coefficients_[i];
  return sum;
}

bool PolynomialInXAndY::isTrueWithXY(double x, double y) const {
  const double sum = doublevalueWithVariableValue1Value2(x, y);
  if (sum > 0) return true;
  if (sum == 0) return trueIfZero_;
  return false;  // negative or NaN
}

// The −1 tells the power case in polynomialWithBivarFunction that this is no usable exponent: 3
// gives 3, while 2.5, −2, NaN and x give −1. An infinite constant passes the whole-number test and
// is stopped by the caller's upper bound.
double PolynomialInXAndY::naturalNumber() const {
  if (nTerms_ == 0) return 0;
  if (nTerms_ == 1 && xPowers_[0] == 0 && yPowers_[0] == 0) {
    const double c = coefficients_[0];
    // Exactly whole: 2.0000000001 is no power to multiply out.
    if (c >= 0 && std::floor(c) == c) return c;
  }
  return -1;
}

// Decided by the powers and the number of terms, not the coefficients: a lone 0x still counts as
// containing a variable.
bool PolynomialInXAndY::containsVariable() const {
  if (nTerms_ == 0) return false;
  if (nTerms_ == 1 && xPowers_[0] == 0 && yPowers_[0] == 0) return false;
  return true;
}

bool PolynomialInXAndY::isEqualToExpression(const Expression* other) const {
  // This check comes first because the static_cast below relies on it to have ruled out null and
  // other classes.
  if (!Expression::isEqualToExpression(other)) return false;
  const auto& that = static_cast<const PolynomialInXAndY&>(*other);
  if (nTerms_ != that.nTerms_ || trueIfZero_ != that.trueIfZero_) return false;
  // Terms are compared by position, so x + y and y + x are unequal here. A NaN coefficient makes a
  // polynomial unequal even to its own copy.
  for (int32_t i = 0; i < nTerms_; ++i) {
    if (xPowers_[i] != that.xPowers_[i] || yPowers_[i] != that.yPowers_[i] || coefficients_[i] != that.coefficients_[i])
      return false;
  }
  return true;
}

std::string PolynomialInXAndY::description() const {
  std::string text;
  for (const auto& term : monomialArray()) text += " + " + term->description();
  return text;
}

Ref<PolynomialInXAndY> PolynomialInXAndY::polynomialWithExpression(const Ref<Expression>& expression) {
  // Answers a copy, so the caller may change the result without altering the node in the tree.
  // Function nodes go on to polynomialWithFunction, which calls back here for their inputs, so the
  // conversion recurses down the tree.
  if (auto p = cast<PolynomialInXAndY>(expression)) return p->copyPolynomial();
  if (auto number = cast<Number>(expression)) return alloc<PolynomialInXAndY>()->initWithNumber(number);
  if (auto variable = cast<Variable>(expression)) return alloc<PolynomialInXAndY>()->initWithVariable(variable);
  return polynomialWithFunction(expression);
}

NS_REGISTER_CLASS(PolynomialInXAndY);
