/*
 * Exercises a dataset as a grid of columns, each a list of cells that hold typed tokens, with row
 * 0 as the header. Two families of calls are held apart: those that make what they are asked for,
 * such as columnAtIndex and datumAtIndexPath, and those that only look, such as the existing...
 * methods. The tests fill cells with the type helper, then check the names, numbers and sorted
 * lists read from them. The last ones cover what a purge cuts away and what a copy shares with its
 * source.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "Classes/statistics/HXHistogramBinSettings.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetDataColumn.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Platform/Foundation/NSNumber.h"
#include "tests/Classes/statistics/StatTestSupport.h"

using namespace stat_test;
using NSIndexPath_HXStatAdditions::hxStatIndexPathForRowColumn;
using Cells = std::vector<std::vector<std::string>>;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

// Unboxes the numbers so that a whole list can be compared with ==. This works only for lists
// without NaN, because NaN is not equal to itself.
std::vector<double> doubles(const Ref<NSArray>& numbers) {
  std::vector<double> values;
  for (const auto& number : *numbers) values.push_back(cast<NSNumber>(number)->doubleValue());
  return values;
}

TEST(HXStatDatasetDataColumnLetters, CountInBijectiveBaseTwentySix) {
  // Letters act as digits 1 to 26 with no zero, and indexes start at 0, so "ZZ" is 26 * 26 + 26 -
  // 1 = 701 and the next index needs a third letter. Likewise "ZZZ" is 17576 + 676 + 26 - 1 =
  // 18277. Negative indexes give an empty string.
  const std::vector<std::pair<NSInteger, std::string>> cases = {{-5, ""},    {-1, ""},     {0, "A"},      {2, "C"},
                                                                {25, "Z"},   {26, "AA"},   {51, "AZ"},    {52, "BA"},
                                                                {701, "ZZ"}, {702, "AAA"}, {18277, "ZZZ"}};
  for (const auto& [index, letters] : cases) {
    EXPECT_EQ(HXStatDatasetDataColumn::columnHeaderPlaceholderWithIndex(index), letters) << index;
  }
}

TEST_F(StatTest, AHeaderNamesItsColumnElseTheLettersDo) {
  auto dataset = alloc<HXStatDataset>()->init();
  // Row 0 is the header, and its tokens are joined without a separator, so the column is called
  // "ht".
  type(dataset->columnAtIndex(0), 0, {"h", "t"});
  type(dataset->columnAtIndex(1), 1, {"5"});  // empty header above data
  // Called for its effect: asking for the column makes it, which is why a third name, "C", is
  // expected below.
  dataset->columnAtIndex(2);                  // no cells at all

  EXPECT_EQ(dataset->columnHeaderOrPlaceholderArray(), (std::vector<std::string>{"ht", "B", "C"}));
  // The flag adds the word "Column" to a placeholder only. A real header such as "ht" comes back
  // bare even when the flag is true.
  auto column = dataset->existingColumnAtIndex(1);
  EXPECT_EQ(column->columnHeaderOrPlaceholderWithIndexIncludingWordColumnIfPlaceholder(1, true), "Column B");
  EXPECT_EQ(column->columnHeaderOrPlaceholderWithIndexIncludingWordColumnIfPlaceholder(1, false), "B");
  EXPECT_EQ(
      dataset->existingColumnAtIndex(0)->columnHeaderOrPlaceholderWithIndexIncludingWordColumnIfPlaceholder(0, true),
      "ht");
  // A column that does not exist is still named by its letters.
  EXPECT_EQ(HXStatDatasetDataColumn::headerOrPlaceholderOfColumn(nullptr, 3, true), "Column D");
}

TEST_F(StatTest, NumbersOfACellAreMinusInfinityWhenMissingAndNaNWhenEmptyOrNotANumber) {
  auto column = alloc<HXStatDatasetDataColumn>()->init();
  type(column, 1, {"2", "5"});
  type(column, 2, {"*"});
  // Typing in row 1 also made an empty row 0, so this call for row 3 brings the count to 4. The
  // read of row 4 below must leave it there.
  column->datumAtIndex(3);

  EXPECT_EQ(column->doubleDatumAtIndex(1), 25);
  EXPECT_TRUE(std::isnan(column->doubleDatumAtIndex(2)));
  EXPECT_TRUE(std::isnan(column->doubleDatumAtIndex(3)));  // present, no tokens
  EXPECT_EQ(column->doubleDatumAtIndex(4), -kInf);         // not there
  EXPECT_EQ(column->count(), 4u);                          // reading made nothing
}

TEST_F(StatTest, SortedNumbersSkipEmptyCellsAndPutNaNLastInRowOrder) {
  auto column = alloc<HXStatDatasetDataColumn>()->init();
  type(column, 0, {"9", "9"});  // the header, outside the range
  // Rows 1 to 8: numbers, cells that are not numbers, an empty cell, equal values.
  const std::vector<std::vector<std::string>> rows = {{"3"},      {"*"}, {},    {"0", ".", "5"},
                                                      {"*", "*"}, {"2"}, {"*"}, {".", "5"}};
  // The shift by one keeps row 0 for the header, so rows[0] lands in row 1 and rows[7] in row 8.
  for (std::size_t i = 0; i < rows.size(); ++i) type(column, i + 1, rows[i]);

  auto sorted = column->sortedDoubleDataWithRange(NSMakeRange(1, column->count() - 1));
  auto values = doubles(sorted);
  ASSERT_EQ(values.size(), 7u);  // the empty cell is skipped, cells that are not numbers stay
  // Rows 4 and 8 both read as 0.5 and both stay in the list. With 2 and 3 that makes four numbers,
  // and rows 2, 5 and 7 supply the three NaN values after them.
  EXPECT_EQ(std::vector<double>(values.begin(), values.begin() + 4), (std::vector<double>{0.5, 0.5, 2, 3}));
  for (std::size_t i = 4; i < values.size(); ++i) EXPECT_TRUE(std::isnan(values[i])) << i;

  // Ranges past the end are cut to the cells there.
  EXPECT_EQ(doubles(column->sortedDoubleDataWithRange(NSMakeRange(5, 1000))).size(), 4u);
  // Row 50 is beyond the nine cells, so nothing is left. The range from 5 above kept rows 5 to 8,
  // none of them empty.
  EXPECT_TRUE(column->sortedDoubleDataWithRange(NSMakeRange(50, 10))->empty());
  // The header is not skipped by the method itself: a range that covers row 0 reads "9", "9" as
  // 99. Callers leave it out by starting at 1.
  EXPECT_EQ(doubles(column->sortedDoubleDataWithRange(NSMakeRange(0, 1))), (std::vector<double>{99}));
}

TEST_F(StatTest, ACellFarDownIsReportedAndStillMade) {
  auto column = alloc<HXStatDatasetDataColumn>()->init();
  {
    ::testing::internal::CaptureStdout();
    // Index 10000 is the last one that prints nothing. The capture has to be ended before the next
    // begins, as the test library allows one capture of stdout at a time.
    column->datumAtIndex(10000);
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "");
  }
  ::testing::internal::CaptureStdout();
  auto cell = column->datumAtIndex(10001);
  EXPECT_NE(::testing::internal::GetCapturedStdout().find("Error condition"), std::string::npos);
  EXPECT_TRUE(cell);
  // The report does not stop the growth: indexes 0 to 10001 make 10002 cells.
  EXPECT_EQ(column->count(), 10002u);
}

TEST_F(StatTest, QuestionsAboutMissingCellsAndColumnsCreateNothing) {
  auto dataset = alloc<HXStatDataset>()->init();
  EXPECT_FALSE(dataset->existingColumnAtIndex(0));
  EXPECT_FALSE(dataset->existingColumnAtIndex(-1));
  EXPECT_FALSE(dataset->existingDatumAtIndexPath(hxStatIndexPathForRowColumn(3, 2)));
  // Resetting a cell that is not there must be a no-op, not a way to bring the cell into being.
  dataset->resetExistingDatumAtIndexPath(hxStatIndexPathForRowColumn(3, 2));
  EXPECT_EQ(dataset->nColumns(), 0u);
  EXPECT_EQ(dataset->nRows(), 0u);

  // Asking for a cell to write makes the columns and cells before it.
  auto cell = dataset->datumAtIndexPath(hxStatIndexPathForRowColumn(4, 2));
  ASSERT_TRUE(cell);
  EXPECT_EQ(dataset->nColumns(), 3u);
  EXPECT_EQ(dataset->nRows(), 5u);
  // Only the column asked for gets cells. Column 0 is made as a place holder with none, so the 5
  // rows counted above come from column 2 alone.
  EXPECT_EQ(dataset->existingColumnAtIndex(0)->count(), 0u);
  EXPECT_EQ(dataset->existingDatumAtIndexPath(hxStatIndexPathForRowColumn(4, 2)), cell);
  // No cell lies before the first row or column.
  EXPECT_FALSE(dataset->datumAtIndexPath(hxStatIndexPathForRowColumn(-1, 0)));
  EXPECT_FALSE(dataset->datumAtIndexPath(hxStatIndexPathForRowColumn(0, -1)));
  EXPECT_FALSE(dataset->columnAtIndex(-3));
  // The refused negative indexes must not have added a column on the way.
  EXPECT_EQ(dataset->nColumns(), 3u);
}

TEST_F(StatTest, PurgingKeepsTheIndexesOfColumnsThatHoldData) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::vector<std::string>>> before;  // columns of cells of tokens
    std::vector<std::size_t> countsAfter;
  };
  // Only what trails the last data goes, since removing an earlier column or cell would shift the
  // ones after it. In the first case C shrinks from 4 cells to 2, A and B lose their cells but
  // keep their places, and D and E vanish. In the third, A loses just its fifth cell, because the
  // empty third lies before the "2".
  const std::vector<Case> cases = {
      {"only column C typed", {{{}, {}}, {}, {{}, {"4"}, {}, {}}, {{}, {}}, {}}, {0, 0, 2}},
      {"everything emptied", {{{}, {}, {}}, {{}}}, {}},
      {"gaps and an empty header stay", {{{}, {"1"}, {}, {"2"}, {}}, {{"h"}}}, {4, 1}},
      {"no columns", {}, {}},
  };
  for (const auto& c : cases) {
    auto dataset = alloc<HXStatDataset>()->init();
    for (std::size_t i = 0; i < c.before.size(); ++i) {
      auto column = dataset->columnAtIndex(static_cast<NSInteger>(i));
      for (std::size_t r = 0; r < c.before[i].size(); ++r) type(column, r, c.before[i][r]);
    }
    dataset->purgeEmptyData();
    std::vector<std::size_t> counts;
    for (NSUInteger i = 0; i < dataset->nColumns(); ++i)
      counts.push_back(dataset->existingColumnAtIndex(static_cast<NSInteger>(i))->count());
    EXPECT_EQ(counts, c.countsAfter) << c.name;
  }

  // A label keeps an otherwise empty last column.
  auto labelled = alloc<HXStatDataset>()->init();
  // Making column 1 also makes column 0. Neither has cells, yet both survive, as column 0 holds
  // the labelled one at its index.
  labelled->columnAtIndex(1)->setColumnLabel("kept");
  labelled->purgeEmptyData();
  EXPECT_EQ(labelled->nColumns(), 2u);
}

TEST_F(StatTest, TitlesFallBackToTheDatasetLetter) {
  auto dataset = alloc<HXStatDataset>()->init();
  EXPECT_EQ(dataset->navigationBarTitleWithInitialCapIndex(true, 0), "Dataset A");
  // The flag changes only the first letter of the word, and index 9 gives the tenth letter. Once a
  // title is set it is used as it stands, whatever the index.
  EXPECT_EQ(dataset->navigationBarTitleWithInitialCapIndex(false, 9), "dataset J");
  dataset->setTitle("Heights");
  EXPECT_EQ(dataset->navigationBarTitleWithInitialCapIndex(true, 3), "Heights");
}

TEST_F(StatTest, CopiesOwnTheirCellsAndDropHistogramSettings) {
  auto dataset = alloc<HXStatDataset>()->init();
  dataset->setTitle("T");
  type(dataset->columnAtIndex(0), 1, {"7"});
  dataset->columnAtIndex(0)->setColumnLabel("L");
  // Mode 1 is chosen to differ from the 0 that the copy is expected to start with.
  dataset->columnAtIndex(0)->histogramBinSettings()->setBinModelMode(1);

  auto copy = cast<HXStatDataset>(dataset->copy());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->title(), "T");
  EXPECT_EQ(contentsOf(copy), contentsOf(dataset));
  EXPECT_EQ(copy->existingColumnAtIndex(0)->columnLabel(), "L");
  EXPECT_EQ(copy->existingColumnAtIndex(0)->histogramBinSettings()->binModelMode(), 0);

  // Writing to the copy and widening it would show in the source if cells or the list of columns
  // were shared.
  type(copy->columnAtIndex(0), 1, {"8"});
  copy->columnAtIndex(3);
  EXPECT_EQ(tokensOf(dataset->existingColumnAtIndex(0)->existingDatumAtIndex(1)), (std::vector<std::string>{"7"}));
  EXPECT_EQ(dataset->nColumns(), 1u);

  // The column has rows 0 and 1, so a range of 50 from row 1 is cut to one cell. A range that
  // starts past the end gives an empty column, not null.
  auto part = dataset->existingColumnAtIndex(0)->copyWithRange(NSMakeRange(1, 50));
  EXPECT_EQ(part->count(), 1u);
  EXPECT_EQ(dataset->existingColumnAtIndex(0)->copyWithRange(NSMakeRange(9, 2))->count(), 0u);
}

}  // namespace
