#pragma once
// The screen that asks the user to rate this application.
// Not built yet: the screen says so under its title.

#include "Platform/UIKit/UIViewController.h"

class QVRateReviewViewController : public UIViewController {
  NS_CLASS(QVRateReviewViewController, UIViewController)
 public:
  Ref<QVRateReviewViewController> init();
  Ref<UIViewController> initByName() override { return init(); }
  void loadView() override;
};
