#include "Platform/Foundation/NSBinaryPropertyListWriter.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <string>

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
  for (std::size_t i = bytes.size() - 24; i < bytes.size() - 16; ++i) count = count << 8 | static_cast<uint8_t>(bytes[i]);
  return count;
}

TEST(NSBinaryPropertyListWriter, EveryKindOfValueReadsBack) {
  plist_t dict = plist_new_dict();
  plist_dict_set_item(dict, "true", plist_new_bool(1));
  plist_dict_set_item(dict, "false", plist_new_bool(0));
  plist_dict_set_item(dict, "small", plist_new_uint(7));
  plist_dict_set_item(dict, "two bytes", plist_new_uint(300));
  plist_dict_set_item(dict, "four bytes", plist_new_uint(70000));
  plist_dict_set_item(dict, "eight bytes", plist_new_uint(1ull << 40));
  plist_dict_set_item(dict, "negative", plist_new_uint(static_cast<uint64_t>(-5)));
  plist_dict_set_item(dict, "real", plist_new_real(-0.1));
  plist_dict_set_item(dict, "date", plist_new_date(600000000, 250000));
  plist_dict_set_item(dict, "data", plist_new_data("\0\1\2", 3));
  plist_dict_set_item(dict, "long data", plist_new_data(std::string(40, 'x').c_str(), 40));
  plist_dict_set_item(dict, "empty", plist_new_string(""));
  plist_dict_set_item(dict, "long text", plist_new_string("a string well past fifteen characters"));
  plist_dict_set_item(dict, "accents", plist_new_string("déjà vu × π"));
  plist_dict_set_item(dict, "beyond the basic plane", plist_new_string("x \xF0\x9F\x98\x80 y"));
  plist_dict_set_item(dict, "uid", plist_new_uid(258));
  plist_dict_set_item(dict, "$key", plist_new_string("$key"));
  plist_t array = plist_new_array();
  plist_array_append_item(array, plist_new_array());
  plist_array_append_item(array, plist_new_dict());
  plist_array_append_item(array, plist_new_string("déjà vu × π"));
  plist_dict_set_item(dict, "nested", array);
  expectRoundTrip(dict);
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
