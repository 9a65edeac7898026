#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Classes/statistics/HXHistogramBinSettings.h"
#include "Classes/statistics/HXHistogramBinTally.h"
#include "Classes/statistics/HXStatDatasetUnivarPlotSettings.h"
#include "Classes/statistics/HXStatPlotType.h"
#include "Classes/statistics/plots/HXBoxAndWhiskerPlotView.h"
#include "Classes/statistics/plots/HXHistogramView.h"
#include "Platform/UIKit/PangoTextMeasurer.h"
#include "Platform/UIKit/UILabel.h"
#include "tests/Classes/statistics/plots/PlotTestSupport.h"

using namespace plot_test;

namespace {

const CGSize kPlotSize{375, 554};

template <class View>
Ref<View> makePlot() {
  auto view = alloc<View>();
  view->init();
  return view;
}

// The grey of a bar (black at alpha 0.2 on white).
bool isBarGrey(const CGPixel& p) { return nearPixel(p, 204, 204, 204, 255, 6); }
bool isDark(const CGPixel& p) { return p.r < 100 && p.g < 100 && p.b < 100; }
bool isWhite(const CGPixel& p) { return nearPixel(p, 255, 255, 255, 255, 6); }

// How many pixels of bar grey stand above the x axis in the column.
int barHeightAt(const CGContextRef& bitmap, CGFloat x, CGFloat axisY) {
  int height = 0;
  for (CGFloat y = std::floor(axisY) - 2; y > 0 && isBarGrey(pixel(bitmap, x, y)); --y) ++height;
  return height;
}

bool isNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789.-") == std::string::npos;
}

// The numbers drawn just below the axis line, left to right.
std::vector<std::string> textsBelow(const RecordingTextMeasurer& texts, CGFloat axisY) {
  std::vector<std::pair<CGFloat, std::string>> below;
  for (const auto& d : texts.drawn) {
    if (isNumber(d.text) && d.rect.origin.y > axisY && d.rect.origin.y < axisY + 30)
      below.push_back({d.rect.origin.x, d.text});
  }
  std::sort(below.begin(), below.end());
  std::vector<std::string> out;
  for (const auto& [x, text] : below) out.push_back(text);
  return out;
}

const DrawnText* legend(const RecordingTextMeasurer& texts) {
  for (const auto& d : texts.drawn) {
    if (d.rect.origin.x == 15 && d.rect.origin.y == 35) return &d;
  }
  return nullptr;
}

TEST_F(PlotTest, AHistogramOfOneTwoTwoThree) {
  ScopedRecordingTextMeasurer texts;
  typeColumn(0, {"1", "2", "2", "3"});
  plottedEntry()->univarPlotSettings()->setShowMean(true);
  auto view = makePlot<HXHistogramView>();
  auto window = windowHolding(view, kPlotSize);
  auto bitmap = render(window);

  // Unit bins of integers, each labelled at its centre.
  EXPECT_EQ(view->binTally()->description(), "1 2 1");
  const auto& first = *view->binTally()->binArray()[0];
  EXPECT_EQ(std::make_tuple(first.bottom(), first.top(), first.includesBottom(), first.includesTop()),
            std::make_tuple(1.0, 2.0, true, false));
  const QVGraphInfo info = view->graphInfo();
  const CGFloat axisY = pointYForValueY(info, 0);
  EXPECT_EQ(textsBelow(*texts, axisY), (std::vector<std::string>{"1", "2", "3"}));
  for (int k = 1; k <= 3; ++k) {
    const auto* label = texts->find(std::to_string(k));
    ASSERT_TRUE(label);
  }

  // Bars in pixels: the bar of 2 is twice as tall as those of 1 and 3, and ends where the window
  // puts its count.
  const int one = barHeightAt(bitmap, pointXForValueX(info, 1.25), axisY);
  const int two = barHeightAt(bitmap, pointXForValueX(info, 2.25), axisY);
  EXPECT_NEAR(two, axisY - pointYForValueY(info, 2) - 2, 2);
  EXPECT_NEAR(two, 2 * one, 3);
  EXPECT_NEAR(barHeightAt(bitmap, pointXForValueX(info, 3.25), axisY), one, 1);

  // The count axis: ticks 1 and 2 left of the y axis, and the turned "Count".
  std::vector<std::string> counts;
  for (const auto& d : texts->drawn) {
    if (isNumber(d.text) && d.rect.origin.x + d.rect.size.width <= pointXForValueX(info, 1) && d.rect.origin.y < axisY)
      counts.push_back(d.text);
  }
  EXPECT_EQ(counts, (std::vector<std::string>{"1", "2"}));
  ASSERT_TRUE(view->yAxisLabel());
  EXPECT_EQ(view->yAxisLabel()->text(), "Count");
  EXPECT_EQ(view->yAxisLabel()->superview(), view);
  EXPECT_EQ(view->yAxisLabel()->transform(), CGAffineTransformMake(0, -1, 1, 0, 0, 0));

  // The mean of 2 stands at the centre of its bar, in the mean's colour, with its legend line.
  const CGFloat meanX = pointXForValueX(info, 2.5);
  CGPixel best{};
  for (CGFloat x = std::floor(meanX) - 1; x <= std::floor(meanX) + 1; ++x) {
    const CGPixel p = pixel(bitmap, x, axisY - 20);
    if (p.r - p.b > best.r - best.b) best = p;
  }
  EXPECT_GE(best.r, 220) << pixelText(best);
  EXPECT_GE(best.r - best.b, 100) << pixelText(best);
  const auto* meanLegend = legend(*texts);
  ASSERT_TRUE(meanLegend);
  EXPECT_EQ(meanLegend->text, "mean = 2");
}

TEST_F(PlotTest, OnABlackBackgroundTheHistogramIsWhite) {
  Model::m()->setGraphBackgroundIsBlack(true);
  ScopedRecordingTextMeasurer texts;
  typeColumn(0, {"1", "2", "2", "3"});
  auto view = makePlot<HXHistogramView>();
  auto window = windowHolding(view, kPlotSize);
  auto bitmap = render(window);
  const QVGraphInfo info = view->graphInfo();
  // White at alpha 0.6 over black.
  EXPECT_TRUE(nearPixel(pixel(bitmap, pointXForValueX(info, 2.25), pointYForValueY(info, 1)), 153, 153, 153, 255, 3));
  EXPECT_TRUE(nearPixel(pixel(bitmap, 370, 5), 0, 0, 0, 255, 0));
  EXPECT_TRUE(view->yAxisLabel()->textColor()->isEqual(UIColor::whiteColor()));
  const auto* label = texts->find("3");
  ASSERT_TRUE(label);
  EXPECT_TRUE(label->runs[0].color->isEqual(UIColor::whiteColor()));
}

TEST_F(PlotTest, EndpointLabelsStandOnOneRowWithoutTouching) {
  {
    // With the program's fonts the twelve endpoints of width-0.2 bins all fit.
    ScopedRecordingTextMeasurer texts(std::make_shared<PangoTextMeasurer>());
    typeColumn(0, {"0.5", "1.5", "2.5"});
    auto view = makePlot<HXHistogramView>();
    auto window = windowHolding(view, kPlotSize);
    render(window);
    const CGFloat axisY = pointYForValueY(view->graphInfo(), 0);
    EXPECT_EQ(textsBelow(*texts, axisY), (std::vector<std::string>{"0.4", "0.6", "0.8", "1", "1.2", "1.4", "1.6", "1.8",
                                                                   "2", "2.2", "2.4", "2.6"}));
    EXPECT_EQ(view->decorationOffset(), 0);
  }
  // Fifty narrow bins: labels that would touch the last one drawn are left out.
  ScopedRecordingTextMeasurer texts;
  plottedEntry()->dataset()->clearAllData();
  typeColumn(0, {"0", "1"});
  auto settings = Model::m()->statModel()->binSettingsForHistogram();
  settings->setBinModelMode(1);
  settings->setBinWidth(0.02);
  auto view = makePlot<HXHistogramView>();
  auto window = windowHolding(view, kPlotSize);
  render(window);
  const CGFloat axisY = pointYForValueY(view->graphInfo(), 0);
  std::vector<CGRect> rects;
  for (const auto& d : texts->drawn) {
    if (isNumber(d.text) && d.rect.origin.y > axisY && d.rect.origin.y < axisY + 30) rects.push_back(d.rect);
  }
  ASSERT_GT(rects.size(), 3u);
  EXPECT_LT(rects.size(), 51u);
  EXPECT_EQ(texts->drawn.front().text, "0");
  for (size_t i = 1; i < rects.size(); ++i) {
    EXPECT_GE(rects[i].origin.x, rects[i - 1].origin.x + rects[i - 1].size.width + 2) << i;
  }
}

TEST_F(PlotTest, TheLegendListsTheMarksShown) {
  struct Case {
    std::vector<std::string> values;
    bool mean, median, mode;
    NSInteger deviations;
    const char* legend;
  };
  const Case cases[] = {
      {{"1", "2", "3"}, false, false, true, 0, "modes: 1, 2, 3"},
      {{"1", "2", "3", "4", "5"}, false, false, true, 0, "modes"},
      {{"2", "2", "3"}, false, false, true, 0, "mode = 2"},
      {{"1", "2", "3", "4"}, true, true, false, 1, "mean = 2.5\rstandard deviation = 1.29099\rmedian = 2.5"},
      // One value has no spread: its deviation is undefined, and written so.
      {{"4"}, true, false, false, 1, "mean = 4\rstandard deviation = -inf"},
  };
  for (const auto& c : cases) {
    Model::m()->setStatModel(alloc<HXStatModel>()->init());
    ScopedRecordingTextMeasurer texts;
    typeColumn(0, c.values);
    auto settings = plottedEntry()->univarPlotSettings();
    settings->setShowMean(c.mean);
    settings->setShowMedian(c.median);
    settings->setShowMode(c.mode);
    settings->setShowNumberOfStandardDeviations(c.deviations);
    auto view = makePlot<HXHistogramView>();
    auto window = windowHolding(view, kPlotSize);
    render(window);
    const auto* drawn = legend(*texts);
    ASSERT_TRUE(drawn) << c.legend;
    EXPECT_EQ(drawn->text, c.legend);
    // The deviation lines of a single value lie at minus infinity, and so would their labels.
    if (c.values.size() == 1) EXPECT_FALSE(texts->find("-1 SD"));
  }
}

TEST_F(PlotTest, StandardDeviationsAreMarkedOnBothSidesUpToThree) {
  struct Case {
    NSInteger asked;
    std::vector<std::string> labels;
  };
  const Case cases[] = {
      {2, {"+1 SD", "-1 SD", "+2 SD", "-2 SD"}},
      {1000, {"+1 SD", "-1 SD", "+2 SD", "-2 SD", "+3 SD", "-3 SD"}},  // as an archive may hold
      {-2, {}},
  };
  for (const auto& c : cases) {
    Model::m()->setStatModel(alloc<HXStatModel>()->init());
    ScopedRecordingTextMeasurer texts;
    typeColumn(0, {"1", "2", "3", "4", "5"});
    plottedEntry()->univarPlotSettings()->setShowNumberOfStandardDeviations(c.asked);
    auto view = makePlot<HXBoxAndWhiskerPlotView>();
    auto window = windowHolding(view, kPlotSize);
    render(window);
    std::vector<std::string> labels;
    for (const auto& text : texts->texts()) {
      if (text.find(" SD") != std::string::npos) labels.push_back(text);
    }
    EXPECT_EQ(labels, c.labels) << c.asked;
    if (c.asked == 2) {
      EXPECT_TRUE(
          texts->find("+2 SD")->runs[0].color->isEqual(HXUnivarStatPlotView::standardDeviationColorWithIndex(2)));
    }
  }
}

TEST_F(PlotTest, APlotWithNothingToDrawExplainsWhy) {
  ScopedRecordingTextMeasurer texts;
  typeColumn(0, {"1", "2"});
  auto view = makePlot<HXHistogramView>();
  auto window = windowHolding(view, kPlotSize);
  render(window);
  ASSERT_TRUE(view->yAxisLabel());

  // The data are cleared: no more "Count", and the text that says what is missing.
  plottedEntry()->clearAllData();
  view->updateAll();
  render(window);
  EXPECT_FALSE(view->yAxisLabel());
  EXPECT_TRUE(view->subviews().empty());
  EXPECT_EQ(texts->drawn.back().text.rfind("To draw a histogram, you need data!", 0), 0u) << texts->drawn.back().text;

  // A cell that does not evaluate leaves values but no bins.
  typeColumn(0, {"1", "*"});
  view->updateAll();
  render(window);
  EXPECT_EQ(texts->drawn.back().text.rfind("Not enough data in column A of dataset A to draw a histogram.", 0), 0u);
  ASSERT_EQ(texts->drawn.back().runs.size(), 3u);  // "press save" in red
  EXPECT_EQ(texts->drawn.back().runs[1].text, "press save");
  EXPECT_TRUE(texts->drawn.back().runs[1].color->isEqual(UIColor::redColor()));
}

TEST_F(PlotTest, ABoxAndWhiskerPlotOfOneToFive) {
  ScopedRecordingTextMeasurer texts;
  typeColumn(0, {"3", "1", "5", "2", "4"});
  auto view = makePlot<HXBoxAndWhiskerPlotView>();
  auto window = windowHolding(view, kPlotSize);
  auto bitmap = render(window);
  const QVGraphInfo info = view->graphInfo();
  EXPECT_FLOAT_EQ(pointXForValueX(info, 1), 40);
  EXPECT_FLOAT_EQ(pointXForValueX(info, 5), 375 - 40);
  auto at = [&](double x, double y) { return pixel(bitmap, pointXForValueX(info, x), pointYForValueY(info, y)); };
  // Box sides at the quartiles and the median, from 0.1 to 0.4; whiskers at 0.25 outside them.
  for (double side : {1.5, 3.0, 4.5}) EXPECT_TRUE(isDark(at(side, 0.3))) << side;
  for (double x : {2.25, 3.75}) {
    EXPECT_TRUE(isDark(at(x, 0.1))) << x;
    EXPECT_TRUE(isDark(at(x, 0.4))) << x;
    EXPECT_TRUE(isWhite(at(x, 0.25))) << x;
  }
  for (double x : {1.25, 4.75}) {
    EXPECT_TRUE(isDark(at(x, 0.25))) << x;
    EXPECT_TRUE(isWhite(at(x, 0.35))) << x;
  }
  EXPECT_TRUE(isWhite(at(0.9, 0.25)));
  EXPECT_EQ(textsBelow(*texts, pointYForValueY(info, 0)), (std::vector<std::string>{"1", "2", "3", "4", "5"}));
  // Each tick's label is centred under it.
  const auto* three = texts->find("3");
  ASSERT_TRUE(three);
  EXPECT_NEAR(three->rect.origin.x + three->rect.size.width / 2, pointXForValueX(info, 3), 0.5);
}

TEST_F(PlotTest, ABoxPlotOfEqualOrNearlyEqualValuesEnds) {
  struct Case {
    std::vector<std::string> values;
    std::vector<std::string> ticks;
  };
  const Case cases[] = {
      // The axis is widened by one either side of the single value.
      {{"5", "5"}, {"4", "4.5", "5", "5.5", "6"}},
      // Ticks 2e-8 apart about 1e9: indexes beyond 2^52 never step; no ticks.
      {{"1000000000", "1000000000.0000001"}, {}},
  };
  for (const auto& c : cases) {
    Model::m()->setStatModel(alloc<HXStatModel>()->init());
    ScopedRecordingTextMeasurer texts;
    typeColumn(0, c.values);
    auto view = makePlot<HXBoxAndWhiskerPlotView>();
    auto window = windowHolding(view, kPlotSize);
    render(window);
    EXPECT_EQ(textsBelow(*texts, pointYForValueY(view->graphInfo(), 0)), c.ticks);
  }
  ScopedRecordingTextMeasurer texts;
  Model::m()->setStatModel(alloc<HXStatModel>()->init());
  plottedEntry()->setPlotType(HXStatPlotTypeBoxAndWhisker);
  typeColumn(0, {"7"});
  auto view = makePlot<HXBoxAndWhiskerPlotView>();
  auto window = windowHolding(view, kPlotSize);
  render(window);
  ASSERT_FALSE(texts->drawn.empty());
  EXPECT_EQ(texts->drawn.back().text.rfind("Not enough data in column A of dataset A to draw a box & whisker plot.", 0),
            0u)
      << texts->drawn.back().text;
}

}  // namespace
