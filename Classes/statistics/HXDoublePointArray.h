#pragma once
// The (x, y) points of two columns of a dataset, row by row, and the fits drawn through them: the
// least-squares line, a least-squares polynomial and an exponential curve, with the label of the
// line. No point is ever dropped: an empty or non-numeric cell gives a NaN coordinate, and every
// statistic takes all points as they are.

#include <optional>
#include <string>
#include <vector>

#include "Classes/expression/ComplexDouble.h"
#include "Classes/graphing/QVGraphInfo.h"
#include "Platform/Foundation/NSObject.h"

class Expression;
class HXStatDatasetBivarPlotState;
class PolynomialOverC;

class HXDoublePointArray : public NSObject {
  NS_CLASS(HXDoublePointArray, NSObject)
 public:
  // The polynomial fit inverts a square matrix of the degree plus one; the settings offer 0 to 10.
  static constexpr NSInteger kMaxPolynomialDegree = 10;

  Ref<HXDoublePointArray> init();
  // Rows 1 to min(nx, ny) − 1 of the state's x and y columns (nx, ny counting the header cells);
  // none when either column has fewer than two cells. Named by the columns' headers or letters.
  Ref<HXDoublePointArray> initWithBivarPlotState(const Ref<HXStatDatasetBivarPlotState>& state);

  const std::vector<QVDoublePoint>& pointArray() const { return points_; }
  void setPointArray(std::vector<QVDoublePoint> points) { points_ = std::move(points); }
  void addPoint(QVDoublePoint point) { points_.push_back(point); }
  QVDoublePoint pointAtIndex(NSInteger index) const { return points_.at(static_cast<size_t>(index)); }
  NSInteger count() const { return static_cast<NSInteger>(points_.size()); }
  const std::string& xVariableName() const { return xVariableName_; }
  void setXVariableName(const std::string& name) { xVariableName_ = name; }
  const std::string& yVariableName() const { return yVariableName_; }
  void setYVariableName(const std::string& name) { yVariableName_ = name; }

  // The first point's coordinate, replaced by each later one that compares less (for the maximum:
  // unless it compares less, so a later NaN takes over); minus infinity without points.
  double xMin() const;
  double xMax() const;
  double yMin() const;
  double yMax() const;
  double xSum() const;
  double ySum() const;
  // NaN without points.
  double xMean() const;
  double yMean() const;
  // Σ (x − x̄)(y − ȳ) and Σ (x − x̄)², not divided by anything.
  double covariance() const;
  double xVariance() const;
  double regressionSlope() const;
  double regressionYIntercept() const;
  // At least two points, and some x differs from the first.
  bool hasAtLeastTwoDistinctXValues() const;
  // Distinct x values by ==, with every NaN one value and −0 the same as 0.
  NSInteger numberOfDistinctXValues() const;

  // The least-squares polynomial coefficients of the degree, lowest first, or nothing when the
  // normal equations are singular or give a value that is not finite.
  std::optional<std::vector<ComplexDouble>> regressionMatrixWithDegree(NSInteger degree) const;
  // The fit of at most that degree and at most one less than the number of distinct x values,
  // lowered one step at a time while the normal equations fail; nil when even the constant fails
  // (a NaN among the y values), for no points, or for a negative degree.
  Ref<PolynomialOverC> regressionPolynomialWithMaxDegree(NSInteger degree) const;

  // False as soon as some y is ≤ 0 (a NaN y passes).
  bool allYValuesArePositive() const;
  // (x, ln y) for every point, when all y are positive and there are two distinct x values.
  Ref<HXDoublePointArray> pointArrayWithLogY() const;
  // (A, B) of A·e^(B·x), fitted as a line through (x, ln y); (NaN, NaN) when that cannot be done.
  QVDoublePoint regressionExponentialCoefficientAndExponentCoefficient() const;
  // The expression A · e^(B · x), or nil.
  Ref<Expression> regressionExponential() const;

  // "y = 2.5*x+1", or the text that says why there is no line.
  std::string regressionLineLabelWithSigFigs(int digits) const;

 private:
  std::vector<QVDoublePoint> points_;
  std::string xVariableName_;
  std::string yVariableName_;
};
