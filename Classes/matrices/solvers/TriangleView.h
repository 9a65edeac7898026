#pragma once
// The drawing of the triangle solver: the current triangle when it is solved, else a 4-5-6 triangle,
// with its vertices and sides labelled. Both solutions of an ambiguous triangle are fitted into the
// view at one scale, so a tap that toggles between them does not change the size of the drawing.

#include <vector>

#include "Platform/UIKit/UIView.h"

class Triangle;
class UILabel;

class TriangleView : public UIView {
  NS_CLASS(TriangleView, UIView)
 public:
  void drawRect(CGRect rect) override;

  // A triangle with sides 4, 5 and 6 typed and solved; made once for the run.
  static Ref<Triangle> defaultTriangle();
  // Solves the triangle, then A = (0, 0), B = (c, 0), C = (b cos A, b sin A); an unsolved one gives
  // (0, 0), (100, 0), (60, 50).
  static std::vector<CGPoint> rawVerticesWithTriangle(const Ref<Triangle>& triangle);
  // The transform from triangle coordinates (y upwards) to the view that fits both solutions of the
  // current triangle.
  void pickTransform();
  CGPoint transformedPointAtIndex(size_t index) const;
  // 12t points outside the corner v, along its bisector.
  CGPoint vertexLabelCenterWithVertexOtherVertexFinalVertex(CGPoint v, CGPoint o, CGPoint f) const;
  // 10t points off the middle of the side from p to q.
  CGPoint edgeLabelCenterVertex1Vertex2(CGPoint p, CGPoint q) const;
  // 2 when the view is wider than 650 points, else 1.
  CGFloat qvqv_scaleFactor() const;
  // 2 on a tablet, 1 on a phone.
  static CGFloat labelScaleFactor();

  CGAffineTransform transform() const { return transform_; }
  // The labels a, b, c, A, B, C.
  const std::vector<Ref<UILabel>>& labelArray() const { return labelArray_; }

 protected:
  void setUp() override;

 private:
  void centreLabelOn(const Ref<UILabel>& label, CGPoint centre);

  std::vector<CGPoint> rawVertices_;
  CGAffineTransform transform_ = CGAffineTransformIdentity;
  std::vector<Ref<UILabel>> labelArray_;
};
