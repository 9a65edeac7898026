#include "Platform/Foundation/NSThread.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>

namespace {
// Static initialisation runs on the thread that starts the program.
const std::thread::id mainThreadId = std::this_thread::get_id();

// Background threads are kept and joined: finished ones when the next starts, the rest at exit,
// so no thread outlives the objects it uses.
class BackgroundThreads {
 public:
  ~BackgroundThreads() {
    std::list<Entry> all;
    {
      std::lock_guard lock(mutex_);
      all.swap(threads_);
    }
    for (auto& e : all) {
      if (e.thread.joinable()) e.thread.join();
    }
  }

  void start(std::function<void()> work) {
    std::list<Entry> finished;
    std::lock_guard lock(mutex_);
    for (auto it = threads_.begin(); it != threads_.end();) {
      if (*it->done) {
        auto next = std::next(it);
        finished.splice(finished.end(), threads_, it);
        it = next;
      } else {
        ++it;
      }
    }
    for (auto& e : finished) e.thread.join();
    auto done = std::make_shared<std::atomic<bool>>(false);
    threads_.push_back(Entry{std::thread([work = std::move(work), done] {
                               work();
                               *done = true;
                             }),
                             done});
  }

 private:
  struct Entry {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex mutex_;
  std::list<Entry> threads_;
};

BackgroundThreads& backgroundThreads() {
  static BackgroundThreads threads;
  return threads;
}
}  // namespace

bool NSThread::isMainThread() { return std::this_thread::get_id() == mainThreadId; }

void NSThread::detachNewThreadWithBlock(std::function<void()> work) {
  if (work) backgroundThreads().start(std::move(work));
}
