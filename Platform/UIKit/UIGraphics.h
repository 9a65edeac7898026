#pragma once
// The current drawing context of the UI kit: a stack of contexts (views draw into the top one),
// and image contexts that draw into a bitmap at a screen scale.

#include "Platform/CoreGraphics/CGContext.h"

class UIImage;

// The top of the stack, or nullptr when nothing is drawing.
CGContextRef UIGraphicsGetCurrentContext();
void UIGraphicsPushContext(const CGContextRef& context);
// Pops the top context; does nothing on an empty stack.
void UIGraphicsPopContext();

// Pushes a transparent (or, when opaque, black-backed) bitmap context of size points at scale
// pixels per point; scale 0 means the screen's. An empty or unusable size pushes nothing.
void UIGraphicsBeginImageContextWithOptions(CGSize size, bool opaque, CGFloat scale);
void UIGraphicsBeginImageContext(CGSize size);
// The image drawn so far in the current image context; nullptr when the top is not one.
Ref<UIImage> UIGraphicsGetImageFromCurrentImageContext();
// Pops the current image context; does nothing when the top is not one.
void UIGraphicsEndImageContext();
