/*
 * Builds polynomials term by term, from arrays, from single numbers and variables, and from parsed
 * token lists, then combines, queries and evaluates them. Most results are compared through their
 * description text, which shows term order, powers and coefficients at once. A null result means
 * that no polynomial could be made, for instance because it would need more than ten terms. For
 * parsed input, tokens become an expression tree first, and the tree is then converted.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Classes/expression/MonomialInXAndY.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/PolynomialInXAndY.h"
#include "Classes/expression/Variable.h"
#include "tests/Classes/expression/EngineTestSupport.h"

using engine_test::EngineTest;

namespace {

using P = Ref<PolynomialInXAndY>;

// A polynomial from (x power, y power, coefficient) triples, appended in order.
P poly(std::initializer_list<std::array<double, 3>> terms, bool trueIfZero = false) {
  auto p = PolynomialInXAndY::polynomial();
  // Appending does not merge equal powers, so a test can build two separate constant terms this
  // way. The result of each call is dropped, so callers must stay within the ten-term limit or
  // terms go missing.
  for (const auto& t : terms) p->appendMonomial(t[0], t[1], t[2]);
  p->setTrueIfZero(trueIfZero);
  return p;
}

// Variable type 0 is x and type 1 is y.
P x() { return PolynomialInXAndY::polynomialWithExpression(alloc<Variable>()->initWithVariableType(0)); }
P y() { return PolynomialInXAndY::polynomialWithExpression(alloc<Variable>()->initWithVariableType(1)); }
P constant(double c) { return poly({{0, 0, c}}); }

TEST_F(EngineTest, PolynomialTermsAndTexts) {
  auto p = poly({{2, 0, 3}, {1, 1, -1.5}, {0, 3, 1}, {0, 0, 7}});
  EXPECT_EQ(p->nTerms(), 4);
  // Each term is preceded by " + " and a minus sign stays with its coefficient. A coefficient of 1
  // is written out, a power of 1 is not, and a constant stands alone.
  EXPECT_EQ(p->description(), " + 3x^2 + -1.5xy + 1y^3 + 7");
  EXPECT_EQ(PolynomialInXAndY::polynomial()->description(), "");
  EXPECT_EQ(MonomialInXAndY::monomial()->description(), "0");
  EXPECT_TRUE(MonomialInXAndY::monomial()->isZero());

  // Adding to an existing power changes that term, even to 0; the term stays.
  p->addMonomial(1, 1, 1.5);
  EXPECT_EQ(p->nTerms(), 4);
  EXPECT_EQ(p->description(), " + 3x^2 + 0xy + 1y^3 + 7");

  // Ten terms at most: the eleventh is refused and nothing changes.
  auto full = PolynomialInXAndY::polynomial();
  for (int i = 0; i < 10; ++i) ASSERT_NE(full->appendMonomial(i, 0, 1), nullptr);
  EXPECT_EQ(full->appendMonomial(10, 0, 1), nullptr);
  // Powers (11, 0) are not present, so this would need an eleventh slot. Powers (3, 0) in the next
  // call are, so that term only changes its coefficient and the full polynomial accepts it.
  EXPECT_EQ(full->addMonomial(11, 0, 1), nullptr);
  EXPECT_NE(full->addMonomial(3, 0, 1), nullptr);
  EXPECT_EQ(full->nTerms(), 10);

  // The array constructor keeps the first n values; copies are equal, and equality is positional.
  const double xs[] = {1, 0, 2}, ys[] = {0, 1, 0}, cs[] = {2, -3, 5};
  // The arrays describe 2x, -3y and 5x^2; a count of 2 leaves out the last.
  auto made = alloc<PolynomialInXAndY>()->initWithnTermsXPowersYPowersCoefficients(2, xs, ys, cs);
  EXPECT_EQ(made->description(), " + 2x + -3y");
  auto copied = made->copyPolynomial();
  EXPECT_NE(copied, made);
  EXPECT_TRUE(copied->isEqualToExpression(made.get()));
  // The same two terms in the other order are not equal, and in the next check the same terms with
  // a different trueIfZero are not equal either.
  EXPECT_FALSE(poly({{0, 1, -3}, {1, 0, 2}})->isEqualToExpression(made.get()));
  EXPECT_FALSE(poly({{1, 0, 2}, {0, 1, -3}}, true)->isEqualToExpression(made.get()));
  EXPECT_TRUE(poly({{1, 0, 2}, {0, 1, -3}})->isEqualToExpression(made.get()));
  EXPECT_FALSE(made->isEqualToExpression(Number::numberOne().get()));

  // polynomialWithArray adds each element; anything but a monomial refuses the whole array.
  std::vector<Ref<NSObject>> monomials = {alloc<MonomialInXAndY>()->initWithXPowerYPowerCoefficient(1, 0, 2),
                                          alloc<MonomialInXAndY>()->initWithXPowerYPowerCoefficient(1, 0, 3)};
  // Both elements have powers (1, 0), so they merge into one term with coefficient 2 + 3 = 5.
  EXPECT_EQ(PolynomialInXAndY::polynomialWithArray(monomials)->description(), " + 5x");
  monomials.push_back(Number::numberOne());
  EXPECT_EQ(PolynomialInXAndY::polynomialWithArray(monomials), nullptr);
}

TEST_F(EngineTest, PolynomialArithmetic) {
  struct Case {
    const char* name;
    P result;
    const char* text;  // nullptr: no polynomial
  };
  auto x2y = x()->times(x())->times(y());
  P tenTerms = PolynomialInXAndY::polynomial();
  // Fills every slot with 1 + x + ... + x^9. Adding y then needs an eleventh term and fails, while
  // adding x merges into the existing term and gives 2x.
  for (int i = 0; i < 10; ++i) tenTerms->appendMonomial(i, 0, 1);
  // Products list their terms in the order they first arise, and later ones merge into them: (x +
  // 1)(x - 1) yields x^2, -x, +x and -1, so the middle term ends as 0x and stays. A product with 0
  // differs, because it loses its powers and shows as 0, not 0x.
  const std::vector<Case> cases = {
      {"x + y", x()->plus(y()), " + 1x + 1y"},
      {"x - x keeps its term", x()->minus(x()), " + 0x"},
      {"(x + 1)(x - 1)", x()->plus(constant(1))->times(x()->minus(constant(1))), " + 1x^2 + 0x + -1"},
      {"x²y", x2y, " + 1x^2y"},
      {"x · 0 is the zero monomial", x()->times(constant(0)), " + 0"},
      {"-(x + 2y)", x()->plus(y()->times(constant(2)))->timesMinusOne(), " + -1x + -2y"},
      {"ten terms plus a new one", tenTerms->plus(y()), nullptr},
      {"ten terms plus an old one", tenTerms->plus(x()),
       " + 1 + 2x + 1x^2 + 1x^3 + 1x^4 + 1x^5 + 1x^6 + 1x^7 + 1x^8 + 1x^9"},
      {"(x + y)(x + y)", x()->plus(y())->times(x()->plus(y())), " + 1x^2 + 2xy + 1y^2"},
      {"plus none", x()->plus(nullptr), nullptr},
      {"times none", x()->times(nullptr), nullptr},
  };
  for (const auto& c : cases) {
    if (!c.text) {
      EXPECT_EQ(c.result, nullptr) << c.name;
    } else {
      // ASSERT stops the test here, since the next line would dereference a null result.
      ASSERT_NE(c.result, nullptr) << c.name;
      EXPECT_EQ(c.result->description(), c.text) << c.name;
    }
  }
  // The sum keeps the receiver's trueIfZero, so do the copy and the negation; a product is new.
  EXPECT_TRUE(poly({{1, 0, 1}}, true)->plus(y())->trueIfZero());
  EXPECT_TRUE(poly({{1, 0, 1}}, true)->timesMinusOne()->trueIfZero());
  EXPECT_FALSE(poly({{1, 0, 1}}, true)->times(y())->trueIfZero());
  // The zero monomial gives zero without needing the other factor, so a null factor is accepted
  // here, unlike in the polynomial product above.
  EXPECT_EQ(MonomialInXAndY::monomial()->times(nullptr)->description(), "0");
}

TEST_F(EngineTest, PolynomialQueriesAndPointTests) {
  // naturalNumber gives the constant's value, or -1 when the polynomial is not a natural number.
  // There is no rounding, so 2.0000000001 fails, and two unmerged constants 2 and 1 are not added
  // up to 3. The empty polynomial counts as 0.
  struct NaturalCase {
    P p;
    double n;
  } naturals[] = {
      {PolynomialInXAndY::polynomial(), 0},
      {constant(3), 3},
      {constant(0), 0},
      {constant(2.0000000001), -1},
      {constant(-2), -1},
      {constant(2.5), -1},
      {x(), -1},
      {poly({{0, 0, 2}, {0, 0, 1}}), -1},
  };
  for (const auto& c : naturals) EXPECT_EQ(c.p->naturalNumber(), c.n) << c.p->description();

  EXPECT_FALSE(PolynomialInXAndY::polynomial()->containsVariable());
  EXPECT_FALSE(constant(4)->containsVariable());
  EXPECT_TRUE(x()->containsVariable());
  // Two unmerged constant terms count as containing a variable, although neither has a power of x
  // or y. Merge terms first if the answer matters.
  EXPECT_TRUE(poly({{0, 0, 1}, {0, 0, 2}})->containsVariable());
  EXPECT_TRUE(x()->knownToBeContinuous());
  // A polynomial also stands for an inequality: p > 0 normally, and p >= 0 when trueIfZero is set.
  EXPECT_TRUE(poly({}, false)->isStrictInequality());
  EXPECT_FALSE(poly({}, true)->isStrictInequality());

  const double nan = std::numeric_limits<double>::quiet_NaN();
  // Each point is put into the polynomial and the value compared with 0. For y - x^2 at (2, 1)
  // that is 1 - 4 = -3, which does not hold. The empty polynomial has the value 0, so only
  // trueIfZero decides it.
  struct PointCase {
    P p;
    double x, y;
    bool holds;
  } points[] = {
      {poly({{0, 1, 1}, {2, 0, -1}}), 1, 2, true},  // y - x² > 0 at (1, 2)
      {poly({{0, 1, 1}, {2, 0, -1}}), 2, 1, false},
      {poly({{0, 1, 1}, {2, 0, -1}}), 1, 1, false},       // on the boundary, strict
      {poly({{0, 1, 1}, {2, 0, -1}}, true), 1, 1, true},  // on the boundary, not strict
      {poly({{0, 0, 1}, {1, 0, 1}}), 0, 5, true},         // pow(0, 0) is 1
      {PolynomialInXAndY::polynomial(), 3, 3, false},
      {poly({}, true), 3, 3, true},
      {poly({{1, 0, 1}}, true), nan, 0, false},  // NaN never holds
      {poly({{1, 0, 1}}), -0.0, 0, false},
  };
  for (const auto& c : points)
    EXPECT_EQ(c.p->isTrueWithXY(c.x, c.y), c.holds) << c.p->description() << " at " << c.x << ", " << c.y;
  // 3 · 2² · 0.5 - 1 = 5.
  EXPECT_DOUBLE_EQ(poly({{2, 1, 3}, {0, 0, -1}})->doublevalueWithVariableValue1Value2(2, 0.5), 5);
}

TEST_F(EngineTest, PolynomialsOfLeaves) {
  EXPECT_EQ(PolynomialInXAndY::polynomialWithExpression(Number::numberWithComplex({2.5, 0}))->description(), " + 2.5");
  // The imaginary part must be exactly zero; even 1e-300 prevents the conversion.
  EXPECT_EQ(PolynomialInXAndY::polynomialWithExpression(Number::numberWithComplex({2.5, 1e-300})), nullptr);
  EXPECT_EQ(x()->description(), " + 1x");
  EXPECT_EQ(y()->description(), " + 1y");
  // A variable that is neither x nor y leaves the polynomial empty here, rather than giving null.
  EXPECT_EQ(alloc<PolynomialInXAndY>()->initWithVariable(alloc<Variable>()->initWithVariableType(2))->nTerms(), 0);
  auto p = poly({{1, 1, 2}}, true);
  // Converting a polynomial gives a separate object with the same terms and the same trueIfZero.
  auto converted = PolynomialInXAndY::polynomialWithExpression(p);
  EXPECT_NE(converted, p);
  EXPECT_TRUE(converted->isEqualToExpression(p.get()));
  EXPECT_EQ(PolynomialInXAndY::polynomialWithExpression(nullptr), nullptr);
}

TEST_F(EngineTest, PolynomialsOfParsedExpressions) {
  struct Case {
    std::vector<std::string> tokens;
    const char* text;  // nullptr: no polynomial
  };
  // (x + y)^n expands to n + 1 terms, so power 9 just fits the limit of ten and power 10 does not.
  // Digits are separate tokens, which is why 10 is written as "1", "0".
  std::vector<std::string> power9 = {"(", "x", "+", "y", ")", "^", "9"};
  std::vector<std::string> power10 = {"(", "x", "+", "y", ")", "^", "1", "0"};
  // Exponents may be expressions, as in x^(1 + 1), provided they reduce to a natural number. The
  // largest accepted here is 100; 101 is refused. Division is refused even by a constant, as in x
  // / 2.
  const std::vector<Case> cases = {
      {{"x", "^", "2", "-", "3", "y"}, " + 1x^2 + -3y"},
      {{"(", "x", "+", "y", ")", "^", "2"}, " + 1x^2 + 2xy + 1y^2"},
      {{"-", "x"}, " + -1x"},
      {{"-", "(", "x", "-", "2", ")"}, " + -1x + 2"},
      {{"2", "^", "3"}, " + 8"},
      {{"x", "^", "0"}, " + 1"},
      {{"x", "^", "(", "1", "+", "1", ")"}, " + 1x^2"},
      {{"x", "^", "1", "0", "0"}, " + 1x^100"},
      {power9, " + 1x^9 + 9x^8y + 36x^7y^2 + 84x^6y^3 + 126x^5y^4 + 126x^4y^5 + 84x^3y^6 + 36x^2y^7 + 9xy^8 + 1y^9"},
      // No polynomial: eleven terms, division, fractional, negative, large or variable powers,
      // other functions, complex constants.
      {power10, nullptr},
      {{"x", "/", "2"}, nullptr},
      {{"x", "^", "2", ".", "5"}, nullptr},
      {{"x", "^", "2", ".", "0", "0", "0", "0", "0", "0", "0", "0", "0", "1"}, nullptr},
      {{"x", "^", "-", "1"}, nullptr},
      {{"x", "^", "1", "0", "1"}, nullptr},
      {{"x", "^", "y"}, nullptr},
      {{"sin(", "x", ")"}, nullptr},
      {{"2", "i", "x"}, nullptr},
      {{"x", "+", "sin(", "y", ")"}, nullptr},
  };
  for (const auto& c : cases) {
    auto tree = Expression::newExpressionWithProcessedTokens(engine_test::tokens(c.tokens));
    auto p = PolynomialInXAndY::polynomialWithExpression(tree);
    std::string name;
    for (const auto& t : c.tokens) name += t;
    if (!c.text) {
      EXPECT_EQ(p, nullptr) << name << ": " << (p ? p->description() : "");
    } else {
      ASSERT_NE(p, nullptr) << name;
      EXPECT_EQ(p->description(), c.text) << name;
    }
  }
}

}  // namespace
