/*
 * Checks that sets treat equal values as one member, keep members in the order of first insertion
 * and follow the usual set algebra. Joining allObjects into one string shows membership and order
 * in a single comparison. Mutable sets are edited step by step, so later expectations depend on
 * the edits above them.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSSet.h"
#include "Platform/Foundation/NSString.h"

namespace {
Ref<NSString> S(const std::string& text) { return NSString::stringWithString(text); }
}  // namespace

TEST(NSSet, MembersAreDistinctByValueInFirstAddedOrder) {
  const auto first = S("a");
  const auto s = NSMutableSet::setWithObjects({first, S("b"), S("a"), NSNumber::numberWithInt(1)});
  s->addObject(NSNumber::numberWithDouble(1.0));  // equal to 1
  // A null object is ignored: a, b and 1 stay the only members, hence the count of 3.
  s->addObject(nullptr);
  EXPECT_EQ(s->count(), 3u);
  EXPECT_EQ(s->member(S("a")), first);  // the first member stays
  EXPECT_TRUE(s->containsObject(NSNumber::numberWithBool(true)));
  EXPECT_EQ(s->allObjects()->componentsJoinedByString(","), "a,b,1");
  s->removeObject(S("b"));
  EXPECT_EQ(s->allObjects()->componentsJoinedByString(","), "a,1");
  EXPECT_TRUE(s->containsObject(NSNumber::numberWithInt(1)));  // still found after the removal
  EXPECT_EQ(s->description(), "{(\n    a,\n    1\n)}");
}

TEST(NSSet, AlgebraAndEquality) {
  const auto abc = NSSet::setWithArray(NSArray::arrayWithObjects({S("a"), S("b"), S("c")}));
  const auto m = NSMutableSet::setWithObjects({S("c"), S("d")});
  EXPECT_TRUE(abc->intersectsSet(m));
  EXPECT_FALSE(m->isSubsetOfSet(abc));
  m->unionSet(abc);
  EXPECT_EQ(m->count(), 4u);
  m->minusSet(NSSet::setWithObject(S("d")));
  EXPECT_TRUE(m->isEqualToSet(abc));  // order does not matter
  m->intersectSet(NSSet::setWithObjects({S("b"), S("z")}));
  EXPECT_EQ(m->allObjects()->componentsJoinedByString(","), "b");
  EXPECT_TRUE(m->isSubsetOfSet(abc));
  // Passing the set to itself checks that it can be read and changed in the same call.
  m->unionSet(m);
  m->intersectSet(m);
  EXPECT_EQ(m->count(), 1u);
  m->minusSet(m);
  EXPECT_EQ(m->count(), 0u);
  EXPECT_EQ(abc->copy(), abc);
  const auto thawed = cast<NSMutableSet>(abc->mutableCopy());
  ASSERT_TRUE(thawed);
  // Adding to the mutable copy must leave the source at 3 members.
  thawed->addObject(S("q"));
  EXPECT_EQ(abc->count(), 3u);
  EXPECT_FALSE(thawed->copy()->isKindOfClass<NSMutableSet>());
}
