#pragma once
// Colours of the drawing layer: a colour space (only device RGB and device grey exist here) and an
// immutable colour made of its components and alpha. A colour is an object so that attribute
// dictionaries can hold it.

#include <cstddef>
#include <string>
#include <vector>

#include "Platform/Foundation/NSObject.h"

enum CGColorSpaceModel { kCGColorSpaceModelMonochrome = 0, kCGColorSpaceModelRGB = 1 };

class CGColorSpace : public NSObject {
  NS_CLASS(CGColorSpace, NSObject)
 public:
  explicit CGColorSpace(CGColorSpaceModel model = kCGColorSpaceModelRGB) : model_(model) {}
  CGColorSpaceModel model() const { return model_; }
  // Components per colour, alpha excluded.
  size_t numberOfComponents() const { return model_ == kCGColorSpaceModelRGB ? 3 : 1; }
  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override { return static_cast<std::size_t>(model_); }

 private:
  CGColorSpaceModel model_;
};
using CGColorSpaceRef = Ref<CGColorSpace>;

CGColorSpaceRef CGColorSpaceCreateDeviceRGB();
CGColorSpaceRef CGColorSpaceCreateDeviceGray();
inline CGColorSpaceModel CGColorSpaceGetModel(const CGColorSpaceRef& s) {
  return s ? s->model() : kCGColorSpaceModelRGB;
}
inline size_t CGColorSpaceGetNumberOfComponents(const CGColorSpaceRef& s) { return s ? s->numberOfComponents() : 0; }

class CGColor : public NSObject {
  NS_CLASS(CGColor, NSObject)
 public:
  CGColor() = default;
  CGColor(CGColorSpaceRef space, std::vector<CGFloat> componentsWithAlpha);
  const CGColorSpaceRef& colorSpace() const { return space_; }
  // The colour's components followed by its alpha.
  const std::vector<CGFloat>& components() const { return components_; }
  CGFloat alpha() const { return components_.empty() ? 1 : components_.back(); }
  // Red, green, blue and alpha, a grey colour answering its level three times.
  void getRGBA(CGFloat rgba[4]) const;

  bool isEqual(const NSObject* other) const override;
  std::size_t hash() const override;
  std::string description() const override;
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override { return std::const_pointer_cast<NSObject>(self<NSObject>()); }

 private:
  CGColorSpaceRef space_ = CGColorSpaceCreateDeviceRGB();
  std::vector<CGFloat> components_{0, 0, 0, 1};
};
using CGColorRef = Ref<CGColor>;

// components holds the space's components then alpha; nullptr without a space or components.
CGColorRef CGColorCreate(const CGColorSpaceRef& space, const CGFloat* components);
CGColorRef CGColorCreateGenericRGB(CGFloat r, CGFloat g, CGFloat b, CGFloat a);
CGColorRef CGColorCreateGenericGray(CGFloat white, CGFloat a);
CGColorRef CGColorCreateCopyWithAlpha(const CGColorRef& color, CGFloat alpha);
bool CGColorEqualToColor(const CGColorRef& a, const CGColorRef& b);
// The components then alpha; nullptr for no colour.
const CGFloat* CGColorGetComponents(const CGColorRef& color);
size_t CGColorGetNumberOfComponents(const CGColorRef& color);
CGFloat CGColorGetAlpha(const CGColorRef& color);
CGColorSpaceRef CGColorGetColorSpace(const CGColorRef& color);

// What the device can show of a colour number: colours keep whatever numbers they were given, and
// only painting limits them to 0...1, with NaN (which has no place in that range) as 0.
inline CGFloat CGColorDeviceComponent(CGFloat v) { return v > 0 ? (v < 1 ? v : 1) : 0; }
