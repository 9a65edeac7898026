#pragma once
// The screen's pixels, kept between frames, which the application draws into: both hosts hold
// one. Its size is the device's screen in points times the scale.

#include <memory>

#include "Platform/CoreGraphics/CGImage.h"
#include "Platform/Host/HostApplication.h"
#include "Platform/Host/HostDevice.h"

class HostScreenBuffer {
 public:
  // nullptr when the pixels cannot be had (a scale that makes the screen too large).
  static std::unique_ptr<HostScreenBuffer> create(const HostDeviceConfiguration& device);
  ~HostScreenBuffer();
  HostScreenBuffer(const HostScreenBuffer&) = delete;
  HostScreenBuffer& operator=(const HostScreenBuffer&) = delete;

  // Lets the application draw what changed (everything the first time); answers the pixels
  // drawn, empty for none.
  CGRect render(HostApplication& application);
  // Makes the next render draw everything.
  void invalidate() { drawnOnce_ = false; }
  cairo_surface_t* surface() const { return surface_; }
  int pixelWidth() const;
  int pixelHeight() const;
  CGFloat scale() const { return scale_; }
  CGImageRef snapshot() const;

 private:
  HostScreenBuffer(cairo_surface_t* surface, CGFloat scale) : surface_(surface), scale_(scale) {}
  cairo_surface_t* surface_;
  CGFloat scale_;
  bool drawnOnce_ = false;
};
