/*
 * Feeds JSON text to the parser and pins both sides of its contract: well-formed text becomes a
 * tree of Foundation value objects, and bad text gives null plus a message that ends in the
 * 1-based column of the trouble.
 */
#include <gtest/gtest.h>

#include <string>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSJSONSerialization.h"
#include "Platform/Foundation/NSNull.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"

TEST(NSJSONSerialization, ReadsEveryKindIntoValueObjects) {
  const auto value = NSJSONSerialization::JSONObjectWithString(
      R"( {"b": [1, -2.5e1, true, false, null], "a": {"s": "x\"\\\/\n\u00e9\ud83d\ude00"}} )");
  const auto object = cast<NSDictionary>(value);
  ASSERT_TRUE(object);
  // Keys keep their order.
  EXPECT_EQ(object->allKeys()->objectAtIndex(0)->description(), "b");
  const auto list = object->objectForKey<NSArray>("b");
  ASSERT_TRUE(list && list->count() == 5);
  EXPECT_EQ(cast<NSNumber>(list->objectAtIndex(0))->doubleValue(), 1);
  EXPECT_EQ(cast<NSNumber>(list->objectAtIndex(1))->doubleValue(), -25);
  EXPECT_TRUE(cast<NSNumber>(list->objectAtIndex(2))->boolValue());
  EXPECT_FALSE(cast<NSNumber>(list->objectAtIndex(3))->boolValue());
  EXPECT_NE(cast<NSNull>(list->objectAtIndex(4)), nullptr);
  EXPECT_EQ(object->objectForKey<NSDictionary>("a")->objectForKey<NSString>("s")->string(),
            "x\"\\/\n\xC3\xA9\xF0\x9F\x98\x80");
}

TEST(NSJSONSerialization, RefusesBadTextSayingWhere) {
  // A column may lie one past the end: ["x has three characters and the message says 4. For [01x]
  // the complaint is at the x, so the 01 before it was taken as a number.
  struct Case {
    std::string text, error;
  } cases[] = {
      {"", "expected a value at column 1"},
      {"[1,]", "expected a value at column 4"},
      {R"({"a" 1})", "expected \":\" at column 6"},
      {R"(["x)", "unterminated string at column 4"},
      {"[1] 2", "unexpected text after the value at column 5"},
      {"[01x]", "expected \",\" or \"]\" at column 4"},
      {R"(["\q"])", "bad escape at column 5"},
      {"tru", "expected a value at column 1"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(NSJSONSerialization::JSONObjectWithString(c.text, &error), nullptr) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
  // Nesting is bounded, so hostile input cannot exhaust the stack.
  std::string error;
  // One level over the limit must fail, and exactly the limit must pass. Only the start of the
  // message is compared, which leaves its column open.
  const std::string deep =
      std::string(NSJSONSerialization::maximumDepth + 1, '[') + std::string(NSJSONSerialization::maximumDepth + 1, ']');
  EXPECT_EQ(NSJSONSerialization::JSONObjectWithString(deep, &error), nullptr);
  EXPECT_EQ(error.rfind("nested too deeply", 0), 0u);
  const std::string allowed =
      std::string(NSJSONSerialization::maximumDepth, '[') + std::string(NSJSONSerialization::maximumDepth, ']');
  EXPECT_NE(NSJSONSerialization::JSONObjectWithString(allowed), nullptr);
}
