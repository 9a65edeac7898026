#pragma once
// A continuous long press: it begins once the fingers have stayed down, within the allowable
// movement, for the minimum duration; it changes as they move and ends when they lift.

#include "Platform/UIKit/UIGestureRecognizer.h"

class UILongPressGestureRecognizer : public UIGestureRecognizer {
  NS_CLASS(UILongPressGestureRecognizer, UIGestureRecognizer)
 public:
  double minimumPressDuration() const { return minimumPressDuration_; }
  void setMinimumPressDuration(double d) { minimumPressDuration_ = d < 0 ? 0 : d; }
  CGFloat allowableMovement() const { return allowableMovement_; }
  void setAllowableMovement(CGFloat m) { allowableMovement_ = m; }
  NSUInteger numberOfTouchesRequired() const { return touchesRequired_; }
  void setNumberOfTouchesRequired(NSUInteger n) { touchesRequired_ = n < 1 ? 1 : n; }

  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void timeAdvancedTo(double now) override;
  void reset() override;

 private:
  double minimumPressDuration_ = 0.5;
  CGFloat allowableMovement_ = 10;
  NSUInteger touchesRequired_ = 1;
  double pressStart_ = -1;
  std::vector<std::pair<long, CGPoint>> starts_;
};
