/*
 * Drives the main run loop through timers, queued blocks, hooks and input sources and checks what
 * runs, when and on which thread. Most tests use a fixture with a manual clock, where time moves
 * through clock.advance or while the loop runs, so intervals of seconds cost no real waiting.
 * Since the tests share one main run loop, the fixture removes hooks and timers afterwards. The
 * last two tests use real time, to show that the loop truly waits and that work posted from
 * another thread wakes it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Foundation/NSDate.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSThread.h"
#include "Platform/Foundation/NSTimer.h"
#include "Platform/Foundation/dispatch.h"

namespace {
// Every test runs on the manual clock and leaves the main run loop empty.
class RunLoopTest : public ::testing::Test {
 protected:
  // The locals that callbacks captured by reference are gone once the test body has returned.
  // Hooks and timers are therefore removed before the loop runs again to drain it. Queued blocks
  // cannot be withdrawn here, so a test that posts some has to run them itself before it ends.
  void TearDown() override {
    for (auto token : hooks) loop->removeHook(token);
    for (auto t : timers) t->invalidate();
    loop->runUntilIdle();
    EXPECT_EQ(loop->timerCount(), 0u);
  }
  // Records the timer for TearDown and passes it through. The vector has no lock, so a call from
  // another thread must be finished before the main thread uses it.
  Ref<NSTimer> keep(Ref<NSTimer> t) {
    timers.push_back(t);
    return t;
  }
  // In force from construction until the fixture is destroyed, which covers TearDown as well.
  ScopedManualRunLoopClock clock;
  Ref<NSRunLoop> loop = NSRunLoop::mainRunLoop();
  std::vector<Ref<NSTimer>> timers;
  std::vector<NSRunLoop::HookToken> hooks;
};

class Blinker : public NSObject {
  NS_CLASS(Blinker, NSObject)
 public:
  // Flips the flag and counts, so after an even number of calls hidden is false again.
  void toggle(const Ref<NSTimer>&) { hidden = !hidden, ++toggles; }
  bool hidden = false;
  int toggles = 0;
};

class Reader : public NSObject {
  NS_CLASS(Reader, NSObject)
 public:
  // Reads the user info inside the callback, where the timer must still have it even if this is
  // its last firing.
  void read(const Ref<NSTimer>& t) { seen = t->userInfo(); }
  Ref<NSObject> seen;
};
}  // namespace

TEST_F(RunLoopTest, OnePassDeliversInputThenTimersThenQueueThenLayoutThenDisplay) {
  std::vector<std::string> order;
  // Display is registered before layout and the queue block before the timer, the reverse of what
  // is expected. The result thus comes from the phases of a pass and the order values, not from
  // the order of registration.
  hooks.push_back(loop->addBeforeWaitingObserver(NSRunLoopOrderDisplay, [&] { order.push_back("display"); }));
  hooks.push_back(loop->addBeforeWaitingObserver(NSRunLoopOrderLayout, [&] { order.push_back("layout"); }));
  // The three functions deliver input, wait with a timeout and wake that wait. A source that
  // cannot wait passes null for the last two.
  hooks.push_back(loop->addInputSource({[&] { order.push_back("input"); }, nullptr, nullptr}));
  dispatch_async_main([&] { order.push_back("queue"); });
  keep(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(0, false,
                                                           [&](const Ref<NSTimer>&) { order.push_back("timer"); }));
  loop->runOnePass();
  EXPECT_EQ(order, (std::vector<std::string>{"input", "timer", "queue", "layout", "display"}));
}

TEST_F(RunLoopTest, OneShotTimerFiresOnceWhenDueAndIsThenInvalid) {
  int fired = 0;
  auto t = keep(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(0.2, false, [&](const Ref<NSTimer>&) { ++fired; }));
  loop->runOnePass();
  // At 0.19 s the timer is not yet due, and the further 0.01 s makes it due. The five extra
  // seconds afterwards would reveal a second firing.
  clock.advance(0.19);
  loop->runOnePass();
  EXPECT_EQ(fired, 0);
  clock.advance(0.01);
  loop->runOnePass();
  loop->runForTimeInterval(5);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(t->isValid());
}

TEST_F(RunLoopTest, ZeroIntervalFiresOnTheNextPassAndTimersMadeWhileFiringWaitForTheNext) {
  std::vector<int> passes;
  int pass = 0;
  keep(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(0, false, [&](const Ref<NSTimer>&) {
    passes.push_back(pass);
    keep(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(0, false,
                                                             [&](const Ref<NSTimer>&) { passes.push_back(pass); }));
  }));
  // The callbacks read pass by reference, so they record the pass in which they ran. The first
  // timer fires in pass 1 and makes another with no delay, which is held back until pass 2. Firing
  // it at once would record 1 twice, and a callback that kept making such timers could stop a pass
  // from ending.
  for (pass = 1; pass <= 3; ++pass) loop->runOnePass();
  EXPECT_EQ(passes, (std::vector<int>{1, 2}));
}

TEST_F(RunLoopTest, HalfSecondRepeatingBlinkKeepsItsScheduleAndItsTarget) {
  Weak<Blinker> weakBlinker;
  Ref<NSTimer> t;
  {
    // Lives just in this block, so afterwards the timer has the remaining strong reference to the
    // blinker.
    auto blinker = alloc<Blinker>()->init()->self<Blinker>();
    weakBlinker = blinker;
    t = keep(NSTimer::scheduledTimerWithTimeIntervalTargetSelectorUserInfoRepeats(0.5, blinker, &Blinker::toggle,
                                                                                  nullptr, true));
  }
  // The timer fires at 0.5, 1.0, 1.5 and 2.0 s, so one due exactly at the deadline still counts.
  loop->runForTimeInterval(2.0);
  auto blinker = weakBlinker.lock();
  ASSERT_TRUE(blinker) << "a valid timer keeps its target";
  EXPECT_EQ(blinker->toggles, 4);
  EXPECT_FALSE(blinker->hidden);
  // A pass 1.3 s late fires once and keeps the half-second grid.
  clock.advance(1.3);
  // The clock now stands at 3.3 s. The dates 2.5 and 3.0 were missed and merge into one call, and
  // the next date is 3.5, which is 0.2 s away. Counting from the late pass would have given 3.8.
  loop->runOnePass();
  EXPECT_EQ(blinker->toggles, 5);
  EXPECT_NEAR(t->fireTime() - clock.now(), 0.2, 1e-9);
  // fire() runs it now without moving the schedule.
  NSTimeInterval next = t->fireTime();
  t->fire();
  EXPECT_EQ(blinker->toggles, 6);
  EXPECT_EQ(t->fireTime(), next);

  // The reference taken for the checks has to go first, or it would keep the blinker alive and
  // hide whether the timer let go of its target.
  blinker.reset();
  t->invalidate();
  EXPECT_TRUE(weakBlinker.expired()) << "invalidating releases the target";
  loop->runForTimeInterval(2.0);
}

TEST_F(RunLoopTest, WeakTargetTimerStopsWhenItsTargetIsGone) {
  auto blinker = alloc<Blinker>()->init()->self<Blinker>();
  // Unlike the variant above, this timer does not keep its target, so the local Ref is what keeps
  // the blinker alive.
  auto t = keep(NSTimer::scheduledTimerWithTimeIntervalWeakTargetSelectorUserInfoRepeats(0.5, blinker, &Blinker::toggle,
                                                                                         nullptr, true));
  loop->runForTimeInterval(1.0);
  EXPECT_EQ(blinker->toggles, 2);
  blinker.reset();
  // The next due time finds the target gone. The timer then becomes invalid and leaves the loop,
  // so it does not go on firing for nothing.
  loop->runForTimeInterval(1.0);
  EXPECT_FALSE(t->isValid());
  EXPECT_EQ(loop->timerCount(), 0u);
}

TEST_F(RunLoopTest, TimerCanInvalidateItselfAndReadItsUserInfoWhileFiring) {
  auto info = alloc<NSObject>()->init();
  int fired = 0;
  Ref<NSObject> seen;
  // The block gets its timer as an argument, so it can invalidate it without capturing the
  // variable that is still being initialised. It fires at 0.1, 0.2 and 0.3 s and then stays silent
  // for the rest of the second.
  auto repeating = keep(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(0.1, true, [&](const Ref<NSTimer>& t) {
    if (++fired == 3) t->invalidate();
  }));
  auto blinker = alloc<Blinker>()->init()->self<Blinker>();
  auto reader = alloc<Reader>()->init()->self<Reader>();
  keep(NSTimer::scheduledTimerWithTimeIntervalTargetSelectorUserInfoRepeats(0.2, reader, &Reader::read, info, false));
  loop->runForTimeInterval(1.0);
  EXPECT_EQ(fired, 3);
  EXPECT_FALSE(repeating->isValid());
  EXPECT_EQ(reader->seen, info);
}

TEST_F(RunLoopTest, InvalidatedTimerNeverFires) {
  int fired = 0;
  auto t = keep(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(0.1, true, [&](const Ref<NSTimer>&) { ++fired; }));
  t->invalidate();
  // Even a direct call to fire does nothing once the timer is invalid.
  t->fire();
  loop->runForTimeInterval(1.0);
  EXPECT_EQ(fired, 0);
  EXPECT_FALSE(t->isValid());
}

TEST_F(RunLoopTest, UnscheduledTimerFiresOnlyOnceAdded) {
  int fired = 0;
  auto t = keep(NSTimer::timerWithTimeIntervalRepeatsBlock(0.1, false, [&](const Ref<NSTimer>&) { ++fired; }));
  // The date at 0.1 s passes while the timer belongs to no loop. It neither fires nor becomes
  // invalid, and fires in the first pass after being added.
  loop->runForTimeInterval(1.0);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(t->isValid());
  loop->addTimer(t);
  loop->runOnePass();  // its fire date has passed
  EXPECT_EQ(fired, 1);
}

TEST_F(RunLoopTest, RunForTimeIntervalEndsAtItsDeadlineOnTheManualClock) {
  NSTimeInterval start = clock.now();
  int fired = 0;
  keep(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(0.25, true, [&](const Ref<NSTimer>&) { ++fired; }));
  loop->runForTimeInterval(1.0);
  EXPECT_DOUBLE_EQ(clock.now() - start, 1.0);
  EXPECT_EQ(fired, 4);
  // The clock goes from 1.0 to 1.6 s, which takes in the firings at 1.25 and 1.5 and raises the
  // count from 4 to 6. The one at 1.75 lies beyond the date.
  loop->runUntilDate(NSDate::dateWithTimeIntervalSinceNow(0.6));
  EXPECT_NEAR(clock.now() - start, 1.6, 0.01);
  EXPECT_EQ(fired, 6);
  loop->runUntilDate(NSDate::distantPast());  // one pass, no waiting
  EXPECT_NEAR(clock.now() - start, 1.6, 0.01);
}

TEST_F(RunLoopTest, DelayedPerformsRunAfterTheirDelayAndCancelByTarget) {
  auto target = alloc<NSObject>()->init();
  auto other = alloc<NSObject>()->init();
  std::vector<std::string> ran;
  NSObject_NSDelayedPerforming::performAfterDelay(
      target, [&] { ran.push_back("t1"); }, 0.2);
  NSObject_NSDelayedPerforming::performAfterDelay(
      target, [&] { ran.push_back("t2"); }, 0.3);
  NSObject_NSDelayedPerforming::performAfterDelay(
      other, [&] { ran.push_back("o"); }, 0.1);
  Weak<NSObject> weakTarget = target;
  target.reset();
  EXPECT_FALSE(weakTarget.expired()) << "a pending perform keeps its target";
  // Stops between the second and third due time. Although o was requested last, it runs first, at
  // 0.1 s, followed by t1 at 0.2 s, while t2 is still pending.
  loop->runForTimeInterval(0.25);
  EXPECT_EQ(ran, (std::vector<std::string>{"o", "t1"}));
  // The temporary Ref from lock keeps the target alive until the call returns, so the plain
  // pointer stays valid during it. It is gone by the next line, where the target must have
  // expired.
  NSObject_NSDelayedPerforming::cancelPreviousPerformRequestsWithTarget(weakTarget.lock().get());
  EXPECT_TRUE(weakTarget.expired()) << "cancelling releases it";
  loop->runForTimeInterval(1.0);
  EXPECT_EQ(ran, (std::vector<std::string>{"o", "t1"}));
}

TEST_F(RunLoopTest, MainQueueRunsInOrderAndWorkItPostsRunsInTheNextPass) {
  std::vector<int> ran;
  // A pass runs the blocks that were queued when it reached the queue. The block that appends 3 is
  // added during that work and waits, so a block that keeps posting itself cannot hold a pass
  // forever.
  dispatch_async_main([&] {
    ran.push_back(1);
    dispatch_async_main([&] { ran.push_back(3); });
  });
  dispatch_async_main([&] { ran.push_back(2); });
  loop->runOnePass();
  EXPECT_EQ(ran, (std::vector<int>{1, 2}));
  EXPECT_TRUE(loop->hasDueWork());
  EXPECT_TRUE(loop->runUntilIdle());
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
}

TEST_F(RunLoopTest, RunUntilIdleLeavesFutureTimersAlone) {
  int fired = 0;
  keep(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(0, false, [&](const Ref<NSTimer>&) { ++fired; }));
  keep(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(5, false, [&](const Ref<NSTimer>&) { ++fired; }));
  // Does not move the clock on to reach the five-second timer, which remains scheduled and is
  // cleaned up by TearDown.
  EXPECT_TRUE(loop->runUntilIdle());
  EXPECT_EQ(fired, 1);
  EXPECT_EQ(loop->timerCount(), 1u);
}

TEST_F(RunLoopTest, BackgroundWorkComesBackThroughTheMainQueue) {
  EXPECT_TRUE(NSThread::isMainThread());
  std::atomic<bool> ranInBackground{false};
  bool resultOnMain = false;
  // The sleep leaves the main queue empty while the background block is still busy. runUntilIdle
  // must count such work as unfinished, or it would return before the result is posted. The flag
  // set in the background is atomic, while the other is written on the main thread alone.
  dispatch_async_background([&] {
    ranInBackground = !NSThread::isMainThread();
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    dispatch_async_main([&] { resultOnMain = NSThread::isMainThread(); });
  });
  EXPECT_TRUE(loop->runUntilIdle());
  EXPECT_TRUE(ranInBackground);
  EXPECT_TRUE(resultOnMain);
}

TEST_F(RunLoopTest, ManyThreadsPostToTheMainQueue) {
  std::atomic<int> posted{0};
  int ran = 0;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 100; ++i) {
        // A plain int is enough because the blocks run one after another on the main thread. Four
        // threads with 100 posts each give 400, and the join makes sure they are queued before the
        // loop is drained.
        dispatch_async_main([&] { ++ran; });
        ++posted;
      }
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_TRUE(loop->runUntilIdle());
  EXPECT_EQ(ran, 400);
}

TEST_F(RunLoopTest, SyncToMainFromABackgroundThreadWaitsForTheRunLoop) {
  std::vector<std::string> order;
  dispatch_async_background([&] {
    // Blocks the background thread until the main loop has run the block, so "after" cannot be
    // posted any earlier. Both blocks run on the main thread, hence the vector needs no lock.
    dispatch_sync_main([&] { order.push_back("on main"); });
    dispatch_async_main([&] { order.push_back("after"); });
  });
  EXPECT_TRUE(loop->runUntilIdle());
  EXPECT_EQ(order, (std::vector<std::string>{"on main", "after"}));
  bool direct = false;
  dispatch_sync_main([&] { direct = true; });  // on the main thread it runs at once
  EXPECT_TRUE(direct);
}

TEST_F(RunLoopTest, StopEndsRun) {
  int passes = 0;
  // Called once a pass, just before the loop would wait. Stopping from here ends run in the third
  // pass, without a fourth.
  hooks.push_back(loop->addBeforeWaitingObserver(0, [&] {
    if (++passes == 3) loop->stop();
  }));
  // Gives the loop a next date to move on to, so passes keep coming. With nothing scheduled, run
  // would wait for another thread.
  keep(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(0.1, true, [](const Ref<NSTimer>&) {}));
  loop->run();
  EXPECT_EQ(passes, 3);
}

TEST_F(RunLoopTest, TimerMadeOnABackgroundThreadFiresOnTheMainThread) {
  bool firedOnMain = false;
  std::thread maker([&] {
    keep(NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(
        0.5, false, [&](const Ref<NSTimer>&) { firedOnMain = NSThread::isMainThread(); }));
  });
  // Joining before the loop runs also ensures that keep has finished with the shared timer list.
  // The timer belongs to the main loop even though the thread that made it has ended.
  maker.join();
  loop->runForTimeInterval(1.0);
  EXPECT_TRUE(firedOnMain);
}

TEST_F(RunLoopTest, RunWithNothingScheduledWaitsUntilAnotherThreadStopsIt) {
  bool ran = false;
  std::thread other([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    // Posted before the stop, yet run may end before the block has had its turn. The drain after
    // the join runs it in that case, while the variable it refers to still exists.
    dispatch_async_main([&] { ran = true; });
    loop->stop();
  });
  loop->run();
  other.join();
  loop->runUntilIdle();
  EXPECT_TRUE(ran);
}

TEST(RunLoopRealClock, WaitsInRealTimeAndWakesForPostedWork) {
  auto loop = NSRunLoop::mainRunLoop();
  bool fired = false;
  auto t = NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(0.05, false, [&](const Ref<NSTimer>&) { fired = true; });
  auto start = std::chrono::steady_clock::now();
  loop->runForTimeInterval(0.1);
  EXPECT_TRUE(fired);
  // The bound is 10 ms below the requested 100 ms, which leaves room for small differences between
  // clocks. It would still catch a loop that returns as soon as the timer has fired at 50 ms.
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(90));
  // Work posted from another thread ends the wait for it; the loop keeps running to its deadline.
  bool ran = false;
  std::thread poster([&] { dispatch_async_main([&] { ran = true; }); });
  loop->runForTimeInterval(0.05);
  poster.join();
  // The poster may have been too slow for the 50 ms wait, so whatever it queued is run here before
  // the local flag goes away.
  loop->runUntilIdle();
  EXPECT_TRUE(ran);
}

TEST(RunLoopRealClock, AnInputSourceThatCanWaitIsWokenByPostedWork) {
  auto loop = NSRunLoop::mainRunLoop();
  std::mutex mutex;
  std::condition_variable cv;
  bool woken = false;
  int waits = 0, deliveries = 0;
  auto token = loop->addInputSource({[&] { ++deliveries; },
                                     [&](NSTimeInterval timeout) {
                                       std::unique_lock lock(mutex);
                                       ++waits;
                                       // Testing woken under the mutex covers a wake that arrives
                                       // before the wait begins: the flag is already set and the
                                       // wait returns at once. Clearing it afterwards lets the
                                       // next wait block again.
                                       cv.wait_for(lock, std::chrono::duration<double>(timeout), [&] { return woken; });
                                       woken = false;
                                     },
                                     [&] {
                                       std::lock_guard lock(mutex);
                                       woken = true;
                                       cv.notify_all();
                                     }});
  bool ran = false;
  std::thread poster([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    dispatch_async_main([&] {
      // Runs on the main thread as part of a pass, so the loop stops only after the posted work
      // has been done.
      ran = true;
      loop->stop();
    });
  });
  auto start = std::chrono::steady_clock::now();
  // The long deadline tells the two endings apart. If posting did not wake the source, the loop
  // would sleep on past the five-second bound checked below.
  loop->runForTimeInterval(30);
  poster.join();
  // There is no fixture here to clean up, and the source refers to the local mutex and condition
  // variable, so it must leave the shared loop before they are destroyed.
  loop->removeHook(token);
  EXPECT_TRUE(ran);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_GE(waits, 1);
  // One delivery comes in the pass before the wait and another in the pass after the wake.
  EXPECT_GE(deliveries, 2);
}
