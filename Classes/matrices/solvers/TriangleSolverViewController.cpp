#include "Classes/matrices/solvers/TriangleSolverViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(TriangleSolverViewController);

Ref<TriangleSolverViewController> TriangleSolverViewController::init() {
  if (!super::init()) return nullptr;
  setTitle("Triangle Solver");
  return self<TriangleSolverViewController>();
}

void TriangleSolverViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
