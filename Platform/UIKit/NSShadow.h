#pragma once
// A text shadow, as attribute dictionaries carry it: an offset, a blur radius and a colour.

#include "Platform/CoreGraphics/CGGeometry.h"

class UIColor;

class NSShadow : public NSObject {
  NS_CLASS(NSShadow, NSObject)
 public:
  // The platform's default offset is (0, −3): up, in its flipped text space.
  CGSize shadowOffset() const { return offset_; }
  void setShadowOffset(CGSize offset) { offset_ = offset; }
  CGFloat shadowBlurRadius() const { return blurRadius_; }
  void setShadowBlurRadius(CGFloat radius) { blurRadius_ = radius; }
  // nullptr is the default: black at a third of full alpha when drawn.
  Ref<UIColor> shadowColor() const { return color_; }
  void setShadowColor(const Ref<UIColor>& color) { color_ = color; }

  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  bool isEqual(const NSObject* other) const override;

 private:
  CGSize offset_{0, -3};
  CGFloat blurRadius_ = 0;
  Ref<UIColor> color_;
};
