/*
 * Checks number objects made from different C types for their text, type code, equality, hash,
 * order and conversions. The expected results treat a number as its mathematical value: the stored
 * kind shows in the type code and in isBool but does not affect equality. The cases sit where
 * plain C++ conversions would round, wrap or be undefined, such as 2^63, NaN, infinities and
 * negative values read as unsigned.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "Platform/Foundation/NSNumber.h"

using N = NSNumber;

TEST(NSNumber, DescriptionsAsThePlatformWritesThem) {
  // A bool reports the type code "c" and prints as a digit. A float is written with the digits a
  // float needs, so 0.1f gives 0.1 and not the longer expansion of its value as a double. NaN
  // loses its sign in the text, while infinity keeps it.
  struct Case {
    Ref<NSNumber> number;
    std::string text;
    std::string type;
  };
  const Case cases[] = {
      {N::numberWithInt(-42), "-42", "i"},
      {N::numberWithInteger(5000000000L), "5000000000", "q"},
      {N::numberWithUnsignedLongLong(ULLONG_MAX), "18446744073709551615", "Q"},
      {N::numberWithBool(true), "1", "c"},
      {N::numberWithBool(false), "0", "c"},
      {N::numberWithDouble(0.1), "0.1", "d"},
      {N::numberWithDouble(3), "3", "d"},
      {N::numberWithDouble(250), "250", "d"},
      {N::numberWithDouble(-1200000), "-1200000", "d"},
      {N::numberWithDouble(1e16), "10000000000000000", "d"},
      {N::numberWithDouble(1e100), "1e+100", "d"},
      {N::numberWithDouble(1.0 / 3), "0.3333333333333333", "d"},
      {N::numberWithDouble(123456789012.5), "123456789012.5", "d"},
      {N::numberWithDouble(1e-7), "1e-07", "d"},
      {N::numberWithDouble(-INFINITY), "-inf", "d"},
      {N::numberWithDouble(-NAN), "nan", "d"},
      {N::numberWithFloat(0.1f), "0.1", "f"},
      {N::numberWithFloat(16777216.0f), "16777216", "f"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.number->description(), c.text);
    EXPECT_EQ(c.number->objCType(), c.type) << c.text;
  }
}

TEST(NSNumber, EqualValuesAreEqualAcrossKindsAndHashAlike) {
  const Ref<NSNumber> equalGroups[][4] = {
      {N::numberWithInt(3), N::numberWithDouble(3.0), N::numberWithFloat(3.0f), N::numberWithUnsignedInt(3)},
      {N::numberWithBool(true), N::numberWithInt(1), N::numberWithDouble(1), N::numberWithLongLong(1)},
      {N::numberWithDouble(0.0), N::numberWithDouble(-0.0), N::numberWithInt(0), N::numberWithBool(false)},
      {N::numberWithDouble(NAN), N::numberWithDouble(-NAN), N::numberWithFloat(NAN), N::numberWithDouble(NAN)},
  };
  // Pairs each member with each member of its group, itself included, so equality is checked in
  // both directions. Equal numbers must share a hash, or a hashed lookup with 3.0 could miss an
  // entry stored under 3. NaN counts as equal to NaN here, unlike with the C++ operator.
  for (const auto& group : equalGroups) {
    for (const auto& a : group) {
      for (const auto& b : group) {
        EXPECT_TRUE(a->isEqualToNumber(b)) << a->description() << " vs " << b->description();
        EXPECT_EQ(a->hash(), b->hash()) << a->description() << " vs " << b->description();
      }
    }
  }
  EXPECT_FALSE(N::numberWithInt(3)->isEqual(N::numberWithDouble(3.5)));
  // Widening 0.1f to double gives about 0.1000000015, which is a different value from the double
  // 0.1.
  EXPECT_FALSE(N::numberWithFloat(0.1f)->isEqual(N::numberWithDouble(0.1)));
  // 2^63 is above every signed 64-bit integer although the double rounds near it.
  EXPECT_FALSE(N::numberWithLongLong(LLONG_MAX)->isEqual(N::numberWithDouble(9223372036854775808.0)));
  EXPECT_TRUE(
      N::numberWithUnsignedLongLong(9223372036854775808ULL)->isEqual(N::numberWithDouble(9223372036854775808.0)));
}

TEST(NSNumber, CompareOrdersByValue) {
  EXPECT_EQ(N::numberWithInt(2)->compare(N::numberWithDouble(2.5)), NSOrderedAscending);
  EXPECT_EQ(N::numberWithDouble(-2.5)->compare(N::numberWithInt(-3)), NSOrderedDescending);
  // The C++ operators would convert -1 to unsigned and find the two equal, so signs have to be
  // considered before the magnitudes.
  EXPECT_EQ(N::numberWithInt(-1)->compare(N::numberWithUnsignedLongLong(ULLONG_MAX)), NSOrderedAscending);
  EXPECT_EQ(N::numberWithLongLong(LLONG_MAX)->compare(N::numberWithDouble(1e300)), NSOrderedAscending);
  // NaN has a fixed place below negative infinity, which lets sorting work on lists that contain
  // it.
  EXPECT_EQ(N::numberWithDouble(NAN)->compare(N::numberWithDouble(-INFINITY)), NSOrderedAscending);
  EXPECT_EQ(N::numberWithInt(0)->compare(N::numberWithDouble(NAN)), NSOrderedDescending);
}

TEST(NSNumber, ConversionsSaturateAndNaNGivesZero) {
  // Fractions are cut towards zero, so -3.99 gives -3 and not -4.
  EXPECT_EQ(N::numberWithDouble(3.99)->intValue(), 3);
  EXPECT_EQ(N::numberWithDouble(-3.99)->intValue(), -3);
  EXPECT_EQ(N::numberWithDouble(1e10)->intValue(), INT_MAX);
  EXPECT_EQ(N::numberWithDouble(-1e10)->intValue(), INT_MIN);
  EXPECT_EQ(N::numberWithDouble(NAN)->intValue(), 0);
  EXPECT_EQ(N::numberWithDouble(INFINITY)->longLongValue(), LLONG_MAX);
  // Clamped to the range of int. Keeping just the low 32 bits would give 705032704.
  EXPECT_EQ(N::numberWithLongLong(5000000000LL)->intValue(), INT_MAX);
  EXPECT_EQ(N::numberWithUnsignedLongLong(ULLONG_MAX)->longLongValue(), LLONG_MAX);
  EXPECT_EQ(N::numberWithInt(-5)->unsignedIntegerValue(), 0u);
  EXPECT_EQ(N::numberWithDouble(1e300)->floatValue(), INFINITY);
  EXPECT_EQ(N::numberWithInt(7)->doubleValue(), 7.0);
  // Tests the value itself against zero. Going through intValue would turn 0.5 into 0 and hence
  // false.
  EXPECT_TRUE(N::numberWithDouble(0.5)->boolValue());
  EXPECT_FALSE(N::numberWithInt(0)->boolValue());
  EXPECT_TRUE(N::numberWithBool(true)->isBool());
  EXPECT_FALSE(N::numberWithInt(1)->isBool());
  const auto n = N::numberWithInt(1);
  // Copying yields the same object, since comparing two Refs compares pointers.
  EXPECT_EQ(n->copy(), n);
}
