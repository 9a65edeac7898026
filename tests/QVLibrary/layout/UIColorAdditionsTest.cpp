/*
 * Checks how texts, numbers and property-list dictionaries turn into colours, fonts, paragraph
 * styles and attribute dictionaries, and how one colour is painted over another. The colour tests
 * mostly read their result back through components() and compare it channel by channel in
 * expectColor(), with the source text or a short name as the failure label. The debug colours come
 * from a running count that outlives a single test, so the tests that advance it compare calls
 * with one another and do not expect a fixed index.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/NSShadow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"
#include "QVLibrary/Classes/layout/UIFont_QVAdditions.h"

using namespace UIColor_QVAdditions;

namespace {

struct RGBA {
  CGFloat r, g, b, a;
};

// A null colour leaves -9 in all four channels. No expected value is near that, so a missing
// colour fails and cannot pass for clear, which is {0, 0, 0, 0}.
RGBA components(const Ref<UIColor>& color) {
  RGBA c{-9, -9, -9, -9};
  if (color) color->getRedGreenBlueAlpha(&c.r, &c.g, &c.b, &c.a);
  return c;
}

// The tolerance of 1e-6 absorbs single-precision rounding, which is below 1e-7 for values up to 1,
// yet is far smaller than one hex step of 1/255.
void expectColor(const Ref<UIColor>& color, RGBA want, const std::string& label) {
  const RGBA got = components(color);
  EXPECT_NEAR(got.r, want.r, 1e-6) << label;
  EXPECT_NEAR(got.g, want.g, 1e-6) << label;
  EXPECT_NEAR(got.b, want.b, 1e-6) << label;
  EXPECT_NEAR(got.a, want.a, 1e-6) << label;
}

}  // namespace

TEST(ColourText, EveryFormReadsAsTheTableSays) {
  // The hex pair 80 is 128, so its alpha is 128/255, about 0.502, rounded here to single
  // precision.
  const CGFloat a128 = static_cast<float>(128 / 255.0);
  // In the "#" rows each pair is divided by 255: 33 is 51, giving 0.2, and 99 is 153, giving 0.6.
  // A missing or unreadable colour pair counts as 0 but a missing alpha as 1, so "#" alone is
  // opaque black while the empty text is opaque white. In the numbers rows only white space
  // separates, so the comma in "0.2,0.3,0.4" ends the reading after 0.2.
  struct Case {
    std::string text;
    RGBA want;
  } cases[] = {
      // names, exact and case-sensitive
      {"blue", {0, 0, 1, 1}},
      {"lightGray", {2.0 / 3, 2.0 / 3, 2.0 / 3, 1}},
      {"orange", {1, 0.5, 0, 1}},
      {"clear", {0, 0, 0, 0}},
      {"Blue", {1, 1, 1, 1}},  // no such name: the numbers form, which reads nothing
      // the "#" form
      {"#336699", {0.2, 0.4, 0.6, 1}},
      {"#33669980", {0.2, 0.4, 0.6, a128}},
      {"#3366990", {0.2, 0.4, 0.6, 1}},  // seven digits: no alpha pair
      {"#FF0000", {1, 0, 0, 1}},
      {"#00000080", {0, 0, 0, a128}},
      {"#", {0, 0, 0, 1}},
      {"#FF", {1, 0, 0, 1}},
      {"#GG0000", {0, 0, 0, 1}},
      // the numbers form: an unreadable number and all after it count as 1
      {"0.1 0.2 0.3 0.4", {0.1, 0.2, 0.3, 0.4}},
      {"0.1 0.2", {0.1, 0.2, 1, 1}},
      {"0.5", {0.5, 1, 1, 1}},
      {"0 0 0", {0, 0, 0, 1}},
      {"0 0 0 0", {0, 0, 0, 0}},
      {"  0.25\t0.5\n0.75 ", {0.25, 0.5, 0.75, 1}},
      {"0.2,0.3,0.4", {0.2, 1, 1, 1}},
      {"0.2 x 0.4", {0.2, 1, 1, 1}},
      {"", {1, 1, 1, 1}},
      {"0. 1. 0.5 0.2", {0, 1, 0.5, 0.2}},
  };
  for (const auto& c : cases) expectColor(qvColorWithString(c.text), c.want, c.text);
  // A null text gives clear, unlike the empty text in the table, which gives white.
  expectColor(initQVWithString(nullptr), {0, 0, 0, 0}, "no text");
}

TEST(ColourText, NamesChooseOnlyAmongTheStandardColours) {
  // A name that is an operation of the library, not a colour, reads as a numbers text (white), and
  // does not advance the debug colours.
  const Ref<UIColor> before = qvNextDebugColor();
  // With "Color" added, this text spells qvNextDebugColor, the very function called before and
  // after. A lookup that accepted it would return a debug colour and move the count on.
  expectColor(qvColorWithString("qvNextDebug"), {1, 1, 1, 1}, "qvNextDebug");
  expectColor(qvColorWithString("groupTableViewBackground"), {1, 1, 1, 1}, "groupTableViewBackground");
  const Ref<UIColor> after = qvNextDebugColor();
  // Finds the index that the first colour had and expects the second at the next one. Had the
  // lookups above taken a colour, it would lie further on. From index 5 the next is 6, which wraps
  // to 0.
  for (int n = 0; n < 6; ++n) {
    if (qvDebugColorWithInt(n)->isEqual(before)) {
      EXPECT_TRUE(qvDebugColorWithInt(n + 1)->isEqual(after));
    }
  }
}

TEST(ColourText, ComponentsAreKeptAsRead) {
  // The 2 is not clamped to 1, and the alpha that the text leaves out is printed as 1.
  EXPECT_EQ(qvDescription(qvColorWithString("2 0 0")), "UIColor 2 0 0 1");
  EXPECT_EQ(qvDescription(UIColor::redColor()), "UIColor 1 0 0 1");
  EXPECT_EQ(qvDescription(UIColor::blackColor()), "UIColor black");
  EXPECT_EQ(qvDescription(UIColor::whiteColor()), "UIColor white");
  // An alpha of 0 is described as clear even though the other three components are not 0.
  EXPECT_EQ(qvDescription(qvColorWithString("0.3 0.2 0.1 0")), "UIColor clear");
}

TEST(ColourText, HexPiecesSaturateAndStopAtTheFirstOtherCharacter) {
  struct Case {
    std::string text;
    // "1f" is 16 + 15 = 31 after its leading spaces. "7fffffff" is exactly the largest int32_t,
    // and the longer run of f's stays at that value instead of wrapping to a negative one.
    int32_t want;
  } cases[] = {{"ff", 255}, {"  1f", 31}, {"7fffffff", 2147483647}, {"ffffffffff", 2147483647}, {"g1", 0},
               {"", 0},     {"3z", 3}};
  for (const auto& c : cases) EXPECT_EQ(integerWithHexString(c.text), c.want) << c.text;
  // Without its "#" the text gives no colour at all here, where qvColorWithString() would go on to
  // the numbers form.
  EXPECT_EQ(poundSignColorWithString("336699"), nullptr);
}

TEST(ColourObjects, ColoursPassTextsAreReadOthersAreClear) {
  const auto red = UIColor::redColor();
  // Compares the references, not the values through isEqual(): a colour comes back as the same
  // object.
  EXPECT_EQ(qvColorWithObject(red), red);
  expectColor(qvColorWithObject(NSString::stringWithString("green")), {0, 1, 0, 1}, "text");
  expectColor(qvColorWithObject(NSNumber::numberWithInt(1)), {0, 0, 0, 0}, "number");
  expectColor(qvColorWithObject(nullptr), {0, 0, 0, 0}, "nil");
}

TEST(DebugColours, IndexModuloSixAndARunningCount) {
  expectColor(qvDebugColorWithInt(1), {0, 0.5, 1, 0.2}, "1");
  EXPECT_TRUE(qvDebugColorWithInt(7)->isEqual(qvDebugColorWithInt(1)));
  // A negative index is not wrapped round to 5. In C++ the remainder of -1 by 6 is -1.
  EXPECT_EQ(qvDebugColorWithInt(-1), nullptr);
  // Consecutive calls give consecutive indexes, whatever other tests took before.
  const auto first = qvNextDebugColor(), second = qvNextDebugColor(), third = qvNextDebugColor();
  // The three calls above run from left to right, as the initialisers of one declaration do, so
  // first, second and third follow the order of the count.
  int start = -1;
  for (int n = 0; n < 6; ++n)
    if (qvDebugColorWithInt(n)->isEqual(first)) start = n;
  // Without a match start would still be -1 and the comparisons below would mean nothing, so the
  // test stops here.
  ASSERT_GE(start, 0);
  EXPECT_TRUE(second->isEqual(qvDebugColorWithInt(start + 1)));
  EXPECT_TRUE(third->isEqual(qvDebugColorWithInt(start + 2)));
}

TEST(ColourPainting, SourceOverWithTheResultingAlpha) {
  CGFloat alpha = -1;
  expectColor(
      qvColorPaintedOverBackgroundColorReturningAlpha(qvColorWithString("1 0 0 0.5"), UIColor::whiteColor(), &alpha),
      {1, 0.5, 0.5, 1}, "half red over white");
  EXPECT_DOUBLE_EQ(alpha, 1);
  // Both alphas are 0, so there is no total alpha to divide the channels by; the result has to be
  // plain clear with alpha 0.
  expectColor(qvColorPaintedOverBackgroundColorReturningAlpha(UIColor::clearColor(), UIColor::clearColor(), &alpha),
              {0, 0, 0, 0}, "clear over clear");
  EXPECT_DOUBLE_EQ(alpha, 0);
  // The alpha is 0.5 + 0.5 × 0.5 = 0.75. Blue contributes 0.5 of it and red 0.25, which after
  // division by 0.75 gives 2/3 and 1/3. The null pointer shows that the alpha result is optional.
  expectColor(qvColorPaintedOverBackgroundColorReturningAlpha(qvColorWithString("0 0 1 0.5"),
                                                              qvColorWithString("1 0 0 0.5"), nullptr),
              {1.0 / 3, 0, 2.0 / 3, 0.75}, "half blue over half red");
}

TEST(Fonts, ScalesRoundHalvesAwayFromZeroAndBadDictionariesGiveNone) {
  EXPECT_EQ(UIFont::systemFontSize(), 14);
  EXPECT_EQ(UIFont_QVAdditions::qvSystemFontWithScale(1.25)->pointSize(), 18);                             // 17.5
  // This is the case that tells the rounding rules apart: rounding halves to even would turn 12.5
  // into 12, whereas 17.5 becomes 18 under both rules.
  EXPECT_EQ(UIFont_QVAdditions::qvTimes(UIFont::fontWithNameSize("Courier", 10), 1.25)->pointSize(), 13);  // 12.5
  const auto font = UIFont_QVAdditions::initQVWithDictionary(NSDictionary::dictionaryWithEntries(
      {{"name", NSString::stringWithString("Helvetica")}, {"size", NSString::stringWithString("16")}}));
  ASSERT_TRUE(font);
  EXPECT_EQ(font->fontName(), "Helvetica");
  EXPECT_EQ(font->pointSize(), 16);
  EXPECT_EQ(UIFont_QVAdditions::initQVWithDictionary(
                NSDictionary::dictionaryWithEntries({{"name", NSString::stringWithString("Helvetica")}})),
            nullptr);  // no size: 0 points
  EXPECT_EQ(UIFont_QVAdditions::initQVWithDictionary(NSDictionary::dictionaryWithEntries(
                {{"name", NSString::stringWithString("NoSuchFont")}, {"size", NSNumber::numberWithInt(12)}})),
            nullptr);
  EXPECT_EQ(UIFont_QVAdditions::initQVWithDictionary(NSDictionary::dictionaryWithEntries(
                {{"name", NSString::stringWithString("Helvetica")}, {"size", NSNumber::numberWithInt(-3)}})),
            nullptr);
  // A bare font name is not enough; a text in place of the dictionary gives no font.
  EXPECT_EQ(UIFont_QVAdditions::qvFontWithObject(NSString::stringWithString("Helvetica")), nullptr);
}

TEST(ParagraphStyles, AlignmentNamesMatchExactly) {
  struct Case {
    std::string alignment;
    NSTextAlignment want;
  } cases[] = {{"center", NSTextAlignmentCenter},   {"left", NSTextAlignmentLeft},
               {"right", NSTextAlignmentRight},     {"justified", NSTextAlignmentJustified},
               {"natural", NSTextAlignmentNatural}, {"Center", NSTextAlignmentNatural},
               {"centre", NSTextAlignmentNatural}};
  for (const auto& c : cases) {
    const auto style = NSMutableParagraphStyle_QVUIAdditions::initQVWithDictionary(
        NSDictionary::dictionaryWithEntries({{"alignment", NSString::stringWithString(c.alignment)}}));
    EXPECT_EQ(style->alignment(), c.want) << c.alignment;
  }
  // Measures may be given as text or as numbers: "7.5" and the number 3 are both read.
  const auto style = NSMutableParagraphStyle_QVUIAdditions::initQVWithDictionary(
      NSDictionary::dictionaryWithEntries({{"lineBreakMode", NSString::stringWithString("wordWrap")},
                                           {"firstLineHeadIndent", NSString::stringWithString("7.5")},
                                           {"paragraphSpacingBefore", NSNumber::numberWithInt(3)}}));
  EXPECT_EQ(style->lineBreakMode(), NSLineBreakByWordWrapping);
  EXPECT_EQ(style->firstLineHeadIndent(), 7.5);
  EXPECT_EQ(style->paragraphSpacingBefore(), 3);
}

TEST(AttributeDictionaries, PropertyListFormsBecomeObjectsAndFailuresDropTheirEntry) {
  const auto source = NSDictionary::dictionaryWithEntries({
      {"NSColor", NSString::stringWithString("red")},
      {"NSFont", NSDictionary::dictionaryWithEntries(
                     {{"name", NSString::stringWithString("Courier")}, {"size", NSNumber::numberWithInt(11)}})},
      {"NSShadow", NSDictionary::dictionaryWithEntries({{"shadowOffset", NSString::stringWithString("1 2")},
                                                        {"shadowBlurRadius", NSString::stringWithString("3")},
                                                        {"shadowColor", NSString::stringWithString("blue")}})},
      {"NSParagraphStyle", NSDictionary::dictionaryWithEntries({{"alignment", NSString::stringWithString("right")}})},
      {"NSKern", NSNumber::numberWithInt(2)},
  });
  const auto attributes = NSDictionary_QVAttributeAdditions::qvAttributeDictionaryValue(source);
  EXPECT_TRUE(attributes->objectForKey<UIColor>("NSColor")->isEqual(UIColor::redColor()));
  EXPECT_EQ(attributes->objectForKey<UIFont>("NSFont")->pointSize(), 11);
  const auto shadow = attributes->objectForKey<NSShadow>("NSShadow");
  ASSERT_TRUE(shadow);
  EXPECT_EQ(shadow->shadowOffset().width, 1);
  EXPECT_EQ(shadow->shadowOffset().height, 2);
  EXPECT_EQ(shadow->shadowBlurRadius(), 3);
  EXPECT_TRUE(shadow->shadowColor()->isEqual(UIColor::blueColor()));
  EXPECT_EQ(attributes->objectForKey<NSParagraphStyle>("NSParagraphStyle")->alignment(), NSTextAlignmentRight);
  // A key that needs no conversion keeps its value unchanged.
  EXPECT_TRUE(attributes->objectForKey("NSKern")->isEqual(NSNumber::numberWithInt(2)));

  const auto broken =
      NSDictionary_QVAttributeAdditions::qvAttributeDictionaryValue(NSDictionary::dictionaryWithEntries({
          {"NSColor", NSNumber::numberWithInt(7)},
          {"NSFont", NSString::stringWithString("Courier")},
          {"NSShadow", NSNumber::numberWithInt(1)},
          {"NSParagraphStyle", NSString::stringWithString("left")},
      }));
  // The colour entry survives because an object that is neither colour nor text reads as clear,
  // not as null. The other three values convert to nothing and are dropped, which leaves one entry
  // of four.
  EXPECT_TRUE(broken->objectForKey<UIColor>("NSColor")->isEqual(UIColor::clearColor()));
  EXPECT_EQ(broken->count(), 1u);
}
