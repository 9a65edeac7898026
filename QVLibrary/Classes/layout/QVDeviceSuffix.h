#pragma once
// The device name suffixes that pick device variants of property-list keys: "phone" or "pad" for
// the idiom, and on phones "phone" with the shorter side of the screen in points ("phone320").
// Empty when the device has no such suffix.

#include <string>

namespace QVDeviceSuffix {
std::string nameSuffix();
std::string fullNameSuffix();
}  // namespace QVDeviceSuffix
