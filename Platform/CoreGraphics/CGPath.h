#pragma once
// Path objects built ahead of drawing: subpaths of lines, curves, arcs, rectangles and ellipses,
// each point taken through the optional transform given when it is added. A context adds a path
// to its own current path with CGContextAddPath.

#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"

typedef struct _cairo cairo_t;

enum CGPathElementType {
  kCGPathElementMoveToPoint,
  kCGPathElementAddLineToPoint,
  kCGPathElementAddQuadCurveToPoint,
  kCGPathElementAddCurveToPoint,
  kCGPathElementCloseSubpath,
};

struct CGPathElement {
  CGPathElementType type = kCGPathElementMoveToPoint;
  CGPoint points[3];
};

class CGPath : public NSObject {
  NS_CLASS(CGPath, NSObject)
 public:
  const std::vector<CGPathElement>& elements() const { return elements_; }
  bool isEmpty() const { return elements_.empty(); }
  CGPoint currentPoint() const { return current_; }
  // Appends the path to cr's current path in cr's user space.
  void addToCairo(cairo_t* cr) const;

  void moveTo(CGPoint p);
  void lineTo(CGPoint p);
  void quadTo(CGPoint control, CGPoint end);
  void curveTo(CGPoint c1, CGPoint c2, CGPoint end);
  void close();
  // The arc of the circle about centre from startAngle to endAngle (radians, increasing angles turn
  // from +x towards +y), joined to the current point by a line, approximated by cubic curves.
  void arc(CGPoint centre, CGFloat radius, CGFloat startAngle, CGFloat endAngle, bool clockwise,
           const CGAffineTransform* m);

  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override;
  bool isEqual(const NSObject* other) const override;

 private:
  std::vector<CGPathElement> elements_;
  CGPoint current_;
  CGPoint subpathStart_;
};
using CGPathRef = Ref<CGPath>;
using CGMutablePathRef = Ref<CGPath>;

CGMutablePathRef CGPathCreateMutable();
CGPathRef CGPathCreateCopy(const CGPathRef& path);
CGMutablePathRef CGPathCreateMutableCopy(const CGPathRef& path);
CGPathRef CGPathCreateWithRect(CGRect rect, const CGAffineTransform* m);
CGPathRef CGPathCreateWithEllipseInRect(CGRect rect, const CGAffineTransform* m);
CGPathRef CGPathCreateWithRoundedRect(CGRect rect, CGFloat cornerWidth, CGFloat cornerHeight,
                                      const CGAffineTransform* m);
void CGPathMoveToPoint(const CGMutablePathRef& path, const CGAffineTransform* m, CGFloat x, CGFloat y);
void CGPathAddLineToPoint(const CGMutablePathRef& path, const CGAffineTransform* m, CGFloat x, CGFloat y);
void CGPathAddQuadCurveToPoint(const CGMutablePathRef& path, const CGAffineTransform* m, CGFloat cx, CGFloat cy,
                               CGFloat x, CGFloat y);
void CGPathAddCurveToPoint(const CGMutablePathRef& path, const CGAffineTransform* m, CGFloat c1x, CGFloat c1y,
                           CGFloat c2x, CGFloat c2y, CGFloat x, CGFloat y);
void CGPathAddLines(const CGMutablePathRef& path, const CGAffineTransform* m, const CGPoint* points, size_t count);
void CGPathAddRect(const CGMutablePathRef& path, const CGAffineTransform* m, CGRect rect);
void CGPathAddEllipseInRect(const CGMutablePathRef& path, const CGAffineTransform* m, CGRect rect);
void CGPathAddRoundedRect(const CGMutablePathRef& path, const CGAffineTransform* m, CGRect rect, CGFloat cornerWidth,
                          CGFloat cornerHeight);
void CGPathAddArc(const CGMutablePathRef& path, const CGAffineTransform* m, CGFloat x, CGFloat y, CGFloat radius,
                  CGFloat startAngle, CGFloat endAngle, bool clockwise);
void CGPathAddPath(const CGMutablePathRef& path, const CGAffineTransform* m, const CGPathRef& other);
void CGPathCloseSubpath(const CGMutablePathRef& path);
bool CGPathIsEmpty(const CGPathRef& path);
CGPoint CGPathGetCurrentPoint(const CGPathRef& path);
// The smallest rectangle holding every point of the path, control points included; CGRectNull
// for an empty path.
CGRect CGPathGetBoundingBox(const CGPathRef& path);
// m, when given, is applied to the point before the test.
bool CGPathContainsPoint(const CGPathRef& path, const CGAffineTransform* m, CGPoint point, bool eoFill);
