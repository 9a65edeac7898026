#include "Platform/Foundation/NSBinaryPropertyListReader.h"

#include <gtest/gtest.h>
#include <plist/plist.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "Platform/Foundation/NSBinaryPropertyListBuilder.h"
#include "tests/Platform/Foundation/PropertyListTesting.h"

namespace {

using Reader = NSBinaryPropertyListReader;
using Kind = NSBinaryPropertyListReader::Kind;

std::string textOf(const Reader& reader, Reader::Object object) {
  std::string text;
  return reader.stringValue(object, text) ? text : "<not a string>";
}

// Read against lists written by libplist's own writer, not only by our builder.
TEST(NSBinaryPropertyListReader, ReadsEveryKindOfValueThatLibplistWrites) {
  plist_t tree = PropertyListTesting::everyKindOfValue();
  const std::string bytes = PropertyListTesting::libplistBinary(tree);
  plist_free(tree);

  Reader reader;
  ASSERT_TRUE(reader.open(bytes));
  const Reader::Object root = reader.top();
  ASSERT_EQ(reader.kindOf(root), Kind::dictionary);
  EXPECT_EQ(reader.count(root), 18u);
  auto value = [&](const char* key) { return reader.valueForKey(root, key); };
  bool yes = false, no = true;
  EXPECT_TRUE(reader.booleanValue(value("true"), yes) && yes);
  EXPECT_TRUE(reader.booleanValue(value("false"), no) && !no);
  for (auto [key, expected] : std::vector<std::pair<const char*, int64_t>>{{"small", 7},
                                                                           {"two bytes", 300},
                                                                           {"four bytes", 70000},
                                                                           {"eight bytes", int64_t{1} << 40},
                                                                           {"negative", -5}}) {
    int64_t integer = 0;
    EXPECT_TRUE(reader.integerValue(value(key), integer)) << key;
    EXPECT_EQ(integer, expected) << key;
  }
  double real = 0, seconds = 0;
  EXPECT_TRUE(reader.realValue(value("real"), real));
  EXPECT_EQ(real, -0.1);
  EXPECT_TRUE(reader.dateValue(value("date"), seconds));
  EXPECT_DOUBLE_EQ(seconds, 600000000.25);
  std::string_view data;
  EXPECT_TRUE(reader.dataValue(value("data"), data));
  EXPECT_EQ(data, std::string_view("\0\1\2", 3));
  EXPECT_TRUE(reader.dataValue(value("long data"), data));
  EXPECT_EQ(data, std::string(40, 'x'));
  EXPECT_EQ(textOf(reader, value("empty")), "");
  EXPECT_EQ(textOf(reader, value("long text")), "a string well past fifteen characters");
  EXPECT_EQ(textOf(reader, value("accents")), "déjà vu × π");
  EXPECT_EQ(textOf(reader, value("beyond the basic plane")), "x \xF0\x9F\x98\x80 y");
  EXPECT_EQ(textOf(reader, value("$key")), "$key");
  uint64_t uid = 0;
  EXPECT_TRUE(reader.uidValue(value("uid"), uid));
  EXPECT_EQ(uid, 258u);
  const Reader::Object nested = value("nested");
  ASSERT_EQ(reader.count(nested), 3u);
  EXPECT_EQ(reader.kindOf(reader.item(nested, 0)), Kind::array);
  EXPECT_EQ(reader.kindOf(reader.item(nested, 1)), Kind::dictionary);
  EXPECT_EQ(textOf(reader, reader.item(nested, 2)), "déjà vu × π");
  // Asking for the wrong kind, a missing key or an item past the end gives nothing.
  int64_t integer = 0;
  EXPECT_FALSE(reader.integerValue(value("real"), integer));
  EXPECT_EQ(value("absent"), Reader::kNone);
  EXPECT_EQ(reader.item(nested, 3), Reader::kNone);
  EXPECT_EQ(reader.count(value("small")), 0u);
}

// What the builder writes, the reader reads, including what libplist cannot hold: text with a NUL
// inside, and keys that are not ASCII.
TEST(NSBinaryPropertyListReader, ReadsWhatTheBuilderWrites) {
  NSBinaryPropertyListBuilder builder;
  const std::string withNul("a\0b", 3);
  std::vector<NSBinaryPropertyListBuilder::Object> items;
  for (int i = 0; i < 70000; ++i) items.push_back(builder.integer(static_cast<uint64_t>(i)));
  const NSBinaryPropertyListBuilder::Object keys[] = {builder.string("numbers"), builder.string("größe"),
                                                      builder.string("nul"), builder.string("far uid")};
  const NSBinaryPropertyListBuilder::Object values[] = {builder.array(items), builder.real(1.5),
                                                        builder.string(withNul), builder.uid(5000000000ull)};
  const std::string bytes = builder.bytes(builder.dictionary(keys, values));

  Reader reader;
  ASSERT_TRUE(reader.open(bytes));
  EXPECT_EQ(reader.referenceSize(), 3u);  // past 65535 objects references take three bytes
  const Reader::Object numbers = reader.valueForKey(reader.top(), "numbers");
  ASSERT_EQ(reader.count(numbers), 70000u);
  int64_t value = 0;
  EXPECT_TRUE(reader.integerValue(reader.item(numbers, 69999), value));
  EXPECT_EQ(value, 69999);
  double real = 0;
  EXPECT_TRUE(reader.realValue(reader.valueForKey(reader.top(), "größe"), real));
  EXPECT_EQ(real, 1.5);
  EXPECT_EQ(textOf(reader, reader.valueForKey(reader.top(), "nul")), withNul);
  uint64_t uid = 0;
  EXPECT_TRUE(reader.uidValue(reader.valueForKey(reader.top(), "far uid"), uid));
  EXPECT_EQ(uid, 5000000000ull);
}

// Damaged lists never make the reader read outside the bytes (the sanitizers watch every access):
// each read either succeeds or gives nothing. A list that holds itself costs nothing to read,
// since nothing is walked.
TEST(NSBinaryPropertyListReader, DamagedListsGiveNothingInsteadOfReadingOutOfBounds) {
  NSBinaryPropertyListBuilder builder;
  const NSBinaryPropertyListBuilder::Object keys[] = {builder.string("text"), builder.string("list")};
  const NSBinaryPropertyListBuilder::Object inner[] = {builder.integer(1), builder.string("déjà"), builder.data("xyz")};
  const NSBinaryPropertyListBuilder::Object values[] = {builder.string("some text here"), builder.array(inner)};
  const std::string good = builder.bytes(builder.dictionary(keys, values));

  auto readEverything = [](const std::string& bytes) {
    Reader reader;
    if (!reader.open(bytes)) return;
    for (Reader::Object object = 0; object < reader.objectCount(); ++object) {
      std::string text;
      std::string_view data;
      int64_t integer;
      double real;
      bool flag;
      uint64_t uid;
      reader.stringValue(object, text);
      reader.dataValue(object, data);
      reader.integerValue(object, integer);
      reader.realValue(object, real);
      reader.booleanValue(object, flag);
      reader.uidValue(object, uid);
      for (uint64_t i = 0; i < reader.count(object) && i < 64; ++i) {
        reader.item(object, i);
        reader.keyAt(object, i);
        reader.valueAt(object, i);
      }
      reader.valueForKey(object, "text");
    }
  };
  for (std::size_t length = 0; length < good.size(); ++length) readEverything(good.substr(0, length));
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (unsigned char flip : {0x01, 0x0F, 0x80, 0xFF}) {
      std::string damaged = good;
      damaged[at] = static_cast<char>(damaged[at] ^ flip);
      readEverything(damaged);
    }
  }

  // An array whose only item is itself.
  // Header, the array (marker and one reference to object 0), the offset table, then the
  // trailer: widths 1 and 1, one object, object 0 on top, the table at byte 10.
  std::string loop = "bplist00";
  for (int byte : {0xA1, 0x00, 0x08}) loop += static_cast<char>(byte);
  loop += std::string(6, '\0') + "\x01\x01";
  loop += std::string(7, '\0') + "\x01" + std::string(8, '\0') + std::string(7, '\0') + "\x0A";
  Reader reader;
  ASSERT_TRUE(reader.open(loop));
  EXPECT_EQ(reader.item(reader.top(), 0), reader.top());
  // A reference to an object the list does not have reads as none.
  std::string dangling = loop;
  dangling[9] = '\x05';
  ASSERT_TRUE(reader.open(dangling));
  EXPECT_EQ(reader.item(reader.top(), 0), Reader::kNone);
}

}  // namespace
