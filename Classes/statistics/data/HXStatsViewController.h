#pragma once
// The list of the statistics datasets.
// Not built yet: the screen says so under its title.

#include <string>

#include "Platform/UIKit/UIViewController.h"
#include "QVLibrary/Classes/foundation/QVTabBarItemImageProtocol.h"

class HXStatsViewController : public UIViewController, public QVTabBarItemImageProtocol {
  NS_CLASS(HXStatsViewController, UIViewController)
 public:
  // There is no nib: both arguments are ignored.
  Ref<HXStatsViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);
  std::string tabBarItemImageName() const override { return "data"; }
  void loadView() override;
};
