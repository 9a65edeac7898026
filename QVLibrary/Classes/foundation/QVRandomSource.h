#pragma once
// The program's one source of uniform 32-bit random numbers (random picks from collections, the
// engine's random function, the game). Tests seed it for repeatable draws or install their own.

#include <cstdint>
#include <memory>

class QVRandomSource {
 public:
  virtual ~QVRandomSource() = default;
  // A uniformly distributed number in 0 ... 2^32 - 1.
  virtual uint32_t nextUInt32() = 0;

  // The process-wide source (seeded from the system's entropy at first use).
  static std::shared_ptr<QVRandomSource> shared();
  // Restarts the shared source from a seed: the same seed gives the same draws.
  static void seedShared(uint64_t seed);
  // Replaces the shared source (nullptr restores a freshly seeded default); answers the previous one.
  static std::shared_ptr<QVRandomSource> setShared(std::shared_ptr<QVRandomSource> source);

  // A draw from the shared source.
  static uint32_t random32() { return shared()->nextUInt32(); }
};

// The default source: a 64-bit Mersenne twister, locked so that any thread may draw.
class QVDefaultRandomSource : public QVRandomSource {
 public:
  QVDefaultRandomSource();
  explicit QVDefaultRandomSource(uint64_t seed);
  uint32_t nextUInt32() override;
  void seed(uint64_t seed);

 private:
  struct State;
  std::shared_ptr<State> state_;
};
