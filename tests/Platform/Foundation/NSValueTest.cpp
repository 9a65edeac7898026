/*
 * Boxes points, sizes, rectangles, transforms and ranges in NSValue and checks their text, type
 * encoding, equality, hash and unboxing. The kind is part of the value: it decides equality and
 * which accessor gives the contents back.
 */
#include <gtest/gtest.h>

#include "Platform/Foundation/NSValue.h"

TEST(NSValue, BoxesGeometryWithDescriptionsAndEquality) {
  struct Case {
    Ref<NSValue> value;
    std::string text;
    std::string type;
  };
  const Case cases[] = {
      {NSValue::valueWithCGPoint({1, 2.5}), "NSPoint: {1, 2.5}", "{CGPoint=dd}"},
      {NSValue::valueWithCGSize({3, 4}), "NSSize: {3, 4}", "{CGSize=dd}"},
      {NSValue::valueWithCGRect({{1, 2}, {3, 4}}), "NSRect: {{1, 2}, {3, 4}}", "{CGRect={CGPoint=dd}{CGSize=dd}}"},
      {NSValue::valueWithCGAffineTransform(CGAffineTransformIdentity), "CGAffineTransform: {{1, 0, 0, 1}, {0, 0}}",
       "{CGAffineTransform=dddddd}"},
      {NSValue::valueWithRange(NSMakeRange(0, 5)), "NSRange: {0, 5}", "{_NSRange=QQ}"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value->description(), c.text);
    // The encodings follow Objective-C: d stands for a double and Q for an unsigned 64-bit
    // integer, so a range of two NSUInteger fields ends in QQ.
    EXPECT_EQ(c.value->objCType(), c.type);
  }
  const auto p = NSValue::valueWithCGPoint({1, 2});
  EXPECT_TRUE(p->isEqual(NSValue::valueWithCGPoint({1, 2})));
  // Equal values must hash alike, or hashed collections would fail to find them.
  EXPECT_EQ(p->hash(), NSValue::valueWithCGPoint({1, 2})->hash());
  EXPECT_FALSE(p->isEqual(NSValue::valueWithCGSize({1, 2})));  // same fields, another kind
  EXPECT_EQ(p->CGPointValue(), CGPointMake(1, 2));
  EXPECT_EQ(p->CGRectValue(), CGRectZero);  // another kind: reported, zero
  EXPECT_EQ(NSValue::valueWithCGRect(CGRectMake(1, 2, 3, 4))->CGRectValue(), CGRectMake(1, 2, 3, 4));
}
