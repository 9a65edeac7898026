/*
 * Bins the plotted column and draws it as boxes over a count axis. Each pass begins with
 * setupForHistogram, which clears the model's cache, tallies the list afresh and maps the bins
 * onto the plot area; the drawing methods then read that tally and mapping and work out no
 * statistics themselves. They take the first and last bin without a test, so drawRect calls them
 * only when the tally has at least one. The "Count" label is a subview and not part of the
 * drawing, so it outlives a pass and has to be removed by hand.
 */
#include "Classes/statistics/plots/HXHistogramView.h"

#include <cmath>
#include <cstdint>

#include "Classes/graphing/QVAxisTicks.h"
#include "Classes/graphing/QVGraphInfoDrawing.h"
#include "Classes/statistics/HXHistogramBinModelFixedWidth.h"
#include "Classes/statistics/HXHistogramBinSettings.h"
#include "Classes/statistics/HXHistogramBinTally.h"
#include "Classes/statistics/HXSortedNumberList.h"
#include "Classes/statistics/HXStatModel.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
// The count axis shows at most about this many ticks.
constexpr int32_t kMaxCountTicks = 5;
// Endpoint labels closer than this to the last one drawn are left out, so that they stay readable.
constexpr CGFloat kEndpointLabelGap = 2;
// The ticks of the count axis may fall this far above the plot's top, for the rounding of the
// window's largest count.
constexpr CGFloat kTopTolerance = 0.5;

Ref<NSAttributedString> textWithAttributes(const std::string& text, const Ref<NSDictionary>& attributes) {
  return alloc<NSAttributedString>()->initWithStringAttributes(text, attributes);
}
}  // namespace

void HXHistogramView::setUp() {
  super::setUp();
  // A change of size draws the plot again instead of stretching the old picture.
  setContentMode(UIViewContentModeRedraw);
  setClearsContextBeforeDrawing(true);
}

void HXHistogramView::setFrame(CGRect frame) {
  // Compared before the superclass stores the new frame; afterwards the two would be equal.
  const bool changed = !(frame == this->frame());
  super::setFrame(frame);
  if (changed) setNeedsDisplay();
}

Ref<HXHistogramBinSettings> HXHistogramView::binSettings() const {
  auto model = statModel();
  return model ? model->binSettingsForHistogram() : nullptr;
}

UIEdgeInsets HXHistogramView::margins() const {
  const CGFloat w = bounds().size.width, h = bounds().size.height;
  // The order is top, left, bottom, right. A view 300 wide and 200 high gets 20, 45, 30 and 18.
  return UIEdgeInsets{std::round(0.10 * h), std::round(0.15 * w), std::round(0.15 * h), std::round(0.06 * w)};
}

Ref<UIColor> HXHistogramView::boxFillColor() const {
  return backgroundIsBlack() ? UIColor::colorWithWhiteAlpha(1, 0.6) : UIColor::colorWithWhiteAlpha(0, 0.2);
}

// With centred labels, the integer 3 of a bin from 3 to 4 that includes its bottom is written at
// 3.5, half a unit right of its value.
double HXHistogramView::decorationOffset() const { return shouldLabelCentersOfBins() ? 0.5 : 0; }

// False means that there was no list or no settings and nothing was tallied. True does not promise
// any bins, which is why callers go on to ask drawableTally.
bool HXHistogramView::updateModel() {
  auto list = numberList();
  auto settings = binSettings();
  if (!list || !settings) return false;
  auto model = alloc<HXHistogramBinModelFixedWidth>()->initDefaultWithNumberListBinSettings(list, settings);
  binTally_ = model->newBinTally();
  binTally_->tallyWithNumberList(list);
  return true;
}

Ref<HXHistogramBinTally> HXHistogramView::drawableTally() const {
  return binTally_ && !binTally_->binArray().empty() ? binTally_ : nullptr;
}

bool HXHistogramView::setupForHistogram() {
  if (auto model = statModel()) model->clearCache();
  updateBackgroundColor();
  // Dropped before the new tally is made, so that a failure cannot leave the bins of earlier data
  // to be drawn.
  binTally_ = nullptr;
  if (!updateModel()) return false;
  auto tally = drawableTally();
  // Values that cannot be binned (a cell that does not evaluate) leave no bins: nothing to frame.
  if (!tally) return false;
  const CGSize size = bounds().size;
  // A view without area has no scale, so the earlier mapping stays; the tally is still valid,
  // hence true.
  if (size.width == 0 || size.height == 0) return true;
  const UIEdgeInsets m = margins();
  // The bottom left corner is the lowest bin edge at count 0 and the top right is the highest edge
  // at the largest count, so the tallest box just reaches the top of the available region.
  setGraphInfo(graphInfoWithPointValuePairs(CGPointMake(m.left, size.height - m.bottom),
                                            CGPointMake(tally->minInput(), 0),
                                            CGPointMake(size.width - m.right, yTopOfAvailableRegionForPlot()),
                                            CGPointMake(tally->maxInput(), tally->maxOutput()), size));
  return true;
}

void HXHistogramView::drawRect(CGRect) {
  // The result is not needed: a failed setup leaves either no tally or one without bins, and the
  // test below catches both.
  setupForHistogram();
  auto list = numberList();
  if (list && list->count() >= 1 && drawableTally()) {
    drawAxes();
    labelXAxis();
    labelYAxis();
    // Placed ahead of the count axis, the outlines would take the line width set by drawAxes
    // instead.
    drawHistogramBoxes();
    drawDataTitle();
    drawTitle();
    drawDecorations();
  } else {
    // Otherwise the label of an earlier pass would stay beside the needs-data text.
    clearYAxisLabel();
    drawNeedsDataText();
  }
}

bool HXHistogramView::shouldLabelCentersOfBins() const {
  auto list = numberList();
  if (!list || !list->allDataAreIntegers() || !binTally_) return false;
  // Each bin must span exactly one unit between whole numbers, so that it stands for a single
  // integer. Bins 2 to 3 and 3 to 4 qualify; 0 to 5 fails on its width and 2.5 to 3.5 on its
  // bottom.
  for (const auto& bin : binTally_->binArray()) {
    if (bin->top() - bin->bottom() != 1 || bin->bottom() != std::floor(bin->bottom())) return false;
  }
  return true;
}

void HXHistogramView::drawAxes() {
  auto context = UIGraphicsGetCurrentContext();
  const auto& bins = binTally_->binArray();
  const double first = bins.front()->bottom(), last = bins.back()->top();
  CGContextSetLineWidth(context, kAxisWidthInPoints);
  CGContextSetStrokeColorWithColor(context, foregroundColor()->CGColor());
  CGContextBeginPath(context);
  // The x axis runs a tenth of the data's width past the last bin: bins from 0 to 50 give a line
  // to 55.
  drawValueSegment(graphInfo(), context, {first, 0}, {last + 0.1 * (last - first), 0});
  drawValueSegment(graphInfo(), context, {first, 0}, {first, static_cast<double>(binTally_->maxOutput())});
  CGContextStrokePath(context);
}

void HXHistogramView::drawHistogramBoxes() {
  for (const auto& bin : binTally_->binArray()) drawBoxForBin(*bin);
}

void HXHistogramView::drawBoxForBin(const HXHistogramBin& bin) {
  auto context = UIGraphicsGetCurrentContext();
  const double count = bin.nData();
  fillValueRectangle(graphInfo(), context, {bin.bottom(), 0}, {bin.top(), count}, boxFillColor());
  // The stroke is what the count axis left: the foreground colour at width 1.
  CGContextBeginPath(context);
  // Left side, top and right side only; the bottom edge is the x axis. A bin without data comes
  // out as a flat line on that axis.
  drawValueSegment(graphInfo(), context, {bin.bottom(), 0}, {bin.bottom(), count});
  drawValueSegment(graphInfo(), context, {bin.bottom(), count}, {bin.top(), count});
  drawValueSegment(graphInfo(), context, {bin.top(), count}, {bin.top(), 0});
  CGContextStrokePath(context);
}

void HXHistogramView::labelXAxis() {
  if (shouldLabelCentersOfBins())
    labelBinsAtCenter();
  else
    labelBinEndpoints();
}

void HXHistogramView::labelBinsAtCenter() {
  for (const auto& bin : binTally_->binArray()) labelCenterOfBin(*bin);
}

void HXHistogramView::labelCenterOfBin(const HXHistogramBin& bin) {
  const double width = bin.top() - bin.bottom();
  checkCondition(width == 1);
  // Exactly one end may belong to the bin. With both, a unit bin would hold two integers, and with
  // neither, none.
  checkCondition(bin.includesTop() != bin.includesBottom());
  // The bin from 2 to 3 is labelled 3 when it includes its top and 2 when it includes its bottom.
  const double integer = bin.includesTop() ? std::floor(bin.top()) : std::ceil(bin.bottom());
  auto text =
      textWithAttributes(NSStringWithFormat("%ld", static_cast<long>(QVIntegerConversion::saturatingInt64(integer))),
                         labelAttributeDictionary());
  const CGSize size = text->size();
  const CGFloat c = pointXForValueX(graphInfo(), bin.bottom()), d = pointXForValueX(graphInfo(), bin.top());
  const CGFloat x = std::floor((c + d) / 2) - size.width / 2;
  CGFloat y = std::floor(pointYForValueY(graphInfo(), 0) + 0.3 * size.height);
  // Crowded labels take turns on two rows.
  const int32_t n = QVIntegerConversion::saturatingInt32(bin.top() / width);
  if (size.width > 0.8 * (d - c) && n % 2 != 0) y = std::floor(y + 1.2 * size.height);
  text->drawAtPoint(CGPointMake(x, y));
}

void HXHistogramView::labelBinEndpoints() {
  const auto& bins = binTally_->binArray();
  auto attributes = labelAttributeDictionary();
  const CGFloat y = pointYForValueY(graphInfo(), 0);
  // Minus infinity lets the first label through. After a label that ends at 30, one starting at 31
  // is skipped and one starting at 32 is drawn.
  CGFloat lastRight = -INFINITY;
  // There is one more edge than there are bins, so the extra pass takes the top of the last bin:
  // edges 0, 10, 20 and 30 for three bins.
  for (size_t i = 0; i <= bins.size(); ++i) {
    const double edge = i < bins.size() ? bins[i]->bottom() : bins.back()->top();
    auto text = textWithAttributes(NSStringWithFormat("%g", static_cast<double>(static_cast<float>(edge))), attributes);
    const CGSize size = text->size();
    const CGFloat x = pointXForValueX(graphInfo(), edge) - size.width / 2;
    // Narrow bins: a label that would touch the last one drawn is left out.
    if (x < lastRight + kEndpointLabelGap) continue;
    text->drawAtPoint(CGPointMake(x, y + 0.3 * size.height));
    lastRight = x + size.width;
  }
}

void HXHistogramView::labelYAxis() {
  addYAxisCountLabel();
  auto context = UIGraphicsGetCurrentContext();
  // The largest whole count, limited to the 32-bit range but kept in 64 bits, so that adding the
  // step in the loop below cannot overflow.
  const int64_t a = QVIntegerConversion::saturatingInt32(graphInfo().yMax);
  // Up to five counts get a tick each: a largest count of 4 gives 1, 2, 3 and 4. Zero gets no
  // tick, because the loop starts at the step.
  int64_t step = 1;
  if (a > kMaxCountTicks) {
    // The 1-2-5 number just below the first one that needs at most five ticks.
    int64_t index = 1;
    while (a / static_cast<int64_t>(niceNumberWithIndex(index)) > kMaxCountTicks) ++index;
    // The search starts at 1, so the index used here is never below 0.
    step = static_cast<int64_t>(niceNumberWithIndex(index - 1));
  }
  // The same left edge of the first bin at which drawAxes put the vertical line.
  const double axisX = pointXForValueX(graphInfo(), binTally_->binArray().front()->bottom());
  const CGFloat l = hashmarkFont()->pointSize();
  const CGFloat top = yTopOfAvailableRegionForPlot();
  auto attributes = labelAttributeDictionary();
  CGContextSetLineWidth(context, 1);
  CGContextSetStrokeColorWithColor(context, foregroundColor()->CGColor());
  CGContextSetFillColorWithColor(context, foregroundColor()->CGColor());
  CGContextBeginPath(context);
  for (int64_t v = step; v <= a; v += step) {
    const CGFloat y = pointYForValueY(graphInfo(), static_cast<double>(v));
    if (y < top - kTopTolerance) continue;
    auto text = textWithAttributes(NSStringWithFormat("%ld", static_cast<long>(v)), attributes);
    const CGSize size = text->size();
    // The text ends at least 0.6 of the font size left of the axis while the mark reaches out 0.5,
    // so at size 10 they stay at least one point apart.
    text->drawAtPoint(CGPointMake(std::floor(axisX - 0.6 * l - size.width), y - size.height / 2));
    CGContextMoveToPoint(context, axisX - l / 2, y);
    CGContextAddLineToPoint(context, axisX + l / 2, y);
  }
  CGContextStrokePath(context);
}

void HXHistogramView::addYAxisCountLabel() {
  // Removing the old label first keeps repeated passes from stacking copies.
  clearYAxisLabel();
  auto label = alloc<UILabel>()->init();
  label->setText("Count");
  label->setFont(axisLabelFont());
  label->setTextColor(foregroundColor());
  label->setBackgroundColor(UIColor::clearColor());
  label->sizeToFit();
  const CGSize size = label->bounds().size;
  // The frame is set before the turn, since a view's frame is not usable for layout once it has a
  // transform. The view turns about its centre, so the shift puts the turned label's left side at
  // 3% of the width: in a view 300 wide, a 40 by 14 label gets x = 9 - 13 = -4, its centre lies at
  // 16, and turned it starts at 9.
  label->setFrame(CGRectMake(std::trunc(0.03 * bounds().size.width - (size.width - size.height) / 2),
                             std::trunc(0.4 * bounds().size.height), size.width, size.height));
  // A quarter turn counter-clockwise: the label reads upwards.
  label->setTransform(CGAffineTransformMake(0, -1, 1, 0, 0, 0));
  addSubview(label);
  yAxisLabel_ = label;
}

// May be called with no label present, and clears the reference so that a second call does
// nothing.
void HXHistogramView::clearYAxisLabel() {
  if (yAxisLabel_) yAxisLabel_->removeFromSuperview();
  yAxisLabel_ = nullptr;
}

NS_REGISTER_CLASS(HXHistogramView);
