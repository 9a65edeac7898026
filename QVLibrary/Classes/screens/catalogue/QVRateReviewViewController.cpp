#include "QVLibrary/Classes/screens/catalogue/QVRateReviewViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVStandInScreen.h"

NS_REGISTER_CLASS(QVRateReviewViewController);

Ref<QVRateReviewViewController> QVRateReviewViewController::init() {
  if (!super::init()) return nullptr;
  setTitle("Rate/Review");
  return self<QVRateReviewViewController>();
}

void QVRateReviewViewController::loadView() {
  setView(QVStandInScreen::viewWithTitle(title(), UIScreen::mainScreen()->bounds()));
}
