// The graph labels and trace mode of the canvas: the column of labels at the top left, the
// searches that move the traced column to a root, an intersection or an extremum, the trace line
// and dots, and the tick labels that make way for the label texts.

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/MinMaxReturn.h"
#include "Classes/expression/NSString_ToDisplayString.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/GraphMetaData.h"
#include "Classes/graphing/GraphView.h"
#include "Platform/UIKit/TextMeasurer.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITouch.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
constexpr CGFloat kLabelLeft = 20;
constexpr CGFloat kLabelMinimumFontSize = 11;
// A search looks at this many columns either side of the traced one (one fewer on the right).
constexpr int kSearchReach = 30;
// A tick label pushed down by this much or more is removed instead.
constexpr int kLargestPush = 10;

Ref<UIColor> labelColor(long index) {
  auto color = equationColor(index);
  return color ? color : UIColor::blackColor();
}

// The column offsets in search order: 0, −1, +1, −2, +2, …, −29, +29, −30.
int searchOffset(int step) { return step % 2 ? -(step + 1) / 2 : step / 2; }
// Step 0 is the traced column, step 58 gives offset +29 and step 59 gives −30, so the columns
// together cover 30 widths on each side of x.
constexpr int kSearchSteps = 2 * kSearchReach;

// The rectangle the label's text takes within its frame for one line, in its superview's
// coordinates: its font (after shrinking), its alignment and its vertical centring.
CGRect textRectInSuperview(const Ref<UILabel>& label) {
  // The measured rectangle supplies the vertical position. Its width and left edge are worked out
  // again from the fitted font, because a label's frame can be far wider than its text.
  const CGRect bounds = label->bounds();
  CGRect rect = label->textRectForBoundsLimitedToNumberOfLines(bounds, 1);
  TextBlock block = label->textBlock(label->fontFittingWidth(bounds.size.width));
  block.numberOfLines = 1;
  const CGFloat width = std::min(TextMeasurer::current().sizeOfText(block, bounds.size).width, bounds.size.width);
  // In bounds 100 wide, a text of 40 starts 30 in when centred and 60 in when aligned right.
  switch (label->textAlignment()) {
    case NSTextAlignmentCenter: rect.origin.x += (bounds.size.width - width) / 2; break;
    case NSTextAlignmentRight: rect.origin.x += bounds.size.width - width; break;
    default: break;
  }
  rect.size.width = width;
  const CGRect frame = label->frame();
  return CGRectOffset(rect, frame.origin.x - bounds.origin.x, frame.origin.y - bounds.origin.y);
}
}  // namespace

// A mode outside 0 to 3 is reported and gets 19, the size of mode 1, so the array is never read
// out of range.
CGFloat GraphView::graphLabelFontSize() const {
  static constexpr CGFloat kSizes[] = {14, 19, 22, 29};
  const int mode = Model::m()->fontSizeMode();
  if (mode < 0 || mode > 3) {
    reportErrorCondition();
    return 19;
  }
  return kSizes[mode];
}

int GraphView::graphLabelHeight() const {
  return QVIntegerConversion::saturatingInt32(UIFont::systemFontOfSize(graphLabelFontSize())->lineHeight()) + 1;
}

void GraphView::updateNoGraphLabel() { noGraphLabel_->setHidden(!Model::m()->explainFailureToGraph()); }

// Builds the column once, while the array is empty. The font size and the view's width are read at
// that moment, and later calls reuse the labels as they are.
void GraphView::makeGraphLabelsIfNeeded() {
  if (!graphLabelArray_.empty()) return;
  const CGFloat h = graphLabelHeight();
  auto font = UIFont::systemFontOfSize(graphLabelFontSize());
  for (int j = 0; j < kGraphLabelCount; ++j) {
    auto label = alloc<UILabel>()->initWithFrame(CGRectMake(kLabelLeft, j * h, frame().size.width - 2 * kLabelLeft, h));
    label->setFont(font);
    label->setAdjustsFontSizeToFitWidth(true);
    label->setMinimumFontSize(kLabelMinimumFontSize);
    label->setLineBreakMode(NSLineBreakByClipping);
    label->setBackgroundColor(UIColor::clearColor());
    addSubview(label);
    graphLabelArray_.push_back(label);
  }
}

// Returns the x to which the trace should jump, or nothing when the search fails or the mode has
// none. Mode 4 looks for an extremum, mode 2 for a root and mode 3 for an intersection.
std::optional<double> GraphView::searchedTraceX(double x) const {
  auto list = Model::m()->currentEquations();
  const int n = nEquationsMaxForCurrentGraph();
  // Only curves that can be drawn take part: an entry that is off, empty or in error does not.
  std::vector<Ref<Expression>> curves(static_cast<size_t>(std::max(0, n)));
  for (int i = 0; i < n; ++i) {
    auto entry = list ? list->expressionWithTokenArrayAtIndex(i) : nullptr;
    auto expression = entry ? entry->expressionNilIfNotOn() : nullptr;
    if (expression && expression->isGraphable()) curves[i] = expression;
  }
  // The width in graph coordinates of one column, a single point wide on the screen.
  const double dx = (xMax_ - xMin_) / graphWidthInPoints();

  if (traceMode_ == 4) {
    // The reach shrinks to the distance of the best extremum so far. If the first curve has one 5
    // columns away, the following curves are searched only within 5 columns of x.
    double reach = kSearchReach * dx;
    std::optional<double> found;
    for (const auto& curve : curves) {
      if (!curve) continue;
      auto extremum = curve->findMinMax(std::max(x - reach, xMin_), std::min(x + reach, xMax_), yMin_, yMax_, x, dx);
      if (!extremum) continue;
      // A later curve must find a nearer one.
      reach = std::min(reach, std::fabs(extremum->x() - x));
      found = extremum->x();
    }
    return found;
  }

  std::function<std::optional<double>(double, double)> searchColumn;
  if (traceMode_ == 2) {
    searchColumn = [&](double lo, double hi) -> std::optional<double> {
      for (const auto& curve : curves)
        if (curve)
          if (auto root = curve->zeroWithFixedYXMinXMax(0, lo, hi)) return root;
      return std::nullopt;
    };
  } else if (traceMode_ == 3) {
    searchColumn = [&](double lo, double hi) -> std::optional<double> {
      // Visits each pair of curves once: (1, 0), (2, 0), (2, 1) and so on.
      for (size_t j = 1; j < curves.size(); ++j)
        for (size_t k = 0; k < j; ++k)
          if (curves[j] && curves[k])
            if (auto hit = curves[j]->intersectionWithExpressionXMinXMaxFixedY(curves[k], lo, hi, 0)) return hit;
      return std::nullopt;
    };
  } else {
    return std::nullopt;
  }
  // Columns are tried from the traced one outwards, so the first hit comes from the nearest column
  // that has one. Within a column, the order of the curves decides.
  for (int step = 0; step < kSearchSteps; ++step) {
    const double lo = x + searchOffset(step) * dx, hi = lo + dx;
    if (hi < xMin_ || lo > xMax_) continue;
    if (auto hit = searchColumn(lo, hi)) return hit;
  }
  return std::nullopt;
}

// Settles the traced position first and then fills the labels from the top. drawVerticalTraceLine
// and drawEllipses read the position set here, so they match the texts only once this has run.
void GraphView::labelGraph() {
  updateNoGraphLabel();
  makeGraphLabelsIfNeeded();
  auto model = Model::m();
  tracedX_ = coordXWithScreenX(screenXForTracing_);
  if (auto found = searchedTraceX(tracedX_)) {
    tracedX_ = *found;
    // The screen position follows the found point, so the line and the dots move with it and the
    // next search starts from there.
    screenXForTracing_ = screenCoordWithCoordIsYCoord(*found, false);
  }

  const bool tracing = traceMode_ != 0;
  const int type = model->graphType();
  size_t next = 0;
  // A text beyond the last label is dropped.
  auto put = [&](const std::string& text, const Ref<UIColor>& color) {
    if (next >= graphLabelArray_.size()) return;
    auto& label = graphLabelArray_[next++];
    label->setText(text);
    label->setTextColor(color);
  };
  if (tracing && type == Model::kFunctionGraph)
    put("x=" + NSString_ToDisplayString::displayStringWithDouble(tracedX_), axisColor());

  if (model->putLabelsOnGraph() || tracing) {
    std::vector<Ref<ExpressionList>> lists;
    switch (type) {
      case Model::kFunctionGraph:
      case Model::kGuessMyFunctionGraph: lists = {model->currentEquations()}; break;
      case Model::kPolarGraph: lists = {model->polarR()}; break;
      case Model::kParametricGraph: lists = {model->parametricX(), model->parametricY()}; break;
      case Model::kImplicitGraph: lists = {model->impliedFunctions()}; break;
      default: break;
    }
    auto implicitList = model->impliedFunctions();
    const int n = nEquationsMaxForCurrentGraph();
    for (int j = 0; j < n && static_cast<size_t>(j) < metadataArray_.size(); ++j) {
      if (!metadataArray_[j]->wasGraphed()) continue;
      // A parametric graph has two lists, so each curve puts two texts in a row, x before y, in
      // the same color.
      for (const auto& list : lists) {
        if (!list) continue;
        if (tracing) {
          auto expression = list->expressionAtIndex(j);
          if (!expression) continue;
          const ComplexDouble value = expression->valueWithVariableValue({tracedX_, 0});
          // Only an exactly real value is shown.
          if (value.imag() != 0) continue;
          put(NSString_ToDisplayString::displayStringWithDouble(value.real()), labelColor(j));
        } else {
          // The implicit list is called through its own pointer type instead of the general
          // ExpressionList. A null list was skipped above, so a match here means implicitList is
          // not null.
          std::string text =
              list == implicitList ? implicitList->descriptionWithIndex(j) : list->descriptionWithIndex(j);
          if (metadataArray_[j]->wasSometimesComplex()) text += " (complex values not shown)";
          put(text, labelColor(j));
        }
      }
    }
  }
  if (tracing) put("Double tap when done", axisColor());
  // The labels are reused from one call to the next, so leftover texts must be cleared.
  // makeRoomForGraphLabels also passes over labels with empty text.
  for (; next < graphLabelArray_.size(); ++next) graphLabelArray_[next]->setText("");
}

void GraphView::drawVerticalTraceLine() {
  auto c = context();
  CGContextSetStrokeColorWithColor(c, gridLineColor()->CGColor());
  CGContextBeginPath(c);
  CGContextMoveToPoint(c, screenXForTracing_, 0);
  CGContextAddLineToPoint(c, screenXForTracing_, frame().size.height);
  CGContextStrokePath(c);
}

// Puts a dot on each of the first four curves that is on and whose value at tracedX_ lies within
// the window's height.
void GraphView::drawEllipses() {
  if (traceMode_ == 0) return;
  constexpr int kDottedCurves = 4;
  constexpr CGFloat kDiameter = 4;
  auto c = context();
  auto list = Model::m()->currentEquations();
  const int count = std::min(kDottedCurves, nEquationsMaxForCurrentGraph());
  for (int i = 0; list && i < count; ++i) {
    auto entry = list->expressionWithTokenArrayAtIndex(i);
    auto expression = entry ? entry->expressionNilIfNotOn() : nullptr;
    if (!expression) continue;
    const double y = expression->roundedRealValueWithVariableValues({tracedX_, 0}, {0, 0});
    // Written as a negated range test so that a NaN, which fails both comparisons, is skipped too.
    if (!(yMin_ <= y && y <= yMax_)) continue;
    auto color = labelColor(i);
    CGContextSetStrokeColorWithColor(c, color->CGColor());
    CGContextSetFillColorWithColor(c, color->CGColor());
    const CGFloat py = screenCoordWithCoordIsYCoord(y, true);
    CGContextBeginPath(c);
    CGContextAddEllipseInRect(c,
                              CGRectMake(screenXForTracing_ - kDiameter / 2, py - kDiameter / 2, kDiameter, kDiameter));
    CGContextDrawPath(c, kCGPathFillStroke);
  }
}

void GraphView::removeHashmarkLabelsThatIntersectGraphLabelText() {
  makeRoomForGraphLabels(hashmarkLabelArray_, graphLabelArray_);
}

// A tick label whose text lies under a graph label's text is moved down once by a small amount; a
// larger overlap, or a second one, removes it from both the view and the array.
void GraphView::makeRoomForGraphLabels(std::vector<Ref<UILabel>>& tickLabels,
                                       const std::vector<Ref<UILabel>>& graphLabels) {
  // Goes from back to front, so erasing an entry doesn't shift those still to be visited.
  for (size_t t = tickLabels.size(); t-- > 0;) {
    auto tick = tickLabels[t];
    // Measured once: a pushed tick label is compared by where its text was.
    const CGRect tickText = textRectInSuperview(tick);
    bool moved = false, covered = false;
    for (const auto& label : graphLabels) {
      // Frames are compared first because that is cheap; the texts are measured only when the
      // frames overlap.
      if (label->text().empty() || !CGRectIntersectsRect(label->frame(), tick->frame())) continue;
      const CGRect labelText = textRectInSuperview(label);
      if (!CGRectIntersectsRect(labelText, tickText)) continue;
      // The push that brings the top of the tick text level with the bottom of the label text.
      // With the label ending at 40, a tick text starting at 34 moves by 6, while one starting at
      // 28 would need 12 and is removed.
      const int d = QVIntegerConversion::saturatingInt32(CGRectGetMaxY(labelText) - CGRectGetMinY(tickText));
      if (moved || d >= kLargestPush) {
        covered = true;
        break;
      }
      tick->setFrame(CGRectOffset(tick->frame(), 0, d));
      moved = true;
    }
    if (covered) {
      tick->removeFromSuperview();
      tickLabels.erase(tickLabels.begin() + static_cast<std::ptrdiff_t>(t));
    }
  }
}

// Only the horizontal position of the first touch counts. It is stored in screen coordinates, and
// labelGraph turns it into a graph coordinate.
void GraphView::traceGraphWithSortedTouches(const UITouchSet& touches) {
  if (touches.empty()) return;
  screenXForTracing_ = static_cast<float>(touches.front()->locationInView(self<GraphView>()).x);
  setNeedsDisplay();
}
