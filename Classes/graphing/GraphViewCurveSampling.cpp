// The curve samplers of the graph canvas: functions y(x) one sample per point column with
// bisection where the curve jumps, parametric pairs at N values of t, and polar curves at 1001
// angles with bisection where the radius jumps. Each records in its GraphMetaData what it drew.
// Refinement stops once the curve's time budget is spent; what was drawn until then stays.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <numbers>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/MyMath.h"
#include "Classes/graphing/GraphMetaData.h"
#include "Classes/graphing/GraphView.h"
#include "Classes/graphing/QVGraphInfoDrawing.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSNumber.h"
#include "QVLibrary/Classes/foundation/QVContextGeometry.h"

namespace {
// A jump of more than this many points between neighbouring samples is refined.
constexpr float kSmoothStep = 30;
// An interval that still jumps after this many halvings is given up. A step in a function keeps
// its jump in one half at each level, so without a limit only the time budget would end the
// recursion.
constexpr int kMaxRefinementDepth = 50;
// The parametric sample counts the settings offer: N = 1 would divide by N − 1 = 0, and an
// archived 2^31 − 1 would mean billions of evaluations.
constexpr int kMinParametricSamples = 2, kMaxParametricSamples = 1000001;
// The number of intervals: the loop runs from k = 0 to k = 1000, so both ends of the angle range
// are evaluated.
constexpr int kPolarSamples = 1000;

std::atomic<double> budgetClockStep{0};
std::atomic<double> budgetClockReading{0};

bool finiteNumber(double v) { return std::isfinite(v); }
}  // namespace

void GraphView::setCurveBudgetClockStepForTesting(double step) {
  budgetClockStep = step;
  budgetClockReading = 0;
}

double GraphView::curveClockNow() {
  // A positive step replaces the real clock by a counter. With a step of 0.4 a curve that starts
  // at reading 0.4 then sees 0.8, 1.2 and 1.6, so its third check, at 1.2 seconds elapsed, finds
  // the budget spent.
  const double step = budgetClockStep;
  if (step > 0) return budgetClockReading = budgetClockReading + step;
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

void GraphView::startCurveBudget() { startTimeForCurrentGraph_ = curveClockNow(); }

bool GraphView::curveBudgetSpent() const { return curveClockNow() - startTimeForCurrentGraph_ > kCurveTimeBudget; }

// With a height of 400 and y from -10 to 10, the value 5 gives 400 - 400 · 15/20 = 100. The
// arithmetic stays in doubles and narrows last. A NaN value comes out as NaN, which the callers
// have to filter before moving the pen.
float GraphView::samplerPointY(double y) const {
  const double h = graphHeightInPoints();
  return static_cast<float>(h - h * ((y - yMin_) / (yMax_ - yMin_)));
}

// MARK: functions of x

void GraphView::graphExpressionWithMetadata(const Ref<Expression>& expression, const Ref<GraphMetaData>& metadata) {
  if (!expression || !expression->isGraphable()) return;
  const CGContextRef c = context();
  const bool nearly = Model::m()->roundSmallPartsOfComplexNumbers();
  // The setting decides whether a tiny imaginary part still counts as real, and with it where the
  // curve is taken to begin and end.
  auto isReal = [nearly](ComplexDouble v) { return nearly ? complexIsNearlyReal(v) : complexIsReal(v); };
  auto markGraphed = [&] {
    if (metadata->wasGraphed()) return;
    metadata->setWasGraphed(true);
    metadata->setExpressionArray({expression});
  };

  startCurveBudget();
  // Column 0 is sampled before the loop, which then takes columns 1 to width, so every step has a
  // left neighbour to compare with.
  double previousX = xMin_;
  ComplexDouble value = expression->valueWithVariableValue(previousX);
  float previousY = samplerPointY(value.real());
  bool previousReal = isReal(value);
  if (finiteNumber(previousY)) contextMoveToFinitePoint(c, 0, previousY);

  const int width = graphWidthInPoints();
  if (width >= 1) {
    const double dx = (xMax_ - xMin_) / width;
    double x = previousX;
    for (int column = 1; column <= width; ++column) {
      x += dx;
      value = expression->valueWithVariableValue(x);
      const bool real = isReal(value);
      // NaN is excluded: an undefined value does not make the function a complex one.
      if (!real && !complexHasNaN(value)) metadata->setWasSometimesComplex(true);
      const float y = samplerPointY(value.real());
      if (real != previousReal) {
        // The curve begins or ends between the two samples: draw up to the end of its domain.
        const double goodX = previousReal ? previousX : x, badX = previousReal ? x : previousX;
        // The good side is the one with a real value, whichever way the domain is crossed. A null
        // or empty answer leaves the gap between the two columns undrawn.
        auto inputs = expression->inputsAtEndpointOfRealValuedDomainWithGoodXBadX(goodX, badX);
        bool first = true;
        for (NSUInteger i = 0; inputs && i < inputs->count(); ++i) {
          auto number = inputs->objectAtIndex<NSNumber>(i);
          if (!number) continue;
          const double xi = number->doubleValue();
          const float px = screenCoordWithCoordIsYCoord(xi, false);
          const float py = samplerPointY(expression->valueWithVariableValue(xi).real());
          if (!finiteNumber(px) || !finiteNumber(py)) continue;
          // The first usable point starts a new subpath and later ones extend it, so a single
          // point leaves no line. The branch below then moves the pen to the current column, which
          // keeps this piece apart from what follows.
          if (first)
            CGContextMoveToPoint(c, px, py);
          else
            CGContextAddLineToPoint(c, px, py);
          first = false;
        }
      }
      if (real && previousReal) {
        markGraphed();
        // A step of 12 points is joined by a straight line, one of 45 goes to investigate. So does
        // a NaN on either side, since the comparison is then false.
        if (std::fabs(y - previousY) < kSmoothStep) {
          contextAddLineToFinitePoint(c, column, y);
        } else {
          investigate(previousX, previousY, static_cast<float>(column - 1), x, y, static_cast<float>(column),
                      expression, 1);
          // investigate may have stroked the path, which empties it and loses the current point,
          // or may have drawn nothing. Either way the next column's line has to start from here.
          if (finiteNumber(y)) contextMoveToFinitePoint(c, column, y);
        }
      } else if (finiteNumber(y)) {
        contextMoveToFinitePoint(c, column, y);
      }
      previousX = x, previousY = y, previousReal = real;
    }
  }
  CGContextStrokePath(c);
}

// Halves the interval and treats each half by itself: points 10 and 100 with 35 between them give
// a left half of 25, drawn at once, and a right half of 65, halved again. The c values are the
// point columns that go with x1 and x2, fractional below the first level.
void GraphView::investigate(double x1, float y1, float c1, double x2, float y2, float c2,
                            const Ref<Expression>& expression, int depth) {
  // Tested on every call, so a spent budget also ends the branches still waiting further up the
  // recursion.
  if (curveBudgetSpent()) return;
  const float height = static_cast<float>(graphHeightInPoints());
  auto onScreen = [height](float y) { return 0 <= y && y <= height; };
  // Ends above or below the canvas, or NaN, end the search here, which saves the work beside a
  // pole.
  if (!onScreen(y1) && !onScreen(y2)) return;
  const CGContextRef c = context();
  const double xm = (x1 + x2) / 2;
  const float ym = samplerPointY(expression->valueWithVariableValue(xm).real());
  const float cm = (c1 + c2) / 2;
  if (std::fabs(ym - y1) < kSmoothStep) {
    // Each half sets its own start because the stroke of another piece has emptied the path. The
    // first stroke also paints the columns gathered so far by the caller.
    contextMoveToFinitePoint(c, c1, y1);
    contextAddLineToFinitePoint(c, cm, ym);
    CGContextStrokePath(c);
  } else if (depth < kMaxRefinementDepth) {
    // At the depth limit the half stays blank, so a true jump shows as a gap and not as a vertical
    // line.
    investigate(x1, y1, c1, xm, ym, cm, expression, depth + 1);
  }
  if (std::fabs(y2 - ym) < kSmoothStep) {
    contextMoveToFinitePoint(c, cm, ym);
    contextAddLineToFinitePoint(c, c2, y2);
    CGContextStrokePath(c);
  } else if (depth < kMaxRefinementDepth) {
    investigate(xm, ym, cm, x2, y2, c2, expression, depth + 1);
  }
}

// MARK: parametric pairs

void GraphView::graphParametricallyWithMetadata(const Ref<Expression>& x, const Ref<Expression>& y,
                                                const Ref<GraphMetaData>& metadata) {
  if (!x || !y || !x->isGraphable() || !y->isGraphable()) return;
  const CGContextRef c = context();
  auto model = Model::m();
  startCurveBudget();
  const int n = std::clamp(model->nSamplesForParametricGraph(), kMinParametricSamples, kMaxParametricSamples);
  const double tStart = model->tStartForParametricGraph(), tEnd = model->tEndForParametricGraph();
  // n samples span n - 1 steps: 101 samples from 0 to 10 are 0.1 apart. Each t is formed from k,
  // not summed, so rounding does not build up along the curve.
  const double step = (tEnd - tStart) / (n - 1);
  const double width = graphWidthInPoints(), height = graphHeightInPoints();
  bool previousDrawn = false;
  for (int k = 0; k < n; ++k) {
    const double t = tStart + step * k;
    const ComplexDouble vx = x->valueWithVariableValue(t), vy = y->valueWithVariableValue(t);
    const bool drawable =
        complexIsNearlyReal(vx) && complexIsNearlyReal(vy) && finiteNumber(vx.real()) && finiteNumber(vy.real());
    if (!drawable) {
      // The next drawable sample then moves the pen, so no line bridges the undefined stretch.
      previousDrawn = false;
      continue;
    }
    if (!metadata->wasGraphed()) {
      metadata->setWasGraphed(true);
      metadata->setExpressionArray({x, y});
    }
    const double px = (vx.real() - xMin_) / (xMax_ - xMin_) * width;
    const double py = height - height * (vy.real() - yMin_) / (yMax_ - yMin_);
    if (previousDrawn)
      contextAddLineToFinitePoint(c, px, py);
    else
      contextMoveToFinitePoint(c, px, py);
    previousDrawn = true;
  }
  CGContextStrokePath(c);
}

// MARK: polar curves

void GraphView::graphPolarWithMetadata(const Ref<Expression>& expression, const Ref<GraphMetaData>& metadata) {
  if (!expression || !expression->isGraphable()) return;
  const CGContextRef c = context();
  auto model = Model::m();
  const QVGraphInfo info = graphInfo();
  // In value units, not points: with a diagonal of 28, a change of radius above 2.8 is refined.
  const double limit = windowDiagonal(info) / 10;
  startCurveBudget();
  const bool degrees = model->angleMode() == 1;
  const double start = degrees ? model->thetaStartDegreesForPolarGraph() : model->thetaStartForPolarGraph();
  const double end = degrees ? model->thetaEndDegreesForPolarGraph() : model->thetaEndForPolarGraph();
  // Angles stay in the expression's own unit for evaluation and become radians only for the
  // geometry.
  const double toRadians = degrees ? std::numbers::pi / 180 : 1;
  double previousTheta = start;
  double previousR = expression->valueWithVariableValue(start).real();
  for (int k = 0; k <= kPolarSamples; ++k) {
    const double theta = start + k * (end - start) / kPolarSamples;
    const double r = expression->valueWithVariableValue(theta).real();
    // A NaN difference is not greater than the limit, so undefined radii go to drawPolarSegment
    // and are not bisected.
    if (std::fabs(r - previousR) > limit) {
      investigatePolarGraph(previousR, previousTheta * toRadians, r, theta * toRadians, expression, 0, degrees);
    } else if (drawPolarSegment(info, c, previousR, previousTheta * toRadians, r, theta * toRadians) &&
               !metadata->wasGraphed()) {
      metadata->setWasGraphed(true);
      metadata->setExpressionArray({expression});
    }
    previousTheta = theta, previousR = r;
  }
  CGContextStrokePath(c);
}

// Both angles are in radians here, whatever the mode; degrees only tells how to evaluate the
// expression.
void GraphView::investigatePolarGraph(double r1, double theta1, double r2, double theta2,
                                      const Ref<Expression>& expression, int depth, bool degrees) {
  if (depth >= kMaxRefinementDepth || curveBudgetSpent()) return;
  const QVGraphInfo info = graphInfo();
  const QVDoublePoint p1{r1 * std::cos(theta1), r1 * std::sin(theta1)};
  const QVDoublePoint p2{r2 * std::cos(theta2), r2 * std::sin(theta2)};
  // Wider pieces are still split, as the curve may cross the window between two outside ends. A
  // full turn in 1000 steps starts at 0.00628 radians, so three halvings, to 0.00079, end the
  // search.
  if (!valuePointIsInWindow(info, p1) && !valuePointIsInWindow(info, p2) && std::fabs(theta2 - theta1) < 0.001) return;
  if (std::fabs(r2 - r1) * 10 < windowDiagonal(info)) {
    drawValueSegment(info, context(), p1, p2);
    return;
  }
  const double thetaM = (theta1 + theta2) / 2;
  // Back to the expression's unit: a middle angle of π/4 is evaluated at 45 in degree mode.
  const double rm = expression->valueWithVariableValue(degrees ? thetaM * 180 / std::numbers::pi : thetaM).real();
  investigatePolarGraph(r1, theta1, rm, thetaM, expression, depth + 1, degrees);
  investigatePolarGraph(rm, thetaM, r2, theta2, expression, depth + 1, degrees);
}
