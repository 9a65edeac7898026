/*
 * Keeps one process-wide clock behind a mutex and supplies the real and the manual
 * implementations. Waiting on the real clock blocks on the caller's condition variable, while
 * waiting on the manual one just moves its time forward.
 */
#include "Platform/Foundation/RunLoopClock.h"

#include <chrono>
#include <cmath>
#include <utility>

namespace {
std::mutex& clockMutex() {
  static std::mutex mutex;
  return mutex;
}
std::shared_ptr<RunLoopClock>& installedClock() {
  static std::shared_ptr<RunLoopClock> clock = std::make_shared<SystemRunLoopClock>();
  return clock;
}
}  // namespace

std::shared_ptr<RunLoopClock> RunLoopClock::current() {
  std::lock_guard lock(clockMutex());
  // The caller gets its own shared reference, so a clock replaced meanwhile lives until its last
  // user lets go.
  return installedClock();
}

std::shared_ptr<RunLoopClock> RunLoopClock::setCurrent(std::shared_ptr<RunLoopClock> clock) {
  if (!clock) clock = std::make_shared<SystemRunLoopClock>();
  std::lock_guard lock(clockMutex());
  return std::exchange(installedClock(), std::move(clock));
}

NSTimeInterval SystemRunLoopClock::now() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

void SystemRunLoopClock::waitUntil(NSTimeInterval deadline, std::unique_lock<std::mutex>& lock,
                                   std::condition_variable& wake) {
  NSTimeInterval remaining = deadline - now();
  // Written as a negated test so that a NaN deadline also returns at once.
  if (!(remaining > 0)) return;
  // An unbounded deadline waits for a wake-up; a day is a bound that no caller reaches.
  if (std::isinf(remaining) || remaining > 86400) remaining = 86400;
  wake.wait_for(lock, std::chrono::duration<double>(remaining));
}

NSTimeInterval ManualRunLoopClock::now() const {
  std::lock_guard lock(mutex_);
  return now_;
}

void ManualRunLoopClock::waitUntil(NSTimeInterval deadline, std::unique_lock<std::mutex>&, std::condition_variable&) {
  // From 1000, a deadline of 1005 moves the time to 1005 and one of 990 changes nothing. An
  // infinite deadline is skipped, since time could never advance past it.
  if (std::isfinite(deadline)) setNow(deadline);
}

void ManualRunLoopClock::advance(NSTimeInterval seconds) {
  std::lock_guard lock(mutex_);
  if (seconds > 0) now_ += seconds;
}

void ManualRunLoopClock::setNow(NSTimeInterval time) {
  std::lock_guard lock(mutex_);
  if (time > now_) now_ = time;
}

ScopedManualRunLoopClock::ScopedManualRunLoopClock()
    : clock_(std::make_shared<ManualRunLoopClock>()), previous_(RunLoopClock::setCurrent(clock_)) {}

// Nested scopes must end in reverse order, or an outer clock is restored out of turn.
ScopedManualRunLoopClock::~ScopedManualRunLoopClock() { RunLoopClock::setCurrent(previous_); }
