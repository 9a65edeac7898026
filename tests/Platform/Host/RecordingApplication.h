/*
 * Gives host tests a readable trace in place of a real application. Callbacks that receive
 * something append one string to log in arrival order, so a test can compare whole sequences;
 * touches also keeps the raw events. Drawing is not logged but counted in renders. needsDisplay
 * and renderIntoSurface share dirty, which starts true and is cleared by a render.
 */
#pragma once
// A host application that writes down what it is sent and paints its screen one colour.

#include <cairo.h>

#include <cstdio>
#include <string>
#include <vector>

#include "Platform/Host/HostApplication.h"

class RecordingApplication : public HostApplication {
 public:
  std::vector<std::string> log;
  std::vector<HostTouchEvent> touches;
  double red = 0, green = 0.5, blue = 1;
  bool dirty = true;
  int renders = 0;

  void launch() override { log.push_back("launch"); }
  void handleTouches(const HostTouchEvent& event) override {
    touches.push_back(event);
    // Indexed by the enum's numeric value, so this order must match the phase enumerators.
    static const char* phases[] = {"began", "moved", "ended", "cancelled"};
    std::string entry = phases[static_cast<int>(event.phase)];
    for (const auto& t : event.touches) {
      char text[96];
      // %g drops trailing zeros: identifier 1 at (50.0, 100.0), tapped once, becomes "
      // #1(50,100)x1".
      std::snprintf(text, sizeof text, " #%ld(%g,%g)x%d", t.identifier, t.location.x, t.location.y, t.tapCount);
      entry += text;
    }
    log.push_back(entry);
  }
  bool handleKeyPress(const HostKeyPress& key) override {
    std::string entry =
        key.key == HostKey::text ? "text " + key.text : "key " + std::to_string(static_cast<int>(key.key));
    if (key.key == HostKey::parameter) entry += " " + key.text;
    log.push_back(entry);
    return true;
  }
  bool handleShake() override {
    log.push_back("shake");
    return true;
  }
  void handleLifecycleEvent(HostLifecycleEvent event) override {
    static const char* names[] = {"didBecomeActive", "willResignActive", "didEnterBackground", "willEnterForeground",
                                  "willTerminate"};
    log.push_back(names[static_cast<int>(event)]);
  }
  bool needsDisplay() override { return dirty; }
  CGRect renderIntoSurface(cairo_surface_t* surface, CGFloat scale, bool everything) override {
    ++renders;
    // No further frame is requested until a test sets this again.
    dirty = false;
    cairo_t* cr = cairo_create(surface);
    cairo_set_source_rgb(cr, red, green, blue);
    cairo_paint(cr);
    cairo_destroy(cr);
    // Pixels divided by scale give points: 640 pixels at scale 2 are 320.
    return everything ? CGRectMake(0, 0, cairo_image_surface_get_width(surface) / scale,
                                   cairo_image_surface_get_height(surface) / scale)
                      : CGRectMake(0, 0, 10, 10);
  }
};
