/*
 * Chooses the tick spacing for one axis of a graph window, strokes its grid lines and tick marks,
 * and builds the label views. The window must be set before one of the two setup methods runs,
 * because they derive hashmarkSpacing_ and gridLinesPerHashmark_ from its range; after a change of
 * window the setup has to be run again. drawMarksInContext then turns both numbers into axis
 * values through multiplesInRange, converts these to points, and passes each tick with text to
 * labelForTick.
 */
#include "Classes/graphing/HXHashmarkDrawer.h"

#include <cmath>
#include <numbers>

#include "Classes/expression/MyMath.h"
#include "Classes/graphing/QVAxisTicks.h"
#include "Classes/graphing/QVValueGeometry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/NSString_QVAdditions_NumberFormat.h"
#include "QVLibrary/Classes/foundation/QVContextGeometry.h"

namespace {
// The most grid lines or ticks drawn along one axis; more would be a window far too wide for its
// spacing (a range of one ulp, a step that rounds away).
constexpr size_t kMaxMarksPerAxis = 1000;
// Views wider than this count as wide: larger labels, farther from the axis.
constexpr float kWideView = 650;
}  // namespace

Ref<HXHashmarkDrawer> HXHashmarkDrawer::init() {
  reset();
  return self<HXHashmarkDrawer>();
}

Ref<HXHashmarkDrawer> HXHashmarkDrawer::initWithGraphInfoHashmarkColorGridLineColorGraphGridLineType(
    const QVGraphInfo& info, const Ref<UIColor>& hashmarkColor, const Ref<UIColor>& gridLineColor,
    int graphGridLineType) {
  partialReset();
  graphInfo_ = info;
  hashmarkColor_ = hashmarkColor;
  gridLineColor_ = gridLineColor;
  graphGridLineType_ = graphGridLineType;
  return self<HXHashmarkDrawer>();
}

// Leaves angleMode_, markLength_ and graphGridLineType_ alone, as well as the colours and the
// window. With the spacing at 0 nothing is drawn until a setup method or setter gives one, since
// multiplesInRange returns no values for it.
void HXHashmarkDrawer::partialReset() {
  hashmarkSpacing_ = 0;
  trigMarks_ = false;
  drawMarks_ = true;
  gridLinesPerHashmark_ = 0;
  drawGridLines_ = true;
  labelMarks_ = true;
  allowNegativeNumbersInLabels_ = true;
  verticalAxis_ = false;
  minLabelPadding_ = 7;
  minXForMarkLabelOnLeft_ = 40;
  minYPaddingForMarkLabelBelow_ = 40;
  xPadding_ = 10;
  yPadding_ = 10;
}

void HXHashmarkDrawer::reset() {
  partialReset();
  hashmarkColor_ = nullptr;
  gridLineColor_ = nullptr;
  hashmarkLabelColor_ = nullptr;
  graphInfo_ = QVGraphInfo{};
}

double HXHashmarkDrawer::piRadiansConvertedToAngleMode(int angleMode) {
  return angleMode == 1 ? 180.0 : std::numbers::pi;
}

void HXHashmarkDrawer::setupDefaultWithMarkLengthMaxMarksVerticalAxis(double markLength, double maxMarks,
                                                                      bool verticalAxis) {
  markLength_ = static_cast<float>(markLength);
  verticalAxis_ = verticalAxis;
  const double range = verticalAxis ? graphInfo_.yMax - graphInfo_.yMin : graphInfo_.xMax - graphInfo_.xMin;
  hashmarkSpacing_ = static_cast<float>(smallestNiceNumberCovering(range, maxMarks));
  // The number of grid lines follows the leading digit so that they fall on short decimals: a
  // spacing of 2 gets 4 lines, 0.5 apart, and a spacing of 5 gets 5 lines, 1 apart.
  switch (leadingDigitPlusOffset(hashmarkSpacing_, 1e-10)) {
    case 0:
      gridLinesPerHashmark_ = 0;
      // Grid lines then stay off until partialReset or setDrawGridLines turns them on; a later
      // setup does not.
      drawGridLines_ = false;
      break;
    case 2:
    case 4:
    case 8: gridLinesPerHashmark_ = 4; break;
    case 3:
    case 9: gridLinesPerHashmark_ = 3; break;
    case 6: gridLinesPerHashmark_ = 6; break;
    default: gridLinesPerHashmark_ = 5; break;
  }
  // Overrides the choice by digit, so that each grid line falls on a tick.
  if (graphGridLineType_ == 1) gridLinesPerHashmark_ = 1;
}

// The axis argument is unnamed and unused: the range is that of x, and verticalAxis_ keeps its
// value.
void HXHashmarkDrawer::setupTrigWithMarkLengthMaxMarksVerticalAxisAngleMode(double markLength, double maxMarks, bool,
                                                                            int angleMode) {
  allowNegativeNumbersInLabels_ = true;
  trigMarks_ = true;
  markLength_ = static_cast<float>(markLength);
  angleMode_ = angleMode;
  const double unit = piRadiansConvertedToAngleMode(angleMode);
  const auto k = smallestNiceIndexCovering((graphInfo_.xMax - graphInfo_.xMin) / unit, maxMarks);
  if (!k) {
    hashmarkSpacing_ = 0;
    gridLinesPerHashmark_ = 0;
    return;
  }
  // Floor division keeps the digit in 0 to 2 for negative indexes as well. An index of -1 gives
  // power -1 and digit 2, so the spacing is 5 × 0.1 = 0.5 units: π/2, or 90 in degrees, with 6
  // grid lines π/12 or 15 apart. Indexes -2 and -3 both give 2.5 × 0.1, a spacing of π/4.
  const int64_t power = integerFloorDivision(*k, 3), digit = integerPositiveModulo(*k, 3);
  // Factor and grid lines per tick by the leading digit (1, 2, 5) of the covering number; a
  // tenth of a turn is split into quarters and halves of π instead.
  double factor;
  int lines;
  if (digit == 2) {
    factor = 5, lines = power == -1 ? 6 : 5;
  } else if (power == -1) {
    factor = 2.5, lines = 3;
  } else {
    factor = digit == 0 ? 1 : 2, lines = 6;
  }
  hashmarkSpacing_ = unit * factor * std::pow(10.0, static_cast<double>(power));
  gridLinesPerHashmark_ = graphGridLineType_ == 1 ? 1 : lines;
}

std::string HXHashmarkDrawer::labelTextForValue(double v) const {
  if (!allowNegativeNumbersInLabels_) v = std::fabs(v);
  if (trigMarks_ && angleMode_ == 0) {
    // An exact test is enough for ticks, because multiplesInRange has already replaced values very
    // near 0 by 0.
    if (v == 0) return {};
    return NSString_QVAdditions::qvProductStringWithCoefficientSuffix(v / std::numbers::pi, "π");
  }
  if (MyMath::isInteger(v) && std::fabs(v) < 100000) {
    const long n = std::lround(v);
    return n == 0 ? std::string() : std::to_string(n);
  }
  return NSString_QVAdditions::qvGFormatString(v);
}

std::vector<double> HXHashmarkDrawer::multiplesInRange(double step) const {
  std::vector<double> values;
  if (!std::isfinite(step) || !(step > 0)) return values;
  const double lo = verticalAxis_ ? graphInfo_.yMin : graphInfo_.xMin;
  const double hi = verticalAxis_ ? graphInfo_.yMax : graphInfo_.xMax;
  // With lo = -3.2, hi = 5 and step 2, ceil(-1.6) is -1, so the values are -2, 0, 2 and 4. A NaN
  // bound fails the comparison and gives none.
  for (double v = step * std::ceil(lo / step); v <= hi && values.size() < kMaxMarksPerAxis;) {
    // Repeated addition can miss 0 by a rounding error, which would then get a label. Going on
    // from an exact 0 also drops the error gathered so far.
    if (std::fabs(v) <= 1e-12) v = 0;
    values.push_back(v);
    const double next = v + step;
    // For a value so large that adding the step rounds back to it, the loop would otherwise repeat
    // that value up to the cap.
    if (!(next > v)) break;
    v = next;
  }
  return values;
}

Ref<UILabel> HXHashmarkDrawer::labelForTick(const std::string& text, CGPoint tick, double tickDistance) const {
  const float W = graphInfo_.graphWidthInPoints, H = graphInfo_.graphHeightInPoints;
  const bool wide = W > kWideView;
  const float x = static_cast<float>(tick.x), y = static_cast<float>(tick.y);
  float dx = 0, dy = 0;
  // The label is moved off the axis line, then shifted by the padding if the tick lies near an
  // edge. In a narrow view, a vertical axis at x = 0 gives 25 + 10 = 35 as the centre, so a label
  // 50 wide starts at 10.
  if (verticalAxis_) {
    const float offset = wide ? 35 : 25;
    dx = x <= minXForMarkLabelOnLeft_ ? offset : -offset;
  } else {
    const float offset = wide ? 30 : 20;
    // Points grow downwards, so H - y is the room below the tick; with too little of it the label
    // goes above.
    dy = H - y >= minYPaddingForMarkLabelBelow_ ? offset : -offset;
  }
  // Kept inside the view.
  if (x < xPadding_)
    dx += xPadding_ - x;
  else if (x > W - xPadding_)
    dx -= x - (W - xPadding_);
  if (y < yPadding_)
    dy += yPadding_ - y;
  else if (y > H - yPadding_)
    dy -= y - (H - yPadding_);
  // Only labels of a horizontal axis widen with the tick distance: 120 points between ticks less a
  // padding of 7 gives 113. The finite test matters because an empty range makes the distance
  // infinite or NaN.
  float width = 50;
  if (!verticalAxis_ && tickDistance > minLabelPadding_ + 50 && std::isfinite(tickDistance))
    width = static_cast<float>(std::round(tickDistance - minLabelPadding_));
  const float halfWidth = std::trunc(width / 2);

  auto label = alloc<UILabel>()->initWithFrame(CGRectMake(x - halfWidth + dx, y - 10 + dy, width, 20));
  label->setFont(UIFont::systemFontOfSize(wide ? 18 : 12));
  label->setBackgroundColor(UIColor::clearColor());
  label->setTextColor(hashmarkLabelColor());
  label->setTextAlignment(NSTextAlignmentCenter);
  label->setAdjustsFontSizeToFitWidth(true);
  label->setMinimumFontSize(7);
  label->setText(text);
  return label;
}

std::vector<Ref<UILabel>> HXHashmarkDrawer::drawMarksInContext(const CGContextRef& context) {
  const QVGraphInfo& g = graphInfo_;
  const float W = g.graphWidthInPoints, H = g.graphHeightInPoints;
  // Where the axis line lies in points. If 0 is outside the window, the marks move to the nearest
  // edge: for y from 2 to 8 that is H, the bottom.
  float axis;
  if (verticalAxis_)
    axis = g.xMin >= 0 ? 0 : g.xMax <= 0 ? W : pointXForValueX(g, 0);
  else
    axis = g.yMin >= 0 ? H : g.yMax <= 0 ? 0 : pointYForValueY(g, 0);
  auto along = [&](double v) { return verticalAxis_ ? pointYForValueY(g, v) : pointXForValueX(g, v); };
  // A segment across the axis direction at `at` (points along the axis), from `from` to `to`.
  auto addAcross = [&](float at, float from, float to) {
    if (verticalAxis_) {
      contextMoveToFinitePoint(context, from, at);
      contextAddLineToFinitePoint(context, to, at);
    } else {
      contextMoveToFinitePoint(context, at, from);
      contextAddLineToFinitePoint(context, at, to);
    }
  };

  // Drawn first, so that the tick marks lie on top. A count of 0 lines makes the step infinite or
  // NaN, which multiplesInRange turns into no lines.
  if (drawGridLines_) {
    for (double v : multiplesInRange(hashmarkSpacing_ / gridLinesPerHashmark_))
      addAcross(along(v), 0, verticalAxis_ ? W : H);
    if (gridLineColor_) CGContextSetStrokeColorWithColor(context, gridLineColor_->CGColor());
    // Stroking also empties the path, so the tick marks below start a new one and can have their
    // own colour.
    CGContextStrokePath(context);
  }

  // Computed even when marks are off, because the labels use the same values.
  const std::vector<double> ticks = multiplesInRange(hashmarkSpacing_);
  if (drawMarks_) {
    for (double v : ticks) addAcross(along(v), axis - markLength_, axis + markLength_);
    if (hashmarkColor_) CGContextSetStrokeColorWithColor(context, hashmarkColor_->CGColor());
    CGContextStrokePath(context);
  }

  std::vector<Ref<UILabel>> labels;
  if (!labelMarks_) return labels;
  const double range = verticalAxis_ ? g.yMax - g.yMin : g.xMax - g.xMin;
  // Points between neighbouring ticks: a spacing of 2 over a range of 10 in a view 400 wide gives
  // 80.
  const double tickDistance = hashmarkSpacing_ * (verticalAxis_ ? H : W) / range;
  for (double v : ticks) {
    const CGPoint tick = verticalAxis_ ? CGPointMake(axis, along(v)) : CGPointMake(along(v), axis);
    const std::string text = labelTextForValue(v);
    if (!text.empty()) labels.push_back(labelForTick(text, tick, tickDistance));
  }
  return labels;
}
