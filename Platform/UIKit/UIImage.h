#pragma once
// Images of the UI kit: a bitmap with the scale it was made for, so that its size is in points.

#include "Platform/CoreGraphics/CGImage.h"

class UIImage : public NSObject {
  NS_CLASS(UIImage, NSObject)
  Ref<UIImage> initWithCGImageScale(const CGImageRef& image, CGFloat scale);
  static Ref<UIImage> imageWithCGImage(const CGImageRef& image);
  static Ref<UIImage> imageWithCGImageScale(const CGImageRef& image, CGFloat scale);

  CGImageRef CGImage() const { return image_; }
  CGFloat scale() const { return scale_; }
  // In points: the bitmap's pixels divided by the scale.
  CGSize size() const;

  // Draws into the current context, the image's size at point, or stretched over rect.
  void drawAtPoint(CGPoint point) const;
  void drawInRect(CGRect rect) const;

 private:
  CGImageRef image_;
  CGFloat scale_ = 1;
};
