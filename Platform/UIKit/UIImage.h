#pragma once
// Images of the UI kit: a bitmap with the scale it was made for, so that its size is in points.
// Loaded from PNG or JPEG, or from SVG drawn at the screen's scale. A resizable image keeps its caps
// (the insets) at their size and fills the middle by tiling or stretching when drawn larger.

#include <string>
#include <string_view>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/CoreGraphics/CGImage.h"
#include "Platform/UIKit/UIGeometry.h"

enum UIImageResizingMode : NSInteger { UIImageResizingModeTile = 0, UIImageResizingModeStretch = 1 };

// How bars draw the image: automatic (the bar decides; tab bars tint it), always in its own colours,
// or always as a mask in the tint colour.
enum UIImageRenderingMode : NSInteger {
  UIImageRenderingModeAutomatic = 0,
  UIImageRenderingModeAlwaysOriginal = 1,
  UIImageRenderingModeAlwaysTemplate = 2,
};

class NSBundle;

class UIImage : public NSObject {
  NS_CLASS(UIImage, NSObject)
  Ref<UIImage> initWithCGImageScale(const CGImageRef& image, CGFloat scale);
  // PNG, JPEG or SVG by content; a name ending in "@2x" or "@3x" (before its extension) gives the scale.
  Ref<UIImage> initWithContentsOfFile(const std::string& path);
  static Ref<UIImage> imageWithCGImage(const CGImageRef& image);
  static Ref<UIImage> imageWithCGImageScale(const CGImageRef& image, CGFloat scale);
  static Ref<UIImage> imageWithContentsOfFile(const std::string& path);
  // PNG, JPEG or SVG bytes; an SVG is drawn at the scale given (0: the screen's).
  static Ref<UIImage> imageWithDataScale(std::string_view bytes, CGFloat scale);
  // The image of that name in the main bundle, kept for later requests at the same screen scale:
  // the name as a file when it has an extension, else NAME@Sx.png for the screen's scale S,
  // NAME.png, NAME.svg.
  static Ref<UIImage> imageNamed(const std::string& name);
  static Ref<UIImage> imageNamedInBundle(const std::string& name, const Ref<NSBundle>& bundle);

  CGImageRef CGImage() const { return image_; }
  // The name it was found under by imageNamed (kept by its resizable copies); empty otherwise.
  const std::string& resourceName() const { return resourceName_; }
  CGFloat scale() const { return scale_; }
  // In points: the bitmap's pixels divided by the scale.
  CGSize size() const;

  // A copy that keeps the insets (in points) at their size when drawn larger or smaller and fills
  // the middle by tiling (the platform's default) or stretching.
  Ref<UIImage> resizableImageWithCapInsets(UIEdgeInsets insets) const;
  Ref<UIImage> resizableImageWithCapInsetsResizingMode(UIEdgeInsets insets, UIImageResizingMode mode) const;
  // The older form: caps on the left and top, the middle one point wide and high, stretched.
  Ref<UIImage> stretchableImageWithLeftCapWidthTopCapHeight(NSInteger leftCapWidth, NSInteger topCapHeight) const;
  bool isResizable() const { return resizable_; }
  UIEdgeInsets capInsets() const { return capInsets_; }
  UIImageResizingMode resizingMode() const { return resizingMode_; }

  // A copy drawn in that mode by the bars; the bitmap, scale and caps are shared.
  Ref<UIImage> imageWithRenderingMode(UIImageRenderingMode mode) const;
  UIImageRenderingMode renderingMode() const { return renderingMode_; }

  // Draws into the current context, the image's size at point, or over rect.
  void drawAtPoint(CGPoint point) const;
  void drawInRect(CGRect rect) const;
  void drawAtPointBlendModeAlpha(CGPoint point, CGBlendMode mode, CGFloat alpha) const;
  void drawInRectBlendModeAlpha(CGRect rect, CGBlendMode mode, CGFloat alpha) const;
  // Draws into the given context (the hook for views and layers that hold one).
  void drawInRectInContext(CGRect rect, const CGContextRef& context) const;

 protected:
  CGImageRef image_;
  CGFloat scale_ = 1;
  bool resizable_ = false;
  UIEdgeInsets capInsets_;
  UIImageResizingMode resizingMode_ = UIImageResizingModeTile;
  UIImageRenderingMode renderingMode_ = UIImageRenderingModeAutomatic;
  std::string resourceName_;
};

// The PNG bytes of the image; empty when it has none.
std::string UIImagePNGRepresentation(const Ref<UIImage>& image);
