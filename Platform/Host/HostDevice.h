#pragma once
// The devices the host can show: each one's screen in points (portrait) and idiom, and the device
// and scale chosen for this run. The UI kit's device and screen read them from here.

#include <optional>
#include <string>
#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"

enum class HostDeviceIdiom { phone, pad };

struct HostDeviceModel {
  std::string name;     // as the --device option names it: "phone375"
  CGSize portraitSize;  // in points
  HostDeviceIdiom idiom = HostDeviceIdiom::phone;
};

struct HostDeviceConfiguration {
  HostDeviceModel model;
  bool landscape = false;
  CGFloat scale = 2;
  // The screen in points, turned for landscape.
  CGSize screenSize() const;
};

const std::vector<HostDeviceModel>& HostDeviceModels();
std::optional<HostDeviceModel> HostDeviceModelNamed(const std::string& name);

// The configuration of this run: phone375, portrait, scale 2 until the host sets another.
const HostDeviceConfiguration& HostCurrentDevice();
void HostSetCurrentDevice(const HostDeviceConfiguration& configuration);
