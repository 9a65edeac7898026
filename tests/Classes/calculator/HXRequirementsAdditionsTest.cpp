/*
 * Checks which objects count as met for a given set of requirement names, and how unmet parts are
 * trimmed out of nested arrays and dictionaries. The helpers s() and dict() build the inputs, and
 * most cases pass their own met set, so they do not depend on what the application supports. The
 * last test pins down the application's own set.
 */
#include <gtest/gtest.h>

#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSString.h"

namespace {
Ref<NSString> s(const char* text) { return NSString::stringWithString(text); }

// Lets a case spell out a dictionary with plain text keys. The result is mutable.
Ref<NSMutableDictionary> dict(std::initializer_list<std::pair<const char*, Ref<NSObject>>> entries) {
  auto d = NSMutableDictionary::dictionary();
  for (const auto& [k, v] : entries) d->setObjectForKey(v, s(k));
  return d;
}

using HXRequirementsAdditions::meetsRequirementsWithMetSet;
using HXRequirementsAdditions::trimmedObjectWithMetSetUnwrapDictionaries;
}  // namespace

TEST(HXRequirementsAdditions, WhatIsMet) {
  const std::set<std::string> ios7 = {"ios", "ios7"}, ios6 = {"ios"};
  // Requirement names are compared without regard to case: "IOS7" is met by "ios7".
  auto capitals = dict({{"requires", s("IOS7")}});
  EXPECT_TRUE(meetsRequirementsWithMetSet(capitals, ios7));
  EXPECT_FALSE(meetsRequirementsWithMetSet(capitals, ios6));
  // A list of requirements is met only as a whole: "ios" is in the set, but "more" is not.
  auto both = dict({{"requires", NSArray::arrayWithObjects({s("ios"), s("more")})}});
  EXPECT_FALSE(meetsRequirementsWithMetSet(both, ios7));
  EXPECT_TRUE(meetsRequirementsWithMetSet(dict({}), {}));
  // A string fails by its "unused" mark in whatever case, however much is met, while "used" passes
  // even with an empty set.
  EXPECT_FALSE(meetsRequirementsWithMetSet(s("Unused entry"), ios7));
  EXPECT_TRUE(meetsRequirementsWithMetSet(s("used"), {}));
  EXPECT_TRUE(meetsRequirementsWithMetSet(NSMutableArray::array(), {}));
}

TEST(HXRequirementsAdditions, Trimming) {
  // Marked strings go, also inside nested arrays; a met wrapper stands for its content.
  auto inner = NSMutableArray::arrayWithObjects({s("keep inner"), s("UNUSED inner")});
  // Six entries go in and three stay: "keep", the inner array and the content "wrapped". The
  // marked string, the wrapper around marked content and the wrapper that requires "more" are
  // removed.
  auto list = NSMutableArray::arrayWithObjects({s("keep"), s("unused"), inner, dict({{"content", s("wrapped")}}),
                                                dict({{"content", s("UnUsed wrapped")}}),
                                                dict({{"requires", s("more")}, {"content", s("more only")}})});
  auto trimmed = cast<NSArray>(trimmedObjectWithMetSetUnwrapDictionaries(list, {"ios"}, true));
  ASSERT_TRUE(trimmed);
  EXPECT_EQ(trimmed, list) << "a mutable array is trimmed in place";
  ASSERT_EQ(trimmed->count(), 3u);
  EXPECT_EQ(trimmed->objectAtIndex(0)->description(), "keep");
  EXPECT_EQ(cast<NSArray>(trimmed->objectAtIndex(1))->count(), 1u);
  // Unwrapping was asked for, so the content string now stands where its dictionary stood.
  EXPECT_EQ(trimmed->objectAtIndex(2)->description(), "wrapped");

  // Without unwrapping a met dictionary stays whole, marked strings inside it included.
  auto kept = dict({{"name", s("x")}, {"list", NSMutableArray::arrayWithObjects({s("unused")})}});
  EXPECT_EQ(trimmedObjectWithMetSetUnwrapDictionaries(kept, {}, false), kept);
  EXPECT_EQ(cast<NSArray>(kept->objectForKey("list"))->count(), 1u);

  // An immutable array is copied, not changed.
  auto fixed = NSArray::arrayWithObjects({s("a"), s("unused b")});
  auto copy = cast<NSArray>(trimmedObjectWithMetSetUnwrapDictionaries(fixed, {}, true));
  EXPECT_NE(copy, fixed);
  EXPECT_EQ(copy->count(), 1u);
  EXPECT_EQ(fixed->count(), 2u);
}

TEST(HXRequirementsAdditions, TheApplicationsMetSet) {
  // The set is compared whole, so a requirement added to the application or taken from it has to
  // be changed here too.
  EXPECT_EQ(HXRequirementsProtocolHelper::genericMetRequirements(),
            (std::set<std::string>{"ios", "ios7", "complex numbers"}));
}
