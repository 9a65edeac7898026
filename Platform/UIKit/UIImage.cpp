#include "Platform/UIKit/UIImage.h"

#include <cmath>

#include "Platform/UIKit/UIGraphics.h"

Ref<UIImage> UIImage::initWithCGImageScale(const CGImageRef& image, CGFloat scale) {
  if (!image) return nullptr;
  image_ = image;
  scale_ = scale > 0 && std::isfinite(scale) ? scale : 1;
  return self<UIImage>();
}

Ref<UIImage> UIImage::imageWithCGImage(const CGImageRef& image) { return imageWithCGImageScale(image, 1); }
Ref<UIImage> UIImage::imageWithCGImageScale(const CGImageRef& image, CGFloat scale) {
  return alloc<UIImage>()->initWithCGImageScale(image, scale);
}

CGSize UIImage::size() const {
  if (!image_) return CGSizeZero;
  return CGSizeMake(image_->width() / scale_, image_->height() / scale_);
}

void UIImage::drawAtPoint(CGPoint point) const {
  CGSize s = size();
  drawInRect(CGRectMake(point.x, point.y, s.width, s.height));
}

void UIImage::drawInRect(CGRect rect) const { CGContextDrawImage(UIGraphicsGetCurrentContext(), rect, image_); }
