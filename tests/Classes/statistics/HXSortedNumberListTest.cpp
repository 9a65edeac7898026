/*
 * Checks the statistics taken from an ascending list of numbers, and how such a list is collected
 * from a dataset column and cached by the model. The plain tests pass in small lists whose results
 * can be worked out by hand, while the StatTest cases type cells into columns and let the list
 * gather them. Minus infinity marks a statistic that has no value; NaN is different, an element of
 * the list that comes from a cell that is not a number.
 */
#include "Classes/statistics/HXSortedNumberList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "Classes/statistics/HXPlotMetadata.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetUnivarPlotSettings.h"
#include "Classes/statistics/HXStatModel.h"
#include "tests/Classes/statistics/StatTestSupport.h"

using namespace stat_test;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The caller must pass the values in ascending order, because this helper hands them on without
// sorting.
Ref<HXSortedNumberList> listOf(std::vector<double> values) {
  return alloc<HXSortedNumberList>()->initWithSortedValues(std::move(values));
}

std::vector<double> oneTo(int n) {
  std::vector<double> values;
  for (int i = 1; i <= n; ++i) values.push_back(i);
  return values;
}

// For n = 5 the median 3 belongs to neither half, so the quartiles are the medians of {1, 2} and
// {4, 5}, 1.5 and 4.5. For n = 4 the halves are {1, 2} and {3, 4}, which give 1.5 and 3.5.
TEST(HXSortedNumberList, QuartilesAreTheMediansOfTheHalves) {
  struct Case {
    int n;
    double median, lower, upper;
  };
  // Values 1 … n: the middle value is left out of both halves when n is odd.
  const Case cases[] = {{2, 1.5, 1, 2}, {3, 2, 1, 3}, {4, 2.5, 1.5, 3.5}, {5, 3, 1.5, 4.5},
                        {6, 3.5, 2, 5}, {7, 4, 2, 6}, {8, 4.5, 2.5, 6.5}};
  for (const auto& c : cases) {
    auto list = listOf(oneTo(c.n));
    EXPECT_EQ(list->median(), c.median) << c.n;
    EXPECT_EQ(list->lowerQuartile(), c.lower) << c.n;
    EXPECT_EQ(list->upperQuartile(), c.upper) << c.n;
  }
}

// Tied values are all returned in ascending order. Without repeats every run has length one, so
// each value of {1, 2, 3} is a mode.
TEST(HXSortedNumberList, ModesAreTheValuesOfTheLongestRuns) {
  EXPECT_EQ(listOf({2, 2, 3, 3, 4})->modeArray(), (std::vector<double>{2, 3}));
  EXPECT_EQ(listOf({1, 2, 3})->modeArray(), (std::vector<double>{1, 2, 3}));
  EXPECT_EQ(listOf({1, 2, 2, 3, 5, 5, 5})->modeArray(), (std::vector<double>{5}));
  EXPECT_TRUE(listOf({})->modeArray().empty());
}

TEST(HXSortedNumberList, SpreadOfOneToFour) {
  auto list = listOf({1, 2, 3, 4});
  EXPECT_EQ(list->count(), 4);
  EXPECT_EQ(list->minimum(), 1);
  EXPECT_EQ(list->maximum(), 4);
  EXPECT_EQ(list->sum(), 10);
  EXPECT_EQ(list->mean(), 2.5);
  // The squared deviations from 2.5 are 2.25, 0.25, 0.25 and 2.25; their sum 5 is divided by n - 1
  // = 3, not by n.
  EXPECT_DOUBLE_EQ(list->variance(), 5.0 / 3.0);
  EXPECT_DOUBLE_EQ(list->standardDeviation(), std::sqrt(5.0 / 3.0));
}

TEST(HXSortedNumberList, IntegersAreThoseThatSurviveThe32BitConversion) {
  struct Case {
    std::vector<double> values;
    bool integers;
  };
  // 3e9 is a whole number but lies above 2147483647, so it does not count as an integer. An empty
  // list has no value that fails, and -0.0 compares equal to 0.
  const Case cases[] = {
      {{}, true},        {{-7, 0, 12}, true}, {{2147483647.0}, true}, {{-2147483648.0}, true}, {{3e9}, false},
      {{1, 2.5}, false}, {{kNaN}, false},     {{kInf}, false},        {{-kInf}, false},        {{-0.0}, true},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(listOf(c.values)->allDataAreIntegers(), c.integers) << ::testing::PrintToString(c.values);
  }
}

TEST(HXSortedNumberList, TooFewValuesLeaveStatisticsUndefined) {
  auto empty = listOf({});
  EXPECT_EQ(empty->count(), 0);
  // Callers must compare with minus infinity before using one of these; only the sum has a natural
  // value, 0, for an empty list.
  for (double value : {empty->minimum(), empty->maximum(), empty->median(), empty->mean(), empty->variance(),
                       empty->standardDeviation(), empty->lowerQuartile(), empty->upperQuartile()}) {
    EXPECT_EQ(value, -kInf);
  }
  EXPECT_EQ(empty->sum(), 0);

  // One value has a centre but no spread and no halves.
  auto one = listOf({4});
  EXPECT_EQ(one->minimum(), 4);
  EXPECT_EQ(one->maximum(), 4);
  EXPECT_EQ(one->median(), 4);
  EXPECT_EQ(one->mean(), 4);
  EXPECT_EQ(one->modeArray(), (std::vector<double>{4}));
  EXPECT_EQ(one->variance(), -kInf);
  EXPECT_EQ(one->standardDeviation(), -kInf);
  EXPECT_EQ(one->lowerQuartile(), -kInf);
  EXPECT_EQ(one->upperQuartile(), -kInf);
}

TEST_F(StatTest, AColumnGivesTheNumbersBelowItsHeader) {
  auto column = alloc<HXStatDatasetDataColumn>()->init();
  type(column, 0, {"7"});  // the header is a name, not a value
  type(column, 1, {"3"});
  type(column, 2, {"*"});   // not a number: NaN, sorted last
  column->datumAtIndex(3);  // empty: skipped
  type(column, 4, {"1"});
  auto list = alloc<HXSortedNumberList>()->initWithDataColumn(column);
  // Rows 1, 2 and 4 count: the NaN is kept as a value, so it becomes the maximum and spreads into
  // the mean.
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->sortedData()[0], 1);
  EXPECT_EQ(list->sortedData()[1], 3);
  EXPECT_TRUE(std::isnan(list->maximum()));
  EXPECT_TRUE(std::isnan(list->mean()));

  auto headerOnly = alloc<HXStatDatasetDataColumn>()->init();
  type(headerOnly, 0, {"7"});
  EXPECT_EQ(alloc<HXSortedNumberList>()->initWithDataColumn(headerOnly)->count(), 0);
  EXPECT_EQ(alloc<HXSortedNumberList>()->initWithDataColumn(alloc<HXStatDatasetDataColumn>()->init())->count(), 0);
}

TEST_F(StatTest, TheModelCachesThePlottedColumnsNumbersAndLabelsUntilCleared) {
  auto model = alloc<HXStatModel>()->init();
  auto entry = model->datasetAndFriendsAtIndex(0);
  // No column yet: nothing to list, and nothing is cached.
  EXPECT_FALSE(model->numberListForUnivarPlot());
  EXPECT_FALSE(model->cacheSortedNumberListForUnivarPlot());
  EXPECT_EQ(model->plotMetadataForUnivarPlot()->xAxisLabel(), "");
  // Keeps anything built by the reads above from hiding the title and column set next.
  model->clearCache();

  entry->dataset()->setTitle("Heights");
  entry->univarPlotSettings()->setIDataColumnForUnivarPlots(1);
  type(entry->dataset()->columnAtIndex(1), 1, {"5"});
  auto list = model->numberListForUnivarPlot();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->count(), 1);
  auto metadata = model->plotMetadataForUnivarPlot();
  EXPECT_EQ(metadata->plotTitle(), "Heights");
  // Row 0 of column 1 is still empty, so the label is a placeholder; once a header is typed there,
  // the label becomes its text.
  EXPECT_EQ(metadata->xAxisLabel(), "Column B");
  EXPECT_EQ(metadata->yAxisLabel(), "");

  // A later edit shows only after the caches are dropped.
  type(entry->dataset()->columnAtIndex(1), 0, {"h"});
  type(entry->dataset()->columnAtIndex(1), 2, {"6"});
  // The same object comes back, so its count is still 1 although the column now holds two numbers.
  EXPECT_EQ(model->numberListForUnivarPlot(), list);
  EXPECT_EQ(model->plotMetadataForUnivarPlot(), metadata);
  model->clearCache();
  EXPECT_EQ(model->numberListForUnivarPlot()->count(), 2);
  EXPECT_EQ(model->plotMetadataForUnivarPlot()->xAxisLabel(), "h");
}

}  // namespace
