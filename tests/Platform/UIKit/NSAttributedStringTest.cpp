#include "Platform/UIKit/NSAttributedString.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/NSShadow.h"
#include "Platform/UIKit/NSStringDrawing.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIGraphics.h"
#include "tests/support/BitmapFixture.h"

namespace {
Ref<NSDictionary> colour(const Ref<UIColor>& c) {
  return NSDictionary::dictionaryWithEntries({{NSForegroundColorAttributeName, c}});
}

// The runs as "text:colour-description" pieces, to compare whole layouts at once.
std::vector<std::string> runsOf(const Ref<NSAttributedString>& s) {
  std::vector<std::string> out;
  NSUInteger i = 0;
  while (i < s->length()) {
    NSRange r;
    // The range returned covers equal attributes of every kind, not colour alone, so neighbours of
    // the same colour but different fonts come out as separate pieces.
    auto attributes = s->attributesAtIndexEffectiveRange(i, &r);
    auto c = attributes->objectForKey<UIColor>(NSForegroundColorAttributeName);
    // r is in UTF-16 units, while a std::string counts bytes: "→" is one unit but three bytes.
    out.push_back(NSStringUTF16::substring(s->string(), r.location, r.length) + ":" + (c ? c->description() : "-"));
    // Jumps to the next run; this ends because a run at a valid index is at least one unit long.
    i = NSMaxRange(r);
  }
  return out;
}
const std::string red = UIColor::redColor()->description(), blue = UIColor::blueColor()->description();
}  // namespace

TEST(NSAttributedString, KeepsAttributesPerRangeInUTF16Units) {
  auto s = alloc<NSMutableAttributedString>();
  s->initWithStringAttributes("a→𝑥b", colour(UIColor::redColor()));
  EXPECT_EQ(s->length(), 5u) << "the 𝑥 is a surrogate pair";
  // Units are a = 0, → = 1, 𝑥 = 2 and 3, b = 4, so this range is exactly the surrogate pair.
  s->addAttributeValueRange(NSForegroundColorAttributeName, UIColor::blueColor(), NSMakeRange(2, 2));
  EXPECT_EQ(runsOf(s), (std::vector<std::string>{"a→:" + red, "𝑥:" + blue, "b:" + red}));
  NSRange r;
  // Index 3 is the second half of the pair and still reports the whole run.
  EXPECT_TRUE(s->attributeAtIndexEffectiveRange(NSForegroundColorAttributeName, 3, &r)->isEqual(UIColor::blueColor()));
  EXPECT_EQ(r, NSMakeRange(2, 2));

  // Equal neighbours merge again; removing an attribute leaves the others.
  s->addAttributeValueRange(NSForegroundColorAttributeName, UIColor::redColor(), NSMakeRange(2, 2));
  EXPECT_EQ(runsOf(s), (std::vector<std::string>{"a→𝑥b:" + red}));
  s->addAttributeValueRange(NSFontAttributeName, UIFont::systemFontOfSize(9), NSMakeRange(0, 1));
  s->removeAttributeRange(NSForegroundColorAttributeName, NSMakeRange(0, 2));
  // "a" and "→" both lack a colour but stay apart, because "a" has a font.
  EXPECT_EQ(runsOf(s), (std::vector<std::string>{"a:-", "→:-", "𝑥b:" + red}));
  EXPECT_TRUE(s->attributeAtIndexEffectiveRange(NSFontAttributeName, 0, nullptr));

  // Out of range: reported and clamped, never undefined.
  EXPECT_EQ(s->attributesAtIndexEffectiveRange(9, &r)->count(), 0u);
  EXPECT_EQ(s->attributedSubstringFromRange(NSMakeRange(4, 10))->string(), "b");
  // Null attributes clear the range, here cut to units 1..5. "a" lies before it and keeps its
  // font, hence the two pieces below.
  s->setAttributesRange(nullptr, NSMakeRange(1, 100));
  EXPECT_EQ(runsOf(s), (std::vector<std::string>{"a:-", "→𝑥b:-"}));
}

TEST(NSAttributedString, EditsCarryTheNeighbouringAttributes) {
  auto s = alloc<NSMutableAttributedString>();
  s->initWithStringAttributes("12", colour(UIColor::redColor()));
  s->appendAttributedString(alloc<NSAttributedString>()->initWithStringAttributes("34", colour(UIColor::blueColor())));
  // Unit 2 is the border between red "12" and blue "34", so "x" turns red.
  s->replaceCharactersInRangeWithString(NSMakeRange(2, 0), "x");   // at a boundary: the character before
  s->replaceCharactersInRangeWithString(NSMakeRange(4, 1), "yz");  // replacing "4": its attributes
  EXPECT_EQ(s->string(), "12x3yz");
  EXPECT_EQ(runsOf(s), (std::vector<std::string>{"12x:" + red, "3yz:" + blue}));
  // Removes "2x3", which spans the colour border; what is left on each side keeps its own colour.
  s->deleteCharactersInRange(NSMakeRange(1, 3));
  EXPECT_EQ(runsOf(s), (std::vector<std::string>{"1:" + red, "yz:" + blue}));
  // An attributed insertion brings its own attributes, here none, instead of taking its
  // neighbour's.
  s->insertAttributedStringAtIndex(alloc<NSAttributedString>()->initWithString("+"), 0);
  EXPECT_EQ(runsOf(s), (std::vector<std::string>{"+:-", "1:" + red, "yz:" + blue}));

  auto frozen = cast<NSAttributedString>(s->copy());
  EXPECT_FALSE(frozen->isKindOfClass<NSMutableAttributedString>());
  EXPECT_TRUE(frozen->isEqual(s));
  s->setAttributedString(alloc<NSAttributedString>()->initWithString(""));
  EXPECT_EQ(s->length(), 0u);
  EXPECT_EQ(frozen->string(), "+1yz") << "a copy does not follow later edits";
  // An emptied string has no character to take attributes from, so the new text has none.
  s->replaceCharactersInRangeWithString(NSMakeRange(0, 0), "new");
  EXPECT_EQ(runsOf(s), (std::vector<std::string>{"new:-"}));
}

TEST(NSAttributedString, MeasuresAndDrawsItsRuns) {
  ScopedTextMeasurer fixed(std::make_shared<FixedWidthTextMeasurer>());
  auto s = alloc<NSMutableAttributedString>();
  s->initWithString("ab");
  EXPECT_EQ(s->size(), CGSizeMake(2 * 0.6 * 12, 1.2 * 12)) << "12 points without a font";
  s->addAttributeValueRange(kCTFontAttributeName, UIFont::systemFontOfSize(20), NSMakeRange(1, 1));
  // "a" at 12 points is 7.2 wide and "b" at 20 points is 12; the larger font sets the line height,
  // 1.2 × 20 = 24.
  EXPECT_EQ(s->size(), CGSizeMake(0.6 * 12 + 12, 24));

  auto style = alloc<NSMutableParagraphStyle>();
  style->setAlignment(NSTextAlignmentRight);
  auto t = alloc<NSMutableAttributedString>();
  t->initWithStringAttributes(
      "aa bb", NSDictionary::dictionaryWithEntries(
                   {{NSFontAttributeName, UIFont::systemFontOfSize(10)}, {NSParagraphStyleAttributeName, style}}));
  // The Core Text key takes a CGColor, and the drawing below must honour it like the UIKit key.
  t->addAttributeValueRange(kCTForegroundColorAttributeName, UIColor::greenColor()->CGColor(), NSMakeRange(3, 2));
  // "aa bb" needs 5 × 6 = 30 points and wraps at 20 into two lines, each 12 wide and 12 high.
  EXPECT_EQ(
      t->boundingRectWithSizeOptionsContext(CGSizeMake(20, 100), NSStringDrawingUsesLineFragmentOrigin, nullptr).size,
      CGSizeMake(12, 24));
  // Without the line-fragment option just the first of those lines is measured.
  EXPECT_EQ(t->boundingRectWithSizeOptionsContext(CGSizeMake(20, 100), 0, nullptr).size, CGSizeMake(12, 12));

  auto c = makeBitmap(20, 30);
  // drawInRect takes no context argument and draws into the pushed one, so push and pop must pair
  // up.
  UIGraphicsPushContext(c);
  t->drawInRect(CGRectMake(0, 0, 20, 30));
  UIGraphicsPopContext();
  // Right-aligned in 20 points: "aa" black and "bb" green at x 8..20, the second line below.
  EXPECT_PIXEL(c, 10, 5, 0, 0, 0, 255);
  // y 17 falls in the second line, which spans 12..24.
  EXPECT_PIXEL(c, 10, 17, 0, 255, 0, 255);
  EXPECT_PIXEL(c, 3, 5, 0, 0, 0, 0);

  auto attributes = NSDictionary::dictionaryWithEntries({{NSFontAttributeName, UIFont::systemFontOfSize(10)}});
  EXPECT_EQ(NSStringDrawing::sizeWithAttributes("abc", attributes), CGSizeMake(18, 12));
}

TEST(NSAttributedString, DrawsTheShadowOfItsFirstCharacter) {
  ScopedTextMeasurer fixed(std::make_shared<FixedWidthTextMeasurer>());
  auto shadow = alloc<NSShadow>();
  shadow->setShadowOffset(CGSizeMake(3, 3));
  shadow->setShadowColor(UIColor::redColor());
  auto s = alloc<NSAttributedString>()->initWithStringAttributes(
      "a", NSDictionary::dictionaryWithEntries(
               {{NSFontAttributeName, UIFont::systemFontOfSize(10)}, {NSShadowAttributeName, shadow}}));
  auto c = makeBitmap(20, 20);
  UIGraphicsPushContext(c);
  s->drawAtPoint(CGPointZero);
  UIGraphicsPopContext();
  // The character's box covers x 0.6..5.4, y 2..9; its shadow lies 3 points right and down.
  EXPECT_PIXEL(c, 3, 5, 0, 0, 0, 255) << "the text over its shadow";
  // The shifted box covers x 3.6..8.4, y 5..12, so this pixel is in the shadow but clear of the
  // text.
  EXPECT_PIXEL(c, 7, 10, 255, 0, 0, 255) << "the shadow";
  EXPECT_PIXEL(c, 12, 5, 0, 0, 0, 0);
}
