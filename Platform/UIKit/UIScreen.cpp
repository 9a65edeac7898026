/*
 * Answers from the host's current device, read afresh on each call, so a later configureForDevice
 * shows at once in bounds, model and idiom. The device orientation comes from the application's
 * status bar instead, which configureForDevice turns to match the landscape flag.
 */
#include "Platform/UIKit/UIScreen.h"

#include "Platform/UIKit/UIApplication.h"

Ref<UIScreen> UIScreen::mainScreen() {
  static Ref<UIScreen> screen = alloc<UIScreen>();
  return screen;
}

bool UIScreen::configureForDevice(const std::string& name, bool landscape, CGFloat scale) {
  auto model = HostDeviceModelNamed(name);
  // Written as a negated test so that a NaN scale is refused along with zero and negative ones.
  if (!model || !(scale > 0)) return false;
  // The device is replaced before the status bar turns, so code that reads the screen during that
  // call already gets the new size.
  HostSetCurrentDevice({*model, landscape, scale});
  UIApplication::sharedApplication()->setStatusBarOrientation(landscape ? UIInterfaceOrientationLandscapeRight
                                                                        : UIInterfaceOrientationPortrait);
  return true;
}

CGRect UIScreen::bounds() const {
  CGSize size = HostCurrentDevice().screenSize();
  return CGRectMake(0, 0, size.width, size.height);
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

UIUserInterfaceIdiom UIDevice::userInterfaceIdiom() const {
  return UIScreen::mainScreen()->model().idiom == HostDeviceIdiom::pad ? UIUserInterfaceIdiomPad
                                                                       : UIUserInterfaceIdiomPhone;
}

std::string UIDevice::model() const {
  return userInterfaceIdiom() == UIUserInterfaceIdiomPad ? "Linux pad" : "Linux phone";
}

UIDeviceOrientation UIDevice::orientation() const {
  // The number carries over unchanged: an interface orientation of 3 reads here as
  // UIDeviceOrientationLandscapeLeft.
  return static_cast<UIDeviceOrientation>(UIApplication::sharedApplication()->statusBarOrientation());
}
