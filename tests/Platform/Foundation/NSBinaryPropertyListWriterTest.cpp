#include "Platform/Foundation/NSBinaryPropertyListWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

#include "tests/Platform/Foundation/PropertyListTesting.h"

namespace {

std::string xmlOf(plist_t node) {
  char* xml = nullptr;
  uint32_t length = 0;
  plist_to_xml(node, &xml, &length);
  std::string text(xml ? xml : "", length);
  std::free(xml);
  return text;
}

// Writes the tree, reads it back with libplist's reader and checks that nothing changed.
void expectRoundTrip(plist_t tree) {
  std::string bytes = NSBinaryPropertyListWriter::binaryPropertyList(tree);
  ASSERT_GE(bytes.size(), 40u);
  EXPECT_EQ(bytes.substr(0, 8), "bplist00");
  plist_t back = nullptr;
  plist_from_bin(bytes.data(), static_cast<uint32_t>(bytes.size()), &back);
  ASSERT_NE(back, nullptr);
  EXPECT_EQ(xmlOf(back), xmlOf(tree));
  plist_free(back);
  plist_free(tree);
}

uint64_t objectCount(const std::string& bytes) {
  uint64_t count = 0;
  for (std::size_t i = bytes.size() - 24; i < bytes.size() - 16; ++i)
    count = count << 8 | static_cast<uint8_t>(bytes[i]);
  return count;
}

TEST(NSBinaryPropertyListWriter, EveryKindOfValueReadsBack) {
  expectRoundTrip(PropertyListTesting::everyKindOfValue());
}

// Past 255 and 65535 objects the references and offsets widen to two and three bytes.
TEST(NSBinaryPropertyListWriter, LargeListsWidenTheirReferences) {
  for (uint64_t count : {300u, 70000u}) {
    plist_t array = plist_new_array();
    for (uint64_t i = 0; i < count; ++i) plist_array_append_item(array, plist_new_uint(i * 3));
    expectRoundTrip(array);
  }
}

TEST(NSBinaryPropertyListWriter, EqualScalarsAreWrittenOnceButContainersAreNot) {
  plist_t array = plist_new_array();
  for (int i = 0; i < 3; ++i) {
    plist_array_append_item(array, plist_new_string("same"));
    plist_array_append_item(array, plist_new_uid(4));
    plist_array_append_item(array, plist_new_real(2.5));
    plist_array_append_item(array, plist_new_array());
  }
  plist_t dict = plist_new_dict();
  plist_dict_set_item(dict, "same", plist_new_string("same"));  // a key and a string share an object
  plist_array_append_item(array, dict);
  std::string bytes = NSBinaryPropertyListWriter::binaryPropertyList(array);
  // The outer array, one string, one UID, one real, three empty arrays and the dictionary.
  EXPECT_EQ(objectCount(bytes), 8u);
  expectRoundTrip(array);
}

}  // namespace
