#include "Platform/Foundation/NSTimer.h"

#include <cmath>
#include <utility>

#include "Platform/Foundation/NSRunLoop.h"

namespace {
// A repeating timer needs a positive period, or one pass would never end; the platform uses 0.1 ms.
constexpr NSTimeInterval kShortestRepeatInterval = 0.0001;
}  // namespace

Ref<NSTimer> NSTimer::initWithTimeIntervalRepeatsBlock(NSTimeInterval interval, bool repeats, Block block) {
  if (!super::init()) return nullptr;
  if (!(interval > 0)) interval = 0;  // negative and NaN intervals fire on the next pass
  if (repeats && interval < kShortestRepeatInterval) interval = kShortestRepeatInterval;
  interval_ = interval;
  repeats_ = repeats;
  block_ = std::move(block);
  valid_ = true;
  fireTime_ = RunLoopClock::currentTime() + interval_;
  return self<NSTimer>();
}

Ref<NSTimer> NSTimer::timerWithTimeIntervalRepeatsBlock(NSTimeInterval interval, bool repeats, Block block) {
  return alloc<NSTimer>()->initWithTimeIntervalRepeatsBlock(interval, repeats, std::move(block));
}

Ref<NSTimer> NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(NSTimeInterval interval, bool repeats, Block block) {
  return scheduleOnMainRunLoop(timerWithTimeIntervalRepeatsBlock(interval, repeats, std::move(block)));
}

Ref<NSTimer> NSTimer::scheduleOnMainRunLoop(const Ref<NSTimer>& timer) {
  if (timer) NSRunLoop::mainRunLoop()->addTimer(timer);
  return timer;
}

void NSTimer::fire() {
  if (!valid_) return;
  // A copy, so that the action may invalidate (and so release) the timer's own block.
  Block block = block_;
  Ref<NSTimer> keepAlive = self<NSTimer>();
  if (!repeats_) {
    valid_ = false;
    block_ = nullptr;
  }
  if (block) block(keepAlive);
  // The user information stays readable while a one-shot timer's action runs.
  if (!valid_) userInfo_ = nullptr;
}

void NSTimer::fireFromRunLoop(NSTimeInterval now) {
  if (!valid_) return;
  if (repeats_) {
    // Next firing on the original schedule, after now.
    NSTimeInterval next = fireTime_ + interval_;
    if (next <= now) next += std::floor((now - next) / interval_ + 1) * interval_;
    fireTime_ = next;
  }
  fire();
}

void NSTimer::invalidate() {
  if (!valid_) return;
  valid_ = false;
  block_ = nullptr;  // releases the target; a running action is a copy, so it finishes safely
  userInfo_ = nullptr;
}
