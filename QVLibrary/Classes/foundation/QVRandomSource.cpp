/*
 * Supplies 32-bit random numbers from a process-wide source that can be replaced. One mutex guards
 * the pointer to that source, and each default source has another for its engine. Callers get a
 * shared pointer, so they draw outside the first lock, and a source replaced meanwhile lives until
 * its last user lets go.
 */
#include "QVLibrary/Classes/foundation/QVRandomSource.h"

#include <mutex>
#include <random>
#include <utility>

struct QVDefaultRandomSource::State {
  std::mutex mutex;
  std::mt19937_64 engine;
};

QVDefaultRandomSource::QVDefaultRandomSource() : state_(std::make_shared<State>()) {
  std::random_device device;
  // One device value fills the upper 32 bits of the seed and the other the lower.
  state_->engine.seed((static_cast<uint64_t>(device()) << 32) ^ device());
}

QVDefaultRandomSource::QVDefaultRandomSource(uint64_t seed) : state_(std::make_shared<State>()) {
  state_->engine.seed(seed);
}

uint32_t QVDefaultRandomSource::nextUInt32() {
  std::lock_guard lock(state_->mutex);
  // Takes the upper half of the engine's 64-bit output.
  return static_cast<uint32_t>(state_->engine() >> 32);
}

void QVDefaultRandomSource::seed(uint64_t seed) {
  std::lock_guard lock(state_->mutex);
  state_->engine.seed(seed);
}

namespace {
std::mutex& sharedMutex() {
  static std::mutex mutex;
  return mutex;
}
std::shared_ptr<QVRandomSource>& sharedSource() {
  static std::shared_ptr<QVRandomSource> source = std::make_shared<QVDefaultRandomSource>();
  return source;
}
}  // namespace

std::shared_ptr<QVRandomSource> QVRandomSource::shared() {
  std::lock_guard lock(sharedMutex());
  return sharedSource();
}

// Installs a new source and leaves the old one as it is: code still holding the old pointer
// continues its former sequence.
void QVRandomSource::seedShared(uint64_t seed) { setShared(std::make_shared<QVDefaultRandomSource>(seed)); }

std::shared_ptr<QVRandomSource> QVRandomSource::setShared(std::shared_ptr<QVRandomSource> source) {
  // This default is built before the lock is taken, so reading the random device does not hold up
  // other threads.
  if (!source) source = std::make_shared<QVDefaultRandomSource>();
  std::lock_guard lock(sharedMutex());
  return std::exchange(sharedSource(), std::move(source));
}
