#include "Platform/UIKit/UIView.h"
#include "Platform/UIKit/UIWindow.h"

// Drawing arrives with the graphics context.
Ref<CALayer> UIView::layer() const { return layer_; }
void UIView::renderInContext(CGContextRef, CGRect) {}
void UIView::drawBackground(CGContextRef, CGRect) {}
void UIView::renderSubviews(CGContextRef, CGRect) {}
void UIWindow::renderRectInContext(CGContextRef, CGRect) {}
