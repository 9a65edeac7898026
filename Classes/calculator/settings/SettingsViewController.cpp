#include "Classes/calculator/settings/SettingsViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(SettingsViewController);

Ref<SettingsViewController> SettingsViewController::init() {
  if (!super::init()) return nullptr;

  return self<SettingsViewController>();
}

void SettingsViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
