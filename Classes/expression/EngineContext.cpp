#include "Classes/expression/EngineContext.h"

#include <mutex>

#include "Classes/expression/PlainEngineContext.h"

namespace {

// Who owns the installed context; its pointer is EngineContext::current_.
struct Installed {
  std::mutex mutex;
  std::shared_ptr<EngineContext> owner;
};

Installed& installed() {
  static Installed state;
  return state;
}

}  // namespace

EngineContext& EngineContext::installedOrPlain() {
  auto& state = installed();
  // Nothing installed yet: a plain context, made once even when threads ask together.
  std::lock_guard<std::mutex> lock(state.mutex);
  if (!state.owner) {
    state.owner = std::make_shared<PlainEngineContext>();
    current_.store(state.owner.get(), std::memory_order_release);
  }
  return *state.owner;
}

std::shared_ptr<EngineContext> EngineContext::install(std::shared_ptr<EngineContext> context) {
  if (!context) context = std::make_shared<PlainEngineContext>();
  auto& state = installed();
  std::lock_guard<std::mutex> lock(state.mutex);
  current_.store(context.get(), std::memory_order_release);
  std::swap(state.owner, context);
  return context;
}
