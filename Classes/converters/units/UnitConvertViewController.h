#pragma once
// The unit and currency converter, pushed by the calculator's units key (which titles it).
// Not built yet: the screen says so under its title.

#include "Platform/UIKit/UIViewController.h"

class UnitConvertViewController : public UIViewController {
  NS_CLASS(UnitConvertViewController, UIViewController)
 public:
  Ref<UnitConvertViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  void loadView() override;
  // Its back button returns to the calculator: the bar shows while it is on screen.
  void viewWillAppear(bool animated) override;
};
