#include <gtest/gtest.h>

#include "Platform/Foundation/NSStringUTF16.h"

namespace U = NSStringUTF16;

namespace {
// "a", "é" (2 bytes), "€" (3 bytes), "𝑥" (4 bytes, a surrogate pair), "b"
const std::string kMixed =
    "a\xC3\xA9\xE2\x82\xAC\xF0\x9D\x91\xA5"
    "b";
}  // namespace

TEST(NSStringUTF16, LengthsCountUTF16Units) {
  struct Case {
    std::string text;
    std::size_t length;
  };
  const Case cases[] = {
      {"", 0},
      {"abc", 3},
      {"\xC3\xA9", 1},
      {"\xE2\x82\xAC", 1},
      {"\xF0\x9D\x91\xA5", 2},
      {kMixed, 6},
      {"\xFF", 1},          // an invalid byte is one unit
      {"\xE2\x82", 2},      // a truncated sequence: each byte on its own
      {"\xED\xA0\xB5", 1},  // a lone high surrogate
  };
  for (const auto& c : cases) EXPECT_EQ(U::length(c.text), c.length) << c.text;
}

TEST(NSStringUTF16, UnitsAndOffsetsOfAMixedText) {
  const NSStringUTF16::unichar units[] = {'a', 0xE9, 0x20AC, 0xD835, 0xDC65, 'b'};
  for (std::size_t i = 0; i < 6; ++i) EXPECT_EQ(U::unitAt(kMixed, i), units[i]) << i;
  EXPECT_EQ(U::unitAt(kMixed, 6), 0);

  const std::size_t offsets[] = {0, 1, 3, 6, 6, 10, 11};  // index 4 is inside the pair
  for (std::size_t i = 0; i <= 6; ++i) EXPECT_EQ(U::byteOffsetOfIndex(kMixed, i), offsets[i]) << i;
  EXPECT_EQ(U::byteOffsetOfIndex(kMixed, 99), kMixed.size());

  const std::size_t indexes[] = {0, 1, 1, 2, 2, 2, 3, 3, 3, 3, 5, 6};
  for (std::size_t b = 0; b <= kMixed.size(); ++b) EXPECT_EQ(U::indexOfByteOffset(kMixed, b), indexes[b]) << b;
}

TEST(NSStringUTF16, SubstringsClampAndKeepSurrogateHalves) {
  EXPECT_EQ(U::substring(kMixed, 1, 2), "\xC3\xA9\xE2\x82\xAC");
  EXPECT_EQ(U::substring(kMixed, 3, 2), "\xF0\x9D\x91\xA5");
  EXPECT_EQ(U::substring(kMixed, 4, 0), "");
  EXPECT_EQ(U::substring(kMixed, 5, 100), "b");
  EXPECT_EQ(U::substring(kMixed, 100, 1), "");
  EXPECT_EQ(U::substringToIndex(kMixed, 2), "a\xC3\xA9");
  EXPECT_EQ(U::substringFromIndex(kMixed, 6), "");

  // Cutting a pair gives two lone halves of one unit each that join again in order.
  const std::string high = U::substring(kMixed, 3, 1), low = U::substring(kMixed, 4, 1);
  EXPECT_EQ(U::length(high), 1u);
  EXPECT_EQ(U::unitAt(high, 0), 0xD835);
  EXPECT_EQ(U::unitAt(low, 0), 0xDC65);
  std::string joined = high;
  U::append(joined, low);
  EXPECT_EQ(joined, "\xF0\x9D\x91\xA5");
  EXPECT_EQ(U::validUTF8(high + "x"), "\xEF\xBF\xBDx");
}

TEST(NSStringUTF16, AppendingUnitsAndCodePoints) {
  std::string text;
  U::appendUnit(text, 'A');
  U::appendUnit(text, 0xD835);
  U::appendUnit(text, 0xDC65);
  U::appendCodePoint(text, 0x20AC);
  U::appendCodePoint(text, 0x110000);  // not a code point
  EXPECT_EQ(text, "A\xF0\x9D\x91\xA5\xE2\x82\xAC\xEF\xBF\xBD");

  EXPECT_EQ(U::fromUTF16(U::toUTF16(kMixed)), kMixed);
  EXPECT_EQ(U::toUTF16(kMixed).size(), 6u);
  EXPECT_EQ(U::validUTF8("ok\xFF"), "ok\xEF\xBF\xBD");
}
