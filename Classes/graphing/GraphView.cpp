/*
 * Draws the whole graph in one pass. drawRect() takes the window from the model, paints the
 * background, and then draws inequalities, axes and grid, curves, labels and trace marks, each
 * over the last. The bounds, the context and the metadata records are shared state that it
 * prepares before the drawing methods use them. Hash mark labels are subviews, not painted marks,
 * so they outlive a pass and are removed and made anew in the next one.
 */
#include "Classes/graphing/GraphView.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/GraphMetaData.h"
#include "Classes/graphing/HXHashmarkDrawer.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "Classes/graphing/QVGraphInfoDrawing.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace {
constexpr const char* kNoGraphText =
    "There are no graphable equations.  To enter an equation, go to the Equations tab, choose one of the equations "
    "there, enter it, and press save.";
constexpr const char* kPressSave = "press save";
// Views wider than this draw wider axes.
constexpr CGFloat kWideView = 650;

bool isTablet() { return UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad; }

// An index without a colour leaves the context's stroke and fill colours as they were.
void setEquationColor(const CGContextRef& context, long index) {
  if (auto color = equationColor(index)) {
    CGContextSetStrokeColorWithColor(context, color->CGColor());
    CGContextSetFillColorWithColor(context, color->CGColor());
  }
}
}  // namespace

Ref<GraphView> GraphView::initWithFrame(CGRect frame) {
  UIView::initWithFrame(frame);
  return self<GraphView>();
}

void GraphView::setUp() {
  UIView::setUp();
  setDesiredBackground();
  traceMode_ = 0;
  implicitGraphSpeedMultiplier_ = 1.0;
  noGraphLabel_ = alloc<UILabel>()->initWithFrame(CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, 100));
  noGraphLabel_->setBackgroundColor(UIColor::whiteColor());
  noGraphLabel_->setNumberOfLines(0);
  noGraphLabel_->setLineBreakMode(NSLineBreakByWordWrapping);
  auto text = alloc<NSMutableAttributedString>()->initWithString(kNoGraphText);
  const std::string whole = kNoGraphText;
  // kPressSave must remain part of kNoGraphText, or find() gives no usable position. The result
  // counts bytes, which fits the attribute range because the text is plain ASCII.
  const size_t at = whole.find(kPressSave);
  cast<NSMutableAttributedString>(text)->addAttributeValueRange(
      NSForegroundColorAttributeName, UIColor::redColor(),
      NSMakeRange(static_cast<NSUInteger>(at), std::string(kPressSave).size()));
  noGraphLabel_->setAttributedText(text);
  noGraphLabel_->setHidden(true);
  addSubview(noGraphLabel_);
}

// MARK: the window

void GraphView::setGraphBounds(double xMin, double xMax, double yMin, double yMax) {
  // Changes the view's own copy only. The next drawRect() reads the bounds from the model again,
  // so a change that should last also needs storeBoundsInModel().
  xMin_ = xMin, xMax_ = xMax, yMin_ = yMin, yMax_ = yMax;
}

void GraphView::readBoundsFromModel() {
  auto model = Model::m();
  xMin_ = model->xMinForGraph();
  xMax_ = model->xMaxForGraph();
  yMin_ = model->yMinForGraph();
  yMax_ = model->yMaxForGraph();
}

void GraphView::storeBoundsInModel() {
  auto model = Model::m();
  model->setXMinForGraph(xMin_);
  model->setXMaxForGraph(xMax_);
  model->setYMinForGraph(yMin_);
  model->setYMaxForGraph(yMax_);
}

// Keeps the x range and yMin and moves yMax, so that one unit is equally long on both axes. For x
// from -10 to 10 on a canvas 300 points wide and 600 high, the factor is 2 and the y range 40, so
// yMin -20 gives yMax 20.
void GraphView::matchXAndYScales() {
  storeBoundsInModel();
  auto model = Model::m();
  const double xMin = model->xMinForGraph(), xMax = model->xMaxForGraph(), yMin = model->yMinForGraph();
  const float factor = static_cast<float>(graphHeightInPoints()) / static_cast<float>(graphWidthInPoints());
  const float product = factor * static_cast<float>(xMax - xMin);
  const double yMax = yMin + product;
  // A step that would make the window infinite (ranges beyond the float range, a canvas of no
  // width) is left out: the canvas and the model keep the old window.
  const bool finite = std::isfinite(xMin) && std::isfinite(xMax) && std::isfinite(yMin) && std::isfinite(yMax) &&
                      std::isfinite(xMax - xMin) && std::isfinite(yMax - yMin);
  if (finite) model->setYMaxForGraph(yMax);
  readBoundsFromModel();
}

int GraphView::graphWidthInPoints() const { return QVIntegerConversion::saturatingInt32(frame().size.width); }
int GraphView::graphHeightInPoints() const { return QVIntegerConversion::saturatingInt32(frame().size.height); }

QVGraphInfo GraphView::graphInfo() const {
  return makeGraphInfo(static_cast<float>(graphWidthInPoints()), static_cast<float>(graphHeightInPoints()), xMin_,
                       xMax_, yMin_, yMax_);
}

double GraphView::maxAbsValueOfAnyCoordOnScreen() const {
  return std::max({std::fabs(xMin_), std::fabs(xMax_), std::fabs(yMin_), std::fabs(yMax_)});
}

// Screen y grows downwards, so yMin maps to the height and yMax to 0. With y from -10 to 10 and a
// height of 400, the coordinate 5 lands at 400 - 400 * 15 / 20 = 100.
float GraphView::screenCoordWithCoordIsYCoord(double coord, bool isY) const {
  if (isY) {
    const double h = graphHeightInPoints();
    return static_cast<float>(h - h * (coord - yMin_) / (yMax_ - yMin_));
  }
  return static_cast<float>((coord - xMin_) * graphWidthInPoints() / (xMax_ - xMin_));
}

// Inverts the x mapping above: with x from -10 to 10 over 200 points, screen position 50 gives -5.
double GraphView::coordXWithScreenX(double x) const { return xMin_ + (xMax_ - xMin_) * x / graphWidthInPoints(); }

// MARK: settings

int GraphView::nEquationsMaxForCurrentGraph() const {
  // This count sizes metadataArray_ as well as the drawing loops, which index that array without a
  // check of their own. Both must keep using the same number within a pass.
  const int type = Model::m()->graphType();
  if (type == Model::kFunctionGraph || type == Model::kGuessMyFunctionGraph) return nEquationsForFunctionGraph();
  return 4;
}

int GraphView::nSamplesForParametricGraph() const { return Model::m()->nSamplesForParametricGraph(); }
int GraphView::nEquationsForFunctionGraph() const { return Model::m()->nEquationsForFunctionGraph(); }
bool GraphView::graphBackgroundIsBlack() const { return Model::m()->graphBackgroundIsBlack(); }

CGFloat GraphView::axisWidth() const { return frame().size.width > kWideView ? 2 : 1; }

double GraphView::piRadiansConvertedToCurrentAngleMode() const {
  return HXHashmarkDrawer::piRadiansConvertedToAngleMode(Model::m()->angleMode());
}

Ref<UIColor> GraphView::axisColor() const {
  return graphBackgroundIsBlack() ? UIColor::whiteColor() : UIColor::blackColor();
}

Ref<UIColor> GraphView::gridLineColor() const {
  return UIColor::colorWithWhiteAlpha(graphBackgroundIsBlack() ? 1 : 0, gridlineAlpha());
}

Ref<UIColor> GraphView::polarCircleColor() const {
  return graphBackgroundIsBlack() ? UIColor::colorWithRedGreenBlueAlpha(0.7, 0.7, 1.0, gridlineAlpha())
                                  : UIColor::colorWithRedGreenBlueAlpha(0, 0, 0.4, gridlineAlpha());
}

Ref<UIColor> GraphView::hashmarkLabelColor() const {
  // The circles' colour carries the grid lines' alpha; the labels take the same hue at full
  // opacity.
  if (Model::m()->graphType() == Model::kPolarGraph) return polarCircleColor()->colorWithAlphaComponent(1);
  return axisColor();
}

Ref<UIColor> GraphView::backgroundColorForModel() const {
  return graphBackgroundIsBlack() ? UIColor::blackColor() : UIColor::whiteColor();
}

void GraphView::setDesiredBackground() {
  auto wanted = backgroundColorForModel();
  // The background is assigned only when it differs, because drawRect() calls this and a needless
  // assignment there could ask for yet another redraw.
  if (!backgroundColor() || !backgroundColor()->isEqual(wanted.get())) setBackgroundColor(wanted);
}

// MARK: records and labels

void GraphView::resetMetadataArray() {
  // Fresh records replace the old ones rather than being reset in place, so whoever still holds a
  // record from the last pass sees it unchanged.
  metadataArray_.clear();
  const int n = std::max(0, nEquationsMaxForCurrentGraph());
  for (int i = 0; i < n; ++i) metadataArray_.push_back(alloc<GraphMetaData>());
}

void GraphView::getRidOfHashmarkLabels() {
  // Clearing the array alone would leave the labels on screen, since the view holds its subviews
  // itself.
  for (const auto& label : hashmarkLabelArray_) label->removeFromSuperview();
  hashmarkLabelArray_.clear();
}

void GraphView::addHashmarkLabels(const std::vector<Ref<UILabel>>& labels) {
  for (const auto& label : labels) {
    addSubview(label);
    hashmarkLabelArray_.push_back(label);
  }
}

// MARK: the redraw

CGContextRef GraphView::context() const { return context_ ? context_ : UIGraphicsGetCurrentContext(); }

void GraphView::drawRect(CGRect) {
  // Kept for the length of the pass and set back to null at both exits; outside a pass, context()
  // falls back to the current UIKit context.
  context_ = UIGraphicsGetCurrentContext();
  auto model = Model::m();
  readBoundsFromModel();
  // This must follow readBoundsFromModel(): matchXAndYScales() starts by writing the view's bounds
  // to the model, and bounds left from an earlier pass would overwrite the model's window.
  if (model->sameScaleXAndY()) matchXAndYScales();
  resetMetadataArray();
  setDesiredBackground();
  showedDegreeNotice_ = false;
  // The pass has already painted the background the view had; the model's may differ.
  CGContextSetFillColorWithColor(context_, backgroundColorForModel()->CGColor());
  CGContextFillRect(context_, bounds());
  // Without a whole point in each direction there is nothing to map coordinates onto, and
  // coordXWithScreenX() would divide by a zero width. The old labels are removed here because the
  // axes step, which normally does it, is not reached.
  if (graphWidthInPoints() < 1 || graphHeightInPoints() < 1) {
    getRidOfHashmarkLabels();
    context_ = nullptr;
    return;
  }

  // The inequalities come before the axes so that the axes and grid lines stay visible on top of
  // them. drawEquations() then has nothing left to do for this graph type.
  if (model->graphType() == Model::kInequalityGraph) {
    auto inequalities = model->inequalityArray();
    for (int i = 0; i < nEquationsMaxForCurrentGraph(); ++i) {
      auto entry = inequalities && static_cast<NSUInteger>(i) < inequalities->count()
                       ? inequalities->objectAtIndex<InequalityTokens>(static_cast<NSUInteger>(i))
                       : nullptr;
      graphInequalityAtIndexWithMetadata(entry ? entry->expression() : nullptr, i, metadataArray_[i]);
    }
  }
  drawAxesAndGridLines();
  // Sets the starting line width for the curves; the function graph case replaces it for each
  // equation.
  CGContextSetLineWidth(context_, axisWidth());
  drawEquations();
  labelGraph();
  if (traceMode_ != 0) {
    drawVerticalTraceLine();
    drawEllipses();
  }
  drawDegreeNoticeIfNeeded();
  bringSubviewToFront(noGraphLabel_);
  // This needs the hash mark labels from the axes step and the graph labels from labelGraph(), so
  // it comes after both.
  removeHashmarkLabelsThatIntersectGraphLabelText();
  context_ = nullptr;
}

void GraphView::drawEquations() {
  auto model = Model::m();
  const int n = nEquationsMaxForCurrentGraph();
  // A missing list yields nil entries. The polar and function loops below still make their call
  // for each slot, with a nil expression when the entry is absent or switched off.
  auto entryAt = [](const Ref<ExpressionList>& list, int i) {
    return list ? list->expressionWithTokenArrayAtIndex(i) : nullptr;
  };
  switch (model->graphType()) {
    case Model::kPolarGraph:
      for (int i = 0; i < n; ++i) {
        auto entry = entryAt(model->polarR(), i);
        setEquationColor(context_, i);
        graphPolarWithMetadata(entry ? entry->expressionNilIfNotOn() : nullptr, metadataArray_[i]);
      }
      break;
    case Model::kParametricGraph:
      for (int i = 0; i < n; ++i) {
        // The two coordinate lists are separate and paired by index; either half may be nil when
        // it is handed on.
        auto x = model->parametricX() ? model->parametricX()->expressionAtIndex(i) : nullptr;
        auto y = model->parametricY() ? model->parametricY()->expressionAtIndex(i) : nullptr;
        setEquationColor(context_, i);
        graphParametricallyWithMetadata(x, y, metadataArray_[i]);
      }
      break;
    case Model::kImplicitGraph: {
      auto list = model->impliedFunctions();
      for (int i = 0; list && i < n; ++i) {
        auto expression = list->expressionAtIndex(i);
        // Entries skipped here keep the fresh record from resetMetadataArray(), which says that
        // nothing was graphed.
        if (!expression || !expression->isGraphable()) continue;
        const int divisions = implicitDivisions();
        const bool drawn = graphImpliedFunctionColorXDivisionsYDivisionsLevelCurveHeights(
            expression, equationColor(i), divisions, divisions, list->levelCurveHeightsAtIndex(i));
        // Strokes whatever path the call has left in the context before the next entry brings its
        // own colour.
        CGContextStrokePath(context_);
        // The implicit sampler is given no metadata record, unlike the other graphing calls, so
        // its result is recorded here.
        if (drawn) {
          metadataArray_[i]->setWasGraphed(true);
          metadataArray_[i]->setExpressionArray({expression});
        }
      }
      break;
    }
    case Model::kInequalityGraph: break;
    case Model::kFunctionGraph:
    case Model::kGuessMyFunctionGraph: {
      auto list = model->currentEquations();
      for (int i = 0; i < n; ++i) {
        auto entry = entryAt(list, i);
        // Set for each slot, with multiplier 1 for a missing entry, so that a thick curve does not
        // pass its width on to the next one.
        CGContextSetLineWidth(context_, axisWidth() * (entry ? entry->graphLineWidthMultiplier() : 1));
        setEquationColor(context_, i);
        graphExpressionWithMetadata(entry ? entry->expressionNilIfNotOn() : nullptr, metadataArray_[i]);
      }
      break;
    }
    default: break;
  }
}

void GraphView::drawDegreeNoticeIfNeeded() {
  auto model = Model::m();
  if (model->angleMode() != 1) return;
  bool trig = model->graphType() == Model::kPolarGraph;
  // The records tell which expressions this pass has drawn, so the notice has to come after the
  // curves. A polar graph needs no such search: its variable is itself an angle, and the notice
  // appears whatever is drawn.
  for (const auto& metadata : metadataArray_) trig = trig || metadata->expressionSatisfyingFlag("trig");
  if (!trig) return;
  const std::string text = "degree mode";
  auto font = UIFont::systemFontOfSize(isTablet() ? 12 : 11);
  const CGSize size = NSStringDrawing::sizeWithFont(text, font);
  CGContextSetFillColorWithColor(context_, axisColor()->CGColor());
  // The text ends 15 points from the right edge: at a view width of 320, text 70 points wide
  // starts at 235.
  NSStringDrawing::drawAtPointWithFont(text, CGPointMake(frame().size.width - size.width - 15, 6), font);
  showedDegreeNotice_ = true;
}

void GraphView::drawAxis(bool vertical) { strokeWindowLine(graphInfo(), context_, axisWidth(), axisColor(), vertical); }

void GraphView::drawAxesAndGridLines() {
  // Zero must lie strictly inside the range. A window whose xMin is exactly 0 gets no vertical
  // axis line.
  if (xMin_ < 0 && 0 < xMax_) drawAxis(true);
  if (yMin_ < 0 && 0 < yMax_) drawAxis(false);
  // The previous pass's labels go before either branch adds new ones; otherwise they would pile up
  // at outdated positions.
  getRidOfHashmarkLabels();
  if (Model::m()->graphLinesType() == 0)
    drawGridLines();
  else
    drawSpiderWeb();
}

void GraphView::drawGridLines() {
  auto model = Model::m();
  const double unit = piRadiansConvertedToCurrentAngleMode();
  // Measures the window's width in multiples of pi, expressed in the current angle unit. Where pi
  // converts to 180, x from -360 to 360 gives 4 and allows trig labels, while -10000 to 10000
  // gives about 111 and falls back to default marks.
  const double turns = (xMax_ - xMin_) / unit;
  const bool trig = model->currentTrigLabelsForTrigFunctions() && 0.5 < turns && turns < 50;
  constexpr double kMarkLength = 10, kMaxMarks = 7.5;
  auto makeDrawer = [&] {
    auto drawer = alloc<HXHashmarkDrawer>()->initWithGraphInfoHashmarkColorGridLineColorGraphGridLineType(
        graphInfo(), axisColor(), gridLineColor(), model->graphGridLineType());
    drawer->setHashmarkLabelColor(hashmarkLabelColor());
    return drawer;
  };
  auto drawer = makeDrawer();
  if (trig)
    drawer->setupTrigWithMarkLengthMaxMarksVerticalAxisAngleMode(kMarkLength, kMaxMarks, false, model->angleMode());
  else
    drawer->setupDefaultWithMarkLengthMaxMarksVerticalAxis(kMarkLength, kMaxMarks, false);
  addHashmarkLabels(drawer->drawMarksInContext(context_));
  // With equal scales the drawer already set up for the x axis is turned to the y axis, so both
  // share one mark spacing. Trig marks suit only the x axis, so in that case y gets a new drawer
  // with the default set-up, as it does when the scales differ.
  if (model->sameScaleXAndY() && !trig) {
    drawer->setVerticalAxis(true);
  } else {
    drawer = makeDrawer();
    drawer->setupDefaultWithMarkLengthMaxMarksVerticalAxis(kMarkLength, kMaxMarks, true);
  }
  addHashmarkLabels(drawer->drawMarksInContext(context_));
}

int GraphView::implicitDivisions() const {
  // The result is used for both directions, so the work grows with its square: off a tablet,
  // multiplier 1 gives 30 by 30 divisions and multiplier 2 gives 60 by 60, four times as many
  // cells.
  return QVIntegerConversion::saturatingInt32((isTablet() ? 60 : 30) * implicitGraphSpeedMultiplier_);
}

CGFloat GraphView::polarLabelDR() const { return isTablet() ? 50 : 25; }
CGFloat GraphView::hashmarkLabelFontSize() const { return isTablet() ? 18 : 12; }
Ref<UIFont> GraphView::hashmarkLabelFont() const { return UIFont::systemFontOfSize(hashmarkLabelFontSize()); }

NS_REGISTER_CLASS(GraphView);
