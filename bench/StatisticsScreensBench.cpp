// The dataset screen's costs on phone375 at scale 2, against the 8 ms frame target of
// screen_redraw: a key press into a dataset of 1,000 rows by 10 columns to its redrawn frame (only
// the focused cell should be drawn again), a reload after a column widens, and the grid layout of a
// 10,000-row dataset made from scratch, as opening it does (budget 100 ms).
#include <benchmark/benchmark.h>
#include <cairo.h>

#include <string>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/data/HXNumberKeyboard.h"
#include "Classes/statistics/data/HXStatDatasetCollectionViewController.h"
#include "Classes/statistics/data/HXStatDatasetCollectionViewLayout.h"
#include "Classes/statistics/data/HXStatDatasetInputView.h"
#include "Classes/statistics/data/HXStatDatasetParentViewController.h"
#include "Classes/statistics/data/HXStatsViewController.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UITableView.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVParamTextButton.h"

namespace {

void fill(const Ref<HXStatDataset>& dataset, NSUInteger rows, NSInteger columns) {
  for (NSInteger c = 0; c < columns; ++c) {
    auto column = dataset->columnAtIndex(c);
    for (NSUInteger r = 1; r <= rows; ++r)
      column->datumAtIndex(r)->insertToken(Token::tokenWithString(std::to_string((r * 7 + c) % 1000)));
  }
}

// The Data tab in a window, with dataset A open on its editing copy.
struct Scene {
  Ref<UIWindow> window;
  Ref<UINavigationController> navigation;
  Ref<HXStatDatasetParentViewController> screen;
  cairo_surface_t* surface = nullptr;
  CGRect lastDrawn = CGRectNull;

  Scene(NSUInteger rows, NSInteger columns) {
    UIScreen::configureForDevice("phone375", false, 2);
    Model::installFreshModelForTesting();
    auto application = UIApplication::sharedApplication();
    application->resetForTesting();
    application->setDelegate(alloc<OrbitrixAppDelegate>());
    Model::m()->setStatModel(alloc<HXStatModel>()->init());
    fill(Model::m()->statModel()->datasetAndFriendsAtIndex(0)->dataset(), rows, columns);
    auto data = alloc<HXStatsViewController>()->initWithNibNameBundle("", nullptr);
    navigation = alloc<UINavigationController>()->initWithRootViewController(data);
    window = alloc<UIWindow>()->init();
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    window->layoutPass();
    data->tableViewDidSelectRowAtIndexPath(data->tableView(), NSIndexPath::indexPathForRowInSection(0, 0));
    settle();
    screen = cast<HXStatDatasetParentViewController>(navigation->topViewController());
    const CGSize size = window->bounds().size;
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(size.width * 2),
                                         static_cast<int>(size.height * 2));
    draw();
  }
  ~Scene() {
    cairo_surface_destroy(surface);
    UIApplication::sharedApplication()->resetForTesting();
  }
  void settle() {
    window->layoutPass();
    NSRunLoop::mainRunLoop()->runUntilIdle();
    window->layoutPass();
  }
  // What a frame of the host draws: the area that changed.
  void draw() {
    window->layoutPass();
    lastDrawn = window->takeDirtyRect();
    if (CGRectIsNull(lastDrawn)) return;
    cairo_t* cr = cairo_create(surface);
    auto context = CGContextCreateWithCairo(cr);
    CGContextScaleCTM(context, 2, 2);
    window->renderRectInContext(context, lastDrawn);
    context.reset();
    cairo_destroy(cr);
    cairo_surface_flush(surface);
  }
  void press(const std::string& paramText) {
    for (const auto& key : screen->statDatasetInputView()->keyboardView()->buttonArray()) {
      if (key->paramText() == paramText) key->sendActionsForControlEvents(UIControlEventTouchUpInside);
    }
  }
  Ref<HXStatDatasetCollectionViewController> grid() const { return screen->statDatasetInputView()->viewController(); }
};

// "7" and "del" in turn into the first cell, each to its redrawn frame.
void BM_KeyPressIntoALargeDatasetToItsFrame(benchmark::State& state) {
  Scene scene(1000, 10);
  scene.press("→");
  scene.draw();
  bool type = true;
  for (auto _ : state) {
    scene.press(type ? "7" : "del");
    scene.draw();
    type = !type;
  }
  // The area drawn for the last key: one cell of the grid (125 × 20 points) when only it changed.
  state.counters["drawnWidth"] = scene.lastDrawn.size.width;
  state.counters["drawnHeight"] = scene.lastDrawn.size.height;
}
BENCHMARK(BM_KeyPressIntoALargeDatasetToItsFrame)->Unit(benchmark::kMillisecond);

// A column one point wider each time, reloaded and drawn.
void BM_WideningReloadToItsFrame(benchmark::State& state) {
  Scene scene(1000, 10);
  auto grid = scene.grid();
  CGFloat width = 200;
  for (auto _ : state) {
    grid->hxCollectionViewLayout()->updateWidthForColumnAtIndexWithCellContentWidth(0, width);
    grid->reloadCollectionViewAndScrollToCursor();
    scene.draw();
    width += 1;
  }
}
BENCHMARK(BM_WideningReloadToItsFrame)->Unit(benchmark::kMillisecond);

// Every cell's attributes of a 10,000-row dataset, made as the first layout makes them.
void BM_LayoutOfA10000RowDataset(benchmark::State& state) {
  UIScreen::configureForDevice("phone375", false, 2);
  Model::installFreshModelForTesting();
  auto entry = alloc<HXStatDatasetAndFriends>()->init();
  fill(entry->dataset(), 10000, 1);
  NSInteger items = 0;
  for (auto _ : state) {
    auto layout = alloc<HXStatDatasetCollectionViewLayout>()->initWithDatasetAndFriends(entry);
    layout->prepareLayout();
    items = layout->existingDisplayRows() * layout->existingDisplayColumns();
    benchmark::DoNotOptimize(layout.get());
  }
  state.counters["cells"] = static_cast<double>(items);
}
BENCHMARK(BM_LayoutOfA10000RowDataset)->Unit(benchmark::kMillisecond);

}  // namespace
