#pragma once
// One finger on the screen from the moment it lands until it lifts, and the event that carries
// the touches that changed together.

#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/UIKit/UIResponder.h"

class UIView;
class UIWindow;
class UIGestureRecognizer;

enum UITouchPhase : long {
  UITouchPhaseBegan = 0,
  UITouchPhaseMoved = 1,
  UITouchPhaseStationary = 2,
  UITouchPhaseEnded = 3,
  UITouchPhaseCancelled = 4,
};

class UITouch : public NSObject {
  NS_CLASS(UITouch, NSObject)
 public:
  // Made by the window when a finger lands at a point in window coordinates.
  Ref<UITouch> initWithIdentifier(long identifier, const Ref<UIWindow>& window, const Ref<UIView>& view,
                                  CGPoint locationInWindow, double timestamp, long tapCount);

  // Stable for the whole life of the touch; hosts use it to match later events to this touch.
  long identifier() const { return identifier_; }
  UITouchPhase phase() const { return phase_; }
  long tapCount() const { return tapCount_; }
  double timestamp() const { return timestamp_; }
  Ref<UIView> view() const { return view_.lock(); }
  Ref<UIWindow> window() const { return window_.lock(); }
  // The location in a view's coordinates; nil means the window's.
  CGPoint locationInView(const Ref<UIView>& view) const;
  CGPoint previousLocationInView(const Ref<UIView>& view) const;
  CGPoint locationInWindow() const { return location_; }
  const std::vector<Weak<UIGestureRecognizer>>& gestureRecognizers() const { return recognizers_; }

  // Window-side updates.
  void updateWith(UITouchPhase phase, CGPoint locationInWindow, double timestamp);
  void setGestureRecognizers(std::vector<Weak<UIGestureRecognizer>> recognizers) {
    recognizers_ = std::move(recognizers);
  }

 private:
  CGPoint convertFromWindow(CGPoint p, const Ref<UIView>& view) const;

  long identifier_ = 0;
  UITouchPhase phase_ = UITouchPhaseBegan;
  long tapCount_ = 1;
  double timestamp_ = 0;
  CGPoint location_;
  CGPoint previous_;
  Weak<UIView> view_;
  Weak<UIWindow> window_;
  std::vector<Weak<UIGestureRecognizer>> recognizers_;
};

enum UIEventType : long { UIEventTypeTouches = 0, UIEventTypeMotion = 1, UIEventTypeRemoteControl = 2 };

class UIEvent : public NSObject {
  NS_CLASS(UIEvent, NSObject)
 public:
  UIEventType type() const { return type_; }
  // UIEventSubtypeNone for touches.
  UIEventSubtype subtype() const { return subtype_; }
  double timestamp() const { return timestamp_; }
  // Every touch now on the screen, changed or not.
  const UITouchSet& allTouches() const { return touches_; }
  UITouchSet touchesForView(const Ref<UIView>& view) const;

  void setTimestamp(double t) { timestamp_ = t; }
  void setAllTouches(UITouchSet touches) { touches_ = std::move(touches); }
  void setType(UIEventType type, UIEventSubtype subtype) { type_ = type, subtype_ = subtype; }

 private:
  UIEventType type_ = UIEventTypeTouches;
  UIEventSubtype subtype_ = UIEventSubtypeNone;
  double timestamp_ = 0;
  UITouchSet touches_;
};
