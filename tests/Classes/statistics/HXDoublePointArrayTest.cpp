/*
 * Checks how points are gathered from two dataset columns, how linear, polynomial and exponential
 * regressions treat them, and how regression settings are limited, decoded and described. Most
 * point tests fill an array directly through pointsOf, while the first goes through a dataset and
 * its plot state to see which rows become points. Polynomial fits on badly scaled data are
 * compared with a reference solved in exact fractions, so the tolerance covers the rounding of the
 * fit and not that of the reference. Undefined values, equal x values and too few points have
 * expected results of their own, often a null regression.
 */
#include "Classes/statistics/HXDoublePointArray.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numeric>
#include <vector>

#include "Classes/expression/PolynomialOverC.h"
#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/statistics/StatTestSupport.h"
#include "tests/QVLibrary/layout/DeviceScope.h"

using namespace stat_test;

namespace {

// NaN differs from itself, so results that should be NaN are tested with std::isnan and not with
// EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

Ref<HXDoublePointArray> pointsOf(const std::vector<QVDoublePoint>& points, std::string x = "x", std::string y = "y") {
  auto array = alloc<HXDoublePointArray>()->init();
  array->setPointArray(points);
  array->setXVariableName(x);
  array->setYVariableName(y);
  return array;
}

// The polynomial has complex coefficients; only the real part is compared, so an imaginary
// remainder would go unnoticed here.
double valueAt(const Ref<PolynomialOverC>& p, double x) { return p->valueWithComplex({x, 0.0}).real(); }

// Exact rational arithmetic, enough for the normal equations of small integer data.
struct Rational {
  // After construction the denominator is positive and the fraction is in lowest terms. Nothing
  // checks for overflow of the 128 bits, so inputs have to stay small.
  __int128 n = 0, d = 1;
  Rational(__int128 num = 0, __int128 den = 1) : n(num), d(den) {
    // The sign moves to the numerator: 6/−4 becomes −6/4, and the reduction below turns that into
    // −3/2.
    if (d < 0) n = -n, d = -d;
    // Euclid's algorithm on the absolute numerator. For a zero numerator it ends with the
    // denominator itself, so zero is stored as 0/1.
    __int128 a = n < 0 ? -n : n, b = d;
    while (b != 0) a %= b, std::swap(a, b);
    if (a > 1) n /= a, d /= a;
  }
  // The operators return unreduced products and leave it to the constructor to reduce them, which
  // keeps the numbers from growing over a long elimination.
  Rational operator+(const Rational& o) const { return {n * o.d + o.n * d, d * o.d}; }
  Rational operator-(const Rational& o) const { return {n * o.d - o.n * d, d * o.d}; }
  Rational operator*(const Rational& o) const { return {n * o.n, d * o.d}; }
  // The divisor must not be zero, as its numerator becomes the new denominator. A negative divisor
  // is fine because the constructor moves the sign.
  Rational operator/(const Rational& o) const { return {n * o.d, d * o.n}; }
  // Rounding enters only here, after all exact steps are done.
  double toDouble() const { return static_cast<double>(n) / static_cast<double>(d); }
};

// The exact least-squares polynomial of the degree through integer points, evaluated at each x.
std::vector<double> exactFitValues(const std::vector<long>& xs, const std::vector<long>& ys, int degree) {
  // A polynomial of degree 3 has 4 coefficients, so the system has 4 rows of 4 unknowns plus a
  // right-hand column.
  const int c = degree + 1;
  std::vector<std::vector<Rational>> a(c, std::vector<Rational>(c + 1));
  for (size_t i = 0; i < xs.size(); ++i) {
    std::vector<Rational> powers(2 * c, Rational(1));
    for (int k = 1; k < 2 * c; ++k) powers[k] = powers[k - 1] * Rational(xs[i]);
    for (int r = 0; r < c; ++r) {
      // Entry (r, k) sums x^(r+k) and the last column sums x^r·y. The points (0, 1) and (2, 6)
      // with degree 1 give the rows 2 2 | 7 and 2 4 | 12.
      for (int k = 0; k < c; ++k) a[r][k] = a[r][k] + powers[r + k];
      a[r][c] = a[r][c] + powers[r] * Rational(ys[i]);
    }
  }
  for (int p = 0; p < c; ++p) {  // Gauss–Jordan; the moment matrix of distinct points has no zero pivot
    for (int r = 0; r < c; ++r) {
      // Clearing the column above the pivot as well as below leaves a diagonal matrix, so no back
      // substitution is needed.
      if (r == p) continue;
      // The factor is copied before the loop because its first step turns a[r][p] into zero.
      // Starting at p is enough: the pivot row is already zero to the left. The example becomes 2
      // 0 | 2 and 0 2 | 5.
      const Rational f = a[r][p] / a[p][p];
      for (int k = p; k <= c; ++k) a[r][k] = a[r][k] - f * a[p][k];
    }
  }
  std::vector<double> values;
  for (long x : xs) {
    Rational v, power(1);
    // Pivots are not scaled to 1, so each coefficient is divided by its own: 2/2 = 1 and 5/2 give
    // 2.5x + 1. The comma makes the sum use the current power before it is raised.
    for (int k = 0; k < c; ++k) v = v + (a[k][c] / a[k][k]) * power, power = power * Rational(x);
    values.push_back(v.toDouble());
  }
  return values;
}

TEST_F(StatTest, PointsComeFromTheRowsBothColumnsHave) {
  auto dataset = alloc<HXStatDataset>()->init();
  auto state = alloc<HXStatDatasetBivarPlotState>()->initWithDataset(dataset);
  auto x = dataset->columnAtIndex(0);
  auto y = dataset->columnAtIndex(1);
  type(y, 0, {"h"});
  // The x values fill rows 1 to 4 and leave the header row empty, so the x name falls back to the
  // column letter A.
  for (NSUInteger r = 1; r < 5; ++r) type(x, r, {std::to_string(r)});
  type(y, 1, {"7"});
  y->datumAtIndex(2);  // empty: a point with an undefined y
  auto points = alloc<HXDoublePointArray>()->initWithBivarPlotState(state);
  // Rows 3 and 4 have an x but no y datum at all and are left out, while row 2 counts because its
  // y datum exists, though empty.
  ASSERT_EQ(points->count(), 2);
  EXPECT_EQ(points->pointAtIndex(0).x, 1);
  EXPECT_EQ(points->pointAtIndex(0).y, 7);
  EXPECT_EQ(points->pointAtIndex(1).x, 2);
  EXPECT_TRUE(std::isnan(points->pointAtIndex(1).y));
  EXPECT_EQ(points->xVariableName(), "A");
  EXPECT_EQ(points->yVariableName(), "h");

  // A column with a header only, or no column at all, gives no points.
  state->setIDataColumnY(2);
  EXPECT_EQ(alloc<HXDoublePointArray>()->initWithBivarPlotState(state)->count(), 0);
  dataset->columnAtIndex(2)->datumAtIndex(0);
  EXPECT_EQ(alloc<HXDoublePointArray>()->initWithBivarPlotState(state)->count(), 0);
}

TEST(HXDoublePointArray, TheLineLabelNamesTheColumnsAndDropsAZeroIntercept) {
  struct Case {
    std::vector<QVDoublePoint> points;
    const char* label;
  };
  // A zero slope is still written, a zero intercept is not, and a negative intercept brings its
  // own sign instead of a plus. A single point also has just one x value, but the message about
  // too few points takes precedence.
  const Case cases[] = {
      {{{1, 2}, {2, 4}, {3, 6}}, "y = 2*x"},
      {{{0, 1}, {2, 6}}, "y = 2.5*x+1"},
      {{{0, -3}, {1, -1}, {2, 1}}, "y = 2*x-3"},
      {{{0, 0}, {1, 0}}, "y = 0*x"},
      {{{1, 2}}, "You need at least two points for regression."},
      {{}, "You need at least two points for regression."},
      {{{4, 1}, {4, 2}, {4, 3}}, "No regression as all X values are the same."},
  };
  for (const auto& c : cases) EXPECT_EQ(pointsOf(c.points)->regressionLineLabelWithSigFigs(4), c.label);
  EXPECT_EQ(pointsOf({{1, 2}, {2, 4}}, "A", "B")->regressionLineLabelWithSigFigs(4), "B = 2*A");
}

TEST(HXDoublePointArray, APolynomialFitIsCappedByTheDistinctXValues) {
  // Three distinct x values allow degree 2 at most, though 4 is asked for. The quadratic 2x² + 1
  // passes through all three points, so the fit must reproduce each y.
  auto three = pointsOf({{-1, 3}, {0, 1}, {2, 9}});
  auto fit = three->regressionPolynomialWithMaxDegree(4);
  ASSERT_TRUE(fit);
  EXPECT_LE(fit->degree(), 2);
  for (const auto& p : three->pointArray()) EXPECT_NEAR(valueAt(fit, p.x), p.y, 1e-9) << p.x;

  // All x equal, or a single point: the mean of the y values.
  for (const auto& points : {pointsOf({{4, 1}, {4, 2}, {4, 6}}), pointsOf({{4, 3}})}) {
    auto constant = points->regressionPolynomialWithMaxDegree(3);
    ASSERT_TRUE(constant);
    EXPECT_EQ(constant->degree(), 0);
    // The first array gives (1 + 2 + 6)/3 = 3. Evaluating at 100, far from the data, shows that x
    // has no influence.
    EXPECT_DOUBLE_EQ(valueAt(constant, 100), points->yMean());
  }

  // A NaN y fails every degree down to the constant; a NaN x keeps the constant.
  EXPECT_FALSE(pointsOf({{1, 1}, {2, kNaN}, {3, 5}})->regressionPolynomialWithMaxDegree(2));
  auto nanX = pointsOf({{1, 1}, {kNaN, 2}, {3, 6}})->regressionPolynomialWithMaxDegree(2);
  ASSERT_TRUE(nanX);
  EXPECT_EQ(nanX->degree(), 0);
  // The constant never uses x, so the row with the NaN x still counts: (1 + 2 + 6)/3 = 3.
  EXPECT_DOUBLE_EQ(valueAt(nanX, 0), 3);

  EXPECT_FALSE(pointsOf({})->regressionPolynomialWithMaxDegree(2));
  EXPECT_FALSE(three->regressionPolynomialWithMaxDegree(-1));
}

TEST(HXDoublePointArray, PolynomialFitsMatchTheExactFitOnBadlyScaledData) {
  struct Case {
    std::vector<long> xs, ys;
    int degree;
  };
  // The first case needs powers up to 11^10, about 2.6e10. In the second the cubes reach about 8e9
  // while the x values span only 10, so the columns are nearly dependent.
  const Case cases[] = {
      {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {3, 1, 4, 1, 5, 9, 2, 6, 5, 3, 5}, 10},
      {{2000, 2001, 2002, 2003, 2004, 2005, 2006, 2007, 2008, 2009, 2010},
       {10, 12, 15, 13, 17, 20, 22, 21, 25, 27, 30},
       3},
  };
  for (const auto& c : cases) {
    std::vector<QVDoublePoint> points;
    for (size_t i = 0; i < c.xs.size(); ++i) points.push_back({double(c.xs[i]), double(c.ys[i])});
    auto fit = pointsOf(points)->regressionPolynomialWithMaxDegree(c.degree);
    ASSERT_TRUE(fit) << c.degree;
    // The degree has to be exactly the one asked for; a fit that quietly dropped to a lower degree
    // would fail here.
    EXPECT_EQ(fit->degree(), c.degree);
    // The exact fit is the same polynomial in x − 6 or x − 2005, which keeps the rationals small.
    const long shift = c.xs[c.xs.size() / 2];
    std::vector<long> shifted;
    for (long x : c.xs) shifted.push_back(x - shift);
    // Degree 10 through 11 points interpolates: the exact fit's values are the y values.
    const auto exact =
        c.degree == 10 ? std::vector<double>(c.ys.begin(), c.ys.end()) : exactFitValues(shifted, c.ys, c.degree);
    for (size_t i = 0; i < c.xs.size(); ++i) EXPECT_NEAR(valueAt(fit, double(c.xs[i])), exact[i], 1e-6) << c.xs[i];
  }
}

TEST(HXDoublePointArray, DistinctXValuesCountNaNOnceAndBothZeroesAsOne) {
  // The six points form three groups: the two zeroes, the two NaNs and the two 2s. Comparing with
  // == alone would count each NaN separately.
  EXPECT_EQ(pointsOf({{0, 1}, {-0.0, 1}, {kNaN, 1}, {kNaN, 1}, {2, 1}, {2, 1}})->numberOfDistinctXValues(), 3);
  EXPECT_EQ(pointsOf({})->numberOfDistinctXValues(), 0);
  // The bounds follow the order of the rows: a NaN first is the minimum, a NaN later the maximum.
  auto nanFirst = pointsOf({{kNaN, 1}, {1, 1}, {2, 1}});
  EXPECT_TRUE(std::isnan(nanFirst->xMin()));
  EXPECT_EQ(nanFirst->xMax(), 2);
  auto nanLast = pointsOf({{1, 1}, {kNaN, 1}});
  EXPECT_EQ(nanLast->xMin(), 1);
  EXPECT_TRUE(std::isnan(nanLast->xMax()));
}

TEST(HXDoublePointArray, AnExponentialFitNeedsPositiveYValues) {
  // Both points lie on y = e^x, so the coefficient in x and the exponent factor in y are both 1,
  // and the curve gives e² at 2.
  auto points = pointsOf({{0, 1}, {1, M_E}});
  const auto ab = points->regressionExponentialCoefficientAndExponentCoefficient();
  EXPECT_NEAR(ab.x, 1, 1e-12);
  EXPECT_NEAR(ab.y, 1, 1e-12);
  auto curve = points->regressionExponential();
  ASSERT_TRUE(curve);
  EXPECT_NEAR(curve->valueWithVariableValue({2, 0}).real(), M_E * M_E, 1e-9);

  // A y of 0 has no logarithm, two points with the same x give no slope, and one point is too few.
  // Each case yields NaN coefficients and no curve.
  for (const auto& failing : {pointsOf({{0, 1}, {1, 0}}), pointsOf({{1, 2}, {1, 3}}), pointsOf({{0, 2}})}) {
    EXPECT_TRUE(std::isnan(failing->regressionExponentialCoefficientAndExponentCoefficient().x));
    EXPECT_FALSE(failing->regressionExponential());
  }
}

TEST_F(StatTest, RegressionSettingsDefaultsAndArchivedDegrees) {
  // A new object starts with no regression, whereas an archive without a mode key decodes to the
  // default regression, as the first case below shows.
  auto fresh = alloc<HXRegressionSettingsModel>()->init();
  EXPECT_EQ(fresh->regressionMode(), HXRegressionNone);
  EXPECT_EQ(fresh->polynomialDegree(), 2);
  struct Case {
    std::vector<std::pair<std::string, ArchiveStandIn::Value>> keys;
    NSInteger type, degree;
  };
  const std::vector<Case> cases = {
      {{}, HXRegressionDefault, 2},
      {{{"regressionMode", NSString::stringWithString("regressionSomething")}}, HXRegressionDefault, 2},
      {{{"polynomialDegree", NSInteger{7}}, {"regressionMode", NSString::stringWithString("regressionPolynomial")}},
       HXRegressionPolynomial,
       7},
      // Degrees outside the offered range would ask for a matrix of no or of huge size.
      {{{"polynomialDegree", NSInteger{-3}}}, HXRegressionDefault, 0},
      {{{"polynomialDegree", NSInteger{1000000}}}, HXRegressionDefault, 10},
  };
  for (const auto& c : cases) {
    auto settings = roundTrip<HXRegressionSettingsModel>(standIn("HXRegressionSettingsModel", c.keys));
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->regressionMode(), c.type);
    EXPECT_EQ(settings->polynomialDegree(), c.degree);
  }
  // The setter applies the same upper limit as decoding does.
  fresh->setPolynomialDegree(11);
  EXPECT_EQ(fresh->polynomialDegree(), 10);
}

TEST_F(StatTest, RegressionSettingsDescribeThemselvesInOneLine) {
  struct Case {
    NSInteger type, degree;
    const char* phone;
    const char* tablet;
  };
  // The degree matters only in polynomial mode, where degree 1 reads the same as the standard
  // line. Phone and tablet texts differ only for degrees without a name, and an unknown mode gives
  // an empty text.
  const Case cases[] = {
      {HXRegressionNone, 2, "none", "none"},
      {HXRegressionDefault, 2, "least squares (standard)", "least squares (standard)"},
      {HXRegressionExponential, 2, "exponential", "exponential"},
      {HXRegressionPolynomial, 0, "constant", "constant"},
      {HXRegressionPolynomial, 1, "least squares (standard)", "least squares (standard)"},
      {HXRegressionPolynomial, 2, "quadratic", "quadratic"},
      {HXRegressionPolynomial, 3, "cubic", "cubic"},
      {HXRegressionPolynomial, 4, "quartic", "quartic"},
      {HXRegressionPolynomial, 7, "degree 7", "polynomial of degree 7"},
      {9, 2, "", ""},
  };
  auto settings = alloc<HXRegressionSettingsModel>()->init();
  for (const auto& c : cases) {
    settings->setRegressionMode(c.type);
    settings->setPolynomialDegree(c.degree);
    EXPECT_EQ(settings->descriptionForSettingsMenu(), c.phone);
    // The tablet setting lasts until the end of this pass of the loop, so the phone text has to be
    // checked before it, and the next pass starts without it.
    DeviceScope tablet("tablet");
    EXPECT_EQ(settings->descriptionForSettingsMenu(), c.tablet);
  }
}

}  // namespace
