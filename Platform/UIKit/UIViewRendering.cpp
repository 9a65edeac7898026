// Rendering a view tree: each view's background, its own drawing for the area asked, then its
// subviews, with clipping, alpha and transforms applied on the way down.

#include <cairo.h>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/QuartzCore/CALayer.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIWindow.h"

// Creates the layer on first request and copies the current bounds into it on each call. The
// drawing code therefore tests layer_ when it only needs to know whether a layer exists, and calls
// layer() when the geometry must be current.
Ref<CALayer> UIView::layer() const {
  if (!layer_) layer_ = CALayer::layer();
  layer_->setBounds(bounds_);
  return layer_;
}

void UIView::drawBackground(const CGContextRef& context, CGRect rect) {
  if (layer_) layer()->drawBackgroundInContext(context);
  if (!backgroundColor_ || backgroundColor_->alphaComponent() <= 0) return;
  CGContextSetFillColorWithColor(context, backgroundColor_->CGColor());
  if (layer_ && layer_->cornerRadius() > 0) {
    CGContextBeginPath(context);
    CGContextAddPath(context, layer()->boundsPath());
    CGContextFillPath(context);
    return;
  }
  CGContextFillRect(context, CGRectIntersection(rect, bounds_));
}

void UIView::renderInContext(const CGContextRef& context, CGRect region) {
  CGFloat opacity = alpha_ * (layer_ ? layer_->opacity() : 1);
  if (hidden_ || opacity <= 0 || !context) return;
  auto keep = self<UIView>();
  cairo_t* cr = CGContextGetCairo(context);
  CGContextSaveGState(context);
  CGContextConcatCTM(context, transformToSuperview());
  // A translucent view is drawn with its subtree into a group and blended once. At alpha 0.5 with
  // layer opacity 0.5 the whole group is painted at 0.25, so a label's background does not show
  // through its text.
  bool group = opacity < 1 && cr;
  if (group) cairo_push_group(cr);
  bool masks = layer_ && layer_->masksToBounds();
  if (clipsToBounds_ || masks) {
    if (layer_) {
      layer()->clipInContext(context);
    } else {
      CGContextClipToRect(context, bounds_);
    }
    region = CGRectIntersection(region, bounds_);
  }
  // Own drawing is limited to the bounds, but region stays wider unless the view clips, so
  // subviews that stick out are still drawn.
  CGRect own = CGRectIntersection(region, bounds_);
  if (!CGRectIsNull(own) && !CGRectIsEmpty(own)) {
    drawBackground(context, own);
    UIGraphicsPushContext(context);
    CGContextSaveGState(context);
    CGContextClipToRect(context, own);
    {
      DrawingScope drawing(*this);
      drawRect(own);
    }
    CGContextRestoreGState(context);
    UIGraphicsPopContext();
  }
  dirtyRect_ = CGRectNull;
  if (!CGRectIsNull(region)) renderSubviews(context, region);
  // The border lies over the content and the subviews.
  if (layer_ && layer_->borderWidth() > 0) layer()->drawBorderInContext(context);
  if (group) {
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, opacity);
  }
  CGContextRestoreGState(context);
}

void UIView::renderSubviews(const CGContextRef& context, CGRect region) {
  // Iterating over a copy keeps the loop valid if a child's drawing changes the list.
  auto children = subviews_;
  for (const auto& child : children) {
    if (child->hidden_) continue;
    // For an untransformed, unscrolled child at (10, 20), the region (0, 0, 100, 100) becomes
    // (-10, -20, 100, 100). Only clipping children are skipped when they miss it, since others may
    // have subviews outside their bounds.
    CGRect childRegion = CGRectApplyAffineTransform(region, CGAffineTransformInvert(child->transformToSuperview()));
    if (child->clipsToBounds_ && !CGRectIntersectsRect(childRegion, child->bounds_)) continue;
    child->renderInContext(context, childRegion);
  }
}

void UIWindow::renderRectInContext(const CGContextRef& context, CGRect rect) {
  if (!context) return;
  CGContextSaveGState(context);
  CGContextClipToRect(context, rect);
  // Behind every view the screen is black, as the device's is.
  CGContextSetRGBFillColor(context, 0, 0, 0, 1);
  CGContextFillRect(context, rect);
  // renderInContext applies the window's own map to its superview; the inverse cancels it, so rect
  // stays in window coordinates.
  CGContextConcatCTM(context, CGAffineTransformInvert(transformToSuperview()));
  renderInContext(context, rect);
  CGContextRestoreGState(context);
}
