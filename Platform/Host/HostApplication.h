#pragma once
// The one interface between a host (the SDL window, or the offscreen host of tests and scripts)
// and the application it runs. The application layer implements it; the hosts feed it input and
// lifecycle events and ask it to draw. Locations are in points, the origin at the screen's top
// left; the screen is HostCurrentDevice()'s, set before launch.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"

typedef struct _cairo_surface cairo_surface_t;

enum class HostTouchPhase { began, moved, ended, cancelled };

struct HostTouch {
  long identifier = 0;  // the same for the whole life of one touch
  CGPoint location;
  int tapCount = 1;  // taps in quick succession at one place count up
};

// One change of the touches on the screen: a single finger, or both fingers of a pinch (which
// begin, move and end together).
struct HostTouchEvent {
  HostTouchPhase phase = HostTouchPhase::began;
  std::vector<HostTouch> touches;
  double timestamp = 0;  // seconds on the run loop's clock
};

// text: characters typed; parameter: one key of the application's own keyboard named by its
// parameter text (scripts press calculator keys this way); the rest are the keyboard's keys.
enum class HostKey { text, enter, backspace, deleteForward, escape, tab, left, right, up, down, parameter };

struct HostKeyPress {
  HostKey key = HostKey::text;
  std::string text;  // for text and parameter
};

enum class HostLifecycleEvent {
  didBecomeActive,
  willResignActive,
  didEnterBackground,
  willEnterForeground,
  willTerminate,
};

class HostApplication {
 public:
  virtual ~HostApplication() = default;
  // Once, before any event: the device is set and the main run loop is ready. The host sends
  // didBecomeActive right after.
  virtual void launch() = 0;
  virtual void handleTouches(const HostTouchEvent& event) = 0;
  virtual void handleKeyPress(const HostKeyPress&) {}
  virtual void handleLifecycleEvent(HostLifecycleEvent) {}
  // Whether part of the screen must be drawn again.
  virtual bool needsDisplay() = 0;
  // Draws into the surface (a bitmap of the whole screen at scale pixels per point, holding what
  // was drawn before): what changed, or everything when asked. Answers the part drawn, in points;
  // CGRectNull when nothing was.
  virtual CGRect renderIntoSurface(cairo_surface_t* surface, CGFloat scale, bool everything) = 0;
};

// The application the hosts run: the one made by the registered factory (the application layer
// registers one at start-up), else a blank screen.
using HostApplicationFactory = std::function<std::shared_ptr<HostApplication>()>;
void HostRegisterApplicationFactory(HostApplicationFactory factory);
std::shared_ptr<HostApplication> HostMakeApplication();

// A white screen that takes every event and does nothing with it.
class BlankHostApplication : public HostApplication {
 public:
  void launch() override {}
  void handleTouches(const HostTouchEvent&) override {}
  bool needsDisplay() override { return !drawn_; }
  CGRect renderIntoSurface(cairo_surface_t* surface, CGFloat scale, bool everything) override;

 private:
  bool drawn_ = false;
};
