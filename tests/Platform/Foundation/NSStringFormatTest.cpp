/*
 * Exercises printf-style formatting that works from the real type of each argument, so a
 * mismatched conversion converts the value and does not read raw bytes. The first test covers the
 * C conversions with flags, width and precision, the second covers %@ for objects, and the last
 * covers wrong, surplus and unknown conversions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"

TEST(NSStringWithFormat, PrintfConversions) {
  struct Case {
    std::string got, expected;
  };
  // Length modifiers narrow the value: 300 under %hhd gives 300 - 256 = 44, and 70000 under %hd
  // gives 70000 - 65536 = 4464. A * takes its width or precision from the arguments ahead of the
  // value, so 4, 7 prints 7 in four columns.
  const Case cases[] = {
      {NSStringWithFormat("%d|%i|%5d|%-5d|%05d|%+d", 42, -7, 42, 42, 42, 3), "42|-7|   42|42   |00042|+3"},
      {NSStringWithFormat("%ld %lld %u %lu", 5000000000L, -5000000000LL, 7u, 9ul), "5000000000 -5000000000 7 9"},
      {NSStringWithFormat("%x %X %#x %o", 255, 255, 255, 8), "ff FF 0xff 10"},
      {NSStringWithFormat("%x %u", -1, -1), "ffffffff 4294967295"},  // a 32-bit argument at its own width
      {NSStringWithFormat("%f %.2f %8.3f %e %g %g", 1.5, 3.14159, 2.5, 12345.678, 0.0001, 1e20),
       "1.500000 3.14 "
       "   2.500 1.234568e+04 0.0001 1e+20"},
      {NSStringWithFormat("%*d|%-*d|%.*f", 4, 7, 3, 1, 2, 3.14159), "   7|1  |3.14"},
      {NSStringWithFormat("%s and %s", "char", std::string("std")), "char and std"},
      {NSStringWithFormat("%c%c%%", 'o', 'k'), "ok%"},
      {NSStringWithFormat("%hhd %hd", 300, 70000), "44 4464"},
      {NSStringWithFormat("%.3s|%5s|%-3s|", "abcdef", "ab", "x"), "abc|   ab|x  |"},
      {NSStringWithFormat("%5s|", "\xC3\xA9\xC3\xA9"), "   \xC3\xA9\xC3\xA9|"},  // width in UTF-16 units
      {NSStringWithFormat("%C", 0x20AC), "\xE2\x82\xAC"},
      {NSStringWithFormat("%f %f", INFINITY, -INFINITY), "inf -inf"},
      {NSStringWithFormat("100%"), "100%"},
      {NSStringWithFormat("no conversions"), "no conversions"},
  };
  for (const auto& c : cases) EXPECT_EQ(c.got, c.expected);
}

TEST(NSStringWithFormat, ObjectsPrintTheirDescription) {
  const Ref<NSObject> none;
  const Ref<NSString> text = NSString::stringWithString("hi");
  EXPECT_EQ(NSStringWithFormat("<%@> <%@> <%@>", text, NSNumber::numberWithDouble(0.1), none), "<hi> <0.1> <(null)>");
  EXPECT_EQ(NSStringWithFormat("%@", NSArray::arrayWithObjects({text})), "(\n    hi\n)");
  EXPECT_EQ(NSStringWithFormat("%@|%@", text.get(), nullptr), "hi|(null)");
  EXPECT_EQ(NSStringWithFormat("%@ %@", std::string("plain"), 12), "plain 12");
  // The field width applies to the description as well, padding hi to four columns.
  EXPECT_EQ(NSStringWithFormat("%4@|", text), "  hi|");
  EXPECT_EQ(NSString::stringWithFormat("%d%@", 1, text)->string(), "1hi");
}

TEST(NSStringWithFormat, MismatchedOrMissingArgumentsAreConvertedNotMisread) {
  EXPECT_EQ(NSStringWithFormat("%d", 2.9), "2");
  // 1e300 is beyond 64 bits, so the result stops at the largest signed value, 2^63 - 1.
  EXPECT_EQ(NSStringWithFormat("%d", 1e300), "9223372036854775807");
  EXPECT_EQ(NSStringWithFormat("%f", 2), "2.000000");
  // An unsigned argument keeps its value under %d and does not become -1.
  EXPECT_EQ(NSStringWithFormat("%d", UINT64_MAX), "18446744073709551615");
  // A conversion with no argument left prints nothing, and the text before it stays.
  EXPECT_EQ(NSStringWithFormat("%d and %d", 1), "1 and ");
  EXPECT_EQ(NSStringWithFormat("%s", static_cast<const char*>(nullptr)), "(null)");
  EXPECT_EQ(NSStringWithFormat("a%nb", 1), "ab");
  // An unknown conversion is copied through as written.
  EXPECT_EQ(NSStringWithFormat("%k", 1), "%k");
  EXPECT_EQ(NSStringWithFormat("%d", true), "1");
}
