#pragma once
// The graph of the current equations.
// Not built yet: the screen says so under its title.

#include "Platform/UIKit/UIViewController.h"

class GraphViewController : public UIViewController {
  NS_CLASS(GraphViewController, UIViewController)
 public:
  Ref<GraphViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  void loadView() override;
};
