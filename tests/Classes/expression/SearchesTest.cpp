/*
 * Drives the numeric searches of Expression with C++ functions whose answers are known: zeros and
 * intersections, the edge of the real domain, local extrema, and the comparison of two expressions
 * at a table of sample points. Most tests loop over a table of cases, including cases in which no
 * answer may be returned. The sample table is shared by the process, so the tests that replace it
 * use a fixture that puts it back. The last test repeats the searches over parsed tokens.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Classes/expression/MinMaxReturn.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/RandomDoubles.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSNumber.h"
#include "tests/Classes/expression/EngineTestSupport.h"
#include "tests/Classes/expression/SearchTestSupport.h"

using engine_test::EngineTest;
using search_test::fx;
using search_test::fxy;
using search_test::fz;

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Steps from the target one double at a time towards x and counts the steps. The cap of 4 ends the
// walk when x is far off or NaN, and the result is then 4.
double adjacentDistance(double x, double target) {
  // How many doubles lie between x and the target (0 when equal).
  double steps = 0;
  for (double t = target; t != x && steps < 4; ++steps) t = std::nextafter(t, x);
  return steps;
}

TEST_F(EngineTest, ZerosAndIntersections) {
  struct Case {
    const char* name;
    Ref<Expression> f, g;  // g nil: the zero of f
    double a, b, y;
    bool found;
    // A tolerance of 0 asks for the expected double or one of its neighbours, measured with
    // adjacentDistance; a positive one is an absolute distance.
    double expected, tolerance;
  };
  auto zero = Ref<Expression>();
  // A sign change alone does not make a zero: the step jumps from -0.5 to 0.5 at 1, and 1/x
  // changes sign across its pole at 0. In the last case sqrt(x) does reach 0.5 at 0.25, but the
  // interval starts at -1, where the root is not real, so the search gives nothing.
  const std::vector<Case> cases = {
      {"x - 1", fx([](double x) { return x - 1; }), zero, 0, 3, 0, true, 1, 0},
      {"x^2 - 4 at its end", fx([](double x) { return x * x - 4; }), zero, 2, 5, 0, true, 2, 0},
      {"x^3 - 2x - 5", fx([](double x) { return x * x * x - 2 * x - 5; }), zero, 2, 3, 0, true, 2.0945514815423265,
       1e-12},
      {"sin", fx([](double x) { return std::sin(x); }), zero, 3, 3.5, 0, true, kPi, 1e-12},
      {"cos", fx([](double x) { return std::cos(x); }), zero, 1, 2, 0, true, kPi / 2, 1e-12},
      {"flat, then rising", fx([](double x) { return x < 2 ? -1 : x - 3; }), zero, 0, 5, 0, true, 3, 1e-12},
      {"x^2 = x + 2", fx([](double x) { return x * x; }), fx([](double x) { return x + 2; }), 0, 5, 0, true, 2, 1e-12},
      {"sin = cos", fx([](double x) { return std::sin(x); }), fx([](double x) { return std::cos(x); }), 0, 1.5, 0, true,
       kPi / 4, 1e-12},
      {"x + y with y = 2", fxy([](double x, double y) { return x + y; }), zero, -5, 5, 2, true, -2, 1e-12},
      // No answer: no sign change, a pole, a jump, NaN, an interval with a NaN midpoint.
      {"x^2 - 4 without a sign change", fx([](double x) { return x * x - 4; }), zero, -1, 1, 0, false, 0, 0},
      {"1/x", fx([](double x) { return 1 / x; }), zero, -1, 2, 0, false, 0, 0},
      {"tan across its pole", fx([](double x) { return std::tan(x); }), zero, 1, 2, 0, false, 0, 0},
      {"a step", fx([](double x) { return x < 1 ? -0.5 : 0.5; }), zero, 0, 3, 0, false, 0, 0},
      {"sqrt(x) - 1 from a negative x", fx([](double x) { return std::sqrt(x) - 1; }), zero, -1, 3, 0, false, 0, 0},
      {"x over the whole line", fx([](double x) { return x; }), zero, -kInf, kInf, 0, false, 0, 0},
      {"a non-real stretch", fz([](ComplexDouble x) { return ComplexMath::sqrt(x); }), fx([](double) { return 0.5; }),
       -1, 1, 0, false, 0, 0},
  };
  for (const auto& c : cases) {
    auto found = c.g ? c.f->intersectionWithExpressionXMinXMaxFixedY(c.g, c.a, c.b, c.y)
                     : c.f->zeroWithFixedYXMinXMax(c.y, c.a, c.b);
    ASSERT_EQ(found.has_value(), c.found) << c.name;
    if (!c.found) continue;
    if (c.tolerance == 0) {
      EXPECT_LE(adjacentDistance(*found, c.expected), 1) << c.name << ": " << *found;
    } else {
      EXPECT_NEAR(*found, c.expected, c.tolerance) << c.name;
    }
    EXPECT_GE(*found, std::min(c.a, c.b)) << c.name;
    EXPECT_LE(*found, std::max(c.a, c.b)) << c.name;
  }
}

std::vector<double> doubles(const Ref<NSArray>& array) {
  std::vector<double> result;
  for (const auto& item : *array) result.push_back(cast<NSNumber>(item)->doubleValue());
  return result;
}

TEST_F(EngineTest, EdgeOfTheRealDomain) {
  auto sqrtX = fz([](ComplexDouble x) { return ComplexMath::sqrt(x); });
  // The good x comes first, the bad x second, and the result runs from the edge to the good x.
  // Requiring less than 1e-300 from 0 means that the narrowing goes on through the tiny doubles
  // instead of stopping at an absolute gap.
  auto edge = doubles(sqrtX->inputsAtEndpointOfRealValuedDomainWithGoodXBadX(1, -1));
  ASSERT_GE(edge.size(), 2u);
  EXPECT_LT(std::fabs(edge.front()), 1e-300);
  EXPECT_EQ(edge.back(), 1);
  for (std::size_t i = 1; i < edge.size(); ++i) EXPECT_LT(edge[i - 1], edge[i]);

  struct Case {
    const char* name;
    Ref<Expression> f;
    double good, bad, edge, tolerance;
  };
  const std::vector<Case> cases = {
      {"sqrt(1 - x^2)", fz([](ComplexDouble x) { return ComplexMath::sqrt(ComplexDouble(1, 0) - x * x); }), 0, 2, 1,
       1e-15},
      {"log x, real even at 0", fz([](ComplexDouble x) { return ComplexMath::log(x); }), 2, -1, 0, 1e-300},
      {"sqrt(x - 3), from the right", fz([](ComplexDouble x) { return ComplexMath::sqrt(x - 3.0); }), 10, -10, 3,
       1e-15},
      // A NaN real part with a zero imaginary part counts as real.
      {"NaN + 0i on the good side",
       fz([](ComplexDouble x) { return x.real() < 0 ? ComplexDouble(0, 1) : ComplexDouble(kNaN, 0); }), 1, -1, 0,
       1e-300},
  };
  for (const auto& c : cases) {
    auto found = doubles(c.f->inputsAtEndpointOfRealValuedDomainWithGoodXBadX(c.good, c.bad));
    ASSERT_FALSE(found.empty()) << c.name;
    EXPECT_NEAR(found.front(), c.edge, c.tolerance) << c.name;
    EXPECT_EQ(found.back(), c.good) << c.name;
  }

  // Nothing can be narrowed when both ends are equal, are adjacent doubles or lie at opposite
  // infinities, whose midpoint is NaN; the answer is then the good x alone, as it was given.
  EXPECT_EQ(doubles(sqrtX->inputsAtEndpointOfRealValuedDomainWithGoodXBadX(2, 2)), std::vector<double>{2});
  EXPECT_EQ(doubles(sqrtX->inputsAtEndpointOfRealValuedDomainWithGoodXBadX(1, std::nextafter(1.0, 0.0))),
            std::vector<double>{1});
  EXPECT_EQ(doubles(sqrtX->inputsAtEndpointOfRealValuedDomainWithGoodXBadX(-kInf, kInf)), std::vector<double>{-kInf});
}

TEST(SearchTest, ClassificationOfThreeValues) {
  // The expected shapes: 0 for three equal values, 1 for a middle value below both others, 2 for
  // one above both, 3 and 4 for the rising and falling cases, where two neighbours may be equal,
  // and 5 as soon as one value is NaN.
  struct Case {
    double y1, y2, y3;
    int shape;
  } cases[] = {
      {1, 1, 1, 0}, {1, 1, 2, 3}, {1, 2, 3, 3},    {2, 1, 1, 4},    {3, 2, 1, 4},
      {2, 1, 2, 1}, {1, 2, 1, 2}, {kNaN, 1, 2, 5}, {1, kNaN, 1, 5}, {1, 2, kNaN, 5},
  };
  for (const auto& c : cases) EXPECT_EQ(Expression::classifyMinMax(c.y1, c.y2, c.y3), c.shape) << c.y1 << c.y2 << c.y3;
}

TEST_F(EngineTest, LocalExtrema) {
  struct Case {
    const char* name;
    Ref<Expression> f;
    double x0, h;
    bool found, isMin;
    double x, tolerance;
  };
  auto square = fx([](double x) { return x * x; });
  auto cubic = fx([](double x) { return x * x * x - 3 * x; });
  // The tolerances follow the shape at the extremum. At a distance d from its minimum (x-1)^2 + 3
  // exceeds 3 by d^2, and for d = 1e-8 that 1e-16 is lost in rounding, so 1e-7 is asked for. x^2
  // has the value 0 at its minimum and avoids this, and the corner of -|x - 2| changes in
  // proportion to d, which allows 1e-12.
  const std::vector<Case> cases = {
      {"x^2 from the right", square, 0.3, 0.1, true, true, 0, 1e-9},
      {"x^2 from the left", square, -0.45, 0.1, true, true, 0, 1e-9},
      {"x^2 at its minimum", square, 0, 0.1, true, true, 0, 1e-9},
      {"(x-1)^2 + 3", fx([](double x) { return (x - 1) * (x - 1) + 3; }), 0.2, 0.1, true, true, 1, 1e-7},
      {"sin near pi/2", fx([](double x) { return std::sin(x); }), 1.2, 0.05, true, false, kPi / 2, 1e-7},
      {"cos near pi", fx([](double x) { return std::cos(x); }), 2.9, 0.05, true, true, kPi, 1e-7},
      {"x^3 - 3x near -1", cubic, -1.5, 0.1, true, false, -1, 1e-7},
      {"x^3 - 3x near 1", cubic, 0.7, 0.1, true, true, 1, 1e-7},
      {"-|x - 2| (a corner)", fx([](double x) { return -std::fabs(x - 2); }), 1.55, 0.1, true, false, 2, 1e-12},
      // No answer, and no endless stepping.
      {"a line", fx([](double x) { return 2 * x + 1; }), 0, 0.1, false, false, 0, 0},
      {"a constant", fx([](double) { return 4; }), 0, 0.1, false, false, 0, 0},
      {"a flat-bottomed valley", fx([](double x) { return std::max(0.0, std::fabs(x) - 1); }), 2, 0.1, false, false, 0,
       0},
      {"1/x about its pole", fx([](double x) { return 1 / x; }), 0.05, 0.1, false, false, 0, 0},
      {"sqrt at the edge of its domain", fz([](ComplexDouble x) { return ComplexMath::sqrt(x); }), 0, 0.1, false, false,
       0, 0},
      {"x^2 above the window", square, 5, 0.1, false, false, 0, 0},
      {"a zero step", square, 0.3, 0, false, false, 0, 0},
      {"a NaN step", square, 0.3, kNaN, false, false, 0, 0},
  };
  for (const auto& c : cases) {
    engine_test::StdoutCapture quiet;
    // The window reaches 30 steps to each side: x0 = 0.3 and h = 0.1 give -2.7 to 3.3. Values have
    // to stay between -10 and 10, so x^2 started at 5, with the value 25, finds nothing.
    auto found = c.f->findMinMax(c.x0 - 30 * c.h, c.x0 + 30 * c.h, -10, 10, c.x0, c.h);
    ASSERT_EQ(found != nullptr, c.found) << c.name << (found ? ": at " + std::to_string(found->x()) : "");
    EXPECT_EQ(quiet.text(), "") << c.name;
    if (!found) continue;
    EXPECT_EQ(found->isMin(), c.isMin) << c.name;
    EXPECT_NEAR(found->x(), c.x, c.tolerance) << c.name;
    EXPECT_EQ(found->expression(), c.f) << c.name;
  }
}

// A step of the wrong sign, with the window at infinity, never meets its bound: the stepping is
// capped rather than endless.
TEST_F(EngineTest, ExtremumSearchEndsWithABackwardStep) {
  // atan stays within ±π/2, inside the vertical range of ±10, and has no turning point, so neither
  // the values nor an extremum can end the search.
  auto rising = fx([](double x) { return std::atan(x); });
  EXPECT_EQ(rising->findMinMax(-kInf, kInf, -10, 10, 0.3, -1e-3), nullptr);
}

TEST_F(EngineTest, RefinementNarrowsToTheTurningPoint) {
  auto parabola = fx([](double x) { return (x - 0.3) * (x - 0.3); });
  // The left, middle and right x come first, then the vertical bounds: the values 0.09, 0.0025 and
  // 0.49 at 0, 0.25 and 1 enclose a minimum.
  auto found = parabola->investigateReversalMin(0, 0.25, 1, -1, 1, true);
  ASSERT_NE(found, nullptr);
  EXPECT_NEAR(found->x(), 0.3, 1e-8);
  EXPECT_TRUE(found->isMin());
  // A point outside the vertical range, or NaN, gives none.
  EXPECT_EQ(parabola->investigateReversalMin(0, 0.25, 1, 0.5, 1, true), nullptr);
  EXPECT_EQ(fx([](double x) { return x > 0.5 ? kNaN : x * x; })->investigateReversalMin(-1, 0, 1, -5, 5, true),
            nullptr);
  // Adjacent doubles cannot be split: the answer is the midpoint itself.
  const double next = std::nextafter(1.0, 2.0);
  found = parabola->investigateReversalMin(1, next, 2, -5, 5, false);
  ASSERT_NE(found, nullptr);
  EXPECT_TRUE(found->x() == 1 || found->x() == next);
  EXPECT_FALSE(found->isMin());
}

// For tests that may replace the shared samples. The reset sits in TearDown so that it also runs
// when a failed ASSERT leaves the test early. std::nullopt takes the replacement away, whereas an
// empty vector is itself a replacement, by no samples.
class SampleComparisonTest : public EngineTest {
 protected:
  void TearDown() override {
    RandomDoubles::replaceSamplesForTesting(std::nullopt);
    EngineTest::TearDown();
  }
};

TEST_F(SampleComparisonTest, TheShippedTableAndItsReading) {
  const auto& shipped = RandomDoubles::samples();
  ASSERT_GE(shipped.size(), 20u);
  for (const auto& s : shipped) {
    EXPECT_EQ(s.imag(), 0);
    EXPECT_GT(std::fabs(s.real()), 0.1);
    EXPECT_LT(std::fabs(s.real()), 10.5);
    EXPECT_NE(s.real(), std::round(s.real()));
    // Counted in units of π/2, a sample must lie more than 0.01 from a whole number, which keeps
    // it off the zeros and poles of sin, cos and tan. A sample of 3.15 gives 2.0054 and would
    // fail.
    const double halfTurns = s.real() / (kPi / 2);
    EXPECT_GT(std::fabs(halfTurns - std::round(halfTurns)), 0.01) << s.real();
  }

  // Each whitespace character separates by itself: the tab, return and newline between 3 and 4
  // leave two empty pieces, so two zeros, and a final newline adds one. A piece that is no number
  // also reads as 0, but an empty text gives no samples.
  struct Case {
    const char* text;
    std::vector<double> values;
  } cases[] = {
      {"", {}},
      {"1.5 -2.25", {1.5, -2.25}},
      {"1.5\n2.5\n", {1.5, 2.5, 0}},  // an empty piece reads as 0
      {"1  2", {1, 0, 2}},
      {"3\t\r\n4", {3, 0, 0, 4}},
      {"1e-3 junk", {0.001, 0}},
  };
  for (const auto& c : cases) {
    std::vector<double> read;
    for (const auto& s : RandomDoubles::samplesFromText(c.text)) read.push_back(s.real());
    EXPECT_EQ(read, c.values) << c.text;
  }
}

TEST_F(SampleComparisonTest, ExpressionsCompareAtEverySample) {
  // A function that differs from x at this one sample shows whether the comparison visits it.
  // Testing x == odd exactly works because the samples reach the function unchanged.
  const double odd = RandomDoubles::samples().at(7).real();
  auto x = fx([](double x) { return x; });
  struct Case {
    const char* name;
    Ref<Expression> other;
    bool equal;
  };
  // The tolerance is relative: adding 1e-9 to a sample of 2 is an error of 5e-10, beyond 1e-10,
  // while a factor of 1 + 1e-12 stays below it. An imaginary part of 1e-12 still counts as real,
  // one of 1e-3 does not.
  const std::vector<Case> cases = {
      {"the same", fx([](double x) { return x; }), true},
      {"relative 1e-12", fx([](double x) { return x * (1 + 1e-12); }), true},
      {"absolute 1e-9", fx([](double x) { return x + 1e-9; }), false},
      {"beyond 1e-10 at one sample", fx([odd](double x) { return x == odd ? x * (1 + 1e-9) : x; }), false},
      {"within 1e-10 at one sample", fx([odd](double x) { return x == odd ? x * (1 + 1e-11) : x; }), true},
      {"NaN at one sample", fx([odd](double x) { return x == odd ? kNaN : x; }), false},
      {"non-real at one sample",
       fz([odd](ComplexDouble x) { return x.real() == odd ? x + ComplexDouble(0, 1e-3) : x; }), false},
      {"nearly real at one sample",
       fz([odd](ComplexDouble x) { return x.real() == odd ? x + ComplexDouble(0, 1e-12) : x; }), true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(x->valuesEqualValuesOfExpression(c.other), c.equal) << c.name;
    EXPECT_EQ(c.other->valuesEqualValuesOfExpression(x), c.equal) << c.name;
  }
  // Two non-real values, or two values with NaN parts, agree whatever they are.
  auto ix = fz([](ComplexDouble x) { return ComplexDouble(0, 1) * x; });
  EXPECT_TRUE(ix->valuesEqualValuesOfExpression(fz([](ComplexDouble x) { return ComplexDouble(5, 2) * x; })));
  EXPECT_TRUE(fx([](double) {
                return kNaN;
              })->valuesEqualValuesOfExpression(fz([](ComplexDouble) { return ComplexDouble(1, kNaN); })));

  EXPECT_TRUE(Number::numberWithComplex({3, 0})->appearsToBeConstant());
  EXPECT_TRUE(fx([](double x) { return x - x + 2; })->appearsToBeConstant());
  EXPECT_FALSE(x->appearsToBeConstant());
  EXPECT_FALSE(fx([](double x) { return 1 / x; })->appearsToBeConstant());
  EXPECT_FALSE(fx([](double x) { return std::log(x); })->appearsToBeConstant());
}

// Without samples every comparison answers YES, so every expression appears constant.
TEST_F(SampleComparisonTest, AnEmptyTableAgreesWithEverything) {
  RandomDoubles::replaceSamplesForTesting(std::vector<ComplexDouble>{});
  auto x = fx([](double x) { return x; });
  // x^2 + 7 is above x for every real x, so the equality can come only from there being no sample
  // to compare at.
  EXPECT_TRUE(x->valuesEqualValuesOfExpression(fx([](double x) { return x * x + 7; })));
  EXPECT_TRUE(x->appearsToBeConstant());
}

}  // namespace

namespace {

// Each string is one token, and a function's token includes its opening parenthesis, as in "sin(".
Ref<Expression> parsed(const std::vector<std::string>& texts) {
  return Expression::newExpressionWithProcessedTokens(engine_test::tokens(texts));
}

// The same searches over parsed trees, as the graph calls them.
TEST_F(EngineTest, SearchesOverParsedExpressions) {
  auto zero = parsed({"x", "^", "2", "-", "2"})->zeroWithFixedYXMinXMax(0, 0, 2);
  ASSERT_TRUE(zero.has_value());
  EXPECT_NEAR(*zero, std::sqrt(2.0), 1e-12);

  // sin x = x/2 holds at 0 too, so the interval starts at 1 to leave a single crossing.
  auto crossing =
      parsed({"sin(", "x", ")"})->intersectionWithExpressionXMinXMaxFixedY(parsed({"x", "/", "2"}), 1, 3, 0);
  ASSERT_TRUE(crossing.has_value());
  EXPECT_NEAR(*crossing, 1.895494267033981, 1e-12);

  EXPECT_FALSE(parsed({"1", "/", "(", "x", "-", "1", ")"})->zeroWithFixedYXMinXMax(0, 0, 3).has_value());

  auto edge = doubles(parsed({"sqrt(", "x", "-", "1", ")"})->inputsAtEndpointOfRealValuedDomainWithGoodXBadX(5, -5));
  EXPECT_NEAR(edge.front(), 1, 1e-15);

  auto peak = parsed({"sin(", "x", ")"})->findMinMax(1.0 - 3, 1.0 + 3, -2, 2, 1.0, 0.1);
  ASSERT_NE(peak, nullptr);
  EXPECT_FALSE(peak->isMin());
  EXPECT_NEAR(peak->x(), kPi / 2, 1e-7);

  // Adjacent x and y multiply, so with y fixed at 2 the equation is 2x - 3 = 0.
  auto y = parsed({"x", "y", "-", "3"})->zeroWithFixedYXMinXMax(2, 0, 5);
  ASSERT_TRUE(y.has_value());
  EXPECT_NEAR(*y, 1.5, 1e-12);

  EXPECT_TRUE(parsed({"sin(", "x", ")", "^", "2", "+", "cos(", "x", ")", "^", "2"})->appearsToBeConstant());
  EXPECT_TRUE(parsed({"(", "x", "+", "1", ")", "^", "2"})
                  ->valuesEqualValuesOfExpression(parsed({"x", "^", "2", "+", "2", "x", "+", "1"})));
  // sqrt(x^2) is |x|, which differs from x only at negative samples, so this expectation needs one
  // in the table.
  EXPECT_FALSE(parsed({"sqrt(", "x", "^", "2", ")"})->valuesEqualValuesOfExpression(parsed({"x"})));
}

}  // namespace
