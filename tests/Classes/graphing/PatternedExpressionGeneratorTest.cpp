/*
 * Feeds short generator texts to the pattern generator and compares the functions it draws,
 * written out as token text. A text has constants before the "%%" line and named levels with their
 * patterns after it; a draw picks a pattern of the level, resolves references to other levels and
 * puts in constants. Because draws are random, the tests seed the shared random source, draw many
 * times and compare the set of distinct results. The last test runs the shipped resource through
 * the same path and parses what comes out.
 */
#include <gtest/gtest.h>

#include <set>

#include "Classes/calculator/Model.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/graphing/PatternedExpressionGenerator.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/QVRandomSource.h"

namespace {

class PatternedExpressionGeneratorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Model::installFreshModelForTesting();
    // The fixed seed makes the draws repeatable, so a set comparison does not pass on one run and
    // fail on the next.
    QVRandomSource::seedShared(12345);
  }
};

// Tokens are joined by single spaces whatever the pattern's own spacing, which is why the expected
// strings have a space between tokens.
std::string tokensOf(const Ref<ExpressionWithTokenArray>& entry) {
  std::string text;
  for (const auto& token : *entry->tokenArray()) text += (text.empty() ? "" : " ") + token->description();
  return text;
}

// Comparing the returned set for equality checks both directions: nothing unexpected was drawn,
// and every expected variant turned up. The second needs enough draws, hence the default of 200.
std::set<std::string> drawn(const Ref<PatternedExpressionGenerator>& generator, NSInteger level, int times = 200) {
  std::set<std::string> texts;
  for (int i = 0; i < times; ++i) texts.insert(tokensOf(generator->randomExpressionAtLevel(level)));
  return texts;
}

TEST_F(PatternedExpressionGeneratorTest, ConstantsArePickedAndSignsCleaned) {
  // Lines starting with # and blank lines are skipped. Key b names a, so it takes over 2, 3 and -
  // 1, adds 10 and loses ") (", which makes the four constants counted below.
  auto generator = alloc<PatternedExpressionGenerator>()->initWithString(
      "# constants\n\n  a; 2; 3; - 1  \nb; a; 10; ) (\n%%\n# levels\nLevel 0 first\nx + a\n\nLevel 1 second\nx * b\n");
  EXPECT_EQ(generator->levelNames(), (std::vector<std::string>{"Level 0 first", "Level 1 second"}));
  EXPECT_EQ(generator->maximumLevel(), 1);
  // With the constant - 1 the pattern x + a would read x + - 1; the two signs are merged into x -
  // 1.
  EXPECT_EQ(drawn(generator, 0), (std::set<std::string>{"x + 2", "x + 3", "x - 1"}));
  // An earlier key adds all its constants; a constant that does not parse sanely is dropped.
  EXPECT_EQ(generator->constantRandomizer()->constantsForKey("b")->count(), 4u);
  auto entry = generator->randomExpressionAtLevel(0);
  EXPECT_EQ(entry->toInputDisplayString(), "Mystery Function");
  EXPECT_EQ(entry->graphLineWidthMultiplier(), 2.0f);
}

TEST_F(PatternedExpressionGeneratorTest, LevelReferencesResolveThroughFivePasses) {
  auto generator = alloc<PatternedExpressionGenerator>()->initWithString(
      "%%\nLevel 0\nx\n2\nLevel 1\nfLevel 0 * x\nLevel 2\nfLevel 2 + 1\nLevel 3\n( fLevel 0-1 5 ) ^ 2\nLevel 4\nx + "
      "fLevel 0");
  EXPECT_EQ(drawn(generator, 1), (std::set<std::string>{"x * x", "2 * x"}));
  // A pattern that refers to its own level stops growing after five passes.
  EXPECT_EQ(generator->preprocessPatternMaxDepth("fLevel 2 + 1", 5), "fLevel 2 + 1 + 1 + 1 + 1 + 1 + 1");
  // A reference to a missing level stays text; the others are resolved.
  for (const auto& text : drawn(generator, 3)) {
    // The set "0-1 5" offers levels 0, 1 and 5, and level 5 does not exist. Level 1 itself refers
    // to level 0, so its results are matched by their beginning only.
    EXPECT_TRUE(text == "( x ) ^ 2" || text == "( 2 ) ^ 2" || text == "( fLevel 0-1 5 ) ^ 2" ||
                text.rfind("( x * x", 0) == 0 || text.rfind("( 2 * x", 0) == 0)
        << text;
  }
  // At the very end of a pattern there is no space after the set, so it is plain text.
  EXPECT_EQ(drawn(generator, 4, 5), (std::set<std::string>{"x + fLevel 0"}));
}

TEST_F(PatternedExpressionGeneratorTest, ABrokenTextStillGivesAHiddenEntry) {
  // The three texts are empty, lack the "%%" line, and have a level 0 without patterns. None has a
  // level 7, so that request is always out of range.
  for (const char* text : {"", "a; 1\nLevel 0\nx", "%%\nLevel 0\nLevel 1\nx + k"}) {
    auto generator = alloc<PatternedExpressionGenerator>()->initWithString(text);
    auto missing = generator->randomExpressionAtLevel(0);
    ASSERT_TRUE(missing) << text;
    EXPECT_EQ(missing->toInputDisplayString(), "Mystery Function") << text;
    EXPECT_TRUE(generator->randomExpressionAtLevel(7)->existingAttributeDictionary()) << text;
  }
}

TEST_F(PatternedExpressionGeneratorTest, TheShippedResourceMakesSaneFunctionsAtEveryLevel) {
  const std::string path = NSBundle::mainBundle()->pathForResourceOfType("Function Generators", "txt");
  ASSERT_FALSE(path.empty());
  auto generator =
      alloc<PatternedExpressionGenerator>()->initWithString(NSString::stringWithContentsOfFile(path)->string());
  // Also keeps the loop below from passing without having drawn anything.
  ASSERT_GE(generator->maximumLevel(), 16);
  for (NSInteger level = 0; level <= generator->maximumLevel(); ++level) {
    for (int i = 0; i < 30; ++i) {
      auto entry = generator->randomExpressionAtLevel(level);
      ASSERT_GT(entry->count(), 0) << level;
      // The stored display string would answer "Mystery Function" for every entry. It has to go
      // before the checks below, or the search for "fLevel" would never see the drawn tokens.
      entry->attributeDictionary()->removeObjectForKey(ExpressionTexts::kToInputDisplayStringAttribute);
      auto parsed = entry->expression();
      ASSERT_TRUE(parsed);
      EXPECT_FALSE(parsed->isErrorExpression()) << level << ": " << entry->toInputDisplayString();
      EXPECT_EQ(entry->toInputDisplayString().find("fLevel"), std::string::npos) << level;
    }
  }
}

}  // namespace
