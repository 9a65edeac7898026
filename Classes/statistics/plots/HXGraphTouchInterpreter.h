#pragma once
// Turns the raw touches of a statistics plot into pans (one finger) and zooms of one or both axes
// (two fingers), which it sends to the plot. The axes a pinch zooms are chosen at every step from
// how the finger vector has turned since the fingers came down.

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/Foundation/NSObject.h"
#include "Platform/UIKit/UIResponder.h"

class UIView;

// The view a touch interpreter moves and zooms; touch locations are taken in it.
class HXGraphTouchInterpreterDelegate {
 public:
  virtual ~HXGraphTouchInterpreterDelegate() = default;
  // A displacement in points: the content follows the finger.
  virtual void moveByVector(CGPoint vector) = 0;
  // Below 1 shows less of that axis (the fingers spread).
  virtual void zoomByXFactorYFactor(double xFactor, double yFactor) = 0;
};

class HXGraphTouchInterpreter : public NSObject {
  NS_CLASS(HXGraphTouchInterpreter, NSObject)
 public:
  enum ZoomMode : int { kZoomX = 0, kZoomY = 1, kZoomBoth = 2, kZoomUndecided = 3 };
  // A finger vector this much steeper than 45° zooms y only; this much flatter, x only.
  static constexpr float kZoomTypeCoordRatio = 2.3f;
  // The smallest pan, in points.
  static constexpr float kMinMove = 2;
  // A second double tap sooner than this after the last keeps the gesture's state.
  static constexpr double kDoubleTapInterval = 1;

  Ref<HXGraphTouchInterpreter> init();
  // No finger, no distance, axes undecided.
  void reset();

  // A view that is an HXGraphTouchInterpreterDelegate, held weakly.
  void setGraphTouchInterpreterDelegate(const Ref<UIView>& view);

  void handleTouchesBeganWithEvent(const UITouchSet& touches, UIEvent* event);
  void handleTouchesMovedWithEvent(const UITouchSet& touches, UIEvent* event);
  void handleTouchesEndedWithEvent(const UITouchSet& touches, UIEvent* event);
  void handleTouchesCancelledWithEvent(const UITouchSet& touches, UIEvent* event);

  // Both take the touches sorted by identifier; the flags let steps below the thresholds through.
  void moveGraphWithTouchSmallMoveOK(const UITouchSet& sortedTouches, bool smallMoveOK);
  void zoomGraphWithSortedTouchesSmallZoomOK(const UITouchSet& sortedTouches, bool smallZoomOK);
  // The distance between exactly two touches in the delegate view; −666, reported, otherwise.
  float distanceBetweenTouches(const UITouchSet& touches) const;

  CGPoint touchLocation() const { return touchLocation_; }
  float touchDistance() const { return touchDistance_; }
  int zoomMode() const { return zoomMode_; }
  CGPoint touchDifferenceVector() const { return touchDifferenceVector_; }
  float pinchDelta() const { return pinchDelta_; }

 private:
  // Every touch of the event, in the order of their identifiers, so that the first finger stays first.
  static UITouchSet sortedTouchesOfEvent(const UITouchSet& touches, UIEvent* event);
  CGPoint locationOf(const Ref<UITouch>& touch) const;
  Ref<UIView> delegateView() const { return delegate_.lock(); }

  // (−1, −1): no finger is panning.
  CGPoint touchLocation_{-1, -1};
  // 0: no zoom step yet.
  float touchDistance_ = 0;
  int zoomMode_ = kZoomUndecided;
  CGPoint touchDifferenceVector_;
  // The smallest change of finger distance that zooms, and the unit of the zoom's exponent.
  float pinchDelta_ = 15;
  Weak<UIView> delegate_;
};
