#pragma once
// Gesture recognisers: objects attached to a view that watch the touches landing in it and decide,
// through a small state machine, whether they make a tap, a long press, a pan, a pinch or a swipe.
// The window hands every touch to the recognisers of the views under it before the views see it,
// and lets only one recogniser win unless their delegates allow recognising together.

#include <functional>
#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/UIKit/UIResponder.h"

class UIView;
class UITouch;
class UIEvent;
class UIGestureRecognizer;

enum UIGestureRecognizerState : long {
  UIGestureRecognizerStatePossible = 0,
  UIGestureRecognizerStateBegan = 1,
  UIGestureRecognizerStateChanged = 2,
  UIGestureRecognizerStateEnded = 3,
  UIGestureRecognizerStateCancelled = 4,
  UIGestureRecognizerStateFailed = 5,
  UIGestureRecognizerStateRecognized = UIGestureRecognizerStateEnded,
};

class UIGestureRecognizerDelegate {
 public:
  virtual ~UIGestureRecognizerDelegate() = default;
  virtual bool gestureRecognizerShouldBegin(const Ref<UIGestureRecognizer>&) { return true; }
  virtual bool gestureRecognizerShouldRecognizeSimultaneouslyWithGestureRecognizer(const Ref<UIGestureRecognizer>&,
                                                                                   const Ref<UIGestureRecognizer>&) {
    return false;
  }
  virtual bool gestureRecognizerShouldReceiveTouch(const Ref<UIGestureRecognizer>&, const Ref<UITouch>&) {
    return true;
  }
};

class UIGestureRecognizer : public NSObject {
  NS_CLASS(UIGestureRecognizer, NSObject)
 public:
  using Action = std::function<void(const Ref<UIGestureRecognizer>&)>;

  Ref<UIGestureRecognizer> init() { return self<UIGestureRecognizer>(); }
  // The action runs while the target lives; the recogniser holds the target weakly.
  Ref<UIGestureRecognizer> initWithTargetAction(const Ref<NSObject>& target, Action action);
  void addTargetAction(const Ref<NSObject>& target, Action action);
  // The target's registered action of that name, with the recogniser when the name ends in ":".
  Ref<UIGestureRecognizer> initWithTargetSelector(const Ref<NSObject>& target, const SEL& selector);
  void addTargetSelector(const Ref<NSObject>& target, const SEL& selector);
  // An action without a target, for code that owns the recogniser.
  void addAction(Action action);
  void removeTarget(const Ref<NSObject>& target);

  UIGestureRecognizerState state() const { return state_; }
  Ref<UIView> view() const { return view_.lock(); }
  bool isEnabled() const { return enabled_; }
  // Disabling cancels a recognition in progress.
  void setEnabled(bool enabled);
  bool cancelsTouchesInView() const { return cancelsTouchesInView_; }
  void setCancelsTouchesInView(bool cancels) { cancelsTouchesInView_ = cancels; }
  Weak<UIGestureRecognizerDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<UIGestureRecognizerDelegate>& delegate) { delegate_ = delegate; }

  // The centroid of the touches being tracked.
  CGPoint locationInView(const Ref<UIView>& view) const;
  NSUInteger numberOfTouches() const { return touches_.size(); }
  CGPoint locationOfTouchInView(NSUInteger index, const Ref<UIView>& view) const;

  // Whether two recognisers may both recognise the same touches.
  bool canRecognizeSimultaneouslyWith(const Ref<UIGestureRecognizer>& other);
  bool isActive() const { return state_ == UIGestureRecognizerStateBegan || state_ == UIGestureRecognizerStateChanged; }
  bool isFinished() const {
    return state_ == UIGestureRecognizerStateEnded || state_ == UIGestureRecognizerStateCancelled ||
           state_ == UIGestureRecognizerStateFailed;
  }

  // Window side.
  void setViewInternal(const Ref<UIView>& view);
  void addTrackedTouch(const Ref<UITouch>& touch);
  void removeTrackedTouch(const Ref<UITouch>& touch);
  const std::vector<Ref<UITouch>>& trackedTouches() const { return touches_; }
  bool shouldReceiveTouch(const Ref<UITouch>& touch);
  virtual void touchesBegan(const UITouchSet& touches, UIEvent* event);
  virtual void touchesMoved(const UITouchSet& touches, UIEvent* event);
  virtual void touchesEnded(const UITouchSet& touches, UIEvent* event);
  virtual void touchesCancelled(const UITouchSet& touches, UIEvent* event);
  // Time passing with the touches held still (long presses wait for it).
  virtual void timeAdvancedTo(double) {}
  // Another recogniser won the touches.
  void failByExclusion() { state_ = UIGestureRecognizerStateFailed; }
  // Back to Possible, forgetting its touches.
  virtual void reset();

  // Arbitration with the other recognisers of the same touches; installed by the window.
  using Arbiter = std::function<bool(const Ref<UIGestureRecognizer>&)>;
  void setArbiter(Arbiter arbiter) { arbiter_ = std::move(arbiter); }

  // Schedules a call after a delay; installed by the application so that long presses fire without
  // further events. Without it, deadlines are checked whenever touches change or the window is told
  // that time passed.
  using Scheduler = std::function<void(double delay, std::function<void()>)>;
  static void setScheduler(Scheduler scheduler);

 protected:
  // Moves the state machine; a move to Began or Recognized first asks whether it may begin.
  void setState(UIGestureRecognizerState state);
  void scheduleCheckAfter(double delay, double now);
  // How many of its touches have not lifted.
  NSUInteger numberOfTouchesDown() const;
  // Whether the recogniser has seen every touch that began lift.
  bool allTouchesEnded() const;
  double lastTimestamp_ = 0;

 private:
  void sendActions();
  struct Target {
    bool hasTarget = false;
    Weak<NSObject> target;
    Action action;
  };
  std::vector<Target> targets_;
  UIGestureRecognizerState state_ = UIGestureRecognizerStatePossible;
  Weak<UIView> view_;
  bool enabled_ = true;
  bool cancelsTouchesInView_ = true;
  Weak<UIGestureRecognizerDelegate> delegate_;
  std::vector<Ref<UITouch>> touches_;
  Arbiter arbiter_;
};
