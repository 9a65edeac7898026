#pragma once
// Device, screen and application facts for the library: name suffixes that pick device-specific
// entries, system-version tests, screen sizes for an orientation, the status bar's height and the
// transform of a status-bar orientation.

#include <optional>
#include <string>

#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIScreen.h"

namespace UIDevice_QVAdditions {
// "phone" or "pad" by idiom; none for any other idiom.
std::optional<std::string> qvDeviceNameSuffix(const Ref<UIDevice>& device);
std::optional<std::string> qvDeviceNameSuffix();
// Phones only: "phone" and the shorter side of the main screen in points (phone320, phone375...).
std::optional<std::string> qvDeviceNameFullSuffix(const Ref<UIDevice>& device);
std::optional<std::string> qvDeviceNameFullSuffix();
// Whether the device is a tablet (the pad idiom).
bool qvIsPad();
// True when the model name contains "imulator" or is missing.
bool qvIsSimulator(const Ref<UIDevice>& device);
// A longer screen side between 500 and 600 points.
bool qvIsTallPhone(const Ref<UIDevice>& device);
// The system version read as a number, at least 6, 7, 8, 9.
bool qvIOS6();
bool qvIOS7();
bool qvIOS8();
bool qvIOS9();
}  // namespace UIDevice_QVAdditions

namespace UIScreen_QVAdditions {
// The bounds size; before system 8 turned for the landscape orientations.
CGSize qvSizeWithInterfaceOrientation(const Ref<UIScreen>& screen, long orientation);
CGSize qvSizeWithCurrentInterfaceOrientation(const Ref<UIScreen>& screen);
// The application frame's size, turned for the landscape orientations where the frame does not
// already follow the orientation (before system 8).
CGSize qvApplicationWindowSizeWithInterfaceOrientation(const Ref<UIScreen>& screen, long orientation);
}  // namespace UIScreen_QVAdditions

namespace UIApplication_QVAdditions {
// The smaller side of the status bar's frame; 0 when it is hidden.
CGFloat qvStatusBarHeight(const Ref<UIApplication>& application);
CGSize qvMainScreenSize(const Ref<UIApplication>& application);
CGSize qvApplicationWindowSize(const Ref<UIApplication>& application);
// Identity for portrait and unknown, a half turn upside down, quarter turns for the landscapes;
// identity for any other value.
CGAffineTransform qvAffineTransformWithStatusBarOrientation(long orientation);
CGAffineTransform qvAffineTransform(const Ref<UIApplication>& application);
// Whether the key window may take a landscape orientation (mask bit 3 or 4).
bool qvSupportsLandscape(const Ref<UIApplication>& application);
}  // namespace UIApplication_QVAdditions
