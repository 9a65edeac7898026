#include "Classes/graphing/table/ValueTableViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(ValueTableViewController);

Ref<ValueTableViewController> ValueTableViewController::init() {
  if (!super::init()) return nullptr;

  return self<ValueTableViewController>();
}

void ValueTableViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
