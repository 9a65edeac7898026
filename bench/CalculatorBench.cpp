// The calculator screen's costs, offscreen on phone375 at scale 2:
// - a key press to its frame: one press of "2" through the dispatch, the screen's update (the
//   history reloaded, the key titles) and the redraw of what changed, with a history of 50 rows of
//   plain arithmetic (7 visible), and with 7 visible rows calling a user function, whose values
//   cannot be kept and are computed at every reload. Target: 8 ms.
// - the launch to the first idle loop, with all twelve tabs;
// - a tap on a 500-character entry (cursorIndexForPoint), and the substring widths it measures.
//   Target: 1 ms;
// - a finger moving under the loupe: one picture per change of the focus, and the move's time.
//   Target: 4 ms a move.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Classes/calculator/screen/CalculatorTableViewManager.h"
#include "Classes/calculator/screen/CalculatorView.h"
#include "Classes/calculator/screen/CalculatorViewController.h"
#include "Classes/calculator/screen/HXInteractiveLabel.h"
#include "Classes/calculator/screen/HXMagnifyingGlassView.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "bench/BenchDocuments.h"

namespace {
const HostDeviceConfiguration kPhone{*HostDeviceModelNamed("phone375"), false, 2};

std::unique_ptr<OffscreenHost> launch(Ref<OrbitrixAppDelegate>& delegate) {
  useScratchDocuments();
  UIApplication::sharedApplication()->resetForTesting();
  Model::installFreshModelForTesting();
  auto app = std::make_shared<UIKitHostApplication>([&delegate] {
    delegate = alloc<OrbitrixAppDelegate>();
    return delegate;
  });
  return std::make_unique<OffscreenHost>(app, kPhone);
}

Ref<CalculatorViewController> calculatorOf(const Ref<OrbitrixAppDelegate>& delegate) {
  return cast<CalculatorViewController>(delegate->calculatorViewController());
}

// Fills the history with rows of words, shows the newest and draws the whole screen once.
void fillHistory(OffscreenHost& host, const Ref<OrbitrixAppDelegate>& delegate,
                 const std::function<std::string(int)>& row) {
  auto history = Model::m()->history();
  for (int i = 0; i < 50; ++i)
    history->addExpressionTokenArray(alloc<ExpressionWithTokenArray>()->initWithString(row(i))->tokenArray());
  auto screen = calculatorOf(delegate);
  screen->updateDisplay();
  if (auto manager = screen->displayTableViewManager()) manager->qvScrollToEndAnimated(false);
  host.runUntilIdle();
  host.snapshot();
}

void keyPressToFrame(benchmark::State& state, const std::function<std::string(int)>& row) {
  Ref<OrbitrixAppDelegate> delegate;
  auto host = launch(delegate);
  fillHistory(*host, delegate, row);
  for (auto _ : state) {
    host->pressKey({HostKey::parameter, "2"});
    host->snapshot();
    state.PauseTiming();
    host->pressKey({HostKey::parameter, "del"});
    host->snapshot();
    state.ResumeTiming();
  }
  host.reset();
}

void BM_KeyPressToFramePlainRows(benchmark::State& state) {
  keyPressToFrame(state, [](int i) { return std::to_string(i) + " + " + std::to_string(i * 7); });
}
BENCHMARK(BM_KeyPressToFramePlainRows)->Unit(benchmark::kMillisecond);

void BM_KeyPressToFrameUserFunctionRows(benchmark::State& state) {
  keyPressToFrame(state, [](int i) {
    if (i == 0) {
      Model::m()->equations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
          0, alloc<ExpressionWithTokenArray>()->initWithString("x ^ 2 + 1"), false);
    }
    return "y1( " + std::to_string(i) + " )";
  });
}
BENCHMARK(BM_KeyPressToFrameUserFunctionRows)->Unit(benchmark::kMillisecond);

void BM_LaunchToFirstIdle(benchmark::State& state) {
  for (auto _ : state) {
    Ref<OrbitrixAppDelegate> delegate;
    auto host = launch(delegate);
    benchmark::DoNotOptimize(host.get());
    state.PauseTiming();
    host.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_LaunchToFirstIdle)->Unit(benchmark::kMillisecond);

// The entry line holding 500 characters, the label as wide as its text.
Ref<HXInteractiveLabel> longEntry(OffscreenHost& host, const Ref<OrbitrixAppDelegate>& delegate) {
  auto screen = calculatorOf(delegate);
  for (int i = 0; i < 500; ++i) screen->displayModel()->insertToken(Token::tokenWithString(std::to_string(i % 10)));
  screen->updateDisplay();
  host.runUntilIdle();
  return cast<HXInteractiveLabel>(screen->calculatorView()->currentEntryLabel());
}

void BM_TapOnA500CharacterEntry(benchmark::State& state) {
  Ref<OrbitrixAppDelegate> delegate;
  auto host = launch(delegate);
  auto label = longEntry(*host, delegate);
  CGFloat width = label->textWidth();
  std::size_t before = label->substringMeasurements(), taps = 0;
  double x = 0.37;
  for (auto _ : state) {
    benchmark::DoNotOptimize(label->cursorIndexForPoint(CGPointMake(width * x, 5)));
    x = x > 0.9 ? 0.11 : x + 0.0731;
    ++taps;
  }
  state.counters["measurementsPerTap"] = static_cast<double>(label->substringMeasurements() - before) / taps;
  host.reset();
}
BENCHMARK(BM_TapOnA500CharacterEntry)->Unit(benchmark::kMicrosecond);

void BM_FingerMoveUnderTheLoupe(benchmark::State& state) {
  Ref<OrbitrixAppDelegate> delegate;
  auto host = launch(delegate);
  for (const char* k : {"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2"})
    host->pressKey({HostKey::parameter, k});
  auto label = cast<HXInteractiveLabel>(calculatorOf(delegate)->calculatorView()->currentEntryLabel());
  CGRect frame = label->convertRectToView(label->bounds(), nullptr);
  CGFloat y = CGRectGetMidY(frame), right = CGRectGetMaxX(frame) - 2;
  host->press(CGPointMake(right, y));
  host->runFor(0.4);
  host->snapshot();
  std::size_t moves = 0;
  for (auto _ : state) {
    // Each move lands on another character: the focus changes every time.
    host->moveTo(CGPointMake(right - 8 - 7 * static_cast<CGFloat>(moves % 8), y));
    host->snapshot();
    ++moves;
  }
  auto loupe = label->magnifyingGlassView();
  state.counters["picturesPerMove"] = loupe ? static_cast<double>(loupe->imagesMade()) / moves : 0;
  host->release(CGPointMake(right, y));
  host.reset();
}
BENCHMARK(BM_FingerMoveUnderTheLoupe)->Unit(benchmark::kMillisecond);
}  // namespace
