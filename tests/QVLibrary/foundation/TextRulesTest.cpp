// The shared text rules: white space as the platform counts it, words, and case rules that do not
// depend on the user's locale.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "QVLibrary/Classes/foundation/NSString_QVAdditions_TextRules.h"

using namespace NSString_QVAdditions;

TEST(TextRules, WordsSplitAtEveryKindOfWhiteSpace) {
  const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
      {"nautical mile", {"nautical", "mile"}},
      {"  light\tyear\n", {"light", "year"}},
      {"no\u00a0break", {"no", "break"}},  // a no-break space separates too
      {"ideo\u3000graphic\u2028line", {"ideo", "graphic", "line"}},
      {"", {}},
      {" \t ", {}},
      {"\xff\xfe", {"\xff\xfe"}},  // bytes that are not UTF-8 stay one word
  };
  for (const auto& [text, words] : cases) EXPECT_EQ(NSString_QVAdditions::words(text), words) << text;
  EXPECT_EQ(startOfTrailingWhiteSpace("meter \u00a0", 9), 5u);
  EXPECT_EQ(startOfTrailingWhiteSpace("meter", 5), 5u);
  EXPECT_EQ(firstCharacter("égal"), "é");
  EXPECT_EQ(firstCharacter(""), "");
}

TEST(TextRules, CaseRulesIgnoreTheUsersLocale) {
  // The same mapping under every locale: "I" lowers to "i", never to a dotless i.
  EXPECT_EQ(lowercase("ISTANBUL Ünit"), "istanbul ünit");
  EXPECT_TRUE(equalIgnoringCase("Straße", "STRASSE"));
  EXPECT_FALSE(equalIgnoringCase("meter", "meters"));
  EXPECT_EQ(compareIgnoringCase("apple", "Banana"), NSOrderedAscending);
  EXPECT_EQ(compareIgnoringCase("Zebra", "apple"), NSOrderedDescending);
  EXPECT_EQ(compareIgnoringCase("ÉCU", "écu"), NSOrderedSame);
}
