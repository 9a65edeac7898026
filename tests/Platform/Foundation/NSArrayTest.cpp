/*
 * Checks arrays from the outside: lookup, printed form, copying, editing and sorting. Elements are
 * mostly short strings and small numbers, so a whole array can be compared as a list of its
 * elements' descriptions. The editing test is one running sequence on a single array, where each
 * expected list depends on all the edits before it.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"

namespace {
Ref<NSString> S(const std::string& text) { return NSString::stringWithString(text); }
Ref<NSNumber> I(int value) { return NSNumber::numberWithInt(value); }
// Compares by description, so the number 2 and the string "2" look alike here. Tests that care
// about the type ask for it through objectAtIndex.
std::vector<std::string> texts(const Ref<NSArray>& array) {
  std::vector<std::string> result;
  for (const auto& object : *array) result.push_back(object->description());
  return result;
}
}  // namespace

TEST(NSArray, AccessAndSearch) {
  const auto a = NSArray::arrayWithObjects({S("a"), I(2), S("a")});
  EXPECT_EQ(a->count(), 3u);
  EXPECT_EQ(a->objectAtIndex<NSString>(0)->string(), "a");
  EXPECT_FALSE(a->objectAtIndex<NSString>(1));  // not a string
  EXPECT_FALSE(a->objectAtIndex(3));            // out of range: reported, nil
  EXPECT_EQ(a->lastObject()->description(), "a");
  EXPECT_FALSE(NSArray::array()->firstObject());
  EXPECT_EQ(a->indexOfObject(S("a")), 0u);
  EXPECT_EQ(a->indexOfObject(NSNumber::numberWithDouble(2.0)), 1u);  // by isEqual
  EXPECT_EQ(a->indexOfObject(S("z")), static_cast<NSUInteger>(NSNotFound));
  // This S("a") is a new object, equal to two elements but identical to neither, so the search by
  // identity misses where indexOfObject found 0.
  EXPECT_EQ(a->indexOfObjectIdenticalTo(S("a")), static_cast<NSUInteger>(NSNotFound));
  // The last element equals the first, yet identity passes over index 0 and gives 2.
  EXPECT_EQ(a->indexOfObjectIdenticalTo(a->lastObject()), 2u);
  EXPECT_TRUE(a->containsObject(I(2)));
  EXPECT_TRUE(a->isEqualToArray(NSMutableArray::arrayWithObjects({S("a"), NSNumber::numberWithDouble(2), S("a")})));
  EXPECT_FALSE(a->isEqualToArray(NSArray::arrayWithObjects({S("a"), I(2)})));
  // The range asks for indexes 1 to 5 of a three-element array and is cut to what exists, 1 and 2.
  EXPECT_EQ(texts(a->subarrayWithRange(NSMakeRange(1, 5))), (std::vector<std::string>{"2", "a"}));
  EXPECT_EQ(a->componentsJoinedByString("-"), "a-2-a");
  EXPECT_EQ(NSArray::arrayWithObjects({S("x"), nullptr})->count(), 1u);  // nil is left out
}

TEST(NSArray, DescriptionNestsFourSpacesPerLevel) {
  const auto inner = NSArray::arrayWithObjects({I(1), S("two words")});
  const auto dict = NSDictionary::dictionaryWithEntries({{"k", S("v")}});
  // The elements cover the quoting cases: a plain word stays bare, while a space, an empty string,
  // angle brackets, a quote mark or a non-ASCII character brings quotes. The two bytes C3 A9 are
  // one character, U+00E9, and so print as one escape.
  const auto a = NSArray::arrayWithObjects({S("a"), inner, dict, NSNull::null(), S(""), S("x\"\xC3\xA9")});
  EXPECT_EQ(a->description(),
            "(\n"
            "    a,\n"
            "    (\n"
            "        1,\n"
            "        \"two words\"\n"
            "    ),\n"
            "    {\n"
            "        k = v;\n"
            "    },\n"
            "    \"<null>\",\n"
            "    \"\",\n"
            "    \"x\\\"\\U00e9\"\n"
            ")");
  EXPECT_EQ(NSArray::array()->description(), "(\n)");
}

TEST(NSArray, MutabilityIsPartOfTheTypeAndCopiesAreShallow) {
  const auto fixed = NSArray::arrayWithObjects({S("a")});
  EXPECT_FALSE(fixed->isKindOfClass<NSMutableArray>());
  // Copying a fixed array gives back the same object, which is sound because its list of elements
  // cannot change.
  EXPECT_EQ(fixed->copy(), fixed);
  const auto m = cast<NSMutableArray>(fixed->mutableCopy());
  ASSERT_TRUE(m);
  EXPECT_EQ(m->firstObject(), fixed->firstObject());  // shallow
  m->addObject(S("b"));
  EXPECT_EQ(fixed->count(), 1u);
  // The copy of a mutable array is fixed and has its own list, so emptying m afterwards leaves
  // both elements in frozen.
  const auto frozen = m->copy();
  EXPECT_FALSE(frozen->isKindOfClass<NSMutableArray>());
  m->removeAllObjects();
  EXPECT_EQ(cast<NSArray>(frozen)->count(), 2u);
  EXPECT_TRUE(NSMutableArray::array()->isKindOfClassNamed("NSArray"));
  EXPECT_FALSE(NSArray::array()->isKindOfClassNamed("NSMutableArray"));
}

TEST(NSMutableArray, EditsAndOutOfRangeEditsChangeNothing) {
  const auto m = NSMutableArray::arrayWithObjects({S("a"), S("b"), S("c")});
  m->insertObjectAtIndex(S("x"), 1);
  // After the first insert the count is 4, so index 4 is one past the end and appends. Index 9
  // lies beyond that and is refused.
  m->insertObjectAtIndex(S("end"), 4);
  m->insertObjectAtIndex(S("bad"), 9);
  EXPECT_EQ(texts(m), (std::vector<std::string>{"a", "x", "b", "c", "end"}));
  m->removeObjectAtIndex(0);
  m->removeObjectAtIndex(99);
  m->replaceObjectAtIndexWithObject(0, S("y"));
  m->replaceObjectAtIndexWithObject(99, S("z"));
  // Adding null adds nothing, so the removal that follows takes "end". The list goes from y, b, c,
  // end to y, b, c.
  m->addObject(nullptr);
  m->removeLastObject();
  EXPECT_EQ(texts(m), (std::vector<std::string>{"y", "b", "c"}));
  // The source is the array being grown, so the append must take the three elements present at the
  // start and not chase its own tail. It gives y, b, c, y, b, c before both b are removed.
  m->addObjectsFromArray(m);  // from itself
  m->removeObject(S("b"));    // every equal element
  EXPECT_EQ(texts(m), (std::vector<std::string>{"y", "c", "y", "c"}));
  // Swapping the first two gives c, y, y, c, and removing two from index 2 leaves c, y.
  m->exchangeObjectAtIndexWithObjectAtIndex(0, 1);
  m->removeObjectsInRange(NSMakeRange(2, 2));
  EXPECT_EQ(texts(m), (std::vector<std::string>{"c", "y"}));
  m->removeAllObjects();
  m->removeLastObject();  // empty: reported, nothing
  EXPECT_EQ(m->count(), 0u);
}

TEST(NSMutableArray, SortIsStableAndSafeWithAnyComparator) {
  const auto m = NSMutableArray::array();
  // Each element is a pair of sort key and insertion number, such as (1, 4) for i = 4. Forty
  // elements over three keys make long runs of equal keys, where an unstable sort would show.
  for (int i = 0; i < 40; ++i) m->addObject(NSArray::arrayWithObjects({I(i % 3), I(i)}));
  m->sortUsingComparator([](const Ref<NSObject>& a, const Ref<NSObject>& b) {
    return cast<NSArray>(a)->objectAtIndex<NSNumber>(0)->compare(cast<NSArray>(b)->objectAtIndex<NSNumber>(0));
  });
  // Both start below any real key or number, so the first element passes without a special case.
  int previousKey = -1, previousIndex = -1;
  for (const auto& object : *m) {
    const int key = cast<NSArray>(object)->objectAtIndex<NSNumber>(0)->intValue();
    const int index = cast<NSArray>(object)->objectAtIndex<NSNumber>(1)->intValue();
    ASSERT_GE(key, previousKey);
    if (key == previousKey) {
      // Insertion numbers rose as the pairs were added, so within one key they must still rise
      // strictly after sorting.
      ASSERT_GT(index, previousIndex);  // equal keys keep their order
    }
    previousKey = key;
    previousIndex = index;
  }
  // A comparator that is no order at all still leaves every element in place exactly once.
  m->sortUsingComparator([](const Ref<NSObject>&, const Ref<NSObject>&) { return NSOrderedAscending; });
  EXPECT_EQ(m->count(), 40u);
  // A slot emptied by a move during the sort and never refilled would show up as null.
  for (const auto& object : *m) EXPECT_TRUE(object);
  const auto sorted = NSArray::arrayWithObjects({I(3), I(1), I(2)})
                          ->sortedArrayUsingComparator([](const Ref<NSObject>& a, const Ref<NSObject>& b) {
                            return cast<NSNumber>(a)->compare(cast<NSNumber>(b));
                          });
  EXPECT_EQ(texts(sorted), (std::vector<std::string>{"1", "2", "3"}));
}
