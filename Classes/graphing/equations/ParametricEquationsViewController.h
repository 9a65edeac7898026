#pragma once
// The list of parametric equations that the graph draws.
// Not built yet: the screen says so under its title.

#include <string>

#include "Platform/UIKit/UIViewController.h"
#include "QVLibrary/Classes/foundation/QVTabBarItemImageProtocol.h"

class ParametricEquationsViewController : public UIViewController, public QVTabBarItemImageProtocol {
  NS_CLASS(ParametricEquationsViewController, UIViewController)
 public:
  // There is no nib: both arguments are ignored.
  Ref<ParametricEquationsViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);
  std::string tabBarItemImageName() const override { return "equation"; }
  void loadView() override;
};
