/*
 * Draws the shared triangle to fit the view, with a label at each corner and beside each side.
 * Every drawRect solves the current triangle, takes its corners in triangle units, has
 * pickTransform find the scale and shift, then strokes the outline and moves the labels.
 * transformedPointAtIndex reads both the raw corners and the transform, so both must be set before
 * any point is asked for. The labels are made once in setUp, and drawRect finds them by position.
 */
#include "Classes/matrices/solvers/TriangleView.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

#include "Classes/matrices/solvers/SingletonTriangle.h"
#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVGeometry.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/UIFont_QVAdditions.h"

NS_REGISTER_CLASS(TriangleView);

namespace {
constexpr double kPi = 3.141592653589793;

// The unit vector of v; the zero vector for a zero vector.
CGPoint unitVector(CGPoint v) {
  const CGFloat length = vectorLength(v);
  return length == 0 ? CGPointZero : pointScaled(v, 1 / length);
}

// The largest finite float for a zero extent.
CGFloat roomOverExtent(CGFloat room, CGFloat extent) { return extent == 0 ? FLT_MAX : room / extent; }
}  // namespace

void TriangleView::setUp() {
  UIView::setUp();
  setBackgroundColor(UIColor::clearColor());
  // The scale depends on the size of the view, so a new size has to draw again instead of
  // stretching the old picture.
  setContentMode(UIViewContentModeRedraw);
  const CGFloat t = labelScaleFactor();
  // The order is relied on by drawRect: index f is the side opposite corner f, and index 3 + f is
  // the corner itself.
  for (const char* text : {"a", "b", "c", "A", "B", "C"}) {
    auto label = alloc<UILabel>()->initWithFrame(rectScaled(CGRectMake(0, 0, 20, 20), t));
    label->setText(text);
    label->setTextColor(UIColor::blackColor());
    label->setTextAlignment(NSTextAlignmentCenter);
    label->setBackgroundColor(UIColor::clearColor());
    label->setFont(UIFont_QVAdditions::qvSystemFontWithScale(t));
    addSubview(label);
    labelArray_.push_back(label);
  }
}

CGFloat TriangleView::qvqv_scaleFactor() const { return bounds().size.width > 650 ? 2 : 1; }

CGFloat TriangleView::labelScaleFactor() { return UIDevice_QVAdditions::qvIsPad() ? 2 : 1; }

Ref<Triangle> TriangleView::defaultTriangle() {
  static Ref<Triangle> triangle = [] {
    auto t = alloc<Triangle>()->init();
    t->setEnteredValueForDatum(4, "a");
    t->setEnteredValueForDatum(5, "b");
    t->setEnteredValueForDatum(6, "c");
    t->solveIfReady();
    return t;
  }();
  return triangle;
}

std::vector<CGPoint> TriangleView::rawVerticesWithTriangle(const Ref<Triangle>& triangle) {
  triangle->solveIfReady();
  if (triangle->nSolutions() <= 0) return {CGPointMake(0, 0), CGPointMake(100, 0), CGPointMake(60, 50)};
  const double b = triangle->b()->x();
  // The triangle keeps its angles in degrees, while cos and sin take radians. For sides 4, 5, 6,
  // cos A = (25 + 36 − 16) / 60 = 0.75, so C is about (3.75, 3.31).
  const double angleA = triangle->angleA()->x() * kPi / 180;
  return {CGPointMake(0, 0), CGPointMake(triangle->c()->x(), 0),
          CGPointMake(b * std::cos(angleA), b * std::sin(angleA))};
}

void TriangleView::pickTransform() {
  const CGFloat w = frame().size.width;
  const CGFloat h = frame().size.height;
  const CGFloat s = qvqv_scaleFactor();
  // Leaves margins of 30s at the left and right and 18s at the top and bottom, where the labels
  // go. A view of 320 by 200 at s = 1 leaves 260 by 164.
  const CGFloat roomAcross = w - 60 * s;
  const CGFloat roomDown = h - 36 * s;

  // Works on a copy, so trying both solutions does not change which one the user has chosen.
  auto candidate = std::dynamic_pointer_cast<Triangle>(SingletonTriangle::s()->currentTriangle()->copy());
  CGFloat left = 0, right = 0, bottom = 0, top = 0;
  CGFloat m = FLT_MAX;
  // The extents grow over both passes and the smaller scale wins, so either solution fits. For
  // 4-5-6 in 260 by 164 the scale is min(260 / 6, 164 / 3.31), about 43.3.
  for (bool primary : {false, true}) {
    candidate->setPrimarySolution(primary);
    candidate->clearCalculatedValues();
    candidate->solveIfReady();
    if (candidate->nSolutions() < 1) candidate = defaultTriangle();
    for (CGPoint p : rawVerticesWithTriangle(candidate)) {
      left = std::min(left, p.x);
      right = std::max(right, p.x);
      bottom = std::min(bottom, p.y);
      top = std::max(top, p.y);
    }
    m = std::min(m, std::min(roomOverExtent(roomAcross, right - left), roomOverExtent(roomDown, top - bottom)));
  }

  // Puts the triangle's origin at (30s, h − 18s), the lower left of the margins; the negative y
  // scale below then turns y upwards.
  CGAffineTransform t = CGAffineTransformTranslate(CGAffineTransformIdentity, 30 * s, 18 * s);
  t = CGAffineTransformTranslate(t, 0, h - 36 * s);
  if (m != 0) t = CGAffineTransformScale(t, m, -m);
  const CGFloat l = CGPointApplyAffineTransform(CGPointMake(left, 0), t).x;
  const CGFloat r = CGPointApplyAffineTransform(CGPointMake(right, 0), t).x;
  const CGFloat tp = CGPointApplyAffineTransform(CGPointMake(0, top), t).y;
  const CGFloat bt = CGPointApplyAffineTransform(CGPointMake(0, bottom), t).y;
  // Moves the middle of the mapped extents to the middle of the view. The shift is concatenated
  // last, so it is in view points and is not scaled by m.
  transform_ = CGAffineTransformConcat(t, CGAffineTransformMakeTranslation((w - l - r) / 2, (h - tp - bt) / 2));
}

CGPoint TriangleView::transformedPointAtIndex(size_t index) const {
  if (index >= rawVertices_.size()) return CGPointZero;
  return CGPointApplyAffineTransform(rawVertices_[index], transform_);
}

CGPoint TriangleView::vertexLabelCenterWithVertexOtherVertexFinalVertex(CGPoint v, CGPoint o, CGPoint f) const {
  // Both directions are made unit length first, so a long side does not pull the bisector towards
  // itself. For a square corner at (0, 0) with sides along +x and +y, the label lands near (−8.5,
  // −8.5) at scale 1.
  const CGPoint d = unitVector(pointSum(unitVector(pointDifference(o, v)), unitVector(pointDifference(f, v))));
  return pointDifference(v, pointScaled(d, 12 * labelScaleFactor()));
}

CGPoint TriangleView::edgeLabelCenterVertex1Vertex2(CGPoint p, CGPoint q) const {
  const CGPoint d = unitVector(pointDifference(p, q));
  const CGFloat k = 10 * labelScaleFactor();
  // (d.y, −d.x) is d turned a quarter, so the order of p and q picks the side of the line. With p
  // = (290, 100) and q = (30, 100), d = (1, 0) and the label is at (160, 90); swapping them gives
  // (160, 110).
  return CGPointMake((p.x + q.x) / 2 + k * d.y, (p.y + q.y) / 2 - k * d.x);
}

void TriangleView::centreLabelOn(const Ref<UILabel>& label, CGPoint centre) {
  CGRect f = label->frame();
  f.origin = CGPointMake(centre.x - f.size.width / 2, centre.y - f.size.height / 2);
  label->setFrame(f);
}

void TriangleView::drawRect(CGRect) {
  auto context = UIGraphicsGetCurrentContext();
  CGContextSetRGBStrokeColor(context, 0, 0, 0, 1);
  auto current = SingletonTriangle::s()->currentTriangle();
  current->solveIfReady();
  rawVertices_ = rawVerticesWithTriangle(current->nSolutions() > 0 ? current : defaultTriangle());
  pickTransform();

  const CGPoint start = transformedPointAtIndex(0);
  CGContextMoveToPoint(context, start.x, start.y);
  CGContextSetLineWidth(context, 2);
  // Visits B, C and then A, so the last line closes the outline. The side from next to last is the
  // one opposite the vertex, and this order of arguments puts its label outside the triangle.
  for (size_t i = 1; i <= 3; ++i) {
    const size_t f = i % 3;
    const CGPoint vertex = transformedPointAtIndex(f);
    const CGPoint next = transformedPointAtIndex((i + 1) % 3);
    const CGPoint last = transformedPointAtIndex((i + 2) % 3);
    CGContextAddLineToPoint(context, vertex.x, vertex.y);
    centreLabelOn(labelArray_[3 + f], vertexLabelCenterWithVertexOtherVertexFinalVertex(vertex, next, last));
    centreLabelOn(labelArray_[f], edgeLabelCenterVertex1Vertex2(next, last));
  }
  CGContextStrokePath(context);
}
