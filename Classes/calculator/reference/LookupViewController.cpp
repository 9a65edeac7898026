#include "Classes/calculator/reference/LookupViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(LookupViewController);

Ref<LookupViewController> LookupViewController::initWithObject(const Ref<NSObject>& object) {
  if (!super::init()) return nullptr;
  object_ = object;
  return self<LookupViewController>();
}

void LookupViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
