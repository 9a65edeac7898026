/*
 * Collects the level names of the game state's function generator and passes them with the state
 * and a property key to the multi-pick list; without a generator the list of names stays empty.
 */
#include "Classes/graphing/game/GuessMyFunctionGameMultilevelViewController.h"

#include "Classes/calculator/Model.h"
#include "Classes/graphing/GuessMyFunctionGameState.h"
#include "Classes/graphing/PatternedExpressionGenerator.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSString.h"

NS_REGISTER_CLASS(GuessMyFunctionGameMultilevelViewController);

Ref<GuessMyFunctionGameMultilevelViewController> GuessMyFunctionGameMultilevelViewController::init() {
  auto state = Model::m()->guessMyFunctionGameState();
  auto names = NSMutableArray::array();
  if (auto generator = state->randomExpressionGenerator())
    for (const auto& name : generator->levelNames()) names->addObject(NSString::stringWithString(name));
  // The key is a plain string, so renaming the property it stands for must be matched here by
  // hand.
  if (!super::initWithTitleListTargetKey("Levels", names, state, "nextFunctionAllowedLevelIndexSet")) return nullptr;
  return self<GuessMyFunctionGameMultilevelViewController>();
}
