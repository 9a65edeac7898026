#pragma once
// The layer behind a view: the decoration the system sets on it (background, rounded corners, a
// border, opacity, clipping to its bounds) and a hook through which its view renders the view tree
// into a context. The layer draws its own background and border; what lies between them (the
// view's drawing and its subviews) comes from the hook.

#include <functional>

#include "Platform/CoreGraphics/CGColor.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/CoreGraphics/CGPath.h"

class CALayer : public NSObject {
  NS_CLASS(CALayer, NSObject)
 public:
  static Ref<CALayer> layer() { return alloc<CALayer>(); }

  CGRect bounds() const { return bounds_; }
  void setBounds(CGRect bounds) { bounds_ = bounds; }
  // Negative and non-finite values count as 0.
  CGFloat cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(CGFloat radius);
  CGFloat borderWidth() const { return borderWidth_; }
  void setBorderWidth(CGFloat width);
  // Opaque black unless set.
  CGColorRef borderColor() const { return borderColor_; }
  void setBorderColor(const CGColorRef& color) { borderColor_ = color; }
  CGColorRef backgroundColor() const { return backgroundColor_; }
  void setBackgroundColor(const CGColorRef& color) { backgroundColor_ = color; }
  // From 0 to 1.
  float opacity() const { return opacity_; }
  void setOpacity(float opacity);
  bool masksToBounds() const { return masksToBounds_; }
  void setMasksToBounds(bool masks) { masksToBounds_ = masks; }

  // What a render draws between the background and the border (the view's content); a view
  // sets it, capturing itself weakly.
  using RenderHook = std::function<void(const CGContextRef&)>;
  void setRenderHook(RenderHook hook) { renderHook_ = std::move(hook); }

  // Draws the layer into the context in the layer's own coordinates (its bounds): at its opacity,
  // clipped to its rounded bounds when it masks, the background, the hook's content, the border.
  void renderInContext(const CGContextRef& context) const;

  // The pieces of a render, for views that compose their own.
  // The bounds with the corner radius (clamped to half the shorter side).
  CGPathRef boundsPath() const;
  void drawBackgroundInContext(const CGContextRef& context) const;
  // The border lies inside the bounds.
  void drawBorderInContext(const CGContextRef& context) const;
  void clipInContext(const CGContextRef& context) const;

 private:
  CGRect bounds_ = CGRectZero;
  CGFloat cornerRadius_ = 0, borderWidth_ = 0;
  CGColorRef borderColor_ = CGColorCreateGenericGray(0, 1);
  CGColorRef backgroundColor_;
  float opacity_ = 1;
  bool masksToBounds_ = false;
  RenderHook renderHook_;
};
