#pragma once
// The triangle solver; the start-up gives it its tab image.
// Not built yet: the screen says so under its title.

#include "Platform/UIKit/UIViewController.h"

class TriangleSolverViewController : public UIViewController {
  NS_CLASS(TriangleSolverViewController, UIViewController)
 public:
  Ref<TriangleSolverViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  void loadView() override;
};
