/*
 * Plays the guessing game through its public calls and checks turns, guesses, history, level
 * choice and archiving. Most tests build a game around a one-pattern generator, so the hidden
 * function is known in advance. Row 0 of the game's equations holds the mystery function and the
 * rows after it take guesses; checkCurrentGuesses compares them and moves a solved turn from
 * playing to saved. Giving up also saves the turn, and startTurn opens the next one.
 */
#include <gtest/gtest.h>

#include <set>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/graphing/PatternedExpressionGenerator.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "QVLibrary/Classes/foundation/QVRandomSource.h"

namespace {

class GuessMyFunctionGameStateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Model::installFreshModelForTesting();
    // A fixed seed makes the random draws repeat from run to run.
    QVRandomSource::seedShared(777);
  }
  // Replaces the shared model again so that nothing a test did to it reaches the next one.
  void TearDown() override { Model::installFreshModelForTesting(); }

  // A game whose every level hides the given pattern; the levels are 0 to lastLevel.
  static Ref<GuessMyFunctionGameState> gameHiding(const std::string& pattern, int lastLevel = 0) {
    // The generator reads a "%%" line, then a heading and a pattern for each level: "x" with
    // lastLevel 1 gives "%%", "Level 0", "x", "Level 1", "x", one per line.
    std::string text = "%%\n";
    for (int level = 0; level <= lastLevel; ++level) text += "Level " + std::to_string(level) + "\n" + pattern + "\n";
    auto game = alloc<GuessMyFunctionGameState>()->init();
    // The generator must be in place before startTurn, which draws the hidden function from it.
    game->setRandomExpressionGenerator(alloc<PatternedExpressionGenerator>()->initWithString(text));
    game->startTurn();
    return game;
  }
  static void guess(const Ref<GuessMyFunctionGameState>& game, NSInteger row, const std::string& text) {
    game->gameEquations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
        row, alloc<ExpressionWithTokenArray>()->initWithString(text), false);
  }
  // Callers first assert that the history holds one turn, so index 0 is that turn whatever the
  // order of the array.
  static Ref<GuessMyFunctionGameTurnHistory> lastTurn(const Ref<GuessMyFunctionGameState>& game) {
    return game->turnHistoryArray()->objectAtIndex<GuessMyFunctionGameTurnHistory>(0);
  }
};

TEST_F(GuessMyFunctionGameStateTest, TheModelsFirstGameHidesAFunction) {
  auto game = Model::m()->guessMyFunctionGameState();
  EXPECT_EQ(game->guessMyFunctionTurnState(), GuessMyFunctionGameState::kPlaying);
  EXPECT_EQ(game->gameEquations()->nExpressions(), 50);
  // Row 0 shows a placeholder while its token array already holds the real formula, hence the
  // nonzero count on the next line.
  EXPECT_EQ(game->gameEquations()->expressionWithTokenArrayAtIndex(0)->toInputDisplayString(), "Mystery Function");
  EXPECT_GT(game->gameEquations()->expressionWithTokenArrayAtIndex(0)->count(), 0);
  EXPECT_GE(game->maximumLevel(), 16);
}

TEST_F(GuessMyFunctionGameStateTest, ACorrectGuessByValueSolvesAndSavesTheTurn) {
  auto game = gameHiding("x + x");
  // x ^ 2 agrees with x + x at 0 and 2 but nowhere else, so a match at single points must not
  // count as solving.
  guess(game, 1, "x ^ 2");
  guess(game, 2, "x ^ 2");
  // The result is the row of a solving guess, or NSNotFound when there is none.
  EXPECT_EQ(game->checkCurrentGuesses(), NSNotFound);
  EXPECT_EQ(game->guessMyFunctionTurnState(), GuessMyFunctionGameState::kPlaying);
  EXPECT_EQ(game->currentFunctionGuessArray()->count(), 1u) << "the same guess twice counts once";
  EXPECT_EQ(game->typeOfGuessAtIndex(1), 0);
  // Different tokens but the same values as x + x, so only a comparison by value accepts it. The
  // types are 0 for wrong, 1 for right and 2 for empty.
  guess(game, 3, "2 * x");
  EXPECT_EQ(game->typeOfGuessAtIndex(3), 1);
  EXPECT_EQ(game->typeOfGuessAtIndex(4), 2) << "an empty row";
  EXPECT_EQ(game->checkCurrentGuesses(), 3);
  EXPECT_EQ(game->guessMyFunctionTurnState(), GuessMyFunctionGameState::kSaved);
  ASSERT_EQ(game->turnHistoryArray()->count(), 1u);
  // The two are x ^ 2, counted once although it fills two rows, and 2 * x.
  EXPECT_EQ(lastTurn(game)->guessesToSolve(), 2);
  EXPECT_EQ(lastTurn(game)->mysteryExpression(), game->gameEquations()->expressionWithTokenArrayAtIndex(0));
  EXPECT_EQ(lastTurn(game)->mysteryExpression()->toInputDisplayString(), "x+x") << "unhidden";
  // Guesses after the turn was saved are remembered but change no history.
  guess(game, 4, "x + x");
  EXPECT_EQ(game->checkCurrentGuesses(), 4);
  // x ^ 2, 2 * x and x + x: the last two are equal in value yet count as separate guesses.
  EXPECT_EQ(game->currentFunctionGuessArray()->count(), 3u);
  EXPECT_EQ(game->turnHistoryArray()->count(), 1u);
  EXPECT_EQ(lastTurn(game)->guessesToSolve(), 2);
}

TEST_F(GuessMyFunctionGameStateTest, GivingUpRecordsNoCountAndShowsTheFormula) {
  auto game = gameHiding("x * 3");
  game->giveUp();
  EXPECT_EQ(game->guessMyFunctionTurnState(), GuessMyFunctionGameState::kSaved);
  ASSERT_EQ(game->turnHistoryArray()->count(), 1u);
  // NSNotFound marks an unsolved turn, so it can't be mistaken for a number of guesses.
  EXPECT_EQ(lastTurn(game)->guessesToSolve(), NSNotFound);
  EXPECT_EQ(game->gameEquations()->expressionWithTokenArrayAtIndex(0)->toInputDisplayString(), "x*3");
  // A new turn starts a fresh list with a hidden function.
  guess(game, 1, "x");
  game->startTurn();
  EXPECT_EQ(game->guessMyFunctionTurnState(), GuessMyFunctionGameState::kPlaying);
  // Row 1 was filled just before startTurn, so finding it empty shows that a new turn clears the
  // old guesses.
  EXPECT_FALSE(game->gameEquations()->nonemptyExpressionAtIndex(1));
  EXPECT_EQ(game->gameEquations()->expressionWithTokenArrayAtIndex(0)->toInputDisplayString(), "Mystery Function");
  EXPECT_EQ(game->currentFunctionGuessArray()->count(), 0u);
}

TEST_F(GuessMyFunctionGameStateTest, TheHistoryKeepsTheNewestFifty) {
  auto game = gameHiding("x");
  // gameHiding has already started the first turn, so each pass ends one and opens another: 51
  // turns are saved, one more than the history keeps.
  for (int turn = 0; turn < 51; ++turn) {
    game->giveUp();
    game->startTurn();
  }
  EXPECT_EQ(game->turnHistoryArray()->count(), 50u);
}

TEST_F(GuessMyFunctionGameStateTest, LevelsAreDrawnFromTheAllowedOnesThatExist) {
  auto game = gameHiding("x", 16);
  std::set<NSInteger> levels;
  // If the 14 expected levels are equally likely, the chance that 2000 draws miss a given one is
  // (13/14)^2000, which is negligible.
  for (int i = 0; i < 2000; ++i) levels.insert(game->randomOrFixedLevel());
  // The generator offers 0 to 16, so 7, 11 and 15 are missing because the default allowed set
  // leaves them out.
  EXPECT_EQ(levels, (std::set<NSInteger>{0, 1, 2, 3, 4, 5, 6, 8, 9, 10, 12, 13, 14, 16}));
  game->setNextFunctionAllowedLevelIndexSet(NSMutableIndexSet::indexSet());
  // An empty allowed set falls back to level 0.
  EXPECT_EQ(game->randomOrFixedLevel(), 0);
  auto beyond = NSMutableIndexSet::indexSet();
  beyond->addIndex(3);
  // Level 40 is allowed but the generator stops at 16, so 3 is the only level left to draw.
  beyond->addIndex(40);
  game->setNextFunctionAllowedLevelIndexSet(beyond);
  for (int i = 0; i < 50; ++i) EXPECT_EQ(game->randomOrFixedLevel(), 3);
}

TEST_F(GuessMyFunctionGameStateTest, TheArchiveKeepsTheGame) {
  auto game = gameHiding("x + 1");
  guess(game, 1, "x");
  // Checking before giving up puts x in the guess list, which gives the archive one entry to keep.
  game->checkCurrentGuesses();
  game->giveUp();
  auto back = cast<GuessMyFunctionGameState>(
      NSKeyedUnarchiver::unarchiveObjectWithData(NSKeyedArchiver::archivedDataWithRootObject(game)));
  ASSERT_TRUE(back);
  EXPECT_EQ(back->guessMyFunctionTurnState(), GuessMyFunctionGameState::kSaved);
  EXPECT_EQ(back->turnHistoryArray()->count(), 1u);
  EXPECT_EQ(back->currentFunctionGuessArray()->count(), 1u);
  EXPECT_EQ(back->gameEquations()->nonNilExpressionString(1), "x");
  EXPECT_EQ(back->gameEquations()->nonNilExpressionString(0), "x+1");
  EXPECT_TRUE(back->nextFunctionAllowedLevelIndexSet()->isEqualToIndexSet(GuessMyFunctionGameState::defaultIndexSet()));
}

TEST_F(GuessMyFunctionGameStateTest, AnArchiveWithoutHistoryStillRecordsTurns) {
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  // The turn state is the only key written, so the decoder has to supply everything else itself.
  archiver->encodeInt32ForKey(GuessMyFunctionGameState::kPlaying, "turnState");
  // Encoding must be finished before the archive's bytes are read.
  archiver->finishEncoding();
  auto reader = alloc<NSKeyedUnarchiver>()->initForReadingWithBytes(archiver->archiveBytes());
  // The keys were written at the top level with no root object, so the coder is handed straight to
  // initWithCoder.
  auto game = cast<GuessMyFunctionGameState>(alloc<GuessMyFunctionGameState>()->initWithCoder(*reader));
  ASSERT_TRUE(game);
  EXPECT_EQ(game->gameEquations()->nExpressions(), 50);
  // The decoded state is playing, so giving up saves a turn; that needs a usable history array
  // even though the archive had none.
  game->giveUp();
  EXPECT_EQ(game->turnHistoryArray()->count(), 1u);
}

}  // namespace
