/*
 * Drives the main thread in passes: input sources deliver events, due timers fire, queued blocks
 * run, and observers are called last, before the loop may sleep. A sleep ends at the next timer,
 * at the deadline or when another thread wakes the loop. The queue, hooks, stop flag and job count
 * are guarded by mutex_, which is released before callbacks run. The timer list has no lock, so
 * timers from other threads are added through the queue. Delayed performs are one-shot timers on
 * this loop, recorded by target so that they can be cancelled.
 */
#include "Platform/Foundation/NSRunLoop.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSThread.h"
#include "Platform/Foundation/NSTimer.h"

Ref<NSRunLoop> NSRunLoop::mainRunLoop() {
  static const Ref<NSRunLoop> loop = alloc<NSRunLoop>()->init()->self<NSRunLoop>();
  return loop;
}

void NSRunLoop::addTimer(const Ref<NSTimer>& timer) {
  // scheduled_ keeps a timer from being listed twice, which would make it fire twice in a pass.
  if (!timer || !timer->isValid() || timer->scheduled_) return;
  if (!NSThread::isMainThread()) {
    // Timers belong to the main thread; one made elsewhere is handed over rather than lost.
    performBlock([this, timer] { addTimer(timer); });
    return;
  }
  timer->scheduled_ = true;
  timers_.push_back(timer);
}

void NSRunLoop::performBlock(std::function<void()> work) {
  // Empty functions are dropped here because drainQueue calls its entries without testing them.
  if (!work) return;
  {
    std::lock_guard lock(mutex_);
    queue_.push_back(std::move(work));
  }
  // Called after the lock is given up, since wakeUp takes mutex_ again to copy the hooks.
  wakeUp();
}

// Tokens come from one counter shared with the observers, so removeHook needs no kind to find the
// right entry.
NSRunLoop::HookToken NSRunLoop::addInputSource(NSRunLoopInputSource source) {
  std::lock_guard lock(mutex_);
  Hook hook{nextToken_++, 0, nullptr, std::move(source), true};
  hooks_.push_back(std::move(hook));
  return hooks_.back().token;
}

NSRunLoop::HookToken NSRunLoop::addBeforeWaitingObserver(int order, std::function<void()> observer) {
  std::lock_guard lock(mutex_);
  Hook hook{nextToken_++, order, std::move(observer), {}, false};
  // Stable: observers of equal order run in the order they were added.
  auto at = std::upper_bound(hooks_.begin(), hooks_.end(), order, [](int o, const Hook& h) { return o < h.order; });
  return hooks_.insert(at, std::move(hook))->token;
}

void NSRunLoop::removeHook(HookToken token) {
  std::lock_guard lock(mutex_);
  std::erase_if(hooks_, [token](const Hook& h) { return h.token == token; });
}

// Callers iterate over a copy, so a hook may add or remove hooks while it runs. The change shows
// in the next snapshot; a hook removed midway can still be called from the current one.
std::vector<NSRunLoop::Hook> NSRunLoop::hooksSnapshot() {
  std::lock_guard lock(mutex_);
  return hooks_;
}

void NSRunLoop::runHooks(bool input) {
  for (const Hook& hook : hooksSnapshot()) {
    if (hook.isInput != input) continue;
    if (input) {
      if (hook.source.deliverEvents) hook.source.deliverEvents();
    } else if (hook.observer) {
      hook.observer();
    }
  }
}

void NSRunLoop::fireDueTimers() {
  NSTimeInterval now = RunLoopClock::currentTime();
  std::erase_if(timers_, [](const Ref<NSTimer>& t) { return !t->isValid(); });
  // Only timers due when the pass began fire in it, earliest first; a timer scheduled by one of
  // them (even with interval 0) waits for the next pass.
  std::vector<Ref<NSTimer>> due;
  // With now at 10 and timers due at 9, 8 and 12, the first two are collected and fire in the
  // order 8, 9. The separate list also holds references, so callbacks may change timers_
  // meanwhile.
  for (const auto& t : timers_) {
    if (t->fireTime() <= now) due.push_back(t);
  }
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->fireTime() < b->fireTime(); });
  for (const auto& t : due) t->fireFromRunLoop(now);
  std::erase_if(timers_, [](const Ref<NSTimer>& t) {
    if (t->isValid()) return false;
    // Timers that became invalid during the pass leave the list here, and the flag is cleared to
    // match.
    t->scheduled_ = false;
    return true;
  });
}

void NSRunLoop::drainQueue() {
  // The work queued when the drain began; work it posts runs in the next pass.
  std::deque<std::function<void()>> work;
  {
    std::lock_guard lock(mutex_);
    // Swapping empties the queue in one step, so the blocks run without the lock and may call
    // performBlock themselves.
    work.swap(queue_);
  }
  for (auto& w : work) w();
}

// Observers come last so that they see what the events, timers and blocks of this pass have
// changed.
void NSRunLoop::runOnePass() {
  runHooks(true);
  fireDueTimers();
  drainQueue();
  runHooks(false);
}

bool NSRunLoop::hasDueWork() {
  {
    std::lock_guard lock(mutex_);
    if (!queue_.empty()) return true;
  }
  return nextTimerFireTime() <= RunLoopClock::currentTime();
}

NSTimeInterval NSRunLoop::nextTimerFireTime() {
  // Infinity stands for no timer: it never wins a minimum against a real time, and hasDueWork then
  // finds nothing due.
  NSTimeInterval next = std::numeric_limits<NSTimeInterval>::infinity();
  for (const auto& t : timers_) {
    if (t->isValid()) next = std::min(next, t->fireTime());
  }
  return next;
}

std::size_t NSRunLoop::timerCount() {
  return static_cast<std::size_t>(
      std::count_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->isValid(); }));
}

// A sleeping loop may be waiting on wake_ or inside an input source's own wait, which the
// condition variable cannot interrupt, so both are signalled. Must be called without mutex_ held.
void NSRunLoop::wakeUp() {
  wake_.notify_all();
  for (const Hook& hook : hooksSnapshot()) {
    if (hook.isInput && hook.source.wake) hook.source.wake();
  }
}

void NSRunLoop::waitUntil(NSTimeInterval deadline) {
  auto clock = RunLoopClock::current();
  NSTimeInterval target = std::min(deadline, nextTimerFireTime());
  std::function<void(NSTimeInterval)> inputWait;
  for (const Hook& hook : hooksSnapshot()) {
    // If several sources can wait, the last one in the list is used.
    if (hook.isInput && hook.source.waitForEvents) inputWait = hook.source.waitForEvents;
  }
  std::unique_lock lock(mutex_);
  // Checked again under the lock, because a block or a stop may have arrived since the caller
  // found nothing to do.
  if (!queue_.empty() || stopRequested_) return;
  if (!clock->waitsInRealTime()) {
    // Test time jumps to the next deadline, unless something can still arrive from another thread
    // first (a running background job will post its result) or there is no deadline to jump to;
    // then the loop waits in real time for that thread.
    if (backgroundJobs_ > 0 || !std::isfinite(target)) {
      // The short limit makes the loop look again at least about every 20 ms even without a
      // signal.
      wake_.wait_for(lock, std::chrono::milliseconds(20));
    } else {
      clock->waitUntil(target, lock, wake_);
    }
    return;
  }
  if (inputWait) {
    // Released so that other threads can post while the source waits; wakeUp then reaches it
    // through the source's wake function.
    lock.unlock();
    NSTimeInterval timeout = target - clock->now();
    // A target already passed, say 2 seconds ago, becomes 0. Without a finite target the wait is
    // cut to 86400 seconds, after which runUntilTime simply goes round again.
    inputWait(std::isfinite(timeout) ? std::max(0.0, timeout) : 86400.0);
    return;
  }
  clock->waitUntil(target, lock, wake_);
}

void NSRunLoop::runUntilTime(NSTimeInterval deadline) {
  {
    std::lock_guard lock(mutex_);
    // A stop requested before the run began is forgotten here; only one made during the run ends
    // it.
    stopRequested_ = false;
  }
  for (;;) {
    runOnePass();
    {
      std::lock_guard lock(mutex_);
      if (stopRequested_) {
        // Consumed by the run that sees it, so a nested run that is stopped does not also end the
        // outer one.
        stopRequested_ = false;
        return;
      }
    }
    // Tested after the pass, so even a deadline already in the past gets one full pass.
    if (RunLoopClock::currentTime() >= deadline) return;
    if (!hasDueWork()) waitUntil(deadline);
  }
}

void NSRunLoop::runForTimeInterval(NSTimeInterval seconds) {
  // Zero, negative and NaN intervals all become 0, which means a single pass.
  runUntilTime(RunLoopClock::currentTime() + (seconds > 0 ? seconds : 0));
}

void NSRunLoop::runUntilDate(const Ref<NSDate>& date) {
  if (date) runForTimeInterval(date->timeIntervalSinceNow());
}

// No clock reaches an infinite deadline, so only stop ends this run.
void NSRunLoop::run() { runUntilTime(std::numeric_limits<NSTimeInterval>::infinity()); }

void NSRunLoop::stop() {
  {
    std::lock_guard lock(mutex_);
    // Set under the lock that waitUntil holds while testing it, so the request cannot slip in
    // unseen between that test and the sleep on wake_.
    stopRequested_ = true;
  }
  wakeUp();
}

// Runs passes until no background job is counted and nothing is due; timers set for later do not
// count as work. The limit is measured on the steady clock, so jumps of test time do not use it
// up.
bool NSRunLoop::runUntilIdle(NSTimeInterval realTimeLimit) {
  auto start = std::chrono::steady_clock::now();
  auto limit = std::chrono::duration<double>(realTimeLimit);
  for (;;) {
    runOnePass();
    bool jobsRunning;
    {
      std::lock_guard lock(mutex_);
      // Read before the queue is examined: a job that posts its result and then reports itself
      // finished is noticed either by this count or by its queued block.
      jobsRunning = backgroundJobs_ > 0;
    }
    if (!jobsRunning && !hasDueWork()) return true;
    // Tested after the idle check, so an idle loop returns true even with a limit of 0.
    if (std::chrono::steady_clock::now() - start > limit) return false;
    if (jobsRunning && !hasDueWork()) {
      std::unique_lock lock(mutex_);
      if (queue_.empty()) wake_.wait_for(lock, std::chrono::milliseconds(20));
    }
  }
}

// Each call must be matched by backgroundJobFinished. While the count is above zero, runUntilIdle
// does not report idle and test time does not jump ahead.
void NSRunLoop::backgroundJobStarted() {
  std::lock_guard lock(mutex_);
  ++backgroundJobs_;
}

void NSRunLoop::backgroundJobFinished() {
  {
    std::lock_guard lock(mutex_);
    --backgroundJobs_;
  }
  wakeUp();
}

namespace NSObject_NSDelayedPerforming {
namespace {
// Pending performs by target, so that they can be cancelled. Locked: a perform may be requested
// from any thread (its timer is handed to the main thread).
struct PendingPerforms {
  std::mutex mutex;
  // The target pointer serves only as a key for comparison, and the weak reference leaves the
  // timer's lifetime to others.
  std::multimap<const NSObject*, Weak<NSTimer>> byTarget;
};

PendingPerforms& pendingPerforms() {
  static PendingPerforms pending;
  return pending;
}

void forget(const NSObject* target, const NSTimer* timer) {
  auto& pending = pendingPerforms();
  std::lock_guard lock(pending.mutex);
  auto [first, last] = pending.byTarget.equal_range(target);
  for (auto it = first; it != last;) {
    auto t = it->second.lock();
    // Entries whose timer no longer exists are cleared along with the one asked for.
    it = (!t || t.get() == timer) ? pending.byTarget.erase(it) : std::next(it);
  }
}
}  // namespace

void performAfterDelay(const Ref<NSObject>& target, std::function<void()> action, NSTimeInterval delay) {
  if (!target || !action) return;
  const NSObject* key = target.get();
  auto timer = NSTimer::timerWithTimeIntervalRepeatsBlock(
      delay, false, [target, action = std::move(action), key](const Ref<NSTimer>& t) {
        // Removed before the action runs, so a cancel made inside the action affects only other
        // requests for the target. The captured reference keeps the target alive until then.
        forget(key, t.get());
        action();
      });
  {
    auto& pending = pendingPerforms();
    std::lock_guard lock(pending.mutex);
    // Recorded before the timer is scheduled; when called off the main thread, the timer could
    // otherwise fire and look for its entry before it existed.
    pending.byTarget.emplace(key, timer);
  }
  NSRunLoop::mainRunLoop()->addTimer(timer);
}

void cancelPreviousPerformRequestsWithTarget(const NSObject* target) {
  std::vector<Ref<NSTimer>> cancelled;
  {
    auto& pending = pendingPerforms();
    std::lock_guard lock(pending.mutex);
    auto [first, last] = pending.byTarget.equal_range(target);
    for (auto it = first; it != last; ++it) {
      // Strong references are collected under the lock and used after it is released, since
      // performAfterDelay takes the same mutex.
      if (auto t = it->second.lock()) cancelled.push_back(t);
    }
    pending.byTarget.erase(first, last);
  }
  // Invalidating releases the targets, whose destructors may request performs of their own.
  for (const auto& t : cancelled) t->invalidate();
}
}  // namespace NSObject_NSDelayedPerforming
