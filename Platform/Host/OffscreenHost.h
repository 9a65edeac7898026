#pragma once
// Runs the application with no window: tests and scripts tap, drag, pinch and type, run the main
// run loop until it is idle or for a time, and take snapshots of the screen.

#include <memory>
#include <string>

#include "Platform/CoreGraphics/CGImage.h"
#include "Platform/Host/HostApplication.h"
#include "Platform/Host/HostDevice.h"
#include "Platform/Host/HostPointer.h"
#include "Platform/Host/HostScreenBuffer.h"

class OffscreenHost {
 public:
  // Sets the device, launches the application, makes it active and runs the loop until idle.
  // A device whose screen cannot be made falls back to phone375 at scale 1.
  OffscreenHost(std::shared_ptr<HostApplication> application, const HostDeviceConfiguration& device);
  // Terminates the application when that has not happened yet.
  ~OffscreenHost();
  OffscreenHost(const OffscreenHost&) = delete;
  OffscreenHost& operator=(const OffscreenHost&) = delete;

  HostApplication& application() { return *application_; }
  CGSize screenSize() const { return device_.screenSize(); }

  // Each input is delivered and then the loop runs until idle.
  void tap(CGPoint point);
  void press(CGPoint point);
  void moveTo(CGPoint point);
  void release(CGPoint point);
  // A press at from, steps moves along the line, a release at to.
  void drag(CGPoint from, CGPoint to, int steps = 8);
  // Two fingers about the screen's centre, from one distance apart to another.
  void pinch(CGFloat fromDistance, CGFloat toDistance, int steps = 8);
  void pressKey(const HostKeyPress& key);
  void typeText(const std::string& text);
  void sendLifecycleEvent(HostLifecycleEvent event);
  void enterBackground();
  void becomeActive();
  void terminate();

  // Answers whether the loop became idle within the real-time limit.
  bool runUntilIdle(double realTimeLimit = 10);
  void runFor(double seconds);

  // The screen as it is now, drawn first where it changed.
  CGImageRef snapshot();
  bool writeSnapshotPNG(const std::string& path);

 private:
  double now() const;

  std::shared_ptr<HostApplication> application_;
  HostDeviceConfiguration device_;
  std::unique_ptr<HostScreenBuffer> buffer_;
  std::unique_ptr<HostPointer> pointer_;
  bool terminated_ = false;
};
