#include "Classes/statistics/data/HXStatsViewController.h"

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/UITabBarItem_HXAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(HXStatsViewController);

Ref<HXStatsViewController> HXStatsViewController::initWithNibNameBundle(const std::string& nibName,
                                                                        const Ref<NSObject>& bundle) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  setTitle("Data");
  UITabBarItem_HXAdditions::hxSetupWithImage(tabBarItem(), UIImage_HXAdditions::hxImageNamed(tabBarItemImageName()));
  return self<HXStatsViewController>();
}

void HXStatsViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
