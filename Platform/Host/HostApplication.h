#pragma once
// The one interface between a host (the SDL window, or the offscreen host of tests and scripts)
// and the application it runs. The application layer implements it; the hosts feed it input and
// lifecycle events and ask it to draw. Locations are in points, the origin at the screen's top
// left; the screen is HostCurrentDevice()'s, set before launch.

#include <functional>
#include <memory>
#include <optional>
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

// One visible view as scripts read the screen (HostScript's dump-views and the commands that find
// views by their text): views are listed depth first, back to front.
struct HostViewRecord {
  int depth = 0;  // 0 at the window
  std::string className;
  CGRect frame;            // in screen points
  CGRect visibleFrame;     // the part of the frame on the screen, inside its window and every clipping ancestor
  std::string kind = "-";  // label, button, key, field, switch, segments, slider, wheel, date, accessory, image
  std::string text;
  std::string colour = "-";  // the text's colour as #RRGGBBAA
  std::string identifier = "-";
  // For a key of the application's own keyboards: the parameter text its next press sends.
  std::optional<std::string> parameterText;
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
  // Answers whether something took the key: a parameter key needs a visible key of that parameter
  // text, the others a first responder that takes typing.
  virtual bool handleKeyPress(const HostKeyPress&) { return false; }
  virtual void handleLifecycleEvent(HostLifecycleEvent) {}
  // The device was shaken. Answers whether something was there to hear it.
  virtual bool handleShake() { return false; }
  // Turns the device when the front screen allows the orientation: the application hears of the
  // turn before and after turnScreen, which changes the device's screen. Answers whether it turned.
  virtual bool handleRotation(bool /*landscape*/, const std::function<void()>& /*turnScreen*/) { return false; }
  // The visible views, laid out first.
  virtual std::vector<HostViewRecord> visibleViews() { return {}; }
  // Makes the screen of that class and shows it as a catalogue entry would; false, with the reason
  // in why, when it cannot.
  virtual bool openScreen(const std::string& /*className*/, std::string* why) {
    if (why) *why = "this application has no screens to open";
    return false;
  }
  // Brings a wheel (from 0) of the front-most visible picker to rest on the first row that shows
  // the text, as a user's spin does; false, with the reason in why, when there is no such row.
  virtual bool pickRow(long /*wheel*/, const std::string& /*text*/, std::string* why) {
    if (why) *why = "this application has no pickers";
    return false;
  }
  // The same for the front-most visible date picker and a calendar day.
  virtual bool pickDate(long /*year*/, long /*month*/, long /*day*/, std::string* why) {
    if (why) *why = "this application has no date pickers";
    return false;
  }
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

// What the hosts do for the application: hand an address to the desktop's opener. Only http, https
// and mailto addresses are handed on; the window host installs an opener (SDL's, which starts the
// desktop's handler without a shell), the offscreen host none, so there nothing opens. Answers
// whether the host handed the address on.
namespace HostServices {
using URLOpener = std::function<bool(const std::string& url)>;
bool openURL(const std::string& url);
// An empty function removes the opener. Answers the previous one.
URLOpener setURLOpener(URLOpener opener);

// Whether the screen may dim and the machine sleep. The application says no while its idle timer is
// disabled; the window host then keeps the desktop's screen saver off, offscreen nothing changes.
using ScreenSaverSwitch = std::function<void(bool allowed)>;
void setScreenSaverAllowed(bool allowed);
// An empty function removes the switch. Answers the previous one.
ScreenSaverSwitch setScreenSaverSwitch(ScreenSaverSwitch screenSaverSwitch);
}  // namespace HostServices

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
