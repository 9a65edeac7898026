/*
 * Exercises the heights of level curves from a single object up to the list that holds one per
 * entry. A heights object answers its count, its single heights and its text either from the
 * start, delta and n fields or from an explicit list, depending on the mode, and these tests
 * switch modes on one object to show that the two sources stay apart. Archiving and copying are
 * compared through isEqual, and a hand-built archive covers absent keys. The model is replaced
 * before each test, so the order of tests does not matter.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "Classes/calculator/Model.h"
#include "Classes/graphing/ExpressionWithLevelCurveHeightsList.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNumber.h"
#include "tests/support/RoundTrip.h"

namespace {

class LevelCurveHeightsTest : public ::testing::Test {
 protected:
  void SetUp() override { Model::installFreshModelForTesting(); }
};

Ref<LevelCurveHeights> fresh() { return alloc<LevelCurveHeights>()->init(); }

// One object goes through the whole test, so each block depends on the values left by the blocks
// before it.
TEST_F(LevelCurveHeightsTest, HeightsByModeAndText) {
  auto heights = fresh();
  // Until level curves are switched on there is exactly one curve, at height 0, and every further
  // index tried answers NaN.
  EXPECT_EQ(heights->curveCount(), 1);
  EXPECT_EQ(heights->heightAtIndex(0), 0.0);
  EXPECT_TRUE(std::isnan(heights->heightAtIndex(1)));
  EXPECT_EQ(heights->heightsAsString(), "0");

  heights->setLevelCurves(true);
  heights->setStart(-1);
  heights->setDelta(0.5);
  heights->setN(5);
  EXPECT_EQ(heights->curveCount(), 5);
  EXPECT_EQ(heights->heightsAsString(), "-1, -0.5, 0, 0.5, 1");
  // Heights are start + i × delta, so index 5 gives -1 + 5 × 0.5 = 1.5, one step past the last
  // curve counted.
  EXPECT_EQ(heights->heightAtIndex(5), 1.5) << "mode 0 answers for i = n too";
  EXPECT_TRUE(std::isnan(heights->heightAtIndex(6)));
  heights->setN(0);
  EXPECT_EQ(heights->curveCount(), 0);
  EXPECT_EQ(heights->heightsAsString(), "");

  heights->setMode(1);
  EXPECT_TRUE(heights->setHeightAtIndexToHeight(0, 2.25));
  // Mode 1 begins with a single slot. Setting does not grow the list, so index 1 is refused until
  // incrementCount has added it.
  EXPECT_FALSE(heights->setHeightAtIndexToHeight(1, 3));
  heights->incrementCount();
  EXPECT_TRUE(heights->setHeightAtIndexToHeight(1, -4));
  EXPECT_EQ(heights->heightsAsString(), "2.25, -4");
  EXPECT_TRUE(std::isnan(heights->heightAtIndex(2))) << "outside the list";
  EXPECT_TRUE(std::isnan(heights->heightAtIndex(-1)));
  heights->setMode(2);
  EXPECT_TRUE(std::isnan(heights->heightAtIndex(0)));
  // Switching back loses nothing.
  heights->setMode(0);
  // Start and delta are still -1 and 0.5 from the first block; only n was set to 0 there and has
  // to be raised again.
  heights->setN(2);
  EXPECT_EQ(heights->heightsAsString(), "-1, -0.5");
  heights->setMode(1);
  EXPECT_EQ(heights->heightsAsString(), "2.25, -4");
  heights->decrementCount();
  heights->decrementCount();
  // The list holds two heights, so this third call meets an empty list and must leave the count at
  // 0.
  heights->decrementCount();
  EXPECT_EQ(heights->curveCount(), 0);
  EXPECT_EQ(heights->firstHeight(), 0.0);
}

TEST_F(LevelCurveHeightsTest, ArchiveAndCopyKeepEveryField) {
  auto heights = fresh();
  heights->setLevelCurves(true);
  heights->setMode(1);
  heights->setStart(2);
  heights->setDelta(3);
  heights->setN(4);
  heights->incrementCount();
  // The slot at index 1 exists only because of the incrementCount before it; 7.5 gives the
  // comparison a list value that differs from a new object's.
  heights->setHeightAtIndexToHeight(1, 7.5);
  auto back = roundTrip<LevelCurveHeights>(heights);
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->isEqual(heights.get()));
  auto copy = cast<LevelCurveHeights>(heights->copy());
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->isEqual(heights.get()));
  copy->incrementCount();
  EXPECT_EQ(heights->curveCount(), 2) << "the copy shares no list";
}

TEST_F(LevelCurveHeightsTest, AnArchiveWithoutTheListGivesAnEmptyOne) {
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  archiver->encodeBoolForKey(true, "LevelCurvesKey");
  // Mode 1 takes its count from the list, which has no key in this archive, so the count is 0 and
  // not the 1 of a new object.
  archiver->encodeIntForKey(1, "ModeKey");
  archiver->finishEncoding();
  auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(archiver->archiveBytes());
  auto heights = cast<LevelCurveHeights>(alloc<LevelCurveHeights>()->initWithCoder(*reader));
  ASSERT_TRUE(heights);
  EXPECT_EQ(heights->curveCount(), 0);
  EXPECT_EQ(heights->delta(), 0.0);
  heights->incrementCount();
  EXPECT_EQ(heights->curveCount(), 1) << "\"+\" works again";
}

TEST_F(LevelCurveHeightsTest, TheListKeepsOneHeightsObjectPerEntry) {
  auto list = alloc<ExpressionWithLevelCurveHeightsList>()->initWithMax(4);
  ASSERT_EQ(list->levelCurveHeightsArray()->count(), 4u);
  EXPECT_EQ(list->descriptionWithIndex(0), "=0");
  EXPECT_EQ(list->functionDisplayNameWithIndex(0), "");
  // A shorter archived array is padded, and nothing past it is read.
  auto shortList = NSMutableArray::array();
  auto first = fresh();
  first->setN(3);
  shortList->addObject(first);
  // An entry of a foreign class: asking for index 1 must still answer an object.
  shortList->addObject(NSNumber::numberWithInt(1));
  list->setLevelCurveHeightsArray(shortList);
  ASSERT_EQ(list->levelCurveHeightsArray()->count(), 4u);
  EXPECT_EQ(list->levelCurveHeightsAtIndex(0), first);
  EXPECT_TRUE(list->levelCurveHeightsAtIndex(1));
  EXPECT_TRUE(list->levelCurveHeightsAtIndex(3));
  EXPECT_TRUE(list->levelCurveHeightsAtIndex(6));
  // Reading index 6 grew the array to 6 + 1 = 7 entries, so this check has to follow that read.
  EXPECT_EQ(list->levelCurveHeightsArray()->count(), 7u);
  EXPECT_FALSE(list->levelCurveHeightsAtIndex(-1));
  // A longer one keeps its extra entries.
  auto longList = NSMutableArray::array();
  for (int i = 0; i < 6; ++i) longList->addObject(fresh());
  list->setLevelCurveHeightsArray(longList);
  // The maximum of 4 given at creation is a lower bound for the array's length here, not a cap.
  EXPECT_EQ(list->levelCurveHeightsArray()->count(), 6u);
}

}  // namespace
