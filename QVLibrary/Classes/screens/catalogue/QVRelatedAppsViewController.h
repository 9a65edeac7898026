#pragma once
// The list of the maker's other applications; the start-up titles it.
// Not built yet: the screen says so under its title.

#include "Platform/UIKit/UIViewController.h"

class QVRelatedAppsViewController : public UIViewController {
  NS_CLASS(QVRelatedAppsViewController, UIViewController)
 public:
  Ref<QVRelatedAppsViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  void loadView() override;
};
