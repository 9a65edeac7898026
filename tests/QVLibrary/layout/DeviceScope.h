#pragma once
// Pretends to be another device (or the same one turned) for one test, and goes back to the default
// phone, upright, afterwards.

#include <string>

#include "Platform/UIKit/UIScreen.h"

class DeviceScope {
 public:
  explicit DeviceScope(const std::string& device, bool landscape = false) {
    UIScreen::configureForDevice(device, landscape, 2);
  }
  ~DeviceScope() { UIScreen::configureForDevice("phone375", false, 2); }
  DeviceScope(const DeviceScope&) = delete;
  DeviceScope& operator=(const DeviceScope&) = delete;
};
