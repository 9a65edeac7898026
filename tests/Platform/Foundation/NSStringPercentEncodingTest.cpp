/*
 * Checks percent-encoding in both directions. Decoding gives an optional, so a bad escape or bytes
 * that are not UTF-8 yield no value, which differs from the empty string that empty text decodes
 * to. Encoding escapes each UTF-8 byte on its own, so é becomes %C3%A9.
 */
#include "Platform/Foundation/NSStringPercentEncoding.h"

#include <gtest/gtest.h>

TEST(NSStringPercentEncoding, RemovesEscapesOrAnswersNoneForTextItCannotUse) {
  struct Case {
    const char* text;
    std::optional<std::string> decoded;
  };
  const Case cases[] = {
      {"Quadratic%20Formula.png", "Quadratic Formula.png"},
      {"caf%C3%A9", "café"},
      {"100%25", "100%"},
      {"no escapes", "no escapes"},
      {"", ""},
      {"%ZZ", std::nullopt},        // not hexadecimal
      {"trailing%", std::nullopt},  // no digits at all
      {"half%2", std::nullopt},     // one digit
      {"%FF%FE", std::nullopt},     // bytes that are not UTF-8
      {"%C3", std::nullopt},        // a sequence cut short
      {"%ED%A0%80", std::nullopt},  // a surrogate written as UTF-8
  };
  for (const auto& c : cases) {
    EXPECT_EQ(NSStringPercentEncoding::stringByRemovingPercentEncoding(c.text), c.decoded) << c.text;
  }
}

TEST(NSStringPercentEncoding, AddsEscapesThatRemoveAgain) {
  EXPECT_EQ(NSStringPercentEncoding::stringByAddingPercentEncoding("a b/é%"), "a%20b%2F%C3%A9%25");
  // The second argument lists characters to leave alone, so / survives here but becomes %2F in the
  // call above.
  EXPECT_EQ(NSStringPercentEncoding::stringByAddingPercentEncoding("a b/c", "/"), "a%20b/c");
  const std::string text = "Logarithm Rules 1.png?x=1&y=ü";
  EXPECT_EQ(NSStringPercentEncoding::stringByRemovingPercentEncoding(
                NSStringPercentEncoding::stringByAddingPercentEncoding(text)),
            text);
}
