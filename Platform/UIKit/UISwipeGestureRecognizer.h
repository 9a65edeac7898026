#pragma once
// A discrete swipe: the finger travels far enough in one of the allowed directions, quickly and
// without straying off its axis.

#include "Platform/UIKit/UIGestureRecognizer.h"

enum UISwipeGestureRecognizerDirection : unsigned long {
  UISwipeGestureRecognizerDirectionRight = 1 << 0,
  UISwipeGestureRecognizerDirectionLeft = 1 << 1,
  UISwipeGestureRecognizerDirectionUp = 1 << 2,
  UISwipeGestureRecognizerDirectionDown = 1 << 3,
};

class UISwipeGestureRecognizer : public UIGestureRecognizer {
  NS_CLASS(UISwipeGestureRecognizer, UIGestureRecognizer)
 public:
  unsigned long direction() const { return direction_; }
  void setDirection(unsigned long direction) { direction_ = direction; }
  NSUInteger numberOfTouchesRequired() const { return touchesRequired_; }
  void setNumberOfTouchesRequired(NSUInteger n) { touchesRequired_ = n < 1 ? 1 : n; }

  // The travel that makes a swipe, the time it may take, and how far off its axis it may stray
  // (as a share of the travel).
  static constexpr CGFloat minimumTravel = 50;
  static constexpr double maximumDuration = 0.5;
  static constexpr CGFloat maximumDrift = 0.5;

  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void reset() override;

 private:
  unsigned long direction_ = UISwipeGestureRecognizerDirectionRight;
  NSUInteger touchesRequired_ = 1;
  CGPoint start_;
  double startTime_ = 0;
};
