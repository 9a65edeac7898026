#pragma once
// Threads: which one is the main thread, and plain background threads.

#include <functional>

class NSThread {
 public:
  // The main thread is the one that started the program.
  static bool isMainThread();
  // Runs `work` on a new background thread. The program waits for running background threads when
  // it exits.
  static void detachNewThreadWithBlock(std::function<void()> work);
};
