/*
 * Checks how sorted values are divided into histogram bins of equal width, chosen automatically or
 * set by the user. The helper bin runs the whole path: a number list and settings produce a model
 * with width and bin count, and the model produces a tally that counts the list. Tests then read
 * the width from the model and the edges and counts from the tally, often as one line of text.
 * Values on a boundary, ranges too large for 32-bit indexes and values that are not finite get
 * most of the attention, along with the static index functions and the limits of the settings.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "Classes/statistics/HXHistogramBinModelFixedWidth.h"
#include "Classes/statistics/HXHistogramBinSettings.h"
#include "Classes/statistics/HXHistogramBinTally.h"
#include "Classes/statistics/HXSortedNumberList.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "tests/Classes/statistics/StatTestSupport.h"

using namespace stat_test;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr int32_t kNoBin = HXHistogramBinModel::kNoBin;
// Compared with the captured output in full, including the line break.
const char* const kSoftAssertion = "Error condition; hit pause to see, or set a breakpoint.\n";

struct Binned {
  Ref<HXHistogramBinModelFixedWidth> model;
  Ref<HXHistogramBinTally> tally;
};

// The values must come in ascending order because the list takes them as already sorted. The tally
// has to report success even for lists that end up without bins.
Binned bin(std::vector<double> values, const Ref<HXHistogramBinSettings>& settings) {
  auto list = alloc<HXSortedNumberList>()->initWithSortedValues(std::move(values));
  auto model = alloc<HXHistogramBinModelFixedWidth>()->initDefaultWithNumberListBinSettings(list, settings);
  auto tally = model->newBinTally();
  EXPECT_TRUE(tally->tallyWithNumberList(list));
  return {model, tally};
}

Ref<HXHistogramBinSettings> automatic() { return alloc<HXHistogramBinSettings>()->init(); }

Ref<HXHistogramBinSettings> fixedWidth(double width, double offset = 0, bool roundDown = true) {
  auto settings = automatic();
  // Mode 1 makes the model use the width set below. The setters silently ignore unusable numbers,
  // so a bad argument would leave the earlier value in place.
  settings->setBinModelMode(1);
  settings->setBinWidth(width);
  settings->setOffsetForFixedWidth(offset);
  settings->setRoundDown(roundDown);
  return settings;
}

// "[2, 4] 2 | (4, 6] 1": each bin's boundaries, which belong to it, and its count.
std::string binsOf(const Ref<HXHistogramBinTally>& tally) {
  std::string text;
  for (const auto& b : tally->binArray()) {
    if (!text.empty()) text += " | ";
    // A square bracket marks an edge that belongs to the bin and a round one an edge that does
    // not, so the text shows where a boundary value was counted.
    text += NSStringWithFormat("%s%g, %g%s %d", b->includesBottom() ? "[" : "(", b->bottom(), b->top(),
                               b->includesTop() ? "]" : ")", b->nData());
  }
  return text;
}

TEST_F(StatTest, BinsOfExactValues) {
  struct Case {
    std::vector<double> values;
    Ref<HXHistogramBinSettings> settings;
    const char* bins;
  };
  // With width 2, rounding down sends 4 to the lower bin. Without it 4 goes up, and the last bin
  // closes at the top so that 6 stays in. An offset of 1 moves the edges to 1, 3, 5 and 7, where
  // no value meets them.
  const Case cases[] = {
      // Integer data in unit bins: every boundary value goes right.
      {{1, 2, 3, 4, 5, 6}, automatic(), "[1, 2) 1 | [2, 3) 1 | [3, 4) 1 | [4, 5) 1 | [5, 6) 1 | [6, 7) 1"},
      // Boundaries round left, and the first bin is closed below so that 2 stays in.
      {{2, 4, 6}, fixedWidth(2), "[2, 4] 2 | (4, 6] 1"},
      {{2, 4, 6}, fixedWidth(2, 0, false), "[2, 4) 1 | [4, 6] 2"},
      {{2, 4, 6}, fixedWidth(2, 1), "[1, 3] 1 | (3, 5] 1 | (5, 7] 1"},
      // All values equal: width 1 from the largest boundary not above them.
      {{5, 5}, automatic(), "[5, 6) 2"},
      {{2.5}, automatic(), "[2, 3] 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(binsOf(bin(c.values, c.settings).tally), c.bins);
}

TEST_F(StatTest, TheAutomaticWidthIsTheLargestThatGivesFiveBins) {
  // Width 1 gives 3 bins and 0.5 gives 4: both too few.
  auto halves = bin({0.5, 1.5, 2.5}, automatic());
  EXPECT_EQ(halves.model->binWidth(), 0.2);
  // Eleven bins of 0.2 run from 0.4 to 2.6, and 0.5, 1.5 and 2.5 fall into bins 0, 5 and 10.
  EXPECT_EQ(halves.model->nBins(), 11);
  EXPECT_EQ(halves.tally->minInput(), 0.4);
  EXPECT_EQ(halves.tally->description(), "1 0 0 0 0 1 0 0 0 0 1");
  EXPECT_EQ(halves.model->description(), "width: 0.2 leftEndpoint: 0.4");
  // Width 2 divides 0 to 10 into exactly five bins. The left endpoint is missing from the text
  // because it is 0.
  EXPECT_EQ(bin({0, 10}, automatic()).model->description(), "width: 2");
}

TEST_F(StatTest, ValuesJustOutsideTheEndBinsStillCount) {
  // The single-precision minimum puts the first edge at 0.30000000000000004, above 0.3.
  auto edge = bin({0.3, 0.6}, automatic());
  EXPECT_EQ(edge.model->binWidth(), 0.05);
  EXPECT_EQ(edge.tally->minInput(), 0.30000000000000004);
  EXPECT_EQ(edge.tally->description(), "1 0 0 0 0 1 0");
  // The largest count in any bin, not an edge: both values have a bin to themselves.
  EXPECT_EQ(edge.tally->maxOutput(), 1);

  auto inside = bin({0.1, 0.2, 0.3, 0.35, 0.4}, automatic());
  EXPECT_EQ(inside.tally->description(), "1 1 0 1 1 0 1");
  // Seven bins of 0.05 from about 0.1 end just below 0.45; the literal is compared exactly.
  EXPECT_EQ(inside.tally->maxInput(), 0.44999999999999996);
}

TEST_F(StatTest, ListsThatCannotBeBinnedGiveNoBinsAtOnce) {
  // Each of these once looped for ever or indexed outside 32 bits.
  struct Case {
    const char* what;
    std::vector<double> values;
    Ref<HXHistogramBinSettings> settings;
  };
  const Case cases[] = {
      {"a cell that does not evaluate", {1, 2, kNaN}, automatic()},
      {"the same with a fixed width", {1, 2, kNaN}, fixedWidth(1)},
      {"an infinite value", {1, kInf}, automatic()},
      {"a value beyond single precision", {1, 1e39}, automatic()},
      {"a fixed width with an infinite minimum", {-kInf, 1}, fixedWidth(1)},
      {"an offset far from the values", {1, 2}, fixedWidth(1, 1e300)},
      {"the same with the automatic width",
       {1, 2},
       [] {
         auto s = automatic();
         s->setOffsetForFixedWidth(1e300);
         return s;
       }()},
  };
  for (const auto& c : cases) {
    auto binned = bin(c.values, c.settings);
    // No bins is an ordinary result here: the tally stays empty and its largest count is 0.
    EXPECT_EQ(binned.model->nBins(), 0) << c.what;
    EXPECT_TRUE(binned.tally->binArray().empty()) << c.what;
    EXPECT_EQ(binned.tally->maxOutput(), 0) << c.what;
  }
  auto none = bin({}, automatic());
  // With an empty list there is no range, and both ends read as minus infinity.
  EXPECT_EQ(none.tally->minInput(), -kInf);
  EXPECT_EQ(none.tally->maxInput(), -kInf);
}

TEST_F(StatTest, AFixedWidthTooFineForTheRangeFallsBackToTheAutomaticOne) {
  // 1e-9 over 1000 would be a trillion bins (its indexes do not fit 32 bits); 1e-3 a million.
  for (double width : {1e-9, 1e-3}) {
    auto settings = fixedWidth(width);
    auto binned = bin({0, 1000}, settings);
    // 1000/200 gives five bins, the number the automatic choice aims for.
    EXPECT_EQ(binned.model->binWidth(), 200) << width;
    EXPECT_EQ(binned.model->nBins(), 5) << width;
    EXPECT_EQ(settings->binWidth(), width);  // the user's width is kept
  }
  EXPECT_EQ(bin({0, 1000}, fixedWidth(0.1)).model->nBins(), 10000);  // just drawable
}

TEST(HXHistogramBinModelFixedWidth, BinIndexesDecideBoundariesExactly) {
  using M = HXHistogramBinModelFixedWidth;
  struct Case {
    double value, width, offset;
    bool roundLeft;
    int32_t index;
  };
  // Bin i starts at offset + i · width. For 7 with width 2 and offset 1 that is (7 − 1)/2 = 3
  // exactly, so the boundary goes to bin 3, or to bin 2 when rounding left. Negative values round
  // downwards, so −0.5 is in bin −1, and 1e10 has no 32-bit index.
  const Case cases[] = {
      {2.5, 1, 0, true, 2},       {3, 1, 0, true, 2},         {3, 1, 0, false, 3},      {-0.5, 1, 0, true, -1},
      {0.3, 0.1, 0, true, 2},     {7, 2, 1, false, 3},        {7, 2, 1, true, 2},       {-kInf, 1, 0, true, kNoBin},
      {kNaN, 1, 0, true, kNoBin}, {1e10, 1, 0, true, kNoBin}, {1, -1, 0, true, kNoBin}, {1, kInf, 0, true, kNoBin},
      {1, kNaN, 0, true, kNoBin},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(M::binIndexWithDatumBinWidthOffsetRoundLeft(c.value, c.width, c.offset, c.roundLeft), c.index)
        << c.value << " " << c.width;
  }
  {
    QVScopedOutputCapture capture;
    // A zero width gives the same result as other unusable widths but also prints the assertion
    // text. The block limits the capture to this one call.
    EXPECT_EQ(M::binIndexWithDatumBinWidthOffsetRoundLeft(1, 0, 0, true), kNoBin);
    EXPECT_EQ(capture.standardOutput(), kSoftAssertion);
  }
  // Counts are differences of 32-bit indexes taken in 64 bits.
  EXPECT_EQ(M::nBinsWithMinimumMaximumWidthOffsetRoundLeftRoundOppositeAtEnd(-2e9, 2e9, 1, 0, false, false),
            4000000001L);
  // An end without a valid index makes the whole count 0; it is not cut down to the largest index.
  EXPECT_EQ(M::nBinsWithMinimumMaximumWidthOffsetRoundLeftRoundOppositeAtEnd(0, 1e10, 1, 0, false, false), 0);
  EXPECT_EQ(M::nBinsWithMinimumMaximumWidthOffsetRoundLeftRoundOppositeAtEnd(kNaN, 1, 1, 0, false, false), 0);
}

TEST_F(StatTest, BinSettingsIgnoreWidthsAndOffsetsThatCannotBeUsed) {
  // The starting values differ from 0, so a rejected number that reset a setting would show up.
  auto settings = fixedWidth(2.5, 1);
  // 1e-310 is positive and finite but below the smallest normal double, and it is refused like the
  // others.
  for (double width : {0.0, -3.0, kNaN, kInf, 1e-310}) settings->setBinWidth(width);
  EXPECT_EQ(settings->binWidth(), 2.5);
  for (double offset : {kInf, -kInf, kNaN}) settings->setOffsetForFixedWidth(offset);
  EXPECT_EQ(settings->offsetForFixedWidth(), 1);

  auto archived = roundTrip<HXHistogramBinSettings>(standIn("HXHistogramBinSettings", {{"offsetForFixedWidth", kInf}}));
  ASSERT_TRUE(archived);
  // Decoding replaces the infinite offset with 0, whereas the setter above keeps the previous
  // value.
  EXPECT_EQ(archived->offsetForFixedWidth(), 0);
  EXPECT_EQ(archived->binWidth(), -kInf);  // an absent width reads as minus infinity
  EXPECT_EQ(archived->binWidthUnknownIfUserSettingUnused(), -kInf);
}

}  // namespace
