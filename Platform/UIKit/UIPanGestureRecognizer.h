#pragma once
// A continuous pan: it begins once the fingers have moved past a small distance and follows them,
// reporting the translation from where they landed and the current velocity.

#include "Platform/UIKit/UIGestureRecognizer.h"

class UIPanGestureRecognizer : public UIGestureRecognizer {
  NS_CLASS(UIPanGestureRecognizer, UIGestureRecognizer)
 public:
  NSUInteger minimumNumberOfTouches() const { return minTouches_; }
  void setMinimumNumberOfTouches(NSUInteger n) { minTouches_ = n < 1 ? 1 : n; }
  NSUInteger maximumNumberOfTouches() const { return maxTouches_; }
  void setMaximumNumberOfTouches(NSUInteger n) { maxTouches_ = n; }

  // The distance the fingers must travel before the pan begins.
  static constexpr CGFloat hysteresis = 10;

  CGPoint translationInView(const Ref<UIView>& view) const;
  void setTranslationInView(CGPoint translation, const Ref<UIView>& view);
  // Points per second in the view's coordinates, from the last two samples.
  CGPoint velocityInView(const Ref<UIView>& view) const;

  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void reset() override;

 private:
  CGPoint centroidInWindow() const;
  CGPoint start_;
  CGPoint previous_, current_;
  double previousTime_ = 0, currentTime_ = 0;
  NSUInteger minTouches_ = 1;
  NSUInteger maxTouches_ = 1000;
  bool started_ = false;
};
