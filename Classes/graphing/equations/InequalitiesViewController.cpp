#include "Classes/graphing/equations/InequalitiesViewController.h"

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/UITabBarItem_HXAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(InequalitiesViewController);

Ref<InequalitiesViewController> InequalitiesViewController::initWithNibNameBundle(const std::string& nibName,
                                                                                  const Ref<NSObject>& bundle) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  setTitle("Inequalities");
  UITabBarItem_HXAdditions::hxSetupWithImage(tabBarItem(), UIImage_HXAdditions::hxImageNamed(tabBarItemImageName()));
  return self<InequalitiesViewController>();
}

void InequalitiesViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
