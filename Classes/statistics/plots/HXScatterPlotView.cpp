/*
 * Draws the scatter plot and keeps its visible window in the dataset's bivariate state. Touches go
 * to the interpreter, and a pan or zoom computes a new window from the current one, stores it if
 * usable and asks for a redraw. A redraw maps the cached points through that window, then adds the
 * regression curve and its label, both taken from one cached fit. The points and the fit stay
 * until updateAll, which must be called when the data or the plotted columns change.
 */
#include "Classes/statistics/plots/HXScatterPlotView.h"

#include <cmath>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/NSString_ToDisplayString.h"
#include "Classes/expression/PolynomialOverC.h"
#include "Classes/graphing/QVGraphInfoDrawing.h"
#include "Classes/statistics/HXDoublePointArray.h"
#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/plots/HXNeedsDataText.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVContextGeometry.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

namespace {
constexpr int kGridlineType = 0;
constexpr CGFloat kAxisWidth = 1;
const CGPoint kLabelOrigin{20, 10};

Ref<UIColor> gridlineColor() { return UIColor::colorWithWhiteAlpha(0, 0.2); }
}  // namespace

void HXScatterPlotView::setUp() {
  super::setUp();
  setBackgroundColor(UIColor::whiteColor());
  // Two fingers zoom: the view must see both.
  setMultipleTouchEnabled(true);
  // The touch handlers use the interpreter without a null check, so it has to exist before the
  // first touch arrives.
  touchInterpreter_ = alloc<HXGraphTouchInterpreter>()->init();
  touchInterpreter_->setGraphTouchInterpreterDelegate(self<UIView>());
}

Ref<HXStatDatasetBivarPlotState> HXScatterPlotView::bivarPlotState() const {
  auto model = Model::m()->statModel();
  auto entry = model ? model->datasetAndFriendsForCurrentPlot() : nullptr;
  return entry ? entry->bivarPlotState() : nullptr;
}

// The array is kept even if bivarPlotState() later returns another state; only updateAll drops it.
Ref<HXDoublePointArray> HXScatterPlotView::pointArray() {
  if (!pointArray_) pointArray_ = alloc<HXDoublePointArray>()->initWithBivarPlotState(bivarPlotState());
  return pointArray_;
}

QVGraphInfo HXScatterPlotView::graphInfo() {
  auto state = bivarPlotState();
  // Without a state the window is all zeros, so it must not be used as a divisor.
  if (!state) return makeGraphInfo(0, 0, 0, 0, 0, 0);
  return state->graphInfoWithPointArraySize(pointArray(), bounds().size);
}

void HXScatterPlotView::setGraphInfo(const QVGraphInfo& info) {
  if (auto state = bivarPlotState()) state->setCacheGraphInfo(info);
}

float HXScatterPlotView::dotRadius() const {
  auto state = bivarPlotState();
  return state ? static_cast<float>(state->dotRadius()) : 0;
}

void HXScatterPlotView::moveByVector(CGPoint vector) {
  if (graphWidth() == 0 || graphHeight() == 0) return;
  const QVGraphInfo moved =
      graphInfoMovedByPoints(graphInfo(), static_cast<float>(vector.x), static_cast<float>(vector.y));
  if (HXStatDatasetBivarPlotState::graphInfoIsUsable(moved)) setGraphInfo(moved);
  setNeedsDisplay();
}

void HXScatterPlotView::zoomByXFactorYFactor(double xFactor, double yFactor) {
  if (graphWidth() == 0 || graphHeight() == 0) return;
  QVGraphInfo zoomed = graphInfoZoomedAboutCenter(graphInfo(), xFactor, yFactor);
  // Different factors for x and y would break an equal scale, so it is restored after the zoom and
  // before the check, which then sees the final window.
  if (Model::m()->sameScaleXAndY()) zoomed = graphInfoWithEqualScale(zoomed);
  // A zoom out towards infinity would leave a window every later mapping divides by zero.
  if (HXStatDatasetBivarPlotState::graphInfoIsUsable(zoomed)) setGraphInfo(zoomed);
  setNeedsDisplay();
}

// Points and fit have to be dropped together: currentFit compares only mode and degree, and would
// go on returning a fit of the old points.
void HXScatterPlotView::updateAll() {
  pointArray_ = nullptr;
  fit_ = Fit{};
  setNeedsDisplay();
}

void HXScatterPlotView::touchesBegan(const UITouchSet& touches, UIEvent* event) {
  touchInterpreter_->handleTouchesBeganWithEvent(touches, event);
}

void HXScatterPlotView::touchesMoved(const UITouchSet& touches, UIEvent* event) {
  touchInterpreter_->handleTouchesMovedWithEvent(touches, event);
}

void HXScatterPlotView::touchesEnded(const UITouchSet& touches, UIEvent* event) {
  touchInterpreter_->handleTouchesEndedWithEvent(touches, event);
}

void HXScatterPlotView::touchesCancelled(const UITouchSet& touches, UIEvent* event) {
  touchInterpreter_->handleTouchesCancelledWithEvent(touches, event);
}

void HXScatterPlotView::drawRect(CGRect) {
  if (graphWidth() == 0 || graphHeight() == 0) return;
  if (pointArray()->count() == 0) {
    // What an earlier drawing labelled no longer exists.
    getRidOfHashmarkLabels();
    forgetRegressionLabel();
    drawNeedsDataText();
    return;
  }
  // Later steps paint over earlier ones, so the dots cover the grid and the curve covers the dots.
  // The dots must also come before the regression because they set the stroke colour it uses.
  drawAxesWithColorWidth(UIColor::blackColor(), kAxisWidth);
  drawHashmarksAndGridLines();
  drawDots();
  drawRegression();
  drawRegressionLineLabel();
}

void HXScatterPlotView::drawHashmarksAndGridLines() {
  drawDefaultHashmarksWithMarkColorGridlineTypeGridlineColorMarkLengthMaxMarks(UIColor::blackColor(), kGridlineType,
                                                                               gridlineColor(), kMarkLength, kMaxMarks);
}

void HXScatterPlotView::drawDots() {
  auto context = UIGraphicsGetCurrentContext();
  auto red = UIColor::redColor()->CGColor();
  CGContextSetFillColorWithColor(context, red);
  // The discs are only filled; this stroke colour is what graphExpression later draws its curve
  // with.
  CGContextSetStrokeColorWithColor(context, red);
  const QVGraphInfo window = graphInfo();
  const CGFloat r = dotRadius();
  const auto& points = pointArray()->pointArray();
  const CGAffineTransform ctm = CGContextGetCTM(context);
  // The stamp fits only a context that is scaled evenly and moved. Under rotation, skew, a flip or
  // uneven scaling, or with no radius, the discs are filled one by one instead.
  const bool onlyScaledAndMoved = ctm.b == 0 && ctm.c == 0 && ctm.a > 0 && ctm.a == ctm.d;
  if (!onlyScaledAndMoved || r <= 0) {
    for (const auto& p : points) {
      const CGPoint at = pointForValue(window, p);
      CGContextFillEllipseInRect(context, CGRectMake(at.x - r, at.y - r, 2 * r, 2 * r));
    }
    return;
  }
  // Filling thousands of discs one by one takes tens of milliseconds a frame; one disc drawn at the
  // device's resolution and stamped at every point takes a few. Each stamp lies on whole device
  // pixels, so that the disc is not resampled; its centre moves by half a pixel at most.
  const CGFloat scale = ctm.a;
  const CGFloat rim = 1;  // room for the disc's antialiased edge
  // Rounded up so the disc and its rim fit: a radius of 2.3 at scale 2 needs 6.6 * 2 = 13.2, hence
  // 14 pixels.
  const size_t pixels = static_cast<size_t>(std::ceil((2 * r + 2 * rim) * scale));
  auto sprite = CGBitmapContextCreate(nullptr, pixels, pixels, 8, 0, CGColorSpaceCreateDeviceRGB(),
                                      kCGImageAlphaPremultipliedFirst);
  // Lets the disc be drawn in points. Its centre lies r + rim from the sprite's origin, which is
  // why each stamp is shifted back by that amount.
  CGContextScaleCTM(sprite, scale, scale);
  CGContextSetFillColorWithColor(sprite, red);
  CGContextFillEllipseInRect(sprite, CGRectMake(rim, rim, 2 * r, 2 * r));
  auto disc = CGBitmapContextCreateImage(sprite);
  // Taken from the whole pixel count, so that one sprite pixel covers one device pixel: 14 pixels
  // at scale 2 make 7 points, not 6.6.
  const CGFloat side = static_cast<CGFloat>(pixels) / scale;
  // Goes to device pixels, rounds and comes back. With scale 2 and offset 1, 10.3 becomes 21.6,
  // rounds to 22 and returns as 10.5. Leaving out the offset would misalign the stamps whenever
  // the translation is not a whole number of pixels.
  auto onPixel = [scale](CGFloat v, CGFloat offset) { return (std::round(v * scale + offset) - offset) / scale; };
  for (const auto& p : points) {
    const CGPoint at = pointForValue(window, p);
    // A point with no finite position is skipped, and the rest are still drawn.
    if (!std::isfinite(at.x) || !std::isfinite(at.y)) continue;
    CGContextDrawImage(context,
                       CGRectMake(onPixel(at.x - r - rim, ctm.tx), onPixel(at.y - r - rim, ctm.ty), side, side), disc);
  }
}

// Returns the cached fit while mode and degree are unchanged and makes a new one otherwise. The
// reference is to the member itself, so a later refit or updateAll changes what it shows.
const HXScatterPlotView::Fit& HXScatterPlotView::currentFit() {
  auto state = bivarPlotState();
  auto settings = state ? state->regressionModel() : nullptr;
  const NSInteger mode = settings ? settings->regressionMode() : HXRegressionNone;
  const NSInteger degree = settings ? settings->polynomialDegree() : 0;
  if (fit_.made && fit_.mode == mode && fit_.degree == degree) return fit_;
  auto points = pointArray();
  // The whole struct is replaced, so no curve or label of the previous mode is left behind.
  fit_ = Fit{true, mode, degree, nullptr, nullptr, ""};
  switch (mode) {
    // Only the label is cached for the straight line; drawRegression asks the point array for
    // slope and intercept.
    case HXRegressionDefault: fit_.label = points->regressionLineLabelWithSigFigs(kLabelSigFigs); break;
    case HXRegressionPolynomial:
      fit_.polynomial = points->regressionPolynomialWithMaxDegree(degree);
      // No polynomial (a NaN among the y values) reads as the formatter's word for NaN.
      fit_.label = points->yVariableName() + " = " +
                   (fit_.polynomial ? fit_.polynomial->displayStringValueWithInputVariableNameDisplayDigits(
                                          points->xVariableName(), kLabelSigFigs)
                                    : ExpressionTexts::kUndefined);
      break;
    case HXRegressionExponential: {
      fit_.exponential = points->regressionExponential();
      // x holds the factor and y the rate in the exponent, so (2, 0.5) stands for 2 * e^(0.5 x).
      const QVDoublePoint ab = points->regressionExponentialCoefficientAndExponentCoefficient();
      fit_.label = points->yVariableName() + " = " + NSString_ToDisplayString::displayStringWithDoubleSigFigs(ab.x, 5) +
                   " * e^(" + NSString_ToDisplayString::displayStringWithDoubleSigFigs(ab.y, 5) + " " +
                   points->xVariableName() + ")";
      break;
    }
    default: break;
  }
  return fit_;
}

void HXScatterPlotView::drawRegression() {
  auto context = UIGraphicsGetCurrentContext();
  // Set before the switch because graphExpression strokes with whatever width the context has.
  CGContextSetLineWidth(context, kRegressionLineWidth);
  const Fit& fit = currentFit();
  switch (fit.mode) {
    case HXRegressionDefault: {
      auto points = pointArray();
      // Points that share one x value have no least-squares slope, so no line is drawn.
      if (!points->hasAtLeastTwoDistinctXValues()) return;
      auto red = UIColor::redColor()->CGColor();
      CGContextSetStrokeColorWithColor(context, red);
      CGContextBeginPath(context);
      drawLineYEqualsMXPlusB(graphInfo(), context, points->regressionSlope(), points->regressionYIntercept());
      CGContextStrokePath(context);
      break;
    }
    case HXRegressionPolynomial: drawRegressionPolynomialWithDegree(fit.degree); break;
    case HXRegressionExponential:
      if (fit.exponential) graphExpression(fit.exponential);
      break;
    default: break;
  }
}

void HXScatterPlotView::drawRegressionPolynomialWithDegree(NSInteger degree) {
  // The mode and degree are checked again here, so a call with a degree other than the fitted one
  // draws nothing.
  const Fit& fit = currentFit();
  if (fit.mode == HXRegressionPolynomial && fit.degree == degree && fit.polynomial) graphExpression(fit.polynomial);
}

void HXScatterPlotView::graphExpression(const Ref<Expression>& expression) {
  auto context = UIGraphicsGetCurrentContext();
  const QVGraphInfo window = graphInfo();
  const int width = static_cast<int>(window.graphWidthInPoints);
  const double height = static_cast<int>(window.graphHeightInPoints);
  // The step of x for one point of width: a window from -5 to 5 across 320 points gives 0.03125.
  const double dx = (window.xMax - window.xMin) / width;
  const double dy = window.yMax - window.yMin;
  auto screenY = [&](double x) {
    const ComplexDouble v = expression->valueWithVariableValue({x, 0.0});
    // Screen y grows downwards, hence the subtraction: at height 400 in a window from 0 to 10, the
    // value 2.5 lands at 300. The expression yields complex values, and only the real part is
    // plotted.
    return (height - height * (v - window.yMin) / dy).real();
  };
  double x = window.xMin;
  CGContextBeginPath(context);
  contextMoveToFinitePoint(context, 0, screenY(x));
  // The loop includes width itself, so the curve reaches the right edge; 320 points take 321
  // samples.
  for (int i = 1; i <= width; ++i) {
    x += dx;
    contextAddLineToFinitePoint(context, i, screenY(x));
  }
  CGContextStrokePath(context);
}

// The label is a subview, which a redraw does not erase, so it has to be taken out explicitly.
void HXScatterPlotView::forgetRegressionLabel() {
  if (regressionLineLabel_) regressionLineLabel_->removeFromSuperview();
  regressionLineLabel_ = nullptr;
}

void HXScatterPlotView::drawRegressionLineLabel() {
  // Without this, every redraw would add another label on top of the last.
  forgetRegressionLabel();
  auto label = alloc<UILabel>()->init();
  label->setText(currentFit().label);
  label->setTextColor(UIColor::redColor());
  label->setBackgroundColor(UIColor::clearColor());
  label->setFont(UIFont::systemFontOfSize(UIDevice_QVAdditions::qvIsPad() ? 22 : 14));
  label->setTextAlignment(NSTextAlignmentLeft);
  label->sizeToFit();
  // The frame takes its size from the bounds, so sizeToFit has to run first.
  label->setFrame(CGRect{kLabelOrigin, label->bounds().size});
  addSubview(label);
  regressionLineLabel_ = label;
}

void HXScatterPlotView::drawNeedsDataText() {
  auto model = Model::m()->statModel();
  auto entry = model ? model->datasetAndFriendsForCurrentPlot() : nullptr;
  if (!entry) return;
  // An entry can only come from a model, so model is not null here.
  HXNeedsDataText::drawExplanationInBounds(entry->unableToPlotExplanationWithDatasetIndex(model->iDatasetForPlot()),
                                           bounds());
}

NS_REGISTER_CLASS(HXScatterPlotView);
