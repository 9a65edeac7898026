/*
 * Checks the second meanings a user can give to four keyboard keys: storing, showing and removing
 * them, hiding them by a setting, and carrying them through the model's archive. The first test
 * works on an object of its own. The other two save or write an archive, launch a model from it
 * and ask mainModel() for what was read, so the order of writing, launching and asking matters.
 */
#include "Classes/calculator/HXKeyboardUserStateModel.h"

#include <gtest/gtest.h>

#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "tests/Classes/calculator/ModelTestSupport.h"

namespace {
using Titles = std::vector<std::string>;
using model_test::ModelTest;

// Gives the token a commas attribute, which the parameter text spells out: "nCr(" with 1 becomes
// "nCr(,".
Ref<Token> tokenWithCommas(const std::string& text, int commas) {
  auto token = Token::tokenWithString(text);
  token->setAttributeForKey(NSNumber::numberWithInteger(commas), ExpressionTexts::kCommasAttribute);
  return token;
}

class ProgrammableKeysTest : public ModelTest {};
}  // namespace

TEST_F(ProgrammableKeysTest, SecondMeaningsAndTheirShortForms) {
  auto keys = alloc<HXKeyboardUserStateModel>()->init();
  keys->setProgrammingEnabled(true);
  EXPECT_TRUE(keys->isEmpty());
  EXPECT_EQ(keys->buttonTitlesEligibleForUserSecondaryTitle(), (Titles{"+", "*", "/", "^"}));
  keys->setSecondaryTokenForKeyWithTitle(Token::tokenWithString("sin("), "+");
  keys->setSecondaryTokenForKeyWithTitle(Token::tokenWithString("ln("), "/");
  keys->setSecondaryTokenForKeyWithTitle(tokenWithCommas("nCr(", 1), "^");
  keys->setSecondaryTokenForKeyWithTitle(Token::tokenWithString("π"), "*");
  struct Case {
    const char* title;
    std::optional<std::string> param, shown;
  };
  // The parameter text keeps the parenthesis and the commas, while the shown text drops both:
  // "nCr(" with one comma gives "nCr(," and "nCr". The minus key is not programmable, so it has
  // neither text.
  const Case cases[] = {
      {"+", "sin(", "sin"},
      {"/", "ln(", "ln"},
      {"^", "nCr(,", "nCr"},
      {"*", "π", "π"},
      {"-", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(keys->secondaryParamTextForKeyWithTitle(c.title), c.param) << c.title;
    EXPECT_EQ(keys->secondaryDisplayTextForKeyWithTitle(c.title), c.shown) << c.title;
  }
  // The titles come in the order in which their meanings were set, not in the order of the
  // eligible keys above.
  EXPECT_EQ(keys->buttonTitlesWithCurrentUserSecondaryTitle(), (Titles{"+", "/", "^", "*"}));
  EXPECT_FALSE(keys->isEmpty());

  // Storing none removes a meaning.
  keys->setSecondaryTokenForKeyWithTitle(nullptr, "/");
  EXPECT_EQ(keys->buttonTitlesWithCurrentUserSecondaryTitle(), (Titles{"+", "^", "*"}));

  // With the setting off every meaning is hidden, and comes back with it.
  keys->setProgrammingEnabled(false);
  // Being empty here means that nothing is to be shown: the meanings are still stored, as the
  // check after switching on again proves.
  EXPECT_TRUE(keys->isEmpty());
  EXPECT_TRUE(keys->buttonTitlesEligibleForUserSecondaryTitle().empty());
  EXPECT_EQ(keys->secondaryParamTextForKeyWithTitle("+"), std::nullopt);
  EXPECT_EQ(keys->secondaryDisplayTextForKeyWithTitle("+"), std::nullopt);
  keys->setProgrammingEnabled(true);
  EXPECT_EQ(keys->secondaryParamTextForKeyWithTitle("+"), "sin(");

  // The setting is a declared property, for the settings screen.
  setValueForKey(keys, NSNumber::numberWithBool(false), "programmingEnabled");
  // A value written by property name must reach the accessor, and the next line reads it back by
  // name.
  EXPECT_FALSE(keys->programmingEnabled());
  EXPECT_EQ(cast<NSNumber>(valueForKey(keys, "programmingEnabled"))->boolValue(), false);
}

TEST_F(ProgrammableKeysTest, TheArchiveKeepsTheMeaningsAndForgetsTheDefineState) {
  auto model = Model::m();
  auto keys = HXKeyboardUserStateModel::mainModel();
  ASSERT_TRUE(keys) << "a new model has its programmable keys";
  keys->setProgrammingEnabled(true);
  keys->setSecondaryTokenForKeyWithTitle(tokenWithCommas("nCr(", 1), "*");
  keys->setKeyboardTemporaryState(1);
  keys->setDefiningToken(Token::tokenWithString("cos("));
  model->save();

  // The launch puts a newly read model in place of the saved one, so the checks below see what the
  // file held and not what was left in memory.
  launch();
  auto back = HXKeyboardUserStateModel::mainModel();
  ASSERT_TRUE(back);
  EXPECT_NE(back, keys);
  EXPECT_TRUE(back->programmingEnabled());
  EXPECT_EQ(back->secondaryParamTextForKeyWithTitle("*"), "nCr(,");
  // State 1 and the token "cos(" were set before the save, so 0 and null here show that neither
  // survives a launch.
  EXPECT_EQ(back->keyboardTemporaryState(), 0);
  EXPECT_FALSE(back->definingToken());

  // An archive without the keys gives an empty set of them.
  writeArchive([](NSKeyedArchiver& a) { a.encodeIntForKey(1, "WhichKeyboard"); });
  launch();
  auto empty = HXKeyboardUserStateModel::mainModel();
  ASSERT_TRUE(empty);
  EXPECT_FALSE(empty->programmingEnabled());
  EXPECT_TRUE(empty->buttonTitlesWithCurrentUserSecondaryTitle().empty());
}

TEST_F(ProgrammableKeysTest, AnArchiveCanOnlyGiveTheFourKeysTokenMeanings) {
  // Of these five entries only "+" and "^" join a programmable key to a token with text. The other
  // three break one rule each.
  auto stored = NSMutableDictionary::dictionary();
  stored->setObjectForKey(Token::tokenWithString("sin("), "+");
  stored->setObjectForKey(Token::tokenWithString("cos("), "del");    // not a programmable key
  stored->setObjectForKey(NSString::stringWithString("tan("), "*");  // not a token
  stored->setObjectForKey(Token::tokenWithString(""), "/");          // no text
  stored->setObjectForKey(Token::tokenWithString("ln("), "^");
  writeArchive([&](NSKeyedArchiver& a) {
    // The setting must be on in the archived object, because the title list checked after the
    // launch is empty while it is off.
    auto keys = alloc<HXKeyboardUserStateModel>()->init();
    keys->setProgrammingEnabled(true);
    keys->setUserDefinedSecondaryButtonTokenDictionary(stored);
    a.encodeObjectForKey(keys, "mainKeyboardUserStateModelKey");
  });
  launch();
  auto keys = HXKeyboardUserStateModel::mainModel();
  ASSERT_TRUE(keys);
  EXPECT_EQ(keys->buttonTitlesWithCurrentUserSecondaryTitle(), (Titles{"+", "^"}));
  // Counting the dictionary itself shows that the three bad entries were dropped on reading, not
  // merely left out of the title list.
  EXPECT_EQ(keys->userDefinedSecondaryButtonTokenDictionary()->count(), 2u);
  EXPECT_EQ(keys->secondaryParamTextForKeyWithTitle("del"), std::nullopt);
}
