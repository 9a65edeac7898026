#pragma once
// An inequality in x and y whose sides are polynomials, held as P(x, y) = Σ cᵢ·x^pᵢ·y^qᵢ with at
// most 10 terms: it holds where P > 0, or where P = 0 when it is not strict. The inequality shading
// tests each sample point with a handful of multiplications instead of walking the tree.
//
// Every operation that cannot make a polynomial (a node that is no polynomial, division, a complex
// constant, a power that is not a whole number from 0 to 100, more than 10 terms) answers nil, and
// the caller keeps the general expression.

#include <cstdint>
#include <string>

#include "Classes/expression/Expression.h"

class MonomialInXAndY;
class Variable;
class Number;
class UnivarFunction;
class BivarFunction;

class PolynomialInXAndY : public Expression {
  NS_CLASS(PolynomialInXAndY, Expression)
 public:
  static constexpr int32_t kMaxTerms = 10;
  // The largest whole power that is multiplied out.
  static constexpr double kMaxPower = 100;

  // No terms, trueIfZero NO.
  Ref<PolynomialInXAndY> init();
  static Ref<PolynomialInXAndY> polynomial();
  // The first n values of each array (n is clamped to 0...10).
  Ref<PolynomialInXAndY> initWithnTermsXPowersYPowersCoefficients(int32_t n, const double* xPowers,
                                                                  const double* yPowers, const double* coefficients);
  // One constant term for a real number (imaginary part exactly 0); nil otherwise.
  Ref<PolynomialInXAndY> initWithNumber(const Ref<Number>& number);
  // x for variable 0, y for variable 1, no terms for any other.
  Ref<PolynomialInXAndY> initWithVariable(const Ref<Variable>& variable);
  // The negation of a polynomial; nil for any other node.
  Ref<PolynomialInXAndY> initWithUnivarFunction(const Ref<UnivarFunction>& node);

  static Ref<PolynomialInXAndY> polynomialWithExpression(const Ref<Expression>& expression);
  static Ref<PolynomialInXAndY> polynomialWithUnivarFunction(const Ref<UnivarFunction>& node);
  static Ref<PolynomialInXAndY> polynomialWithBivarFunction(const Ref<BivarFunction>& node);
  static Ref<PolynomialInXAndY> polynomialWithInequality(const Ref<BivarFunction>& node);
  // Each element added with addMonomial; nil when an element is not exactly a MonomialInXAndY.
  // Terms past the tenth distinct one are dropped.
  static Ref<PolynomialInXAndY> polynomialWithArray(const std::vector<Ref<NSObject>>& monomials);

  bool trueIfZero() const { return trueIfZero_; }
  void setTrueIfZero(bool value) { trueIfZero_ = value; }
  int32_t nTerms() const { return nTerms_; }
  const double* coefficients() const { return coefficients_; }
  const double* xPowers() const { return xPowers_; }
  const double* yPowers() const { return yPowers_; }
  // Each copies nTerms values.
  void setCoefficients(const double* values);
  void setXPowers(const double* values);
  void setYPowers(const double* values);

  // Put the term at the end and answer the receiver; nil (and no change) with 10 terms already.
  Ref<PolynomialInXAndY> appendMonomial(double xPower, double yPower, double coefficient);
  Ref<PolynomialInXAndY> appendMonomial(const Ref<MonomialInXAndY>& monomial);
  // Add to the first term with the same powers, or append.
  Ref<PolynomialInXAndY> addMonomial(double xPower, double yPower, double coefficient);
  Ref<PolynomialInXAndY> addMonomial(const Ref<MonomialInXAndY>& monomial);

  Ref<PolynomialInXAndY> plus(const Ref<PolynomialInXAndY>& other) const;
  Ref<PolynomialInXAndY> minus(const Ref<PolynomialInXAndY>& other) const;
  Ref<PolynomialInXAndY> times(const Ref<PolynomialInXAndY>& other) const;
  Ref<PolynomialInXAndY> timesMinusOne() const;
  std::vector<Ref<MonomialInXAndY>> monomialArray() const;
  Ref<PolynomialInXAndY> copyPolynomial() const;

  // Whether the inequality holds at (x, y).
  bool isTrueWithXY(double x, double y) const;
  // P(x, y); 0 without terms.
  double doublevalueWithVariableValue1Value2(double x, double y) const;
  // 0 without terms; a single constant term that is exactly a whole number ≥ 0 gives it; else −1.
  double naturalNumber() const;

  bool containsVariable() const override;
  bool knownToBeContinuous() const override { return true; }
  bool isStrictInequality() const override { return !trueIfZero_; }
  bool isEqualToExpression(const Expression* other) const override;
  std::string description() const override;

 protected:
  void copyFieldsInto(Expression& target) const override;

 private:
  // The function nodes' part of polynomialWithExpression: nil for any other node.
  static Ref<PolynomialInXAndY> polynomialWithFunction(const Ref<Expression>& expression);

  bool trueIfZero_ = false;
  double coefficients_[kMaxTerms] = {};
  double xPowers_[kMaxTerms] = {};
  double yPowers_[kMaxTerms] = {};
  int32_t nTerms_ = 0;
};
