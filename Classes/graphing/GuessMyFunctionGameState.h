#pragma once
// One guess-my-function game: a hidden random function of x in entry 0 of the game's equation list,
// the player's guesses in the entries after it, the distinct guesses of the current turn, and the
// history of finished turns (newest first).

#include <cstdint>

#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/Foundation/NSObject.h"

class ExpressionList;
class ExpressionWithTokenArray;
class PatternedExpressionGenerator;

class GuessMyFunctionGameTurnHistory : public NSObject {
  NS_CLASS(GuessMyFunctionGameTurnHistory, NSObject)
 public:
  Ref<GuessMyFunctionGameTurnHistory> initWithMysteryEWTANGuessesLevel(const Ref<ExpressionWithTokenArray>& mystery,
                                                                       NSInteger nGuesses, NSInteger level);
  Ref<ExpressionWithTokenArray> mysteryExpression() const { return mysteryExpression_; }
  // The distinct guesses up to the solving one; NSNotFound when the player gave up.
  NSInteger guessesToSolve() const { return guessesToSolve_; }
  NSInteger level() const { return level_; }

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  Ref<ExpressionWithTokenArray> mysteryExpression_;
  NSInteger guessesToSolve_ = 0;
  NSInteger level_ = 0;
};

class GuessMyFunctionGameState : public NSObject {
  NS_CLASS(GuessMyFunctionGameState, NSObject)
 public:
  enum TurnState : int32_t { kNoTurn = 0, kPlaying = 1, kSolved = 2, kGivenUp = 3, kSaved = 4 };
  static constexpr NSInteger maxTurns() { return 50; }
  // Levels 0 to 10, 12 to 14 and 16.
  static Ref<NSMutableIndexSet> defaultIndexSet();

  // An empty history and no turn yet.
  Ref<GuessMyFunctionGameState> init();

  // Saves a finished turn, draws a level and hides a new function of it in a fresh game list.
  void startTurn();
  // A random allowed level that the generator defines; 0 when there is none.
  NSInteger randomOrFixedLevel();
  void randomizeFunctionToGuessWithLevel(NSInteger level);
  void unhideMysteryFunction();
  void giveUp();
  // The index of the last correct guess, or NSNotFound; remembers new distinct guesses and saves a
  // turn that this check solved.
  NSInteger checkCurrentGuesses();
  // 2 for an empty or erroneous guess, 1 for a correct one, 0 otherwise.
  int32_t typeOfGuessAtIndex(NSInteger index);
  // Records a solved or given-up turn at the front of the history; other states do nothing.
  void saveTurnToHistory();
  NSInteger maximumLevel();

  int32_t guessMyFunctionTurnState() const { return turnState_; }
  void setGuessMyFunctionTurnState(int32_t state) { turnState_ = state; }
  // Made on first use: 50 empty entries named "y1" ... over "x".
  Ref<ExpressionList> gameEquations();
  Ref<NSMutableArray> currentFunctionGuessArray();
  NSInteger currentFunctionLevel() const { return currentFunctionLevel_; }
  Ref<NSMutableIndexSet> nextFunctionAllowedLevelIndexSet();
  void setNextFunctionAllowedLevelIndexSet(const Ref<NSMutableIndexSet>& levels) { allowedLevels_ = levels; }
  Ref<NSMutableArray> turnHistoryArray() const { return turnHistoryArray_; }
  // Read from the "Function Generators" resource on first use, once per run.
  Ref<PatternedExpressionGenerator> randomExpressionGenerator();
  // Replaces the generator (tests give one made from their own text).
  void setRandomExpressionGenerator(const Ref<PatternedExpressionGenerator>& generator) { generator_ = generator; }

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  int32_t turnState_ = kNoTurn;
  Ref<ExpressionList> gameEquations_;
  Ref<NSMutableArray> guessArray_;
  NSInteger currentFunctionLevel_ = 0;
  Ref<NSMutableIndexSet> allowedLevels_;
  Ref<NSMutableArray> turnHistoryArray_;
  Ref<PatternedExpressionGenerator> generator_;
};
