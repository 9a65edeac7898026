#include "Platform/UIKit/TextSizeCache.h"

#include <gtest/gtest.h>

#include <cstring>
#include <iterator>
#include <limits>
#include <string>

#include "Platform/UIKit/PangoTextMeasurer.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"

namespace {

TextBlock twoRuns(const char* first, const char* second, CGFloat secondSize) {
  TextBlock block;
  block.runs = {{first, UIFont::systemFontOfSize(14), nullptr},
                {second, UIFont::systemFontOfSize(secondSize), nullptr}};
  return block;
}

struct Measured {
  TextBlock block;
  CGSize box;
};

}  // namespace

// Each pair differs in one thing that changes the size: measured one after the other by a caching
// measurer, the second must not be answered with the first's size.
TEST(TextSizeCache, AnswersWhatAnUncachedMeasurerAnswersForEveryChangeOfKey) {
  const auto font = UIFont::systemFontOfSize(14);
  const std::string words = "the quick brown fox jumps over the lazy dog";
  const CGSize wide = CGSizeMake(1000, 1000);
  auto with = [](TextBlock block, auto change) {
    change(block);
    return block;
  };
  const TextBlock plain = TextBlock::plain(words, font);
  struct Case {
    const char* what;
    Measured first, second;
  };
  const Case cases[] = {
      {"text", {TextBlock::plain("12+3", font), wide}, {TextBlock::plain("12+34", font), wide}},
      {"point size", {plain, wide}, {TextBlock::plain(words, UIFont::systemFontOfSize(15)), wide}},
      {"bold", {plain, wide}, {TextBlock::plain(words, UIFont::boldSystemFontOfSize(14)), wide}},
      {"italic",  // the sans faces share their widths; the serif ones do not
       {TextBlock::plain(words, UIFont::fontWithFamilyNameBoldItalicSize("Times", false, false, 14)), wide},
       {TextBlock::plain(words, UIFont::fontWithFamilyNameBoldItalicSize("Times", false, true, 14)), wide}},
      {"family", {plain, wide}, {TextBlock::plain(words, UIFont::fontWithNameSize("Courier", 14)), wide}},
      {"box width", {plain, CGSizeMake(120, 1000)}, {plain, CGSizeMake(80, 1000)}},
      {"box height", {plain, CGSizeMake(80, 1000)}, {plain, CGSizeMake(80, 40)}},
      {"break mode",
       {TextBlock::plain("aaaa bbbbbbbb", font, NSLineBreakByWordWrapping), CGSizeMake(70, 1000)},
       {TextBlock::plain("aaaa bbbbbbbb", font, NSLineBreakByCharWrapping), CGSizeMake(70, 1000)}},
      {"line limit", {plain, CGSizeMake(80, 1000)}, {with(plain, [](auto& b) { b.numberOfLines = 2; }), {80, 1000}}},
      {"indent", {plain, wide}, {with(plain, [](auto& b) { b.firstLineHeadIndent = 10; }), wide}},
      {"where the runs split", {twoRuns("ab", "cd", 20), wide}, {twoRuns("abc", "d", 20), wide}},
      {"a run's font", {twoRuns("ab", "cd", 20), wide}, {twoRuns("ab", "cd", 10), wide}},
  };
  PangoTextMeasurer uncached(0), cached;
  std::size_t entries = 0;
  for (const auto& c : cases) {
    const CGSize first = uncached.sizeOfText(c.first.block, c.first.box);
    const CGSize second = uncached.sizeOfText(c.second.block, c.second.box);
    ASSERT_NE(first, second) << c.what << ": the pair must measure differently to show anything";
    EXPECT_EQ(cached.sizeOfText(c.first.block, c.first.box), first) << c.what;
    EXPECT_EQ(cached.sizeOfText(c.second.block, c.second.box), second) << c.what;
    EXPECT_EQ(cached.sizeOfText(c.first.block, c.first.box), first) << c.what << ", asked again";
    entries = cached.sizeCache().size();
  }
  EXPECT_EQ(uncached.sizeCache().size(), 0u);
  EXPECT_GT(entries, std::size(cases)) << "every variant is an entry of its own";

  // Colour changes no size: the coloured block is answered from the plain one's entry.
  TextBlock coloured = twoRuns("ab", "cd", 20);
  coloured.runs[0].color = UIColor::redColor();
  EXPECT_EQ(cached.sizeOfText(coloured, wide), uncached.sizeOfText(coloured, wide));
  EXPECT_EQ(cached.sizeCache().size(), entries);
  // Every box that is no limit is one entry, a width that is not a number included.
  const CGFloat nan = std::numeric_limits<CGFloat>::quiet_NaN(), inf = std::numeric_limits<CGFloat>::infinity();
  const CGSize unlimited = cached.sizeOfText(plain, kTextNoLimit);
  for (CGSize box : {CGSizeMake(nan, nan), CGSizeMake(-5, 0), CGSizeMake(inf, inf)})
    EXPECT_EQ(cached.sizeOfText(plain, box), unlimited) << box.width;
  EXPECT_EQ(cached.sizeCache().size(), entries + 1);
  EXPECT_EQ(cached.sizeOfText(TextBlock::plain("", font), wide), CGSizeZero);
}

TEST(TextSizeCache, DropsTheLeastRecentlyUsedPastItsBounds) {
  const auto font = UIFont::systemFontOfSize(14);
  TextSizeCache cache(3, 1 << 20);
  int measured = 0;
  auto size = [&](const char* text) {
    return cache.sizeOf(TextBlock::plain(text, font), kTextNoLimit, [&] {
      ++measured;
      return CGSizeMake(std::strlen(text), 1);
    });
  };
  for (const char* text : {"a", "bb", "ccc", "a"}) size(text);
  EXPECT_EQ(measured, 3) << "the second \"a\" is held";
  size("dddd");  // "bb" is the least recently used
  EXPECT_EQ(cache.size(), 3u);
  measured = 0;
  for (const char* text : {"a", "ccc", "dddd"}) EXPECT_EQ(size(text), CGSizeMake(std::strlen(text), 1));
  EXPECT_EQ(measured, 0);
  EXPECT_EQ(size("bb"), CGSizeMake(2, 1));
  EXPECT_EQ(measured, 1);

  // The bytes of the keys are bounded too: a key beyond the whole bound is measured, never kept.
  const std::size_t oneKey = TextSizeCache::keyOf(TextBlock::plain("a", font), kTextNoLimit).size();
  TextSizeCache small(100, 2 * oneKey + 1);
  for (const char* text : {"a", "b", "c", "d"})
    small.sizeOf(TextBlock::plain(text, font), kTextNoLimit, [] { return CGSizeZero; });
  EXPECT_EQ(small.size(), 2u);
  EXPECT_LE(small.keyBytes(), small.maxKeyBytes());
  small.sizeOf(TextBlock::plain(std::string(2 * oneKey, 'x'), font), kTextNoLimit, [] { return CGSizeZero; });
  EXPECT_EQ(small.size(), 2u);
  EXPECT_LE(small.keyBytes(), small.maxKeyBytes());

  // A measurer's cache holds no more than its bound, and answers alike past it.
  PangoTextMeasurer bounded(8), uncached(0);
  for (int i = 0; i < 20; ++i) {
    TextBlock block = TextBlock::plain(std::to_string(i * 7919), font);
    EXPECT_EQ(bounded.sizeOfText(block, kTextNoLimit), uncached.sizeOfText(block, kTextNoLimit)) << i;
  }
  EXPECT_EQ(bounded.sizeCache().size(), 8u);
}
