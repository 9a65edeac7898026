#pragma once
// The main queue and background work. Work posted to the main queue runs on the main thread in
// the next pass of the main run loop, in the order posted; any thread may post. Background work
// runs on its own thread and hands its results back with `dispatch_async_main`.

#include <functional>

// Runs `work` on the main thread, in a later pass of the main run loop.
void dispatch_async_main(std::function<void()> work);
// Runs `work` on the main thread and returns when it has run: at once when called on the main
// thread, otherwise through the main queue (the main run loop must be running).
void dispatch_sync_main(std::function<void()> work);
// Runs `work` on a background thread. Until it returns, the main run loop counts it as pending, so
// `runUntilIdle` also waits for the result it posts.
void dispatch_async_background(std::function<void()> work);
