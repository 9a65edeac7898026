/*
 * Follows the statistics model from a fresh list of ten entries through editing, saving and
 * plotting. An entry joins a dataset to its editor, plot settings and plot type, and these must
 * keep pointing at the same dataset when the entry is copied or given another one. Editing takes a
 * copy of a listed entry, and a save puts that copy into the list after purging it, while the plot
 * reads from the list. Other tests cover the messages shown when nothing can be drawn, the single
 * notice for a plot type change, and what clearing and copying reset.
 */
#include <gtest/gtest.h>

#include "Classes/graphing/QVGraphInfo.h"
#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/HXStatDatasetUnivarPlotSettings.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/HXStatPlotType.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSNumber.h"
#include "tests/Classes/statistics/StatTestSupport.h"

using namespace stat_test;
using NSIndexPath_HXStatAdditions::hxStatColumn;
using NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn;
using NSIndexPath_HXStatAdditions::hxStatRow;

namespace {

// Counts the plot-type notifications of one entry while it lives.
class PlotTypeNotifications {
 public:
  // Listens to this one entry, so changes to others are not counted. The block holds a bare
  // pointer to this object, which must therefore stay where it is until the destructor runs.
  explicit PlotTypeNotifications(const Ref<NSObject>& entry) {
    observer_ = NSNotificationCenter::defaultCenter()->addObserverForNameObjectUsingBlock(
        HXStatPlotTypeDidChangeNotification, entry, [this](const Ref<NSNotification>&) { ++count; });
  }
  // Without this the centre would go on calling a block whose counter is gone.
  ~PlotTypeNotifications() { NSNotificationCenter::defaultCenter()->removeObserver(observer_); }
  int count = 0;

 private:
  // The token handed back on registration, needed to end it.
  Ref<NSObject> observer_;
};

TEST_F(StatTest, AFreshModelListsTenEmptyHistogramDatasets) {
  auto model = alloc<HXStatModel>()->init();
  auto entries = model->friendsArray();
  ASSERT_EQ(entries->count(), 10u);
  const char* names[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J"};
  for (NSUInteger i = 0; i < 10; ++i) {
    auto entry = entries->objectAtIndex<HXStatDatasetAndFriends>(i);
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->dataset()->navigationBarTitleWithInitialCapIndex(true, static_cast<NSInteger>(i)),
              std::string("Dataset ") + names[i]);
    EXPECT_EQ(entry->plotType(), HXStatPlotTypeHistogram);
    EXPECT_EQ(entry->dataset()->nColumns(), 0u);
  }
  EXPECT_EQ(model->friendsArray(), entries);  // made once
  EXPECT_EQ(model->iDatasetForEditing(), 0);
  EXPECT_EQ(model->iDatasetForPlot(), 0);
  // The editing index reads 0 from the start, so it does not tell whether a dataset is open. Only
  // the presence of an editing entry does.
  EXPECT_FALSE(model->editingDatasetAndFriends());
}

TEST_F(StatTest, PlotTypesHaveNamesAndVariableCounts) {
  EXPECT_EQ(HXStatPlotTypeName(0), "Histogram");
  EXPECT_EQ(HXStatPlotTypeName(1), "Box & Whisker Plot");
  EXPECT_EQ(HXStatPlotTypeName(2), "Scatter Plot");
  EXPECT_EQ(HXStatPlotTypeName(3), "");
  EXPECT_FALSE(HXStatPlotTypeIsBivariate(0));
  EXPECT_FALSE(HXStatPlotTypeIsBivariate(1));
  EXPECT_TRUE(HXStatPlotTypeIsBivariate(2));
}

TEST_F(StatTest, EveryCompanionOfAnEntryRefersToItsDataset) {
  auto entry = alloc<HXStatDatasetAndFriends>()->init();
  // Compares object identity, not content: a companion left on another dataset with equal cells
  // would still fail. The change tracker must likewise be the editor's own.
  auto check = [](const Ref<HXStatDatasetAndFriends>& e, const char* when) {
    EXPECT_EQ(e->logicalEditor()->dataset(), e->dataset()) << when;
    EXPECT_EQ(e->univarPlotSettings()->dataset(), e->dataset()) << when;
    EXPECT_EQ(e->bivarPlotState()->dataset(), e->dataset()) << when;
    EXPECT_EQ(e->changeTracker(), e->logicalEditor()->changeTracker()) << when;
  };
  check(entry, "new");
  // Copying has to tie the new companions to the new dataset. If they kept the old one, edits to
  // the copy would reach the original.
  auto copy = cast<HXStatDatasetAndFriends>(entry->copy());
  check(copy, "copied");
  EXPECT_NE(copy->dataset(), entry->dataset());
  auto other = alloc<HXStatDataset>()->init();
  entry->setDataset(other);
  check(entry, "replaced");
}

TEST_F(StatTest, EditingWorksOnACopyUntilSaved) {
  auto model = alloc<HXStatModel>()->init();
  auto committed = model->datasetAndFriendsAtIndex(3);
  // These settings are changed before the dataset is opened, so that the editing copy can be seen
  // to carry them over.
  committed->univarPlotSettings()->setShowMean(true);
  committed->setPlotType(HXStatPlotTypeBoxAndWhisker);

  model->editDatasetAtIndex(3);
  EXPECT_EQ(model->iDatasetForEditing(), 3);
  EXPECT_EQ(model->iDatasetForPlot(), 3);  // opening a dataset also plots it
  auto editing = model->editingDatasetAndFriends();
  ASSERT_TRUE(editing);
  EXPECT_NE(editing, committed);
  EXPECT_TRUE(editing->univarPlotSettings()->showMean());
  EXPECT_EQ(editing->plotType(), HXStatPlotTypeBoxAndWhisker);

  // The user types only into column C, with empty cells left behind in A, B and D.
  editing->dataset()->datumAtIndexPath(hxStatIndexPathForRowColumn(2, 0));
  editing->dataset()->datumAtIndexPath(hxStatIndexPathForRowColumn(1, 3));
  type(editing->dataset()->columnAtIndex(2), 1, {"4"});
  type(editing->dataset()->columnAtIndex(2), 2, {"5"});
  // Stretches C to 7 cells, of which rows 3 to 6 are empty. The save cuts them, leaving rows 0 to
  // 2 and the count of 3 checked below.
  editing->dataset()->datumAtIndexPath(hxStatIndexPathForRowColumn(6, 2));
  // The plot still shows the committed entry.
  EXPECT_EQ(model->datasetAndFriendsForCurrentPlot(), committed);
  EXPECT_EQ(committed->dataset()->nColumns(), 0u);

  // Cancelling leaves the list as it was and does not drop the editing copy: the save that follows
  // still commits it.
  model->cancelDatasetEdit();
  EXPECT_EQ(model->datasetAndFriendsAtIndex(3), committed);

  // Saving moves the editing entry itself into the list, with no further copy, so list and editor
  // now hold one object. The purge happens here too.
  model->saveDatasetEdit();
  EXPECT_EQ(model->datasetAndFriendsAtIndex(3), editing);  // that very object
  EXPECT_EQ(model->editingDatasetAndFriends(), editing);
  auto saved = editing->dataset();
  ASSERT_EQ(saved->nColumns(), 3u);  // A and B stay, empty; D is gone
  EXPECT_EQ(saved->existingColumnAtIndex(0)->count(), 0u);
  EXPECT_EQ(saved->existingColumnAtIndex(1)->count(), 0u);
  EXPECT_EQ(saved->existingColumnAtIndex(2)->count(), 3u);
  EXPECT_EQ(model->datasetForCurrentPlot(), saved);
  // The one-variable plot uses column 0 unless told otherwise. That is column A, which the purge
  // kept with no cells, so there is a column to return.
  EXPECT_EQ(model->dataColumnForUnivarPlot(), saved->existingColumnAtIndex(0));
  EXPECT_EQ(model->binSettingsForHistogram(), saved->existingColumnAtIndex(0)->histogramBinSettings());

  // Opening the next dataset replaces the editing copy; the saved entry stays in the list.
  model->editDatasetAtIndex(5);
  EXPECT_NE(model->editingDatasetAndFriends(), editing);
  EXPECT_EQ(model->datasetAndFriendsAtIndex(3), editing);
}

TEST_F(StatTest, IndexesThatNameNoEntryChangeNothing) {
  auto model = alloc<HXStatModel>()->init();
  // The valid indexes are 0 to 9. No editing copy is made, and the save after it has nothing to
  // commit.
  model->editDatasetAtIndex(12);
  EXPECT_FALSE(model->editingDatasetAndFriends());
  model->saveDatasetEdit();
  EXPECT_EQ(model->friendsArray()->count(), 10u);
  // A fresh model plots index 0, so an empty result here shows that the failed opening still moved
  // the plot index. The lookups that build on it must then give null as well.
  EXPECT_FALSE(model->datasetAndFriendsForCurrentPlot());
  EXPECT_FALSE(model->dataColumnForUnivarPlot());
  EXPECT_FALSE(model->binSettingsForHistogram());

  // Setting the index by key with a boxed number must reach the same property, and a valid index
  // brings the plot back.
  setValueForKey(model, NSNumber::numberWithInt(4), "iDatasetForPlot");
  EXPECT_EQ(model->iDatasetForPlot(), 4);
  EXPECT_EQ(model->datasetAndFriendsForCurrentPlot(), model->datasetAndFriendsAtIndex(4));
}

TEST_F(StatTest, APlotTypeChangeIsAnnouncedOnce) {
  auto entry = alloc<HXStatDatasetAndFriends>()->init();
  PlotTypeNotifications heard(entry);
  // A new entry is already a histogram, so this sets the value it has and must stay silent.
  entry->setPlotType(HXStatPlotTypeHistogram);
  EXPECT_EQ(heard.count, 0);
  // The change by key has to pass through the same announcing path as the setter.
  setValueForKey(entry, NSNumber::numberWithInt(2), "plotType");
  EXPECT_EQ(entry->plotType(), HXStatPlotTypeScatter);
  EXPECT_EQ(heard.count, 1);
  entry->setPlotType(HXStatPlotTypeScatter);
  EXPECT_EQ(heard.count, 1);
}

TEST_F(StatTest, ExplanationsSayWhyNothingCanBeDrawn) {
  auto entry = alloc<HXStatDatasetAndFriends>()->init();
  // With no columns at all, the general message is used and no column or dataset is named.
  EXPECT_EQ(entry->unableToPlotExplanationWithDatasetIndex(0),
            "To draw a histogram, you need data!\r\rTo enter data, go to the data tab, choose a dataset, enter some "
            "data, then press save.");

  auto dataset = entry->dataset();
  // Column 0 now has a header but no data, and column 1 has data but no header, so messages call
  // them "x" and "B".
  type(dataset->columnAtIndex(0), 0, {"x"});
  type(dataset->columnAtIndex(1), 1, {"1"});
  struct Case {
    NSInteger plotType;
    NSInteger univarColumn;
    std::string title;
    std::string text;
  };
  // Index 2 gives "dataset C" when the title is empty, and a title replaces the phrase. The
  // scatter case ignores univarColumn: its names come from the X and Y columns, which start as 0
  // and 1.
  const std::vector<Case> cases = {
      {1, 1, "",
       "Not enough data in column B of dataset C to draw a box & whisker plot.  To enter data, go to the data tab, "
       "enter some data, then press save."},
      {0, 0, "Heights",
       "Not enough data in column x of Heights to draw a histogram.  To enter data, go to the data tab, enter some "
       "data, then press save."},
      // A column that is not there is named by its letters.
      {0, 4, "",
       "Not enough data in column E of dataset C to draw a histogram.  To enter data, go to the data tab, enter some "
       "data, then press save."},
      {2, 0, "", "No valid (x, y) pairs in columns x and B."},
  };
  for (const auto& c : cases) {
    entry->setPlotType(c.plotType);
    entry->univarPlotSettings()->setIDataColumnForUnivarPlots(c.univarColumn);
    // One entry serves all the cases, so the title is set each time, even to an empty one, to
    // remove "Heights" from the case before.
    dataset->setTitle(c.title);
    EXPECT_EQ(entry->unableToPlotExplanationWithDatasetIndex(2), c.text);
  }
  entry->bivarPlotState()->setIDataColumnY(6);
  EXPECT_EQ(entry->unableToPlotExplanationWithDatasetIndex(2), "No valid (x, y) pairs in columns x and G.");

  // Saving a dataset whose cells were all emptied leaves no columns, and the message asks for data.
  dataset->resetExistingDatumAtIndexPath(hxStatIndexPathForRowColumn(0, 0));
  dataset->resetExistingDatumAtIndexPath(hxStatIndexPathForRowColumn(1, 1));
  // Resetting the cells empties them but does not remove them. This call does the purge that
  // brings the columns down to none.
  entry->clearCache();
  EXPECT_EQ(dataset->nColumns(), 0u);
  // With a start position of 0, rfind can match only at the beginning, so this checks the prefix
  // alone. The plot type is still the scatter plot of the last case.
  EXPECT_EQ(entry->unableToPlotExplanationWithDatasetIndex(2).rfind("To draw a scatter plot, you need data!", 0), 0u);
}

TEST_F(StatTest, ClearAllDataEmptiesTheDatasetAndResetsItsSettings) {
  auto entry = alloc<HXStatDatasetAndFriends>()->init();
  entry->dataset()->setTitle("kept");
  type(entry->dataset()->columnAtIndex(2), 4, {"1"});
  // Fetched before the clear and read after it, so the test requires this very object to be reset,
  // not just swapped for a new one.
  auto focus = entry->logicalEditor()->focusState();
  focus->setIndexPath(hxStatIndexPathForRowColumn(4, 2));
  focus->setRange(NSMakeRange(1, 0));
  entry->univarPlotSettings()->setShowMedian(true);
  entry->univarPlotSettings()->setIDataColumnForUnivarPlots(2);
  entry->bivarPlotState()->setIDataColumnX(3);
  entry->bivarPlotState()->setCacheGraphInfo(makeGraphInfo(100, 100, 0, 1, 0, 1));

  entry->clearAllData();
  EXPECT_EQ(entry->dataset()->nColumns(), 0u);
  EXPECT_EQ(entry->dataset()->title(), "kept");
  // The focus returns to row 1 of column 0, the first cell below the header.
  EXPECT_EQ(hxStatRow(focus->indexPath()), 1);
  EXPECT_EQ(hxStatColumn(focus->indexPath()), 0);
  EXPECT_EQ(focus->range(), NSMakeRange(0, 0));
  EXPECT_FALSE(entry->univarPlotSettings()->showMedian());
  EXPECT_EQ(entry->univarPlotSettings()->iDataColumnForUnivarPlots(), 0);
  EXPECT_EQ(entry->bivarPlotState()->iDataColumnX(), 0);
  EXPECT_EQ(entry->bivarPlotState()->iDataColumnY(), 1);
  EXPECT_EQ(entry->bivarPlotState()->cacheGraphInfo(), makeGraphInfo(100, 100, 0, 1, 0, 1));  // reset keeps the window
  // Clearing the data and clearing the cache are separate steps: only this one zeroes the stored
  // window.
  entry->clearCache();
  EXPECT_TRUE(graphInfoIsZero(entry->bivarPlotState()->cacheGraphInfo()));
}

TEST_F(StatTest, TheScatterStateKeepsItsDotRadiusInBounds) {
  auto state = alloc<HXStatDatasetBivarPlotState>()->initWithDataset(nullptr);
  EXPECT_EQ(state->dotRadius(), 3);  // the tests run as a phone
  // Pairs of the radius asked for and the radius kept. Values are held to 0.5 through 10, both
  // ends allowed, so 0.1 becomes 0.5 and 12 becomes 10.
  const std::vector<std::pair<double, double>> cases = {{0.1, 0.5}, {12, 10}, {4, 4}, {0.5, 0.5}, {10, 10}};
  for (const auto& [asked, kept] : cases) {
    state->setDotRadius(asked);
    EXPECT_EQ(state->dotRadius(), kept) << asked;
  }
  state->setIDataColumnX(2);
  state->setDotRadius(7);
  state->regressionModel()->setRegressionMode(HXRegressionPolynomial);
  state->regressionModel()->setPolynomialDegree(4);
  state->setCacheGraphInfo(makeGraphInfo(10, 10, 0, 1, 0, 1));
  auto copy = cast<HXStatDatasetBivarPlotState>(state->copy());
  EXPECT_EQ(copy->iDataColumnX(), 2);
  EXPECT_EQ(copy->iDataColumnY(), 1);
  EXPECT_EQ(copy->regressionModel()->regressionMode(), HXRegressionPolynomial);
  EXPECT_EQ(copy->regressionModel()->polynomialDegree(), 4);
  // The copy gets a regression model of its own with equal values, so later changes to one do not
  // show in the other.
  EXPECT_NE(copy->regressionModel(), state->regressionModel());
  // The radius of 7 is not carried over, nor is the stored window: the copy starts with the
  // default of 3 and a zero window, unlike the columns and regression settings.
  EXPECT_EQ(copy->dotRadius(), 3);
  EXPECT_TRUE(graphInfoIsZero(copy->cacheGraphInfo()));
}

}  // namespace
