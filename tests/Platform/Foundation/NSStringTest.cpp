/*
 * Covers number parsing, indexing, derived strings, equality and in-place edits of string objects.
 * Positions count UTF-16 units while string() gives UTF-8, so é is one unit but two bytes. Ranges
 * that run past the end are clamped and do not fail. Derived strings leave their source unchanged;
 * edits in place belong to the mutable kind.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSString.h"

namespace {
Ref<NSString> S(const std::string& text) { return NSString::stringWithString(text); }
}  // namespace

TEST(NSString, NumbersFromTextInTheCLocale) {
  struct Case {
    std::string text;
    int i;
    long long ll;
    double d;
    bool b;
  };
  // Parsing skips leading white space, reads the longest numeric prefix and ignores the rest; with
  // no such prefix the value is 0. Integers stop at a point or exponent, so 3.7e2 is 3 as an int
  // but 370 as a double. Out-of-range integers stop at the limits of their type: 99999999999 gives
  // INT_MAX as an int yet fits a long long. The bool column does not simply follow the numbers:
  // YES is true with value 0, and .5 is false.
  const Case cases[] = {
      {"42", 42, 42, 42, true},
      {"  -17xyz", -17, -17, -17, true},
      {"\t+3.75", 3, 3, 3.75, true},
      {"3.7e2", 3, 3, 370, true},
      {"1e", 1, 1, 1, true},
      {".5", 0, 0, 0.5, false},
      {"5.", 5, 5, 5, true},
      {"-", 0, 0, 0, false},
      {"", 0, 0, 0, false},
      {"abc", 0, 0, 0, false},
      {"0x1A", 0, 0, 0, false},  // no hexadecimal
      {"inf", 0, 0, 0, false},
      {"nan", 0, 0, 0, false},
      {"1,5", 1, 1, 1, true},  // "," is never a decimal point
      {"99999999999", INT_MAX, 99999999999LL, 99999999999.0, true},
      {"-99999999999999999999", INT_MIN, LLONG_MIN, -1e20, true},
      {"99999999999999999999", INT_MAX, LLONG_MAX, 1e20, true},
      {"0007", 7, 7, 7, true},
      {"YES", 0, 0, 0, true},
      {"true", 0, 0, 0, true},
      {"no", 0, 0, 0, false},
      {"-00", 0, 0, -0.0, false},
  };
  for (const auto& c : cases) {
    const auto s = S(c.text);
    EXPECT_EQ(s->intValue(), c.i) << c.text;
    EXPECT_EQ(s->longLongValue(), c.ll) << c.text;
    EXPECT_EQ(s->integerValue(), c.ll) << c.text;
    EXPECT_DOUBLE_EQ(s->doubleValue(), c.d) << c.text;
    EXPECT_EQ(s->boolValue(), c.b) << c.text;
  }
  // A value too large for a double becomes infinity, not the largest finite number.
  EXPECT_EQ(S("1e999")->doubleValue(), HUGE_VAL);
  EXPECT_EQ(S("1e999")->floatValue(), HUGE_VALF);
  EXPECT_FLOAT_EQ(S("2.5")->floatValue(), 2.5f);
}

TEST(NSString, IndexesAndRangesCountUTF16Units) {
  // By unit index, x is at 0, the pair at 1 and 2, = at 3 and é at 4.
  const auto s = S("x\xF0\x9D\x91\xA5=\xC3\xA9");  // x, 𝑥 (two units), =, é
  EXPECT_EQ(s->length(), 5u);
  EXPECT_EQ(s->characterAtIndex(3), '=');
  EXPECT_EQ(s->characterAtIndex(1), 0xD835);
  EXPECT_EQ(s->characterAtIndex(5), 0);  // past the end: reported, 0
  EXPECT_EQ(s->substringWithRange(NSMakeRange(1, 2))->string(), "\xF0\x9D\x91\xA5");
  EXPECT_EQ(s->substringFromIndex(3)->string(), "=\xC3\xA9");
  EXPECT_EQ(s->substringToIndex(1)->string(), "x");
  EXPECT_EQ(s->substringWithRange(NSMakeRange(4, 10))->string(), "\xC3\xA9");  // clamped
  EXPECT_EQ(s->substringFromIndex(99)->string(), "");
  EXPECT_EQ(s->rangeOfString("="), NSMakeRange(3, 1));
  EXPECT_EQ(s->rangeOfString("\xC3\xA9"), NSMakeRange(4, 1));
  EXPECT_EQ(s->rangeOfString("q").location, static_cast<NSUInteger>(NSNotFound));
  // Searching for empty text counts as not found, not as a match at 0.
  EXPECT_EQ(s->rangeOfString("").location, static_cast<NSUInteger>(NSNotFound));
  // ASCII text has one byte per unit, so the same bounds rules are checked on it separately.
  const auto ascii = S("abc");  // the byte-indexed path
  EXPECT_EQ(ascii->characterAtIndex(2), 'c');
  EXPECT_EQ(ascii->characterAtIndex(3), 0);
  EXPECT_EQ(ascii->substringWithRange(NSMakeRange(1, 5))->string(), "bc");
  EXPECT_EQ(ascii->substringFromIndex(1)->string(), "bc");
  EXPECT_EQ(ascii->substringToIndex(9)->string(), "abc");
  EXPECT_EQ(NSMaxRange(NSMakeRange(3, 4)), 7u);
  EXPECT_EQ(NSStringFromRange(NSMakeRange(3, 4)), "{3, 4}");
}

TEST(NSString, DerivedStrings) {
  const auto s = S("a,b,,c");
  const auto parts = s->componentsSeparatedByString(",");
  ASSERT_EQ(parts->count(), 4u);
  EXPECT_EQ(parts->objectAtIndex<NSString>(2)->string(), "");
  EXPECT_EQ(parts->objectAtIndex<NSString>(3)->string(), "c");
  // Splitting keeps empty pieces, so even an empty string gives one part. An empty separator makes
  // no cuts and also gives one.
  EXPECT_EQ(S("")->componentsSeparatedByString(",")->count(), 1u);
  EXPECT_EQ(s->componentsSeparatedByString("")->count(), 1u);
  EXPECT_EQ(s->stringByReplacingOccurrencesOfStringWithString(",", "; ")->string(), "a; b; ; c");
  // Replaced text is not searched again: the first two letters become a, the third stays, and the
  // result is aa.
  EXPECT_EQ(S("aaa")->stringByReplacingOccurrencesOfStringWithString("aa", "a")->string(), "aa");
  EXPECT_EQ(s->stringByReplacingOccurrencesOfStringWithString("", "x")->string(), "a,b,,c");
  EXPECT_EQ(S("ab")->stringByAppendingString("cd")->string(), "abcd");
  EXPECT_TRUE(s->hasPrefix("a,") && s->hasSuffix(",c") && !s->hasPrefix("b"));
  // Uppercasing can lengthen the text, as ß becomes SS. The literal is split because the e would
  // otherwise be read as a further hexadecimal digit of \x9F.
  EXPECT_EQ(S("Stra\xC3\x9F"
              "e \xC3\x89T\xC3\xA9")
                ->uppercaseString()
                ->string(),
            "STRASSE \xC3\x89T\xC3\x89");
  EXPECT_EQ(S("\xC3\x89T\xC3\xA9 ABC")->lowercaseString()->string(), "\xC3\xA9t\xC3\xA9 abc");
  EXPECT_EQ(S("b")->compare("a"), NSOrderedDescending);
  EXPECT_EQ(S("a")->compare(S("a")), NSOrderedSame);
}

TEST(NSString, EqualityCopiesAndMutability) {
  const auto a = S("key");
  const auto m = NSMutableString::stringWithString("key");
  EXPECT_TRUE(a->isEqual(m));
  // Equal strings must hash alike whether mutable or not, or a lookup by hash would miss them.
  EXPECT_EQ(a->hash(), m->hash());
  EXPECT_EQ(a->hash(), NSString::hashOfText("key"));
  EXPECT_TRUE(a->isEqualToString("key"));
  EXPECT_EQ(a->description(), "key");
  EXPECT_EQ(a->copy(), a);  // an immutable string answers itself
  const auto c = m->copy();
  // Copying a mutable string gives a separate immutable object, so later edits to the original
  // cannot show through.
  EXPECT_NE(c, m);
  EXPECT_FALSE(c->isKindOfClass<NSMutableString>());
  const auto mc = cast<NSMutableString>(a->mutableCopy());
  ASSERT_TRUE(mc);
  mc->appendString("s");
  EXPECT_EQ(a->string(), "key");
  EXPECT_FALSE(a->isKindOfClass<NSMutableString>());
}

TEST(NSMutableString, EditsByUTF16Ranges) {
  const auto m = NSMutableString::stringWithString("h\xC3\xA9llo");
  m->insertStringAtIndex("\xF0\x9D\x91\xA5", 1);  // h𝑥éllo
  EXPECT_EQ(m->length(), 7u);
  // The units are now h at 0, the pair at 1 and 2, and é at 3; removing one unit takes out both
  // bytes of é.
  m->deleteCharactersInRange(NSMakeRange(3, 1));  // removes é
  EXPECT_EQ(m->string(), "h\xF0\x9D\x91\xA5llo");
  // Units 3 to 5 are llo, and the replacement may be shorter than the range.
  m->replaceCharactersInRangeWithString(NSMakeRange(3, 3), "ey");
  EXPECT_EQ(m->string(),
            "h\xF0\x9D\x91\xA5"
            "ey");
  m->appendFormat(" %d", 2);
  EXPECT_EQ(m->string(),
            "h\xF0\x9D\x91\xA5"
            "ey 2");
  m->deleteCharactersInRange(NSMakeRange(2, 100));  // clamped; cuts the pair, keeping its high half
  EXPECT_EQ(m->length(), 2u);
  EXPECT_EQ(m->characterAtIndex(1), 0xD835);
  // Two halves left as separate three-byte sequences would not be valid UTF-8, so appending must
  // merge them into one four-byte sequence.
  m->appendString(NSStringUTF16::substring("\xF0\x9D\x91\xA5", 1, 1));  // the low half joins it
  EXPECT_EQ(m->string(), "h\xF0\x9D\x91\xA5");
  m->insertStringAtIndex("!", 99);  // clamped to the end
  EXPECT_EQ(m->string(), "h\xF0\x9D\x91\xA5!");
  m->setString("");
  EXPECT_EQ(m->length(), 0u);
}
