// The converter and the date calculator on phone375 at scale 2: a key press of the converter
// (recompute and redraw of the panes), one frame of a wheel drag, one frame of a date-picker spin,
// and one recalculation of the date difference. The frame target is that of bench/ScreenRedraw.cpp:
// under 8 ms; a date recalculation should stay under 1 ms.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "Classes/calculator/Model.h"
#include "Classes/converters/DateCalculatorModel.h"
#include "Classes/converters/dates/DateCalculatorView.h"
#include "Classes/converters/dates/DateCalculatorViewController.h"
#include "Classes/converters/units/UnitConvertViewController.h"
#include "Classes/converters/units/UnitConverterViewWithPicker.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UIDatePicker.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIWindow.h"
#include "bench/BenchFrame.h"

namespace {
const HostDeviceConfiguration kPhone{*HostDeviceModelNamed("phone375"), false, 2};

struct Screen {
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 750, 1334);
  Ref<UIWindow> window;

  Screen() {
    HostSetCurrentDevice(kPhone);
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
    CGSize size = kPhone.screenSize();
    window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, size.width, size.height));
    window->makeKeyAndVisible();
  }
  ~Screen() {
    cairo_surface_destroy(surface);
    UIApplication::sharedApplication()->resetForTesting();
  }
  void show(const Ref<UIViewController>& screen) {
    window->setRootViewController(alloc<UINavigationController>()->initWithRootViewController(screen));
    window->layoutPass();
    draw();
  }
  void draw() { drawWindowIntoSurface(window, surface, kPhone.scale); }
};

Ref<UIButton> keyTitled(const Ref<UnitConverterViewWithPicker>& converter, const std::string& title) {
  for (const auto& key : converter->keyboardButtonArray())
    if (key->currentTitle() == title) return key;
  return nullptr;
}

void BM_ConverterKeyPress(benchmark::State& state) {
  Screen screen;
  auto converter = alloc<UnitConvertViewController>()->init();
  screen.show(converter);
  auto view = converter->unitConverterView();
  auto seven = keyTitled(view, "7"), clear = keyTitled(view, "clr");
  int presses = 0;
  for (auto _ : state) {
    view->buttonPressed(++presses % 8 ? seven : clear);
    screen.window->layoutPass();
    screen.draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ConverterKeyPress)->Unit(benchmark::kMillisecond);

// One move of a finger dragging the left unit wheel, with the frame it draws.
void BM_ConverterWheelDragFrame(benchmark::State& state) {
  Screen screen;
  auto converter = alloc<UnitConvertViewController>()->init();
  screen.show(converter);
  auto picker = converter->unitConverterView()->unitPickerView();
  const CGRect onScreen = picker->convertRectToView(picker->bounds(), nullptr);
  const CGPoint start = CGPointMake(CGRectGetMidX(onScreen) + 20, CGRectGetMidY(onScreen));
  screen.window->touchBegan(1, start, 0);
  double t = 0, dy = 0;
  for (auto _ : state) {
    dy = dy > 60 ? -60 : dy + 3;
    screen.window->touchMoved(1, CGPointMake(start.x, start.y + dy), t += 0.016);
    screen.window->layoutPass();
    screen.draw();
    benchmark::ClobberMemory();
  }
  screen.window->touchEnded(1, start, t + 0.016);
}
BENCHMARK(BM_ConverterWheelDragFrame)->Unit(benchmark::kMillisecond);

// A spin of the date picker that settles on another day, with the recalculation and the frame.
void BM_DatePickerSpinFrame(benchmark::State& state) {
  Screen screen;
  auto dates = alloc<DateCalculatorViewController>()->init();
  screen.show(dates);
  auto picker = dates->datePicker();
  NSInteger day = 1;
  for (auto _ : state) {
    day = day % 28 + 1;
    picker->settleUserSpinOnYearMonthDay(2021, 3, day);
    screen.window->layoutPass();
    screen.draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_DatePickerSpinFrame)->Unit(benchmark::kMillisecond);

void BM_DateRecalculation(benchmark::State& state) {
  auto model = alloc<DateCalculatorModel>()->initWithDate(NSDate::dateWithTimeIntervalSince1970(1579046400));
  model->setDate2(NSDate::dateWithTimeIntervalSince1970(1615939200));
  auto view = alloc<DateCalculatorView>()->init();
  NSInteger type = 0;
  for (auto _ : state) {
    model->recalculateViewWithCalculationType(view, type = (type + 1) % 4);
    benchmark::DoNotOptimize(model->differenceText());
  }
}
BENCHMARK(BM_DateRecalculation)->Unit(benchmark::kMicrosecond);
}  // namespace
