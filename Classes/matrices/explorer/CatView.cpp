/*
 * Shows a picture under the explorer's matrix and keeps it in step with that matrix. The matrix is
 * not passed in: update and drawRect both read it from MatrixModel through catTransform, and a
 * notification just says that it is time to do so. update transforms the image view at once and
 * asks for a redraw, in which drawRect paints the axes, the grid and any singular segment beneath
 * the subviews. setUp applies no transform, so a notification has to arrive before the image
 * follows the matrix.
 */
#include "Classes/matrices/explorer/CatView.h"

#include <cmath>

#include "Classes/graphing/QVGraphInfoDrawing.h"
#include "Classes/matrices/MatrixModel.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UIImage.h"
#include "Platform/UIKit/UIImageView.h"
#include "QVLibrary/Classes/foundation/QVGeometry.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/containers/QVMultilineLabel.h"

NS_REGISTER_CLASS(CatView);

float crossProduct2D(float a, float b, float c, float d) { return a * d - b * c; }

// A singular linear part flattens the rectangle to a segment whose ends are the images of two
// opposite corners, so the longer diagonal image covers everything. With a = c = 1, b = d = 0 and
// a square of side 200, the first diagonal's image is 400 long and the second's 0, so the first is
// returned. The zero matrix ties at 0 and takes the second.
QVCGLine singularImageLine(CGAffineTransform t, CGRect r) {
  if (std::fabs(t.a * t.d - t.c * t.b) > 1e-6) return undefinedCGLine();
  auto image = [&](double x, double y) { return CGPointMake(t.tx + t.a * x + t.c * y, t.ty + t.b * x + t.d * y); };
  const double x = r.origin.x, y = r.origin.y, w = r.size.width, h = r.size.height;
  const CGFloat d1 = pointDistance(image(x, y), image(x + w, y + h));
  const CGFloat d2 = pointDistance(image(x + w, y), image(x, y + h));
  if (d2 < d1) return makeCGLine(x, y, x + w, y + h);
  return makeCGLine(x + w, y, x, y + h);
}

void CatView::setUp() {
  UIView::setUp();
  catImageView_ = alloc<UIImageView>()->initWithImage(UIImage::imageNamed("cat.jpg"));
  addSubview(catImageView_);
  NSNotificationCenter::defaultCenter()->addObserverSelectorNameObject(self<CatView>(), &CatView::catViewShouldUpdate,
                                                                       CatViewShouldUpdateNotification, nullptr);
  setBackgroundColor(UIColor::whiteColor());
  singularLabel_ = alloc<QVMultilineLabel>()->initWithParent(self<NSObject>());
  singularLabel_->setUnadjustedFontSize(UIDevice_QVAdditions::qvIsPad() ? 30 : 16);
  singularLabel_->setBackgroundColor(UIColor::colorWithRedGreenBlueAlpha(0.6, 0.5, 0.4, 1));
  singularLabel_->setText(kSingularText);
  singularLabel_->setHidden(true);
  if (!singularLabel_->superview()) addSubview(singularLabel_);
}

void CatView::catViewShouldUpdate(const Ref<NSNotification>&) { update(); }

CGSize CatView::baseImageViewSize() {
  return UIDevice_QVAdditions::qvIsPad() ? CGSizeMake(200, 200) : CGSizeMake(100, 100);
}

CGAffineTransform CatView::catTransform() { return MatrixModel::m()->explorerTransformWithLinearTransformation(); }

CGPoint CatView::catCenter() const { return rectCenter(bounds()); }

void CatView::update() {
  const CGAffineTransform t = catTransform();
  catImageView_->setTransform(t);
  const float det = crossProduct2D(static_cast<float>(t.a), static_cast<float>(t.b), static_cast<float>(t.c),
                                   static_cast<float>(t.d));
  updateSingular(std::fabs(det) < 1e-5f);
  // The segment belongs to the current matrix, also while the message stays as it is.
  setNeedsDisplay();
}

void CatView::updateSingular(bool singular) {
  // The label's hidden flag is the state itself: when it already differs from singular, the
  // message is right and nothing changes.
  if (singular != singularLabel_->isHidden()) return;
  singularLabel_->setHidden(!singular);
  setNeedsDisplay();
}

CGRect CatView::singularMatrixLabelFrame() const {
  const CGFloat w = bounds().size.width, h = bounds().size.height;
  return CGRectIntegral(CGRectMake(0.05 * w, 0.02 * w, 0.9 * w, 0.15 * h));
}

void CatView::layoutSubviews() {
  UIView::layoutSubviews();
  const CGSize base = baseImageViewSize();
  // Bounds and centre are set rather than the frame, because UIKit leaves the frame undefined once
  // a view's transform is not the identity.
  catImageView_->setBounds(CGRectMake(0, 0, base.width, base.height));
  catImageView_->setCenter(catCenter());
  singularLabel_->setFrame(singularMatrixLabelFrame());
}

QVGraphInfo CatView::graphInfo() const {
  const CGSize base = baseImageViewSize();
  const double w = bounds().size.width, h = bounds().size.height;
  const double k = kBaseImageViewCoord;
  // A view 400 points wide with a base image of 200 gets −20 to 20 across, which keeps the image's
  // own square at −10 to 10.
  return makeGraphInfo(static_cast<float>(w), static_cast<float>(h), -k * w / base.width, k * w / base.width,
                       -k * h / base.height, k * h / base.height);
}

void CatView::drawRect(CGRect) {
  auto context = UIGraphicsGetCurrentContext();
  const QVGraphInfo g = graphInfo();
  drawGraphAxes(g, context, 2, UIColor::blackColor());
  drawGridLines(g, context, 1, UIColor::grayColor(), 10, true);
  drawGridLines(g, context, 1, UIColor::blackColor(), 10, false);

  const CGAffineTransform t = catTransform();
  const CGPoint c = catCenter();
  const CGSize base = baseImageViewSize();
  const CGRect untransformed = CGRectMake(c.x - base.width / 2, c.y - base.height / 2, base.width, base.height);
  const QVCGLine line = singularImageLine(t, untransformed);
  if (lineIsUndefined(line)) return;
  // UIKit applies a view's transform about its centre, so the segment's ends are taken as offsets
  // from c, transformed and moved back; otherwise the segment would miss the collapsed image.
  auto mapped = [&](CGPoint e) {
    const CGPoint offset = CGPointApplyAffineTransform(pointDifference(e, c), t);
    return pointSum(c, offset);
  };
  const CGPoint p = mapped(line.p1);
  const CGPoint q = mapped(line.p2);
  CGContextSetStrokeColorWithColor(context, UIColor::brownColor()->CGColor());
  CGContextSetLineWidth(context, 2);
  CGContextMoveToPoint(context, p.x, p.y);
  CGContextAddLineToPoint(context, q.x, q.y);
  CGContextStrokePath(context);
}
