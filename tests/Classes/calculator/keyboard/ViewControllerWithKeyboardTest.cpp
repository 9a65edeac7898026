/*
 * Presses keys on a recording calculator screen and compares two logs with the expected ones: what
 * reached the entry, such as "insert e", and which hooks the screen called, such as "equals".
 * Input enters either through the layout characters of keys or directly through the handlers for
 * texts, catalogue functions and numbers. Key definitions and the converter flag live in a shared
 * model, so the fixture installs a new one around each test. The last test registers screen
 * classes by name, where they are missing, and checks what the navigation keys push.
 */
#include "Classes/calculator/keyboard/ViewControllerWithKeyboard.h"

#include <gtest/gtest.h>

#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/expression/NamedExpression.h"
#include "Classes/expression/Number.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "tests/Classes/calculator/keyboard/KeyboardFixtures.h"

namespace {
using Log = std::vector<std::string>;

// The model is shared by the whole process, so it is replaced before and after each test;
// otherwise a key defined in one test would still carry its second token in the next.
class KeyDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Model::installFreshModelForTesting();
    device = std::make_unique<ScopedKeyboardGeometry>(4);
  }
  void TearDown() override {
    device.reset();
    Model::installFreshModelForTesting();
  }
  std::unique_ptr<ScopedKeyboardGeometry> device;
};

Ref<NSString> text(const std::string& s) { return NSString::stringWithString(s); }

// Presses the keys named by their layout characters, one after the other.
void press(const KeyboardUnderTest& k, const std::u16string& keys) {
  for (char16_t c : keys) k.press(c);
}

// What a screen made by name was made with, for the catalogue and converter stand-ins.
std::vector<std::string>& madeScreens() {
  // Lives as long as the process and is filled by the registered initialiser, so a test that
  // compares it has to clear it first.
  static std::vector<std::string> made;
  return made;
}

// Stand-ins under the names of the screens the keys make.
class FunctionSelectViewController : public UIViewController {
  NS_CLASS(FunctionSelectViewController, UIViewController)
};

class UnitConvertViewController : public UIViewController {
  NS_CLASS(UnitConvertViewController, UIViewController)
};

// The catalogue and converter classes may not exist yet where these tests run; stand-ins take
// their names then. Answers whether the catalogue's stand-in serves.
bool registerStandInScreens() {
  static const bool catalogueStandIn = !NSClassFromString(ViewControllerWithKeyboard::kFunctionSelectClassName);
  if (catalogueStandIn && !NSClassFromString(ViewControllerWithKeyboard::kFunctionSelectClassName)) {
    NSClassRegistry::registerClass(ViewControllerWithKeyboard::kFunctionSelectClassName, "UIViewController",
                                   [] { return std::make_shared<FunctionSelectViewController>(); });
    NSClassRegistry::registerAction(
        ViewControllerWithKeyboard::kFunctionSelectClassName, ViewControllerWithKeyboard::kFunctionSelectInitialiser,
        [](NSObject& self, const std::vector<Ref<NSObject>>& a) -> Ref<NSObject> {
          // Argument 0 is the list's name, 1 the array of variables and 3 the object whose class
          // name is logged; argument 2 is not looked at. A call with too few arguments throws at
          // at().
          auto list = cast<NSString>(a.at(0));
          auto names = cast<NSArray>(a.at(1));
          madeScreens().push_back("catalogue " + list->string() + " with " + std::to_string(names->count()) +
                                  " variables for " + a.at(3)->className());
          return cast<UIViewController>(self.self<NSObject>())->init();
        });
  }
  if (!NSClassFromString(ViewControllerWithKeyboard::kUnitConverterClassName)) {
    NSClassRegistry::registerClass(ViewControllerWithKeyboard::kUnitConverterClassName, "UIViewController",
                                   [] { return std::make_shared<UnitConvertViewController>(); });
  }
  return catalogueStandIn;
}
}  // namespace

TEST_F(KeyDispatchTest, KeysTypeRunCommandsAndCycleThroughTheirTitles) {
  struct Case {
    const char* what;
    std::u16string keys;
    Log entry;
    Log hooks;
  };
  const Case cases[] = {
      {"a two-title key replaces its first title, then starts again",
       u"eee",
       {"insert e", "delete", "insert E", "insert e"},
       {}},
      {"another key in between starts it again", u"e7e", {"insert e", "insert 7", "insert e"}, {}},
      {"clr three times", u"⨂⨂⨂", {"reset", "reset", "reset"}, {"clearAll"}},
      {"clr, another key, clr twice", u"⨂⨂7⨂⨂", {"reset", "reset", "insert 7", "reset", "reset"}, {}},
      {"the root key", u"S", {"insert sqrt("}, {}},
      {"cursor and delete keys", u"←→⬅", {"move -1", "move 1", "delete"}, {}},
      {"the equals key of an empty entry reads =)", u"=", {}, {"equals"}},
      {"digits and operators", u"1+2", {"insert 1", "insert +", "insert 2"}, {}},
  };
  for (const auto& c : cases) {
    // A new screen for each case, so the key cycle, the clear count and both logs start empty.
    KeyboardUnderTest k(0);
    press(k, c.keys);
    EXPECT_EQ(k.screen->entry->log, c.entry) << c.what;
    EXPECT_EQ(k.screen->hooks, c.hooks) << c.what;
  }
}

TEST_F(KeyDispatchTest, TheUndoRemovesTheAnswerAndOperatorTogether) {
  auto keys = HXKeyboardUserStateModel::mainModel();
  keys->setProgrammingEnabled(true);
  // The definition is made before the keyboard is built. The title check below makes sure that "+"
  // really has two titles, since without the second one a repeated press would not be a cycle.
  keys->setSecondaryTokenForKeyWithTitle(Token::tokenWithString("sin("), "+");
  KeyboardUnderTest k(0);
  k.screen->answerBeforeOperators = true;
  ASSERT_EQ(k.key(u'+')->titleString(), "+ sin");
  press(k, u"++");
  // The first press makes two insertions, "ans" and "+", because the entry is empty. The second
  // press has to take back both before it types the other title: two deletes, then "sin(".
  EXPECT_EQ(k.screen->entry->log, (Log{"insert ans", "insert +", "delete", "delete", "insert sin("}));
  EXPECT_EQ(k.screen->entry->toInputDisplayString(), "sin(");
  press(k, u"+");
  EXPECT_EQ(k.screen->entry->log.back(), "insert +") << "the third press starts again without removing";
}

TEST_F(KeyDispatchTest, TextsAndElementsFromElsewhereTakeTheSameRoad) {
  KeyboardUnderTest k(0);
  auto& screen = *k.screen;
  screen.qvHandleUserInputWithObject(text("=)"));
  screen.qvHandleUserInputWithObject(text(""));
  // An array or another element is inserted as it is, never read as a command.
  auto array = NSMutableArray::array();
  array->addObject(Token::tokenWithString("del"));
  screen.qvHandleUserInputWithObject(array);
  auto named = alloc<NamedExpression>()->init();
  named->setName("ans");
  screen.qvHandleUserInputWithObject(named);
  screen.functionSelectedWithText("atan2(,");
  // The Number is what gives "insert 1". The string "1" handed over next leaves no trace in the
  // log, so the five lines below come from the other calls.
  screen.numberEntered(alloc<Number>()->initOne());
  screen.numberEntered(text("1"));
  EXPECT_EQ(screen.hooks, (Log{"equals"}));
  EXPECT_EQ(screen.entry->log, (Log{"insert sqrt(", "insert del", "insert ans", "insert atan2( ,", "insert 1"}));

  // Nothing handed over: nothing happens, the answer flags stay.
  screen.setInsertedAnsAndOperatorCurrentKeypress(true);
  screen.qvHandleUserInputWithObject(nullptr);
  EXPECT_TRUE(screen.insertedAnsAndOperatorCurrentKeypress());
  // A sign on a screen without inequalities is reported and changes nothing.
  QVScopedOutputCapture capture;
  screen.qvHandleUserInputWithObject(text("≥"));
  EXPECT_NE(capture.standardOutput().find(QVErrorConditionText), std::string::npos);
  EXPECT_EQ(screen.entry->log.size(), 5u);
  EXPECT_FALSE(screen.insertedAnsAndOperatorCurrentKeypress());
}

TEST_F(KeyDispatchTest, ChangesThatAreNotKeyPressesEndTheKeyCycle) {
  // Each "e" press would otherwise replace the "e" before it by "E", deleting what came between.
  KeyboardUnderTest k(0);
  k.press(u'e');
  k.screen->endKeyCycle();  // as a tap on a history row does
  k.press(u'e');
  k.screen->functionSelectedWithText("π");
  k.press(u'e');
  k.screen->numberEntered(alloc<Number>()->initOne());
  k.press(u'e');
  // The log holds no "delete" and no "insert E": after each of the three changes the "e" key began
  // again with its first title.
  EXPECT_EQ(k.screen->entry->log, (Log{"insert e", "insert e", "insert π", "insert e", "insert 1", "insert e"}));
}

// The clear key and clearButtonPressed add to one count on the screen, and clearAll is called when
// it reaches three. Each block builds its own screen, so no count carries over.
TEST_F(KeyDispatchTest, OnlyTheClearKeyRightAfterItselfCountsTowardsEmptyingTheHistory) {
  {
    // "Clear+Save" after 7, 7: the clear count starts at 1.
    KeyboardUnderTest k(1);
    press(k, u"77");
    k.screen->clearButtonPressed();
    EXPECT_EQ(k.screen->nClears(), 1);
    EXPECT_EQ(k.screen->hooks, Log{});
  }
  {
    // Right after two presses of clr it is the third clear.
    KeyboardUnderTest k(1);
    press(k, u"⨂⨂");
    k.screen->clearButtonPressed();
    EXPECT_EQ(k.screen->hooks, (Log{"clearAll"}));
  }
  {
    // After a history tap the count starts again.
    KeyboardUnderTest k(0);
    press(k, u"⨂⨂");
    k.screen->endKeyCycle();
    press(k, u"⨂");
    EXPECT_EQ(k.screen->nClears(), 1);
  }
}

TEST_F(KeyDispatchTest, WhileAKeyIsDefinedEveryInputPicksTheKey) {
  auto keys = HXKeyboardUserStateModel::mainModel();
  keys->setProgrammingEnabled(true);
  KeyboardUnderTest k(0);
  k.press(u'e');
  // The "e" key is half way through its cycle: its next press removes nothing.
  for (char16_t c : {u'e', u'⬅', u'⨂', u'=', u'7'}) {
    // Set again for each key, because the pick before it has ended the define state and dropped
    // the token.
    keys->setKeyboardTemporaryState(1);
    keys->setDefiningToken(Token::tokenWithString("ln("));
    k.press(c);
    EXPECT_EQ(keys->keyboardTemporaryState(), 0) << "the base screen ends the define state";
    EXPECT_FALSE(keys->definingToken());
  }
  k.screen->functionSelectedWithText("cos(");
  // The first pick is "E" and not "e": the press before the loop moved the key on to its second
  // title, and a pick takes the title the key would type next.
  EXPECT_EQ(k.screen->hooks, (Log{"define E", "define del", "define clr", "define =)", "define 7"}));
  EXPECT_EQ(k.screen->entry->log, (Log{"insert e", "insert cos("})) << "nothing evaluated, removed or typed";
}

TEST_F(KeyDispatchTest, CatalogueAndConverterKeysPushTheirScreens) {
  const bool standIns = registerStandInScreens();
  madeScreens().clear();
  for (int mode : {0, 1}) {
    KeyboardUnderTest k(mode);
    auto nav = alloc<UINavigationController>()->initWithRootViewController(k.screen);
    // The flag is in the shared model and outlasts the screen of the previous mode.
    Model::m()->setUnitConverterIsPushed(false);
    k.press(u'U');
    EXPECT_EQ(nav->viewControllers().size(), 2u);
    EXPECT_EQ(nav->topViewController()->title(), "Units");
    EXPECT_EQ(Model::m()->unitConverterIsPushed(), mode == 0) << "only the main calculator reopens it";
    nav->popViewControllerAnimated(false);
    press(k, u"ƒTN");
    // The pop left only the root, and three catalogue keys push one screen each: 1 + 3 = 4.
    EXPECT_EQ(nav->viewControllers().size(), 4u);
  }
  // Without a navigation controller nothing is pushed and nothing recorded.
  KeyboardUnderTest alone(0);
  Model::m()->setUnitConverterIsPushed(false);
  alone.press(u'U');
  EXPECT_FALSE(Model::m()->unitConverterIsPushed());
  const Log made{"catalogue Functions with 0 variables for RecordingKeyboardScreen",
                 "catalogue TrigFunctions with 0 variables for RecordingKeyboardScreen",
                 "catalogue Constants with 0 variables for RecordingKeyboardScreen",
                 "catalogue Functions with 0 variables for RecordingKeyboardScreen",
                 "catalogue TrigFunctions with 0 variables for RecordingKeyboardScreen",
                 "catalogue Constants with 0 variables for RecordingKeyboardScreen"};
  if (standIns) EXPECT_EQ(madeScreens(), made);
}
