#pragma once
// A continuous two-finger pinch: the scale is the fingers' distance over their distance when the
// second finger landed.

#include "Platform/UIKit/UIGestureRecognizer.h"

class UIPinchGestureRecognizer : public UIGestureRecognizer {
  NS_CLASS(UIPinchGestureRecognizer, UIGestureRecognizer)
 public:
  CGFloat scale() const { return scale_; }
  // Setting the scale re-bases later changes on it (the usual way to read increments).
  void setScale(CGFloat scale);
  CGFloat velocity() const { return velocity_; }

  // How far the fingers' distance must change before the pinch begins.
  static constexpr CGFloat hysteresis = 5;

  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void reset() override;

 private:
  bool distance(CGFloat& d) const;
  CGFloat base_ = 0;
  CGFloat baseScale_ = 1;
  CGFloat scale_ = 1;
  CGFloat velocity_ = 0;
  double lastTime_ = 0;
};
