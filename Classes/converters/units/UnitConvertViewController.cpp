#include "Classes/converters/units/UnitConvertViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(UnitConvertViewController);

Ref<UnitConvertViewController> UnitConvertViewController::init() {
  if (!super::init()) return nullptr;

  return self<UnitConvertViewController>();
}

void UnitConvertViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}

void UnitConvertViewController::viewWillAppear(bool animated) {
  UIViewController::viewWillAppear(animated);
  if (auto nav = navigationController()) nav->setNavigationBarHiddenAnimated(false, animated);
}
