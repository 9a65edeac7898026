// The graphing records' archived classes keep the object protocol over a few samples each.
#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/graphing/LevelCurveHeights.h"
#include "Platform/Foundation/NSIndexSet.h"
#include "tests/support/ObjectProtocol.h"

using object_protocol::Equality;

// The three samples are an untouched object, one with its level curves on and other settings
// changed, and one that differs from the untouched object only in a start of -1.
OBJECT_PROTOCOL_SAMPLES(LevelCurveHeights, Equality::value) {
  // Installed before any sample is built, so the samples don't depend on a model an earlier test
  // left behind.
  Model::installFreshModelForTesting();
  auto several = alloc<LevelCurveHeights>()->init();
  several->setLevelCurves(true);
  several->setMode(1);
  several->setStart(2);
  several->setDelta(3);
  several->setN(4);
  several->incrementCount();
  several->setHeightAtIndexToHeight(1, 7.5);
  auto off = alloc<LevelCurveHeights>()->init();
  off->setStart(-1);
  return {alloc<LevelCurveHeights>()->init(), several, off};
}

// One turn is solved after 3 guesses at level 2. The other, at level 7, has NSNotFound as its
// guess count, which is what giving up records.
OBJECT_PROTOCOL_SAMPLES(GuessMyFunctionGameTurnHistory, Equality::identity) {
  Model::installFreshModelForTesting();
  return {alloc<GuessMyFunctionGameTurnHistory>()->initWithMysteryEWTANGuessesLevel(
              alloc<ExpressionWithTokenArray>()->initWithString("x + 1"), 3, 2),
          alloc<GuessMyFunctionGameTurnHistory>()->initWithMysteryEWTANGuessesLevel(
              alloc<ExpressionWithTokenArray>()->initWithString("sin(x)"), NSNotFound, 7)};
}

OBJECT_PROTOCOL_SAMPLES(GuessMyFunctionGameState, Equality::identity) {
  Model::installFreshModelForTesting();
  auto levels = alloc<GuessMyFunctionGameState>()->init();
  auto allowed = NSMutableIndexSet::indexSet();
  allowed->addIndex(3);
  levels->setNextFunctionAllowedLevelIndexSet(allowed);
  auto playing = alloc<GuessMyFunctionGameState>()->init();
  // The state is set directly rather than through startTurn, so this sample differs from the first
  // by one setter call.
  playing->setGuessMyFunctionTurnState(GuessMyFunctionGameState::kPlaying);
  return {alloc<GuessMyFunctionGameState>()->init(), levels, playing};
}
