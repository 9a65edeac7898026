/*
 * Answers questions about the device, the screen and the application by reading the shared
 * platform objects afresh on every call; nothing is cached here. The version tests are the base of
 * the rest: the screen functions ask for system 8 before they swap width and height, because from
 * that version the platform's sizes already follow the orientation. The application functions then
 * feed the status bar's orientation into the screen functions. Null devices, screens and
 * applications get a fixed answer instead of a crash.
 */
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

#include <algorithm>

#include "Platform/Foundation/NSNumberText.h"
#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace UIDevice_QVAdditions {

namespace {
// The version text is compared as a number, so system 8.4 passes the tests for 6, 7 and 8 and
// fails the one for 9.
bool versionAtLeast(double major) {
  return NSNumberText::readDouble(UIDevice::currentDevice()->systemVersion()) >= major;
}
}  // namespace

std::optional<std::string> qvDeviceNameSuffix(const Ref<UIDevice>& device) {
  if (!device) return std::nullopt;
  switch (device->userInterfaceIdiom()) {
    case UIUserInterfaceIdiomPhone: return "phone";
    case UIUserInterfaceIdiomPad: return "pad";
    default: return std::nullopt;
  }
}

std::optional<std::string> qvDeviceNameSuffix() { return qvDeviceNameSuffix(UIDevice::currentDevice()); }

std::optional<std::string> qvDeviceNameFullSuffix(const Ref<UIDevice>& device) {
  if (!device || device->userInterfaceIdiom() != UIUserInterfaceIdiomPhone) return std::nullopt;
  // Taking the shorter side makes the suffix independent of rotation: 320 x 568 and 568 x 320 both
  // give phone320.
  CGSize s = UIScreen::mainScreen()->bounds().size;
  return NSStringWithFormat("%@%d", std::string("phone"),
                            QVIntegerConversion::saturatingInt32(std::min(s.width, s.height)));
}

std::optional<std::string> qvDeviceNameFullSuffix() { return qvDeviceNameFullSuffix(UIDevice::currentDevice()); }

bool qvIsPad() { return UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad; }

bool qvIsSimulator(const Ref<UIDevice>& device) {
  if (!device) return true;
  std::string model = device->model();
  // Leaving out the first letter lets both "Simulator" and "simulator" match.
  return model.empty() || model.find("imulator") != std::string::npos;
}

bool qvIsTallPhone(const Ref<UIDevice>&) {
  CGSize s = UIScreen::mainScreen()->bounds().size;
  CGFloat longer = std::max(s.width, s.height);
  return longer > 500 && longer < 600;
}

bool qvIOS6() { return versionAtLeast(6); }
bool qvIOS7() { return versionAtLeast(7); }
bool qvIOS8() { return versionAtLeast(8); }
bool qvIOS9() { return versionAtLeast(9); }

}  // namespace UIDevice_QVAdditions

namespace UIScreen_QVAdditions {

CGSize qvSizeWithInterfaceOrientation(const Ref<UIScreen>& screen, long orientation) {
  if (!screen) return CGSizeZero;
  CGSize s = screen->bounds().size;
  // Before system 8 the bounds stay in portrait, so 320 x 480 becomes 480 x 320 for a landscape.
  // From 8 on the orientation argument has no effect and the current size is returned.
  if (!UIDevice_QVAdditions::qvIOS8() && !UIInterfaceOrientationIsPortrait(orientation)) std::swap(s.width, s.height);
  return s;
}

CGSize qvSizeWithCurrentInterfaceOrientation(const Ref<UIScreen>& screen) {
  return qvSizeWithInterfaceOrientation(screen, UIApplication::sharedApplication()->statusBarOrientation());
}

CGSize qvApplicationWindowSizeWithInterfaceOrientation(const Ref<UIScreen>& screen, long orientation) {
  if (!screen) return CGSizeZero;
  CGSize s = screen->applicationFrame().size;
  if (!UIDevice_QVAdditions::qvIOS8() && !UIInterfaceOrientationIsPortrait(orientation)) std::swap(s.width, s.height);
  return s;
}

}  // namespace UIScreen_QVAdditions

namespace UIApplication_QVAdditions {

CGFloat qvStatusBarHeight(const Ref<UIApplication>& application) {
  if (!application) return 0;
  CGSize s = application->statusBarFrame().size;
  // Before system 8 the frame is not turned with the interface, so in landscape the bar may
  // measure 20 x 480; the smaller side is its thickness either way.
  CGFloat smaller = std::min(s.width, s.height);
  return smaller > 0 ? smaller : 0;
}

CGSize qvMainScreenSize(const Ref<UIApplication>&) {
  return UIScreen_QVAdditions::qvSizeWithCurrentInterfaceOrientation(UIScreen::mainScreen());
}

CGSize qvApplicationWindowSize(const Ref<UIApplication>& application) {
  // Without an application the orientation counts as portrait, which leaves the frame's size
  // unswapped.
  long o = application ? application->statusBarOrientation() : UIInterfaceOrientationPortrait;
  return UIScreen_QVAdditions::qvApplicationWindowSizeWithInterfaceOrientation(UIScreen::mainScreen(), o);
}

// The matrices hold no translation. Landscape left sends (1, 0) to (0, 1) and landscape right
// sends it to (0, -1), so each undoes the other.
CGAffineTransform qvAffineTransformWithStatusBarOrientation(long orientation) {
  switch (orientation) {
    case UIInterfaceOrientationPortraitUpsideDown: return CGAffineTransformMake(-1, 0, 0, -1, 0, 0);
    case UIInterfaceOrientationLandscapeLeft: return CGAffineTransformMake(0, 1, -1, 0, 0, 0);
    case UIInterfaceOrientationLandscapeRight: return CGAffineTransformMake(0, -1, 1, 0, 0, 0);
    default: return CGAffineTransformIdentity;
  }
}

CGAffineTransform qvAffineTransform(const Ref<UIApplication>& application) {
  return qvAffineTransformWithStatusBarOrientation(application ? application->statusBarOrientation() : 0);
}

bool qvSupportsLandscape(const Ref<UIApplication>& application) {
  if (!application) return false;
  // The mask covers both landscapes, so supporting one of them is enough.
  return (application->supportedInterfaceOrientationsForWindow(application->keyWindow()) &
          UIInterfaceOrientationMaskLandscape) != 0;
}

}  // namespace UIApplication_QVAdditions
