// The plot tab's options: the plot settings screen's rows as the plot type, the columns and the bin
// mode change, "reset" and "undo reset", and the regression screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/statistics/HXHistogramBinSettings.h"
#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatDatasetUnivarPlotSettings.h"
#include "Classes/statistics/plots/HXRegressionSettingsViewController.h"
#include "Classes/statistics/plots/HXStatDatasetUnivarPlotSettingsViewController.h"
#include "Classes/statistics/plots/HXStatisticsPlotViewController.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UINavigationItem.h"
#include "Platform/UIKit/UITabBarItem.h"
#include "QVLibrary/Classes/views/settings/QVIntegerSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVListPickSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"
#include "tests/Classes/statistics/data/StatScreensTestSupport.h"

using stat_screens_test::typeInto;

namespace {

using Settings = HXStatDatasetUnivarPlotSettingsViewController;

// The plot tab in a window; "options" pushes the plot settings screen.
struct PlotTabScene : stat_screens_test::TabScene {
  Ref<HXStatisticsPlotViewController> plotTab;

  // The base has already put the screen in its window and settled it, so the top controller is the
  // plot tab itself.
  PlotTabScene()
      : TabScene(alloc<HXStatisticsPlotViewController>()->init()),
        plotTab(cast<HXStatisticsPlotViewController>(navigation->topViewController())) {}
  // Presses the button's handler directly. The push has to settle before the top controller is
  // read; the tests assert the result before relying on it, since another screen on top would not
  // cast to Settings.
  Ref<Settings> openOptions() {
    plotTab->optionsButtonPressed();
    settle();
    return cast<Settings>(navigation->topViewController());
  }
  void back() {
    navigation->popViewControllerAnimated(true);
    settle();
  }
};

// The raw rows a settings screen shows now, as "section.row".
std::vector<std::string> shownRows(const Ref<QVGenericSettingsViewController>& screen) {
  // Walks the paths the table shows and asks the screen which raw row stands behind each. Hidden
  // rows leave no gap in the shown paths: with data in a histogram, raw row 1.1 is hidden, so the
  // shown path (1, 1) gives "1.2".
  std::vector<std::string> rows;
  auto table = screen->settingsTableView();
  for (NSInteger s = 0; s < screen->numberOfSectionsInTableView(table); ++s) {
    for (NSInteger r = 0; r < screen->tableViewNumberOfRowsInSection(table, s); ++r) {
      auto raw = screen->increasedIndexPathWithIndexPath(NSIndexPath::indexPathForRowInSection(r, s));
      rows.push_back(std::to_string(raw->section()) + "." + std::to_string(raw->row()));
    }
  }
  return rows;
}

// The visible path of a raw row, or nil while it is hidden.
Ref<NSIndexPath> shownPathOfRaw(const Ref<QVGenericSettingsViewController>& screen, NSInteger section, NSInteger row) {
  // Inverts the screen's mapping by trying each shown path. It is searched anew on every call,
  // because a changed plot type, column or bin mode shifts the paths.
  auto table = screen->settingsTableView();
  for (NSInteger s = 0; s < screen->numberOfSectionsInTableView(table); ++s) {
    for (NSInteger r = 0; r < screen->tableViewNumberOfRowsInSection(table, s); ++r) {
      auto path = NSIndexPath::indexPathForRowInSection(r, s);
      auto raw = screen->increasedIndexPathWithIndexPath(path);
      if (raw->section() == section && raw->row() == row) return path;
    }
  }
  return nullptr;
}

// The cell the table shows for a raw row, after a layout pass.
Ref<UITableViewCell> cellAtRaw(const Ref<QVGenericSettingsViewController>& screen, NSInteger section, NSInteger row) {
  auto path = shownPathOfRaw(screen, section, row);
  if (!path) return nullptr;
  // Rows may have changed since the last pass, and the table has to lay out its cells before it
  // can return one. A screen outside a window gets no pass.
  if (auto window = screen->view()->window()) window->layoutPass();
  return screen->settingsTableView()->cellForRowAtIndexPath(path);
}

void selectRaw(const Ref<QVGenericSettingsViewController>& screen, NSInteger section, NSInteger row) {
  auto path = shownPathOfRaw(screen, section, row);
  // ASSERT leaves only this helper, not the calling test, which runs on with the failure recorded.
  ASSERT_TRUE(path) << "row " << section << "." << row << " is not shown";
  // The screen expects a shown path here, as the table would pass it, and maps it to the raw row
  // itself.
  screen->tableViewDidSelectRowAtIndexPath(screen->settingsTableView(), path);
}

class PlotSettingsTest : public stat_screens_test::StatScreensTest {
 protected:
  // Looked up on each call and not stored, because a test may replace the statistics model and a
  // kept reference would still point to the old one.
  Ref<HXStatModel> model() const { return Model::m()->statModel(); }
  Ref<HXStatDatasetAndFriends> entry(NSInteger i = 0) const { return model()->datasetAndFriendsAtIndex(i); }
};

}  // namespace

TEST_F(PlotSettingsTest, RowsFollowThePlotTypeTheColumnsAndTheBinMode) {
  struct Case {
    NSInteger plotType;
    bool hasColumn;
    NSInteger binMode;
    std::vector<std::string> rows;
  };
  // Row 0.0 picks the plot type, 1.1 is the "No data!" row, 1.2 the single column, 1.3 and 1.4 the
  // scatter plot's two columns. Section 2 holds the histogram's bins, with width and offset in 2.3
  // and 2.4; section 4 belongs to the scatter plot and depends on the type alone, so it shows even
  // without data.
  const std::vector<std::string> noData = {"0.0", "1.0", "1.1"};
  const Case cases[] = {
      // Without columns only "No data!" stands under the dataset, and there are no bins to set.
      {0, false, 0, noData},
      {1, false, 0, noData},
      {2, false, 0, {"0.0", "1.0", "1.1", "4.0", "4.1"}},
      // A histogram: automatic modes (0, 2) hide the width and the offset, fixed ones (1, 3) show them.
      {0, true, 0, {"0.0", "1.0", "1.2", "2.0", "2.1", "2.2"}},
      {0, true, 1, {"0.0", "1.0", "1.2", "2.0", "2.1", "2.2", "2.3", "2.4"}},
      {0, true, 2, {"0.0", "1.0", "1.2", "2.0", "2.1", "2.2"}},
      {0, true, 3, {"0.0", "1.0", "1.2", "2.0", "2.1", "2.2", "2.3", "2.4"}},
      // Other plots have no histogram rows whatever the mode; the scatter plot picks two columns.
      {1, true, 1, {"0.0", "1.0", "1.2"}},
      {2, true, 1, {"0.0", "1.0", "1.3", "1.4", "4.0", "4.1"}},
  };
  for (const auto& c : cases) {
    // A new model for each case, so that no column, bin mode or plot type carries over from the
    // case before.
    Model::m()->setStatModel(alloc<HXStatModel>()->init());
    if (c.hasColumn) {
      // Typing comes first: the bins belong to a column, and this creates it. Row 1 is the first
      // value, below the column's name in row 0.
      typeInto(entry()->dataset(), 1, 0, {"5"});
      model()->binSettingsForHistogram()->setBinModelMode(c.binMode);
    }
    entry()->setPlotType(c.plotType);
    PlotTabScene scene;
    auto settings = scene.openOptions();
    ASSERT_TRUE(settings);
    EXPECT_EQ(shownRows(settings), c.rows)
        << "type " << c.plotType << " column " << c.hasColumn << " mode " << c.binMode;
  }
}

TEST_F(PlotSettingsTest, APlotTypePickedOnTheScreenShowsItsSectionAndRetitlesThePlotTab) {
  typeInto(entry()->dataset(), 1, 0, {"5"});
  PlotTabScene scene;
  EXPECT_EQ(scene.plotTab->title(), "Histogram");
  EXPECT_EQ(scene.plotTab->navigationItem()->rightBarButtonItem()->title(), "options");
  auto settings = scene.openOptions();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->title(), "Settings");
  auto plotType = cast<QVListPickSettingsCell>(cellAtRaw(settings, 0, 0));
  ASSERT_TRUE(plotType);
  EXPECT_EQ(plotType->valueLabel()->text(), "histogram");

  // What the picker writes, then the change it reports.
  setValueForKey(entry(), NSNumber::numberWithInteger(2), "plotType");
  // Writing the value by key does not refresh this screen's rows; the report from the cell does.
  settings->dataChanged(plotType);
  EXPECT_EQ(shownRows(settings), (std::vector<std::string>{"0.0", "1.0", "1.3", "1.4", "4.0", "4.1"}));
  EXPECT_EQ(scene.plotTab->title(), "Scatter Plot");
  scene.back();
  EXPECT_EQ(scene.plotTab->title(), "Scatter Plot");

  setValueForKey(entry(), NSNumber::numberWithInteger(1), "plotType");
  // No screen reports this change, yet the plot tab's title is already new: it follows the
  // dataset's plot type and not the settings screen.
  EXPECT_EQ(scene.plotTab->title(), "B&W Plot");
  // The device is changed before the second scene is built, so its window and screens are created
  // as a tablet's. The same plot type then has its longer title.
  useDevice("tablet");
  PlotTabScene tablet;
  EXPECT_EQ(tablet.plotTab->title(), "Box and Whisker Plot");
  EXPECT_EQ(tablet.openOptions()->title(), "Plot Settings");
}

TEST_F(PlotSettingsTest, TheHistogramRowsEditTheBinsOfTheColumnPlottedNow) {
  typeInto(entry()->dataset(), 1, 0, {"5"});
  typeInto(entry()->dataset(), 1, 1, {"6"});
  // Each column has bin settings of its own; the two references let the test tell by identity
  // which ones a row edits.
  auto first = entry()->dataset()->existingColumnAtIndex(0)->histogramBinSettings();
  auto second = entry()->dataset()->existingColumnAtIndex(1)->histogramBinSettings();
  PlotTabScene scene;
  auto settings = scene.openOptions();
  auto column = cast<QVListPickSettingsCell>(cellAtRaw(settings, 1, 2));
  ASSERT_TRUE(column);
  EXPECT_EQ(cast<QVSettingsCellWithTarget>(cellAtRaw(settings, 2, 0))->targetObject(), first);

  setValueForKey(entry()->univarPlotSettings(), NSNumber::numberWithInteger(1), "iDataColumnForUnivarPlots");
  settings->dataChanged(column);
  // The cell is fetched again after the change, and its target is now the second column's bins, so
  // an edit cannot land in the column plotted before.
  EXPECT_EQ(cast<QVSettingsCellWithTarget>(cellAtRaw(settings, 2, 0))->targetObject(), second);

  // A column index past the columns names nothing and plots nothing: no bins to edit.
  setValueForKey(entry()->univarPlotSettings(), NSNumber::numberWithInteger(5), "iDataColumnForUnivarPlots");
  settings->dataChanged(column);
  // Only columns 0 and 1 exist. Index 5 hides section 2, while row 1.2 stays with an empty value,
  // so that a valid column can still be picked.
  EXPECT_EQ(shownRows(settings), (std::vector<std::string>{"0.0", "1.0", "1.2"}));
  EXPECT_EQ(cast<QVListPickSettingsCell>(cellAtRaw(settings, 1, 2))->valueLabel()->text(), "");
}

TEST_F(PlotSettingsTest, ResetIsUndoneIntoTheObjectsItReset) {
  typeInto(entry()->dataset(), 1, 0, {"5"});
  typeInto(entry()->dataset(), 1, 1, {"6"});
  auto univar = entry()->univarPlotSettings();
  // Set before the bins are fetched, so that they are column 1's. After the reset the model would
  // return column 0's, which is why the test keeps this reference.
  univar->setIDataColumnForUnivarPlots(1);
  univar->setShowMean(true);
  univar->setShowNumberOfStandardDeviations(2);
  auto bins = model()->binSettingsForHistogram();
  bins->setBinModelMode(1);
  bins->setBinWidth(2.5);
  bins->setRoundUp(true);
  auto scatter = entry()->bivarPlotState();
  scatter->setDotRadius(7);

  PlotTabScene scene;
  auto settings = scene.openOptions();
  // Captures settings by reference, so after the variable is given a new screen further down, it
  // reads that screen's button.
  auto rightTitle = [&] { return settings->navigationItem()->rightBarButtonItem()->title(); };
  EXPECT_EQ(rightTitle(), "reset");
  settings->restoreDefaults();
  EXPECT_EQ(rightTitle(), "undo reset");
  EXPECT_EQ(bins->binModelMode(), 0);
  EXPECT_EQ(bins->binWidth(), 1);
  EXPECT_FALSE(bins->roundUp());
  EXPECT_FALSE(univar->showMean());
  EXPECT_EQ(univar->showNumberOfStandardDeviations(), 0);
  // The reset plots column 0 again, whose rows the table now shows; the scatter state stays.
  EXPECT_EQ(univar->iDataColumnForUnivarPlots(), 0);
  EXPECT_EQ(scatter->dotRadius(), 7);
  EXPECT_EQ(shownRows(settings), (std::vector<std::string>{"0.0", "1.0", "1.2", "2.0", "2.1", "2.2"}));

  settings->undoRestore();
  EXPECT_EQ(rightTitle(), "reset");
  EXPECT_EQ(univar->iDataColumnForUnivarPlots(), 1);
  EXPECT_TRUE(univar->showMean());
  EXPECT_EQ(univar->showNumberOfStandardDeviations(), 2);
  // Undoing restores the column index too, so the model finds column 1's bins again, and they are
  // the same object, refilled and not replaced. References held by others stay valid.
  EXPECT_EQ(model()->binSettingsForHistogram(), bins);
  EXPECT_EQ(bins->binModelMode(), 1);
  EXPECT_EQ(bins->binWidth(), 2.5);
  EXPECT_TRUE(bins->roundUp());

  // A reset left behind stays: the next screen starts with "reset" over the defaults.
  settings->restoreDefaults();
  scene.back();
  // What undo needs is kept by the screen and not by the model, so a new screen has nothing to
  // undo.
  settings = scene.openOptions();
  EXPECT_EQ(rightTitle(), "reset");
  EXPECT_FALSE(univar->showMean());
  // Column 0 is plotted again after the reset, so these are column 0's bins.
  EXPECT_EQ(model()->binSettingsForHistogram()->binModelMode(), 0);

  // Without a column there are no bins: reset and undo reach the marks alone.
  entry()->clearAllData();
  // Fetched again after the clearing, so that the checks apply to the settings the entry holds
  // now.
  univar = entry()->univarPlotSettings();
  univar->setShowMedian(true);
  settings->restoreDefaults();
  EXPECT_FALSE(univar->showMedian());
  settings->undoRestore();
  EXPECT_TRUE(univar->showMedian());
}

TEST_F(PlotSettingsTest, TheRegressionScreenChecksTheFitAndADegreePicksThePolynomial) {
  // The regression row 4.1 is shown only for a scatter plot.
  entry()->setPlotType(2);
  typeInto(entry()->dataset(), 1, 0, {"1"});
  typeInto(entry()->dataset(), 1, 1, {"2"});
  auto regression = entry()->bivarPlotState()->regressionModel();
  ASSERT_TRUE(regression);
  PlotTabScene scene;
  auto settings = scene.openOptions();
  selectRaw(settings, 4, 1);
  scene.settle();
  auto screen = cast<HXRegressionSettingsViewController>(scene.navigation->topViewController());
  ASSERT_TRUE(screen);
  // The screen edits the dataset's own regression model, not a copy, so each pick takes effect at
  // once.
  EXPECT_EQ(screen->regressionSettingsModel(), regression);
  // Collects every checked row, so comparing with a list of one also proves that the other three
  // have no mark.
  auto checked = [&] {
    std::vector<NSInteger> rows;
    for (NSInteger r = 0; r < 4; ++r)
      if (cellAtRaw(screen, 0, r)->accessoryType() == UITableViewCellAccessoryCheckmark) rows.push_back(r);
    return rows;
  };
  EXPECT_EQ(checked(), std::vector<NSInteger>{0});

  // A degree typed into row 2 picks the polynomial fit and stays on the screen.
  auto degree = cast<QVIntegerSettingsCell>(cellAtRaw(screen, 0, 2));
  ASSERT_TRUE(degree);
  ASSERT_TRUE(degree->valueTextField()->becomeFirstResponder());
  degree->valueTextField()->setText("14");
  // The return key ends the editing and commits the text; setText alone would only fill the field.
  degree->textFieldShouldReturn(degree->valueTextField());
  scene.settle();
  // 14 is above the highest degree allowed and is stored as 10.
  EXPECT_EQ(regression->polynomialDegree(), 10);
  EXPECT_EQ(regression->regressionMode(), HXRegressionPolynomial);
  EXPECT_EQ(checked(), std::vector<NSInteger>{2});
  // The polynomial row keeps the screen open even when tapped, unlike the exponential row below.
  selectRaw(screen, 0, 2);
  scene.settle();
  EXPECT_EQ(scene.navigation->topViewController(), screen);

  // Any other fit returns to the settings, whose row describes it.
  selectRaw(screen, 0, 3);
  scene.settle();
  EXPECT_EQ(regression->regressionMode(), HXRegressionExponential);
  EXPECT_EQ(scene.navigation->topViewController(), settings);
  auto row = cast<QVTextSettingsCell>(cellAtRaw(settings, 4, 1));
  // The test reports no change to the settings screen here; the row has to be up to date merely
  // from returning to it.
  EXPECT_EQ(row->rightText(), regression->descriptionForSettingsMenu());
}
