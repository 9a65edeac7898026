#include "Platform/UIKit/UIScreen.h"

#include "Platform/UIKit/UIApplication.h"

Ref<UIScreen> UIScreen::mainScreen() {
  static Ref<UIScreen> screen = alloc<UIScreen>();
  return screen;
}

bool UIScreen::configureForDevice(const std::string& name, bool landscape, CGFloat scale) {
  auto model = UIDeviceModelNamed(name);
  if (!model || !(scale > 0)) return false;
  auto screen = mainScreen();
  screen->model_ = *model;
  screen->landscape_ = landscape;
  screen->scale_ = scale;
  UIApplication::sharedApplication()->setStatusBarOrientation(landscape ? UIInterfaceOrientationLandscapeRight
                                                                        : UIInterfaceOrientationPortrait);
  return true;
}

CGRect UIScreen::bounds() const {
  if (landscape_) return CGRectMake(0, 0, model_.height, model_.width);
  return CGRectMake(0, 0, model_.width, model_.height);
}

CGRect UIScreen::applicationFrame() const {
  CGRect b = bounds();
  CGFloat bar = UIApplication::sharedApplication()->isStatusBarHidden() ? 0 : UIApplication::statusBarHeightPoints;
  return CGRectMake(0, bar, b.size.width, b.size.height - bar);
}

Ref<UIDevice> UIDevice::currentDevice() {
  static Ref<UIDevice> device = alloc<UIDevice>();
  return device;
}

UIUserInterfaceIdiom UIDevice::userInterfaceIdiom() const { return UIScreen::mainScreen()->model().idiom; }

std::string UIDevice::model() const {
  return userInterfaceIdiom() == UIUserInterfaceIdiomPad ? "Linux pad" : "Linux phone";
}

UIDeviceOrientation UIDevice::orientation() const {
  return static_cast<UIDeviceOrientation>(UIApplication::sharedApplication()->statusBarOrientation());
}
