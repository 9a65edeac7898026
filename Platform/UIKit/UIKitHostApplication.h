#pragma once
// The UI kit as the application a host runs: host touches go to the key window, lifecycle events
// to the shared application and its delegate, and drawing renders the windows' changed areas.

#include <functional>

#include "Platform/Host/HostApplication.h"
#include "Platform/UIKit/UIApplication.h"

class UIKitHostApplication : public HostApplication {
 public:
  // The delegate is made at launch, when the device is known.
  explicit UIKitHostApplication(std::function<Ref<UIApplicationDelegate>()> makeDelegate);

  void launch() override;
  void handleTouches(const HostTouchEvent& event) override;
  // A parameter key taps the first visible key of that parameter text (touch down and up at the
  // centre of its visible part, through the key window); typed text, backspace and return go to
  // the first responder when it takes typing (UIKeyInput).
  bool handleKeyPress(const HostKeyPress& key) override;
  void handleLifecycleEvent(HostLifecycleEvent event) override;
  // A shake's motion event (began, then ended) to the first responder, which passes on what it
  // does not handle; false when there is no first responder.
  bool handleShake() override;
  // Where the key window's root screen and the application allow the orientation: the status bar
  // turns, the root screen hears willRotate, the screen and the windows take the new size, then
  // willAnimateRotation and didRotate follow.
  bool handleRotation(bool landscape, const std::function<void()>& turnScreen) override;
  std::vector<HostViewRecord> visibleViews() override;
  // The class made by name with its initialiser for screens made by name (initByName), pushed
  // with animation on the selected tab's navigation controller (or the root one).
  bool openScreen(const std::string& className, std::string* why) override;
  // The front-most visible picker that is not a date picker's own wheels.
  bool pickRow(long wheel, const std::string& text, std::string* why) override;
  bool pickDate(long year, long month, long day, std::string* why) override;
  bool needsDisplay() override;
  CGRect renderIntoSurface(cairo_surface_t* surface, CGFloat scale, bool everything) override;

 private:
  std::function<Ref<UIApplicationDelegate>()> makeDelegate_;
  // Touches of pressed keys, numbered apart from the host pointer's.
  long nextKeyTouch_ = 1L << 40;
};
