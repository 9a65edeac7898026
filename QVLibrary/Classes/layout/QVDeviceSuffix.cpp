/*
 * Works out the suffixes from the current device and its main screen, afresh on each call.
 */
#include "QVLibrary/Classes/layout/QVDeviceSuffix.h"

#include <algorithm>

#include "Platform/Foundation/NSStringFormat.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVIntegerConversion.h"

namespace QVDeviceSuffix {

std::string nameSuffix() {
  switch (UIDevice::currentDevice()->userInterfaceIdiom()) {
    case UIUserInterfaceIdiomPhone:
      return "phone";
    case UIUserInterfaceIdiomPad:
      return "pad";
    default:
      return "";
  }
}

std::string fullNameSuffix() {
  if (UIDevice::currentDevice()->userInterfaceIdiom() != UIUserInterfaceIdiomPhone) return "";
  const CGRect bounds = UIScreen::mainScreen()->bounds();
  // Taking the shorter side makes the result independent of rotation: bounds of 320 by 568 and of
  // 568 by 320 both give "phone320".
  return NSStringWithFormat("%@%d", std::string("phone"), QVIntegerConversion::saturatingInt32(std::min(bounds.size.width, bounds.size.height)));
}

}  // namespace QVDeviceSuffix
