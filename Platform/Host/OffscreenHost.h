#pragma once
// Runs the application with no window: tests and scripts tap, drag, pinch and type, run the main
// run loop until it is idle or for a time, and take snapshots of the screen.

#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  // Two fingers about the screen's centre, from one distance apart to another, on a line turned
  // that many degrees from the horizontal (counter-clockwise as seen on the screen).
  void pinch(CGFloat fromDistance, CGFloat toDistance, int steps = 8, CGFloat degrees = 0);
  // Two taps at one point with no time passing between them, so that they always count as one
  // double tap.
  void doubleTap(CGPoint point);
  // Answers whether the application took the key (see HostApplication::handleKeyPress).
  bool pressKey(const HostKeyPress& key);
  void typeText(const std::string& text);
  // Shakes the device; answers whether a first responder heard it.
  bool shake();
  // Turns the device where the front screen allows it; answers whether it turned.
  bool rotate(bool landscape);

  // Reading and driving the screen by what it shows; each answers false with the reason in why.
  std::vector<HostViewRecord> visibleViews();
  std::string dumpViews();
  // Taps the front-most view that shows exactly the text, or with an index the index-th such view
  // (from 0, in dump order).
  bool tapText(const std::string& text, std::optional<size_t> index = std::nullopt, std::string* why = nullptr);
  // Presses the view tapText would tap, runs the loop for that long, and releases it.
  bool holdText(const std::string& text, double seconds, std::string* why = nullptr);
  bool expectText(const std::string& text, std::string* why = nullptr);
  bool tapIdentifier(const std::string& identifier, std::string* why = nullptr);
  bool openScreen(const std::string& className, std::string* why = nullptr);
  // A user's spin of a wheel of the front-most picker onto the first row showing the text, or of
  // the front-most date picker onto a day.
  bool pick(long wheel, const std::string& text, std::string* why = nullptr);
  bool pickDate(long year, long month, long day, std::string* why = nullptr);
  void sendLifecycleEvent(HostLifecycleEvent event);
  void enterBackground();
  void becomeActive();
  void terminate();

  // Answers whether the loop became idle within the real-time limit.
  bool runUntilIdle(double realTimeLimit = 10);
  void runFor(double seconds);

  // Draws what waits to be drawn, as a display pass of a window host would; answers whether
  // anything was drawn.
  bool drawPending();
  // The screen as it is now, drawn first where it changed.
  CGImageRef snapshot();
  bool writeSnapshotPNG(const std::string& path);

 private:
  double now() const;
  // The view that shows the text, as tapText chooses it.
  std::optional<HostViewRecord> viewShowingText(const std::string& text, std::optional<size_t> index, std::string* why);

  std::shared_ptr<HostApplication> application_;
  HostDeviceConfiguration device_;
  std::unique_ptr<HostScreenBuffer> buffer_;
  std::unique_ptr<HostPointer> pointer_;
  bool terminated_ = false;
};
