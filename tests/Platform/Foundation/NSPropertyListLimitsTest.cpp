/*
 * Feeds small, hostile or broken property lists to the checks that run ahead of libplist. The
 * helpers build binary lists byte by byte and XML lists from repeated tags, so that a short input
 * can stand for a huge or deeply nested result. Tests then ask either for the verdict on the raw
 * bytes or for a full parse, which yields an empty result on refusal and can report the format it
 * found.
 */
#include "Platform/Foundation/NSPropertyListLimits.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace NSPropertyListLimits;

namespace {
// A binary list from raw objects, with one-byte references and two-byte offsets.
std::string binaryList(const std::vector<std::string>& objects, unsigned top = 0) {
  std::string out = "bplist00";
  std::vector<std::size_t> offsets;
  for (const auto& object : objects) {
    // Offsets count from the start of the file, so the first object is at 8, right behind the
    // header.
    offsets.push_back(out.size());
    out += object;
  }
  std::size_t table = out.size();
  for (auto offset : offsets) {
    out += static_cast<char>(offset >> 8);
    out += static_cast<char>(offset & 0xFF);
  }
  // The trailer gives the offset size, the reference size, the object count, the top object and
  // the position of the offset table. Numbers are big-endian and just their low bytes are filled
  // in, so this helper suits fewer than 256 objects and a table below 65536. For sharedChain(5,
  // 2), six objects take 17 bytes, the count byte is 6 and the table starts at 25.
  std::string trailer(32, '\0');
  trailer[6] = 2;
  trailer[7] = 1;
  trailer[15] = static_cast<char>(objects.size());
  trailer[23] = static_cast<char>(top);
  trailer[30] = static_cast<char>(table >> 8);
  trailer[31] = static_cast<char>(table & 0xFF);
  return out + trailer;
}

// Object i is an array holding object i + 1 `fan` times; the last is the integer 5.
std::string sharedChain(int levels, int fan) {
  std::vector<std::string> objects;
  for (int i = 0; i < levels; ++i) {
    // With fan 2, object 0 becomes A2 01 01: an array marker with its count, then two references
    // to object 1.
    std::string array(1, static_cast<char>(0xA0 | fan));
    array += std::string(static_cast<std::size_t>(fan), static_cast<char>(i + 1));
    objects.push_back(array);
  }
  objects.push_back(std::string("\x10\x05", 2));
  return binaryList(objects);
}

std::string xmlList(const std::string& body) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\">" + body + "</plist>";
}

std::string repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}
}  // namespace

TEST(NSPropertyListLimits, SharedReferencesAreCountedAsLibplistExpandsThem) {
  // Six stored objects expand to 31 arrays and 32 integers, 63 nodes in total, which is still
  // accepted.
  auto small = parse(sharedChain(5, 2));
  ASSERT_TRUE(small);
  EXPECT_EQ(plist_array_get_size(static_cast<plist_t>(small.get())), 2u);
  // 2^40 leaves from fewer than a hundred bytes.
  EXPECT_FALSE(binaryIsWithinLimits(sharedChain(40, 2)));
  EXPECT_FALSE(parse(sharedChain(40, 2)));
  EXPECT_FALSE(binaryIsWithinLimits(sharedChain(12, 15)));
}

TEST(NSPropertyListLimits, MalformedBinaryStructureIsRefused) {
  // The length is given because the reference is a zero byte, which would otherwise end the
  // string. Object 0 refers to object 0, so expanding it would not end.
  std::string self = binaryList({std::string("\xA1\x00", 2)});
  EXPECT_FALSE(binaryIsWithinLimits(self)) << "an array holding itself";
  EXPECT_FALSE(binaryIsWithinLimits(binaryList({"\xA1\x05", "\x10\x01"}))) << "a reference past the last object";
  EXPECT_FALSE(binaryIsWithinLimits(binaryList({std::string("\xAF\x13\x00\x00\x01\x00\x00\x00\x00\x00", 10)})))
      << "a count of 2^40 elements";
  // The marker announces 127 characters and three follow. The literal is split because a, b and c
  // are hex digits and would be taken into the escape before them.
  EXPECT_FALSE(
      binaryIsWithinLimits(binaryList({"\x5F\x10\x7F"
                                       "abc"})))
      << "a string longer than its file";
  EXPECT_FALSE(binaryIsWithinLimits(binaryList({"\x10\x01"}, 1))) << "a top object past the last";
  EXPECT_FALSE(binaryIsWithinLimits(binaryList({"\x70"}))) << "an unknown marker";
  EXPECT_FALSE(binaryIsWithinLimits("bplist00"));
  // The accepted counterpart: two references to one shared string are valid as long as the
  // structure stays small and free of cycles.
  EXPECT_TRUE(binaryIsWithinLimits(binaryList({"\xA2\x01\x01", "\x55hello"})));
}

TEST(NSPropertyListLimits, NestingIsBounded) {
  // A chain of 300 arrays needs two-byte references, so libplist itself builds it.
  plist_t deep = plist_new_array();
  plist_t inner = deep;
  for (int i = 0; i < 300; ++i) {
    plist_t next = plist_new_array();
    // The parent takes ownership of the appended array, so freeing the outermost one frees the
    // whole chain.
    plist_array_append_item(inner, next);
    inner = next;
  }
  char* bin = nullptr;
  uint32_t length = 0;
  plist_to_bin(deep, &bin, &length);
  plist_free(deep);
  // Copied with its length, since the binary form contains zero bytes, and before libplist's
  // buffer is released.
  std::string deepBinary(bin, length);
  plist_to_bin_free(bin);
  EXPECT_FALSE(binaryIsWithinLimits(deepBinary));

  // Brackets the depth limit for XML: 100 levels pass, while 300 nested dictionaries are refused.
  EXPECT_TRUE(parse(xmlList(repeat("<array>", 100) + repeat("</array>", 100))));
  EXPECT_FALSE(parse(xmlList(repeat("<array>", 1000000) + repeat("</array>", 1000000))));
  EXPECT_FALSE(parse(xmlList(repeat("<dict><key>k</key>", 300) + repeat("</dict>", 300))));
  // End tags inside a comment or character data close nothing.
  EXPECT_FALSE(xmlIsWithinLimits(repeat("<array><!-- </array> -->", 300)));
  EXPECT_FALSE(xmlIsWithinLimits(repeat("<array><![CDATA[</array>]]>", 300)));
  // Self-closing tags open no level, so 20000 of them in a row leave the depth unchanged.
  EXPECT_TRUE(xmlIsWithinLimits(repeat("<array/><dict/>", 10000)));
}

TEST(NSPropertyListLimits, ParsesBothFormatsAndSaysWhich) {
  // Starts with the other format, so the check after parsing cannot pass unless parse wrote to it.
  Format format = Format::binary;
  auto xml = parse(xmlList("<dict><key>a</key><real>1.5</real></dict>"), &format);
  ASSERT_TRUE(xml);
  EXPECT_EQ(format, Format::xml);
  double value = 0;
  plist_get_real_val(plist_dict_get_item(static_cast<plist_t>(xml.get()), "a"), &value);
  EXPECT_EQ(value, 1.5);

  auto binary = parse(binaryList({"\x55hello"}), &format);
  ASSERT_TRUE(binary);
  EXPECT_EQ(format, Format::binary);
  EXPECT_FALSE(parse("not a list", &format));
  // A failed parse also writes the format, replacing the binary left over from the call above.
  EXPECT_EQ(format, Format::none);
  EXPECT_FALSE(parse(""));
}
