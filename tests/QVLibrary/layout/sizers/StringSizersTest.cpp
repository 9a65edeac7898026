#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Platform/Foundation/NSNumber.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVMutableFloat.h"
#include "QVLibrary/Classes/layout/NSArray_QVMathAdditions.h"
#include "QVLibrary/Classes/layout/NSString_QVMultilineAdditions.h"
#include "QVLibrary/Classes/layout/QVStringValueProtocols.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerString.h"
#include "QVLibrary/Classes/layout/sizers/QVSizerStringMultiline.h"
#include "tests/QVLibrary/layout/DeviceScope.h"
#include "tests/support/CountingTextMeasurer.h"

namespace {

const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

Ref<QVStyleSheet> sheetWithMargins(CGFloat side, CGFloat topBottom) {
  const auto sheet = alloc<QVStyleSheet>()->init();
  sheet->setMarginOverrides(UIEdgeInsetsMake(topBottom, side, topBottom, side));
  return sheet;
}

Ref<NSString> text(const std::string& s) { return NSString::stringWithString(s); }

// A label that also shows an input-line text, which wins over its own text.
class InputLabel : public UILabel, public QVInputDisplayString {
  NS_CLASS(InputLabel, UILabel)
 public:
  std::string toInputDisplayString() const override { return "input"; }
};

// A value with a display text and an input text (as a number has).
class Value : public NSObject, public QVDisplayStringValue, public QVInputDisplayString {
  NS_CLASS(Value, NSObject)
 public:
  std::string displayStringValue() const override { return "5"; }
  std::string toInputDisplayString() const override { return "(5)"; }
};

class Described : public NSObject {
  NS_CLASS(Described, NSObject)
 public:
  std::string description() const override { return "described"; }
};

}  // namespace

TEST(SizerString, RoundsTheOneLineSizeUpAndAddsOne) {
  ScopedCountingTextMeasurer measurer;
  const auto sizer = cast<QVSizerString>(alloc<QVSizerString>()->init());
  const auto sheet = sheetWithMargins(5, 3);
  struct Case {
    CGSize text;
    CGSize want;
  } cases[] = {{{40.3, 14.2}, {52, 22}}, {{40, 14}, {51, 21}}};
  for (const auto& c : cases) {
    measurer->answer = [&](const TextBlock&, CGSize) { return c.text; };
    EXPECT_EQ(sizer->sizeOfStringWithStyleSheet("2+3", sheet), c.want) << c.text.width;
  }
  // No text measures as the margins and the rounding, without asking the measurer.
  measurer->measurements = 0;
  EXPECT_EQ(sizer->sizeOfStringWithStyleSheet("", sheet), CGSizeMake(11, 7));
  EXPECT_EQ(measurer->measurements, 0);
}

TEST(SizerString, MeasuresOnEveryRequestAndNeverNarrowsAWideText) {
  ScopedCountingTextMeasurer measurer;
  const auto sizer = alloc<QVSizerString>()->init();
  const auto sheet = sheetWithMargins(0, 0);
  // 104 characters of 7.2 points: twice the phone's width, measured whole in the sheet's font.
  const auto wide = text(std::string(104, 'x'));
  const CGSize size = sizer->sizeOfObjectWithStyleSheet(wide, sheet);
  EXPECT_EQ(size, CGSizeMake(std::floor(104 * 7.2 + 1.99999), std::floor(14.4 + 1.99999)));
  EXPECT_GT(size.width, 2 * sizer->maxWidth() - 5);
  sizer->sizeOfObjectWithStyleSheet(wide, sheet);
  EXPECT_EQ(measurer->measurements, 2);
  EXPECT_EQ(sheet->fontSize(), 12);
}

TEST(SizerString, FindsTheTextOfAnObject) {
  const auto sizer = cast<QVSizerString>(alloc<QVSizerString>()->init());
  const auto multiline = cast<QVSizerStringMultiline>(alloc<QVSizerStringMultiline>()->init());
  const auto label = alloc<UILabel>()->initWithFrame(CGRectZero);
  label->setText("label");
  const auto inputLabel = alloc<InputLabel>();
  inputLabel->initWithFrame(CGRectZero);
  inputLabel->setText("own");
  struct Case {
    Ref<NSObject> object;
    std::string oneLine, multiLine;
  } cases[] = {
      {text("plain"), "plain", "plain"},
      {alloc<Value>(), "5", "(5)"},  // the multi-line sizer skips the display text
      {inputLabel, "input", "input"},
      {label, "label", "label"},
      {alloc<Described>(), "described", "described"},
      {nullptr, "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(sizer->stringValueOfObject(c.object), c.oneLine);
    EXPECT_EQ(multiline->stringValueOfObject(c.object), c.multiLine);
  }
}

TEST(SizerStringMultiline, ShrinksALongTextOnePointAtATimeDownToTheMinimum) {
  DeviceScope device("phone375");
  ScopedCountingTextMeasurer measurer;
  const auto sizer = cast<QVSizerStringMultiline>(alloc<QVSizerStringMultiline>()->init());
  const auto sheet = sheetWithMargins(5, 3);
  sheet->setLineBreakMode(NSLineBreakByCharWrapping);

  // 5,000 characters in 363 points of room: at 12 points 50 a line, 100 lines of 14.4 points,
  // taller than the 659 points left; 11 points still are (91 lines of 13.2); 10 points is the
  // last size tried (84 lines of 12), taller than the screen or not.
  const auto longText = text(std::string(5000, '8'));
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(longText, sheet), CGSizeMake(10 + 360 + 1, 6 + 1008 + 1));
  EXPECT_EQ(measurer->measurements, 3);
  ASSERT_NE(sizer->cache()->actualFont(), nullptr);
  EXPECT_EQ(sizer->cache()->font()->pointSize(), 10);

  // A text that fits is measured at the sheet's font. A kept sizer must not go on handing out the
  // font the long text was shrunk to.
  const auto shortText = text("2+3");
  EXPECT_EQ(sizer->sizeOfObjectWithStyleSheet(shortText, sheet), CGSizeMake(33, 22));
  EXPECT_EQ(sizer->cache()->actualFont(), nullptr);
  EXPECT_EQ(sizer->cache()->font(), sheet->font());

  // A cache hit measures nothing.
  measurer->measurements = 0;
  sizer->sizeOfObjectWithStyleSheet(shortText, sheet);
  sizer->widthOfObjectWithStyleSheet(shortText, sheet);
  EXPECT_EQ(measurer->measurements, 0);

  // Without the shrink switch the font stays.
  const auto fixedFont = sheet->copySheet();
  fixedFont->setAdjustsFontSizeToFitWidth(false);
  sizer->sizeOfObjectWithStyleSheet(longText, fixedFont);
  EXPECT_EQ(sizer->cache()->actualFont(), nullptr);
}

TEST(MultilineAdditions, CharacterWrappingCutsAtTheWidth) {
  ScopedCountingTextMeasurer measurer;
  const auto font = UIFont::systemFontOfSize(12);
  const std::string twenty = "abcdefghijklmnopqrst";
  // 7 characters are 50.4 points, 8 are 57.6: 53 points hold exactly 7 with the rounding room.
  EXPECT_EQ(
      NSString_QVMultilineAdditions::qvSegmentWithWidthFontLineBreakMode(twenty, 53, font, NSLineBreakByCharWrapping),
      "abcdefg");
  EXPECT_EQ(NSString_QVMultilineAdditions::qvComponentsWithWidthFontLineBreakMode(twenty, 53, font,
                                                                                  NSLineBreakByCharWrapping),
            (std::vector<std::string>{"abcdefg", "hijklmn", "opqrst"}));
  EXPECT_EQ(NSString_QVMultilineAdditions::qvComponentsWithWidthFontLineBreakMode(twenty, 1000, font,
                                                                                  NSLineBreakByCharWrapping),
            (std::vector<std::string>{twenty}));
  EXPECT_TRUE(
      NSString_QVMultilineAdditions::qvComponentsWithWidthFontLineBreakMode("", 53, font, NSLineBreakByCharWrapping)
          .empty());

  // The search measures at most ceil(log2(L + 1)) + 1 prefixes.
  for (std::size_t length : {1u, 20u, 1000u, 4095u}) {
    measurer->measurements = 0;
    NSString_QVMultilineAdditions::qvSegmentWithWidthFontLineBreakMode(std::string(length, 'x'), 300, font,
                                                                       NSLineBreakByCharWrapping);
    EXPECT_LE(measurer->measurements, std::ceil(std::log2(length + 1.0)) + 1) << length;
  }
}

TEST(MultilineAdditions, WordWrappingEndsALineWithItsWhiteSpace) {
  ScopedCountingTextMeasurer measurer;
  const auto font = UIFont::systemFontOfSize(10);  // 6 points a character
  struct Case {
    std::string text;
    CGFloat width;
    std::vector<std::string> pieces;
  } cases[] = {
      {"one two three", 1000, {"one two three"}},        // fits whole
      {"one two three", 40, {"one ", "two ", "three"}},  // 6 characters fit: cut after the space
      {"one\ttwo", 40, {"one\t", "two"}},                // a tab is white space too
      {"abcdefghij", 40, {"abcdef", "ghij"}},            // no white space: cut at the width
      {"ab cdefghijkl", 40, {"ab ", "cdefgh", "ijkl"}},
      {"abcdef ghi", 40, {"abcdef ", "ghi"}},  // the space just past the width ends the line
  };
  for (const auto& c : cases) {
    const auto pieces = NSString_QVMultilineAdditions::qvComponentsWithWidthFontLineBreakMode(
        c.text, c.width, font, NSLineBreakByWordWrapping);
    EXPECT_EQ(pieces, c.pieces) << c.text;
    std::string joined;
    for (const auto& piece : pieces) joined += piece;
    EXPECT_EQ(joined, c.text);
  }
}

TEST(MultilineAdditions, NarrowWidthsAndUnknownModesEndPromptly) {
  ScopedCountingTextMeasurer measurer;
  const auto font = UIFont::systemFontOfSize(12);
  // No character fits in 1 point: each piece is one whole character, and a pair of surrogates is
  // never split.
  const std::string withPair =
      "a\xF0\x9F\x98\x80"
      "b";
  EXPECT_EQ(NSString_QVMultilineAdditions::qvComponentsWithWidthFontLineBreakMode(withPair, 1, font,
                                                                                  NSLineBreakByCharWrapping),
            (std::vector<std::string>{"a", "\xF0\x9F\x98\x80", "b"}));
  EXPECT_EQ(
      NSString_QVMultilineAdditions::qvComponentsWithWidthFontLineBreakMode("abc", 1, font, NSLineBreakByWordWrapping),
      (std::vector<std::string>{"a", "b", "c"}));

  QVScopedOutputCapture capture;
  EXPECT_EQ(NSString_QVMultilineAdditions::qvSegmentWithWidthFontLineBreakMode("abc", 100, font,
                                                                               static_cast<NSLineBreakMode>(7)),
            std::nullopt);
  EXPECT_TRUE(NSString_QVMultilineAdditions::qvComponentsWithWidthFontLineBreakMode("abc", 100, font,
                                                                                    static_cast<NSLineBreakMode>(7))
                  .empty());
  EXPECT_EQ(capture.standardOutput(), kErrorLine + kErrorLine);
}

TEST(MathAdditions, SumsFloatValuesUpToAnIndex) {
  const auto numbers = NSArray::arrayWithObjects(
      {NSNumber::numberWithDouble(1.5), QVMutableFloat::floatWithFloat(2), NSString::stringWithString("4")});
  EXPECT_EQ(NSArray_QVMathAdditions::qvFloatSumToIndex(numbers, 1), 3.5f);
  EXPECT_EQ(NSArray_QVMathAdditions::qvFloatSum(numbers), 7.5f);
  EXPECT_EQ(NSArray_QVMathAdditions::qvFloatSumToIndex(numbers, 9), 7.5f);  // cut to the last element
  EXPECT_EQ(NSArray_QVMathAdditions::qvFloatSumToIndex(numbers, -1), 0);
  EXPECT_EQ(NSArray_QVMathAdditions::qvFloatSum(NSArray::array()), 0);
  const auto mixed = NSArray::arrayWithObjects({NSNumber::numberWithDouble(1), alloc<Described>()});
  EXPECT_EQ(NSArray_QVMathAdditions::qvFloatSum(mixed), 1);
}
