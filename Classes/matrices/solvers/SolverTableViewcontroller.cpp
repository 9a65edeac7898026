#include "Classes/matrices/solvers/SolverTableViewcontroller.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(SolverTableViewcontroller);

Ref<SolverTableViewcontroller> SolverTableViewcontroller::init() {
  if (!super::init()) return nullptr;

  return self<SolverTableViewcontroller>();
}

void SolverTableViewcontroller::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
