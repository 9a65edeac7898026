#include "Classes/graphing/equations/ParametricEquationsViewController.h"

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/UITabBarItem_HXAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(ParametricEquationsViewController);

Ref<ParametricEquationsViewController> ParametricEquationsViewController::initWithNibNameBundle(
    const std::string& nibName, const Ref<NSObject>& bundle) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  setTitle("Parametric Equations");
  tabBarItem()->setTitle("Equations");
  UITabBarItem_HXAdditions::hxSetupWithImage(tabBarItem(), UIImage_HXAdditions::hxImageNamed(tabBarItemImageName()));
  return self<ParametricEquationsViewController>();
}

void ParametricEquationsViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
