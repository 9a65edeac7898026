// The guessing game end to end: the list with the hidden function, guesses marked right and wrong,
// the right button's new function and give-up, the settings with the level picker and the
// history, and what a relaunch keeps.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Classes/calculator/reference/FormulaViewController.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/graphing/equations/EquationCell.h"
#include "Classes/graphing/equations/EquationsViewController.h"
#include "Classes/graphing/game/GuessMyFunctionEquationsViewController.h"
#include "Classes/graphing/game/GuessMyFunctionGameHistoryViewController.h"
#include "Classes/graphing/game/GuessMyFunctionGameMultilevelViewController.h"
#include "Classes/graphing/game/GuessMyFunctionGameSettingsViewController.h"
#include "Classes/graphing/game/GuessMyFunctionTurnHistoryCell.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIImageView.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UITabBarController.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"
#include "tests/EndToEnd/OrbitrixAppScene.h"

namespace {
// Plays the guessing game on the equations tab and checks the markers in the list, the state of
// the turn, the history and the settings. The hidden function is row 0 of the game's list, and
// guesses go in the rows below it. A guess is judged when the list appears, so a test that changes
// the model directly must leave the tab and come back before it looks for a marker. Once
// startGame() has opened the tab, game() gives the list at the bottom of the stack and top()
// whatever screen lies over it.
struct GameScene : OrbitrixAppScene {
  explicit GameScene(std::string device = "phone375") : OrbitrixAppScene(std::move(device)) {
    // The time of the last accepted press is static and would carry over from an earlier test in
    // the same process, where it could get the first Give up refused.
    GuessMyFunctionEquationsViewController::lastAcceptedPressTime().reset();
  }
  Ref<UINavigationController> equationsTab() const {
    return cast<UINavigationController>(delegate->tabBarController()->viewControllers()[1]);
  }
  Ref<UIViewController> top() const { return equationsTab()->topViewController(); }
  Ref<GuessMyFunctionEquationsViewController> game() const {
    auto stack = equationsTab()->viewControllers();
    // The cast gives null once another list has replaced the game's, as after the game is switched
    // off.
    return stack.empty() ? nullptr : cast<GuessMyFunctionEquationsViewController>(stack.front());
  }
  Ref<GuessMyFunctionGameState> state() const { return Model::m()->guessMyFunctionGameState(); }
  std::string startGame() {
    Model::m()->setPlayingGuessMyFunctionGame(true);
    // The tab bar shows the new tabs once the loop has run.
    return play("idle\ntap 112 642\n");
  }
  // A guess with the hidden function's own tokens.
  void guessCorrectly(NSInteger row) {
    auto list = state()->gameEquations();
    // A copy is stored so that the guess and the hidden function do not share one token array.
    // Only the model changes here; the row is marked when the list next appears.
    auto tokens = std::static_pointer_cast<NSMutableArray>(list->expressionTokenArray(0)->mutableCopy());
    list->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
        row, alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens), false);
  }
  // The cell on screen for a row, after the list appeared.
  Ref<UITableViewCell> shownCell(NSInteger row) const {
    // The table returns a cell only while it is on screen; a row scrolled out of view gives null.
    return game()->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(row, 0));
  }
  static Ref<UIImageView> marker(const Ref<UITableViewCell>& cell) {
    return cast<UIImageView>(cell->contentView()->viewWithTag(GuessMyFunctionEquationsViewController::kGuessMarkerTag));
  }
  void advance(double seconds) {
    clock.advance(seconds);
    host->runUntilIdle();
  }
};

// A missing colour counts as different, so an unpainted cell fails the check. isEqual compares the
// values, not the pointers.
bool sameColour(const Ref<UIColor>& a, const Ref<UIColor>& b) { return a && b && a->isEqual(b.get()); }
}  // namespace

TEST(GameScene, AGuessIsMarkedAndAnsweredOnTheNextAppearance) {
  GameScene scene;
  ASSERT_EQ(scene.startGame(), "");
  ASSERT_TRUE(scene.game());
  EXPECT_TRUE(scene.shows("Mystery"));
  EXPECT_TRUE(scene.shows("Settings")) << "the left button on a phone";
  EXPECT_TRUE(scene.shows("Give up")) << "a turn is being played";
  EXPECT_FALSE(scene.shows("Mode"));
  EXPECT_TRUE(scene.shows("Mystery Function"));
  EXPECT_EQ(scene.game()->tableView()->numberOfRowsInSection(0), 50);
  // The hidden function's row is not chosen and never marked.
  EXPECT_FALSE(scene.game()->tableViewWillSelectRowAtIndexPath(scene.game()->tableView(),
                                                               NSIndexPath::indexPathForRowInSection(0, 0)));
  ASSERT_EQ(scene.play("tap-text \"Mystery Function\"\n"), "");
  EXPECT_EQ(scene.top(), scene.game());

  // A wrong guess typed on the calculator screen.
  ASSERT_EQ(scene.play("tap-text y2(x)=\n"), "");
  EXPECT_TRUE(scene.shows("Guess"));
  // Saving returns to the list, and that appearance marks the guess, so no extra step is needed
  // here.
  ASSERT_EQ(scene.play("press-key x\npress-key +\npress-key 9\npress-key 9\npress-key 9\ntap-text save\n"), "");
  ASSERT_EQ(scene.top(), scene.game());
  auto wrong = scene.shownCell(1);
  ASSERT_TRUE(wrong);
  EXPECT_TRUE(sameColour(wrong->contentView()->backgroundColor(), UIColor_QVAdditions::qvColorWithString("#f5d3da")));
  ASSERT_TRUE(GameScene::marker(wrong));
  EXPECT_FALSE(GameScene::marker(scene.shownCell(0)));
  EXPECT_FALSE(GameScene::marker(scene.shownCell(2))) << "an empty row";

  // A right one shows on the next appearance, ends the turn and joins the history.
  scene.guessCorrectly(2);
  // Going to the calculator and back makes the list appear again. The guess went into the model
  // without the editor, so no return from a screen has marked it yet.
  ASSERT_EQ(scene.play("tap-text Calculator\ntap 112 642\n"), "");
  auto right = scene.shownCell(2);
  EXPECT_TRUE(sameColour(right->contentView()->backgroundColor(), UIColor_QVAdditions::qvColorWithString("#d4f5e7")));
  ASSERT_TRUE(GameScene::marker(right));
  // Both markers stand on the width of the right one: 0.9 of the row less 30 points.
  EXPECT_EQ(GameScene::marker(right)->frame().origin.x, 307);
  EXPECT_EQ(GameScene::marker(right)->frame().origin.y, 54);
  EXPECT_EQ(GameScene::marker(scene.shownCell(1))->frame().origin.x, 307);
  EXPECT_TRUE(scene.shows("New function"));
  EXPECT_FALSE(scene.shows("Mystery Function")) << "the formula shows";
  ASSERT_EQ(scene.state()->turnHistoryArray()->count(), 1u);

  // Marking again replaces the marker.
  scene.game()->markCellForRow(right, 2);
  // The subviews are counted because viewWithTag stops at the first match and would hide a second
  // marker.
  size_t markers = 0;
  for (const auto& v : right->contentView()->subviews())
    if (v->tag() == GuessMyFunctionEquationsViewController::kGuessMarkerTag) ++markers;
  EXPECT_EQ(markers, 1u);

  // The history: one solved turn, "yes" in two guesses.
  ASSERT_EQ(scene.play("tap-text Settings\n"), "");
  EXPECT_TRUE(scene.shows("Game Settings"));
  ASSERT_EQ(scene.play("tap-text History\n"), "");
  EXPECT_TRUE(scene.shows("Game History"));
  EXPECT_TRUE(scene.shows("yes"));
  // Rows 1 and 2 hold the wrong and the right guess, which makes two.
  EXPECT_TRUE(scene.shows("2"));
  EXPECT_TRUE(scene.shows("guessed?"));

  // A relaunch keeps the game, its guesses and its history.
  scene.relaunch();
  ASSERT_EQ(scene.play("tap 112 642\n"), "");
  ASSERT_TRUE(scene.game());
  EXPECT_EQ(scene.state()->turnHistoryArray()->count(), 1u);
  EXPECT_TRUE(scene.shows("New function"));
  ASSERT_TRUE(GameScene::marker(scene.shownCell(2)));
}

TEST(GameScene, GiveUpWaitsASecondAfterANewFunction) {
  GameScene scene;
  ASSERT_EQ(scene.startGame(), "");
  auto state = scene.state();
  ASSERT_EQ(state->guessMyFunctionTurnState(), GuessMyFunctionGameState::kPlaying);
  // The first press of the run gives up at once.
  ASSERT_EQ(scene.play("tap-text \"Give up\"\n"), "");
  EXPECT_EQ(state->guessMyFunctionTurnState(), GuessMyFunctionGameState::kSaved);
  EXPECT_TRUE(scene.shows("New function"));
  ASSERT_EQ(state->turnHistoryArray()->count(), 1u);
  // "New function" is never refused; a quick "Give up" after it is.
  ASSERT_EQ(scene.play("tap-text \"New function\"\n"), "");
  EXPECT_EQ(state->guessMyFunctionTurnState(), GuessMyFunctionGameState::kPlaying);
  EXPECT_TRUE(scene.shows("Mystery Function"));
  // The wait is one full second: 0.99 is refused and 0.99 + 0.01 is accepted. The refused press
  // does not start the wait again, or the second try would be refused too.
  scene.advance(0.99);
  ASSERT_EQ(scene.play("tap-text \"Give up\"\n"), "");
  EXPECT_EQ(state->guessMyFunctionTurnState(), GuessMyFunctionGameState::kPlaying) << "ignored";
  scene.advance(0.01);
  ASSERT_EQ(scene.play("tap-text \"Give up\"\n"), "");
  EXPECT_EQ(state->guessMyFunctionTurnState(), GuessMyFunctionGameState::kSaved);
  ASSERT_EQ(state->turnHistoryArray()->count(), 2u);
  EXPECT_TRUE(scene.shows("New function"));

  // The given-up turn in the history: "no", no count, the failed style.
  ASSERT_EQ(scene.play("tap-text Settings\ntap-text History\n"), "");
  auto history = cast<GuessMyFunctionGameHistoryViewController>(scene.top());
  ASSERT_TRUE(history);
  // Both turns were given up, so row 0 shows such a turn whichever end the history starts from.
  auto row = cast<GuessMyFunctionTurnHistoryCell>(
      history->tableView()->cellForRowAtIndexPath(NSIndexPath::indexPathForRowInSection(0, 0)));
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->turnWasGivenUp());
  EXPECT_EQ(row->resultLabel()->text(), "no");
  EXPECT_FALSE(row->nGuessesLabel());
  auto failed =
      StyleSheetModel::sharedInstance()->stylesheetForKey("guessMyFunctionTurnHistoryCell")->subsheetWithKey("failed");
  // This compares references: the label must hold the failed sheet itself, not one with the same
  // content.
  EXPECT_EQ(row->resultLabel()->stylesheet(), failed);
  EXPECT_TRUE(scene.shows("no"));
}

TEST(GameScene, HistoryColumnsFollowTheWindowWidth) {
  struct Case {
    CGFloat width;
    CGFloat guessesX, resultX, spacing, functionWidth;
  };
  // The count column is 40 wide and ends at the window's edge: 375 - 40 = 335. The result column
  // begins 70 further left, at 265. The function starts at 20 and stops one spacing before that:
  // 265 - 20 - 6 = 239. The spacing is 5 at both 320 and 200, and 10 at 768.
  for (const Case& c : {Case{375, 335, 265, 6, 239}, Case{480, 440, 370, 8, 342}, Case{320, 280, 210, 5, 185},
                        Case{768, 728, 658, 10, 628}, Case{200, 160, 90, 5, 65}}) {
    EXPECT_EQ(GuessMyFunctionTurnHistoryCell::nGuessesLabelX(c.width), c.guessesX) << c.width;
    EXPECT_EQ(GuessMyFunctionTurnHistoryCell::resultLabelX(c.width), c.resultX) << c.width;
    EXPECT_EQ(GuessMyFunctionTurnHistoryCell::labelSpacing(c.width), c.spacing) << c.width;
    EXPECT_EQ(GuessMyFunctionTurnHistoryCell::mysteryExpressionViewWidth(c.width), c.functionWidth) << c.width;
  }
  EXPECT_EQ(GuessMyFunctionTurnHistoryCell::nGuessesLabelWidth(), 40);
  EXPECT_EQ(GuessMyFunctionTurnHistoryCell::resultLabelWidth(), 60);
  EXPECT_EQ(GuessMyFunctionTurnHistoryCell::mysteryExpressionViewX(), 20);
}

TEST(GameScene, TheSettingsSwitchTheGameOffAndPickTheLevels) {
  GameScene scene;
  ASSERT_EQ(scene.startGame(), "");
  ASSERT_EQ(scene.play("tap-text Settings\ntap-text Functions\n"), "");
  ASSERT_TRUE(cast<GuessMyFunctionGameMultilevelViewController>(scene.top()));
  EXPECT_TRUE(scene.shows("Levels"));
  auto allowed = scene.state()->nextFunctionAllowedLevelIndexSet();
  // The level must be allowed at the start, or the first on below would belong to another switch.
  ASSERT_TRUE(allowed->containsIndex(0));
  // The first level's switch.
  ASSERT_EQ(scene.play("tap-text on\n"), "");
  EXPECT_FALSE(allowed->containsIndex(0)) << "the set itself, edited in place";
  // The set stays the same object. Were it replaced, the reference held in allowed would show the
  // old levels.
  EXPECT_EQ(scene.state()->nextFunctionAllowedLevelIndexSet(), allowed);

  // Off: the list under the settings becomes the function list, and the settings stay on top.
  Weak<UIViewController> gameList = scene.game();
  // The first tap goes back from Levels to the settings, where on is the game's own switch.
  ASSERT_EQ(scene.play("tap 30 42\ntap-text on\n"), "");
  EXPECT_TRUE(gameList.expired()) << "the game's list is released";
  EXPECT_EQ(Model::m()->graphType(), Model::kFunctionGraph);
  // Only the bottom of the stack is exchanged, so the settings screen on which the switch was
  // tapped stays open.
  auto stack = scene.equationsTab()->viewControllers();
  ASSERT_EQ(stack.size(), 2u);
  EXPECT_TRUE(cast<EquationsViewController>(stack[0]));
  EXPECT_TRUE(cast<GuessMyFunctionGameSettingsViewController>(stack[1]));
  EXPECT_TRUE(scene.shows("off"));
  ASSERT_EQ(scene.play("tap 30 42\n"), "");
  EXPECT_TRUE(scene.shows("y1(x)="));
  EXPECT_TRUE(scene.shows("Mode"));
}

TEST(GameScene, ATabletNamesTheHistoryOnTheLeftButton) {
  GameScene scene("tablet");
  // startGame() is not used, as its tap position fits the phone. The tab is found by its title
  // here.
  Model::m()->setPlayingGuessMyFunctionGame(true);
  ASSERT_EQ(scene.play("idle\ntap-text Mystery\n"), "");
  EXPECT_TRUE(scene.shows("Settings+History"));
  EXPECT_EQ(GuessMyFunctionGameHistoryViewController::fontSize(), 18);
  // The column test above expects 728 for the same width, so the columns depend on the device as
  // well as on the width. The two starts lie 160 apart here and 70 there.
  EXPECT_EQ(GuessMyFunctionTurnHistoryCell::nGuessesLabelX(768), 628);
  EXPECT_EQ(GuessMyFunctionTurnHistoryCell::resultLabelX(768), 468);
  EXPECT_EQ(GuessMyFunctionTurnHistoryCell::mysteryExpressionViewWidth(768), 408);
}

TEST(GameScene, TheAboutRowOpensTheGamesHelpPartByPart) {
  GameScene scene;
  ASSERT_EQ(scene.startGame(), "");
  ASSERT_EQ(scene.play("tap-text Settings\ntap-text \"About Guess my Function Game\"\n"), "");
  ASSERT_TRUE(cast<FormulaViewController>(scene.top()));
  EXPECT_TRUE(scene.shows("How to investigate"));
  // Opening a part brings up the caption of the part after it, so the help is read one step at a
  // time.
  ASSERT_EQ(scene.play("tap-text \"How to investigate\"\n"), "");
  EXPECT_TRUE(scene.shows("How to guess")) << "the next part's caption";
}
