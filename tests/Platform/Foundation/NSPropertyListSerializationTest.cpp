/*
 * Runs property lists through reading, writing and file access. One XML sample holding the
 * supported kinds of value is parsed into Foundation objects, checked for type and order, written
 * in both formats and read back. Further tests give the writer objects it must refuse, use the
 * file methods of collections and strings, and feed the reader damaged bytes. Failure shows as an
 * empty result throughout, which is why results are asserted before they are dereferenced.
 */
#include "Platform/Foundation/NSPropertyListSerialization.h"

#include <gtest/gtest.h>

#include <cstdint>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSData.h"
#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "tests/support/ScratchFolder.h"

namespace {
// The keys are deliberately out of alphabetical order, at the top level and in the nested
// dictionary, so that a reader which sorts them is noticed. The text mixes escaped characters with
// non-ASCII ones.
const char* kSample = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0">
<dict>
	<key>zulu</key>
	<string>Größe &amp; √2 &lt;3</string>
	<key>alpha</key>
	<integer>-9000000000</integer>
	<key>mike</key>
	<real>0.1</real>
	<key>flag</key>
	<true/>
	<key>off</key>
	<false/>
	<key>list</key>
	<array>
		<integer>1</integer>
		<dict>
			<key>b</key>
			<string>2</string>
			<key>a</key>
			<array/>
		</dict>
	</array>
	<key>empty</key>
	<dict/>
	<key>bytes</key>
	<data>AAH/</data>
	<key>when</key>
	<date>2026-12-19T00:30:00Z</date>
</dict>
</plist>
)";

// Lists the keys in iteration order, which makes the order itself comparable.
std::vector<std::string> keysOf(const NSDictionary& dictionary) {
  std::vector<std::string> keys;
  for (const auto& [key, value] : dictionary) keys.push_back(key->description());
  return keys;
}
}  // namespace

TEST(NSPropertyListSerialization, ReadsMutableContainersInDocumentOrderWithTheirKinds) {
  // Set to a format the sample does not have, so the later check proves that the reader stored a
  // value.
  NSPropertyListFormat format = NSPropertyListOpenStepFormat;
  // The cast gives null both when parsing fails and when the result is not mutable, so one
  // assertion covers the two.
  auto plist = std::dynamic_pointer_cast<NSMutableDictionary>(
      NSPropertyListSerialization::propertyListWithBytes(kSample, &format));
  ASSERT_TRUE(plist);
  EXPECT_EQ(format, NSPropertyListXMLFormat_v1_0);
  EXPECT_EQ(keysOf(*plist),
            (std::vector<std::string>{"zulu", "alpha", "mike", "flag", "off", "list", "empty", "bytes", "when"}));
  EXPECT_EQ(plist->objectForKey<NSString>("zulu")->string(), "Größe & √2 <3");
  auto alpha = plist->objectForKey<NSNumber>("alpha");
  // The value does not fit in 32 bits and must arrive as an integer, without a detour through
  // floating point.
  EXPECT_FALSE(alpha->isFloatingPoint());
  EXPECT_EQ(alpha->longLongValue(), -9000000000LL);
  EXPECT_EQ(plist->objectForKey<NSNumber>("mike")->kind(), NSNumber::Kind::Double);
  EXPECT_EQ(plist->objectForKey<NSNumber>("mike")->doubleValue(), 0.1);
  EXPECT_TRUE(plist->objectForKey<NSNumber>("flag")->isBool());
  EXPECT_TRUE(plist->objectForKey<NSNumber>("flag")->boolValue());
  EXPECT_FALSE(plist->objectForKey<NSNumber>("off")->boolValue());
  auto list = plist->objectForKey<NSMutableArray>("list");
  ASSERT_TRUE(list);
  // Mutability reaches down into nested containers, including the empty array and the empty
  // dictionary checked below.
  auto inner = list->objectAtIndex<NSMutableDictionary>(1);
  ASSERT_TRUE(inner);
  EXPECT_EQ(keysOf(*inner), (std::vector<std::string>{"b", "a"}));
  EXPECT_TRUE(inner->objectForKey<NSMutableArray>("a"));
  EXPECT_TRUE(plist->objectForKey<NSMutableDictionary>("empty"));
  // The explicit length is needed because the expected bytes begin with a zero, which would end a
  // plain literal.
  EXPECT_EQ(plist->objectForKey<NSData>("bytes")->string(), std::string("\0\x01\xff", 3));
  EXPECT_EQ(plist->objectForKey<NSDate>("when")->description(), "2026-12-19 00:30:00 +0000");
}

TEST(NSPropertyListSerialization, BothFormatsRoundTrip) {
  auto plist = NSPropertyListSerialization::propertyListWithBytes(kSample);
  ASSERT_TRUE(plist);
  for (auto wanted : {NSPropertyListXMLFormat_v1_0, NSPropertyListBinaryFormat_v1_0}) {
    auto bytes = NSPropertyListSerialization::bytesWithPropertyListFormat(plist, wanted);
    ASSERT_TRUE(bytes);
    // Compares two truths, so the binary header must be present for the binary format and absent
    // for XML.
    EXPECT_EQ(bytes->rfind("bplist00", 0) == 0, wanted == NSPropertyListBinaryFormat_v1_0);
    NSPropertyListFormat format = NSPropertyListOpenStepFormat;
    auto again = NSPropertyListSerialization::propertyListWithBytes(*bytes, &format);
    EXPECT_EQ(format, wanted);
    ASSERT_TRUE(again);
    EXPECT_TRUE(again->isEqual(plist));
    // The order of keys is compared on its own, so that a round trip which merely reshuffles them
    // fails as well.
    EXPECT_EQ(keysOf(*std::dynamic_pointer_cast<NSDictionary>(again)),
              keysOf(*std::dynamic_pointer_cast<NSDictionary>(plist)));
    auto data = NSPropertyListSerialization::dataWithPropertyListFormat(plist, wanted);
    ASSERT_TRUE(data);
    EXPECT_TRUE(NSPropertyListSerialization::propertyListWithData(data)->isEqual(plist));
  }
}

TEST(NSPropertyListSerialization, ObjectsThatAreNoPropertyListAreRefused) {
  // Four ways to be no property list: an array with a null object in it, a dictionary whose key is
  // a number, an array that contains itself, and a null reference. The third would send a writer
  // that does not look for cycles into endless recursion.
  auto withNull = NSArray::arrayWithObjects({NSString::stringWithString("a"), NSNull::null()});
  auto numberKey = alloc<NSMutableDictionary>();
  numberKey->setObjectForKey(NSString::stringWithString("v"), NSNumber::numberWithInt(1));
  auto loop = NSMutableArray::array();
  loop->addObject(loop);
  for (const Ref<NSObject>& bad : std::vector<Ref<NSObject>>{withNull, numberKey, loop, nullptr}) {
    EXPECT_FALSE(NSPropertyListSerialization::propertyListIsValidForFormat(bad, NSPropertyListXMLFormat_v1_0));
    EXPECT_FALSE(NSPropertyListSerialization::bytesWithPropertyListFormat(bad, NSPropertyListBinaryFormat_v1_0));
  }
  // The array holds a reference to itself and would stay alive after the test unless emptied here.
  loop->removeAllObjects();
  // The content is valid here and the format is the reason for refusal. The same empty array
  // passes the XML check at the end of this test.
  EXPECT_FALSE(
      NSPropertyListSerialization::bytesWithPropertyListFormat(NSArray::array(), NSPropertyListOpenStepFormat));
  // Dates that libplist cannot hold are refused, not written wrong.
  EXPECT_FALSE(NSPropertyListSerialization::bytesWithPropertyListFormat(
      NSArray::arrayWithObject(NSDate::distantFuture()), NSPropertyListXMLFormat_v1_0));
  EXPECT_TRUE(
      NSPropertyListSerialization::propertyListIsValidForFormat(NSArray::array(), NSPropertyListXMLFormat_v1_0));
}

TEST(NSPropertyListSerialization, FilesOfTheCollectionsAndStrings) {
  ScratchFolder scratch;
  std::string dictionaryFile = scratch.write("d.plist", kSample);
  std::string arrayFile = scratch.write("a.plist", "<plist version=\"1.0\"><array><string>x</string></array></plist>");
  // Breaks off inside a key, so the file exists and looks like a list at its start but cannot be
  // parsed.
  std::string garbage = scratch.write("g.plist", "<plist><dict><key>open");

  auto dictionary = NSDictionary::dictionaryWithContentsOfFile(dictionaryFile);
  ASSERT_TRUE(dictionary);
  EXPECT_TRUE(dictionary->isKindOfClass<NSMutableDictionary>());
  // A list of the wrong top-level kind gives null, just like a broken or missing file.
  EXPECT_FALSE(NSDictionary::dictionaryWithContentsOfFile(arrayFile));
  EXPECT_FALSE(NSDictionary::dictionaryWithContentsOfFile(garbage));
  EXPECT_FALSE(NSDictionary::dictionaryWithContentsOfFile(scratch.file("missing")));
  EXPECT_EQ(NSArray::arrayWithContentsOfFile(arrayFile)->count(), 1u);
  EXPECT_FALSE(NSArray::arrayWithContentsOfFile(dictionaryFile));

  std::string written = scratch.file("out.plist");
  ASSERT_TRUE(dictionary->writeToFileAtomically(written, true));
  EXPECT_NE(ScratchFolder::read(written).find("<key>zulu</key>"), std::string::npos);
  EXPECT_TRUE(NSDictionary::dictionaryWithContentsOfFile(written)->isEqual(dictionary));
  // A regular file stands where a folder would be needed, so the write has to report failure.
  EXPECT_FALSE(dictionary->writeToFileAtomically(dictionaryFile + "/below-a-file", true));
  // The null object makes the list unwritable. The target already holds the earlier dictionary,
  // and the next check shows that a refused write does not truncate it.
  EXPECT_FALSE(NSArray::arrayWithObject(NSNull::null())->writeToFileAtomically(written, true));
  EXPECT_TRUE(NSDictionary::dictionaryWithContentsOfFile(written)->isEqual(dictionary)) << "the old file stays";

  EXPECT_EQ(NSString::stringWithContentsOfFile(scratch.write("t.txt", "π ≈ 3.14\n"))->string(), "π ≈ 3.14\n");
  // The byte E9 followed by nothing is incomplete UTF-8, so the text is refused and not converted
  // by guesswork.
  EXPECT_FALSE(NSString::stringWithContentsOfFile(scratch.write("bad.txt", "caf\xE9")));
  EXPECT_FALSE(NSString::stringWithContentsOfFile(scratch.file("missing")));
}

TEST(NSPropertyListSerialization, DamagedListsReadOrFailCleanly) {
  auto plist = NSPropertyListSerialization::propertyListWithBytes(kSample);
  // A fixed start value makes each run produce the same damage, so a failure can be repeated. It
  // must not be zero, because the shifts and xors below would then yield zero forever.
  uint64_t state = 0x2545F4914F6CDD1Dull;
  auto next = [&state] {
    state ^= state << 13;
    state ^= state >> 7;
    state ^= state << 17;
    return state;
  };
  for (auto format : {NSPropertyListXMLFormat_v1_0, NSPropertyListBinaryFormat_v1_0}) {
    std::string valid = *NSPropertyListSerialization::bytesWithPropertyListFormat(plist, format);
    // Tries every proper prefix, from no bytes to one byte short of the full list.
    for (std::size_t length = 0; length < valid.size(); ++length) {
      (void)NSPropertyListSerialization::propertyListWithBytes(valid.substr(0, length));
    }
    for (int round = 0; round < 3000; ++round) {
      std::string damaged = valid;
      // Changes one to three bytes, possibly the same one twice. Odd rounds flip a single bit,
      // which tends to leave the structure nearly valid, and even rounds replace the byte
      // entirely.
      for (int f = 0, flips = 1 + static_cast<int>(next() % 3); f < flips; ++f) {
        std::size_t at = next() % damaged.size();
        damaged[at] = static_cast<char>(round % 2 ? damaged[at] ^ (1 << (next() % 8)) : next());
      }
      // Damaged input may still parse, so the result is not asserted. Asking for the description
      // walks through what was read and would touch badly built objects.
      if (auto read = NSPropertyListSerialization::propertyListWithBytes(damaged)) (void)read->description();
    }
  }
}
