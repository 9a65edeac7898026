/*
 * Connects the hosts and the application through three replaceable functions: the application
 * factory, the address opener and the screen saver switch. Each lives in a function-local static
 * and may be empty, in which case a blank application is made, no address opens and the switch
 * request is ignored.
 */
#include "Platform/Host/HostApplication.h"

#include <cairo.h>

#include <cctype>
#include <utility>

#include "Platform/Host/HostDevice.h"

namespace {
HostApplicationFactory& factory() {
  // Built on first use, so a registration made during another file's static initialisation finds
  // it ready.
  static HostApplicationFactory f;
  return f;
}

HostServices::URLOpener& urlOpener() {
  static HostServices::URLOpener opener;
  return opener;
}

HostServices::ScreenSaverSwitch& screenSaverSwitch() {
  static HostServices::ScreenSaverSwitch screenSaver;
  return screenSaver;
}

bool isOpenableScheme(const std::string& url) {
  const auto colon = url.find(':');
  if (colon == std::string::npos) return false;
  std::string scheme = url.substr(0, colon);
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme == "mailto") return colon + 1 < url.size();
  return (scheme == "http" || scheme == "https") && url.compare(colon, 3, "://") == 0 && url.size() > colon + 3;
}
}  // namespace

namespace HostServices {

bool openURL(const std::string& url) {
  if (!isOpenableScheme(url)) return false;
  // Read as unsigned, since a signed char would make UTF-8 bytes negative and refuse them as
  // control characters.
  for (unsigned char c : url) {
    if (c < 0x20 || c == 0x7F) return false;  // no control characters reach the desktop's opener
  }
  const auto& opener = urlOpener();
  return opener && opener(url);
}

URLOpener setURLOpener(URLOpener opener) { return std::exchange(urlOpener(), std::move(opener)); }

void setScreenSaverAllowed(bool allowed) {
  if (const auto& screenSaver = screenSaverSwitch()) screenSaver(allowed);
}

ScreenSaverSwitch setScreenSaverSwitch(ScreenSaverSwitch screenSaver) {
  return std::exchange(screenSaverSwitch(), std::move(screenSaver));
}

}  // namespace HostServices

void HostRegisterApplicationFactory(HostApplicationFactory f) { factory() = std::move(f); }

std::shared_ptr<HostApplication> HostMakeApplication() {
  if (factory()) {
    // A factory may answer null; the blank application then stands in, so the caller always gets
    // one.
    if (auto app = factory()()) return app;
  }
  return std::make_shared<BlankHostApplication>();
}

CGRect BlankHostApplication::renderIntoSurface(cairo_surface_t* surface, CGFloat, bool everything) {
  // Once painted, the white screen never changes, so only a full redraw paints it again.
  if (drawn_ && !everything) return CGRectNull;
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  drawn_ = true;
  CGSize s = HostCurrentDevice().screenSize();
  return CGRectMake(0, 0, s.width, s.height);
}
