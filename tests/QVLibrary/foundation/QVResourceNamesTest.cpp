/*
 * Checks which resource names are accepted: dots and spaces inside a name pass, while empty names,
 * leading dots, slashes and zero bytes are refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "QVLibrary/Classes/foundation/QVResourceNames.h"

TEST(QVResourceNames, RefusesNamesThatCouldLeaveTheirFolder) {
  // The last case gives its length, 3, because a plain literal would end at the zero byte.
  struct Case {
    std::string name;
    bool safe;
  } cases[] = {
      {"CalculatorStyleSheets", true},
      {"help page.v2", true},
      {"", false},
      {".hidden", false},
      {"..", false},
      {"../secret", false},
      {"a/b", false},
      {"/etc/passwd", false},
      {std::string("a\0b", 3), false},
  };
  for (const auto& c : cases) EXPECT_EQ(QVResourceNames::isSafeResourceName(c.name), c.safe) << c.name;
}
