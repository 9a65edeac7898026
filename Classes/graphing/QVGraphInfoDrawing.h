#pragma once
// Drawing in value space through a graph window: segments, polar segments, lines, rectangles, the
// axes and grid lines. "Add" means adding to the context's current path without stroking; the
// operations that stroke say so. Points that map to non-finite coordinates are skipped.

#include "Classes/graphing/QVValueGeometry.h"
#include "Platform/CoreGraphics/CGContext.h"

class UIColor;

// Adds the segment p1–p2, each end shifted by offset; false, adding nothing, when an end is the
// undefined point.
bool drawValueSegmentWithOffset(const QVGraphInfo& info, const CGContextRef& context, QVDoublePoint p1,
                                QVDoublePoint p2, CGPoint offset);
bool drawValueSegment(const QVGraphInfo& info, const CGContextRef& context, QVDoublePoint p1, QVDoublePoint p2);
// The segment from (r1, θ1) to (r2, θ2), angles in radians.
bool drawPolarSegment(const QVGraphInfo& info, const CGContextRef& context, double r1, double theta1, double r2,
                      double theta2);
// Adds the line's two ends without checks.
void drawValueLine(const QVGraphInfo& info, const CGContextRef& context, QVDoubleLine line);
// Adds the four sides of the rectangle with corners p1 and p2; true when all four were added.
bool strokeValueRectangle(const QVGraphInfo& info, const CGContextRef& context, QVDoublePoint p1, QVDoublePoint p2);
// Fills the point rectangle spanned by the two mapped corners in the colour.
void fillValueRectangle(const QVGraphInfo& info, const CGContextRef& context, QVDoublePoint p1, QVDoublePoint p2,
                        const Ref<UIColor>& color);
// Adds y = m·x + b across the window.
bool drawLineYEqualsMXPlusB(const QVGraphInfo& info, const CGContextRef& context, double m, double b);
// Strokes one axis: x = 0 from yMin to yMax when vertical, else y = 0 from xMin to xMax.
void strokeWindowLine(const QVGraphInfo& info, const CGContextRef& context, CGFloat width, const Ref<UIColor>& color,
                      bool vertical);
void drawGraphAxes(const QVGraphInfo& info, const CGContextRef& context, CGFloat width, const Ref<UIColor>& color);
// Strokes the lines x = k·spacing (vertical) or y = k·spacing across the window for every k ≠ 0 in
// view. Nothing for a spacing that is not finite and positive, or more than 10 000 lines.
void drawGridLines(const QVGraphInfo& info, const CGContextRef& context, CGFloat width, const Ref<UIColor>& color,
                   double spacing, bool vertical);
