// The statistics plots hosted straight in a window of the offscreen host, as the plot tab will show
// them: the histogram's bars, the box plot, the scatter plot with its red equation, a pinch, and a
// relaunch that finds the pinched window in the archive.
#include <gtest/gtest.h>

#include <functional>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/Token.h"
#include "Classes/statistics/HXDoublePointArray.h"
#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/HXStatPlotType.h"
#include "Classes/statistics/plots/HXBoxAndWhiskerPlotView.h"
#include "Classes/statistics/plots/HXHistogramView.h"
#include "Classes/statistics/plots/HXScatterPlotView.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "Platform/UIKit/UIViewController.h"
#include "Platform/UIKit/UIWindow.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolder.h"

namespace {

// Loads the calculator archive at launch and saves it on going to the background, as the
// application does, and shows the plot of the plotted dataset's type below the status bar.
class PlotSceneDelegate : public NSObject, public UIApplicationDelegate {
  NS_CLASS(PlotSceneDelegate, NSObject)
 public:
  std::function<void()> afterLoad;
  Ref<UIWindow> window_;
  Ref<UIView> plot;

  bool applicationDidFinishLaunchingWithOptions(const Ref<UIApplication>&, const Ref<NSObject>&) override {
    Model::m()->load();
    if (afterLoad) afterLoad();
    window_ = alloc<UIWindow>()->init();
    auto root = alloc<UIViewController>()->init();
    root->view()->setBackgroundColor(UIColor::whiteColor());
    window_->setRootViewController(root);
    showPlot();
    window_->makeKeyAndVisible();
    return true;
  }
  void applicationDidEnterBackground(const Ref<UIApplication>&) override { Model::m()->save(); }
  Ref<UIWindow> window() const override { return window_; }

  void showPlot() {
    if (plot) plot->removeFromSuperview();
    switch (Model::m()->statModel()->datasetAndFriendsForCurrentPlot()->plotType()) {
      case HXStatPlotTypeHistogram: plot = alloc<HXHistogramView>()->init(); break;
      case HXStatPlotTypeBoxAndWhisker: plot = alloc<HXBoxAndWhiskerPlotView>()->init(); break;
      default: plot = alloc<HXScatterPlotView>()->init(); break;
    }
    auto root = window_->rootViewController()->view();
    plot->setFrame(CGRectMake(0, 20, root->bounds().size.width, root->bounds().size.height - 20));
    root->addSubview(plot);
  }
};

Ref<HXStatDatasetAndFriends> entryA() { return Model::m()->statModel()->datasetAndFriendsAtIndex(0); }

void typeValues(NSInteger column, const std::vector<std::string>& values) {
  auto cells = entryA()->dataset()->columnAtIndex(column);
  for (size_t i = 0; i < values.size(); ++i) cells->datumAtIndex(i + 1)->insertToken(Token::tokenWithString(values[i]));
}

bool isBarGrey(const CGPixel& p) { return std::abs(p.r - 204) <= 6 && std::abs(p.g - 204) <= 6; }
bool isDark(const CGPixel& p) { return p.r < 100 && p.g < 100 && p.b < 100; }

struct Scene {
  Scene() {
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
    // A launch that finds no archive reads old dataset names for the rest of its run; this test
    // runs two launches in one process.
    NSKeyedUnarchiver::setClassForClassNameInEveryUnarchiver(HXStatDataset::staticClassName(),
                                                             HXStatDataset::staticClassName());
    app = std::make_shared<UIKitHostApplication>([this] {
      delegate = alloc<PlotSceneDelegate>();
      delegate->afterLoad = afterLoad;
      return delegate;
    });
  }
  void launch() {
    host = std::make_unique<OffscreenHost>(app, HostDeviceConfiguration{*HostDeviceModelNamed("phone375"), false, 1});
  }
  CGPixel pixelAt(const CGImageRef& shot, CGPoint plotPoint) {
    return CGImageGetPixel(shot, static_cast<size_t>(plotPoint.x), static_cast<size_t>(plotPoint.y + 20));
  }
  std::function<void()> afterLoad;
  Ref<PlotSceneDelegate> delegate;
  std::shared_ptr<UIKitHostApplication> app;
  std::unique_ptr<OffscreenHost> host;
};

TEST(EndToEnd, StatisticsPlotsShowTheirDataAndKeepAPinchedWindow) {
  ScratchFolder documents;
  ScopedEnvironment useDocuments("ORBITRIX_DOCUMENTS", documents.path());
  QVGraphInfo pinched;
  {
    Scene scene;
    scene.afterLoad = [] { typeValues(0, {"1", "2", "2", "3"}); };
    scene.launch();

    // The histogram: three bars, the middle one twice as tall, and the count axis's name.
    auto histogram = cast<HXHistogramView>(scene.delegate->plot);
    ASSERT_TRUE(histogram);
    // Labels made while a plot draws exist once the screen has been drawn.
    auto shot = scene.host->snapshot();
    EXPECT_TRUE(scene.host->expectText("Count"));
    const QVGraphInfo bars = histogram->graphInfo();
    auto barTop = [&](double x) {
      int y = static_cast<int>(pointYForValueY(bars, 0)) - 2;
      while (y > 0 && isBarGrey(scene.pixelAt(shot, {pointXForValueX(bars, x), double(y)}))) --y;
      return y;
    };
    const int axis = static_cast<int>(pointYForValueY(bars, 0));
    EXPECT_NEAR(axis - barTop(2.25), 2 * (axis - barTop(1.25)), 3);
    EXPECT_NEAR(barTop(3.25), barTop(1.25), 1);

    // The box plot of the same column.
    entryA()->setPlotType(HXStatPlotTypeBoxAndWhisker);
    scene.delegate->showPlot();
    scene.host->runUntilIdle();
    auto box = cast<HXBoxAndWhiskerPlotView>(scene.delegate->plot);
    shot = scene.host->snapshot();
    const QVGraphInfo boxes = box->graphInfo();
    EXPECT_TRUE(isDark(scene.pixelAt(shot, pointForValue(boxes, {2, 0.3}))));  // the median's side
    EXPECT_FALSE(scene.host->expectText("Count"));

    // The scatter plot of the columns against each other, with the least-squares line's equation.
    typeValues(1, {"2", "4", "4", "6"});
    entryA()->setPlotType(HXStatPlotTypeScatter);
    entryA()->bivarPlotState()->regressionModel()->setRegressionMode(HXRegressionDefault);
    scene.delegate->showPlot();
    ASSERT_TRUE(scene.host->runUntilIdle());
    scene.host->snapshot();
    std::string why;
    EXPECT_TRUE(scene.host->expectText("B = 2*A", &why)) << why;
    for (const auto& view : scene.host->visibleViews()) {
      if (view.text == "B = 2*A") EXPECT_EQ(view.colour, "#FF0000FF");
    }
    auto scatter = cast<HXScatterPlotView>(scene.delegate->plot);
    const QVGraphInfo before = scatter->graphInfo();

    // Spreading two fingers sideways shows less of x and keeps y.
    scene.host->pinch(100, 220, 8);
    pinched = scatter->graphInfo();
    EXPECT_LT(pinched.xMax - pinched.xMin, (before.xMax - before.xMin) / 2);
    EXPECT_DOUBLE_EQ(pinched.yMin, before.yMin);
    EXPECT_DOUBLE_EQ(pinched.yMax, before.yMax);
    scene.host->enterBackground();
  }
  {
    Scene relaunched;
    relaunched.launch();
    auto scatter = cast<HXScatterPlotView>(relaunched.delegate->plot);
    ASSERT_TRUE(scatter);
    EXPECT_EQ(scatter->graphInfo(), pinched);
    relaunched.host->snapshot();
    EXPECT_TRUE(relaunched.host->expectText("B = 2*A"));
  }
}

}  // namespace
