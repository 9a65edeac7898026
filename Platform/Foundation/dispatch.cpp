/*
 * Maps main-queue work onto the main run loop and gives each background job its own detached
 * thread.
 */
#include "Platform/Foundation/dispatch.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSThread.h"

void dispatch_async_main(std::function<void()> work) { NSRunLoop::mainRunLoop()->performBlock(std::move(work)); }

void dispatch_sync_main(std::function<void()> work) {
  if (!work) return;
  if (NSThread::isMainThread()) {
    // Run inline, because waiting here would block the very thread that has to run the work.
    work();
    return;
  }
  std::mutex mutex;
  std::condition_variable ran;
  bool done = false;
  dispatch_async_main([&] {
    work();
    std::lock_guard lock(mutex);
    done = true;
    // Notified under the lock, so the waiter cannot return and destroy these locals while they are
    // still in use.
    ran.notify_all();
  });
  std::unique_lock lock(mutex);
  ran.wait(lock, [&] { return done; });
}

void dispatch_async_background(std::function<void()> work) {
  if (!work) return;
  auto loop = NSRunLoop::mainRunLoop();
  // Counted before the thread starts, so the loop never looks idle in between.
  loop->backgroundJobStarted();
  NSThread::detachNewThreadWithBlock([loop, work = std::move(work)] {
    work();
    loop->backgroundJobFinished();
  });
}
