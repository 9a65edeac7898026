/*
 * Keeps one process-wide stack of drawing contexts whose last entry is the current one. Contexts
 * pushed from outside and bitmap contexts made here share that stack, and a flag on each entry
 * tells them apart. A caller begins an image context, draws, takes the image and then ends it,
 * because ending drops the entry that the image is read from.
 */
#include "Platform/UIKit/UIGraphics.h"

#include <cmath>
#include <vector>

#include "Platform/Host/HostDevice.h"
#include "Platform/UIKit/UIImage.h"

namespace {
struct Entry {
  CGContextRef context;
  bool isImageContext = false;
  CGFloat scale = 1;
};
// Drawing happens on the main thread only, so one stack serves.
std::vector<Entry>& stack() {
  static std::vector<Entry> entries;
  return entries;
}
}  // namespace

CGContextRef UIGraphicsGetCurrentContext() { return stack().empty() ? nullptr : stack().back().context; }

void UIGraphicsPushContext(const CGContextRef& context) {
  if (context) stack().push_back({context, false, 1});
}

void UIGraphicsPopContext() {
  if (!stack().empty()) stack().pop_back();
}

void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale) {
  // The negated test also catches NaN, which then falls back to the screen's scale.
  if (!(scale > 0) || !std::isfinite(scale)) scale = HostCurrentDevice().scale;
  if (!(size.width > 0) || !(size.height > 0) || !std::isfinite(size.width) || !std::isfinite(size.height)) return;
  // Part pixels round up: 10.2 points at scale 2 is 20.4, so the bitmap gets 21 pixels.
  double w = std::ceil(size.width * scale), h = std::ceil(size.height * scale);
  if (w > 32767 || h > 32767) return;
  auto context = CGBitmapContextCreate(nullptr, static_cast<size_t>(w), static_cast<size_t>(h), 8, 0,
                                       CGColorSpaceCreateDeviceRGB(), kCGImageAlphaPremultipliedFirst);
  if (!context) return;
  if (opaque) {
    // The fill comes before the scaling below, so its rectangle is in pixels.
    CGContextSetRGBFillColor(context, 0, 0, 0, 1);
    CGContextFillRect(context, CGRectMake(0, 0, w, h));
  }
  CGContextScaleCTM(context, scale, scale);
  stack().push_back({context, true, scale});
}

void UIGraphicsBeginImageContext(CGSize size) { UIGraphicsBeginImageContextWithOptions(size, false, 1); }

Ref<UIImage> UIGraphicsGetImageFromCurrentImageContext() {
  if (stack().empty() || !stack().back().isImageContext) return nullptr;
  const Entry& top = stack().back();
  return UIImage::imageWithCGImageScale(CGBitmapContextCreateImage(top.context), top.scale);
}

void UIGraphicsEndImageContext() {
  if (!stack().empty() && stack().back().isImageContext) stack().pop_back();
}
