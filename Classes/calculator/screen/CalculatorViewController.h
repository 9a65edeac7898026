#pragma once
// The calculator screen of the first tab. Not built yet: the screen says so under its title.

#include "Platform/UIKit/UIViewController.h"

class CalculatorViewController : public UIViewController {
  NS_CLASS(CalculatorViewController, UIViewController)
 public:
  Ref<CalculatorViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  void loadView() override;
};
