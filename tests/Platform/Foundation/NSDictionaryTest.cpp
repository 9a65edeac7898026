/*
 * Covers dictionaries that keep their entries in insertion order and find keys by value. Small
 * helpers make strings and numbers and flatten a dictionary into text, so a single comparison
 * checks keys, values and order together. The mutable tests are running sequences, so a later
 * count depends on the edits before it. The copy test tells shared objects from separate ones by
 * comparing references or by changing one side afterwards.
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
// Walks the entries in stored order. A space follows each pair, the last one included, so expected
// texts must end with a space.
std::string keys(const Ref<NSDictionary>& d) {
  std::string text;
  for (const auto& [key, value] : *d) text += key->description() + "=" + value->description() + " ";
  return text;
}
}  // namespace

TEST(NSDictionary, KeepsInsertionOrderThroughEdits) {
  const auto d = NSMutableDictionary::dictionary();
  for (const char* k : {"zeta", "alpha", "mid", "beta"}) d->setObjectForKey(S(k), k);
  d->setObjectForKey(I(1), "alpha");  // an existing key keeps its place
  // Closes the gap in the entries, so the positions remembered for the keys behind it must move
  // down too.
  d->removeObjectForKey("mid");
  d->setObjectForKey(S("again"), "mid");  // a removed key comes back at the end
  EXPECT_EQ(keys(d), "zeta=zeta alpha=1 beta=beta mid=again ");
  EXPECT_EQ(d->allKeys()->componentsJoinedByString(","), "zeta,alpha,beta,mid");
  EXPECT_EQ(d->allValues()->componentsJoinedByString(","), "zeta,1,beta,again");
  // The index still finds every key after the removal shifted the entries.
  for (const char* k : {"zeta", "alpha", "beta", "mid"}) EXPECT_TRUE(d->objectForKey(k)) << k;
  EXPECT_FALSE(d->objectForKey("gone"));
  EXPECT_EQ(d->count(), 4u);
}

TEST(NSDictionary, KeysAreObjectsComparedByValue) {
  const auto d = NSMutableDictionary::dictionary();
  d->setObjectForKey(S("int"), I(3));
  d->setObjectForKey(S("text"), S("3"));
  // An int 3 and a double 3.0 are equal, so they must also hash alike or this lookup would miss.
  // The string "3" stays a separate key.
  EXPECT_EQ(d->objectForKey<NSString>(NSNumber::numberWithDouble(3.0))->string(), "int");
  EXPECT_EQ(d->objectForKey<NSString>(S("3"))->string(), "text");
  EXPECT_EQ(d->objectForKey<NSString>("3")->string(), "text");
  // A typed lookup gives nil both for a missing key and for a value of another class.
  EXPECT_FALSE(d->objectForKey<NSNumber>("3"));  // present, but not a number

  // A mutable key is copied, so changing it afterwards leaves the entry where it was.
  const auto key = NSMutableString::stringWithString("k");
  // If the dictionary kept the caller's object, the append below would change the key under its
  // stored hash.
  d->setObjectForKey(I(1), key);
  key->appendString("changed");
  EXPECT_TRUE(d->objectForKey("k"));
  EXPECT_FALSE(d->objectForKey("kchanged"));

  d->setObjectForKey(nullptr, "k");  // reported, nothing changes
  d->setObjectForKey(I(2), Ref<NSObject>());
  // The number 3, the text "3" and "k" remain; the two refused calls added nothing.
  EXPECT_EQ(d->count(), 3u);
  // Removes only the number key and leaves the text "3" in place.
  d->removeObjectForKey(I(3));
  EXPECT_EQ(d->count(), 2u);
  // The number passed here is a new object, so values are matched by equality, not identity.
  EXPECT_EQ(d->allKeysForObject(I(1))->componentsJoinedByString(","), "k");
}

TEST(NSDictionary, EqualityCopiesAndDescription) {
  const auto a = NSDictionary::dictionaryWithEntries({{"a", I(1)}, {"b", NSArray::arrayWithObjects({S("x")})}});
  const auto b = NSMutableDictionary::dictionaryWithEntries({{"b", NSArray::arrayWithObjects({S("x")})}, {"a", I(1)}});
  // The entries were given in opposite orders and one side is mutable; neither affects equality.
  EXPECT_TRUE(a->isEqualToDictionary(b));  // order does not matter for equality
  b->setObjectForKey(I(2), "a");
  EXPECT_FALSE(a->isEqual(b));
  EXPECT_EQ(a->copy(), a);
  const auto frozen = b->copy();
  EXPECT_FALSE(frozen->isKindOfClass<NSMutableDictionary>());
  // Emptying the source shows that the copy has its own entries: it still holds 2.
  b->removeAllObjects();
  EXPECT_EQ(cast<NSDictionary>(frozen)->count(), 2u);
  const auto thawed = cast<NSMutableDictionary>(a->mutableCopy());
  ASSERT_TRUE(thawed);
  // Compares references: both dictionaries hold the very same array, although their entry lists
  // are separate.
  EXPECT_EQ(thawed->objectForKey("b"), a->objectForKey("b"));  // shallow
  thawed->setObjectForKey(NSNull::null(), "c");
  EXPECT_EQ(a->count(), 2u);
  EXPECT_EQ(NSDictionary::dictionaryWithDictionary(thawed)->count(), 3u);
  // A nested collection is indented one level deeper. The null's text is quoted because of its
  // angle brackets, while plain words and numbers stay bare.
  EXPECT_EQ(thawed->description(),
            "{\n"
            "    a = 1;\n"
            "    b = (\n"
            "        x\n"
            "    );\n"
            "    c = \"<null>\";\n"
            "}");
  EXPECT_EQ(NSDictionary::dictionary()->description(), "{\n}");
}

TEST(NSDictionary, FromParallelArrays) {
  // Values come first and keys second. Pairing stops at the shorter array, so the third value has
  // no key and is left out.
  const auto d = NSDictionary::dictionaryWithObjectsForKeys(NSArray::arrayWithObjects({I(1), I(2), I(3)}),
                                                            NSArray::arrayWithObjects({S("a"), S("b")}));
  EXPECT_EQ(keys(d), "a=1 b=2 ");
}
