#include "QVLibrary/Classes/screens/catalogue/QVRelatedAppsViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(QVRelatedAppsViewController);

Ref<QVRelatedAppsViewController> QVRelatedAppsViewController::init() {
  if (!super::init()) return nullptr;

  return self<QVRelatedAppsViewController>();
}

void QVRelatedAppsViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
