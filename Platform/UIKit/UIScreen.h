#pragma once
// The screen of the device the program runs as, and the device's fixed facts. The device is the
// host's choice for the run (phone375, portrait, scale 2 unless told otherwise); tests may choose
// another.

#include <string>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIGeometry.h"

enum UIUserInterfaceIdiom : long {
  UIUserInterfaceIdiomUnspecified = -1,
  UIUserInterfaceIdiomPhone = 0,
  UIUserInterfaceIdiomPad = 1,
};

class UIScreen : public NSObject {
  NS_CLASS(UIScreen, NSObject)
 public:
  static Ref<UIScreen> mainScreen();
  // Chooses the device; false for an unknown name (the current choice stays).
  static bool configureForDevice(const std::string& name, bool landscape, CGFloat scale);

  // In points, turned with the interface as the platform does from version 8 on.
  CGRect bounds() const;
  // The bounds less the status bar.
  CGRect applicationFrame() const;
  CGFloat scale() const { return HostCurrentDevice().scale; }
  CGFloat nativeScale() const { return scale(); }
  const HostDeviceModel& model() const { return HostCurrentDevice().model; }
  bool isLandscape() const { return HostCurrentDevice().landscape; }
};

enum UIDeviceBatteryState : long {
  UIDeviceBatteryStateUnknown = 0,
  UIDeviceBatteryStateUnplugged = 1,
  UIDeviceBatteryStateCharging = 2,
  UIDeviceBatteryStateFull = 3,
};

enum UIDeviceOrientation : long {
  UIDeviceOrientationUnknown = 0,
  UIDeviceOrientationPortrait = 1,
  UIDeviceOrientationPortraitUpsideDown = 2,
  UIDeviceOrientationLandscapeLeft = 3,
  UIDeviceOrientationLandscapeRight = 4,
  UIDeviceOrientationFaceUp = 5,
  UIDeviceOrientationFaceDown = 6,
};

class UIDevice : public NSObject {
  NS_CLASS(UIDevice, NSObject)
 public:
  static Ref<UIDevice> currentDevice();

  UIUserInterfaceIdiom userInterfaceIdiom() const;
  // One fixed version for the whole program, so that every version test takes its newest path.
  std::string systemVersion() const { return "9.0"; }
  std::string systemName() const { return "Linux"; }
  // Names the idiom; never the word that marks a simulator.
  std::string model() const;
  std::string localizedModel() const { return model(); }
  std::string name() const { return "Orbitrix " + model(); }
  bool isBatteryMonitoringEnabled() const { return batteryMonitoringEnabled_; }
  void setBatteryMonitoringEnabled(bool enabled) { batteryMonitoringEnabled_ = enabled; }
  // A desktop reports no battery.
  UIDeviceBatteryState batteryState() const { return UIDeviceBatteryStateUnknown; }
  float batteryLevel() const { return -1; }
  UIDeviceOrientation orientation() const;

 private:
  bool batteryMonitoringEnabled_ = false;
};
