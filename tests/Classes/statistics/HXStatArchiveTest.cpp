#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Classes/graphing/QVGraphInfo.h"
#include "Classes/statistics/HXHistogramBinSettings.h"
#include "Classes/statistics/HXRegressionSettingsModel.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetBivarPlotState.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/HXStatDatasetUnivarPlotSettings.h"
#include "Classes/statistics/HXStatModel.h"
#include "Classes/statistics/HXUnivarStatDataset.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/Foundation/NSValue.h"
#include "tests/Classes/statistics/StatTestSupport.h"

using namespace stat_test;
using NSIndexPath_HXStatAdditions::hxStatColumn;
using NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn;
using NSIndexPath_HXStatAdditions::hxStatRow;
using Value = ArchiveStandIn::Value;

namespace {

Ref<NSObject> text(const std::string& s) { return NSString::stringWithString(s); }
Ref<NSObject> number(double d) { return NSNumber::numberWithDouble(d); }
Ref<NSObject> list(std::initializer_list<Ref<NSObject>> items) { return NSMutableArray::arrayWithObjects(items); }

// The number each cell of a dataset reads as, over a grid one larger than the data, so that
// missing cells (minus infinity) count too; NaN is written as a word to compare.
std::vector<std::string> numbersOf(const Ref<HXStatDataset>& dataset) {
  std::vector<std::string> out;
  // Both loops run one step past the end, so a dataset of 2 columns and 3 rows gives 3 × 4 = 12
  // strings. A cell gained or lost in the archive changes the list.
  for (NSUInteger c = 0; c <= dataset->nColumns(); ++c) {
    auto column = dataset->existingColumnAtIndex(static_cast<NSInteger>(c));
    for (NSUInteger r = 0; r <= dataset->nRows(); ++r) {
      // The column lookup can give null for the index past the end, and such a column reads like a
      // missing cell.
      const double v = column ? column->doubleDatumAtIndex(r) : -std::numeric_limits<double>::infinity();
      out.push_back(std::isnan(v) ? "NaN" : std::to_string(v));
    }
  }
  return out;
}

// Compares object identity, not contents: an equal copy would pass a content check but miss later
// edits. A failed ASSERT leaves only this helper, so the calling test goes on.
void expectCompanionsShareTheDataset(const Ref<HXStatDatasetAndFriends>& entry, const std::string& where) {
  ASSERT_TRUE(entry && entry->dataset()) << where;
  EXPECT_EQ(entry->logicalEditor()->dataset(), entry->dataset()) << where;
  EXPECT_EQ(entry->univarPlotSettings()->dataset(), entry->dataset()) << where;
  EXPECT_EQ(entry->bivarPlotState()->dataset(), entry->dataset()) << where;
  EXPECT_EQ(entry->logicalEditor()->focusState()->logicalEditor(), entry->logicalEditor()) << where;
}

// Ten datasets of several columns each: numbers, empty cells, cells that are not numbers, gaps
// (missing cells) between columns of different lengths, headers, titles and settings.
Ref<HXStatModel> filledModel() {
  auto model = alloc<HXStatModel>()->init();
  for (NSInteger i = 0; i < 10; ++i) {
    auto entry = model->datasetAndFriendsAtIndex(i);
    auto dataset = entry->dataset();
    if (i % 3 == 0) dataset->setTitle("Set " + std::to_string(i));
    // Gives 2, 3 or 4 columns, so neighbouring entries differ in shape and a mix-up of entries
    // would show.
    const NSInteger columns = 2 + i % 3;
    for (NSInteger c = 0; c < columns; ++c) {
      auto column = dataset->columnAtIndex(c);
      if (c == 0) type(column, 0, {"h", std::to_string(i)});
      // Column c ends at row i + c, so later columns are longer. In entry 5, column 3 has rows 1
      // to 8: rows 4 and 8 are empty, row 5 is not a number and row 1 reads 1.3. In entry 0,
      // column 0 has only its header.
      for (NSInteger r = 1; r <= i + c; ++r) {
        if (r % 4 == 0)
          column->datumAtIndex(static_cast<NSUInteger>(r));  // empty
        else if (r % 5 == 0)
          type(column, static_cast<NSUInteger>(r), {"*"});  // not a number
        else
          type(column, static_cast<NSUInteger>(r), {std::to_string(r), ".", std::to_string(c)});
      }
    }
    // Entry 7 has three filled columns, so index 4 makes columns 3 and 4, both without cells.
    if (i == 7) dataset->columnAtIndex(columns + 1);  // an empty column at the end
    entry->setPlotType(i % 3);
    entry->univarPlotSettings()->setShowMode(i % 2 == 0);
    entry->univarPlotSettings()->setShowNumberOfStandardDeviations(i % 4);
    entry->univarPlotSettings()->setIDataColumnForUnivarPlots(i % 2);
    entry->bivarPlotState()->setIDataColumnX(1);
    entry->bivarPlotState()->setIDataColumnY(i % 3);
    entry->bivarPlotState()->setDotRadius(1 + i);
    entry->bivarPlotState()->regressionModel()->setRegressionMode(i % 4);
    entry->bivarPlotState()->regressionModel()->setPolynomialDegree(i);
    // The six values differ from one another for i > 0, so two swapped fields would be noticed.
    entry->bivarPlotState()->setCacheGraphInfo(makeGraphInfo(320, 200.5f, -i, i, -2.25, 1e9));
    // Row i + 2 is at most 11, which stays inside the grid. A focus outside it would be reset to
    // the first cell on decoding and could not be compared.
    entry->logicalEditor()->focusState()->setIndexPath(hxStatIndexPathForRowColumn(i + 2, i % 3));
    entry->logicalEditor()->focusState()->setRange(NSMakeRange(1, static_cast<NSUInteger>(i % 2)));
  }
  return model;
}

// Three things must come back apart from each other: the ten stored entries, an open editing copy
// with an unsaved change, and the two indexes, which are set to different values so that a swap
// would fail.
TEST_F(StatTest, TenDatasetsSurviveTheArchive) {
  auto model = filledModel();
  model->editDatasetAtIndex(6);
  // Row 9 lies below the last row of entry 6's column 1, which ends at row 7, so this edit tells
  // the copy from the stored entry.
  type(model->editingDatasetAndFriends()->dataset()->columnAtIndex(1), 9, {"4", "2"});
  model->setIDatasetForPlot(4);

  auto back = roundTrip<HXStatModel>(model);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->friendsArray()->count(), 10u);
  EXPECT_EQ(back->iDatasetForEditing(), 6);
  EXPECT_EQ(back->iDatasetForPlot(), 4);
  for (NSInteger i = 0; i < 10; ++i) {
    const std::string where = "entry " + std::to_string(i);
    auto was = model->datasetAndFriendsAtIndex(i);
    auto is = back->datasetAndFriendsAtIndex(i);
    expectCompanionsShareTheDataset(is, where);
    EXPECT_EQ(contentsOf(is->dataset()), contentsOf(was->dataset())) << where;
    // The tokens above show what was typed; this compares the numeric value of each cell as well.
    // NaN is compared as a word because NaN never equals itself.
    EXPECT_EQ(numbersOf(is->dataset()), numbersOf(was->dataset())) << where;
    EXPECT_EQ(is->dataset()->title(), was->dataset()->title()) << where;
    EXPECT_EQ(is->dataset()->columnHeaderOrPlaceholderArray(), was->dataset()->columnHeaderOrPlaceholderArray());
    EXPECT_EQ(is->plotType(), was->plotType()) << where;
    EXPECT_EQ(is->univarPlotSettings()->showMode(), was->univarPlotSettings()->showMode()) << where;
    EXPECT_EQ(is->univarPlotSettings()->showNumberOfStandardDeviations(),
              was->univarPlotSettings()->showNumberOfStandardDeviations());
    EXPECT_EQ(is->univarPlotSettings()->iDataColumnForUnivarPlots(),
              was->univarPlotSettings()->iDataColumnForUnivarPlots());
    auto bivar = is->bivarPlotState();
    EXPECT_EQ(bivar->iDataColumnY(), was->bivarPlotState()->iDataColumnY()) << where;
    EXPECT_EQ(bivar->dotRadius(), was->bivarPlotState()->dotRadius()) << where;
    // Compared with the number that was set and not with the old object, so a setter that changed
    // the value would fail here too.
    EXPECT_EQ(bivar->regressionModel()->regressionMode(), i % 4) << where;
    EXPECT_EQ(bivar->regressionModel()->polynomialDegree(), i) << where;
    EXPECT_EQ(bivar->cacheGraphInfo(), was->bivarPlotState()->cacheGraphInfo()) << where;
    auto focus = is->logicalEditor()->focusState();
    EXPECT_EQ(hxStatRow(focus->indexPath()), i + 2) << where;
    EXPECT_EQ(hxStatColumn(focus->indexPath()), i % 3) << where;
    EXPECT_EQ(focus->range(), NSMakeRange(1, static_cast<NSUInteger>(i % 2))) << where;
  }
  // The unsaved editing copy comes back as its own entry, with its own edit.
  auto editing = back->editingDatasetAndFriends();
  expectCompanionsShareTheDataset(editing, "editing copy");
  // The copy was not saved before archiving, so it must not be merged with entry 6.
  EXPECT_NE(editing, back->datasetAndFriendsAtIndex(6));
  EXPECT_EQ(contentsOf(editing->dataset()), contentsOf(model->editingDatasetAndFriends()->dataset()));

  // The model works on: edit, save, archive again.
  back->editDatasetAtIndex(2);
  type(back->editingDatasetAndFriends()->dataset()->columnAtIndex(0), 1, {"8"});
  back->saveDatasetEdit();
  auto again = roundTrip<HXStatModel>(back);
  ASSERT_TRUE(again);
  // Row 1 of column 0 in entry 2 held 1.0, made of row, point and column. The typed 8 lands at its
  // end, which shows that a decoded cell can still be edited.
  EXPECT_EQ(tokensOf(again->datasetAndFriendsAtIndex(2)->dataset()->existingDatumAtIndexPath(
                hxStatIndexPathForRowColumn(1, 0))),
            (std::vector<std::string>{"1", ".", "0", "8"}));
}

// A restricted unarchiver accepts just the classes it is given, so the model's own list has to
// name every statistics and Foundation class that a full model contains.
TEST_F(StatTest, TheStatisticsClassListAllowsAWholeModel) {
  auto model = filledModel();
  model->editDatasetAtIndex(2);
  auto allowed = HXStatModel::archivedClassNames();
  // A misspelt name would match no registered class, and the restricted read would then refuse the
  // real one.
  for (const auto& name : allowed) EXPECT_TRUE(NSClassFromString(name)) << name;
  // The cells are expressions, whose classes the statistics list leaves to the caller.
  allowed.insert({"ExpressionWithTokenArray", "TokenList", "Token"});
  auto back = NSKeyedUnarchiver::unarchivedObjectOfClassFromData<HXStatModel>(allowed, archive(model));
  ASSERT_TRUE(back);
  // Nothing was typed after the edit began, so the copy still equals entry 2.
  EXPECT_EQ(contentsOf(back->editingDatasetAndFriends()->dataset()),
            contentsOf(model->datasetAndFriendsAtIndex(2)->dataset()));
  // The focus state stores an NSIndexPath. With that one class refused the whole read gives null
  // instead of a model with a gap.
  allowed.erase("NSIndexPath");
  EXPECT_FALSE(NSKeyedUnarchiver::unarchivedObjectOfClassFromData<HXStatModel>(allowed, archive(model)));
}

// Saving makes the entry and the editing copy one object. The archive has to write it once and
// refer to it twice, or later edits of one would no longer reach the other.
TEST_F(StatTest, TheArchiveKeepsOneDatasetPerEntryAndTheSavedCopyShared) {
  auto model = alloc<HXStatModel>()->init();
  model->editDatasetAtIndex(1);
  type(model->editingDatasetAndFriends()->dataset()->columnAtIndex(0), 1, {"3"});
  model->saveDatasetEdit();

  auto back = roundTrip<HXStatModel>(model);
  ASSERT_TRUE(back);
  auto entry = back->datasetAndFriendsAtIndex(1);
  expectCompanionsShareTheDataset(entry, "saved entry");
  EXPECT_EQ(back->editingDatasetAndFriends(), entry);  // one object, as before the archive
  EXPECT_EQ(tokensOf(entry->dataset()->existingDatumAtIndexPath(hxStatIndexPathForRowColumn(1, 0))),
            (std::vector<std::string>{"3"}));
  // Shared, not merely equal: a change through one companion's dataset is seen by the entry.
  type(entry->univarPlotSettings()->dataset()->columnAtIndex(4), 1, {"1"});
  EXPECT_EQ(entry->dataset()->nColumns(), 5u);
  EXPECT_EQ(entry->logicalEditor()->dataset()->nColumns(), 5u);
  // The scatter state finds its column through the shared dataset, so it must return the very same
  // column object as the entry.
  EXPECT_EQ(entry->bivarPlotState()->dataColumnX(), entry->dataset()->existingColumnAtIndex(0));
}

// The key names are the stored format: renaming one would leave existing archives unread without
// any error. They are spelt out here, including the capital in UnivarPlotSettings, so that such a
// change fails.
TEST_F(StatTest, EachObjectWritesItsOwnKeys) {
  auto model = alloc<HXStatModel>()->init();
  // With an editing copy open, the model has an object to write under editingDataset.
  model->editDatasetAtIndex(0);
  auto entry = model->datasetAndFriendsAtIndex(0);
  type(entry->dataset()->columnAtIndex(0), 0, {"1"});
  entry->dataset()->setTitle("t");
  const std::vector<std::pair<Ref<NSObject>, std::vector<std::string>>> cases = {
      {model, {"friendsArray", "iDatasetForEditing", "iDatasetForPlot", "editingDataset"}},
      {entry, {"dataset", "logicalEditor", "UnivarPlotSettings", "bivarPlotState", "plotType"}},
      {entry->dataset(), {"dataColumnArray", "title"}},
      {entry->dataset()->existingColumnAtIndex(0), {"data", "columnLabel"}},
      {entry->logicalEditor(), {"dataset", "focusState"}},
      {entry->logicalEditor()->focusState(), {"indexPath", "focusRange"}},
      {entry->univarPlotSettings(),
       {"showMean", "showMedian", "showMode", "showNumberOfStandardDeviations", "dataset", "iDataColumn"}},
      {entry->bivarPlotState(),
       {"dataset", "iDataColumnX", "iDataColumnY", "dotRadius", "regressionSettingsModel",
        "cacheGraphInfo.graphWidthInPoints", "cacheGraphInfo.graphHeightInPoints", "cacheGraphInfo.xMin",
        "cacheGraphInfo.xMax", "cacheGraphInfo.yMin", "cacheGraphInfo.yMax"}},
      {entry->bivarPlotState()->regressionModel(), {"polynomialDegree", "regressionMode"}},
      {alloc<HXHistogramBinSettings>()->init(),
       {"binModelMode", "binWidth", "offsetForFixedWidth", "roundDown", "roundOppositeAtEnd"}},
  };
  for (const auto& [object, keys] : cases) {
    // Each object is encoded directly at the top level of its own archive, so its keys can be
    // looked up without first decoding a parent. The encoding must be finished before the data is
    // taken.
    auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
    object->encodeWithCoder(*archiver);
    archiver->finishEncoding();
    auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithData(archiver->encodedData());
    for (const auto& key : keys) EXPECT_TRUE(reader->containsValueForKey(key)) << object->className() << " " << key;
  }
  EXPECT_EQ(alloc<NSKeyedUnarchiver>()->initForReadingWithData(archive(model))->decodingFailed(), false);
  // A new scatter state never writes the older regression key.
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  entry->bivarPlotState()->encodeWithCoder(*archiver);
  archiver->finishEncoding();
  EXPECT_FALSE(alloc<NSKeyedUnarchiver>()
                   ->initForReadingWithData(archiver->encodedData())
                   ->containsValueForKey("regressionMode"));
}

// Bin settings belong to a column object and are not among its archived keys. They are lost
// whenever that object is replaced, by loading or by saving an edit.
TEST_F(StatTest, HistogramSettingsLiveOnlyInMemory) {
  auto model = alloc<HXStatModel>()->init();
  auto column = model->datasetAndFriendsAtIndex(0)->dataset()->columnAtIndex(0);
  type(column, 1, {"1"});
  column->histogramBinSettings()->setBinModelMode(1);
  column->histogramBinSettings()->setBinWidth(0.5);
  // Without further setup the model plots column 0 of entry 0, so the value set on that column is
  // seen through the model.
  EXPECT_EQ(model->binSettingsForHistogram()->binWidth(), 0.5);

  auto reloaded = roundTrip<HXStatModel>(model);
  ASSERT_TRUE(reloaded);
  EXPECT_EQ(reloaded->binSettingsForHistogram()->binModelMode(), 0);
  // These are the starting values of new settings: mode 0 and width 1.
  EXPECT_EQ(reloaded->binSettingsForHistogram()->binWidth(), 1);

  // Saving puts the edited copy in place of the dataset, and the copied column starts with fresh
  // bin settings even though no archive is involved.
  model->editDatasetAtIndex(0);
  model->saveDatasetEdit();
  EXPECT_EQ(model->binSettingsForHistogram()->binModelMode(), 0);
}

// --- Old archives ---

// An old one-column dataset as old versions archived it, under the class name "HXStatDataset".
Ref<ArchiveStandIn> oldDataset(const std::vector<std::string>& values, const std::string& title = "") {
  auto data = NSMutableArray::array();
  // The old form keeps each cell as a plain string in one flat list, with no header row and no
  // columns.
  for (const auto& v : values) data->addObject(NSMutableString::stringWithString(v));
  auto bins = alloc<HXHistogramBinSettings>()->init();
  // Both values differ from the defaults, so a conversion that carried them over would be noticed.
  bins->setBinModelMode(1);
  bins->setBinWidth(2.5);
  return standIn("HXStatDataset", {{"cursorRangeStart", NSInteger{1}},
                                   {"cursorRangeLength", NSInteger{0}},
                                   {"data", data},
                                   {"indexOfActiveDatum", NSInteger{2}},
                                   {"dataTitle", text("dt")},
                                   {"binSettings", bins},
                                   {"title", text(title)}});
}

// Reads a list archived by an old version, with the class names mapped as for its version.
Ref<NSArray> readOldList(const Ref<NSObject>& list, double version) {
  // The mapping has to be in place before the root is decoded, because the class of each object is
  // chosen while it is read.
  auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithData(archive(list));
  HXStatModel::mapOldClassNamesForArchiveVersion(*reader, version);
  auto read = reader->decodeObjectOfClassForKey<NSArray>("root");
  // A failure is reported here, but the function still returns, so callers check the result for
  // null themselves.
  EXPECT_FALSE(reader->decodingFailed()) << reader->failureReason();
  return read;
}

TEST_F(StatTest, OldOneColumnDatasetsBecomeColumnZeroBelowTheHeader) {
  using Cells = std::vector<std::vector<std::string>>;
  struct Case {
    std::vector<std::string> values;
    Cells column;
  };
  // Value k of the old list goes to row k + 1, since row 0 is now the header. The list 12, empty,
  // 3.5 therefore fills rows 1 and 3 and leaves rows 0 and 2 empty. When all values are empty the
  // column has no rows at all, not even a header.
  const std::vector<Case> cases = {
      {{"12", "", "3.5"}, {{}, {"1", "2"}, {}, {"3", ".", "5"}}},
      {{"7"}, {{}, {"7"}}},
      {{"", "", "4"}, {{}, {}, {}, {"4"}}},
      {{"1", "", ""}, {{}, {"1"}}},  // empty values at the end leave no rows
      {{}, {}},
      {{"", ""}, {}},
  };
  for (const auto& c : cases) {
    auto read = readOldList(list({oldDataset(c.values, "Old")}), 5.8);
    ASSERT_TRUE(read && read->count() == 1);
    auto old = read->objectAtIndex<HXUnivarStatDataset>(0);
    ASSERT_TRUE(old);
    ::testing::internal::CaptureStdout();
    // The old object has been read under the mapped class name; this step turns it into the new
    // layout.
    auto converted = alloc<HXStatDataset>()->initWithUnivarStatDataset(old);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");  // making the rows is no fault
    ASSERT_EQ(converted->nColumns(), 1u);                     // always one column
    EXPECT_EQ(contentsOf(converted)[0], c.column) << c.values.size();
    EXPECT_EQ(converted->title(), "Old");
    // The old bin settings are dropped: the column starts with the default binning.
    EXPECT_EQ(converted->existingColumnAtIndex(0)->histogramBinSettings()->binModelMode(), 0);
  }
}

// The old and the new dataset share one archived class name, so only the version can tell them
// apart. Version 5.8 still maps the name and 5.81 no longer does.
TEST_F(StatTest, OnlyArchivesBeforeTheStatisticsModelMapTheOldClassName) {
  auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithData(archive(list({oldDataset({"1"})})));
  EXPECT_FALSE(HXStatModel::mapOldClassNamesForArchiveVersion(*reader, 5.81));
  EXPECT_FALSE(HXStatModel::mapOldClassNamesForArchiveVersion(*reader, 7));
  auto unmapped = reader->decodeObjectOfClassForKey<NSArray>("root");
  ASSERT_TRUE(unmapped);
  EXPECT_TRUE(unmapped->objectAtIndex<HXStatDataset>(0));  // read as a new dataset, without columns
  // NaN stands for a version that could not be read; it is not treated as old.
  EXPECT_FALSE(HXStatModel::mapOldClassNamesForArchiveVersion(*reader, std::nan("")));

  auto mapped = alloc<NSKeyedUnarchiver>()->initForReadingWithData(archive(list({oldDataset({"1"})})));
  EXPECT_TRUE(HXStatModel::mapOldClassNamesForArchiveVersion(*mapped, 5.8));
  EXPECT_TRUE(HXStatModel::mapOldClassNamesForArchiveVersion(*mapped, 0));
  // The typed lookup finds the old class only if the mapping took effect while decoding.
  EXPECT_TRUE(mapped->decodeObjectOfClassForKey<NSArray>("root")->objectAtIndex<HXUnivarStatDataset>(0));
  // The mapping belongs to that unarchiver only.
  auto later = alloc<NSKeyedUnarchiver>()->initForReadingWithData(archive(list({oldDataset({"1"})})));
  EXPECT_TRUE(later->decodeObjectOfClassForKey<NSArray>("root")->objectAtIndex<HXStatDataset>(0));
}

// The index is checked against the length of the finished model, not of the old list, so it may
// point at an entry added as filler.
TEST_F(StatTest, AnOldDatasetListBecomesAModelOfAtLeastTenEntries) {
  struct Case {
    std::size_t datasets;
    NSInteger iDataset;
    std::size_t entries;
    NSInteger index;
  };
  // Three datasets with index 8 grow to ten entries and keep 8. Index 10 with four datasets is
  // past the end and becomes 0, as do -1 and 12 with twelve datasets. More than ten datasets are
  // all kept.
  const std::vector<Case> cases = {
      {10, 7, 10, 7}, {3, 2, 10, 2},  {3, 8, 10, 8},   {0, 0, 10, 0},          {12, 11, 12, 11},
      {4, -1, 10, 0}, {4, 10, 10, 0}, {12, 12, 12, 0}, {2, 2147483647, 10, 0},
  };
  for (const auto& c : cases) {
    auto old = NSMutableArray::array();
    // Dataset i holds the single value i and the title d followed by i, so its position can be
    // checked after the conversion.
    for (std::size_t i = 0; i < c.datasets; ++i)
      old->addObject(oldDataset({std::to_string(i)}, "d" + std::to_string(i)));
    auto read = readOldList(old, 5.8);
    ASSERT_TRUE(read);
    auto model = HXStatModel::modelWithOldDatasetArrayIDataset(read, c.iDataset);
    ASSERT_TRUE(model);
    ASSERT_EQ(model->friendsArray()->count(), c.entries) << c.datasets << " " << c.iDataset;
    EXPECT_EQ(model->iDatasetForEditing(), c.index) << c.datasets << " " << c.iDataset;
    EXPECT_EQ(model->iDatasetForPlot(), c.index);
    // The old format has no unsaved edit, so the model starts without an editing copy.
    EXPECT_FALSE(model->editingDatasetAndFriends());
    for (NSUInteger i = 0; i < c.entries; ++i) {
      auto entry = model->datasetAndFriendsAtIndex(static_cast<NSInteger>(i));
      expectCompanionsShareTheDataset(entry, "entry " + std::to_string(i));
      EXPECT_EQ(entry->plotType(), 0);
      if (i < c.datasets) {
        EXPECT_EQ(entry->dataset()->title(), "d" + std::to_string(i));
        auto cell = entry->dataset()->existingDatumAtIndexPath(hxStatIndexPathForRowColumn(1, 0));
        ASSERT_TRUE(cell);
        // The first old value sits in row 1, below the header row.
        EXPECT_EQ(cell->toInputDisplayString(), std::to_string(i));
      } else {
        EXPECT_EQ(entry->dataset()->nColumns(), 0u);  // a fresh entry fills the gap
      }
    }
  }

  // A list with something else in it still gives a usable model: an empty dataset takes its place.
  auto mixed = NSMutableArray::arrayWithObjects({text("junk"), alloc<HXStatDataset>()->init()});
  auto model = HXStatModel::modelWithOldDatasetArrayIDataset(mixed, 1);
  // The text at position 0 is replaced and not skipped. Otherwise the dataset after it would move
  // up and index 1 would mean something else.
  ASSERT_EQ(model->friendsArray()->count(), 10u);
  expectCompanionsShareTheDataset(model->datasetAndFriendsAtIndex(0), "junk");
  EXPECT_EQ(model->iDatasetForPlot(), 1);
  // A null list is treated like an empty one.
  EXPECT_EQ(HXStatModel::modelWithOldDatasetArrayIDataset(nullptr, 3)->friendsArray()->count(), 10u);
}

// Older states name the regression by a string; newer ones store a settings object. The string is
// consulted only when the object is absent.
TEST_F(StatTest, OlderScatterStatesTakeTheirRegressionFromTheOldKey) {
  struct Case {
    std::vector<std::pair<std::string, Value>> keys;
    NSInteger type;
    NSInteger degree;
  };
  auto settings = alloc<HXRegressionSettingsModel>()->init();
  // Neither value is a default or agrees with the old key, so the last case shows which source was
  // used.
  settings->setRegressionMode(HXRegressionExponential);
  settings->setPolynomialDegree(5);
  // An unknown word and a missing key both give the default type. The string carries no degree, so
  // those cases get 2.
  const std::vector<Case> cases = {
      {{{"regressionMode", text("regressionPolynomial")}}, HXRegressionPolynomial, 2},
      {{{"regressionMode", text("regressionNone")}}, HXRegressionNone, 2},
      {{{"regressionMode", text("something else")}}, HXRegressionDefault, 2},
      {{}, HXRegressionDefault, 2},
      {{{"regressionMode", text("regressionPolynomial")}, {"regressionSettingsModel", settings}},
       HXRegressionExponential,
       5},
  };
  for (const auto& c : cases) {
    auto state = roundTrip<HXStatDatasetBivarPlotState>(standIn("HXStatDatasetBivarPlotState", c.keys));
    ASSERT_TRUE(state);
    EXPECT_EQ(state->regressionModel()->regressionMode(), c.type);
    EXPECT_EQ(state->regressionModel()->polynomialDegree(), c.degree);
    EXPECT_EQ(state->dotRadius(), 0);  // an archived radius is not clamped, a missing one reads 0
  }
}

// --- Damaged archives ---

TEST_F(StatTest, ADamagedArchiveLoadsToAUsableModel) {
  // The label is a number here, where the decoder expects another kind of object, and the caller
  // decides how wrong the data is.
  auto column = [](Value data) {
    return standIn("HXStatDatasetDataColumn", {{"data", data}, {"columnLabel", number(3)}});
  };
  // Three items in three forms: a list whose elements are not cells, something that is no column,
  // and a column whose data is not a list. The title has the wrong type too.
  auto dataset =
      standIn("HXStatDataset",
              {{"dataColumnArray", list({column(list({number(1), text("2")})), text("x"), column(text("not a list"))})},
               {"title", number(4)}});
  // The damaged editor refers to this other dataset. After loading it must refer to the dataset of
  // the entry that holds it.
  auto otherDataset = alloc<HXStatDataset>()->init();
  // Row and column are negative and the range is text, so no part of this focus can be used.
  auto badFocus = standIn("HXStatDatasetFocusState",
                          {{"indexPath", hxStatIndexPathForRowColumn(-4, -2)}, {"focusRange", text("0 1")}});
  auto wrongEditor = standIn("HXStatDatasetLogicalEditor", {{"dataset", otherDataset}, {"focusState", badFocus}});
  // In order: no entry at all, an entry with the wrong type under its object keys and a plot type
  // that is too large, an entry with damaged parts and a negative plot type, and an entry without
  // keys.
  const std::vector<Ref<NSObject>> entries = {
      number(5),
      standIn("HXStatDatasetAndFriends", {{"dataset", text("no dataset")},
                                          {"logicalEditor", text("no editor")},
                                          {"UnivarPlotSettings", number(1)},
                                          {"bivarPlotState", list({})},
                                          {"plotType", NSInteger{7}}}),
      standIn("HXStatDatasetAndFriends",
              {{"dataset", dataset}, {"logicalEditor", wrongEditor}, {"plotType", NSInteger{-1}}}),
      standIn("HXStatDatasetAndFriends", {}),
  };
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, Value>> keys;
  };
  // The damaged list has four items and is filled up to ten, so index 12 is out of range there
  // while index 3 is valid. Its editing copy is the same object as the third item.
  const std::vector<Case> cases = {
      {"no keys", {}},
      {"wrong types",
       {{"friendsArray", text("ten")},
        {"iDatasetForEditing", text("3")},
        {"iDatasetForPlot", list({})},
        {"editingDataset", number(2)}}},
      {"indexes out of range", {{"iDatasetForEditing", NSInteger{-3}}, {"iDatasetForPlot", NSInteger{99}}}},
      {"damaged entries",
       {{"friendsArray", NSMutableArray::arrayWithVector(entries)},
        {"iDatasetForEditing", NSInteger{12}},
        {"iDatasetForPlot", NSInteger{3}},
        {"editingDataset", entries[2]}}},
      {"an empty list", {{"friendsArray", list({})}, {"iDatasetForPlot", NSInteger{1}}}},
  };
  for (const auto& c : cases) {
    auto model = roundTrip<HXStatModel>(standIn("HXStatModel", c.keys));
    ASSERT_TRUE(model) << c.name;
    // This stops the test if the list is short, since the loop below reads ten entries.
    ASSERT_GE(model->friendsArray()->count(), 10u) << c.name;
    EXPECT_GE(model->iDatasetForEditing(), 0) << c.name;
    EXPECT_LT(model->iDatasetForEditing(), static_cast<NSInteger>(model->friendsArray()->count())) << c.name;
    EXPECT_LT(model->iDatasetForPlot(), static_cast<NSInteger>(model->friendsArray()->count())) << c.name;
    for (NSInteger i = 0; i < 10; ++i) {
      auto entry = model->datasetAndFriendsAtIndex(i);
      expectCompanionsShareTheDataset(entry, std::string(c.name) + " entry " + std::to_string(i));
      EXPECT_GE(entry->plotType(), 0);
      // Plot types run from 0 to 2; the damaged entries stored 7 and -1.
      EXPECT_LE(entry->plotType(), 2);
      // Asked before the 6 is typed, while the entry has no number to plot, so there must be a
      // reason to show.
      EXPECT_FALSE(entry->unableToPlotExplanationWithDatasetIndex(i).empty());
      model->editDatasetAtIndex(i);
      auto focus = model->editingDatasetAndFriends()->logicalEditor()->focusState();
      // The row is cast to an unsigned index below, where -4 would turn into a huge number.
      EXPECT_GE(hxStatRow(focus->indexPath()), 0) << c.name;
      EXPECT_GE(hxStatColumn(focus->indexPath()), 0) << c.name;
      auto editing = model->editingDatasetAndFriends()->dataset();
      // Types at the decoded focus, as a user would after opening the data, which also creates the
      // column if it is missing.
      type(editing->columnAtIndex(hxStatColumn(focus->indexPath())),
           static_cast<NSUInteger>(hxStatRow(focus->indexPath())), {"6"});
      model->saveDatasetEdit();
      // The save must store the edited object itself in the entry, not a copy of it.
      EXPECT_EQ(model->datasetAndFriendsAtIndex(i)->dataset(), editing);
    }
    // The repaired and edited model must also be fit to be archived again.
    EXPECT_TRUE(roundTrip<HXStatModel>(model)) << c.name;
  }

  // What the damaged entries keep: the cells that were cells, in their rows and columns.
  auto model =
      roundTrip<HXStatModel>(standIn("HXStatModel", {{"friendsArray", NSMutableArray::arrayWithVector(entries)}}));
  ASSERT_TRUE(model);
  auto kept = model->datasetAndFriendsAtIndex(2);
  // The item that was no column still takes up a place, so the columns after it keep their index.
  EXPECT_EQ(kept->dataset()->nColumns(), 3u);
  EXPECT_EQ(kept->dataset()->existingColumnAtIndex(0)->count(), 2u);  // two empty cells hold the rows
  EXPECT_EQ(kept->dataset()->existingColumnAtIndex(2)->count(), 0u);
  EXPECT_EQ(kept->dataset()->title(), "");
  // A plot type out of range, here -1, falls back to 0.
  EXPECT_EQ(kept->plotType(), 0);
  auto focus = kept->logicalEditor()->focusState();
  // The unusable focus returns to the first cell below the header, with an empty range at its
  // start.
  EXPECT_EQ(hxStatRow(focus->indexPath()), 1);
  EXPECT_EQ(hxStatColumn(focus->indexPath()), 0);
  EXPECT_EQ(focus->range(), NSMakeRange(0, 0));
  EXPECT_EQ(model->datasetAndFriendsAtIndex(1)->plotType(), 0);
}

}  // namespace
