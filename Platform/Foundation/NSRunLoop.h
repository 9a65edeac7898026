#pragma once
// The main run loop. Each pass delivers, in this order: input events (from the input sources the
// host installs), then due timers, then the work posted to the main queue, then the "before
// waiting" observers in increasing order (the UI layer installs layout, then display). Between
// passes the loop waits for the next timer, for posted work or for input.
//
// Timers and observers belong to the main thread. `performBlock` may be called from any thread.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <vector>

#include "Platform/Foundation/NSObject.h"
#include "Platform/Foundation/RunLoopClock.h"

class NSDate;
class NSTimer;

// Where input events come from. `deliverEvents` runs at the start of every pass. A source that can
// block until input arrives gives `waitForEvents` (wait at most the timeout, in seconds) and `wake`
// (thread-safe; ends the current wait, or the next one when none is under way, as a queued wake-up
// event does); the loop then waits through it instead of sleeping.
struct NSRunLoopInputSource {
  std::function<void()> deliverEvents;
  std::function<void(NSTimeInterval timeout)> waitForEvents;
  std::function<void()> wake;
};

// Orders for the before-waiting observers: layout comes before display.
inline constexpr int NSRunLoopOrderLayout = 1000;
inline constexpr int NSRunLoopOrderDisplay = 2000;

class NSRunLoop : public NSObject {
  NS_CLASS(NSRunLoop, NSObject)
 public:
  using HookToken = std::uint64_t;

  static Ref<NSRunLoop> mainRunLoop();

  void addTimer(const Ref<NSTimer>& timer);

  // Work for the next pass; any thread.
  void performBlock(std::function<void()> work);

  HookToken addInputSource(NSRunLoopInputSource source);
  HookToken addBeforeWaitingObserver(int order, std::function<void()> observer);
  void removeHook(HookToken token);

  // One pass, without waiting.
  void runOnePass();
  // Passes until the clock reaches `deadline` or `stop` is called.
  void runUntilTime(NSTimeInterval deadline);
  void runForTimeInterval(NSTimeInterval seconds);
  // Runs until the date (a wall-clock date; the loop measures the wait on its own clock).
  void runUntilDate(const Ref<NSDate>& date);
  // Passes until no timer is due, no work is queued and no background job is still running; gives
  // up after `realTimeLimit` seconds of real time. Answers whether the loop became idle.
  bool runUntilIdle(NSTimeInterval realTimeLimit = 10.0);
  // Passes until `stop`.
  void run();
  // Ends `run` or `runUntilTime` after the current pass; any thread.
  void stop();

  // Whether the next pass has something to do now.
  bool hasDueWork();
  // When the earliest valid timer fires; +infinity when there is none.
  NSTimeInterval nextTimerFireTime();
  std::size_t timerCount();

  // Background jobs count as pending work until they finish (see dispatch_async_background).
  void backgroundJobStarted();
  void backgroundJobFinished();

 private:
  struct Hook {
    HookToken token;
    int order;
    std::function<void()> observer;
    NSRunLoopInputSource source;
    bool isInput;
  };

  void fireDueTimers();
  void drainQueue();
  void runHooks(bool input);
  void waitUntil(NSTimeInterval deadline);
  void wakeUp();
  std::vector<Hook> hooksSnapshot();

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::function<void()>> queue_;
  int backgroundJobs_ = 0;
  bool stopRequested_ = false;

  // Main-thread state.
  std::vector<Ref<NSTimer>> timers_;
  std::vector<Hook> hooks_;
  HookToken nextToken_ = 1;
};

// Delayed performs: runs `action` after `delay` seconds on the main run loop, keeping `target`
// until then (as the platform keeps the receiver); any thread may ask. Cancelling, on the main
// thread, forgets every pending perform of a target.
namespace NSObject_NSDelayedPerforming {
void performAfterDelay(const Ref<NSObject>& target, std::function<void()> action, NSTimeInterval delay);
void cancelPreviousPerformRequestsWithTarget(const NSObject* target);
}  // namespace NSObject_NSDelayedPerforming
