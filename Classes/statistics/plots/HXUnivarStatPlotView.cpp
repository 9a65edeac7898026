/*
 * Supplies what plots of one variable share: fonts and colours, the titles, a legend, and vertical
 * lines for the mean, median, modes and standard deviations. Data and settings are fetched from
 * the statistics model on each use, so updateAll has no more to do than refresh the background and
 * ask for a redraw. The legend drives the layout: its height sets where the region for the plot
 * starts, and the lines end there. graphInfo_ must fit the plot being drawn before the lines are,
 * since they are placed through it.
 */
#include "Classes/statistics/plots/HXUnivarStatPlotView.h"

#include <algorithm>
#include <cmath>

#include "Classes/calculator/Model.h"
#include "Classes/statistics/HXPlotMetadata.h"
#include "Classes/statistics/HXSortedNumberList.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetUnivarPlotSettings.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/plots/HXNeedsDataText.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "QVLibrary/Classes/foundation/NSAttributedString_QVUIAdditions.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

namespace {
// Font sizes as fractions of the smaller side of the view.
constexpr double kHashmarkFontFactor = 0.04;
constexpr double kAxisLabelFontFactor = 0.05;
constexpr double kDataTitleFontFactor = 0.06;
constexpr double kTitleFontFactor = 0.07;
}  // namespace

void HXUnivarStatPlotView::setUp() {
  super::setUp();
  updateBackgroundColor();
}

void HXUnivarStatPlotView::updateAll() {
  updateBackgroundColor();
  setNeedsDisplay();
}

void HXUnivarStatPlotView::updateBackgroundColor() {
  auto wanted = viewBackgroundColor();
  if (!backgroundColor() || !backgroundColor()->isEqual(wanted)) setBackgroundColor(wanted);
}

Ref<HXStatModel> HXUnivarStatPlotView::statModel() const {
  auto model = Model::m()->statModel();
  // A missing model is reported and still returned as null; the getters below test for it and fall
  // back to null, zero or an empty text.
  checkCondition(model);
  return model;
}

Ref<HXStatDatasetAndFriends> HXUnivarStatPlotView::plottedEntry() const {
  auto model = statModel();
  return model ? model->datasetAndFriendsForCurrentPlot() : nullptr;
}

Ref<HXStatDatasetUnivarPlotSettings> HXUnivarStatPlotView::univarPlotSettings() const {
  auto entry = plottedEntry();
  return entry ? entry->univarPlotSettings() : nullptr;
}

Ref<HXSortedNumberList> HXUnivarStatPlotView::numberList() const {
  auto model = statModel();
  return model ? model->numberListForUnivarPlot() : nullptr;
}

Ref<HXPlotMetadata> HXUnivarStatPlotView::plotMetadata() const {
  auto model = statModel();
  return model ? model->plotMetadataForUnivarPlot() : nullptr;
}

std::string HXUnivarStatPlotView::plotTitle() const {
  auto metadata = plotMetadata();
  return metadata ? metadata->plotTitle() : "";
}

NSInteger HXUnivarStatPlotView::iDataset() const {
  auto model = statModel();
  return model ? model->iDatasetForPlot() : 0;
}

Ref<HXStatDataset> HXUnivarStatPlotView::dataset() const {
  auto entry = plottedEntry();
  return entry ? entry->dataset() : nullptr;
}

// A stored 50 is drawn as kMaxStandardDeviations and a stored -2 as 0, which means none. Drawing
// and layout both take the count from here, so the space reserved for labels matches the labels
// drawn.
NSInteger HXUnivarStatPlotView::numberOfStandardDeviationsShown() const {
  auto settings = univarPlotSettings();
  // An archive may hold any count; each one is a pass of lines and labels.
  return settings ? std::clamp<NSInteger>(settings->showNumberOfStandardDeviations(), 0, kMaxStandardDeviations) : 0;
}

bool HXUnivarStatPlotView::backgroundIsBlack() const { return Model::m()->graphBackgroundIsBlack(); }

Ref<UIColor> HXUnivarStatPlotView::viewBackgroundColor() const {
  return backgroundIsBlack() ? UIColor::blackColor() : UIColor::whiteColor();
}

Ref<UIColor> HXUnivarStatPlotView::foregroundColor() const {
  return backgroundIsBlack() ? UIColor::whiteColor() : UIColor::blackColor();
}

Ref<UIFont> HXUnivarStatPlotView::fontOfFactor(double factor) const {
  // Measured on the shorter side so that text keeps its size when width and height swap, then
  // rounded down to whole points. A 320 by 480 view gives 12.8, so 12, for the hash marks and
  // 22.4, so 22, for the title.
  const CGFloat side = std::min(bounds().size.width, bounds().size.height);
  return UIFont::systemFontOfSize(std::floor(side * factor));
}

Ref<UIFont> HXUnivarStatPlotView::hashmarkFont() const { return fontOfFactor(kHashmarkFontFactor); }
Ref<UIFont> HXUnivarStatPlotView::axisLabelFont() const { return fontOfFactor(kAxisLabelFontFactor); }
Ref<UIFont> HXUnivarStatPlotView::dataTitleFont() const { return fontOfFactor(kDataTitleFontFactor); }
Ref<UIFont> HXUnivarStatPlotView::titleFont() const { return fontOfFactor(kTitleFontFactor); }
Ref<UIFont> HXUnivarStatPlotView::decorationLabelFont() const {
  return UIFont::systemFontOfSize(UIDevice_QVAdditions::qvIsPad() ? 24 : 15);
}

Ref<NSDictionary> HXUnivarStatPlotView::labelAttributeDictionary() const {
  return NSDictionary::dictionaryWithEntries(
      {{NSFontAttributeName, hashmarkFont()}, {NSForegroundColorAttributeName, foregroundColor()}});
}

Ref<UIColor> HXUnivarStatPlotView::meanColor() { return UIColor::colorWithRedGreenBlueAlpha(1.0, 0.17, 0.0, 1); }
Ref<UIColor> HXUnivarStatPlotView::medianColor() { return UIColor::colorWithRedGreenBlueAlpha(0.0, 0.55, 1.0, 1); }
Ref<UIColor> HXUnivarStatPlotView::modeColor() { return UIColor::colorWithRedGreenBlueAlpha(0.12, 0.565, 0.095, 1); }

// A further deviation raises green by 0.2, moving from orange-red towards yellow: 0.37, 0.57 and
// 0.77 for k = 1, 2 and 3. k = 0 would be the mean's own colour.
Ref<UIColor> HXUnivarStatPlotView::standardDeviationColorWithIndex(NSInteger k) {
  return UIColor::colorWithRedGreenBlueAlpha(1.0, 0.17 + 0.2 * static_cast<double>(k), 0.0, 1);
}

CGPoint HXUnivarStatPlotView::decorationTextDrawingPoint() const {
  return UIDevice_QVAdditions::qvIsPad() ? CGPointMake(30, 45) : CGPointMake(15, 35);
}

// The height at which the lines end, in view coordinates, below the legend. With a legend 60
// points high on a phone it is 60 + 35 = 95 plus the margin; if deviations are shown, one label
// height is added. Measuring the label for 1 is enough, as the others use the same font.
CGFloat HXUnivarStatPlotView::yTopOfAvailableRegionForPlot() const {
  CGFloat top =
      attributedDecorationText()->size().height + decorationTextDrawingPoint().y + marginBelowDecorationText();
  if (numberOfStandardDeviationsShown() > 0)
    top += attributedStandardDeviationTextWithNumberOfStandardDeviations(1)->size().height;
  return top;
}

// Mixes two coordinate systems: x and bottomY are plot values that graphInfo_ converts, while topY
// is already in view points. The converted x is returned so that a label can be placed over the
// line. It needs a current graphics context and draws with the line width set there, 1 in
// drawDecorations.
CGFloat HXUnivarStatPlotView::drawVerticalLineWithCoordXColorBottomCoordYLineTopY(double x, const Ref<UIColor>& color,
                                                                                  double bottomY, CGFloat topY) {
  auto context = UIGraphicsGetCurrentContext();
  const CGPoint bottom = pointForValue(graphInfo_, {x, bottomY});
  CGContextSetFillColorWithColor(context, color->CGColor());
  CGContextSetStrokeColorWithColor(context, color->CGColor());
  CGContextBeginPath(context);
  CGContextMoveToPoint(context, bottom.x, bottom.y);
  CGContextAddLineToPoint(context, bottom.x, topY);
  CGContextStrokePath(context);
  return bottom.x;
}

void HXUnivarStatPlotView::drawMean() {
  auto list = numberList();
  if (!list) return;
  // decorationOffset is added in the same way for the mean, median, modes and deviations; leaving
  // it out of one would shift that line against the others.
  drawVerticalLineWithCoordXColorBottomCoordYLineTopY(list->mean() + decorationOffset(), meanColor(), 0,
                                                      yTopOfAvailableRegionForPlot());
}

void HXUnivarStatPlotView::drawMedian() {
  auto list = numberList();
  if (!list) return;
  drawVerticalLineWithCoordXColorBottomCoordYLineTopY(list->median() + decorationOffset(), medianColor(), 0,
                                                      yTopOfAvailableRegionForPlot());
}

void HXUnivarStatPlotView::drawModes() {
  auto list = numberList();
  if (!list) return;
  // Worked out once before the loop, since it builds and measures the whole legend text.
  const CGFloat top = yTopOfAvailableRegionForPlot();
  for (double mode : list->modeArray()) {
    drawVerticalLineWithCoordXColorBottomCoordYLineTopY(mode + decorationOffset(), modeColor(), 0, top);
  }
}

void HXUnivarStatPlotView::drawStandardDeviations() {
  auto list = numberList();
  const NSInteger n = numberOfStandardDeviationsShown();
  if (!list || n == 0) return;
  // The lines come in pairs around the mean: with mean 10, deviation 2 and n = 2 they stand at 12
  // and 8, then at 14 and 6, before the offset is added.
  const double centre = list->mean() + decorationOffset();
  const double deviation = list->standardDeviation();
  const CGFloat top = yTopOfAvailableRegionForPlot();
  // Centres the labels above the line tops, in the strip that yTopOfAvailableRegionForPlot adds
  // for them: at a font size of 15, 0.7 * 15 = 10.5 rounds up to 11 points above top.
  const CGFloat textY = top - std::ceil(0.7 * decorationLabelFont()->pointSize());
  for (NSInteger k = 1; k <= n; ++k) {
    auto color = standardDeviationColorWithIndex(k);
    const CGFloat right = drawVerticalLineWithCoordXColorBottomCoordYLineTopY(centre + k * deviation, color, 0, top);
    const CGFloat left = drawVerticalLineWithCoordXColorBottomCoordYLineTopY(centre - k * deviation, color, 0, top);
    NSAttributedString_QVUIAdditions::qvDrawCenteredAtPoint(
        attributedStandardDeviationTextWithNumberOfStandardDeviations(k), CGPointMake(right, textY));
    NSAttributedString_QVUIAdditions::qvDrawCenteredAtPoint(
        attributedStandardDeviationTextWithNumberOfStandardDeviations(-k), CGPointMake(left, textY));
  }
}

Ref<NSAttributedString> HXUnivarStatPlotView::legendLine(const std::string& text, const Ref<UIColor>& color) const {
  return alloc<NSAttributedString>()->initWithStringAttributes(
      text, NSDictionary::dictionaryWithEntries(
                {{NSFontAttributeName, decorationLabelFont()}, {NSForegroundColorAttributeName, color}}));
}

// The sign of k goes into the text and its magnitude into the colour, so -2 gives "-2 SD" in the
// colour of "+2 SD" and a pair matches.
Ref<NSAttributedString> HXUnivarStatPlotView::attributedStandardDeviationTextWithNumberOfStandardDeviations(
    NSInteger k) const {
  const long magnitude = std::labs(static_cast<long>(k));
  return legendLine(NSStringWithFormat("%s%ld SD", k >= 0 ? "+" : "-", magnitude),
                    standardDeviationColorWithIndex(magnitude));
}

// Like the other legend lines, this ends in one carriage return, which separates the lines and
// which attributedDecorationText relies on when it cuts the last character. Without a list the
// value reads 0.
Ref<NSAttributedString> HXUnivarStatPlotView::attributedMeanText() const {
  auto list = numberList();
  return legendLine(NSStringWithFormat("mean = %g\r", list ? list->mean() : 0.0), meanColor());
}

Ref<NSAttributedString> HXUnivarStatPlotView::attributedMedianText() const {
  auto list = numberList();
  return legendLine(NSStringWithFormat("median = %g\r", list ? list->median() : 0.0), medianColor());
}

Ref<NSAttributedString> HXUnivarStatPlotView::attributedStandardDeviationText() const {
  auto list = numberList();
  return legendLine(NSStringWithFormat("standard deviation = %g\r", list ? list->standardDeviation() : 0.0),
                    standardDeviationColorWithIndex(1));
}

Ref<NSAttributedString> HXUnivarStatPlotView::attributedModeText() const {
  auto list = numberList();
  const auto modes = list ? list->modeArray() : std::vector<double>{};
  std::string text;
  // A single mode 4 gives "mode = 4", modes 2 and 5 give "modes: 2, 5", and four or more give the
  // bare word "modes", which keeps the line short.
  if (modes.size() == 1) {
    text = NSStringWithFormat("mode = %g\r", modes[0]);
  } else if (modes.size() <= 3) {
    text = "modes: ";
    for (size_t i = 0; i < modes.size(); ++i) text += (i > 0 ? ", " : "") + NSStringWithFormat("%g", modes[i]);
    text += "\r";
  } else {
    text = "modes\r";
  }
  return legendLine(text, modeColor());
}

// Joins the chosen legend lines in a fixed order, for drawing and for measuring alike. Cutting the
// final carriage return matters for the height, as an empty last line could push the plot region
// down; with nothing chosen the text stays empty and nothing is cut.
Ref<NSAttributedString> HXUnivarStatPlotView::attributedDecorationText() const {
  auto text = alloc<NSMutableAttributedString>();
  text->initWithString("");
  auto settings = univarPlotSettings();
  if (settings) {
    if (settings->showMean()) text->appendAttributedString(attributedMeanText());
    if (numberOfStandardDeviationsShown() > 0) text->appendAttributedString(attributedStandardDeviationText());
    if (settings->showMedian()) text->appendAttributedString(attributedMedianText());
    if (settings->showMode()) text->appendAttributedString(attributedModeText());
  }
  // The last line's carriage return.
  if (text->length() > 0) text->deleteCharactersInRange(NSMakeRange(text->length() - 1, 1));
  return text;
}

// Later marks are painted over earlier ones, so where mean and median coincide the median's colour
// is on top; the legend comes last, above the lines. The deviations need no test here, because
// their own method returns on a count of 0.
void HXUnivarStatPlotView::drawDecorations() {
  auto settings = univarPlotSettings();
  if (!settings) return;
  CGContextSetLineWidth(UIGraphicsGetCurrentContext(), 1);
  if (settings->showMode()) drawModes();
  if (settings->showMean()) drawMean();
  if (settings->showMedian()) drawMedian();
  drawStandardDeviations();
  attributedDecorationText()->drawAtPoint(decorationTextDrawingPoint());
}

void HXUnivarStatPlotView::drawTitle() {
  const std::string title = plotTitle();
  if (title.empty()) return;
  auto text = alloc<NSAttributedString>()->initWithStringAttributes(
      title, NSDictionary::dictionaryWithEntries(
                 {{NSFontAttributeName, titleFont()}, {NSForegroundColorAttributeName, foregroundColor()}}));
  const CGSize size = text->size();
  text->drawAtPoint(CGPointMake((bounds().size.width - size.width) / 2, 0.03 * bounds().size.height));
}

void HXUnivarStatPlotView::drawDataTitle() {
  auto metadata = plotMetadata();
  if (!metadata || metadata->xAxisLabel().empty()) return;
  auto text = alloc<NSAttributedString>()->initWithStringAttributes(
      metadata->xAxisLabel(),
      NSDictionary::dictionaryWithEntries(
          {{NSFontAttributeName, dataTitleFont()}, {NSForegroundColorAttributeName, foregroundColor()}}));
  const CGSize size = text->size();
  // The bottom edge is what is fixed, at 97% of the height, so a taller label grows upwards: one
  // 20 high in a view of 400 starts at 388 - 20 = 368.
  text->drawAtPoint(CGPointMake((bounds().size.width - size.width) / 2, 0.97 * bounds().size.height - size.height));
}

void HXUnivarStatPlotView::drawNeedsDataText() {
  auto entry = plottedEntry();
  if (!entry) return;
  // The entry supplies the wording of the reason, given the index of the plotted dataset.
  HXNeedsDataText::drawExplanationInBounds(entry->unableToPlotExplanationWithDatasetIndex(iDataset()), bounds());
}

NS_REGISTER_CLASS(HXUnivarStatPlotView);
