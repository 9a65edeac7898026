#pragma once
// A discrete tap: the required number of fingers land and lift without wandering, the last touch
// carrying the required tap count.

#include "Platform/UIKit/UIGestureRecognizer.h"

class UITapGestureRecognizer : public UIGestureRecognizer {
  NS_CLASS(UITapGestureRecognizer, UIGestureRecognizer)
 public:
  NSUInteger numberOfTapsRequired() const { return tapsRequired_; }
  void setNumberOfTapsRequired(NSUInteger n) { tapsRequired_ = n < 1 ? 1 : n; }
  NSUInteger numberOfTouchesRequired() const { return touchesRequired_; }
  void setNumberOfTouchesRequired(NSUInteger n) { touchesRequired_ = n < 1 ? 1 : n; }

  // How far a finger may wander before the tap fails.
  static constexpr CGFloat allowableMovement = 10;

  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void reset() override;

 private:
  NSUInteger tapsRequired_ = 1;
  NSUInteger touchesRequired_ = 1;
  NSUInteger maxTouchesDown_ = 0;
  std::vector<std::pair<long, CGPoint>> starts_;
};
