/*
 * Checks how complex numbers are written as text, and how polynomials with complex coefficients
 * are solved, evaluated, copied, compared and labelled. Most solver tests work backwards: known
 * roots are multiplied out into coefficients, the polynomial is solved, and the solutions are
 * matched to those roots. Coefficients are stored constant term first, and solve() has to run
 * before the solutions are read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Platform/Foundation/NSDictionary.h"

#include "Classes/expression/Number.h"
#include "Classes/expression/PolynomialOverC.h"
#include "Classes/expression/QVComplex.h"
#include "Classes/expression/Variable.h"
#include "tests/Classes/expression/EngineTestSupport.h"

namespace {

TEST(QVComplexText, PartsBelowTheToleranceAreLeftOut) {
  // A real or imaginary part within the tolerance is dropped, and the text is 0 when both are. An
  // imaginary part of 1 or -1 shows as i or -i without the digit. Numbers keep six significant
  // digits, so 1234567 becomes 1.23457e+06.
  struct Case {
    double re, im;
    const char* text;
    const char* rounded;
  } cases[] = {
      {2, -3, "2-3i", "2-3i"},
      {0, 2.5, "2.5i", "2.5i"},
      {-1.5, 0, "-1.5", "-1.5"},
      {1, -1, "1-i", "1-i"},
      {0, 1, "i", "i"},
      {0, -1, "-i", "-i"},
      {1e-12, 1e-12, "0", "0"},
      {3, 1, "3+i", "3+i"},
      {0.5, 1e-12, "0.5", "0.5"},
      {1e-12, -0.25, "-0.25i", "-0.25i"},
      {1234567, 0, "1.23457e+06", "1.23457e+06"},
      {0, 1 + 1e-12, "i", "i"},
      {0, 0, "0", "0"},
  };
  for (const auto& c : cases) {
    auto z = QVComplex::newComplexWithComplex({c.re, c.im});
    EXPECT_EQ(z->description(), c.text) << c.re << ", " << c.im;
    EXPECT_EQ(z->roundedDescription(), c.rounded) << c.re << ", " << c.im;
  }
  // The tolerance is the caller's.
  EXPECT_EQ(QVComplex::descriptionWithPartsTolerance(0.001, 2, 0.01), "2i");
  // With the smaller tolerance the real part 0.001 is no longer dropped.
  EXPECT_EQ(QVComplex::descriptionWithPartsTolerance(0.001, 2, 1e-4), "0.001+2i");
}

using engine_test::EngineTest;

// Coefficients by exponent, constant term first.
Ref<PolynomialOverC> polynomial(const std::vector<ComplexDouble>& coefficients) {
  std::vector<Ref<QVComplex>> wrapped;
  // Each coefficient gets its own new object, so polynomials built here share none of them.
  for (const auto& c : coefficients) wrapped.push_back(QVComplex::newComplexWithComplex(c));
  return alloc<PolynomialOverC>()->initWithCoefficients(wrapped);
}

// The coefficients of lead · Π (x − root), constant term first.
std::vector<ComplexDouble> fromRoots(const std::vector<ComplexDouble>& roots, ComplexDouble lead = 1) {
  std::vector<ComplexDouble> c{lead};
  for (const auto& r : roots) {
    // Multiplying by (x - r) moves each coefficient up one power and subtracts r times it at its
    // own power. With roots 1 and -1, {1} becomes {-1, 1} and then {-1, 0, 1}, which is x^2 - 1.
    std::vector<ComplexDouble> next(c.size() + 1, 0.0);
    for (std::size_t k = 0; k < c.size(); ++k) {
      next[k + 1] += c[k];
      next[k] -= r * c[k];
    }
    c = next;
  }
  return c;
}

std::vector<ComplexDouble> solved(const Ref<PolynomialOverC>& p) {
  // The solutions are stored in the polynomial itself, so they are read only after this call.
  p->solve();
  std::vector<ComplexDouble> roots;
  for (const auto& s : p->solutions()) roots.push_back(s->z());
  return roots;
}

// Every expected root is matched by a distinct solution within the tolerance.
::testing::AssertionResult sameRoots(std::vector<ComplexDouble> actual, const std::vector<ComplexDouble>& expected,
                                     double tolerance) {
  if (actual.size() != expected.size()) return ::testing::AssertionFailure() << actual.size() << " solutions";
  for (const auto& e : expected) {
    // The sizes match and one solution is removed per expected root, so at least one is left here
    // and nearest always ends on an element.
    auto nearest = actual.end();
    for (auto it = actual.begin(); it != actual.end(); ++it)
      if (nearest == actual.end() || std::abs(*it - e) < std::abs(*nearest - e)) nearest = it;
    // The tolerance is relative for roots larger than 1 and absolute for smaller ones. With 1e-9,
    // the root 1000 may be off by 1e-6 but -0.001 only by 1e-9.
    if (std::abs(*nearest - e) > tolerance * std::max(1.0, std::abs(e)))
      return ::testing::AssertionFailure() << "no solution near " << e.real() << (e.imag() < 0 ? "" : "+") << e.imag()
                                           << "i (nearest " << nearest->real() << ", " << nearest->imag() << ")";
    // Removing the match means a double root needs two solutions; one solution cannot serve twice.
    actual.erase(nearest);
  }
  return ::testing::AssertionSuccess();
}

TEST_F(EngineTest, ClosedFormsAgreeWithKnownRoots) {
  const ComplexDouble i(0, 1);
  struct Case {
    const char* name;
    std::vector<ComplexDouble> roots;
    ComplexDouble lead;
    double tolerance;
  };
  const std::vector<Case> cases = {
      {"2x - 4", {2.0}, 2.0, 0},
      {"linear with complex coefficients", {ComplexDouble(1, -2)}, ComplexDouble(0, 3), 1e-15},
      {"x^2 - 1", {1.0, -1.0}, 1.0, 0},
      {"x^2 + 1", {i, -i}, 1.0, 0},
      {"(x - 1)^2", {1.0, 1.0}, 1.0, 0},
      {"3(x - 0.5)(x + 4)", {0.5, -4.0}, 3.0, 1e-15},
      {"complex roots 2 + 3i, -1 - i", {ComplexDouble(2, 3), ComplexDouble(-1, -1)}, ComplexDouble(1, 1), 1e-14},
      {"(x-1)(x-2)(x-3)", {1.0, 2.0, 3.0}, 1.0, 1e-12},
      {"x^3 - 1", {1.0, ComplexDouble(-0.5, 0.8660254037844386), ComplexDouble(-0.5, -0.8660254037844386)}, 1.0, 1e-15},
      {"(x - 1)^3", {1.0, 1.0, 1.0}, 1.0, 0},
      {"(x - 1)^2 (x + 2)", {1.0, 1.0, -2.0}, 1.0, 1e-12},
      {"x^2 (x - 5)", {0.0, 0.0, 5.0}, 1.0, 1e-12},
      {"2(x + 1)(x^2 + 1)", {-1.0, i, -i}, 2.0, 1e-12},
      {"complex cubic", {i, ComplexDouble(1, 1), 2.0}, ComplexDouble(0, -2), 1e-12},
      {"widely spread roots", {1000.0, -0.001, 7.0}, 1.0, 1e-9},
  };
  for (const auto& c : cases) {
    auto p = polynomial(fromRoots(c.roots, c.lead));
    EXPECT_EQ(p->degree(), static_cast<int32_t>(c.roots.size())) << c.name;
    // nSolutions is a kind, not a count: 1 stands for a definite list of roots, whatever its
    // length, 0 for no solution, and 2 for the zero polynomial, which every number solves.
    EXPECT_EQ(p->nSolutions(), 1) << c.name;
    // A 0 in the table asks for an exact match in practice, because 1e-300 is far below the
    // spacing of doubles near these roots.
    const double tolerance = c.tolerance == 0 ? 1e-300 : c.tolerance;
    EXPECT_TRUE(sameRoots(solved(p), c.roots, tolerance)) << c.name;
    // Putting each solution back checks it without relying on the matching above.
    for (const auto& root : p->solutions()) EXPECT_LT(std::abs(p->valueWithComplex(root->z())), 1e-9) << c.name;
  }
}

TEST_F(EngineTest, SolutionsInTheirOrderAndTheDegenerateCases) {
  // Unlike sameRoots, this keeps the order of the solutions, so the checks below fix that order
  // too.
  auto texts = [](const Ref<PolynomialOverC>& p) {
    p->solve();
    std::vector<std::string> out;
    for (const auto& s : p->solutions()) out.push_back(s->roundedDescription());
    return out;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(texts(polynomial({-1, 0, 1})), (V{"1", "-1"}));
  EXPECT_EQ(texts(polynomial({1, 0, 1})), (V{"i", "-i"}));
  EXPECT_EQ(texts(polynomial({1, -2, 1})), (V{"1", "1"}));
  // C is 0 for x³ − 1, so the other cube root carries the roots, in this order.
  EXPECT_EQ(texts(polynomial({-1, 0, 0, 1})), (V{"-0.5-0.866025i", "1", "-0.5+0.866025i"}));
  EXPECT_EQ(texts(polynomial({-1, 3, -3, 1})), (V{"1", "1", "1"}));
  EXPECT_EQ(texts(polynomial({-4, 2})), (V{"2"}));

  auto zero = polynomial({0, 0});
  // The constant term is never stripped, so the degree is 0 even when all coefficients are zero.
  EXPECT_EQ(zero->degree(), 0);
  EXPECT_EQ(zero->nSolutions(), 2);
  auto none = polynomial({5, 0});
  EXPECT_EQ(none->nSolutions(), 0);
  EXPECT_EQ(polynomial({})->nSolutions(), 2);
  // Trailing zero coefficients lower the degree; the constant term is not examined.
  EXPECT_EQ(polynomial({1, 2, 0, 0})->degree(), 1);
  // A coefficient counts as zero only when both parts are exactly zero, so an imaginary part of
  // 1e-300 still keeps the degree at 2.
  EXPECT_EQ(polynomial({1, 0, ComplexDouble(0, 1e-300)})->degree(), 2);

  // Past the cubic the solutions stay as they were.
  auto quartic = polynomial({1, 0, 0, 0, 1});
  // This polynomial had no solutions before solve(), so the list is still empty and index 0 gives
  // null.
  EXPECT_TRUE(texts(quartic).empty());
  EXPECT_EQ(quartic->solutionAtIndex(0), nullptr);
  auto quadratic = polynomial({-1, 0, 1});
  quadratic->solve();
  EXPECT_EQ(quadratic->solutionAtIndex(1)->roundedDescription(), "-1");
  EXPECT_EQ(quadratic->solutionAtIndex(2), nullptr);
  EXPECT_EQ(quadratic->solutionAtIndex(-1), nullptr);

  // An exponent outside the stored range gives a zero coefficient, not null, unlike an index
  // outside the solutions.
  EXPECT_TRUE(quadratic->coefficientWithExponent(7)->isZero());
  EXPECT_TRUE(quadratic->coefficientWithExponent(-1)->isZero());
}

TEST_F(EngineTest, PolynomialAsAnExpressionKeepsItsCoefficients) {
  auto p = polynomial({1, -3, 0, 2});  // 2x³ − 3x + 1
  p->setInput(alloc<Variable>()->initWithVariableType(0));
  // 2 · 8 - 3 · 2 + 1 = 11. At i, in the next check, 2i³ - 3i + 1 = -2i - 3i + 1 = 1 - 5i.
  EXPECT_EQ(p->valueWithVariableValue({2, 0}), ComplexDouble(11, 0));
  EXPECT_EQ(p->valueWithComplex({0, 1}), ComplexDouble(1, -5));

  // A copy and the node of an evaluation carry the coefficients, and evaluate the same.
  auto copied = cast<PolynomialOverC>(p->copy());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->valueWithVariableValue({2, 0}), ComplexDouble(11, 0));
  EXPECT_TRUE(copied->isEqualToExpression(p.get()));
  // Changing the copy must leave the original alone, so the copy needs coefficient objects of its
  // own.
  copied->coefficients()[0]->setZ({9, 0});
  EXPECT_EQ(p->coefficients()[0]->z(), ComplexDouble(1, 0));
  EXPECT_FALSE(copied->isEqualToExpression(p.get()));

  auto info = NSDictionary::dictionary();
  // Starts without coefficients and takes them from p through matchFunctionOfFunction; the input
  // is set separately.
  auto atTwo = alloc<PolynomialOverC>()->initWithCoefficients({});
  atTwo->matchFunctionOfFunction(p);
  atTwo->setInput(Number::numberWithComplex({2, 0}));
  EXPECT_EQ(atTwo->value(), ComplexDouble(11, 0));
  // Replaces the variable with a number, so the evaluation can finish as a plain Number.
  p->setInput(Number::numberWithComplex({2, 0}));
  auto value = p->expressionValueWithInfoDictionary(nullptr);
  ASSERT_TRUE(value && value->isNumber()) << (value ? value->description() : "nil");
  EXPECT_EQ(cast<Number>(value)->number(), ComplexDouble(11, 0));

  // Equality compares the coefficient lists, not the degree, so a trailing zero makes a
  // difference. NaN coefficients in the same place count as equal, which == on doubles would deny.
  EXPECT_FALSE(polynomial({1, 2})->isEqualToExpression(polynomial({1, 2, 0}).get()));
  EXPECT_TRUE(polynomial({1, NAN})->isEqualToExpression(polynomial({1, NAN}).get()));
}

TEST_F(EngineTest, RegressionLabels) {
  // Labels run from the highest power down and skip zero coefficients. A leading 1 is written out,
  // as in 1x^2, and a polynomial whose coefficients are all zero gives an empty text.
  struct Case {
    std::vector<ComplexDouble> coefficients;
    const char* text;
  } cases[] = {
      {{1, 0, 0, 2}, "2x^3+1"},
      {{-1, 0, 0, 2}, "2x^3-1"},
      {{0.5, -1.25}, "-1.25x+0.5"},
      {{3}, "3"},
      {{-3}, "-3"},
      {{0, 0, 1}, "1x^2"},
      {{0, 0}, ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(polynomial(c.coefficients)->displayStringValueWithInputVariableNameDisplayDigits("x", 4), c.text);
}

}  // namespace
