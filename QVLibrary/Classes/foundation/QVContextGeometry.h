#pragma once
// Drawing-context helpers: setting the transformation outright, and path steps that skip points
// that are not finite, so that a curve with undefined samples leaves gaps instead of a broken path.

#include "Platform/CoreGraphics/CGContext.h"

// Concatenates the inverse of the current transformation, so that drawing coordinates become device
// coordinates again. A transformation that cannot be inverted is reported and left as it is.
void contextResetTransform(const CGContextRef& context);
// Makes the transformation the given one: reports a transform that cannot be inverted, resets the
// current one as above, then concatenates the given one.
void contextSetTransform(const CGContextRef& context, CGAffineTransform transform);
// Begins a subpath at, or adds a line to, (x, y) only when both coordinates are finite.
void contextMoveToFinitePoint(const CGContextRef& context, CGFloat x, CGFloat y);
void contextAddLineToFinitePoint(const CGContextRef& context, CGFloat x, CGFloat y);
