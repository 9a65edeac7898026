#pragma once
// Colour gradients: colours at locations from 0 to 1, drawn by a context as linear or radial fills.

#include <vector>

#include "Platform/CoreGraphics/CGColor.h"

class CGGradient : public NSObject {
  NS_CLASS(CGGradient, NSObject)
 public:
  struct Stop {
    CGFloat location;
    CGFloat rgba[4];
  };
  CGGradient() = default;
  explicit CGGradient(std::vector<Stop> stops) : stops_(std::move(stops)) {}
  const std::vector<Stop>& stops() const { return stops_; }

 private:
  std::vector<Stop> stops_;
};
using CGGradientRef = Ref<CGGradient>;

// components holds count colours of the space's components plus alpha; locations, when given,
// count numbers from 0 to 1, else the colours are spread evenly. nullptr for no space, no
// components or no colours.
CGGradientRef CGGradientCreateWithColorComponents(const CGColorSpaceRef& space, const CGFloat* components,
                                                  const CGFloat* locations, size_t count);
CGGradientRef CGGradientCreateWithColors(const CGColorSpaceRef& space, const std::vector<CGColorRef>& colors,
                                         const CGFloat* locations);
