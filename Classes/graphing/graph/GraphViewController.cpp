#include "Classes/graphing/graph/GraphViewController.h"

#include "Classes/calculator/UIImage_HXAdditions.h"
#include "Classes/calculator/UITabBarItem_HXAdditions.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(GraphViewController);

Ref<GraphViewController> GraphViewController::init() {
  if (!super::init()) return nullptr;
  setTitle("Graph");
  UITabBarItem_HXAdditions::hxSetupWithImage(tabBarItem(), UIImage_HXAdditions::hxImageNamed("graph"));
  return self<GraphViewController>();
}

void GraphViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
