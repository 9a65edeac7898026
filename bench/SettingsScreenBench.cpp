// Opening the Settings tab on phone375 at scale 2, up to its first frame: the screen made, its table
// reloaded with a new cell per visible row read from the model, laid out and drawn; and a scroll by
// one screen, which makes the cells of the rows that come into view. The target is that of
// bench/ScreenRedraw.cpp: under 8 ms a frame.
#include <benchmark/benchmark.h>

#include "Classes/calculator/settings/SettingsViewController.h"
#include "Platform/UIKit/UINavigationController.h"
#include "bench/BenchPhoneScreen.h"

namespace {
struct Screen : BenchPhoneScreen {
  Ref<SettingsViewController> open() {
    auto settings = alloc<SettingsViewController>()->init();
    window->setRootViewController(alloc<UINavigationController>()->initWithRootViewController(settings));
    window->layoutPass();
    return settings;
  }
};

void BM_OpenSettingsToTheFirstFrame(benchmark::State& state) {
  Screen screen;
  std::size_t cells = 0;
  for (auto _ : state) {
    auto settings = screen.open();
    screen.draw();
    cells = settings->settingsTableView()->visibleCells().size();
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = static_cast<double>(cells);
}
BENCHMARK(BM_OpenSettingsToTheFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ScrollSettingsByOneScreen(benchmark::State& state) {
  Screen screen;
  auto settings = screen.open();
  auto table = settings->settingsTableView();
  const CGFloat page = table->bounds().size.height;
  bool down = false;
  for (auto _ : state) {
    down = !down;
    table->setContentOffset(CGPointMake(0, down ? page : 0));
    screen.window->layoutPass();
    screen.draw();
    benchmark::ClobberMemory();
  }
  state.counters["cells"] = static_cast<double>(table->visibleCells().size());
}
BENCHMARK(BM_ScrollSettingsByOneScreen)->Unit(benchmark::kMillisecond);
}  // namespace
