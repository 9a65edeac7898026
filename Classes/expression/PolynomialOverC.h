#pragma once
// A polynomial with complex coefficients. The equation solvers build one from the entered
// coefficients and ask for its roots (closed forms up to degree 3); the regressions give it the
// variable x as input and graph and label it as an expression.

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "Classes/expression/UnivarFunction.h"

class QVComplex;

class PolynomialOverC : public UnivarFunction {
  NS_CLASS(PolynomialOverC, UnivarFunction)
 public:
  // Index = exponent: element 0 is the constant term.
  Ref<PolynomialOverC> initWithCoefficients(const std::vector<Ref<QVComplex>>& coefficients);

  const std::vector<Ref<QVComplex>>& coefficients() const { return coefficients_; }
  // The coefficient of x^e, or a new zero for an exponent outside the array.
  Ref<QVComplex> coefficientWithExponent(int32_t exponent) const;
  // The largest exponent ≥ 1 with a non-zero coefficient; 0 when there is none.
  int32_t degree() const;
  // A flag for the solver screens, not a count: 1 when there are solutions to list, 2 for
  // infinitely many (0 = 0), 0 for none (a non-zero constant).
  int32_t nSolutions() const;

  // Fills the solutions by the closed form of the degree; a degree above 3 leaves them as they were.
  void solve();
  void solveLinear();
  void solveQuadratic();
  void solveCubic();
  const std::vector<Ref<QVComplex>>& solutions() const { return solutions_; }
  Ref<QVComplex> solutionAtIndex(NSInteger index) const;

  // Σ c_k z^k.
  ComplexDouble valueWithComplex(ComplexDouble z) const override;
  // The regression label, from the real parts: "2x^3+1".
  std::string displayStringValueWithInputVariableNameDisplayDigits(const std::string& variableName,
                                                                   int displayDigits) const;

  // Copies and evaluations carry the coefficients, and equality compares them.
  void matchFunctionOfFunction(const Ref<Function>& other) override;
  bool isEqualToExpression(const Expression* other) const override;

 protected:
  void copyFieldsInto(Expression& target) const override;

 private:
  static std::vector<Ref<QVComplex>> copyOfCoefficients(const std::vector<Ref<QVComplex>>& coefficients);
  void setSolutions(std::initializer_list<ComplexDouble> roots);

  std::vector<Ref<QVComplex>> coefficients_;
  std::vector<Ref<QVComplex>> solutions_;
};
