// The graph screen's trace on phone375 at scale 2 with nine function curves that never meet: the
// labels with the intersections search (61 columns, 36 pairs, no hit within reach) beside the
// labels of plain tracing, and the whole redraw in that mode beside the redraw with trace off.
// Targets: the search at most 2 ms, the whole redraw within the 8 ms frame of ScreenRedraw.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/Token.h"
#include "Classes/graphing/GraphCanvasScene.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIWindow.h"
#include "bench/BenchFrame.h"

namespace {
const HostDeviceConfiguration kPhone{*HostDeviceModelNamed("phone375"), false, 2};

// Polynomials and trigonometric functions, each within 1 of its own offset, the offsets 3 apart.
const std::vector<std::vector<std::string>> kNineCurves = {
    {"sin(", "x", ")", "-", "1", "2"},
    {"cos(", "x", ")", "-", "9"},
    {"x", "^", "2", "/", "1", "0", "0", "-", "6"},
    {"x", "^", "3", "/", "1", "0", "0", "0", "-", "3"},
    {"sin(", "2", "x", ")"},
    {"cos(", "3", "x", ")", "+", "3"},
    {"x", "^", "2", "/", "1", "0", "0", "+", "6"},
    {"sin(", "x", ")", "cos(", "x", ")", "+", "9"},
    {"x", "^", "4", "/", "1", "0", "0", "0", "0", "+", "1", "2"},
};

struct TraceScene {
  Ref<UIWindow> window;
  Ref<CountingGraphView> canvas;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1196);

  explicit TraceScene(int traceMode) {
    HostSetCurrentDevice(kPhone);
    auto model = Model::installFreshModelForTesting();
    auto inequalities = NSMutableArray::array();
    for (int i = 0; i < 4; ++i) inequalities->addObject(alloc<InequalityTokens>()->init());
    model->setInequalityArray(inequalities);
    for (int i = 0; i < 9; ++i) {
      auto tokens = NSMutableArray::array();
      for (const auto& text : kNineCurves[i]) tokens->addObject(Token::tokenWithString(text));
      model->equations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
          i, alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens), false);
    }
    canvas = alloc<CountingGraphView>();
    canvas->initWithFrame(CGRectMake(0, 0, 375, 598));
    window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 375, 598));
    window->addSubview(canvas);
    window->layoutPass();
    canvas->readBoundsFromModel();
    canvas->setTraceMode(traceMode);
    canvas->setScreenXForTracing(187);
    draw();
  }
  ~TraceScene() { cairo_surface_destroy(surface); }
  void draw() { drawWindowIntoSurface(window, surface, 2); }
};

void traceLabels(benchmark::State& state, int traceMode) {
  TraceScene scene(traceMode);
  for (auto _ : state) scene.canvas->labelGraph();
  state.counters["tracedColumn"] = scene.canvas->screenXForTracing();
}
void traceRedraw(benchmark::State& state, int traceMode) {
  TraceScene scene(traceMode);
  const long before = scene.canvas->drawCount();
  for (auto _ : state) scene.draw();
  state.counters["drawsPerFrame"] = static_cast<double>(scene.canvas->drawCount() - before) / state.iterations();
}

void BM_GraphTraceLabelsIntersections(benchmark::State& s) { traceLabels(s, 3); }
void BM_GraphTraceLabelsJustTrace(benchmark::State& s) { traceLabels(s, 1); }
void BM_GraphTraceRedrawIntersections(benchmark::State& s) { traceRedraw(s, 3); }
void BM_GraphTraceRedrawOff(benchmark::State& s) { traceRedraw(s, 0); }
BENCHMARK(BM_GraphTraceLabelsIntersections)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphTraceLabelsJustTrace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphTraceRedrawIntersections)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GraphTraceRedrawOff)->Unit(benchmark::kMillisecond);
}  // namespace
