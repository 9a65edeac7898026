/*
 * Shows a round cut-out of a label's content, which a scaled copy of the label draws into a cached
 * image. The touched point has to be set before the loupe is placed or drawn; drawing turns that
 * point into a part of the image in pixels, and then into a place in the loupe's own bounds. The
 * label is held weakly, so the methods that use it first check that it is still there.
 */
#include "Classes/calculator/screen/HXMagnifyingGlassView.h"

#include <algorithm>

#include "Classes/calculator/screen/HXInteractiveLabel.h"
#include "Platform/CoreGraphics/CGPath.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/QuartzCore/CATransaction.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIGraphics.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/UIView_QVAdditions_Debugging.h"

NS_REGISTER_CLASS(HXMagnifyingGlassView);

namespace {
// Where the loupe sits from the finger, and how far it may go before it flips.
constexpr CGFloat kGap = 30;
constexpr CGFloat kHysteresis = 20;
}  // namespace

Ref<HXMagnifyingGlassView> HXMagnifyingGlassView::initWithFrameInteractiveLabelScaleFactor(
    CGRect frame, const Ref<HXInteractiveLabel>& label, CGFloat scaleFactor) {
  if (!super::initWithFrame(frame)) return nullptr;
  // The factor and the label are set before sizeToFit, because sizeThatFits reads both.
  scaleFactor_ = scaleFactor;
  label_ = label;
  sizeToFit();
  setBackgroundColor(UIColor::clearColor());
  setOpaque(false);
  setUserInteractionEnabled(false);
  isAbove_ = 0;
  return self<HXMagnifyingGlassView>();
}

CGFloat HXMagnifyingGlassView::minHeight() {
  return UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad ? 160 : 100;
}

CGSize HXMagnifyingGlassView::sizeThatFits(CGSize) const {
  auto label = label_.lock();
  CGFloat side = std::max(minHeight(), label ? scaleFactor_ * label->bounds().size.height : 0);
  return CGSizeMake(side, side);
}

void HXMagnifyingGlassView::updateCenterBasedOnInteractiveLabel() {
  auto label = label_.lock();
  auto container = superview();
  if (!label) return;
  CGPoint p = label->convertPointToView(centerInLabel_, container);
  CGFloat h = bounds().size.height / 2;
  // The threshold depends on the last side chosen. For a loupe 100 high, h is 50 and the candidate
  // centre is p.y - 110: unplaced, it goes above when p.y is over 160; once above, it stays there
  // while p.y is over 140; from below it returns only past 180. A finger moving slightly around
  // 160 therefore causes no flipping.
  CGFloat threshold = isAbove_ == 1 ? h - kHysteresis : isAbove_ == 2 ? h + kHysteresis : h;
  CGFloat candidate = p.y - (h + kGap + kGap);
  if (candidate > threshold) {
    isAbove_ = 1;
    setCenter(CGPointMake(p.x, candidate));
  } else {
    isAbove_ = 2;
    setCenter(CGPointMake(p.x, p.y + h + kGap));
  }
}

CGFloat HXMagnifyingGlassView::screenScale() const { return UIScreen::mainScreen()->scale(); }

Ref<UIImage> HXMagnifyingGlassView::cacheContentImage() {
  // A failed attempt is remembered, so redraws do not repeat it until clearCache.
  if (cache_ || imageFailed_) return cache_;
  auto label = label_.lock();
  if (!label) return nullptr;
  CGSize s = CGSizeMake(scaleFactor_ * label->bounds().size.width, scaleFactor_ * label->bounds().size.height);
  auto outer = UIGraphicsGetCurrentContext();
  UIGraphicsBeginImageContextWithOptions(s, true, screenScale());
  auto context = UIGraphicsGetCurrentContext();
  if (!context || context == outer) {
    // Too large an image (a very long entry): no context was opened, so none is closed.
    imageFailed_ = true;
    return nullptr;
  }
  // The sheet is multiplied, not the finished picture, so the text is laid out at the larger size
  // and stays sharp.
  auto sheet = label->stylesheet() ? label->stylesheet()->stylesheetMultipliedByScalar(scaleFactor_) : nullptr;
  auto copy = alloc<HXInteractiveLabel>()->initWithFrameModelStylesheet(CGRect{CGPointZero, s}, label->model(), sheet);
  copy->setBackgroundColor(label->backgroundColorIncludingAncestors());
  CATransaction::begin();
  copy->updateWithCursor(true);
  copy->setNeedsDisplay();
  CATransaction::commit();
  copy->layoutIfNeeded();
  copy->renderInContext(context, copy->bounds());
  cache_ = UIGraphicsGetImageFromCurrentImageContext();
  UIGraphicsEndImageContext();
  ++imagesMade_;
  return cache_;
}

void HXMagnifyingGlassView::clearCache() {
  cache_.reset();
  imageFailed_ = false;
}

CGRect HXMagnifyingGlassView::clipRectForDrawing() const {
  auto label = label_.lock();
  if (!label) return CGRectNull;
  CGSize labelSize = label->bounds().size;
  CGRect content = CGRectMake(0, 0, scaleFactor_ * labelSize.width, scaleFactor_ * labelSize.height);
  CGSize size = bounds().size;
  // The loupe's square around the finger, in scaled label points. With a 300 by 40 label, factor
  // 2, the finger at (100, 20) and a loupe 100 wide, this is (150, -10, 100, 100). Cut to the
  // content it is (150, 0, 100, 80), and at a screen scale of 2 that becomes (300, 0, 200, 160) in
  // pixels.
  CGRect around = CGRectMake(scaleFactor_ * centerInLabel_.x - size.width / 2,
                             scaleFactor_ * centerInLabel_.y - size.height / 2, size.width, size.height);
  CGRect shown = CGRectIntersection(content, around);
  if (CGRectIsNull(shown)) return shown;
  CGFloat k = screenScale();
  return CGRectMake(shown.origin.x * k, shown.origin.y * k, shown.size.width * k, shown.size.height * k);
}

CGAffineTransform HXMagnifyingGlassView::sourceToDestinationAffineTransform() const {
  CGFloat k = screenScale();
  CGRect b = bounds();
  // Scaling comes first, then the move: the example part goes back to (150, 0, 100, 80) and shifts
  // by (-150, 10) to (0, 10, 100, 80), which puts the finger's point in the middle of the loupe.
  CGAffineTransform scale = CGAffineTransformMakeScale(1 / k, 1 / k);
  CGAffineTransform move = CGAffineTransformMakeTranslation(CGRectGetMidX(b) - scaleFactor_ * centerInLabel_.x,
                                                            CGRectGetMidY(b) - scaleFactor_ * centerInLabel_.y);
  return CGAffineTransformConcat(scale, move);
}

void HXMagnifyingGlassView::drawRect(CGRect) {
  auto context = UIGraphicsGetCurrentContext();
  auto label = label_.lock();
  if (!context || !label) return;
  CGRect b = bounds();
  auto ring = label->textColor() ? label->textColor() : UIColor::blackColor();
  CGContextSetStrokeColorWithColor(context, ring->CGColor());
  CGContextSetLineWidth(context, 3);
  // Half the line width inside the bounds, so the stroke is not cut off; the clip below starts at
  // its inner edge.
  CGContextStrokeEllipseInRect(context, CGRectInset(b, 1.5, 1.5));
  CGContextSaveGState(context);
  CGContextBeginPath(context);
  CGContextAddEllipseInRect(context, CGRectInset(b, 3, 3));
  CGContextClip(context);
  // Covers the parts of the circle that the image does not reach, as at the ends of the text.
  if (auto background = label->backgroundColorIncludingAncestors()) {
    CGContextSetFillColorWithColor(context, background->CGColor());
    CGContextFillRect(context, b);
  }
  if (auto image = cacheContentImage()) {
    CGRect source = clipRectForDrawing();
    if (!CGRectIsNull(source) && !CGRectIsEmpty(source)) {
      if (auto part = CGImageCreateWithImageInRect(image->CGImage(), source)) {
        CGRect destination = CGRectApplyAffineTransform(source, sourceToDestinationAffineTransform());
        UIImage::imageWithCGImageScale(part, screenScale())->drawInRect(destination);
      }
    }
  }
  CGContextRestoreGState(context);
}
