/*
 * Checks that the static draws follow whichever shared source is installed: the same seed replays
 * the same sequence, and a source handed to setShared supplies the numbers until another takes its
 * place.
 */
#include <gtest/gtest.h>

#include <vector>

#include "QVLibrary/Classes/foundation/QVRandomSource.h"

namespace {
class CountingSource : public QVRandomSource {
 public:
  uint32_t nextUInt32() override { return next++; }
  uint32_t next = 7;
};

std::vector<uint32_t> draws(int n) {
  std::vector<uint32_t> v;
  for (int i = 0; i < n; ++i) v.push_back(QVRandomSource::random32());
  return v;
}
}  // namespace

TEST(QVRandomSource, SeedingRepeatsTheDrawsAndASourceCanBeInstalled) {
  QVRandomSource::seedShared(42);
  auto first = draws(5);
  QVRandomSource::seedShared(42);
  EXPECT_EQ(draws(5), first);
  QVRandomSource::seedShared(43);
  EXPECT_NE(draws(5), first);

  auto previous = QVRandomSource::setShared(std::make_shared<CountingSource>());
  EXPECT_EQ(draws(3), (std::vector<uint32_t>{7, 8, 9}));
  // The counter would otherwise keep feeding later tests.
  QVRandomSource::setShared(previous);
}

TEST(QVRandomSource, DrawsCoverTheWholeThirtyTwoBitRange) {
  QVRandomSource::seedShared(1);
  uint32_t orBits = 0, andBits = ~0u;
  // A bit stuck at 0 would be missing from orBits, and one stuck at 1 would survive in andBits.
  for (uint32_t v : draws(256)) orBits |= v, andBits &= v;
  EXPECT_EQ(orBits, ~0u);
  EXPECT_EQ(andBits, 0u);
}
