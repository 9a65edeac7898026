#pragma once
// The guessing game's list: the user's guesses at the hidden function.
// Not built yet: the screen says so under its title.

#include <string>

#include "Platform/UIKit/UIViewController.h"
#include "QVLibrary/Classes/foundation/QVTabBarItemImageProtocol.h"

class GuessMyFunctionEquationsViewController : public UIViewController, public QVTabBarItemImageProtocol {
  NS_CLASS(GuessMyFunctionEquationsViewController, UIViewController)
 public:
  // There is no nib: both arguments are ignored.
  Ref<GuessMyFunctionEquationsViewController> initWithNibNameBundle(const std::string& nibName,
                                                                    const Ref<NSObject>& bundle);
  std::string tabBarItemImageName() const override { return "mysteryfunction"; }
  void loadView() override;
};
