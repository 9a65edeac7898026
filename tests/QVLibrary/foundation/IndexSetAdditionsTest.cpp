/*
 * Checks index sets built from text, lookup by position and random choice of a member. Most tests
 * build a set through qvIndexSetWithString and compare results with literals, and the parsing test
 * first turns the set back into text with members(). Random choice draws from a source shared by
 * the whole process, so one test puts a scripted source in its place for a scope, and another
 * seeds the shared one and checks how often members come up. Fault reports are read by capturing
 * standard output.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "QVLibrary/Classes/foundation/NSIndexSet_QVAdditions.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVRandomSource.h"

using namespace NSIndexSet_QVAdditions;

namespace {
const std::string kLine = "Error condition; hit pause to see, or set a breakpoint.\n";

// Replays a fixed list of numbers in a cycle, so a test can dictate the outcome of a draw. The
// list must not be empty, because the position is taken modulo its size.
class FixedSource : public QVRandomSource {
 public:
  explicit FixedSource(std::vector<uint32_t> values) : values_(std::move(values)) {}
  // next_ counts on past the end of the list, which lets draws() give the total number of draws.
  uint32_t nextUInt32() override { return values_[next_++ % values_.size()]; }
  size_t draws() const { return next_; }

 private:
  std::vector<uint32_t> values_;
  size_t next_ = 0;
};

// Installs a source for one scope.
class ScopedSource {
 public:
  explicit ScopedSource(std::shared_ptr<QVRandomSource> s) : previous_(QVRandomSource::setShared(std::move(s))) {}
  // Puts back the source that setShared returned at construction, so a scripted source does not
  // outlive its block.
  ~ScopedSource() { QVRandomSource::setShared(previous_); }

 private:
  std::shared_ptr<QVRandomSource> previous_;
};

// Writes runs in the notation the parser reads: location 3 with length 3 becomes "3-5", and a run
// of length 1 is the bare number.
std::string members(const Ref<NSIndexSet>& set) {
  std::string text;
  for (const NSRange& r : set->ranges()) {
    if (!text.empty()) text += " ";
    text += std::to_string(r.location);
    if (r.length > 1) text += "-" + std::to_string(r.location + r.length - 1);
  }
  return text;
}
}  // namespace

TEST(NSIndexSetQVAdditions, IndexSetsFromText) {
  struct Case {
    std::string text, members;
  } cases[] = {
      {"1 3-5 9", "1 3-5 9"},
      {"-4", "0-4"},
      {"5-3", ""},
      {"3-", ""},
      {"3-5-7", "3-5"},
      {"  7\t8\n10\r11", "7-8 10-11"},
      {"x +6", "0 6"},
      {"", ""},
      {"4--2", ""},
      {"99999999999", ""},
      {"2147483640-99999999999", "2147483640-2147483646"},
  };
  // An absent or unreadable number counts as 0, so "-4" gives 0-4, while "3-" runs backwards from
  // 3 to 0 and gives nothing. Numbers that are too large are left out, and a range reaching past
  // 2147483646 is cut off there.
  for (const auto& c : cases) {
    auto set = qvIndexSetWithString(c.text);
    EXPECT_TRUE(set->isKindOfClass<NSMutableIndexSet>());
    EXPECT_EQ(members(set), c.members) << '"' << c.text << '"';
  }
  auto set = NSMutableIndexSet_QVAdditions::qvIndexSetWithString("2");
  NSMutableIndexSet_QVAdditions::qvAddIndexesWithString(set, "4 1");
  // Adding keeps the members already present: 1 joins the existing 2 into one run, and 4 stays
  // apart.
  EXPECT_EQ(members(set), "1-2 4");
  auto fresh = NSMutableIndexSet::indexSet();
  EXPECT_EQ(NSMutableIndexSet_QVAdditions::initQVWithString(fresh, "0-2"), fresh);
  EXPECT_EQ(members(fresh), "0-2");
}

TEST(NSIndexSetQVAdditions, MembersByPosition) {
  auto set = qvIndexSetWithString("2 4 8");
  EXPECT_EQ(qvIndexOfIndex(set, 8), 2u);
  EXPECT_EQ(qvIndexOfIndex(set, 2), 0u);
  EXPECT_EQ(qvIndexOfIndex(set, 5), static_cast<NSUInteger>(NSNotFound));
  EXPECT_EQ(qvIndexAtIndex(set, 0), 2u);
  EXPECT_EQ(qvIndexAtIndex(set, 2), 8u);
  EXPECT_EQ(qvIndexAtIndex(set, 3), static_cast<NSUInteger>(NSNotFound));
  auto ranges = qvIndexSetWithString("0-9 20-29");
  // Positions count members across runs: the first run holds positions 0 to 9, so position 15 is
  // the sixth number of the second run, 20 + 5 = 25.
  EXPECT_EQ(qvIndexAtIndex(ranges, 15), 25u);
  EXPECT_EQ(qvIndexOfIndex(ranges, 25), 15u);
}

TEST(NSIndexSetQVAdditions, RandomIndexDrawsUntilAMemberIsHit) {
  {
    // Draws act as offsets from the first member: the span 10 to 12 has three numbers, so 1 lands
    // on 11 and 2 lands on 12.
    auto source = std::make_shared<FixedSource>(std::vector<uint32_t>{1, 2});
    ScopedSource scoped(source);
    EXPECT_EQ(qvRandomIndex(qvIndexSetWithString("10 12")), 12u);  // 11 is drawn first and rejected
    EXPECT_EQ(source->draws(), 2u);
    EXPECT_EQ(qvRandomIndex(qvIndexSetWithString("7")), 7u);
    EXPECT_EQ(source->draws(), 2u) << "one member needs no draw";
  }
  {
    // The span 0 to 2147483646 has 2147483647 numbers: it is computed in 64 bits.
    ScopedSource scoped(std::make_shared<FixedSource>(std::vector<uint32_t>{2147483646u}));
    EXPECT_EQ(qvRandomIndex(qvIndexSetWithString("0 2147483646")), 2147483646u);
  }
  QVScopedOutputCapture capture;
  EXPECT_EQ(qvRandomIndex(NSIndexSet::indexSet()), static_cast<NSUInteger>(NSNotFound));
  EXPECT_EQ(capture.standardOutput(), kLine);
}

TEST(NSIndexSetQVAdditions, RandomIndexReachesEveryMember) {
  // The fixed seed makes the counts below repeatable.
  QVRandomSource::seedShared(7);
  auto set = qvIndexSetWithString("1 3 4");
  std::map<NSUInteger, int> seen;
  for (int i = 0; i < 3000; ++i) ++seen[qvRandomIndex(set)];
  ASSERT_EQ(seen.size(), 3u);
  for (auto [member, n] : seen) {
    EXPECT_TRUE(set->containsIndex(member));
    // Three equally likely members get about 1000 of the 3000 picks each. Moving a hit on the gap
    // at 2 to a neighbour, instead of drawing again, would give that neighbour about 1500 and
    // break the upper bound.
    EXPECT_GT(n, 850) << member;
    EXPECT_LT(n, 1150) << member;
  }
}
