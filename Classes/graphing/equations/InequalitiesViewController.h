#pragma once
// The list of inequalities that the graph shades.
// Not built yet: the screen says so under its title.

#include <string>

#include "Platform/UIKit/UIViewController.h"
#include "QVLibrary/Classes/foundation/QVTabBarItemImageProtocol.h"

class InequalitiesViewController : public UIViewController, public QVTabBarItemImageProtocol {
  NS_CLASS(InequalitiesViewController, UIViewController)
 public:
  // There is no nib: both arguments are ignored.
  Ref<InequalitiesViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);
  std::string tabBarItemImageName() const override { return "inequality"; }
  void loadView() override;
};
