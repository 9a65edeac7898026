/*
 * Turns two dataset columns into points and fits a line, a polynomial and an exponential through
 * them. The line divides the covariance sum by the x variance sum; the polynomial solves normal
 * equations in a rescaled x and expands the result; the exponential runs the line fit on a second
 * array holding ln y. Nothing is cached: each statistic walks points_ again, so changing the
 * points cannot leave an old result behind. The slope and intercept do not check their input, so
 * the label and the log fit first test for two distinct x values.
 */
#include "Classes/statistics/HXDoublePointArray.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Classes/expression/BivarFunction.h"
#include "Classes/expression/ComplexLinearAlgebra.h"
#include "Classes/expression/FunctionTables.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/PolynomialOverC.h"
#include "Classes/expression/QVComplex.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/Variable.h"
#include "Classes/matrices/MatrixModel.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_NumberFormat.h"

namespace {
// Returned for both exponential coefficients to say that there is no fit.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kUndefined = -std::numeric_limits<double>::infinity();
// The constant the exponential fit is written with.
constexpr double kE = 2.718281828459045;
// Imaginary parts this small are rounding, not part of the fit.
constexpr double kImaginaryNoise = 1e-11;

// The first point seeds the result, so a NaN there stays: no later value compares less than NaN. A
// NaN further on is passed over for the same reason.
template <class Coordinate>
double minimumOf(const std::vector<QVDoublePoint>& points, Coordinate coordinate) {
  if (points.empty()) return kUndefined;
  double least = coordinate(points.front());
  for (const auto& p : points) {
    if (coordinate(p) < least) least = coordinate(p);
  }
  return least;
}

template <class Coordinate>
double maximumOf(const std::vector<QVDoublePoint>& points, Coordinate coordinate) {
  if (points.empty()) return kUndefined;
  double most = coordinate(points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    if (!(coordinate(points[i]) < most)) most = coordinate(points[i]);
  }
  return most;
}

double xOf(const QVDoublePoint& p) { return p.x; }
double yOf(const QVDoublePoint& p) { return p.y; }

// Applied to the normal matrix, to the solution and to the expanded coefficients, because a NaN or
// an overflow can enter at each of these stages.
bool allFinite(const std::vector<ComplexDouble>& values) {
  return std::all_of(values.begin(), values.end(),
                     [](ComplexDouble z) { return std::isfinite(z.real()) && std::isfinite(z.imag()); });
}

// C(j, i) for j ≤ 10, exact in doubles.
double binomial(int j, int i) {
  // After step k the product is C(j − i + k, k), a whole number, so each division is exact. For
  // C(4, 2) it goes 1·3/1 = 3, then 3·4/2 = 6.
  double c = 1;
  for (int k = 1; k <= i; ++k) c = c * (j - i + k) / k;
  return c;
}
}  // namespace

Ref<HXDoublePointArray> HXDoublePointArray::init() {
  super::init();
  return self<HXDoublePointArray>();
}

Ref<HXDoublePointArray> HXDoublePointArray::initWithBivarPlotState(const Ref<HXStatDatasetBivarPlotState>& state) {
  init();
  // Without a state the array stays empty and unnamed.
  if (!state) return self<HXDoublePointArray>();
  auto columnX = state->dataColumnX();
  auto columnY = state->dataColumnY();
  // A missing column counts as zero rows, which gives no points, though the names below are still
  // set.
  const NSUInteger rows = std::min(columnX ? columnX->count() : 0, columnY ? columnY->count() : 0);
  // The count is unsigned, so rows − 1 would wrap to a huge reservation for zero rows. Row 0 is
  // the header, hence the loop from 1.
  if (rows >= 2) {
    points_.reserve(rows - 1);
    for (NSUInteger r = 1; r < rows; ++r)
      points_.push_back({columnX->doubleDatumAtIndex(r), columnY->doubleDatumAtIndex(r)});
  }
  xVariableName_ = state->xVariableNameIncludingWordColumnIfPlaceholder(false);
  yVariableName_ = state->yVariableNameIncludingWordColumnIfPlaceholder(false);
  return self<HXDoublePointArray>();
}

double HXDoublePointArray::xMin() const { return minimumOf(points_, xOf); }
double HXDoublePointArray::xMax() const { return maximumOf(points_, xOf); }
double HXDoublePointArray::yMin() const { return minimumOf(points_, yOf); }
double HXDoublePointArray::yMax() const { return maximumOf(points_, yOf); }

double HXDoublePointArray::xSum() const {
  double sum = 0;
  for (const auto& p : points_) sum += p.x;
  return sum;
}

double HXDoublePointArray::ySum() const {
  double sum = 0;
  for (const auto& p : points_) sum += p.y;
  return sum;
}

// Without points this is 0.0 / 0.0, a floating-point NaN and not a trap.
double HXDoublePointArray::xMean() const { return xSum() / static_cast<double>(points_.size()); }
double HXDoublePointArray::yMean() const { return ySum() / static_cast<double>(points_.size()); }

// Left undivided because the slope is a ratio of two such sums and a common divisor would cancel.
// Points (1, 2), (2, 4), (3, 6) give 2 + 0 + 2 = 4 here and 2 for xVariance, so the slope is 2.
double HXDoublePointArray::covariance() const {
  const double mx = xMean(), my = yMean();
  double sum = 0;
  for (const auto& p : points_) sum += (p.x - mx) * (p.y - my);
  return sum;
}

double HXDoublePointArray::xVariance() const {
  const double mx = xMean();
  double sum = 0;
  for (const auto& p : points_) sum += (p.x - mx) * (p.x - mx);
  return sum;
}

// When all x values are equal, both sums vanish and the quotient is undefined; test
// hasAtLeastTwoDistinctXValues before relying on it.
double HXDoublePointArray::regressionSlope() const { return covariance() / xVariance(); }

// The least-squares line passes through the point of means, so the intercept follows from the
// slope: 4 − 2·2 = 0 for the three points above.
double HXDoublePointArray::regressionYIntercept() const { return yMean() - regressionSlope() * xMean(); }

bool HXDoublePointArray::hasAtLeastTwoDistinctXValues() const {
  if (points_.size() < 2) return false;
  // Comparing with the first point is enough: if none differs from it, all are equal. A NaN x
  // differs from everything under !=.
  return std::any_of(points_.begin() + 1, points_.end(), [&](const QVDoublePoint& p) { return p.x != points_[0].x; });
}

NSInteger HXDoublePointArray::numberOfDistinctXValues() const {
  std::vector<double> xs;
  xs.reserve(points_.size());
  for (const auto& p : points_) xs.push_back(p.x);
  // NaN last, so that every NaN meets the others; a set of doubles cannot hold NaN.
  std::sort(xs.begin(), xs.end(), [](double a, double b) { return !std::isnan(a) && (std::isnan(b) || a < b); });
  NSInteger distinct = 0;
  for (size_t i = 0; i < xs.size(); ++i) {
    // After sorting, equal values are neighbours, so a value counts only when it starts a new run:
    // 1, 2, 2, NaN, NaN gives 3. The isnan test is needed because NaN == NaN is false.
    const bool sameAsPrevious = i > 0 && (xs[i] == xs[i - 1] || (std::isnan(xs[i]) && std::isnan(xs[i - 1])));
    if (!sameAsPrevious) ++distinct;
  }
  return distinct;
}

// The normal equations on raw powers of x are hopeless in doubles (for a cubic through years near
// 2000 the matrix's condition is near 1e37), so they are solved in t = (x − m)/s, which maps the
// points' x range onto [−1, 1], and the coefficients are expanded back to powers of x. Both bases
// span the same polynomials, so the fit is the same.
std::optional<std::vector<ComplexDouble>> HXDoublePointArray::regressionMatrixWithDegree(NSInteger degree) const {
  // The empty case must leave here, since xMin and xMax would both be minus infinity.
  if (degree < 0 || degree > kMaxPolynomialDegree || points_.empty()) return std::nullopt;
  const int32_t c = static_cast<int32_t>(degree) + 1;
  // For x from 1998 to 2002, m is 2000 and s is 2, so t runs from −1 to 1.
  double m = (xMin() + xMax()) / 2;
  double s = (xMax() - xMin()) / 2;
  // One distinct x gives s = 0, and a NaN or infinite x a non-finite s. Falling back to 1 keeps
  // the division below defined, so a constant can still be fitted.
  if (s == 0 || !std::isfinite(s)) s = 1;
  if (!std::isfinite(m)) m = 0;

  // TᵀT and Tᵀy of the design matrix T, whose row i holds 1, t_i, t_i², … by repeated
  // multiplication. The data are real, so the sums are taken in doubles.
  std::vector<double> powers(static_cast<size_t>(c));
  std::vector<double> normal(static_cast<size_t>(c) * c, 0.0);
  std::vector<double> right(static_cast<size_t>(c), 0.0);
  for (const auto& p : points_) {
    const double t = (p.x - m) / s;
    // Set to 1 without looking at t, so a degree 0 fit does not depend on x at all, even where x
    // is NaN.
    powers[0] = 1;
    for (int32_t j = 1; j < c; ++j) powers[j] = powers[j - 1] * t;
    for (int32_t k = 0; k < c; ++k) {
      // The matrix is symmetric, so it reads the same by rows or by columns. For t = −1, 0, 1 and
      // degree 1 it is 3, 0, 0, 2.
      for (int32_t j = 0; j < c; ++j) normal[j + static_cast<size_t>(k) * c] += powers[j] * powers[k];
      right[k] += powers[k] * p.y;
    }
  }
  ComplexLinearAlgebra::ComplexArray inverse(normal.begin(), normal.end());
  if (!allFinite(inverse)) return std::nullopt;
  // The inverse replaces the matrix in place; a nonzero result means that it could not be
  // inverted, and the caller then tries a lower degree.
  if (ComplexLinearAlgebra::complexMatrixInvert(inverse, c, matrixRoundToIntegersSetting()) != 0) return std::nullopt;
  ComplexLinearAlgebra::ComplexArray rightSide(right.begin(), right.end());
  ComplexLinearAlgebra::ComplexArray q(static_cast<size_t>(c));
  ComplexLinearAlgebra::complexMatrixProduct(inverse, rightSide, q, c, c, 1);
  // A NaN among the y values reaches only the right side, so it is caught here and not by the
  // check on the matrix.
  if (!allFinite(q)) return std::nullopt;

  // Σ_j q_j ((x − m)/s)^j, expanded: the coefficient of x^i is Σ_{j≥i} q_j C(j, i) (−m)^(j−i) / s^j.
  std::vector<ComplexDouble> coefficients(static_cast<size_t>(c), ComplexDouble{0.0, 0.0});
  for (int32_t j = 0; j < c; ++j) {
    const double scale = std::pow(s, j);
    for (int32_t i = 0; i <= j; ++i) {
      // With m = 2000, s = 2 and q = (3, 2.5), x gets 2.5/2 = 1.25 and the constant 3 +
      // 2.5·(−2000)/2 = −2497. Where j equals i, std::pow returns 1 even for m = 0, so that term
      // is kept.
      const double factor = binomial(j, i) * std::pow(-m, j - i) / scale;
      coefficients[i] += q[j] * factor;
    }
  }
  if (!allFinite(coefficients)) return std::nullopt;
  return coefficients;
}

Ref<PolynomialOverC> HXDoublePointArray::regressionPolynomialWithMaxDegree(NSInteger degree) const {
  if (points_.empty() || degree < 0) return nullptr;
  // A polynomial of degree k − 1 already passes through k distinct x values.
  NSInteger d = std::min({degree, numberOfDistinctXValues() - 1, kMaxPolynomialDegree});
  // The degree starts at least at 0, because a non-empty array has one distinct x or more. With
  // three distinct x values a request for degree 5 starts at 2.
  for (; d >= 0; --d) {
    const auto fitted = regressionMatrixWithDegree(d);
    if (!fitted) continue;
    std::vector<Ref<QVComplex>> coefficients;
    coefficients.reserve(fitted->size());
    for (ComplexDouble z : *fitted) {
      if (std::fabs(z.imag()) < kImaginaryNoise) z = ComplexDouble{z.real(), 0.0};
      coefficients.push_back(alloc<QVComplex>()->initWithComplex(z));
    }
    auto polynomial = alloc<PolynomialOverC>()->initWithCoefficients(coefficients);
    polynomial->setInput(alloc<Variable>()->initWithToken(Token::tokenWithString("x")));
    return polynomial;
  }
  return nullptr;
}

// True for an empty array as well; pointArrayWithLogY relies on its second test to turn that away.
bool HXDoublePointArray::allYValuesArePositive() const {
  return std::none_of(points_.begin(), points_.end(), [](const QVDoublePoint& p) { return p.y <= 0; });
}

Ref<HXDoublePointArray> HXDoublePointArray::pointArrayWithLogY() const {
  if (!allYValuesArePositive() || !hasAtLeastTwoDistinctXValues()) return nullptr;
  // Only the points are filled in; the variable names of the new array stay empty.
  auto logs = alloc<HXDoublePointArray>()->init();
  logs->points_.reserve(points_.size());
  for (const auto& p : points_) logs->points_.push_back({p.x, std::log(p.y)});
  return logs;
}

QVDoublePoint HXDoublePointArray::regressionExponentialCoefficientAndExponentCoefficient() const {
  auto logs = pointArrayWithLogY();
  if (!logs) return {kNaN, kNaN};
  // From ln y = ln A + B·x, the intercept is ln A and has to be exponentiated, while the slope is
  // B itself. Points (0, 2) and (1, 4) give A = 2 and B ≈ 0.693.
  return {std::exp(logs->regressionYIntercept()), logs->regressionSlope()};
}

Ref<Expression> HXDoublePointArray::regressionExponential() const {
  const QVDoublePoint ab = regressionExponentialCoefficientAndExponentCoefficient();
  // A NaN slope makes the intercept NaN too, so this also catches data whose NaN coordinates
  // spoiled the line fit.
  if (std::isnan(ab.x) && std::isnan(ab.y)) return nullptr;
  auto x = alloc<Variable>()->initWithVariableType(0);
  auto exponent = alloc<BivarFunction>()->initWithFunctionTypeInput1Input2(FunctionTables::kBivarMultiply,
                                                                           Number::numberWithComplex({ab.y, 0.0}), x);
  auto power = alloc<BivarFunction>()->initWithFunctionTypeInput1Input2(FunctionTables::kBivarPower,
                                                                        Number::numberWithComplex({kE, 0.0}), exponent);
  return alloc<BivarFunction>()->initWithFunctionTypeInput1Input2(FunctionTables::kBivarMultiply,
                                                                  Number::numberWithComplex({ab.x, 0.0}), power);
}

std::string HXDoublePointArray::regressionLineLabelWithSigFigs(int digits) const {
  // This test comes first because hasAtLeastTwoDistinctXValues is also false for fewer than two
  // points, and the other message would then be misleading.
  if (points_.size() < 2) return "You need at least two points for regression.";
  if (!hasAtLeastTwoDistinctXValues()) return "No regression as all X values are the same.";
  auto text = [digits](double value) {
    return NSString_QVAdditions::displayStringWithDoubleDisplayDigitsSigFigsTrailingZeroesMaxDigitsForDecimalCommas(
        value, digits, 2147483647, false, 6, false);
  };
  const double intercept = regressionYIntercept();
  const std::string slopeText = text(regressionSlope());
  std::string interceptText = text(intercept);
  // The text is tested and not the value, so an intercept that merely rounds to 0 is dropped too,
  // and the sign below with it: "y = 2*x", not "y = 2*x+0".
  if (interceptText == "0") interceptText.clear();
  // A negative intercept's text carries its own minus sign.
  const std::string sign = intercept > 0 && !interceptText.empty() ? "+" : "";
  return yVariableName_ + " = " + slopeText + "*" + xVariableName_ + sign + interceptText;
}

NS_REGISTER_CLASS(HXDoublePointArray);
