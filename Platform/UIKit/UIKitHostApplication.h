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
  // Typed text, backspace and return go to the first responder when it takes key input.
  void handleKeyPress(const HostKeyPress& key) override;
  void handleLifecycleEvent(HostLifecycleEvent event) override;
  bool needsDisplay() override;
  CGRect renderIntoSurface(cairo_surface_t* surface, CGFloat scale, bool everything) override;

 private:
  std::function<Ref<UIApplicationDelegate>()> makeDelegate_;
};
