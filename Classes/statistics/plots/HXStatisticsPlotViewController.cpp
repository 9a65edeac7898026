#include "Classes/statistics/plots/HXStatisticsPlotViewController.h"

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/UITabBarItem_HXAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(HXStatisticsPlotViewController);

Ref<HXStatisticsPlotViewController> HXStatisticsPlotViewController::init() {
  if (!super::init()) return nullptr;
  setTitle("Histogram");
  UITabBarItem_HXAdditions::hxSetupWithImage(tabBarItem(), UIImage_HXAdditions::hxImageNamed("histogramIcon"));
  return self<HXStatisticsPlotViewController>();
}

void HXStatisticsPlotViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
