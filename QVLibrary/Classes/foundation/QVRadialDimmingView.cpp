/*
 * Paints a radial gradient over whatever lies behind the view. The initializer gives it a clear
 * background and marks it as not opaque, without which the content behind could be left out;
 * drawing needs a current graphics context and does nothing otherwise.
 */
#include "QVLibrary/Classes/foundation/QVRadialDimmingView.h"

#include <cmath>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"

NS_REGISTER_CLASS(QVRadialDimmingView);

Ref<QVRadialDimmingView> QVRadialDimmingView::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  setClearsContextBeforeDrawing(true);
  setBackgroundColor(UIColor::clearColor());
  setOpaque(false);
  return self<QVRadialDimmingView>();
}

void QVRadialDimmingView::drawRect(CGRect) {
  auto context = UIGraphicsGetCurrentContext();
  if (!context) return;
  CGRect b = bounds();
  CGPoint c = CGPointMake(CGRectGetMidX(b), CGRectGetMidY(b));
  // The centre's distance from the origin: half the diagonal for bounds at the origin.
  CGFloat radius = std::hypot(c.x, c.y);
  // Pairs of gray and alpha, one per location: black at alpha 0.5, then black at alpha 0.
  const CGFloat components[] = {0, 0.5, 0, 0};
  const CGFloat locations[] = {0, 1};
  auto gradient = CGGradientCreateWithColorComponents(CGColorSpaceCreateDeviceGray(), components, locations, 2);
  // Bounds of 60 by 80 at the origin give the centre (30, 40) and a radius of 50, so the gradient
  // fades out exactly at the corners.
  CGContextDrawRadialGradient(context, gradient, c, 0, c, radius, 0);
}
