/*
 * Checks how a style sheet builds its look from the device, dictionaries and setters, and how it
 * passes that look on to sub-sheets, copies, attributed text and views. Margins follow the font
 * size unless an override is set, so many expected numbers derive from the default of 12 points
 * that a phone gives. DeviceScope changes the device for its block, and sheets or dictionaries to
 * be affected must be made inside it. Captured output tells a silent default from a reported one.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/NSAttributedString.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITextView.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVObjectNamer.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVUIAdditions.h"
#include "QVLibrary/Classes/layout/QVBooleanText.h"
#include "QVLibrary/Classes/layout/QVStyleSheet.h"
#include "QVLibrary/Classes/layout/UIColor_QVAdditions.h"
#include "tests/QVLibrary/layout/DeviceScope.h"

namespace {

// Printed by the soft error check, which reports a problem and lets the program go on. An empty
// capture therefore means that the check was not hit.
const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

Ref<NSString> text(const std::string& s) { return NSString::stringWithString(s); }
Ref<NSNumber> number(double d) { return NSNumber::numberWithDouble(d); }

// Goes through initWithDictionary, so the sheet starts from the device defaults and the entries
// are then applied on top.
Ref<QVStyleSheet> sheetWith(std::initializer_list<std::pair<std::string, Ref<NSObject>>> entries) {
  return alloc<QVStyleSheet>()->initWithDictionary(NSDictionary::dictionaryWithEntries(entries));
}

// The order is left, top, right, bottom, which differs from UIEdgeInsets with its top, left,
// bottom, right. The brace lists in the cases below depend on it.
struct Margins {
  CGFloat left, top, right, bottom;
};

// Reads the effective margins, after overrides and the font size have been taken into account. The
// label tells which case failed.
void expectMargins(const Ref<QVStyleSheet>& sheet, Margins want, const std::string& label) {
  EXPECT_EQ(sheet->leftMargin(), want.left) << label;
  EXPECT_EQ(sheet->topMargin(), want.top) << label;
  EXPECT_EQ(sheet->rightMargin(), want.right) << label;
  EXPECT_EQ(sheet->bottomMargin(), want.bottom) << label;
}

}  // namespace

TEST(StyleSheet, NewSheetsFollowTheDevice) {
  // The margins expected in these tests fit two fifths of the font size at the sides and one fifth
  // above and below, rounded up: 12 points give 4.8 and 2.4, hence 5 and 3, while 15 points give
  // exactly 6 and 3.
  struct Case {
    std::string device;
    CGFloat fontSize;
    Margins margins;
  } cases[] = {{"phone375", 12, {5, 3, 5, 3}}, {"phone320", 12, {5, 3, 5, 3}}, {"tablet", 15, {6, 3, 6, 3}}};
  for (const auto& c : cases) {
    // Must come before the sheet is made, since init takes its font size from the current device.
    // The scope ends with each pass of the loop.
    DeviceScope device(c.device);
    const auto sheet = alloc<QVStyleSheet>()->init();
    EXPECT_EQ(sheet->fontSize(), c.fontSize) << c.device;
    expectMargins(sheet, c.margins, c.device);
    EXPECT_EQ(sheet->minimumFontSize(), 10);
    EXPECT_EQ(sheet->minWidth(), 0);
    EXPECT_TRUE(sheet->adjustsFontSizeToFitWidth());
    // A new sheet has no text alignment of its own and says so with the unknown value, whereas its
    // vertical alignment starts at center.
    EXPECT_EQ(sheet->textAlignment(), QVUITextAlignmentUnknown);
    EXPECT_EQ(sheet->verticalAlignment(), QVVerticalAlignmentCenter);
    EXPECT_TRUE(sheet->textColor()->isEqual(UIColor::blackColor()));
    EXPECT_TRUE(sheet->backgroundColor()->isEqual(UIColor::clearColor()));
  }
}

TEST(StyleSheet, MarginsFollowTheFontUntilOverridden) {
  const auto sheet = alloc<QVStyleSheet>()->init();
  sheet->setFontSize(20);
  expectMargins(sheet, {8, 4, 8, 4}, "20 points");
  // Fixes one margin between two font changes. At 30 points the others move on to 12 and 6 while
  // the left one stays at 1.
  sheet->setLeftMarginOverride(1);
  sheet->setFontSize(30);
  expectMargins(sheet, {1, 6, 12, 6}, "30 points, left set");
  // The insets hold the effective values, including the override on the left.
  const UIEdgeInsets m = sheet->margins();
  EXPECT_EQ(m.top, 6);
  EXPECT_EQ(m.left, 1);
  EXPECT_EQ(m.bottom, 6);
  EXPECT_EQ(m.right, 12);
}

TEST(StyleSheet, MarginKeysTakeTheMostSpecificOfTheirChain) {
  // A margin comes from its own key, else from the key for its pair of sides, else from
  // marginOverride, else from the font size. In "pairs beat all", left is 9 by its own key, top
  // and bottom are 2 by their pair, and right falls back to 4. Zero counts as a set value, as the
  // last case shows.
  struct Case {
    std::string label;
    Ref<QVStyleSheet> sheet;
    Margins want;
  } cases[] = {
      {"all four", sheetWith({{"marginOverride", number(4)}}), {4, 4, 4, 4}},
      {"left beats all", sheetWith({{"marginOverride", number(4)}, {"leftMarginOverride", number(9)}}), {9, 4, 4, 4}},
      {"pairs beat all",
       sheetWith(
           {{"marginOverride", number(4)}, {"leftMarginOverride", number(9)}, {"topBottomMarginOverride", number(2)}}),
       {9, 2, 4, 2}},
      {"sides and one side",
       sheetWith({{"sideMarginOverride", text("7")}, {"rightMarginOverride", text("1.5")}}),
       {7, 3, 1.5, 3}},
      {"one side only", sheetWith({{"bottomMarginOverride", number(0)}}), {5, 3, 5, 0}},
  };
  for (const auto& c : cases) expectMargins(c.sheet, c.want, c.label);
}

TEST(StyleSheet, EveryDictionaryRebuildsTheFont) {
  const auto sheet = alloc<QVStyleSheet>()->init();
  sheet->setPropertiesWithDictionary(
      NSDictionary::dictionaryWithEntries({{"fontName", text("Courier")}, {"fontSize", number(16)}}));
  EXPECT_EQ(sheet->font()->fontName(), "Courier");
  // Gives a size but no name. The name set earlier is not kept, so the font goes back to the
  // system font at 18 points.
  sheet->setPropertiesWithDictionary(NSDictionary::dictionaryWithEntries({{"fontSize", number(18)}}));
  EXPECT_EQ(sheet->font()->fontName(), UIFont::systemFontOfSize(18)->fontName());
  EXPECT_EQ(sheet->fontSize(), 18);
  // No size in the dictionary: the sheet's current size.
  sheet->setPropertiesWithDictionary(NSDictionary::dictionaryWithEntries({{"fontName", text("Times-Roman")}}));
  EXPECT_EQ(sheet->font()->fontName(), "Times-Roman");
  EXPECT_EQ(sheet->fontSize(), 18);
}

TEST(StyleSheet, AMissingFontMeansTheSystemFontAtTheSystemSize) {
  // An unknown font name, a zero size and a negative size all end the same way: the sheet has no
  // font object.
  for (const auto& d : {NSDictionary::dictionaryWithEntries({{"fontName", text("NoSuchFont")}}),
                        NSDictionary::dictionaryWithEntries({{"fontSize", number(0)}}),
                        NSDictionary::dictionaryWithEntries({{"fontSize", number(-4)}})}) {
    const auto sheet = alloc<QVStyleSheet>()->initWithDictionary(d);
    EXPECT_EQ(sheet->font(), nullptr) << d->description();
    // Without a font the size still reads as the system size, so callers get a usable number.
    // effectiveFont supplies a real font of that size for those who need one.
    EXPECT_EQ(sheet->fontSize(), UIFont::systemFontSize());
    ASSERT_TRUE(sheet->effectiveFont());
    EXPECT_EQ(sheet->effectiveFont()->pointSize(), UIFont::systemFontSize());
    // Setting a size does not bring a font into being. A sheet in this state gets one from a
    // dictionary instead.
    sheet->setFontSize(20);
    EXPECT_EQ(sheet->font(), nullptr);
    // Scaling and copying a sheet without a font are safe.
    EXPECT_EQ(sheet->stylesheetMultipliedByScalar(2)->font(), nullptr);
  }
}

TEST(StyleSheet, OtherKeysAndTheirTexts) {
  QVScopedOutputCapture capture;
  // Most values arrive as text and are converted according to the key: a hex colour, a colour
  // given as three components, alignment names in mixed case, a number, and a yes with leading
  // spaces. The line break mode is given as a plain number.
  const auto sheet = sheetWith({{"backgroundColor", text("#FF0000")},
                                {"textColor", text("0 0 1")},
                                {"verticalAlignment", text("Bottom")},
                                {"textAlignment", text("RIGHT")},
                                {"minWidthOverride", text("40")},
                                {"isStatic", text("  yes")},
                                {"lineBreakMode", number(4)}});
  EXPECT_TRUE(sheet->backgroundColor()->isEqual(UIColor::redColor()));
  EXPECT_TRUE(sheet->textColor()->isEqual(UIColor::blueColor()));
  EXPECT_EQ(sheet->verticalAlignment(), QVVerticalAlignmentBottom);
  EXPECT_EQ(sheet->textAlignment(), QVUITextAlignmentRight);
  EXPECT_EQ(sheet->minWidth(), 40);
  EXPECT_TRUE(sheet->isStatic());
  EXPECT_EQ(sheet->lineBreakMode(), 4);
  // None of these entries, however spelled, may trigger a report.
  EXPECT_EQ(capture.standardOutput(), "");
  // A property-list boolean reads through its description, "1" or "0".
  EXPECT_FALSE(sheetWith({{"isStatic", NSNumber::numberWithBool(false)}})->isStatic());
  EXPECT_TRUE(sheetWith({{"isStatic", NSNumber::numberWithBool(true)}})->isStatic());
  EXPECT_FALSE(sheetWith({{"isStatic", text("")}})->isStatic());
}

TEST(StyleSheet, YesOrNoTextsLookAtTheirFirstCharacterOnly) {
  // Leading white space is skipped and the next character decides: y or t in either case, or a
  // digit other than 0, means yes. So "01" is no because of its zero, "-1" and "+1" are no because
  // of their signs, and a blank text is no.
  const struct {
    const char* text;
    bool yes;
  } cases[] = {{"YES", true},  {"y", true},      {"True", true}, {"t", true},   {"1", true},
               {"9", true},    {" \t\n7", true}, {"NO", false},  {"0", false},  {"", false},
               {"   ", false}, {"01", false},    {"-1", false},  {"+1", false}, {"x1", false}};
  for (const auto& c : cases) {
    EXPECT_EQ(QVBooleanText::readBoolean(c.text), c.yes) << '"' << c.text << '"';
    // The same texts go through a sheet's isStatic key, which must agree with the reader called
    // directly.
    EXPECT_EQ(sheetWith({{"isStatic", text(c.text)}})->isStatic(), c.yes) << '"' << c.text << '"';
  }
}

TEST(StyleSheet, AlignmentNames) {
  // Case is ignored, and "center left" shows that extra words are tolerated, with center winning.
  // The spelling "centre" is not recognised and gives the unknown value.
  struct TextCase {
    std::string text;
    int32_t want;
  } texts[] = {{"center left", QVUITextAlignmentCenter},
               {"RIGHT", QVUITextAlignmentRight},
               {"left", QVUITextAlignmentLeft},
               {"centre", QVUITextAlignmentUnknown},
               {"", QVUITextAlignmentUnknown}};
  for (const auto& c : texts)
    EXPECT_EQ(NSTextAlignmentQVAdditions::QVUITextAlignmentWithString(c.text), c.want) << c.text;
  EXPECT_EQ(NSTextAlignmentQVAdditions::stringWithQVUITextAlignment(1), "QVUITextAlignmentCenter");
  // A number outside the known alignments is named as unknown.
  EXPECT_EQ(NSTextAlignmentQVAdditions::stringWithQVUITextAlignment(9), "QVUITextAlignmentUnknown");

  // There is no unknown value for vertical alignment, so an unrecognised text becomes 0, the same
  // number as a genuine "Center". The printed message is what tells the two apart, hence the
  // reported field. "top and fill" gives top, not fill.
  struct VerticalCase {
    std::string text;
    int32_t want;
    bool reported;
  } verticals[] = {{"Center", 0, false}, {"top and fill", 1, false}, {"BOTTOM", 2, false},
                   {"fill", 3, false},   {"centre", 0, true},        {"", 0, true}};
  for (const auto& c : verticals) {
    QVScopedOutputCapture capture;
    EXPECT_EQ(QVVerticalAlignmentWithString(c.text.c_str()), c.want) << c.text;
    EXPECT_EQ(capture.standardOutput(),
              c.reported ? "unknown string in QVVerticalAlignmentWithString; defaulting to center\n" : "")
        << c.text;
  }
}

TEST(StyleSheet, DeviceVariantsOfKeys) {
  // The plain key sits between its two variants, so a result that depended on entry order would
  // fail on one of the devices: letting the last entry win would give the tablet 14 or 12 instead
  // of 20.
  const auto d = NSDictionary::dictionaryWithEntries(
      {{"fontSize-pad", number(20)}, {"fontSize", number(12)}, {"fontSize-phone", number(14)}});
  struct Case {
    std::string device;
    CGFloat want;
  } cases[] = {{"phone375", 14}, {"phone320", 14}, {"tablet", 20}};
  for (const auto& c : cases) {
    DeviceScope device(c.device);
    EXPECT_EQ(alloc<QVStyleSheet>()->initWithDictionary(d)->fontSize(), c.want) << c.device;
  }
  // The matching variant takes over the plain key and its suffixed key disappears. The variant for
  // the other kind of device is left in place under its full name.
  const auto phone = NSDictionary_QVUIAdditions::qvDeviceCustomizedDictionaryWithSuffix(d, "phone");
  EXPECT_TRUE(phone->objectForKey("fontSize")->isEqual(number(14)));
  EXPECT_TRUE(phone->objectForKey("fontSize-pad")->isEqual(number(20)));
  EXPECT_EQ(phone->objectForKey("fontSize-phone"), nullptr);
  // Nested dictionaries and arrays are customised too.
  const auto nested = NSDictionary::dictionaryWithEntries(
      {{"subsheetDictionary", NSDictionary::dictionaryWithEntries(
                                  {{"input", NSDictionary::dictionaryWithEntries(
                                                 {{"textColor-pad", text("red")}, {"textColor", text("blue")}})}})},
       {"list", NSArray::arrayWithObjects({NSDictionary::dictionaryWithEntries({{"a-pad", number(1)}})})}});
  const auto pad = NSDictionary_QVUIAdditions::qvDeviceCustomizedDictionaryWithSuffix(nested, "pad");
  const auto input = pad->objectForKey<NSDictionary>("subsheetDictionary")->objectForKey<NSDictionary>("input");
  EXPECT_EQ(input->objectForKey("textColor")->description(), "red");
  // "a-pad" has no plain key beside it, and still becomes "a".
  EXPECT_TRUE(pad->objectForKey<NSArray>("list")->firstObject<NSDictionary>()->objectForKey("a"));
}

TEST(StyleSheet, SubsheetsStartFromTheParentsFinishedLook) {
  // The sub-sheet names nothing but a colour, so its size, margins and alignment must come from
  // the parent after the parent's other entries have been applied.
  const auto sheet = sheetWith(
      {{"fontSize", number(16)},
       {"marginOverride", number(2)},
       {"textAlignment", text("center")},
       {"subsheetDictionary", NSDictionary::dictionaryWithEntries({
                                  {"input", NSDictionary::dictionaryWithEntries({{"textColor", text("red")}})},
                                  {"skipped", text("not a dictionary")},
                              })}});
  const auto input = sheet->subsheetDictionary()->objectForKey<QVStyleSheet>("input");
  ASSERT_TRUE(input);
  // For a key that exists, the stored sheet itself is returned, so changing it changes what the
  // parent holds.
  EXPECT_EQ(input, sheet->subsheetWithKey("input"));
  EXPECT_EQ(input->fontSize(), 16);
  EXPECT_EQ(input->leftMargin(), 2);
  EXPECT_EQ(input->textAlignment(), QVUITextAlignmentCenter);
  EXPECT_TRUE(input->textColor()->isEqual(UIColor::redColor()));
  // The entry "skipped" is a text and not a dictionary, so it makes no sub-sheet and leaves just
  // "input".
  EXPECT_EQ(sheet->subsheetDictionary()->count(), 1u);
  // An unknown key gives a fresh local copy each time, never stored.
  const auto output = sheet->subsheetWithKey("output");
  EXPECT_NE(output, sheet->subsheetWithKey("output"));
  EXPECT_EQ(output->fontSize(), 16);
  EXPECT_EQ(output->subsheetDictionary()->count(), 0u);
  EXPECT_EQ(sheet->subsheetDictionary()->objectForKey("output"), nullptr);
  // Sub-sheets nest to any depth, and a dictionary that is not one names none.
  const auto deep = sheetWith(
      {{"subsheetDictionary",
        NSDictionary::dictionaryWithEntries(
            {{"a", NSDictionary::dictionaryWithEntries(
                       {{"subsheetDictionary",
                         NSDictionary::dictionaryWithEntries(
                             {{"b", NSDictionary::dictionaryWithEntries({{"fontSize", number(9)}})}})}})}})}});
  EXPECT_EQ(deep->subsheetWithKey("a")->subsheetDictionary()->objectForKey<QVStyleSheet>("b")->fontSize(), 9);
  // A text in place of the whole dictionary leaves an empty set of sub-sheets, not a null one.
  EXPECT_EQ(sheetWith({{"subsheetDictionary", text("input")}})->subsheetDictionary()->count(), 0u);
}

TEST(StyleSheet, StoringSubsheets) {
  const auto sheet = alloc<QVStyleSheet>()->init();
  const auto child = alloc<QVStyleSheet>()->init();
  // The sheet is stored by reference, as the lookup on the next line gets the same object back.
  sheet->setStylesheetForKey(child, "x");
  EXPECT_EQ(sheet->subsheetWithKey("x"), child);
  sheet->setStylesheetForKey(sheet, "x");  // itself: removes the entry
  EXPECT_EQ(sheet->subsheetDictionary()->count(), 0u);
  sheet->setSubsheetDictionary(nullptr);
  // With the dictionary set to null, storing has no effect and does not create a new one. Code
  // that clears the dictionary this way must set another before it can add sub-sheets again.
  sheet->setStylesheetForKey(child, "x");
  EXPECT_EQ(sheet->subsheetDictionary(), nullptr);
  EXPECT_NE(sheet->subsheetWithKey("x"), child);
}

TEST(StyleSheet, ScaledCopiesForTheMagnifier) {
  const auto sheet = alloc<QVStyleSheet>()->init();
  sheet->setMinWidthOverride(7);
  // Doubling turns 12 points into 24 and the minimum width of 7 into 14. The source sheet must
  // stay as it was, which the last checks on it confirm.
  const auto scaled = sheet->stylesheetMultipliedByScalar(2);
  EXPECT_EQ(scaled->fontSize(), 24);
  // The top margin is scaled and stored as an override, 3 * 2 = 6, while the other sides stay
  // unset and follow the new font. At 24 points the bottom margin is 4.8 rounded up to 5, so top
  // and bottom differ although they started equal.
  EXPECT_EQ(scaled->topMarginOverride(), 6);
  EXPECT_EQ(scaled->bottomMarginOverride(), QVStyleUnset);
  EXPECT_EQ(scaled->leftMarginOverride(), QVStyleUnset);
  expectMargins(scaled, {10, 6, 10, 5}, "scaled");
  EXPECT_EQ(scaled->minWidth(), 14);
  EXPECT_EQ(sheet->fontSize(), 12);
  EXPECT_EQ(sheet->topMarginOverride(), QVStyleUnset);
  // Halves round away from zero.
  sheet->setFontSize(13);
  EXPECT_EQ(sheet->stylesheetMultipliedByScalar(1.5)->fontSize(), 20);  // 19.5
}

TEST(StyleSheet, CopiesAreIndependentAndDropTheShrinkSettings) {
  const auto sheet = sheetWith(
      {{"fontSize", number(14)},
       {"subsheetDictionary", NSDictionary::dictionaryWithEntries(
                                  {{"input", NSDictionary::dictionaryWithEntries({{"textColor", text("red")}})}})}});
  // Both shrink settings are moved away from their defaults here; otherwise the copy could not
  // show that it drops them.
  sheet->setMinimumFontSizeOverride(6);
  sheet->setAdjustsFontSizeToFitWidth(false);
  const auto copy = cast<QVStyleSheet>(sheet->copy());
  ASSERT_TRUE(copy);
  EXPECT_NE(copy, sheet);
  EXPECT_EQ(copy->fontSize(), 14);
  EXPECT_EQ(copy->minimumFontSizeOverride(), QVStyleUnset);
  EXPECT_TRUE(copy->adjustsFontSizeToFitWidth());
  // The sub-sheet in the copy is a different object. A copy that shared it would let the colour
  // change below reach the source sheet.
  const auto copiedInput = copy->subsheetWithKey("input");
  EXPECT_NE(copiedInput, sheet->subsheetWithKey("input"));
  copiedInput->setTextColor(UIColor::greenColor());
  copy->setFontSize(30);
  EXPECT_TRUE(sheet->subsheetWithKey("input")->textColor()->isEqual(UIColor::redColor()));
  EXPECT_EQ(sheet->fontSize(), 14);
  // A local copy leaves the sub-sheets out, unlike copy, which duplicates them.
  EXPECT_EQ(sheet->copyLocal()->subsheetDictionary()->count(), 0u);
}

TEST(StyleSheet, PiecesPlacedByVerticalAlignment) {
  // The piece is 10 by 4, placed at x = 7 in a height of 20. Centred, y is (20 - 4) / 2 = 8; at
  // the bottom it is 20 - 4 = 16; fill replaces the height with 20. The numbers 4 and -1 lie just
  // outside the range of alignments on either side.
  struct Case {
    int32_t alignment;
    CGRect want;
  } cases[] = {{QVVerticalAlignmentCenter, {{7, 8}, {10, 4}}},
               {QVVerticalAlignmentTop, {{7, 0}, {10, 4}}},
               {QVVerticalAlignmentBottom, {{7, 16}, {10, 4}}},
               {QVVerticalAlignmentFill, {{7, 0}, {10, 20}}},
               {4, CGRectZero},
               {-1, CGRectZero}};
  const auto sheet = alloc<QVStyleSheet>()->init();
  for (const auto& c : cases) {
    // Covers both the setter and the placement, so an alignment from 0 to 3 must be silent in
    // both.
    QVScopedOutputCapture capture;
    sheet->setVerticalAlignment(c.alignment);
    EXPECT_TRUE(
        CGRectEqualToRect(sheet->frameForPieceOfSizeWithXWithinObjectOfHeight(CGSizeMake(10, 4), 7, 20), c.want))
        << c.alignment;
    EXPECT_EQ(capture.standardOutput(), c.alignment >= 0 && c.alignment <= 3 ? "" : kErrorLine) << c.alignment;
  }
}

TEST(StyleSheet, AttributedTextTakesColourAndFont) {
  const auto sheet = sheetWith({{"textColor", text("red")}, {"fontSize", number(17)}});
  // Allocated first and initialised on its own line, so the variable keeps the mutable type that
  // the sheet's method is given.
  const auto attributed = alloc<NSMutableAttributedString>();
  attributed->initWithString("abc");
  sheet->setPropertiesOfAttributedString(attributed);
  NSRange range{};
  EXPECT_TRUE(attributed->attributeAtIndexEffectiveRange(kCTForegroundColorAttributeName, 1, &range)
                  ->isEqual(UIColor::redColor()));
  // Asked at index 1, the range covers the whole of "abc", so the colour was applied to the full
  // text and not to a part.
  EXPECT_EQ(range.length, 3u);
  EXPECT_EQ(cast<UIFont>(attributed->attributeAtIndexEffectiveRange(kCTFontAttributeName, 0, nullptr))->pointSize(),
            17);
}

namespace {
// A label of the kind the calculator uses: it takes a sheet's text alignment.
class AligningLabel : public UILabel, public QVSetTextAlignment {
  NS_CLASS(AligningLabel, UILabel)
 public:
  // The number is passed on unchanged, so the sheet's alignment values and those of
  // NSTextAlignment must agree, as the right and left checks below expect.
  void qvSetTextAlignment(NSInteger alignment) override { setTextAlignment(static_cast<NSTextAlignment>(alignment)); }
};
}  // namespace

TEST(StyleSheet, ViewsTakeFontColoursAlignmentAndMinimumSize) {
  const auto sheet = sheetWith({{"fontName", text("Courier")},
                                {"fontSize", number(20)},
                                {"textColor", text("blue")},
                                {"backgroundColor", text("yellow")},
                                {"textAlignment", text("right")}});
  QVScopedOutputCapture capture;
  const auto label = alloc<AligningLabel>();
  label->initWithFrame(CGRectZero);
  sheet->setPropertiesOfView(label);
  EXPECT_EQ(label->font()->fontName(), "Courier");
  EXPECT_EQ(label->font()->pointSize(), 20);
  EXPECT_TRUE(label->textColor()->isEqual(UIColor::blueColor()));
  EXPECT_TRUE(label->backgroundColor()->isEqual(UIColor::yellowColor()));
  EXPECT_EQ(label->textAlignment(), NSTextAlignmentRight);
  // The sheet sets no minimum size of its own, so the label receives the default of 10.
  EXPECT_EQ(label->minimumFontSize(), 10);
  EXPECT_EQ(capture.standardOutput(), "");

  // Every label and text view takes the alignment through its addition, without the soft assertion.
  const auto plain = alloc<UILabel>()->init();
  // Starts from center so that finding right afterwards can only be the work of the sheet.
  plain->setTextAlignment(NSTextAlignmentCenter);
  sheet->setPropertiesOfView(plain);
  EXPECT_EQ(plain->textAlignment(), NSTextAlignmentRight);
  EXPECT_EQ(plain->font()->fontName(), "Courier");
  const auto textView = alloc<UITextView>()->initWithFrame(CGRectZero);
  sheet->setPropertiesOfView(textView);
  EXPECT_EQ(textView->textAlignment(), NSTextAlignmentRight);
  EXPECT_EQ(capture.standardOutput(), "");

  // A sheet without a font sends the label back to its default font; a plain view takes the background.
  const auto fontless = sheetWith({{"fontName", text("NoSuchFont")}, {"textAlignment", text("left")}});
  // The label still has Courier from the first sheet. Applying a sheet without a font must replace
  // it and still leave the label with some font, not null.
  fontless->setPropertiesOfView(label);
  ASSERT_TRUE(label->font());
  EXPECT_NE(label->font()->fontName(), "Courier");
  EXPECT_EQ(label->textAlignment(), NSTextAlignmentLeft);
  const auto view = alloc<UIView>()->init();
  sheet->setPropertiesOfView(view);
  EXPECT_TRUE(view->backgroundColor()->isEqual(UIColor::yellowColor()));
}

TEST(ContentEntries, TextsAndOtherValues) {
  using namespace NSDictionary_QVUIAdditions;
  QVScopedOutputCapture capture;
  EXPECT_EQ(qvContentString(NSDictionary::dictionaryWithEntries({{"content", text("abc")}}))->string(), "abc");
  // Missing content gives null and counts as normal, so nothing is printed.
  EXPECT_EQ(qvContentString(NSDictionary::dictionary()), nullptr);
  EXPECT_EQ(capture.standardOutput(), "");
  // Content that is not a text is converted to one, 2.5 becoming "2.5", but the soft error check
  // reports it.
  EXPECT_EQ(qvContentString(NSDictionary::dictionaryWithEntries({{"content", number(2.5)}}))->string(), "2.5");
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
  // qvContentObject returns the value as it is, so a number remains a number.
  EXPECT_TRUE(qvContentObject(NSDictionary::dictionaryWithEntries({{"content", number(1)}}))->isEqual(number(1)));
}

TEST(StyleSheet, DescriptionNamesTheSheetAndItsLook) {
  const auto sheet = sheetWith({{"textColor", text("red")}});
  // The namer must give the same name for the same object each time, since the description is
  // compared with a name fetched separately.
  const std::string name = QVObjectNamer::sharedNamer()->nameForObject(sheet);
  EXPECT_EQ(sheet->description(), name + " \n  " + sheet->font()->description() +
                                      "\n  bgColor: " + UIColor::clearColor()->description() +
                                      "\n  textColor: " + UIColor::redColor()->description());
  // Finding the class name at position 0 shows that the object's name begins with it, whatever
  // follows.
  EXPECT_EQ(name.rfind("QVStyleSheet", 0), 0u);
}
