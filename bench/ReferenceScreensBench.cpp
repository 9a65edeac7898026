// The catalogue and reference screens on phone375 at scale 2, measured with Pango: opening the
// "Functions" catalogue (reading, trimming and expanding it) up to its first drawn frame, the
// Reference tab's list up to its first frame (every row's title and hint measured), and one html
// part of a reference entry loaded and measured. The targets: 16 ms for each screen, 50 ms for the
// page.
#include <benchmark/benchmark.h>
#include <cairo.h>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/catalogues/FunctionSelectViewController.h"
#include "Classes/calculator/reference/FormulaViewController.h"
#include "Classes/calculator/reference/LookupViewController.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"
#include "bench/BenchFrame.h"

namespace {
const HostDeviceConfiguration kPhone{*HostDeviceModelNamed("phone375"), false, 2};

// A window with a navigation controller, drawn at the phone's scale.
struct Screen {
  Ref<UIWindow> window;
  Ref<UINavigationController> navigation;
  cairo_surface_t* surface = nullptr;

  Screen() {
    HostSetCurrentDevice(kPhone);
    UIScreen::configureForDevice("phone375", false, 2);
    Model::installFreshModelForTesting();
    const CGSize size = kPhone.screenSize();
    window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, size.width, size.height));
    window->setBackgroundColor(UIColor::whiteColor());
    navigation = alloc<UINavigationController>()->initWithRootViewController(alloc<UIViewController>()->init());
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width * kPhone.scale),
                                         static_cast<int>(size.height * kPhone.scale));
  }
  ~Screen() { cairo_surface_destroy(surface); }

  void drawFrame() {
    window->layoutPass();
    drawWindowIntoSurface(window, surface, kPhone.scale);
  }
};

void BM_OpenFunctionsCatalogueToItsFirstFrame(benchmark::State& state) {
  Screen screen;
  auto opener = screen.navigation->topViewController();
  for (auto _ : state) {
    auto catalogue = alloc<FunctionSelectViewController>()
                         ->initWithFunctionListNameAvailableVariablesLocalMetRequirementsFsvcDelegate(
                             "Functions", {"x"}, std::nullopt, opener);
    screen.navigation->pushViewControllerAnimated(catalogue, false);
    screen.drawFrame();
    state.PauseTiming();
    screen.navigation->popToRootViewControllerAnimated(false);
    screen.window->layoutPass();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_OpenFunctionsCatalogueToItsFirstFrame)->Unit(benchmark::kMillisecond);

void BM_ReferenceListToItsFirstFrame(benchmark::State& state) {
  Screen screen;
  for (auto _ : state) {
    auto list = alloc<LookupViewController>()->initWithObject(NSString::stringWithString("Formula List"));
    screen.navigation->pushViewControllerAnimated(list, false);
    screen.drawFrame();
    state.PauseTiming();
    screen.navigation->popToRootViewControllerAnimated(false);
    screen.window->layoutPass();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReferenceListToItsFirstFrame)->Unit(benchmark::kMillisecond);

void BM_HtmlPartLoadedAndMeasured(benchmark::State& state) {
  Screen screen;
  CGFloat height = 0;
  for (auto _ : state) {
    auto entry = alloc<FormulaViewController>()->initWithPartNames("Function Catalogues.html");
    screen.navigation->pushViewControllerAnimated(entry, false);
    screen.window->layoutPass();               // asks for the part: the page starts loading
    NSRunLoop::mainRunLoop()->runUntilIdle();  // loads, measures and records its height
    height = entry->explanationCellHeights().at(0);
    state.PauseTiming();
    screen.navigation->popToRootViewControllerAnimated(false);
    screen.window->layoutPass();
    state.ResumeTiming();
  }
  state.counters["pageHeight"] = height;
}
BENCHMARK(BM_HtmlPartLoadedAndMeasured)->Unit(benchmark::kMillisecond);

}  // namespace
