// The calculator screen: the previous answer, "=", Clear+Save, key definitions, history rows, the
// constant's title field, and the entering screens.
#include "Classes/calculator/screen/CalculatorViewController.h"

#include <gtest/gtest.h>

#include "Classes/calculator/DebugModel.h"
#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/HXKeyDefinitionInstructionsView.h"
#include "Classes/calculator/screen/CalculatorTableViewManager.h"
#include "Classes/calculator/screen/DisplayCell.h"
#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/InequalityTokens.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/Token.h"
#include "Classes/expression/UIAlertView_additions.h"
#include "Classes/statistics/data/HXNavigationBarTitleTextField.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/UIAlertView.h"
#include "Platform/UIKit/UIFont.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "tests/Classes/calculator/screen/CalculatorScreenFixture.h"

namespace {
// Drives the calculator screen through its keys, its bar button and the history rows'
// notifications, and reads the outcome from the entry text, the history and the shared model. A
// test begins with showScreen, which builds the navigation stack; pushEntering can only run after
// it, because it pushes onto that stack. History rows are stood in for by tapRow, so no table cell
// takes part. The model, the alerts and the notification centre are shared by the whole process,
// so the set-up and the tear-down have to bring them back to a known state.
class CalculatorScreen : public CalculatorScreenTest {
 protected:
  // Alerts and the recorded alert texts are static, so one left behind would be counted by the
  // next test that expects exactly one. They go before the base class resets the application.
  void TearDown() override {
    for (const auto& a : UIAlertView::visibleAlerts()) a->dismissWithClickedButtonIndexAnimated(0, false);
    UIAlertView_additions::resetShownAlertsForTesting();
    CalculatorScreenTest::TearDown();
  }
  // Writes straight to the model's list without a screen or an "=" press, so a history can be set
  // up before showScreen, even with an entry such as "2 +" that has no value.
  static void addToHistory(const std::string& words) {
    Model::m()->history()->addExpressionTokenArray(entry(words)->tokenArray());
  }
  static NSInteger historyCount() { return Model::m()->history()->nExpressions(); }
  // A tap on a half of a history row, as the row posts it.
  static void tapRow(const Ref<NSObject>& manager, long long row, bool left) {
    // The posting object is how a screen tells its own table's rows from others. "left" true asks
    // for the row's input, false for its value. The row is signed, so that -1 can be posted too.
    NSNotificationCenter::defaultCenter()->postNotificationNameObjectUserInfo(
        kCalculatorKeyboardButtonPressedNotification, manager,
        NSDictionary::dictionaryWithEntries({{"left", Ref<NSObject>(NSNumber::numberWithBool(left))},
                                             {"row", Ref<NSObject>(NSNumber::numberWithLongLong(row))}}));
  }
  // Gives "+" the second meaning "sin(" and rebuilds the keys.
  static void programPlus(const Ref<CalculatorViewController>& screen) {
    // The keys that showScreen made predate the second meaning, so makeKeys has to run after it is
    // set. Call this after showScreen and before the first press.
    auto keys = HXKeyboardUserStateModel::mainModel();
    keys->setProgrammingEnabled(true);
    keys->setSecondaryTokenForKeyWithTitle(Token::tokenWithString("sin("), "+");
    makeKeys(screen);
  }
  // Pushes an entering screen over the calculator; only the navigation stack holds it.
  Weak<CalculatorViewController> pushEntering(int32_t mode, int32_t index,
                                              const std::shared_ptr<QVInputProtocol>& model) {
    // The index and the model are set before the push, so they are in place when the layout pass
    // works on the view. The local reference ends with the return and the caller gets a weak one,
    // which makes it possible to see whether a pop freed the screen. A test that goes on using the
    // screen keeps the result of lock().
    auto screen = alloc<CalculatorViewController>()->initForEntering(mode);
    screen->setEnteringIndex(index);
    screen->setDisplayModel(model);
    navigation->pushViewControllerAnimated(screen, false);
    window->layoutPass();
    makeKeys(screen);
    return screen;
  }
};
}  // namespace

TEST_F(CalculatorScreen, AnOperatorOnAnEmptyLineFollowsThePreviousAnswer) {
  addToHistory("7");
  auto screen = showScreen();
  // One press on the empty line puts in two tokens, the previous answer and the operator, hence
  // the count of 2.
  press(screen, u'+');
  EXPECT_EQ(entryText(screen), "ans+");
  EXPECT_EQ(screen->displayModel()->count(), 2);
  press(screen, u'=');
  // The new row is at index 1, after the "7" at index 0. It keeps the token "ans" and not the 7 it
  // stood for.
  EXPECT_EQ(Model::m()->history()->nonNilExpressionString(1), "ans+") << "stored as typed";
  // Not on a line that holds something.
  pressAll(screen, u"2+");
  EXPECT_EQ(entryText(screen), "2+");
}

TEST_F(CalculatorScreen, ASecondMeaningReplacesTheAnswerAndTheOperatorTogether) {
  addToHistory("7");
  auto screen = showScreen();
  programPlus(screen);
  // The first press types two tokens, so the second has to take both away before it types "sin(".
  // Removing just the last token would leave "anssin(". The third press is a first press again and
  // adds its "+" after "sin(".
  press(screen, u'+');
  EXPECT_EQ(entryText(screen), "ans+");
  press(screen, u'+');
  EXPECT_EQ(entryText(screen), "sin(") << "both removed, the second meaning typed";
  press(screen, u'+');
  EXPECT_EQ(entryText(screen), "sin(+") << "the cycle starts again, removing nothing";
}

TEST_F(CalculatorScreen, ASecondMinusBecomesTheAnswerAndAMinusWhereThereIsAnAnswer) {
  // One run of the two minus presses: what the history ends with, the entering mode, and the line
  // after the second press.
  struct Case {
    const char* lastEntry;  // none for an empty history
    int32_t mode;
    const char* shown;
  };
  // Only the first case has both a usable answer and the main mode 0. The others each lack one
  // thing: there is no history, the last entry evaluates to an error, or the screen is an entering
  // one although "7" is a good answer.
  for (const Case& c : {Case{"7", 0, "ans-"}, Case{nullptr, 0, "-"}, Case{"2 +", 0, "-"}, Case{"7", 1, "-"}}) {
    // Without a new model, the "7" of the first case would still be there as the answer for the
    // case that needs an empty history.
    Model::installFreshModelForTesting();
    if (c.lastEntry) {
      addToHistory(c.lastEntry);
      if (std::string(c.lastEntry) == "2 +") {
        // Makes sure that "2 +" really evaluates to an error, since the case would otherwise not
        // test what it is there for.
        ASSERT_TRUE(
            Model::m()->history()->lastExpression()->expressionValueWithInfoDictionary(nullptr)->isErrorExpression());
      }
    }
    auto screen = showScreen(c.mode);
    // Unlike "+", a first minus brings no "ans" with it, as it may be the sign of a number.
    press(screen, u'-');
    EXPECT_EQ(entryText(screen), "-");
    press(screen, u'-');
    EXPECT_EQ(entryText(screen), c.shown) << (c.lastEntry ? c.lastEntry : "no history") << " mode " << c.mode;
  }
}

TEST_F(CalculatorScreen, TheEqualsKeyClosesParenthesesFirst) {
  auto screen = showScreen();
  pressAll(screen, u"(2");
  // With a parenthesis open the key shows ")", yet its identifier stays '=', so press finds it the
  // same way in both roles.
  ASSERT_EQ(key(screen, u'=')->titleString(), ")");
  press(screen, u'=');
  EXPECT_EQ(entryText(screen), "(2)");
  EXPECT_EQ(historyCount(), 0);
  // Nothing is open any more, so the same key now stores the entry.
  press(screen, u'=');
  EXPECT_EQ(historyCount(), 1);
  EXPECT_EQ(entryText(screen), "") << "the entry is emptied";
  press(screen, u'=');
  EXPECT_EQ(historyCount(), 1) << "an empty main entry is not stored";
}

TEST_F(CalculatorScreen, TheDebugEntrySwitchesTheLogOnAndIsStoredAsUsual) {
  Model::m()->load();
  auto screen = showScreen();
  pressAll(screen, u"314/0");
  // The press does two things: it recognises the entry and switches debugging on, and it still
  // stores the entry, although a division by zero has no ordinary value.
  press(screen, u'=');
  EXPECT_TRUE(Model::m()->debugModel()->debugEnabled());
  EXPECT_EQ(historyCount(), 1);
}

TEST_F(CalculatorScreen, TheThirdClearEmptiesTheHistoryEvenThroughClearAndSave) {
  addToHistory("1");
  auto screen = showScreen();
  // Two clears in a row leave the history alone; the count goes on to the separate press below.
  pressAll(screen, u"⨂⨂");
  EXPECT_EQ(historyCount(), 1);
  press(screen, u'⨂');
  EXPECT_EQ(historyCount(), 0) << "three in a row";
  addToHistory("1");
  // The 7 breaks the run, so the longest run here is two clears and the row stays.
  pressAll(screen, u"⨂7⨂⨂");
  EXPECT_EQ(historyCount(), 1) << "another key between starts the count again";
  // On an entering screen, Clear+Save right after two clears is the third.
  auto equation = pushEntering(1, 0, entry("x")).lock();
  // The two key presses and the direct call of Clear+Save add up to three, so both ways of
  // clearing share one count. The kept reference holds the screen alive through the call.
  pressAll(equation, u"⨂⨂");
  equation->removeButtonPressed();
  EXPECT_EQ(historyCount(), 0);
}

TEST_F(CalculatorScreen, HistoryRowsTypeTheirInputOrTheirValueAtTheCursor) {
  addToHistory("2 + 3");
  // The entry is unfinished on purpose: the row's "2+3" lands after "1*", which shows that a tap
  // inserts and does not replace.
  auto screen = showScreen(0, 0, entry("1 *"));
  auto manager = std::static_pointer_cast<NSObject>(screen->displayTableViewManager());
  tapRow(manager, 0, true);
  EXPECT_EQ(entryText(screen), "1*2+3");
  // The right half gives 2+3 as the single number 5, which the entry line shows in parentheses.
  tapRow(manager, 0, false);
  EXPECT_EQ(entryText(screen), "1*2+3(5)") << "the value, as one number";
  // Rows outside the history, and posts that are not this screen's, change nothing.
  tapRow(manager, 1, true);
  // The history has one row, so row 1 is just past its end. The value -1 is what a cell outside
  // any table posts.
  tapRow(manager, -1, false);
  tapRow(nullptr, 0, true);
  tapRow(alloc<NSObject>(), 0, true);
  EXPECT_EQ(entryText(screen), "1*2+3(5)");
  EXPECT_EQ(historyCount(), 1) << "nothing padded the history";
}

TEST_F(CalculatorScreen, AfterAHistoryTapATwoTitleKeyStartsAtItsFirstTitle) {
  addToHistory("2 + 3");
  auto screen = showScreen(0, 0, entry("5"));
  programPlus(screen);
  press(screen, u'+');
  // The line holds "5", so the operator comes without "ans".
  EXPECT_EQ(entryText(screen), "5+");
  tapRow(std::static_pointer_cast<NSObject>(screen->displayTableViewManager()), 0, true);
  // The tap has to end the key's cycle. Otherwise this press would count as the second one, take
  // away what stands before the cursor and type "sin(" in its place.
  press(screen, u'+');
  EXPECT_EQ(entryText(screen), "5+2+3+") << "nothing deleted, the first title again";
}

TEST_F(CalculatorScreen, AKeyDefinitionTakesTheNextKeyWhateverItIs) {
  auto keys = HXKeyboardUserStateModel::mainModel();
  keys->setProgrammingEnabled(true);
  // The token on the entry line is the one that a definition will give to the next key.
  auto screen = showScreen(0, 0, entry("sin("));
  screen->programButtonPressed();
  EXPECT_EQ(keys->keyboardTemporaryState(), 1);
  ASSERT_TRUE(screen->calculatorView()->instructionsView());
  // "=" cancels: nothing evaluated, nothing stored, the panel gone.
  press(screen, u'=');
  EXPECT_EQ(keys->keyboardTemporaryState(), 0);
  EXPECT_FALSE(screen->calculatorView()->instructionsView());
  EXPECT_EQ(historyCount(), 0);
  EXPECT_EQ(entryText(screen), "sin(");
  // An eligible key takes the token; a history tap in the define state only cancels.
  screen->programButtonPressed();
  // The press is used up by the definition, so "*" gets its second meaning.
  press(screen, u'*');
  EXPECT_EQ(keys->secondaryParamTextForKeyWithTitle("*"), "sin(");
  addToHistory("4");
  screen->programButtonPressed();
  // The row holds "4"; the entry remains "sin(" afterwards, so the tap ended the definition
  // without typing.
  tapRow(std::static_pointer_cast<NSObject>(screen->displayTableViewManager()), 0, true);
  EXPECT_EQ(keys->keyboardTemporaryState(), 0);
  EXPECT_EQ(entryText(screen), "sin(");
  // Leaving the screen mid-definition ends it, panel and all.
  screen->programButtonPressed();
  // Pushing any controller over the screen is enough. The temporary state lives in the shared
  // keyboard model, so left set it would outlast the screen's panel.
  navigation->pushViewControllerAnimated(alloc<UIViewController>()->init(), false);
  EXPECT_EQ(keys->keyboardTemporaryState(), 0);
  EXPECT_FALSE(screen->calculatorView()->instructionsView());
}

TEST_F(CalculatorScreen, AnEntryScreenStoresIntoTheListItWasOpenedFor) {
  auto model = Model::m();
  showScreen();
  // The game's list is the current one while the game is played.
  model->setGraphType(Model::kGuessMyFunctionGraph);
  // Held on its own, because currentEquations() answers according to the graph type at the time of
  // the call and will give another list further down.
  auto game = model->currentEquations();
  auto equation = pushEntering(1, 0, entry("x + 1"));
  // The graph type changes while the entry screen stays open (Settings on another tab).
  model->setGraphType(Model::kFunctionGraph);
  // If both types shared a list, the checks below could not tell where the entry went.
  ASSERT_NE(model->currentEquations(), game);
  press(equation.lock(), u'=');
  EXPECT_EQ(game->nonNilExpressionString(0), "x+1");
  EXPECT_EQ(model->equations()->nonNilExpressionString(0), "") << "the user's own list is untouched";
}

TEST_F(CalculatorScreen, EqualsAndClearSaveStoreAndGoBackSafely) {
  auto model = Model::m();
  showScreen();
  // Only the navigation stack holds the entry screens: popping frees them in the middle of the key's
  // press, which must find everything it still touches alive.
  auto equation = pushEntering(1, 2, entry("x ^ 2"));
  // lock() is called inside the argument and not kept in a variable, because a kept reference
  // would leave the screen alive after the pop and expired() would be false.
  press(equation.lock(), u'=');
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  EXPECT_TRUE(equation.expired());
  // Index 2 is the one given to pushEntering, and the entry is stored in its display form without
  // spaces.
  EXPECT_EQ(model->equations()->nonNilExpressionString(2), "x^2");
  // Clear+Save on a named constant empties its expression and its name.
  model->constants()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(0, entry("9.8"), false);
  // The names are read, changed and handed back as a whole through setNameArray. The name is given
  // so that its removal can be seen below.
  auto names = model->constants()->nameArray();
  names[0] = "g";
  model->constants()->setNameArray(names);
  auto constant = pushEntering(5, 0, entry("9.8"));
  // Sends the bar button's action as a tap would, so the button's wiring is tested along with the
  // method behind it.
  constant.lock()->navigationItem()->rightBarButtonItem()->sendAction();
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  EXPECT_EQ(model->constants()->nonNilExpressionString(0), "");
  EXPECT_EQ(model->constants()->nameArray()[0], "");
}

TEST_F(CalculatorScreen, AnEntryThatCannotBeStoredStaysWithItsReason) {
  auto model = Model::m();
  showScreen();
  // A function that calls itself.
  auto equation = pushEntering(1, 0, entry("y1( x )")).lock();
  press(equation, u'=');
  // Both controllers are still on the stack: a refused entry must not pop the screen, or the user
  // would lose what was typed.
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
  auto alerts = UIAlertView::visibleAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts.front()->title(), "Recursion found.");
  EXPECT_EQ(alerts.front()->buttonTitleAtIndex(0), "OK");
  alerts.front()->dismissWithClickedButtonIndexAnimated(0, false);
  // An entry that does not parse: its error, and nothing stored.
  equation->setDisplayModel(entry("2 )"));
  press(equation, u'=');
  EXPECT_EQ(navigation->viewControllers().size(), 2u);
  EXPECT_EQ(UIAlertView_additions::shownAlertTexts().size(), 1u);
  // Index 0 is still empty after both refusals, the recursion and the parse error.
  EXPECT_EQ(model->equations()->nonNilExpressionString(0), "");
}

TEST_F(CalculatorScreen, InequalitiesAreEditedInPlaceAndOthersRefuseTheirSigns) {
  auto model = Model::m();
  model->load();
  showScreen();
  auto inequality = std::dynamic_pointer_cast<InequalityTokens>(model->inequalityArray()->objectAtIndex(0));
  ASSERT_TRUE(inequality);
  // The screen gets the model's own object as its display model and no copy, so edits reach the
  // list at once.
  auto screen = pushEntering(6, 0, inequality).lock();
  ASSERT_TRUE(key(screen, u'<'));
  press(screen, u'<');
  // Checked before "=" is pressed, which shows that the sign changed the list's object without
  // waiting for the store.
  EXPECT_NE(inequality->toInputDisplayString().find("<"), std::string::npos);
  press(screen, u'=');
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
  // Compares pointers: storing keeps the same object in the list and does not put a new one in its
  // place.
  EXPECT_EQ(model->inequalityArray()->objectAtIndex(0), std::static_pointer_cast<NSObject>(inequality));
  // A sign reaching a screen without an inequality is a fault, and changes nothing.
  auto main = cast<CalculatorViewController>(navigation->viewControllers().front());
  // The front of the stack is the main calculator, whose entry is no inequality. The capture must
  // exist before the call for the logged message to land in it.
  QVScopedOutputCapture output;
  // Goes past the keys and hands the sign directly to the input handler.
  main->qvHandleUserInputWithObject(NSString::stringWithString("<"));
  EXPECT_EQ(entryText(main), "");
  EXPECT_NE(output.standardOutput().find("Error condition"), std::string::npos);
}

TEST_F(CalculatorScreen, AConstantsTitleFieldShowsItsNameAndRefusesParenthesesAndEquals) {
  auto model = Model::m();
  showScreen();
  auto screen = pushEntering(5, 1, entry("3")).lock();
  // Creating the field is a separate step, and the layout pass after it puts the field in the bar
  // before its window is checked.
  screen->createTitleTextField();
  window->layoutPass();
  auto field = screen->titleTextField();
  ASSERT_TRUE(field);
  EXPECT_TRUE(field->window()) << "in the navigation bar";
  EXPECT_EQ(field->text(), model->constants()->fullFunctionNameWithIndex(1)) << "an unnamed constant's default name";
  EXPECT_EQ(field->font()->pointSize(), UIFont::boldSystemFontOfSize(17)->pointSize());
  ASSERT_TRUE(field->becomeFirstResponder());
  // The default name is only shown and never becomes text to edit, so the user need not delete it
  // first.
  EXPECT_EQ(field->text(), "") << "an unnamed constant is edited from empty";
  // An insertion is refused as a whole: "a=b" leaves neither its "a" nor its "b" behind.
  for (const char* refused : {"a=b", "(", "x)", "=)("}) field->insertText(refused);
  EXPECT_EQ(field->text(), "");
  field->insertText("rate");
  EXPECT_EQ(field->text(), "rate");
  field->insertText("\n");
  EXPECT_FALSE(field->isFirstResponder()) << "return ends the editing";
  // The stored name has no line break, so the return key was taken as a command and not as text.
  EXPECT_EQ(model->constants()->nameArray()[1], "rate");
}
