/*
 * Renders HXScatterPlotView into a bitmap and checks its dots, regression line and labels, and how
 * it keeps the visible window. The tests type columns into the plotted dataset, set the fit on
 * that dataset's plot state, put the view in a window and render it; only then do labels and graph
 * info exist to be read. Pans and zooms are written to the same plot state, so they outlive the
 * view and every view of that dataset shares them.
 */
#include "Classes/statistics/plots/HXScatterPlotView.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatPlotType.h"
#include "Platform/UIKit/UILabel.h"
#include "tests/Classes/statistics/plots/PlotTestSupport.h"

using namespace plot_test;

namespace {

const CGSize kPlotSize{375, 554};

class CountingScatterPlot : public HXScatterPlotView {
 public:
  // Shows whether the labels added during a drawing cause another one.
  int draws = 0;
  void drawRect(CGRect rect) override {
    ++draws;
    HXScatterPlotView::drawRect(rect);
  }
};

// The type parameter lets a test use a subclass, such as the counting one, with the same set-up.
template <class View = HXScatterPlotView>
Ref<View> makeScatter() {
  auto view = alloc<View>();
  view->init();
  return view;
}

// Looked up on each call, because a test may replace the whole statistics model between cases.
Ref<HXRegressionSettingsModel> regression() { return plottedEntry()->bivarPlotState()->regressionModel(); }

// The labels of the view whose text is red: regression labels.
std::vector<Ref<UILabel>> redLabels(const Ref<UIView>& view) {
  std::vector<Ref<UILabel>> labels;
  for (const auto& subview : view->subviews()) {
    // Subviews that are no labels cast to nil and are skipped; the colour separates regression
    // labels from those of the axes.
    auto label = cast<UILabel>(subview);
    if (label && label->textColor()->isEqual(UIColor::redColor())) labels.push_back(label);
  }
  return labels;
}

// Leaves some tolerance, since smoothed edges blend the red with the background.
bool isRed(const CGPixel& p) { return p.r > 200 && p.g < 80 && p.b < 80; }

TEST_F(PlotTest, AScatterPlotDrawsOnceWithOneRegressionLabel) {
  ScopedRecordingTextMeasurer texts;
  typeColumn(0, {"1", "2", "3"}, "x");
  typeColumn(1, {"2", "4", "6"}, "y");
  regression()->setRegressionMode(HXRegressionDefault);
  auto view = makeScatter<CountingScatterPlot>();
  auto window = windowHolding(view, kPlotSize);
  auto bitmap = render(window);
  // The labels added while it draws ask for no second drawing.
  EXPECT_EQ(view->draws, 1);
  EXPECT_FALSE(window->needsRedraw());

  auto labels = redLabels(view);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_EQ(labels[0]->text(), "y = 2*x");
  EXPECT_NEAR(labels[0]->frame().origin.x, 20, 1e-4);
  EXPECT_NEAR(labels[0]->frame().origin.y, 10, 1e-4);
  const size_t tickLabels = view->hashmarkLabelArray().size();
  // Makes sure there are axis labels at all, so that the comparison after the second drawing means
  // something.
  EXPECT_GT(tickLabels, 4u);

  // A dot, and the line halfway between two dots, in red.
  const QVGraphInfo info = view->graphInfo();
  EXPECT_TRUE(isRed(pixel(bitmap, pointXForValueX(info, 2), pointYForValueY(info, 4))));
  // No data point lies at (1.5, 3), midway between (1, 2) and (2, 4), so only the fitted line can
  // colour it.
  EXPECT_TRUE(isRed(pixel(bitmap, pointXForValueX(info, 1.5), pointYForValueY(info, 3))));

  // Every drawing replaces the labels of the one before.
  view->setNeedsDisplay();
  render(window, bitmap);
  EXPECT_EQ(view->draws, 2);
  EXPECT_EQ(redLabels(view).size(), 1u);
  EXPECT_EQ(view->hashmarkLabelArray().size(), tickLabels);
  // Exactly the axis labels and one regression label: leftovers from the first drawing would raise
  // the count.
  EXPECT_EQ(view->subviews().size(), tickLabels + 1);
}

TEST_F(PlotTest, TheRegressionLabelSaysWhatWasFitted) {
  struct Case {
    std::vector<std::string> xs, ys;
    NSInteger mode, degree;
    const char* label;
  };
  // The first case lies on its parabola: x = 2 gives 8 + 6 + 1 = 15. In the second, "*" is no
  // number, which leaves two points for three coefficients. An exponential cannot reach y = 0,
  // hence the undefined pair. The degree matters only for the polynomial cases.
  const Case cases[] = {
      {{"0", "1", "2"}, {"1", "6", "15"}, HXRegressionPolynomial, 2, "y = 2x^2+3x+1"},
      {{"0", "1", "2"}, {"1", "*", "7"}, HXRegressionPolynomial, 2, "y = undefined"},
      {{"0", "1"}, {"2", "2"}, HXRegressionExponential, 2, "y = 2.0000 * e^(0 x)"},
      {{"0", "1"}, {"2", "0"}, HXRegressionExponential, 2, "y = undefined * e^(undefined x)"},
      {{"4", "4"}, {"1", "2"}, HXRegressionDefault, 2, "No regression as all X values are the same."},
      {{"4"}, {"1"}, HXRegressionDefault, 2, "You need at least two points for regression."},
      {{"1", "2"}, {"1", "2"}, HXRegressionNone, 2, ""},
  };
  for (const auto& c : cases) {
    Model::m()->setStatModel(alloc<HXStatModel>()->init());
    typeColumn(0, c.xs, "x");
    typeColumn(1, c.ys, "y");
    regression()->setRegressionMode(c.mode);
    regression()->setPolynomialDegree(c.degree);
    auto view = makeScatter();
    auto window = windowHolding(view, kPlotSize);
    render(window);
    auto labels = redLabels(view);
    // Even without a regression there is one label, with empty text.
    ASSERT_EQ(labels.size(), 1u) << c.label;
    EXPECT_EQ(labels[0]->text(), c.label);
  }
}

TEST_F(PlotTest, WithoutPointsTheScatterPlotExplainsAndKeepsNoLabels) {
  ScopedRecordingTextMeasurer texts;
  typeColumn(0, {"1", "2"}, "x");
  typeColumn(1, {"3", "4"});
  plottedEntry()->setPlotType(HXStatPlotTypeScatter);
  regression()->setRegressionMode(HXRegressionDefault);
  auto view = makeScatter();
  auto window = windowHolding(view, kPlotSize);
  render(window);
  // Labels must exist first, or their absence at the end would prove nothing.
  ASSERT_FALSE(view->subviews().empty());

  // The y column is emptied below its name.
  plottedEntry()->dataset()->existingColumnAtIndex(1)->resetExistingDatumAtIndex(1);
  plottedEntry()->dataset()->existingColumnAtIndex(1)->resetExistingDatumAtIndex(2);
  plottedEntry()->dataset()->existingColumnAtIndex(1)->purgeEmptyData();
  // The data was changed behind the view's back, so it has to be told before the next drawing.
  view->updateAll();
  render(window);
  EXPECT_TRUE(view->subviews().empty());
  // The message is drawn as text, not added as a label. The first column appears by its typed
  // name; the second has none and appears as B.
  EXPECT_EQ(texts->drawn.back().text, "No valid (x, y) pairs in columns x and B.");
}

TEST_F(PlotTest, PansAndZoomsLiveInTheDatasetsState) {
  typeColumn(0, {"0", "12"});
  typeColumn(1, {"0", "24"});
  auto view = makeScatter();
  auto window = windowHolding(view, kPlotSize);
  render(window);
  const QVGraphInfo first = view->graphInfo();
  // Rendering has stored the window fitted to the data in the dataset's state.
  EXPECT_EQ(plottedEntry()->bivarPlotState()->cacheGraphInfo(), first);

  view->moveByVector(CGPointMake(375, 0));  // one width to the right
  const QVGraphInfo moved = view->graphInfo();
  EXPECT_NEAR(moved.xMin, first.xMax, 1e-5);
  view->zoomByXFactorYFactor(0.5, 1);
  const QVGraphInfo zoomed = view->graphInfo();
  EXPECT_NEAR(zoomed.xMax - zoomed.xMin, (moved.xMax - moved.xMin) / 2, 1e-5);
  EXPECT_EQ(zoomed.yMin, moved.yMin);

  // The next view of the same state (the tab shown again) shows the same window.
  auto again = makeScatter();
  windowHolding(again, kPlotSize);
  // Not rendered yet: the window comes from the stored state and not from fitting the data again.
  EXPECT_EQ(again->graphInfo(), zoomed);

  // A zoom out to infinity is not kept; nor is any window no mapping can divide by.
  view->zoomByXFactorYFactor(std::numeric_limits<double>::infinity(), 1);
  EXPECT_EQ(view->graphInfo(), zoomed);
  plottedEntry()->bivarPlotState()->setCacheGraphInfo(makeGraphInfo(375, 554, 3, 3, 0, 1));  // as an archive may hold
  // A stored window whose x range runs from 3 to 3 has no width, so the view falls back to the one
  // fitted to the data.
  EXPECT_EQ(view->graphInfo(), first);

  // With the same-scale setting a zoom keeps one unit equally long on both axes.
  Model::m()->setSameScaleXAndY(true);
  view->zoomByXFactorYFactor(0.5, 1);
  const QVGraphInfo equal = view->graphInfo();
  // Compares units per point on both axes, although the zoom asked for a change in x alone.
  EXPECT_NEAR((equal.xMax - equal.xMin) / 375, (equal.yMax - equal.yMin) / 554, 1e-6);
}

TEST_F(PlotTest, AScatterPlotOfNoSizeDrawsAndMovesNothing) {
  typeColumn(0, {"0", "12"});
  typeColumn(1, {"0", "24"});
  auto view = makeScatter();
  auto window = windowHolding(view, kPlotSize);
  // Narrowed before the first rendering, while no window is stored yet; a rendering at full size
  // would have stored one, and the last check could not hold.
  view->setFrame(CGRectMake(0, 0, 0, 554));
  render(window);
  EXPECT_TRUE(view->subviews().empty());
  view->moveByVector(CGPointMake(10, 10));
  view->zoomByXFactorYFactor(0.5, 0.5);
  // With a width of 0 points cannot be converted to values, so neither the pan nor the zoom may
  // store a window.
  EXPECT_TRUE(graphInfoIsZero(plottedEntry()->bivarPlotState()->cacheGraphInfo()));
}

}  // namespace
