#pragma once
// The calculator's settings; the start-up titles it.
// Not built yet: the screen says so under its title.

#include "Platform/UIKit/UIViewController.h"

class SettingsViewController : public UIViewController {
  NS_CLASS(SettingsViewController, UIViewController)
 public:
  Ref<SettingsViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  void loadView() override;
};
