#include "Platform/Host/HostApplication.h"

#include <cairo.h>

#include "Platform/Host/HostDevice.h"

namespace {
HostApplicationFactory& factory() {
  static HostApplicationFactory f;
  return f;
}
}  // namespace

void HostRegisterApplicationFactory(HostApplicationFactory f) { factory() = std::move(f); }

std::shared_ptr<HostApplication> HostMakeApplication() {
  if (factory()) {
    if (auto app = factory()()) return app;
  }
  return std::make_shared<BlankHostApplication>();
}

CGRect BlankHostApplication::renderIntoSurface(cairo_surface_t* surface, CGFloat, bool everything) {
  if (drawn_ && !everything) return CGRectNull;
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_paint(cr);
  cairo_destroy(cr);
  drawn_ = true;
  CGSize s = HostCurrentDevice().screenSize();
  return CGRectMake(0, 0, s.width, s.height);
}
