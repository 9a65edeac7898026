#pragma once
// Pretends to be another device for one test, and goes back to the default phone afterwards.

#include <string>

#include "Platform/UIKit/UIScreen.h"

class DeviceScope {
 public:
  explicit DeviceScope(const std::string& device) { UIScreen::configureForDevice(device, false, 2); }
  ~DeviceScope() { UIScreen::configureForDevice("phone375", false, 2); }
  DeviceScope(const DeviceScope&) = delete;
  DeviceScope& operator=(const DeviceScope&) = delete;
};
