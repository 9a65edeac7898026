/*
 * Builds, compares and describes colours held as a space and a list of numbers ending in alpha:
 * two for grey, four for RGB. The numbers are stored as given, without limiting. The C-style
 * functions wrap these objects and accept null colours, answering null or zero for them.
 */
#include "Platform/CoreGraphics/CGColor.h"

#include <cstdio>
#include <functional>

// Compares the models, not the addresses, because every call to a create function below makes a
// new space object.
bool CGColorSpace::isEqual(const NSObject* other) const {
  auto o = dynamic_cast<const CGColorSpace*>(other);
  return o && o->model_ == model_;
}

CGColorSpaceRef CGColorSpaceCreateDeviceRGB() { return alloc<CGColorSpace>(kCGColorSpaceModelRGB); }
CGColorSpaceRef CGColorSpaceCreateDeviceGray() { return alloc<CGColorSpace>(kCGColorSpaceModelMonochrome); }

CGColor::CGColor(CGColorSpaceRef space, std::vector<CGFloat> componentsWithAlpha)
    : space_(std::move(space)), components_(std::move(componentsWithAlpha)) {}

// A grey of {0.5, 1} answers 0.5, 0.5, 0.5, 1. The list must be as long as the space requires,
// since its length is not checked here.
void CGColor::getRGBA(CGFloat rgba[4]) const {
  if (space_->model() == kCGColorSpaceModelMonochrome) {
    rgba[0] = rgba[1] = rgba[2] = components_[0];
  } else {
    for (int i = 0; i < 3; ++i) rgba[i] = components_[i];
  }
  rgba[3] = alpha();
}

bool CGColor::isEqual(const NSObject* other) const {
  auto o = dynamic_cast<const CGColor*>(other);
  return o && o->space_->isEqual(space_.get()) && o->components_ == components_;
}

// Mixes just what isEqual compares, so equal colours hash alike, as keys of a hashed collection
// must.
std::size_t CGColor::hash() const {
  std::size_t h = space_->hash();
  for (CGFloat c : components_) h = h * 31 + std::hash<CGFloat>()(c);
  return h;
}

std::string CGColor::description() const {
  std::string text = space_->model() == kCGColorSpaceModelRGB ? "<CGColor> [DeviceRGB]" : "<CGColor> [DeviceGray]";
  text += " ( ";
  char buffer[32];
  for (CGFloat c : components_) {
    std::snprintf(buffer, sizeof buffer, "%g ", c);
    text += buffer;
  }
  return text + ")";
}

CGColorRef CGColorCreate(const CGColorSpaceRef& space, const CGFloat* components) {
  if (!space || !components) return nullptr;
  // The extra one takes in alpha: the caller's array must hold four numbers for RGB and two for
  // grey.
  return alloc<CGColor>(space, std::vector<CGFloat>(components, components + space->numberOfComponents() + 1));
}

CGColorRef CGColorCreateGenericRGB(CGFloat r, CGFloat g, CGFloat b, CGFloat a) {
  return alloc<CGColor>(CGColorSpaceCreateDeviceRGB(), std::vector<CGFloat>{r, g, b, a});
}

CGColorRef CGColorCreateGenericGray(CGFloat white, CGFloat a) {
  return alloc<CGColor>(CGColorSpaceCreateDeviceGray(), std::vector<CGFloat>{white, a});
}

CGColorRef CGColorCreateCopyWithAlpha(const CGColorRef& color, CGFloat alpha) {
  if (!color) return nullptr;
  // This is a copy of the list, so the original colour, which others may hold, keeps its alpha.
  auto components = color->components();
  components.back() = alpha;
  return alloc<CGColor>(color->colorSpace(), std::move(components));
}

bool CGColorEqualToColor(const CGColorRef& a, const CGColorRef& b) {
  // Two null colours count as equal, a null and a real one do not.
  if (!a || !b) return a == b;
  return a->isEqual(b.get());
}

// The pointer leads into the colour's own list and is good only while that colour lives.
const CGFloat* CGColorGetComponents(const CGColorRef& color) { return color ? color->components().data() : nullptr; }
size_t CGColorGetNumberOfComponents(const CGColorRef& color) { return color ? color->components().size() : 0; }
CGFloat CGColorGetAlpha(const CGColorRef& color) { return color ? color->alpha() : 0; }
CGColorSpaceRef CGColorGetColorSpace(const CGColorRef& color) { return color ? color->colorSpace() : nullptr; }
