/*
 * Runs a guessing game turn by turn and keeps a capped record of the finished turns. startTurn
 * draws an allowed level, has the generator make an expression of it and puts that in entry 0 of
 * the equation list; checkCurrentGuesses then compares the later entries with it, and giveUp ends
 * the turn without a match. These three methods call saveTurnToHistory, which writes a record only
 * in state kSolved or kGivenUp and then sets kSaved, so a repeated save does nothing. The equation
 * list, the remembered guesses and the allowed levels are made when first asked for, and startTurn
 * drops the first two so that the new turn begins empty.
 */
#include "Classes/graphing/GuessMyFunctionGameState.h"

#include "Classes/expression/Expression.h"
#include "Classes/expression/ExpressionList.h"
#include "Classes/expression/ExpressionTexts.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/graphing/PatternedExpressionGenerator.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSString.h"
#include "QVLibrary/Classes/foundation/NSIndexSet_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace {
// These keys are shared by encodeWithCoder and initWithCoder. Changing one cuts off the value
// stored under it in existing archives.
constexpr const char* kTurnHistoryKey = "turnHistoryArray";
constexpr const char* kLevelKey = "currentFunctionLevel";
constexpr const char* kTurnStateKey = "turnState";
constexpr const char* kGuessArrayKey = "guessArray";
constexpr const char* kGameEquationsKey = "gameEquationsEWTA";
constexpr const char* kAllowedLevelsKey = "nextFunctionAllowedLevelIndexSet";

// Handed out by reference so that randomExpressionGenerator can both test the slot and fill it. It
// is null until a state without a generator of its own needs one.
Ref<PatternedExpressionGenerator>& sharedGenerator() {
  // The resource does not change during a run, so every game state shares one reading of it.
  static Ref<PatternedExpressionGenerator> generator;
  return generator;
}
}  // namespace

// --- GuessMyFunctionGameTurnHistory ---

Ref<GuessMyFunctionGameTurnHistory> GuessMyFunctionGameTurnHistory::initWithMysteryEWTANGuessesLevel(
    const Ref<ExpressionWithTokenArray>& mystery, NSInteger nGuesses, NSInteger level) {
  super::init();
  // Keeps the reference it is given rather than a copy, so a later change to that expression
  // object also shows in the history.
  mysteryExpression_ = mystery;
  guessesToSolve_ = nGuesses;
  level_ = level;
  return self<GuessMyFunctionGameTurnHistory>();
}

void GuessMyFunctionGameTurnHistory::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(mysteryExpression_, "mysteryExpression");
  coder.encodeIntegerForKey(guessesToSolve_, "guessesToSolve");
  coder.encodeIntegerForKey(level_, "level");
}

Ref<NSObject> GuessMyFunctionGameTurnHistory::initWithCoder(NSCoder& coder) {
  super::init();
  mysteryExpression_ = coder.decodeObjectOfClassForKey<ExpressionWithTokenArray>("mysteryExpression");
  guessesToSolve_ = coder.decodeIntegerForKey("guessesToSolve");
  level_ = coder.decodeIntegerForKey("level");
  return self<GuessMyFunctionGameTurnHistory>();
}

// --- GuessMyFunctionGameState ---

Ref<NSMutableIndexSet> GuessMyFunctionGameState::defaultIndexSet() {
  return NSIndexSet_QVAdditions::qvIndexSetWithString("0-6 8-10 12-14 16");
}

Ref<GuessMyFunctionGameState> GuessMyFunctionGameState::init() {
  super::init();
  // Made at once, unlike the guess array and the equation list, because saveTurnToHistory inserts
  // into it without a null test.
  turnHistoryArray_ = NSMutableArray::arrayWithCapacity(maxTurns());
  turnState_ = kNoTurn;
  return self<GuessMyFunctionGameState>();
}

Ref<ExpressionList> GuessMyFunctionGameState::gameEquations() {
  if (!gameEquations_) gameEquations_ = ExpressionList::newFunctionEquationsList();
  return gameEquations_;
}

Ref<NSMutableArray> GuessMyFunctionGameState::currentFunctionGuessArray() {
  // The 4 is only the initial capacity; a turn can hold more guesses.
  if (!guessArray_) guessArray_ = NSMutableArray::arrayWithCapacity(4);
  return guessArray_;
}

// Returns the live set, so edits made by the caller affect the next draw. Setting the property to
// null brings the defaults back on the next read.
Ref<NSMutableIndexSet> GuessMyFunctionGameState::nextFunctionAllowedLevelIndexSet() {
  if (!allowedLevels_) allowedLevels_ = defaultIndexSet();
  return allowedLevels_;
}

// A generator set on this state wins over the shared one. Once fetched, the shared one is also
// held in generator_, so later calls return at the first line.
Ref<PatternedExpressionGenerator> GuessMyFunctionGameState::randomExpressionGenerator() {
  if (generator_) return generator_;
  auto& shared = sharedGenerator();
  if (!shared) {
    const std::string path = NSBundle::mainBundle()->pathForResourceOfType("Function Generators", "txt");
    auto text = path.empty() ? nullptr : NSString::stringWithContentsOfFile(path);
    // Without the text a generator is still built, from an empty string, and shared, so the states
    // that follow do not read the file again.
    checkCondition(text != nullptr);
    shared = alloc<PatternedExpressionGenerator>()->initWithString(text ? text->string() : std::string());
  }
  generator_ = shared;
  return generator_;
}

NSInteger GuessMyFunctionGameState::maximumLevel() { return randomExpressionGenerator()->maximumLevel(); }

NSInteger GuessMyFunctionGameState::randomOrFixedLevel() {
  // Only levels that the resource defines can be drawn; with none allowed, the easiest level.
  auto drawable = NSMutableIndexSet::indexSetWithIndexSet(nextFunctionAllowedLevelIndexSet());
  const NSInteger top = maximumLevel();
  // Tested before the casts below, which would turn a negative top into a huge unsigned number.
  if (top < 0) return 0;
  // Works on the copy, so the player's own choice of levels survives. With a top of 12 the cut
  // begins at 13, and the default set is left with 0 to 6, 8 to 10 and 12.
  drawable->removeIndexesInRange(
      NSMakeRange(static_cast<NSUInteger>(top) + 1, NSNotFound - static_cast<NSUInteger>(top)));
  if (drawable->count() == 0) return 0;
  return static_cast<NSInteger>(NSIndexSet_QVAdditions::qvRandomIndex(drawable));
}

// The save has to come first: the record is built from the guess array, the level and entry 0, all
// of which are replaced below. A turn still in kPlaying is dropped without a record.
void GuessMyFunctionGameState::startTurn() {
  saveTurnToHistory();
  guessArray_ = nullptr;
  currentFunctionLevel_ = randomOrFixedLevel();
  gameEquations_ = nullptr;
  randomizeFunctionToGuessWithLevel(currentFunctionLevel_);
}

// Replaces entry 0 only. Called by itself, it leaves the other entries, the remembered guesses and
// currentFunctionLevel_ as they were, and a record takes its level from that field, not from this
// argument.
void GuessMyFunctionGameState::randomizeFunctionToGuessWithLevel(NSInteger level) {
  gameEquations()->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
      0, randomExpressionGenerator()->randomExpressionAtLevel(level), false);
  turnState_ = kPlaying;
}

void GuessMyFunctionGameState::unhideMysteryFunction() {
  auto mystery = gameEquations()->expressionWithTokenArrayAtIndex(0);
  if (!mystery) return;
  if (auto attributes = mystery->existingAttributeDictionary()) {
    attributes->removeObjectForKey(ExpressionTexts::kToInputDisplayStringAttribute);
  }
  // Comes after the removal, so that nothing cached while the attribute was set outlives it.
  mystery->clearCache();
}

void GuessMyFunctionGameState::giveUp() {
  // Set before the save, which ignores a turn that is still kPlaying.
  turnState_ = kGivenUp;
  unhideMysteryFunction();
  saveTurnToHistory();
}

NSInteger GuessMyFunctionGameState::checkCurrentGuesses() {
  // Only a turn that was being played on entry can become solved. A check repeated after kSaved
  // still returns the matching index but adds no second record.
  const int32_t stateOnEntry = turnState_;
  auto list = gameEquations();
  auto mystery = list->expressionAtIndex(0);
  NSInteger answer = NSNotFound;
  if (list->nExpressions() >= 2) {
    auto guesses = currentFunctionGuessArray();
    for (NSInteger i = 1; i < list->nExpressions(); ++i) {
      auto entry = list->expressionWithTokenArrayAtIndex(i);
      // Blank entries are neither compared nor counted as guesses.
      if (!entry || entry->count() == 0) continue;
      auto guess = list->expressionAtIndex(i);
      if (mystery && guess && mystery->valuesEqualValuesOfExpression(guess)) {
        unhideMysteryFunction();
        // The loop goes on after a match, so later entries are remembered too and the last match
        // wins: with entries 1 and 3 both correct, the result is 3.
        answer = i;
        if (stateOnEntry == kPlaying) turnState_ = kSolved;
      }
      bool known = false;
      // Repeats are found by comparing parsed expressions, whereas the match with the mystery
      // compares values. The array outlives a single check, so checking the same two distinct
      // guesses twice leaves a count of 2, not 4.
      for (const auto& element : *guesses) {
        auto remembered = cast<ExpressionWithTokenArray>(element);
        auto parsed = remembered ? remembered->expression() : nullptr;
        if (parsed && guess && parsed->isEqualToExpression(guess.get())) {
          known = true;
          break;
        }
      }
      if (!known) guesses->addObject(entry);
    }
  }
  // Runs after the loop, so that the solving guess is already in the array whose count goes into
  // the record.
  saveTurnToHistory();
  return answer;
}

int32_t GuessMyFunctionGameState::typeOfGuessAtIndex(NSInteger index) {
  // Entry 0 is the mystery itself and would match itself, so guesses start at 1.
  if (!checkCondition(index >= 1)) return 2;
  auto guess = gameEquations()->expressionAtIndex(index);
  if (!guess || guess->isEmpty() || guess->isErrorExpression()) return 2;
  auto mystery = gameEquations()->expressionAtIndex(0);
  return mystery && mystery->valuesEqualValuesOfExpression(guess) ? 1 : 0;
}

void GuessMyFunctionGameState::saveTurnToHistory() {
  if (turnState_ != kSolved && turnState_ != kGivenUp) return;
  const NSInteger guesses =
      turnState_ == kSolved ? static_cast<NSInteger>(currentFunctionGuessArray()->count()) : NSNotFound;
  auto record = alloc<GuessMyFunctionGameTurnHistory>()->initWithMysteryEWTANGuessesLevel(
      gameEquations()->expressionWithTokenArrayAtIndex(0), guesses, currentFunctionLevel_);
  // New records go in front, so trimming from the back drops the oldest: a 51st turn pushes out
  // the first.
  turnHistoryArray_->insertObjectAtIndex(record, 0);
  while (static_cast<NSInteger>(turnHistoryArray_->count()) > maxTurns()) turnHistoryArray_->removeLastObject();
  turnState_ = kSaved;
}

// Reads the fields directly instead of through the getters, which would create missing objects.
// The generator is not archived; a restored state fetches it again when needed.
void GuessMyFunctionGameState::encodeWithCoder(NSCoder& coder) const {
  coder.encodeObjectForKey(turnHistoryArray_, kTurnHistoryKey);
  coder.encodeIntegerForKey(currentFunctionLevel_, kLevelKey);
  coder.encodeInt32ForKey(turnState_, kTurnStateKey);
  coder.encodeObjectForKey(guessArray_, kGuessArrayKey);
  coder.encodeObjectForKey(gameEquations_ ? gameEquations_->expressionTokenArrays() : nullptr, kGameEquationsKey);
  coder.encodeObjectForKey(allowedLevels_, kAllowedLevelsKey);
}

namespace {
// The elements of an archived array that are of the class; nil when the value is no array.
template <class T>
Ref<NSMutableArray> arrayOf(NSCoder& coder, const char* key) {
  // The elements go into a new mutable array because the history and the guesses are both added to
  // later.
  auto archived = coder.decodeObjectOfClassForKey<NSArray>(key);
  if (!archived) return nullptr;
  auto kept = NSMutableArray::array();
  for (const auto& element : *archived) {
    if (cast<T>(element)) kept->addObject(element);
  }
  return kept;
}
}  // namespace

Ref<NSObject> GuessMyFunctionGameState::initWithCoder(NSCoder& coder) {
  init();
  // A missing history is an empty one, so that later turns are still recorded.
  if (auto history = arrayOf<GuessMyFunctionGameTurnHistory>(coder, kTurnHistoryKey)) turnHistoryArray_ = history;
  while (static_cast<NSInteger>(turnHistoryArray_->count()) > maxTurns()) turnHistoryArray_->removeLastObject();
  currentFunctionLevel_ = coder.decodeIntegerForKey(kLevelKey);
  turnState_ = coder.decodeInt32ForKey(kTurnStateKey);
  // A stored number outside the enum, such as 7, becomes kNoTurn.
  if (turnState_ < kNoTurn || turnState_ > kSaved) turnState_ = kNoTurn;
  guessArray_ = arrayOf<ExpressionWithTokenArray>(coder, kGuessArrayKey);
  if (auto entries = coder.decodeObjectOfClassForKey<NSArray>(kGameEquationsKey))
    gameEquations()->loadWithObject(entries);
  // Copied into a mutable set, since callers edit the allowed levels in place. Without the key the
  // field stays null and the getter supplies the defaults.
  if (auto levels = coder.decodeObjectOfClassForKey<NSIndexSet>(kAllowedLevelsKey)) {
    allowedLevels_ = NSMutableIndexSet::indexSetWithIndexSet(levels);
  }
  return self<GuessMyFunctionGameState>();
}

NS_REGISTER_CLASS(GuessMyFunctionGameTurnHistory);
NS_REGISTER_CLASS(GuessMyFunctionGameState);

// The level picker edits the set itself, in place.
NS_REGISTER_PROPERTY_ACCESSORS(GuessMyFunctionGameState, nextFunctionAllowedLevelIndexSet,
                               &GuessMyFunctionGameState::nextFunctionAllowedLevelIndexSet,
                               &GuessMyFunctionGameState::setNextFunctionAllowedLevelIndexSet);
