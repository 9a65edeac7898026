// The statistics screens in the running application, offscreen on a phone375: the Data tab with its
// graph-type picker, the dataset screen with its grid and keypad, the plot tab with its settings and
// regression screens, and a relaunch that keeps what was saved.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/HXStatPlotType.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Host/OffscreenHost.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIKitHostApplication.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/ScratchFolder.h"

namespace {

struct StatisticsScene {
  StatisticsScene() {
    UIApplication::sharedApplication()->resetForTesting();
    Model::installFreshModelForTesting();
    // A launch that finds no archive reads old dataset names for the rest of its run; the test
    // launches twice in one process.
    NSKeyedUnarchiver::setClassForClassNameInEveryUnarchiver(HXStatDataset::staticClassName(),
                                                             HXStatDataset::staticClassName());
    app = std::make_shared<UIKitHostApplication>([this] {
      delegate = alloc<OrbitrixAppDelegate>();
      return delegate;
    });
    host = std::make_unique<OffscreenHost>(app, HostDeviceConfiguration{*HostDeviceModelNamed("phone375"), false, 2});
  }
  ~StatisticsScene() { UIApplication::sharedApplication()->resetForTesting(); }

  void tap(const std::string& text, std::optional<size_t> index = std::nullopt) {
    std::string why;
    EXPECT_TRUE(host->tapText(text, index, &why)) << why;
  }
  void keys(const std::vector<std::string>& texts) {
    for (const auto& text : texts) EXPECT_TRUE(host->pressKey({HostKey::parameter, text})) << text;
  }
  bool shows(const std::string& text) { return host->expectText(text); }
  // The statistics graph type, on the Data tab.
  void showDataTab() {
    Model::m()->setGraphType(Model::kStatisticsGraph);
    host->runUntilIdle();
    tap("Data");
  }
  // The left edges of the grid's columns, from their header cells in view.
  std::vector<CGFloat> columnLefts() {
    std::vector<CGFloat> lefts;
    for (const auto& view : host->visibleViews()) {
      if (view.className == "HXStatHeaderCell") lefts.push_back(view.frame.origin.x);
    }
    std::sort(lefts.begin(), lefts.end());
    return lefts;
  }
  std::string snapshot(const std::string& name) {
    const std::string path = std::string(ORBITRIX_BINARY_DIR) + "/statistics-" + name + ".png";
    EXPECT_TRUE(host->writeSnapshotPNG(path));
    return path;
  }

  Ref<OrbitrixAppDelegate> delegate;
  std::shared_ptr<UIKitHostApplication> app;
  std::unique_ptr<OffscreenHost> host;
};

Ref<HXStatDatasetAndFriends> committedEntry(NSInteger i) {
  return Model::m()->statModel()->datasetAndFriendsAtIndex(i);
}

}  // namespace

TEST(EndToEnd, StatisticsDataIsTypedIntoTheGridSavedPlottedAndKeptAcrossALaunch) {
  ScratchFolder documents;
  ScopedEnvironment useDocuments("ORBITRIX_DOCUMENTS", documents.path());
  {
    StatisticsScene scene;
    scene.showDataTab();
    for (const char* row : {"Dataset A", "Dataset B", "Dataset E", "Dataset J"}) EXPECT_TRUE(scene.shows(row)) << row;

    scene.tap("Dataset A");
    EXPECT_TRUE(scene.shows("‹ Cancel"));
    EXPECT_TRUE(scene.shows("Clear All"));
    scene.keys({"1", "↓", "2", "↓", "3", "↓"});
    EXPECT_TRUE(scene.shows("3"));
    const auto before = scene.columnLefts();
    ASSERT_GE(before.size(), 3u);
    EXPECT_EQ(before[1], 125);
    scene.keys({"1", "2", "3", "4", "5", "6", "7", "8", "9", "0", "1", "2"});
    EXPECT_TRUE(scene.shows("123456789012"));
    const auto after = scene.columnLefts();
    ASSERT_GE(after.size(), 3u);
    EXPECT_GT(after[1], before[1]);
    EXPECT_EQ(after[2] - after[1], before[2] - before[1]);

    // An open parenthesis turns the tall key into ")" until it is closed.
    scene.keys({"↓", "(", "4"});
    EXPECT_TRUE(scene.shows(")"));
    EXPECT_FALSE(scene.shows("save"));
    scene.snapshot("open-parenthesis");
    scene.keys({")"});
    EXPECT_TRUE(scene.shows("save"));

    // The title, typed into the field in the navigation bar, which empties for an untitled dataset.
    scene.tap("Dataset A");
    scene.host->typeText("Heights");
    scene.keys({"save"});
    EXPECT_TRUE(scene.shows("Heights"));
    EXPECT_TRUE(scene.shows("Dataset J"));
    EXPECT_EQ(committedEntry(0)->dataset()->title(), "Heights");

    // The plot tab shows the saved column (the axis label is a view of its own; the rest is drawn).
    scene.tap("Histogram");
    scene.snapshot("histogram");
    EXPECT_TRUE(scene.shows("Count"));
    scene.host->enterBackground();
  }
  {
    StatisticsScene scene;
    scene.host->runUntilIdle();
    ASSERT_EQ(Model::m()->graphType(), Model::kStatisticsGraph);
    scene.tap("Data");
    EXPECT_TRUE(scene.shows("Heights"));
    scene.tap("Heights");
    for (const char* value : {"1", "2", "3", "123456789012", "(4)"}) EXPECT_TRUE(scene.shows(value)) << value;
    auto focus = Model::m()->statModel()->editingDatasetAndFriends()->logicalEditor()->focusState();
    EXPECT_EQ(focus->iRow(), 5);
    EXPECT_EQ(focus->iColumn(), 0);
    scene.snapshot("reopened");
  }
}

TEST(EndToEnd, ThePlotOptionsShowTheRowsOfThePlotTypeAndBinModeAndReachTheRegression) {
  ScratchFolder documents;
  ScopedEnvironment useDocuments("ORBITRIX_DOCUMENTS", documents.path());
  StatisticsScene scene;
  scene.showDataTab();
  scene.tap("Dataset A");
  scene.keys({"1", "↓", "2", "→", "4", "↑", "3", "save"});

  scene.tap("Histogram");
  scene.tap("options");
  for (const char* text : {"Settings", "plot type", "histogram", "Dataset", "Dataset A", "Column", "bin width mode",
                           "automatic", "rounding", "round opposite at end", "reset"})
    EXPECT_TRUE(scene.shows(text)) << text;
  for (const char* text : {"No data!", "bin width", "bin offset", "Column (x axis)", "dot radius", "Mean"})
    EXPECT_FALSE(scene.shows(text)) << text;

  // Fixed-width bins show their width and offset.
  scene.tap("bin width mode");
  scene.tap("fixed width");
  EXPECT_TRUE(scene.shows("bin width"));
  EXPECT_TRUE(scene.shows("bin offset"));
  scene.snapshot("plot-settings");
  scene.tap("reset");
  EXPECT_TRUE(scene.shows("undo reset"));
  EXPECT_FALSE(scene.shows("bin width"));
  scene.tap("undo reset");
  EXPECT_TRUE(scene.shows("bin width"));

  // A scatter plot: its section in place of the histogram's, the regression one tap further.
  scene.tap("plot type");
  scene.tap("scatter");
  for (const char* text : {"Scatter plot", "Column (x axis)", "Column (y axis)", "dot radius", "regression", "none"})
    EXPECT_TRUE(scene.shows(text)) << text;
  for (const char* text : {"bin width mode", "Column"}) EXPECT_FALSE(scene.shows(text)) << text;
  scene.tap("regression");
  for (const char* text : {"none", "least squares (standard)", "Polynomial of degree", "exponential"})
    EXPECT_TRUE(scene.shows(text)) << text;
  scene.tap("least squares (standard)");
  EXPECT_TRUE(scene.shows("dot radius"));
  EXPECT_TRUE(scene.shows("least squares (standard)"));

  // Back on the plot tab, retitled with its icon.
  scene.tap("‹ Scatter Plot");
  EXPECT_TRUE(scene.shows("options"));
  EXPECT_TRUE(scene.shows("Scatter Plot"));
  EXPECT_FALSE(scene.shows("Histogram"));
  scene.snapshot("scatter");
  auto entry = committedEntry(0);
  EXPECT_EQ(entry->plotType(), HXStatPlotTypeScatter);
  EXPECT_EQ(entry->bivarPlotState()->regressionModel()->regressionMode(), HXRegressionDefault);
}

TEST(EndToEnd, TheDataTabsModeButtonPicksAnotherGraphType) {
  ScratchFolder documents;
  ScopedEnvironment useDocuments("ORBITRIX_DOCUMENTS", documents.path());
  StatisticsScene scene;
  scene.showDataTab();
  scene.tap("Mode");
  EXPECT_TRUE(scene.shows("Graph type"));
  EXPECT_TRUE(scene.shows("Statistics"));
  scene.tap("Polar r(θ)");
  scene.host->runUntilIdle();
  EXPECT_EQ(Model::m()->graphType(), 1);
  EXPECT_FALSE(scene.shows("Dataset A"));
  EXPECT_FALSE(scene.shows("Histogram"));
}
