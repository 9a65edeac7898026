/*
 * Draws a five-number summary in a window whose x is the data value and whose y runs from 0 at the
 * bottom to 1 at the top. Each pass clears the model's cache, maps the current extremes onto the
 * view and only then draws, because the later steps convert their coordinates through that
 * mapping. The box and whisker steps use the list without testing it and rely on the check in
 * drawRect. They also rely on the line width and colours that prepareToPlot leaves in the context.
 */
#include "Classes/statistics/plots/HXBoxAndWhiskerPlotView.h"

#include <cmath>

#include "Classes/graphing/QVAxisTicks.h"
#include "Classes/graphing/QVGraphInfoDrawing.h"
#include "Classes/statistics/HXSortedNumberList.h"
#include "Classes/statistics/HXStatModel.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"
#include "QVLibrary/Classes/foundation/NSAttributedString_QVUIAdditions.h"

namespace {
// Extremes this close give the axis no room; the scatter plot widens such a range the same way.
constexpr double kSmallestRange = 1e-8;
constexpr double kMarkLength = 10;
constexpr int kTickCount = 4;
// Beyond 2^52 an index plus one is the index again.
constexpr double kLargestTickIndex = 4503599627370496.0;
}  // namespace

std::pair<double, double> HXBoxAndWhiskerPlotView::axisRange() const {
  auto list = numberList();
  if (!list) return {0, 0};
  const double lo = list->minimum(), hi = list->maximum();
  // A column of equal values such as 5 and 5 gets the range 4 to 6; a window of zero width would
  // have no usable scale. NaN fails the comparison and is returned unchanged, for drawRect to
  // reject.
  if (hi - lo <= kSmallestRange) return {lo - 1, hi + 1};
  return {lo, hi};
}

void HXBoxAndWhiskerPlotView::setupForBoxAndWhisker() {
  const auto [lo, hi] = axisRange();
  const CGSize size = bounds().size;
  const UIEdgeInsets m = margins();
  // The first pair is the top left corner, the second the bottom right, so y value 1 lies above 0
  // although view coordinates grow downwards. In a view 300 by 200 the plot spans y 40 to 140,
  // which puts the boxes between 100 and 130 and the whiskers at 115.
  setGraphInfo(graphInfoWithPointValuePairs(CGPointMake(m.left, m.top), CGPointMake(lo, 1),
                                            CGPointMake(size.width - m.right, size.height - m.bottom),
                                            CGPointMake(hi, 0), size));
}

void HXBoxAndWhiskerPlotView::drawRect(CGRect) {
  // Comes before the first read of the list, so that the extremes and quartiles are taken from the
  // current data.
  if (auto model = statModel()) model->clearCache();
  updateBackgroundColor();
  setupForBoxAndWhisker();
  auto list = numberList();
  // A single value makes no box, and an infinite or NaN extreme could not be mapped to a point.
  const bool drawable = list && list->count() >= 2 && std::isfinite(list->minimum()) && std::isfinite(list->maximum());
  if (!drawable) {
    drawNeedsDataText();
    return;
  }
  prepareToPlot();
  drawXAxis();
  drawBoxAndWhiskerBoxes();
  drawWhiskers();
  drawDecorations();
  drawDataTitle();
  drawTitle();
}

void HXBoxAndWhiskerPlotView::prepareToPlot() {
  auto context = UIGraphicsGetCurrentContext();
  CGContextSetLineWidth(context, 2);
  CGContextSetStrokeColorWithColor(context, foregroundColor()->CGColor());
  CGContextSetFillColorWithColor(context, foregroundColor()->CGColor());
}

void HXBoxAndWhiskerPlotView::drawXAxis() {
  auto context = UIGraphicsGetCurrentContext();
  const auto [lo, hi] = axisRange();
  CGContextBeginPath(context);
  drawValueSegment(graphInfo(), context, {lo, 0}, {hi, 0});
  QVAxisTicks ticks = makeAxisTicks(lo, hi, kTickCount, false);
  ticks.axisPosition = 0;
  ticks.markLength = kMarkLength;
  const double span = ticks.lastIndex - ticks.firstIndex;
  // NaN fails these comparisons, and the span limit holds the label loop to at most 101 passes.
  // When they fail, the axis line is still stroked but has neither marks nor labels.
  const bool countable = span >= 0 && span <= kMaxTickSpan && std::fabs(ticks.firstIndex) < kLargestTickIndex &&
                         std::fabs(ticks.lastIndex) < kLargestTickIndex;
  if (countable) drawAxisTickMarks(ticks, graphInfo(), context);
  CGContextStrokePath(context);
  if (!countable) return;
  auto attributes = labelAttributeDictionary();
  for (double k = ticks.firstIndex; k <= ticks.lastIndex; ++k) {
    const CGPoint p = tickMarkPoint(ticks, graphInfo(), k);
    // Multiplying the index avoids the error a running sum would gather, and %g keeps six digits:
    // spacing 0.1 at index 3 prints 0.3.
    auto text =
        alloc<NSAttributedString>()->initWithStringAttributes(NSStringWithFormat("%g", ticks.spacing * k), attributes);
    // The label's centre lies 13 points below the tick's point, 1.3 times the mark length, cut to
    // a whole point.
    NSAttributedString_QVUIAdditions::qvDrawCenteredAtPoint(text,
                                                            CGPointMake(p.x, std::trunc(p.y + 1.3 * kMarkLength)));
  }
}

void HXBoxAndWhiskerPlotView::drawBoxAndWhiskerBoxes() {
  auto list = numberList();
  auto context = UIGraphicsGetCurrentContext();
  const double median = list->median();
  CGContextBeginPath(context);
  // The two boxes share the edge at the median, so the median line needs no segment of its own. A
  // quartile equal to the median gives that box no width.
  strokeValueRectangle(graphInfo(), context, {list->lowerQuartile(), kCoordYBoxBottom}, {median, kCoordYBoxTop});
  strokeValueRectangle(graphInfo(), context, {median, kCoordYBoxBottom}, {list->upperQuartile(), kCoordYBoxTop});
  CGContextStrokePath(context);
}

void HXBoxAndWhiskerPlotView::drawWhiskers() {
  auto list = numberList();
  auto context = UIGraphicsGetCurrentContext();
  CGContextBeginPath(context);
  // Each whisker stops at the nearer quartile, which leaves the inside of the boxes empty.
  drawValueSegment(graphInfo(), context, {list->minimum(), kCoordYWhiskers}, {list->lowerQuartile(), kCoordYWhiskers});
  drawValueSegment(graphInfo(), context, {list->upperQuartile(), kCoordYWhiskers}, {list->maximum(), kCoordYWhiskers});
  CGContextStrokePath(context);
}

NS_REGISTER_CLASS(HXBoxAndWhiskerPlotView);
