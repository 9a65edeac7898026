// One drawing of each statistics plot on a phone375 plot area at scale 2, against the 8 ms frame
// target of screen_redraw: a histogram and a box plot of a 10,000-value column (each drawing sorts
// and bins the column again), a scatter plot of 2,000 points with a degree-10 fit (fitted once per
// point list), and one pan step of that plot, which must not fit again. The sort and tally alone
// are reported too, to tell the computing from the drawing.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Classes/statistics/HXHistogramBinModelFixedWidth.h"
#include "Classes/statistics/HXHistogramBinTally.h"
#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXSortedNumberList.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/plots/HXBoxAndWhiskerPlotView.h"
#include "Classes/statistics/plots/HXHistogramView.h"
#include "Classes/statistics/plots/HXScatterPlotView.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIWindow.h"
#include "bench/BenchFrame.h"

namespace {
const HostDeviceConfiguration kPhone{*HostDeviceModelNamed("phone375"), false, 2};
// The plot tab's area: below the navigation bar, above the tab bar.
const CGSize kPlotArea{375, 554};

// Types the text into the cell one character per token, as the keypad does.
void typeCell(const Ref<HXStatDatasetDataColumn>& column, NSUInteger row, const std::string& text) {
  auto cell = column->datumAtIndex(row);
  for (char c : text) cell->insertToken(Token::tokenWithString(std::string(1, c)));
}

std::string decimal(long hundredths) {
  return std::to_string(hundredths / 100) + "." + std::to_string(hundredths % 100 / 10) +
         std::to_string(hundredths % 10);
}

// Dataset A: column A of 10,000 values spread over 0 to 100; columns B and C of 2,000 points.
Ref<HXStatDatasetAndFriends> fillModel() {
  HostSetCurrentDevice(kPhone);
  Model::installFreshModelForTesting();
  Model::m()->setStatModel(alloc<HXStatModel>()->init());
  auto entry = Model::m()->statModel()->datasetAndFriendsAtIndex(0);
  auto values = entry->dataset()->columnAtIndex(0);
  for (long i = 0; i < 10000; ++i) typeCell(values, static_cast<NSUInteger>(i + 1), decimal(i * 7919 % 10007));
  auto xs = entry->dataset()->columnAtIndex(1);
  auto ys = entry->dataset()->columnAtIndex(2);
  for (long i = 0; i < 2000; ++i) {
    typeCell(xs, static_cast<NSUInteger>(i + 1), decimal(i));
    typeCell(ys, static_cast<NSUInteger>(i + 1), decimal(i * 37 % 1000));
  }
  entry->bivarPlotState()->setIDataColumnX(1);
  entry->bivarPlotState()->setIDataColumnY(2);
  entry->bivarPlotState()->regressionModel()->setRegressionMode(HXRegressionPolynomial);
  entry->bivarPlotState()->regressionModel()->setPolynomialDegree(10);
  return entry;
}

struct Frame {
  explicit Frame(const Ref<UIView>& plot) : view(plot) {
    window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, kPlotArea.width, kPlotArea.height));
    window->setBackgroundColor(UIColor::whiteColor());
    view->setFrame(window->bounds());
    window->addSubview(view);
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1108);
  }
  ~Frame() { cairo_surface_destroy(surface); }
  void draw() {
    view->setNeedsDisplay();
    drawWindowIntoSurface(window, surface, kPhone.scale);
    benchmark::ClobberMemory();
  }
  Ref<UIView> view;
  Ref<UIWindow> window;
  cairo_surface_t* surface;
};

template <class View>
Ref<View> makePlot() {
  auto view = alloc<View>();
  view->init();
  return view;
}

void BM_HistogramSortAndTally(benchmark::State& state) {
  auto entry = fillModel();
  auto column = entry->dataset()->existingColumnAtIndex(0);
  for (auto _ : state) {
    auto list = alloc<HXSortedNumberList>()->initWithDataColumn(column);
    auto model = alloc<HXHistogramBinModelFixedWidth>()->initDefaultWithNumberListBinSettings(
        list, column->histogramBinSettings());
    auto tally = model->newBinTally();
    tally->tallyWithNumberList(list);
    benchmark::DoNotOptimize(tally->maxOutput());
  }
}
BENCHMARK(BM_HistogramSortAndTally)->Unit(benchmark::kMillisecond);

void BM_HistogramDrawing(benchmark::State& state) {
  fillModel();
  Frame frame(makePlot<HXHistogramView>());
  for (auto _ : state) frame.draw();
}
BENCHMARK(BM_HistogramDrawing)->Unit(benchmark::kMillisecond);

void BM_BoxPlotDrawing(benchmark::State& state) {
  fillModel();
  Frame frame(makePlot<HXBoxAndWhiskerPlotView>());
  for (auto _ : state) frame.draw();
}
BENCHMARK(BM_BoxPlotDrawing)->Unit(benchmark::kMillisecond);

// Every drawing reads the points anew and fits again, as after the data or the settings changed.
void BM_ScatterDrawingWithFit(benchmark::State& state) {
  fillModel()->setPlotType(2);
  auto scatter = makePlot<HXScatterPlotView>();
  Frame frame(scatter);
  for (auto _ : state) {
    scatter->updateAll();
    frame.draw();
  }
}
BENCHMARK(BM_ScatterDrawingWithFit)->Unit(benchmark::kMillisecond);

// A pan step redraws with the points and the fit it already has.
void BM_ScatterPanStep(benchmark::State& state) {
  fillModel()->setPlotType(2);
  auto scatter = makePlot<HXScatterPlotView>();
  Frame frame(scatter);
  frame.draw();
  float step = 3;
  for (auto _ : state) {
    scatter->moveByVector(CGPointMake(step, 0));
    step = -step;
    frame.draw();
  }
}
BENCHMARK(BM_ScatterPanStep)->Unit(benchmark::kMillisecond);

}  // namespace
