#pragma once
// The run loop's time source: a monotonic clock in seconds. Tests install a manual clock that only
// moves when told to, so that timer tests never sleep: a run loop waiting on a manual clock jumps
// straight to its next deadline.

#include <condition_variable>
#include <memory>
#include <mutex>

using NSTimeInterval = double;

class RunLoopClock {
 public:
  virtual ~RunLoopClock() = default;
  // Seconds since an arbitrary fixed start; never decreases.
  virtual NSTimeInterval now() const = 0;
  // Waits, with `lock` held on entry and exit, until `deadline` or until `wake` is notified.
  virtual void waitUntil(NSTimeInterval deadline, std::unique_lock<std::mutex>& lock,
                         std::condition_variable& wake) = 0;
  // Whether waiting blocks in real time (a manual clock only moves its time forward).
  virtual bool waitsInRealTime() const { return true; }

  // The clock every run loop and timer reads; the steady system clock unless a test replaced it.
  static std::shared_ptr<RunLoopClock> current();
  // Installs a clock (nullptr restores the system clock); answers the previous one.
  static std::shared_ptr<RunLoopClock> setCurrent(std::shared_ptr<RunLoopClock> clock);
  static NSTimeInterval currentTime() { return current()->now(); }
};

// The steady system clock.
class SystemRunLoopClock : public RunLoopClock {
 public:
  NSTimeInterval now() const override;
  void waitUntil(NSTimeInterval deadline, std::unique_lock<std::mutex>& lock, std::condition_variable& wake) override;
};

// A clock that tests move by hand. Waiting on it advances it to the deadline at once.
class ManualRunLoopClock : public RunLoopClock {
 public:
  explicit ManualRunLoopClock(NSTimeInterval start = 1000.0) : now_(start) {}
  NSTimeInterval now() const override;
  void waitUntil(NSTimeInterval deadline, std::unique_lock<std::mutex>& lock, std::condition_variable& wake) override;
  bool waitsInRealTime() const override { return false; }
  void advance(NSTimeInterval seconds);
  void setNow(NSTimeInterval time);

 private:
  mutable std::mutex mutex_;
  NSTimeInterval now_;
};

// Installs a manual clock for the lifetime of a test and restores the previous clock afterwards.
class ScopedManualRunLoopClock {
 public:
  ScopedManualRunLoopClock();
  ~ScopedManualRunLoopClock();
  ScopedManualRunLoopClock(const ScopedManualRunLoopClock&) = delete;
  ScopedManualRunLoopClock& operator=(const ScopedManualRunLoopClock&) = delete;
  ManualRunLoopClock& clock() { return *clock_; }
  void advance(NSTimeInterval seconds) { clock_->advance(seconds); }
  NSTimeInterval now() const { return clock_->now(); }

 private:
  std::shared_ptr<ManualRunLoopClock> clock_;
  std::shared_ptr<RunLoopClock> previous_;
};
