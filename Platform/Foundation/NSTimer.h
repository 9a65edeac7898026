#pragma once
// Timers of the main run loop. A one-shot timer fires once and becomes invalid; a repeating timer
// fires every interval until it is invalidated, keeping its schedule (a late pass skips the missed
// firings instead of firing them in a burst). An interval of 0 fires on the next pass. While a timer
// is valid the run loop keeps it, and a timer with a target keeps its target, as the platform
// does; invalidating releases both. The weak-target form drops a target that has gone away.

#include <functional>
#include <string>

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/RunLoopClock.h"

class NSTimer : public NSObject {
  NS_CLASS(NSTimer, NSObject)
 public:
  using Block = std::function<void(const Ref<NSTimer>&)>;

  // A timer that is not yet scheduled; `NSRunLoop::addTimer` schedules it `interval` from then.
  Ref<NSTimer> initWithTimeIntervalRepeatsBlock(NSTimeInterval interval, bool repeats, Block block);
  static Ref<NSTimer> timerWithTimeIntervalRepeatsBlock(NSTimeInterval interval, bool repeats, Block block);
  // A timer scheduled on the main run loop.
  static Ref<NSTimer> scheduledTimerWithTimeIntervalRepeatsBlock(NSTimeInterval interval, bool repeats, Block block);

  // Calls `(target->*action)(timer)`; the target is kept until the timer is invalidated.
  template <class T>
  static Ref<NSTimer> scheduledTimerWithTimeIntervalTargetSelectorUserInfoRepeats(
      NSTimeInterval interval, const Ref<T>& target, void (T::*action)(const Ref<NSTimer>&), Ref<NSObject> userInfo,
      bool repeats) {
    auto timer = alloc<NSTimer>()->initWithTimeIntervalRepeatsBlock(
        interval, repeats, [target, action](const Ref<NSTimer>& t) { ((*target).*action)(t); });
    timer->userInfo_ = std::move(userInfo);
    return scheduleOnMainRunLoop(timer);
  }
  // The same with the target held weakly: once it is gone the timer invalidates itself unfired.
  template <class T>
  static Ref<NSTimer> scheduledTimerWithTimeIntervalWeakTargetSelectorUserInfoRepeats(
      NSTimeInterval interval, const Ref<T>& target, void (T::*action)(const Ref<NSTimer>&), Ref<NSObject> userInfo,
      bool repeats) {
    Weak<T> weak = target;
    auto timer =
        alloc<NSTimer>()->initWithTimeIntervalRepeatsBlock(interval, repeats, [weak, action](const Ref<NSTimer>& t) {
          if (auto strong = weak.lock()) {
            ((*strong).*action)(t);
          } else {
            t->invalidate();
          }
        });
    timer->userInfo_ = std::move(userInfo);
    return scheduleOnMainRunLoop(timer);
  }

  // Runs the action now. A one-shot timer is then invalid; a repeating one keeps its schedule.
  // An invalid timer does nothing.
  void fire();
  void invalidate();
  bool isValid() const { return valid_; }

  NSTimeInterval timeInterval() const { return interval_; }
  bool repeats() const { return repeats_; }
  const Ref<NSObject>& userInfo() const { return userInfo_; }
  // When the timer fires next, on the run loop clock.
  NSTimeInterval fireTime() const { return fireTime_; }
  void setFireTime(NSTimeInterval time) { fireTime_ = time; }

 private:
  friend class NSRunLoop;
  static Ref<NSTimer> scheduleOnMainRunLoop(const Ref<NSTimer>& timer);
  // Called by the run loop when the timer is due at `now`.
  void fireFromRunLoop(NSTimeInterval now);

  Block block_;
  Ref<NSObject> userInfo_;
  NSTimeInterval interval_ = 0;
  NSTimeInterval fireTime_ = 0;
  bool repeats_ = false;
  bool valid_ = false;
  bool scheduled_ = false;
};
