/*
 * Checks how a text ending in ".indirect" is exchanged for the entry of that name in the lookup
 * table reached through the shared Model. The tests go through replaced(), which returns a plain
 * NSObject, so they cast the result to the kind of entry they expect. The fixture installs a fresh
 * model before and after each test, so no test works on a model that another has used.
 */
#include <gtest/gtest.h>

#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Classes/calculator/Model.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"

namespace {

class HXIndirectReferencesTest : public ::testing::Test {
 protected:
  void SetUp() override { Model::installFreshModelForTesting(); }
  void TearDown() override { Model::installFreshModelForTesting(); }
};

Ref<NSObject> replaced(const std::string& text) {
  return HXIndirectReferences::stringByReplacingIndirectReferences(NSString::stringWithString(text));
}

TEST_F(HXIndirectReferencesTest, ReferencesAreLookedUpInTheSharedTable) {
  auto table = Model::m()->indirectLookupDictionary();
  ASSERT_TRUE(table);
  EXPECT_EQ(Model::m()->indirectLookupDictionary(), table) << "read once";
  // One table serves all callers, so it must not be of the mutable kind.
  EXPECT_FALSE(cast<NSMutableDictionary>(table));

  auto text = cast<NSString>(replaced("Quadratic Formula.indirect"));
  ASSERT_TRUE(text);
  EXPECT_EQ(text->string(), "Quadratic Formula; Derivation");
  // Four texts that come back as they were: a key without an entry, a key without the suffix, the
  // suffix without a key, and the bare word without its dot.
  for (const char* unchanged : {"Missing Key.indirect", "Quadratic Formula", ".indirect", "indirect"}) {
    auto same = cast<NSString>(replaced(unchanged));
    ASSERT_TRUE(same) << unchanged;
    EXPECT_EQ(same->string(), unchanged);
  }
}

// An entry handed out is the caller's own: trimming it for one met set leaves the table whole for
// the next caller.
TEST_F(HXIndirectReferencesTest, TrimmingAnEntryLeavesTheTableWhole) {
  auto entry = cast<NSArray>(replaced("Trigonometric Identities.indirect"));
  ASSERT_TRUE(entry);
  const auto count = entry->count();
  ASSERT_GT(count, 1u);
  auto mutableEntry = cast<NSMutableArray>(entry);
  ASSERT_TRUE(mutableEntry);
  mutableEntry->removeLastObject();
  auto dictionary = cast<NSDictionary>(replaced("Complex Numbers.indirect"));
  ASSERT_TRUE(dictionary);
  // With "ios" alone met the result is null, yet the dictionary must come through unharmed: the
  // next line, which passes no set, still finds its requirements met.
  EXPECT_FALSE(HXRequirementsAdditions::trimmedObjectWithMetSetUnwrapDictionaries(dictionary, {"ios"}, true));
  EXPECT_TRUE(HXRequirementsAdditions::meetsRequirements(dictionary));

  auto again = cast<NSArray>(replaced("Trigonometric Identities.indirect"));
  ASSERT_TRUE(again);
  EXPECT_EQ(again->count(), count);
  EXPECT_NE(again, entry);
}

}  // namespace
