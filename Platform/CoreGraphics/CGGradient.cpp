/*
 * Turns raw component arrays or colour objects into stops of a location and RGBA values. Both
 * creators take the caller's locations, clamped to 0 to 1, or spread the colours evenly, then hand
 * the stops to one helper that cleans and orders them before the gradient is allocated.
 */
#include "Platform/CoreGraphics/CGGradient.h"

#include <algorithm>

namespace {
// Three colours land at 0, 0.5 and 1; the test for fewer than two avoids dividing by zero.
CGFloat evenLocation(size_t i, size_t count) { return count < 2 ? 0 : static_cast<CGFloat>(i) / (count - 1); }

CGGradientRef sorted(std::vector<CGGradient::Stop> stops) {
  // Device values only: a NaN location or colour number would otherwise break the sort and the paint.
  for (auto& stop : stops) {
    stop.location = CGColorDeviceComponent(stop.location);
    for (auto& v : stop.rgba) v = CGColorDeviceComponent(v);
  }
  // Stable, so stops sharing a location keep the caller's order and a hard colour edge keeps its
  // direction.
  std::stable_sort(stops.begin(), stops.end(), [](auto& a, auto& b) { return a.location < b.location; });
  return alloc<CGGradient>(std::move(stops));
}
}  // namespace

CGGradientRef CGGradientCreateWithColorComponents(const CGColorSpaceRef& space, const CGFloat* components,
                                                  const CGFloat* locations, size_t count) {
  if (!space || !components || count == 0) return nullptr;
  size_t n = space->numberOfComponents() + 1;
  std::vector<CGGradient::Stop> stops;
  for (size_t i = 0; i < count; ++i) {
    // With three components n is 4, so colour 2 is read from numbers 8 to 11.
    CGColor color(space, std::vector<CGFloat>(components + i * n, components + (i + 1) * n));
    CGGradient::Stop stop{locations ? std::clamp(locations[i], 0.0, 1.0) : evenLocation(i, count), {}};
    color.getRGBA(stop.rgba);
    stops.push_back(stop);
  }
  return sorted(std::move(stops));
}

CGGradientRef CGGradientCreateWithColors(const CGColorSpaceRef&, const std::vector<CGColorRef>& colors,
                                         const CGFloat* locations) {
  if (colors.empty()) return nullptr;
  std::vector<CGGradient::Stop> stops;
  for (size_t i = 0; i < colors.size(); ++i) {
    // One null colour rejects the whole gradient.
    if (!colors[i]) return nullptr;
    CGGradient::Stop stop{locations ? std::clamp(locations[i], 0.0, 1.0) : evenLocation(i, colors.size()), {}};
    colors[i]->getRGBA(stop.rgba);
    stops.push_back(stop);
  }
  return sorted(std::move(stops));
}
