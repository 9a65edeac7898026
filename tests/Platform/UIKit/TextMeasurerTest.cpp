#include "Platform/UIKit/TextMeasurer.h"

#include <gtest/gtest.h>

#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/PangoTextMeasurer.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "tests/support/BitmapFixture.h"

using namespace NSStringDrawing;

class FixedMeasurement : public ::testing::Test {
 protected:
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIFont> font = UIFont::systemFontOfSize(10);  // 6 points a character, 12 a line
};

TEST_F(FixedMeasurement, OneLineIsExact) {
  EXPECT_EQ(sizeWithFont("abcde", font), CGSizeMake(30, 12));
  EXPECT_EQ(sizeWithFont("", font), CGSizeZero);
  EXPECT_EQ(sizeWithFont("π√x", font), CGSizeMake(18, 12)) << "characters, not bytes";
  EXPECT_EQ(sizeWithFont("ab\ncdef", font), CGSizeMake(24, 24)) << "the text's own line breaks";
  EXPECT_EQ(sizeWithFont("ab\n", font), CGSizeMake(12, 24));
  EXPECT_EQ(sizeWithFont("ab  ", font), CGSizeMake(12, 12)) << "trailing spaces hang";
}

TEST_F(FixedMeasurement, WrapsWithinAWidthPerMode) {
  struct Case {
    const char* text;
    CGFloat width;
    NSLineBreakMode mode;
    CGSize expected;
  };
  const Case cases[] = {
      {"aaa bbb ccc", 42, NSLineBreakByWordWrapping, {42, 24}},           // "aaa bbb" / "ccc"
      {"aaa bbb ccc", 41, NSLineBreakByWordWrapping, {18, 36}},           // a line per word
      {"aaaaaaaaaa", 24, NSLineBreakByWordWrapping, {24, 36}},            // a long word breaks by character
      {"aaa bbb ccc", 42, NSLineBreakByCharWrapping, {42, 24}},           // "aaa bbb" / "ccc"
      {"aaa bbb ccc", 30, NSLineBreakByCharWrapping, {30, 36}},           // "aaa b" / "bb cc" / "c"
      {"abcdefghijklmnopqrst", 42, NSLineBreakByCharWrapping, {42, 36}},  // 7, 7 and 6 characters
      {"aaa bbb ccc", 5, NSLineBreakByCharWrapping, {5, 108}},            // a character a line; spaces hang
  };
  for (const auto& k : cases) {
    EXPECT_EQ(sizeWithFontConstrainedToSizeLineBreakMode(k.text, font, CGSizeMake(k.width, 1000), k.mode), k.expected)
        << k.text << " in " << k.width << ", mode " << k.mode;
  }
}

TEST_F(FixedMeasurement, KeepsWholeLinesWithinTheHeightAndTruncates) {
  // Three lines of text in a box of two and a half lines: two lines.
  EXPECT_EQ(sizeWithFontConstrainedToSize("aaa bbb ccc", font, CGSizeMake(18, 30)), CGSizeMake(18, 24));
  // A height below one line still gives one.
  EXPECT_EQ(sizeWithFontConstrainedToSize("aaa bbb ccc", font, CGSizeMake(18, 3)), CGSizeMake(18, 12));
  // One line cut to a width: the ellipsis takes one character's width.
  EXPECT_EQ(sizeWithFontForWidthLineBreakMode("abcdefghij", font, 30, NSLineBreakByTruncatingTail), CGSizeMake(30, 12));
  EXPECT_EQ(sizeWithFontForWidthLineBreakMode("abc", font, 30, NSLineBreakByTruncatingTail), CGSizeMake(18, 12));

  // What a truncated line shows, read back through the fixed boxes' positions: head, tail and
  // middle each keep four characters and an ellipsis.
  for (NSLineBreakMode mode :
       {NSLineBreakByTruncatingHead, NSLineBreakByTruncatingTail, NSLineBreakByTruncatingMiddle}) {
    TextBlock block = TextBlock::plain("abcdefghij", font, mode);
    block.numberOfLines = 1;
    EXPECT_EQ(TextMeasurer::current().sizeOfText(block, CGSizeMake(31, 0)), CGSizeMake(30, 12)) << mode;
  }
  // The line limit counts too.
  TextBlock limited = TextBlock::plain("aaa bbb ccc", font);
  limited.numberOfLines = 2;
  EXPECT_EQ(TextMeasurer::current().sizeOfText(limited, CGSizeMake(18, 0)), CGSizeMake(18, 24));
}

TEST_F(FixedMeasurement, TruncationKeepsTheHeadTailOrBothEnds) {
  // "abcde" red then "fghij" blue, cut to five character widths: which colours survive, box by box
  // (the ellipsis takes the colour of the text it stands next to).
  struct Case {
    NSLineBreakMode mode;
    const char* boxes;
  };
  const Case cases[] = {
      {NSLineBreakByTruncatingTail, "rrrrr"},    // "abcd…"
      {NSLineBreakByTruncatingHead, "bbbbb"},    // "…ghij"
      {NSLineBreakByTruncatingMiddle, "rrrbb"},  // "ab…ij"
      {NSLineBreakByClipping, "rrrrr"},          // "abcde", the rest on lines not shown
  };
  for (const auto& k : cases) {
    TextBlock block;
    block.runs = {{"abcde", font, UIColor::redColor()}, {"fghij", font, UIColor::blueColor()}};
    block.lineBreakMode = k.mode;
    block.numberOfLines = 1;
    auto c = makeBitmap(60, 12);
    TextMeasurer::current().drawText(c, block, CGRectMake(0, 0, 30, 12));
    std::string boxes;
    for (int i = 0; i < 6; ++i) {
      CGPixel p = CGBitmapContextGetPixel(c, 6 * i + 3, 6);
      boxes += p.a == 0 ? '.' : p.r > 128 ? 'r' : 'b';
    }
    EXPECT_EQ(boxes, std::string(k.boxes) + ".") << "mode " << k.mode;
  }
}

TEST_F(FixedMeasurement, MixedRunsTakeTheirOwnSizes) {
  TextBlock block;
  block.runs = {{"ab", UIFont::systemFontOfSize(10), nullptr}, {"cd", UIFont::systemFontOfSize(20), nullptr}};
  EXPECT_EQ(TextMeasurer::current().sizeOfText(block, kTextNoLimit), CGSizeMake(12 + 24, 24));
  block.firstLineHeadIndent = 4;
  EXPECT_EQ(TextMeasurer::current().sizeOfText(block, kTextNoLimit), CGSizeMake(40, 24));
}

TEST_F(FixedMeasurement, DrawsAlignedBoxesInTheFillColour) {
  auto c = makeBitmap(60, 30);
  UIGraphicsPushContext(c);
  UIColor::blueColor()->setFill();
  CGSize drawn = drawInRectWithFontLineBreakModeAlignment("ab", CGRectMake(0, 0, 60, 30), font,
                                                          NSLineBreakByWordWrapping, NSTextAlignmentRight);
  UIGraphicsPopContext();
  EXPECT_EQ(drawn, CGSizeMake(12, 12));
  // Right-aligned: the boxes sit at x 48..60, below the top by 9 − 7 = 2 points.
  EXPECT_PIXEL(c, 50, 5, 0, 0, 255, 255);
  EXPECT_PIXEL(c, 57, 5, 0, 0, 255, 255);
  EXPECT_PIXEL(c, 40, 5, 0, 0, 0, 0);
  EXPECT_PIXEL(c, 50, 1, 0, 0, 0, 0);

  // A run's own colour beats the context's; drawing with no context only measures.
  auto d = makeBitmap(60, 30);
  TextBlock block;
  block.runs = {{"a", font, UIColor::redColor()}, {"b", font, nullptr}};
  block.alignment = NSTextAlignmentCenter;
  TextMeasurer::current().drawText(d, block, CGRectMake(0, 0, 60, 30));
  EXPECT_PIXEL(d, 26, 5, 255, 0, 0, 255);
  EXPECT_PIXEL(d, 33, 5, 0, 0, 0, 255);
  EXPECT_EQ(drawAtPointWithFont("abc", CGPointZero, font), CGSizeMake(18, 12));
}

TEST(PangoMeasurement, IsSaneForTheInstalledFonts) {
  PangoTextMeasurer pango;
  auto font = UIFont::systemFontOfSize(14);
  auto size = [&](const std::string& text, CGSize box = kTextNoLimit,
                  NSLineBreakMode mode = NSLineBreakByWordWrapping) {
    return pango.sizeOfText(TextBlock::plain(text, font, mode), box);
  };
  CGSize one = size("1");
  EXPECT_GT(one.width, 3);
  EXPECT_LT(one.width, 14);
  EXPECT_NEAR(one.height, font->lineHeight(), 3);
  EXPECT_EQ(size(""), CGSizeZero);
  CGFloat previous = 0;
  for (const char* text : {"1", "12", "123", "1234+5678", "1234+5678×(9−1)"}) {
    CGSize s = size(text);
    EXPECT_GT(s.width, previous) << text;
    EXPECT_EQ(s.height, one.height) << text;
    previous = s.width;
  }
  // Wrapping makes the text narrower and taller; the height limit keeps whole lines.
  std::string words = "the quick brown fox jumps over the lazy dog";
  CGSize wide = size(words);
  CGSize wrapped = size(words, CGSizeMake(wide.width / 3, 1000));
  EXPECT_LE(wrapped.width, wide.width / 3);
  EXPECT_GE(wrapped.height, 3 * one.height - 1);
  CGSize twoLines = size(words, CGSizeMake(wide.width / 3, 2.5 * one.height));
  EXPECT_NEAR(twoLines.height, 2 * one.height, 1);
  CGSize truncated = size(words, CGSizeMake(wide.width / 2, one.height), NSLineBreakByTruncatingTail);
  EXPECT_LE(truncated.width, wide.width / 2);
  EXPECT_NEAR(truncated.height, one.height, 1);
  // A bold face is wider than the regular one; a symbol the Liberation fonts lack still measures.
  EXPECT_GT(pango.sizeOfText(TextBlock::plain("bbbb", UIFont::boldSystemFontOfSize(14)), kTextNoLimit).width,
            size("bbbb").width);
  EXPECT_GT(size("∫").width, 0);
}

TEST(PangoMeasurement, DrawsInk) {
  PangoTextMeasurer pango;
  auto c = makeBitmap(60, 30);
  CGContextSetRGBFillColor(c, 0, 0, 0, 1);
  CGSize drawn = pango.drawText(c, TextBlock::plain("Hello", UIFont::boldSystemFontOfSize(20)), CGRectMake(2, 2, 0, 0));
  EXPECT_GT(drawn.width, 20);
  int inked = 0;
  for (size_t y = 0; y < 30; ++y)
    for (size_t x = 0; x < 60; ++x) inked += CGBitmapContextGetPixel(c, x, y).a > 128;
  EXPECT_GT(inked, 40);
  EXPECT_EQ(CGBitmapContextGetPixel(c, 59, 29).a, 0);
}

TEST_F(FixedMeasurement, CaretsAndTouchesFollowTheLaidOutLines) {
  FixedWidthTextMeasurer& m = static_cast<FixedWidthTextMeasurer&>(TextMeasurer::current());
  // "ab cd ef" in 20 points wraps after "ab " and "cd ": three lines of 12 points.
  TextBlock block = TextBlock::plain("ab cd ef", font);
  const CGSize box = CGSizeMake(20, 0);
  struct Case {
    std::size_t index;
    CGFloat x, top;
  };
  for (const Case& c : {Case{0, 0, 0}, Case{2, 12, 0}, Case{3, 0, 12}, Case{5, 12, 12}, Case{7, 6, 24}, Case{8, 12, 24},
                        Case{99, 12, 24}}) {
    CGRect caret = m.caretRectForIndex(block, box, c.index);
    EXPECT_EQ(caret.origin, CGPointMake(c.x, c.top)) << c.index;
    EXPECT_EQ(caret.size.height, 12) << c.index;
  }
  // A touch goes to the nearer boundary on its line; past a wrapped line's end, before its space.
  EXPECT_EQ(m.indexForPoint(block, box, CGPointMake(2, 5)), 0u);
  EXPECT_EQ(m.indexForPoint(block, box, CGPointMake(4, 5)), 1u);
  EXPECT_EQ(m.indexForPoint(block, box, CGPointMake(29, 5)), 2u);
  EXPECT_EQ(m.indexForPoint(block, box, CGPointMake(7, 14)), 4u);
  EXPECT_EQ(m.indexForPoint(block, box, CGPointMake(20, 200)), 8u) << "below the text: its last line";
  // Alignment moves the carets with the line; an empty text keeps a caret of one line.
  block.alignment = NSTextAlignmentRight;
  EXPECT_EQ(m.caretRectForIndex(block, CGSizeMake(100, 0), 8).origin.x, 100);
  EXPECT_EQ(m.caretRectForIndex(TextBlock::plain("", font), box, 0), CGRectMake(0, 0, 0, 12));
  // Characters outside the Basic Multilingual Plane count two units.
  TextBlock wide = TextBlock::plain("a\U0001D465b", font);
  EXPECT_EQ(m.caretRectForIndex(wide, kTextNoLimit, 3).origin.x, 12);
  EXPECT_EQ(m.indexForPoint(wide, kTextNoLimit, CGPointMake(13, 0)), 3u);
}

TEST(PangoMeasurement, CaretsAndTouchesAgree) {
  PangoTextMeasurer pango;
  TextBlock block = TextBlock::plain("the quick brown fox jumps", UIFont::systemFontOfSize(14));
  const CGSize box = CGSizeMake(80, 0);
  CGFloat lastTop = -1;
  std::size_t lines = 0;
  for (std::size_t i = 0; i <= 25; ++i) {
    CGRect caret = pango.caretRectForIndex(block, box, i);
    if (caret.origin.y != lastTop) ++lines, lastTop = caret.origin.y;
    EXPECT_GT(caret.size.height, 10) << i;
    // A touch just right of the caret, on its line, finds the caret's own boundary.
    std::size_t found = pango.indexForPoint(block, box, CGPointMake(caret.origin.x + 0.5, caret.origin.y + 4));
    if (i > 0 && i < 25) EXPECT_EQ(found, i) << i;
  }
  EXPECT_GE(lines, 3u) << "the text wraps in 80 points";
}
