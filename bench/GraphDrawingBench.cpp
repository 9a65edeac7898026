// The cost of drawing graphs: one function curve on a canvas 1000 points wide (only evaluation,
// the realness test and the mapping: no context), a whole phone graph of ten curves at scale 2,
// level curves, shading, parametric and polar curves, and the few cases the curve budget bounds.
// Targets: one curve at most 0.1 ms with no heap allocation per column; ten curves at most 8 ms a
// frame; one implicit circle at most 4 ms on either evaluation path. The rest is reported.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <atomic>
#include <cstdlib>
#include <new>
#include <numbers>
#include <string>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/Token.h"
#include "Classes/graphing/EquationColors.h"
#include "Classes/graphing/GraphMetaData.h"
#include "Classes/graphing/GraphView.h"
#include "Classes/graphing/ImplicitCurvePlotter.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UIWindow.h"

// Every heap allocation of the program, so that a benchmark can say how many one call made.
namespace {
// The count starts at zero before any constructor of a global can allocate, and it is atomic
// because operator new may run on any thread. It grows for the whole program, the benchmark
// library included, so a reader takes the difference of two readings placed tightly around the
// call it measures.
std::atomic<long> allocations{0};
}
// Replacing the global operator also catches array allocations, whose default form calls this one.
// Memory that a C library takes straight from malloc is not counted. A request for 0 bytes asks
// for 1, since malloc(0) may return null, which would be taken here for exhausted memory.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
// Both forms must use free, because the replaced operator new takes its memory from malloc. The
// sized form ignores the size.
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

const HostDeviceConfiguration kPhone{*HostDeviceModelNamed("phone375"), false, 2};

// Each text becomes one token, so a function name carries its opening parenthesis ("sin(") and a
// number is given digit by digit ("1", "0" for 10).
Ref<ExpressionWithTokenArray> entry(const std::vector<std::string>& texts) {
  auto tokens = NSMutableArray::array();
  for (const auto& text : texts) tokens->addObject(Token::tokenWithString(text));
  return alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens);
}
Ref<Expression> parse(const std::vector<std::string>& texts) { return entry(texts)->expression(); }

// Forwards to an expression and counts its evaluations, the domain searches' included.
class CountingExpression : public Expression {
  NS_CLASS(CountingExpression, Expression)
 public:
  // Must be set before the first evaluation or graphability test, as both are forwarded without a
  // check.
  Ref<Expression> inner;
  // Mutable because evaluation is const. The benchmark resets it, so it can hold the count of a
  // single curve.
  mutable long evaluations = 0;
  ComplexDouble treeValueWithVariableValue(ComplexDouble x) const override {
    ++evaluations;
    return inner->valueWithVariableValue(x);
  }
  bool isGraphable() const override { return inner->isGraphable(); }
};

// Installs a new shared model, so that settings and equations of an earlier benchmark do not carry
// over. Callers change the returned model afterwards, since a second call would replace it.
Ref<Model> freshModel() {
  HostSetCurrentDevice(kPhone);
  auto model = Model::installFreshModelForTesting();
  auto inequalities = NSMutableArray::array();
  for (int i = 0; i < 4; ++i) inequalities->addObject(alloc<InequalityTokens>()->init());
  model->setInequalityArray(inequalities);
  return model;
}

// The canvas belongs to no window; callers invoke its graph methods directly, with the axis limits
// fixed here.
Ref<GraphView> canvasOf(CGFloat w, CGFloat h, double xMin, double xMax, double yMin, double yMax) {
  auto canvas = alloc<GraphView>()->initWithFrame(CGRectMake(0, 0, w, h));
  canvas->setGraphBounds(xMin, xMax, yMin, yMax);
  return canvas;
}

// Sizes are in points: 375 by 598 at scale 2 gives 750 by 1196 pixels, fractions being cut off.
// The null data and zero row length leave the memory and its layout to CoreGraphics, and the
// scaled matrix lets callers go on drawing in points.
CGContextRef bitmapOf(CGFloat w, CGFloat h, CGFloat scale) {
  auto c = CGBitmapContextCreate(nullptr, static_cast<size_t>(w * scale), static_cast<size_t>(h * scale), 8, 0,
                                 CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedFirst);
  CGContextScaleCTM(c, scale, scale);
  return c;
}

// --- One curve: 1000 columns, no context ---

void oneCurve(benchmark::State& state, const std::vector<std::string>& tokens, double yMin, double yMax) {
  freshModel();
  auto canvas = canvasOf(1000, 600, -5, 5, yMin, yMax);
  auto expression = parse(tokens);
  // One record serves every iteration, so that making it is not counted among the curve's
  // allocations.
  auto metadata = alloc<GraphMetaData>();
  canvas->graphExpressionWithMetadata(expression, metadata);  // warm any caches
  long made = 0;
  for (auto _ : state) {
    // Read inside the loop, so that whatever the library allocates between iterations stays out of
    // the sum.
    const long before = allocations;
    canvas->graphExpressionWithMetadata(expression, metadata);
    made += allocations - before;
  }
  // An average over all iterations: a single allocation in 1000 runs shows as 0.001, not as 0.
  state.counters["allocationsPerCurve"] = static_cast<double>(made) / state.iterations();
  state.counters["graphed"] = metadata->wasGraphed();
}
void BM_OneCurveTrigExp(benchmark::State& state) {
  // On -5 to 5 the exponential peaks at the left edge, e^(5/3) ≈ 5.3, and the product of sine and
  // cosine adds at most 1 in magnitude, so the curve stays inside -10 to 10.
  oneCurve(state, {"sin(", "x", ")", "cos(", "2", "x", ")", "+", "e", "^", "(", "-", "x", "/", "3", ")"}, -10, 10);
}
void BM_OneCurveCubic(benchmark::State& state) {
  // The cubic runs from -437 at x = -5 to 323 at x = 5, hence the limits of ±500: no column falls
  // outside the window.
  oneCurve(state, {"3", "x", "^", "3", "-", "2", "x", "^", "2", "+", "x", "-", "7"}, -500, 500);
}
BENCHMARK(BM_OneCurveTrigExp)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OneCurveCubic)->Unit(benchmark::kMicrosecond);

// --- A whole phone graph ---

const std::vector<std::vector<std::string>> kTenCurves = {
    {"sin(", "x", ")"}, {"cos(", "x", ")"},           {"x", "^", "2"},    {"x", "^", "3", "/", "1", "0"},
    {"1", "/", "x"},    {"sqrt(", "x", ")"},          {"tan(", "x", ")"}, {"e", "^", "(", "x", "/", "5", ")"},
    {"ln(", "x", ")"},  {"5", "sin(", "3", "x", ")"},
};

// A canvas that draws one curve more than a function graph holds, in colour 0.
class TenCurveGraphView : public GraphView {
  NS_CLASS(TenCurveGraphView, GraphView)
 public:
  Ref<Expression> tenth;
  // Kept with the canvas, so that a frame does not pay for a new record.
  Ref<GraphMetaData> tenthRecord = alloc<GraphMetaData>();
  // Drawing the extra curve from this override places it inside the canvas's own drawing, where
  // context() is the frame's context. The stroke colour is set here because this curve is not
  // among the model's equations.
  void labelGraph() override {
    auto red = equationColor(0)->CGColor();
    CGContextSetStrokeColorWithColor(context(), red);
    graphExpressionWithMetadata(tenth, tenthRecord);
  }
};

void phoneFrame(benchmark::State& state, bool tenth) {
  auto model = freshModel();
  // Slots 0 to 8 of the model take the first nine curves; the tenth goes to the canvas itself.
  for (int i = 0; i < 9; ++i)
    model->equations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(i, entry(kTenCurves[i]), false);
  auto canvas = alloc<TenCurveGraphView>();
  canvas->initWithFrame(CGRectMake(0, 0, 375, 598));
  if (tenth) canvas->tenth = parse(kTenCurves[9]);
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 375, 598));
  window->addSubview(canvas);
  // Laying out before the loop keeps the layout out of the frame time.
  window->layoutPass();
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1196);
  for (auto _ : state) {
    // A new cairo context per frame starts from an unscaled matrix. With one context kept across
    // frames, the scaling by 2 below would compound to 4, 8 and so on.
    cairo_t* cr = cairo_create(surface);
    auto context = CGContextCreateWithCairo(cr);
    CGContextScaleCTM(context, 2, 2);
    window->renderRectInContext(context, window->bounds());
    cairo_destroy(cr);
    // Finishes any pending drawing, so that its cost falls within the measured frame.
    cairo_surface_flush(surface);
    benchmark::ClobberMemory();
  }
  state.counters["labels"] = static_cast<double>(canvas->hashmarkLabelArray().size());
  cairo_surface_destroy(surface);
}
void BM_PhoneFrameTenCurves(benchmark::State& state) { phoneFrame(state, true); }
void BM_PhoneFrameNineCurves(benchmark::State& state) { phoneFrame(state, false); }
BENCHMARK(BM_PhoneFrameTenCurves)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PhoneFrameNineCurves)->Unit(benchmark::kMillisecond);

// --- Implicit curves ---

void implicitCurve(benchmark::State& state, const std::vector<std::string>& tokens, int multiplier) {
  freshModel();
  const QVGraphInfo window = makeGraphInfo(375, 598, -10, 10, -10, 10);
  auto f = parse(tokens);
  auto context = bitmapOf(375, 598, 1);
  long samples = 0, leaves = 0;
  for (auto _ : state) {
    // Drops the path left by the previous iteration, so that each plot starts from an empty one.
    CGContextBeginPath(context);
    ImplicitCurvePlotter plotter(context, window, f, nullptr, true);
    plotter.plot(30 * multiplier, 30 * multiplier);
    // Assigned, not summed: the counters describe the last plot alone.
    samples = plotter.sampleCount(), leaves = plotter.leafCount();
  }
  state.counters["samples"] = static_cast<double>(samples);
  state.counters["leaves"] = static_cast<double>(leaves);
}
void BM_ImplicitCirclePolynomial(benchmark::State& state) {
  implicitCurve(state, {"x", "^", "2", "+", "y", "^", "2", "-", "4"}, 1);
}
void BM_ImplicitCircleTree(benchmark::State& state) {
  // For real x, abs(x)^2 equals x^2, so this is the same circle of radius 2 as the polynomial's,
  // written so as to take the other evaluation path.
  implicitCurve(state, {"abs(", "x", ")", "^", "2", "+", "y", "^", "2", "-", "4"}, 1);
}
void BM_ImplicitCircleVerySlow(benchmark::State& state) {
  implicitCurve(state, {"x", "^", "2", "+", "y", "^", "2", "-", "4"}, 5);
}
void BM_ImplicitSinPlusSin(benchmark::State& state) {
  // The zero set is two families of parallel lines, y = -x + 2πk and y = x + π + 2πk, which cross
  // all over the window.
  implicitCurve(state, {"sin(", "x", ")", "+", "sin(", "y", ")"}, 1);
}
BENCHMARK(BM_ImplicitCirclePolynomial)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplicitCircleTree)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplicitCircleVerySlow)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImplicitSinPlusSin)->Unit(benchmark::kMillisecond);

// --- Shading ---

void shading(benchmark::State& state, const std::vector<std::string>& right, bool tablet, bool black, bool boundaries,
             const std::vector<std::string>& left = {"y"}) {
  auto model = freshModel();
  model->setGraphBackgroundIsBlack(black);
  model->setDrawInequalityBoundaries(boundaries);
  const CGFloat w = tablet ? 768 : 375, h = tablet ? 955 : 598;
  auto canvas = canvasOf(w, h, -10, 10, -10, 10);
  auto inequality = alloc<InequalityTokens>()->initWithLeftRightType(entry(left), entry(right), 1);
  auto expression = inequality->expression();
  auto context = bitmapOf(w, h, 2);
  // Without a window's drawing pass, the canvas needs a current context from the UIKit stack. The
  // pop after the loop must match, or later benchmarks would find this context still current.
  UIGraphicsPushContext(context);
  for (auto _ : state) canvas->graphInequalityAtIndexWithMetadata(expression, 0, nullptr);
  UIGraphicsPopContext();
}
const std::vector<std::string> kParabola = {"x", "^", "2"}, kSine = {"sin(", "x", ")"};
void BM_ShadeParabolaPhoneWhite(benchmark::State& s) { shading(s, kParabola, false, false, true); }
void BM_ShadeParabolaPhoneBlack(benchmark::State& s) { shading(s, kParabola, false, true, true); }
void BM_ShadeParabolaTabletWhite(benchmark::State& s) { shading(s, kParabola, true, false, true); }
void BM_ShadeParabolaTabletBlack(benchmark::State& s) { shading(s, kParabola, true, true, true); }
void BM_ShadeSinePhoneWhite(benchmark::State& s) { shading(s, kSine, false, false, true); }
void BM_ShadeSinePhoneBlack(benchmark::State& s) { shading(s, kSine, false, true, true); }
void BM_ShadeSineTabletWhite(benchmark::State& s) { shading(s, kSine, true, false, true); }
void BM_ShadeSineTabletBlack(benchmark::State& s) { shading(s, kSine, true, true, true); }
// The product sin(10x)·sin(10y) is zero wherever x or y is a multiple of π/10 ≈ 0.314. Between -10
// and 10 that makes 63 vertical and 63 horizontal boundary lines, which the two benchmarks below
// draw and leave out.
const std::vector<std::string> kEggCrate = {"sin(", "1", "0", "x", ")", "sin(", "1", "0", "y", ")"};
void BM_ShadeEggCrateWithBoundaries(benchmark::State& s) { shading(s, {"0"}, false, false, true, kEggCrate); }
void BM_ShadeEggCrateAlone(benchmark::State& s) { shading(s, {"0"}, false, false, false, kEggCrate); }
BENCHMARK(BM_ShadeParabolaPhoneWhite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeParabolaPhoneBlack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeParabolaTabletWhite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeParabolaTabletBlack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeSinePhoneWhite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeSinePhoneBlack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeSineTabletWhite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeSineTabletBlack)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeEggCrateWithBoundaries)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShadeEggCrateAlone)->Unit(benchmark::kMillisecond);

// --- Parametric and polar curves, drawn on the phone at scale 1 ---

void parametric(benchmark::State& state, int samples) {
  auto model = freshModel();
  model->setNSamplesForParametricGraph(samples);
  model->setTStartForParametricGraph(0);
  // Over a full turn of t, cos(3t) and sin(2t) both return to their start, so the curve closes;
  // its amplitude of 5 keeps it inside the window.
  model->setTEndForParametricGraph(2 * std::numbers::pi);
  auto canvas = canvasOf(375, 598, -10, 10, -10, 10);
  auto x = parse({"5", "cos(", "3", "t", ")"}), y = parse({"5", "sin(", "2", "t", ")"});
  auto context = bitmapOf(375, 598, 1);
  UIGraphicsPushContext(context);
  for (auto _ : state) canvas->graphParametricallyWithMetadata(x, y, alloc<GraphMetaData>());
  UIGraphicsPopContext();
}
void BM_Parametric1001(benchmark::State& s) { parametric(s, 1001); }
void BM_Parametric1000001(benchmark::State& s) { parametric(s, 1000001); }
BENCHMARK(BM_Parametric1001)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Parametric1000001)->Unit(benchmark::kMillisecond);

void BM_PolarSpiralTenTurns(benchmark::State& state) {
  auto model = freshModel();
  // Ten turns end at 20π ≈ 62.8, and as the radius equals the angle, limits of ±70 hold the whole
  // spiral.
  model->setThetaEndForPolarGraph(20 * std::numbers::pi);
  auto canvas = canvasOf(375, 598, -70, 70, -70, 70);
  auto r = parse({"θ"});
  auto context = bitmapOf(375, 598, 1);
  UIGraphicsPushContext(context);
  for (auto _ : state) canvas->graphPolarWithMetadata(r, alloc<GraphMetaData>());
  UIGraphicsPopContext();
}
BENCHMARK(BM_PolarSpiralTenTurns)->Unit(benchmark::kMillisecond);

// --- What the budget and the domain search cost ---

void BM_SquareRootWithItsDomainEdge(benchmark::State& state) {
  freshModel();
  // The right limit is about 10.063, which puts x = 0 at 3190/6400 of the width, about 186.9 of
  // 375 points. The root's domain edge therefore lies between whole points.
  auto canvas = canvasOf(375, 598, -10, 3210.0 / 319.0, -10, 10);
  auto counted = alloc<CountingExpression>();
  counted->inner = parse({"sqrt(", "x", ")"});
  for (auto _ : state) {
    // Reset for each curve, so the counter reports the evaluations of one curve and not of the
    // whole run.
    counted->evaluations = 0;
    canvas->graphExpressionWithMetadata(counted, alloc<GraphMetaData>());
  }
  state.counters["evaluations"] = static_cast<double>(counted->evaluations);
}
BENCHMARK(BM_SquareRootWithItsDomainEdge)->Unit(benchmark::kMicrosecond);

void BM_NoisyCurveMeetsItsBudget(benchmark::State& state) {
  freshModel();
  auto canvas = canvasOf(375, 598, -10, 3210.0 / 319.0, -10, 10);
  auto noisy = parse({"rand(", "2", "1", ")", "-", "1", "0"});
  auto context = bitmapOf(375, 598, 2);
  UIGraphicsPushContext(context);
  for (auto _ : state) canvas->graphExpressionWithMetadata(noisy, alloc<GraphMetaData>());
  UIGraphicsPopContext();
}
// The fixed count of 3 stops the library from choosing its own number of iterations to fill its
// minimum time.
BENCHMARK(BM_NoisyCurveMeetsItsBudget)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
