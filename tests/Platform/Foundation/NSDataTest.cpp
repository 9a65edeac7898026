/*
 * Exercises byte buffers, first the immutable kind and then in-place edits of the mutable one. The
 * edit test is one running sequence: each step works on the bytes the previous one left, so
 * reordering the calls changes the expected contents.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSData.h"

TEST(NSData, BytesDescriptionAndEquality) {
  const auto hello = NSData::dataWithString("Hello");
  EXPECT_EQ(hello->length(), 5u);
  EXPECT_EQ(hello->description(), "<48656c6c 6f>");
  EXPECT_EQ(NSData::data()->description(), "<>");
  const uint8_t bytes[] = {0x48, 0x65, 0x6c, 0x6c, 0x6f};
  const auto same = NSMutableData::dataWithBytesLength(bytes, sizeof bytes);
  EXPECT_TRUE(hello->isEqual(same));
  EXPECT_EQ(hello->hash(), same->hash());
  EXPECT_EQ(hello->subdataWithRange(NSMakeRange(1, 3))->string(), "ell");
  // The range asks for bytes 3 to 11 of 5, so only bytes 3 and 4 come back.
  EXPECT_EQ(hello->subdataWithRange(NSMakeRange(3, 9))->string(), "lo");  // clamped
  // An immutable object can answer copy with itself, whereas the mutable one below must give an
  // immutable object.
  EXPECT_EQ(hello->copy(), hello);
  EXPECT_FALSE(same->copy()->isKindOfClass<NSMutableData>());
  EXPECT_EQ(NSData::dataWithBytesLength(nullptr, 4)->length(), 0u);
}

TEST(NSMutableData, Edits) {
  const auto d = NSMutableData::dataWithLength(2);
  EXPECT_EQ(d->description(), "<0000>");
  d->appendData(NSData::dataWithString("ab"));
  // The source pointer lies inside the buffer being grown, so the bytes must survive a
  // reallocation.
  d->appendBytesLength(d->bytes(), d->length());  // its own bytes
  EXPECT_EQ(d->description(), "<00006162 00006162>");
  // Four bytes give way to three, so the length drops from 8 to 7 and the tail moves down by one.
  d->replaceBytesInRangeWithBytesLength(NSMakeRange(0, 4), "xyz", 3);
  EXPECT_EQ(d->string(), std::string("xyz\0\0ab", 7));
  d->resetBytesInRange(NSMakeRange(0, 2));
  d->setLength(3);
  EXPECT_EQ(d->string(), std::string("\0\0z", 3));
  d->increaseLengthBy(1);
  EXPECT_EQ(d->length(), 4u);
  d->resetBytesInRange(NSMakeRange(3, 5));  // clamped
  d->setData(NSData::data());
  EXPECT_EQ(d->length(), 0u);
}
