// The polar web of the canvas: twelve rays every 30 degrees, each labelled near where it leaves
// the window, and circles about the origin labelled along one axis. The circle labels come from a
// tick dictionary, a keyed description of one axis's ticks drawn by the tick drawer.
#include <cmath>
#include <numbers>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Fraction.h"
#include "Classes/graphing/GraphView.h"
#include "Classes/graphing/HXHashmarkDrawer.h"
#include "Classes/graphing/QVGraphInfoDrawing.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVGeometry.h"

namespace {
constexpr double kPi = std::numbers::pi;
// The most circles drawn: more would be a window far too wide for its spacing.
constexpr int kMaxCircles = 1000;

constexpr const char* kSpacingKey = "hashmarkSpacing";
constexpr const char* kLinesKey = "linesPerHashmark";
constexpr const char* kDrawMarksKey = "drawMarks";
constexpr const char* kDrawLinesKey = "drawLines";
constexpr const char* kLabelMarksKey = "labelMarks";
constexpr const char* kNegativeKey = "allowNegativeNumbersInLabels";
constexpr const char* kTrigKey = "trigMarks";

// A spacing of 0 stands for a range that allows no ticks; the code that draws circles and ticks
// tests for it.
Ref<NSMutableDictionary> tickDictionary(double spacing, int lines, bool negative, bool trig) {
  return NSMutableDictionary::dictionaryWithEntries({
      {kSpacingKey, NSNumber::numberWithDouble(spacing)},
      {kLinesKey, NSNumber::numberWithInt(lines)},
      {kDrawMarksKey, NSNumber::numberWithBool(true)},
      {kDrawLinesKey, NSNumber::numberWithBool(true)},
      {kLabelMarksKey, NSNumber::numberWithBool(true)},
      {kNegativeKey, NSNumber::numberWithBool(negative)},
      {kTrigKey, NSNumber::numberWithBool(trig)},
  });
}

// A missing dictionary or key reads as 0, which for the spacing means the same as no ticks.
double number(const Ref<NSDictionary>& d, const char* key) {
  auto n = d ? d->objectForKey<NSNumber>(key) : nullptr;
  return n ? n->doubleValue() : 0;
}
bool flag(const Ref<NSDictionary>& d, const char* key) {
  auto n = d ? d->objectForKey<NSNumber>(key) : nullptr;
  return n && n->boolValue();
}
}  // namespace

void GraphView::drawSpiderWeb() {
  drawPolarRadialLines();
  drawPolarCircles();
}

QVDoubleLine GraphView::radialLineWithRadiansMaxCoord(double theta, double r) const {
  return makeDoubleLine({0, 0}, {r * std::cos(theta), r * std::sin(theta)});
}

QVCGLine GraphView::radialCGLineWithRadiansMaxCoord(double theta, double r) const {
  const QVDoubleLine line = radialLineWithRadiansMaxCoord(theta, r);
  return screenLineForValueLine(graphInfo(), line.p1, line.p2);
}

// Labels each ray before stroking it. The two neighbouring rays, 30 degrees to either side, go
// along so that a label which would touch one of them can be left out.
void GraphView::drawPolarRadialLines() {
  const CGContextRef c = context();
  CGContextSetStrokeColorWithColor(c, gridLineColor()->CGColor());
  const double reach = maxAbsValueOfAnyCoordOnScreen();
  const bool degrees = Model::m()->angleMode() == 1;
  for (int k = 0; k < 12; ++k) {
    const double theta = k * kPi / 6;
    // If no window coordinate exceeds reach, a corner lies at most √2 times reach from the origin,
    // so twice reach carries the ray past the window's edge.
    const QVDoubleLine line = radialLineWithRadiansMaxCoord(theta, 2 * reach);
    std::string text;
    if (degrees) {
      text = std::to_string(30 * k) + "°";
    } else {
      // The twelfths of a turn are sixths of π, reduced first: k = 2 becomes 1/3 of π and k = 3
      // becomes 1/2.
      text = alloc<Fraction>()->initWithNumeratorDenominator(k, 6)->newSimplifiedForm()->stringValueWithNumeratorFactor(
          "π");
      if (text.empty()) text = "0";
    }
    labelPolarLineWithTextAvoidingLineAndLine(line, text, radialCGLineWithRadiansMaxCoord(theta - kPi / 6, reach),
                                              radialCGLineWithRadiansMaxCoord(theta + kPi / 6, reach));
    drawValueLine(graphInfo(), c, line);
    CGContextStrokePath(c);
  }
}

// Places the label a fixed distance inside the point where the ray leaves the window. It gives up
// without a label when the ray has no exit point, when there is too little room, or when the text
// would cross a neighbouring ray.
void GraphView::labelPolarLineWithTextAvoidingLineAndLine(QVDoubleLine line, const std::string& text, QVCGLine avoid1,
                                                          QVCGLine avoid2) {
  const QVGraphInfo info = graphInfo();
  const QVDoublePoint exit = windowExitPointOfLine(line, info);
  if (doublePointIsUndefined(exit)) return;
  const CGPoint p = pointForValue(info, exit), origin = pointForValue(info, {0, 0});
  // The direction is normalized after conversion to screen space, because the axes may have
  // different scales and d is a distance on the screen.
  const CGPoint s = pointNormalized(pointVectorForValueVector(info, doubleLineUnitVector(line)));
  const CGFloat d = polarLabelDR();
  // The anchor lies d back from the exit point, so this keeps it at least 0.6 d from the origin,
  // where the rays crowd together. With d = 30, an exit 48 points away puts the anchor 18 points
  // out.
  if (pointIsUndefined(s) || pointDistance(origin, p) < 1.6 * d) return;
  const CGPoint anchor = pointDifference(p, pointScaled(s, d));
  // Near a corner of a small window the exit point may lie on no side as floats see it.
  const int side = windowEdgeOfValuePoint(exit.x, exit.y, info);
  if (side == 4) return;
  auto font = hashmarkLabelFont();
  const CGSize size = NSStringDrawing::sizeWithFont(text, font);
  // Leaves 2 points of space on each side of the text.
  const CGFloat w = size.width + 4, h = size.height + 4;
  CGRect rect = CGRectMake(anchor.x - w / 2, anchor.y - h / 2, w, h);
  // The label starts centred on the ray and is shifted in the direction belonging to the window
  // side, so that the ray doesn't run through the text.
  rect = rectPushedOffCGLine(rect, screenLineForValueLine(info, line.p1, line.p2), unitVectorForDirection(side));
  if (CGRectIsNull(rect) || !std::isfinite(rect.origin.x) || !std::isfinite(rect.origin.y)) return;
  if (cgLineCrossesRect(avoid1, rect) || cgLineCrossesRect(avoid2, rect)) return;
  auto label = alloc<UILabel>()->initWithFrame(rect);
  label->setText(text);
  label->setFont(font);
  label->setBackgroundColor(UIColor::clearColor());
  label->setTextAlignment(NSTextAlignmentCenter);
  label->setTextColor(axisColor());
  addHashmarkLabels({label});
}

// Draws the circles first, then reuses the same dictionary with marks and lines switched off, so
// that the tick drawer adds the numbers at matching distances.
void GraphView::drawPolarCircles() {
  const CGContextRef c = context();
  const QVGraphInfo info = graphInfo();
  const double rMin = windowMinimumDistanceFromOrigin(info), rMax = windowMaximumDistanceFromOrigin(info);
  auto dictionary = hashmarkDictionaryWithDCoordVertical(rMax - rMin, false);
  // Circles come at half the label spacing. A range of 10 gives a spacing of 2, hence circles 1
  // apart with a label for every second one.
  const double step = number(dictionary, kSpacingKey) / 2;
  if (std::isfinite(step) && step > 0) {
    // A radius of 0 would be only a point, so the first circle is one step out. Otherwise it is
    // the first multiple of the step not below rMin: 3.2 with step 1 starts at 4.
    double r = rMin == 0 ? step : step * std::ceil(rMin / step);
    for (int n = 0; r < rMax && n < kMaxCircles; ++n) {
      CGContextAddEllipseInRect(c, screenRectForCircleAboutOrigin(info, r));
      // For a very large r the step can vanish in rounding; the loop then stops instead of adding
      // the same circle again.
      const double next = r + step;
      if (!(next > r)) break;
      r = next;
    }
  }
  CGContextSetStrokeColorWithColor(c, polarCircleColor()->CGColor());
  CGContextSetLineWidth(c, 1);
  CGContextStrokePath(c);
  dictionary->setObjectForKey(NSNumber::numberWithBool(false), kDrawMarksKey);
  dictionary->setObjectForKey(NSNumber::numberWithBool(false), kDrawLinesKey);
  // The labels run along the horizontal axis when it is inside the window, else along the vertical
  // one, and are left out when neither is.
  if (yMin_ < 0 && 0 < yMax_)
    drawHashmarksWithDictionaryGraphInfo(false, dictionary, info);
  else if (xMin_ < 0 && 0 < xMax_)
    drawHashmarksWithDictionaryGraphInfo(true, dictionary, info);
}

Ref<NSMutableDictionary> GraphView::hashmarkDictionaryWithDCoordVertical(double range, bool vertical) const {
  auto model = Model::m();
  const double unit = piRadiansConvertedToCurrentAngleMode();
  // Multiples of π are used only on the horizontal axis, and only for ranges between half of π and
  // 50 π in the current angle unit.
  if (model->currentTrigLabelsForTrigFunctions() && !vertical && 0.5 * unit < range && range < 50 * unit)
    return trigHashmarkDictionaryWithDCoord(range);
  const bool negative = model->graphType() != Model::kPolarGraph;
  // Brought into [3.8, 38] by tens; a range that is 0 or not finite as a float never would be.
  float scaled = static_cast<float>(range);
  if (!std::isfinite(scaled) || !(scaled > 0)) return tickDictionary(0, 0, negative, false);
  int power = 0;
  while (scaled < 3.8f) scaled *= 10, --power;
  while (scaled > 38) scaled /= 10, ++power;
  // Gives roughly 3 to 8 spacings over the range. For 100, scaled is 10 and power 1, so the
  // spacing is 20; for 0.5, scaled is 5 and power −1, so it is 0.1.
  const double multiple = scaled < 7.5f ? 1 : scaled < 15 ? 2 : 5;
  // Splits a spacing into round parts: 2 by 4 gives 0.5, 5 by 5 gives 1.
  const int lines = model->graphGridLineType() == 1 ? 1 : multiple == 2 ? 4 : 5;
  return tickDictionary(multiple * std::pow(10.0, power), lines, negative, false);
}

// Follows the same scaling by tens, but measured in units of π, so that the ticks fall on simple
// multiples or fractions of it.
Ref<NSMutableDictionary> GraphView::trigHashmarkDictionaryWithDCoord(double range) const {
  const double unit = piRadiansConvertedToCurrentAngleMode();
  double scaled = range;
  int power = 0;
  if (!std::isfinite(scaled) || !(scaled > 0)) return tickDictionary(0, 0, true, true);
  while (scaled < 3.8 * unit) scaled *= 10, --power;
  while (scaled > 38 * unit) scaled /= 10, ++power;
  double factor;
  int lines;
  if (scaled < 7.5 * unit) {
    // At power −1 the spacing is a fraction of π, and 2.5 gives a quarter. A range of 0.6 π scales
    // to 6 π and gets ticks every π/4 with three divisions of π/12; a range of 5 π keeps power 0
    // and gets ticks every π.
    factor = power == -1 ? 2.5 : 1, lines = power == -1 ? 3 : 6;
  } else if (scaled < 15 * unit) {
    factor = power == -1 ? 2.5 : 2, lines = power == -1 ? 3 : 6;
  } else {
    // A range of 2 π scales to 20 π at power −1, so ticks come every π/2 with six divisions of
    // π/12.
    factor = 5, lines = power == -1 ? 6 : 5;
  }
  if (Model::m()->graphGridLineType() == 1) lines = 1;
  return tickDictionary(unit * factor * std::pow(10.0, power), lines, true, true);
}

Ref<NSMutableDictionary> GraphView::drawHashmarksWithDictionaryGraphInfo(bool vertical,
                                                                         Ref<NSMutableDictionary> dictionary,
                                                                         const QVGraphInfo& info) {
  // A dictionary without a spacing, or one in multiples of π meant for the horizontal axis, is
  // replaced by one computed from this axis's own extent. The replacement for a vertical axis is
  // never in multiples of π.
  if (number(dictionary, kSpacingKey) == 0 || (flag(dictionary, kTrigKey) && vertical))
    dictionary =
        hashmarkDictionaryWithDCoordVertical(vertical ? info.yMax - info.yMin : info.xMax - info.xMin, vertical);
  const bool trig = flag(dictionary, kTrigKey);
  if (number(dictionary, kSpacingKey) == 0) return trig ? nullptr : dictionary;
  auto drawer = alloc<HXHashmarkDrawer>()->initWithGraphInfoHashmarkColorGridLineColorGraphGridLineType(
      info, axisColor(), gridLineColor(), Model::m()->graphGridLineType());
  drawer->setHashmarkSpacing(number(dictionary, kSpacingKey));
  drawer->setGridLinesPerHashmark(static_cast<int>(number(dictionary, kLinesKey)));
  drawer->setDrawMarks(flag(dictionary, kDrawMarksKey));
  drawer->setDrawGridLines(flag(dictionary, kDrawLinesKey));
  drawer->setLabelMarks(flag(dictionary, kLabelMarksKey));
  drawer->setAllowNegativeNumbersInLabels(flag(dictionary, kNegativeKey));
  drawer->setTrigMarks(trig);
  drawer->setAngleMode(Model::m()->angleMode());
  drawer->setVerticalAxis(vertical);
  // The web's own distances: ticks 10 points each side, labels moved when the axis lies within
  // 50 points of the bottom or the left.
  drawer->setMarkLength(10);
  drawer->setMinXForMarkLabelOnLeft(50);
  drawer->setMinYPaddingForMarkLabelBelow(50);
  drawer->setHashmarkLabelColor(hashmarkLabelColor());
  addHashmarkLabels(drawer->drawMarksInContext(context()));
  // Returns the dictionary that was used, so it can serve another axis too, but nothing for one in
  // multiples of π.
  return trig ? nullptr : dictionary;
}
