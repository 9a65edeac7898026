#include "Classes/calculator/screen/CalculatorViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(CalculatorViewController);

Ref<CalculatorViewController> CalculatorViewController::init() {
  if (!super::init()) return nullptr;
  return self<CalculatorViewController>();
}

void CalculatorViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
