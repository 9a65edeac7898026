#pragma once
// The list of the polynomial solvers; the start-up titles it.
// Not built yet: the screen says so under its title.

#include "Platform/UIKit/UIViewController.h"

class SolverTableViewcontroller : public UIViewController {
  NS_CLASS(SolverTableViewcontroller, UIViewController)
 public:
  Ref<SolverTableViewcontroller> init();
  Ref<UIViewController> initByName() override { return init(); }
  void loadView() override;
};
