/*
 * Covers sets of indexes stored as ranges. The editing tests check that the ranges stay sorted,
 * separate and as few as possible: ranges that touch are merged, and removal from the middle
 * splits them. Queries use NSNotFound as the answer when no member fits, so that value can never
 * be a member itself. The last test uses such a set to pick and remove array elements.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/Foundation/NSString.h"

namespace {
// NSNotFound is cast once here so that comparisons with unsigned indexes do not mix signs.
constexpr NSUInteger kNotFound = static_cast<NSUInteger>(NSNotFound);
std::vector<NSUInteger> members(const Ref<NSIndexSet>& set) { return set->indexes(); }
}  // namespace

TEST(NSMutableIndexSet, AddAndRemoveMergeAndSplitRanges) {
  const auto s = NSMutableIndexSet::indexSet();
  s->addIndex(5);
  s->addIndexesInRange(NSMakeRange(1, 2));  // 1 2
  s->addIndex(3);                           // touches 1-2: merges
  s->addIndexesInRange(NSMakeRange(8, 3));  // 8 9 10
  // A range is written as start and length, so {1, 3} stands for 1, 2 and 3.
  EXPECT_EQ(s->ranges(), (std::vector<NSRange>{{1, 3}, {5, 1}, {8, 3}}));
  s->addIndex(4);  // bridges 1-3 and 5
  EXPECT_EQ(s->ranges(), (std::vector<NSRange>{{1, 5}, {8, 3}}));
  // Cuts through two ranges at once: 1 to 5 keeps only 1, and 8 to 10 keeps 9 and 10.
  s->removeIndexesInRange(NSMakeRange(2, 7));  // 2..8 out: splits
  EXPECT_EQ(members(s), (std::vector<NSUInteger>{1, 9, 10}));
  s->addIndexesInRange(NSMakeRange(0, 0));  // empty: nothing
  s->addIndex(kNotFound);                   // never a member
  EXPECT_EQ(s->count(), 3u);
  s->addIndexesInRange(NSMakeRange(kNotFound - 2, 10));  // cut at the limit
  // The members added are NSNotFound - 2 and NSNotFound - 1, which brings the count from 3 to 5.
  EXPECT_EQ(s->lastIndex(), kNotFound - 1);
  EXPECT_EQ(s->count(), 5u);
  // Start plus length overflows here, so an end computed without care would wrap to 4 and look
  // like a short range.
  EXPECT_FALSE(s->containsIndexesInRange(NSMakeRange(5, ~0ul)));
}

TEST(NSIndexSet, Queries) {
  const auto s = NSMutableIndexSet::indexSetWithIndexesInRange(NSMakeRange(2, 3));  // 2 3 4
  s->addIndex(8);
  // One row holds an index and the four expected neighbours. For 6, which lies in the gap between
  // 4 and 8, both upward searches give 8 and both downward ones give 4.
  struct Case {
    NSUInteger index, greater, greaterOrEqual, less, lessOrEqual;
  };
  const Case cases[] = {
      {0, 2, 2, kNotFound, kNotFound}, {2, 3, 2, kNotFound, 2},          {4, 8, 4, 3, 4}, {6, 8, 8, 4, 4},
      {8, kNotFound, 8, 4, 8},         {20, kNotFound, kNotFound, 8, 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(s->indexGreaterThanIndex(c.index), c.greater) << c.index;
    EXPECT_EQ(s->indexGreaterThanOrEqualToIndex(c.index), c.greaterOrEqual) << c.index;
    EXPECT_EQ(s->indexLessThanIndex(c.index), c.less) << c.index;
    EXPECT_EQ(s->indexLessThanOrEqualToIndex(c.index), c.lessOrEqual) << c.index;
  }
  EXPECT_EQ(s->firstIndex(), 2u);
  EXPECT_EQ(s->lastIndex(), 8u);
  EXPECT_EQ(NSIndexSet::indexSet()->firstIndex(), kNotFound);
  EXPECT_EQ(NSIndexSet::indexSet()->lastIndex(), kNotFound);
  EXPECT_TRUE(s->containsIndexesInRange(NSMakeRange(2, 3)));
  EXPECT_FALSE(s->containsIndexesInRange(NSMakeRange(2, 4)));
  // The range covers 3 to 12, which holds 3, 4 and 8.
  EXPECT_EQ(s->countOfIndexesInRange(NSMakeRange(3, 10)), 3u);
  EXPECT_TRUE(s->containsIndexes(NSIndexSet::indexSetWithIndex(8)));
  std::vector<NSUInteger> seen;
  // The index is recorded before stop is set, so 3 is still seen and 4 is not.
  s->enumerateIndexesUsingBlock([&](NSUInteger i, bool* stop) {
    seen.push_back(i);
    *stop = i == 3;
  });
  EXPECT_EQ(seen, (std::vector<NSUInteger>{2, 3}));
  // Searches for a part of the text only, so what stands before the bracket does not matter.
  EXPECT_NE(s->description().find("[number of indexes: 4 (in 2 ranges), indexes: (2-4 8)]"), std::string::npos);
  EXPECT_TRUE(s->isEqual(s->copy()));
  EXPECT_FALSE(s->copy()->isKindOfClass<NSMutableIndexSet>());
}

TEST(NSMutableIndexSet, ShiftMovesAndDropsMembers) {
  const auto up = NSMutableIndexSet::indexSet();
  for (NSUInteger i : {1, 3, 4, 7}) up->addIndex(i);
  // Members from 3 upwards move by 2, so 3, 4 and 7 become 5, 6 and 9, while 1 lies below the
  // start and stays.
  up->shiftIndexesStartingAtIndexBy(3, 2);
  EXPECT_EQ(members(up), (std::vector<NSUInteger>{1, 5, 6, 9}));
  up->shiftIndexesStartingAtIndexBy(5, -3);  // 5 6 9 -> 2 3 6; 1 stays, nothing in 2..4 to remove
  EXPECT_EQ(members(up), (std::vector<NSUInteger>{1, 2, 3, 6}));
  up->shiftIndexesStartingAtIndexBy(2, -5);  // moved below 0: dropped; 1 is moved over: removed
  // This 1 is the former 6, moved down by 5; 2 and 3 would land at -3 and -2 and are gone.
  EXPECT_EQ(members(up), (std::vector<NSUInteger>{1}));
}

TEST(NSArray, ObjectsAtAndRemovingIndexes) {
  const auto a = NSMutableArray::arrayWithObjects({NSString::stringWithString("a"), NSString::stringWithString("b"),
                                                   NSString::stringWithString("c"), NSString::stringWithString("d")});
  const auto picks = NSMutableIndexSet::indexSetWithIndex(3);
  picks->addIndex(1);
  picks->addIndex(9);  // past the end: reported, skipped
  // Objects come in index order, not in the order the indexes were added: 3 went in before 1, yet
  // b precedes d.
  EXPECT_EQ(a->objectsAtIndexes(picks)->componentsJoinedByString(""), "bd");
  // The indexes refer to positions before the removal. Taking out b first and then using 3
  // unadjusted would miss d, which has moved to 2.
  a->removeObjectsAtIndexes(picks);
  EXPECT_EQ(a->componentsJoinedByString(""), "ac");
}
