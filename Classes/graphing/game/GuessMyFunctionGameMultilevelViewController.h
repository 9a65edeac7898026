#pragma once
// The levels the game's next functions are drawn from: one switch per level of the function
// generator, bound to the game state's set of allowed levels (which may be left empty).

#include "QVLibrary/Classes/views/settings/QVListMultiPickViewController.h"

class GuessMyFunctionGameMultilevelViewController : public QVListMultiPickViewController {
  NS_CLASS(GuessMyFunctionGameMultilevelViewController, QVListMultiPickViewController)
 public:
  Ref<GuessMyFunctionGameMultilevelViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
};
