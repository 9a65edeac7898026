#include "Classes/expression/EngineContext.h"

#include <atomic>
#include <mutex>

#include "Classes/expression/PlainEngineContext.h"

namespace {

struct Installed {
  std::mutex mutex;
  std::shared_ptr<EngineContext> owner;
  // Read on every call of the engine, so without the lock.
  std::atomic<EngineContext*> current{nullptr};
};

Installed& installed() {
  static Installed state;
  return state;
}

}  // namespace

EngineContext& EngineContext::current() {
  auto& state = installed();
  if (auto* context = state.current.load(std::memory_order_acquire)) return *context;
  // Nothing installed yet: a plain context, made once even when threads ask together.
  std::lock_guard<std::mutex> lock(state.mutex);
  if (!state.owner) {
    state.owner = std::make_shared<PlainEngineContext>();
    state.current.store(state.owner.get(), std::memory_order_release);
  }
  return *state.owner;
}

std::shared_ptr<EngineContext> EngineContext::install(std::shared_ptr<EngineContext> context) {
  if (!context) context = std::make_shared<PlainEngineContext>();
  auto& state = installed();
  std::lock_guard<std::mutex> lock(state.mutex);
  state.current.store(context.get(), std::memory_order_release);
  std::swap(state.owner, context);
  return context;
}
