/*
 * Checks a partition that lays components along a line, each made of a left margin, a content
 * length and a right margin. The text form lists these as triples, and intervals are worked out by
 * adding up the components before an index. The tests cover odd texts, indexes out of range and
 * changes made after reading, and finish with a rectangle made from two intervals.
 */
#include <gtest/gtest.h>

#include <string>

#include "QVLibrary/Classes/layout/QVLinearPartition.h"

namespace {
std::string intervalText(const Ref<QVInterval>& i) { return i->description(); }
std::string componentText(const Ref<QVLinearPartitionComponent>& c) { return c->description(); }
}  // namespace

TEST(QVLinearPartition, IntervalsOfTheTwoButtonRow) {
  auto p = QVLinearPartition::newPartitionWithString("50,60,20,20,60,160");
  ASSERT_EQ(p->count(), 2);
  EXPECT_EQ(intervalText(p->intervalAtIndex(0)), "(50, 60)");
  // The first component takes 50 + 60 + 20 = 130, and the second's left margin of 20 moves its
  // content to 150.
  EXPECT_EQ(intervalText(p->intervalAtIndex(1)), "(150, 60)");
  EXPECT_EQ(intervalText(p->intervalAtIndex(2)), "(0, 0)");
  EXPECT_EQ(p->lengthThroughIndex(-1), 0);
  EXPECT_EQ(p->lengthThroughIndex(0), 130);
  // 130 plus 20 + 60 + 160, margins included.
  EXPECT_EQ(p->lengthThroughIndex(1), 370);
  EXPECT_EQ(p->lengthAtIndex(1), 60);
  EXPECT_EQ(p->totalLength(), 0) << "a stored value, never the sum";
}

TEST(QVLinearPartition, ReadingPartitionTexts) {
  // Fractions are cut off, an unreadable item counts as 0, and an incomplete triple is filled with
  // zeros. Even an empty text gives one component. A number too large stops at 2147483647, printed
  // as 2.14748e+09.
  struct Case {
    std::string text;
    std::vector<std::string> components;
  } cases[] = {
      {"10,20,30,1,2,3,5,6,7", {"10, 20, 30", "1, 2, 3", "5, 6, 7"}},
      {"5,10", {"5, 10, 0"}},
      {"5", {"5, 0, 0"}},
      {"", {"0, 0, 0"}},
      {"1.5,2", {"1, 2, 0"}},
      {"20.7, -3,x,4", {"20, -3, 0", "4, 0, 0"}},
      {" 7,,9", {"7, 0, 9"}},
      {"99999999999,1,1", {"2.14748e+09, 1, 1"}},
  };
  for (const auto& c : cases) {
    auto p = alloc<QVLinearPartition>()->initWithString(c.text);
    std::vector<std::string> got;
    for (const auto& component : p->componentArray()) got.push_back(componentText(component));
    EXPECT_EQ(got, c.components) << '"' << c.text << '"';
  }
  // The components before it take 60 and 6, and its own left margin 5 gives 71.
  EXPECT_EQ(intervalText(QVLinearPartition::newPartitionWithString("10,20,30,1,2,3,5,6,7")->intervalAtIndex(2)),
            "(71, 6)");
}

TEST(QVLinearPartition, ComponentTextReadsFloats) {
  // Unlike the partition's text, this one keeps fractions and exponents. A fourth number is
  // ignored, so "1,2,3,4" totals 6.
  struct Case {
    std::string text, component;
    float total;
  } cases[] = {
      {"1.5,2", "1.5, 2, 0", 3.5f}, {"", "0, 0, 0", 0}, {"1,2,3,4", "1, 2, 3", 6}, {"-1e1, .5", "-10, 0.5, 0", -9.5f}};
  for (const auto& c : cases) {
    auto component = alloc<QVLinearPartitionComponent>()->initWithString(c.text);
    EXPECT_EQ(componentText(component), c.component) << c.text;
    EXPECT_EQ(component->totalLength(), c.total) << c.text;
  }
}

TEST(QVLinearPartition, IndexesOutsideThePartitionGiveEmptyAnswers) {
  auto p = QVLinearPartition::newPartitionWithString("50,60,20");
  // The partition has one component, so 1 is the first index past the end.
  for (NSInteger i : {NSInteger(-1), NSInteger(-100), NSInteger(1), NSInteger(2147483647)}) {
    EXPECT_EQ(componentText(p->componentAtIndex(i)), "0, 0, 0") << i;
    EXPECT_EQ(intervalText(p->intervalAtIndex(i)), "(0, 0)") << i;
    EXPECT_EQ(p->lengthAtIndex(i), 0) << i;
  }
  // The empty component is new each time, never stored.
  p->componentAtIndex(5)->setContentLength(9);
  EXPECT_EQ(p->count(), 1);
  EXPECT_EQ(p->lengthAtIndex(5), 0);
  EXPECT_EQ(p->lengthThroughIndex(-5), 0);
  // An index past the end gives the whole length, and a negative one gives 0.
  EXPECT_EQ(p->lengthThroughIndex(7), 130);
}

TEST(QVLinearPartition, IntervalsFollowChangedComponents) {
  auto p = QVLinearPartition::newPartitionWithString("50,60,20,20,60,160");
  // Without its right margin of 20 the first component takes 110, so the next content starts at
  // 130.
  p->componentAtIndex(0)->setRightMargin(0);
  EXPECT_EQ(intervalText(p->intervalAtIndex(1)), "(130, 60)");
}

TEST(QVInterval, RectangleFromTwoIntervals) {
  auto x = QVInterval::intervalWithOriginWidth(10, 30);
  auto y = QVInterval::intervalWithOriginWidth(5, 20);
  // The receiver gives x and width, the argument y and height.
  EXPECT_EQ(x->CGRectWithInterval(y), CGRectMake(10, 5, 30, 20));
  auto empty = alloc<QVInterval>()->init();
  EXPECT_EQ(empty->origin(), 0);
  EXPECT_EQ(empty->width(), 0);
}
