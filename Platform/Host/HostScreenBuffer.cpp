/*
 * Owns a cairo image surface that lives across frames. Creation checks the pixel size first, and
 * each render passes the surface to the application, then converts the area drawn from points to
 * whole pixels.
 */
#include "Platform/Host/HostScreenBuffer.h"

#include <cairo.h>

#include <cmath>

std::unique_ptr<HostScreenBuffer> HostScreenBuffer::create(const HostDeviceConfiguration& device) {
  CGSize points = device.screenSize();
  double w = std::ceil(points.width * device.scale), h = std::ceil(points.height * device.scale);
  // Written as negated comparisons so that NaN is refused too, and tested before the conversion to
  // int, which needs values in range.
  if (!(device.scale > 0) || !(w >= 1 && h >= 1 && w <= 16384 && h <= 16384)) return nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, int(w), int(h));
  if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    // Cairo reports failure through an error surface, not a null pointer, so it is still released
    // here.
    cairo_surface_destroy(surface);
    return nullptr;
  }
  return std::unique_ptr<HostScreenBuffer>(new HostScreenBuffer(surface, device.scale));
}

HostScreenBuffer::~HostScreenBuffer() { cairo_surface_destroy(surface_); }

int HostScreenBuffer::pixelWidth() const { return cairo_image_surface_get_width(surface_); }
int HostScreenBuffer::pixelHeight() const { return cairo_image_surface_get_height(surface_); }

CGRect HostScreenBuffer::render(HostApplication& application) {
  bool everything = !drawnOnce_;
  if (!everything && !application.needsDisplay()) return CGRectNull;
  CGRect drawn = application.renderIntoSurface(surface_, scale_, everything);
  drawnOnce_ = true;
  cairo_surface_flush(surface_);
  if (CGRectIsNull(drawn) || CGRectIsEmpty(drawn)) return CGRectNull;
  // Rounds outwards so that partly covered pixels count: at scale 2, x 10.25 with width 5 spans
  // 20.5 to 30.5 and becomes 20 to 31. The intersection then keeps it on the surface.
  CGRect pixels = CGRectIntegral(CGRectMake(drawn.origin.x * scale_, drawn.origin.y * scale_, drawn.size.width * scale_,
                                            drawn.size.height * scale_));
  return CGRectIntersection(pixels, CGRectMake(0, 0, pixelWidth(), pixelHeight()));
}

CGImageRef HostScreenBuffer::snapshot() const { return CGImageCreateFromCairoSurface(surface_); }
