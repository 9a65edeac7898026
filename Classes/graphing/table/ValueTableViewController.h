#pragma once
// The table of values of the current equations; the start-up titles it.
// Not built yet: the screen says so under its title.

#include "Platform/UIKit/UIViewController.h"

class ValueTableViewController : public UIViewController {
  NS_CLASS(ValueTableViewController, UIViewController)
 public:
  Ref<ValueTableViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  void loadView() override;
};
