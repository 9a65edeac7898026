/*
 * Checks how style sheets get their values, from a single sheet up to the full table. A dictionary
 * entry first takes in its parent's entries by name, then becomes a CalculatorStyleSheet, and
 * StyleSheetModel keeps the finished sheets by key. Bad names, loops and entries that are not
 * sheets print a fixed error line and still give a usable result, so many tests capture standard
 * output and compare it exactly. The device is global state that affects how a table is built, so
 * the tests that change it set a phone again afterwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "Classes/layout/CalculatorStyleSheet.h"
#include "Classes/layout/NSDictionary_DictionaryValueForKeyWithInheritanceAdditions.h"
#include "Classes/layout/StyleSheetModel.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

using NSDictionary_DictionaryValueForKeyWithInheritanceAdditions::qvValueForKeyWithInheritance;

namespace {

// The exact text printed by a soft assertion. Tests repeat it to count reports, so two failures
// must print it twice and nothing else.
const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

Ref<NSString> text(const std::string& s) { return NSString::stringWithString(s); }
Ref<NSNumber> number(double d) { return NSNumber::numberWithDouble(d); }
using Entries = std::initializer_list<std::pair<std::string, Ref<NSObject>>>;
Ref<NSDictionary> dict(Entries entries) { return NSDictionary::dictionaryWithEntries(entries); }

// Builds a sheet straight from its entries. No table is involved, so an inheritsFromParent entry
// would have nothing to look its parent up in.
Ref<CalculatorStyleSheet> sheetWith(Entries entries) {
  return cast<CalculatorStyleSheet>(alloc<CalculatorStyleSheet>()->initWithDictionary(dict(entries)));
}

}  // namespace

// Each brace measure falls back to its default unless it is overridden: 12 for the widths and 2
// for the stroke. Hiding the braces makes both widths 0 but leaves the stroke width as it is.
TEST(CalculatorStyleSheet, DefaultsAndBraces) {
  const auto fresh = cast<CalculatorStyleSheet>(alloc<CalculatorStyleSheet>()->init());
  ASSERT_TRUE(fresh);
  EXPECT_EQ(fresh->leftBraceWidth(), 12.0);
  EXPECT_EQ(fresh->rightBraceWidth(), 12.0);
  EXPECT_EQ(fresh->braceStrokeWidth(), 2.0);
  EXPECT_TRUE(fresh->matrixShouldShowBraces());
  EXPECT_EQ(fresh->calculationLayout(), 0);
  EXPECT_FALSE(fresh->emptyExpressionToZero());
  EXPECT_EQ(fresh->fontSize(), 12);  // the base's defaults too

  // The values come both as numbers and as text, since a sheet accepts either: false and "NO" both
  // hide the braces, and "1.5" is read as a stroke width. An override of 0 counts as set, so the
  // left brace gets 0 and not 12.
  struct Case {
    std::string label;
    Ref<CalculatorStyleSheet> sheet;
    CGFloat left, right, stroke;
  } cases[] = {
      {"no braces", sheetWith({{"matrixShouldShowBraces", NSNumber::numberWithBool(false)}}), 0, 0, 2.0},
      {"no braces, stroke set",
       sheetWith({{"matrixShouldShowBraces", text("NO")}, {"braceStrokeWidthOverride", number(3)}}), 0, 0, 3},
      {"left zero", sheetWith({{"leftBraceWidthOverride", number(0)}}), 0, 12, 2},
      {"stroke 1.5", sheetWith({{"braceStrokeWidthOverride", text("1.5")}, {"rightBraceWidthOverride", number(7)}}), 12,
       7, 1.5},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.sheet->leftBraceWidth(), c.left) << c.label;
    EXPECT_EQ(c.sheet->rightBraceWidth(), c.right) << c.label;
    EXPECT_EQ(c.sheet->braceStrokeWidth(), c.stroke) << c.label;
  }
  const auto unset = cast<CalculatorStyleSheet>(alloc<CalculatorStyleSheet>()->init());
  // Negative infinity marks an override as unset, which is why 0 remains free to be a real width.
  unset->setLeftBraceWidthOverride(-std::numeric_limits<float>::infinity());
  EXPECT_EQ(unset->leftBraceWidth(), 12.0);
  EXPECT_TRUE(sheetWith({{"emptyExpressionToZero", text("Y")}})->emptyExpressionToZero());
}

// Names must match exactly, including case. An unknown name falls back to 0, which is also the
// value of the one-line layout, so only the printed error line tells the two apart.
TEST(CalculatorStyleSheet, LayoutNames) {
  struct Case {
    std::string name;
    int32_t want;
    bool reported;
  } cases[] = {{"CalculationLayoutStringOneLine", 0, false},
               {"CalculationLayoutVertical", 1, false},
               {"CalculationLayoutHorizontalCentered", 2, false},
               {"calculationLayoutVertical", 0, true},
               {"", 0, true}};
  for (const auto& c : cases) {
    QVScopedOutputCapture capture;
    EXPECT_EQ(CalculatorStyleSheet::calculationLayoutWithString(c.name), c.want) << c.name;
    EXPECT_EQ(capture.standardOutput(), c.reported ? kErrorLine : "") << c.name;
  }
}

// A sub-sheet starts with its parent's values and then applies its own entries. Input changes only
// a colour and keeps layout 2, while output replaces the layout with 1.
TEST(CalculatorStyleSheet, SubsheetsAreCalculatorSheetsStartingFromTheParent) {
  const auto sheet = sheetWith(
      {{"calculationLayout", text("CalculationLayoutHorizontalCentered")},
       {"matrixShouldShowBraces", text("0")},
       {"subsheetDictionary", dict({{"input", dict({{"textColor", text("red")}})},
                                    {"output", dict({{"calculationLayout", text("CalculationLayoutVertical")}})}})}});
  const auto input = cast<CalculatorStyleSheet>(sheet->subsheetWithKey("input"));
  const auto output = cast<CalculatorStyleSheet>(sheet->subsheetWithKey("output"));
  // The dictionary has no entry for this key, yet the result is a full sheet that carries the
  // parent's layout, not null.
  const auto other = cast<CalculatorStyleSheet>(sheet->subsheetWithKey("operator"));
  ASSERT_TRUE(input && output && other);
  EXPECT_EQ(input->calculationLayout(), 2);
  EXPECT_FALSE(input->matrixShouldShowBraces());
  EXPECT_EQ(output->calculationLayout(), 1);
  EXPECT_EQ(other->calculationLayout(), 2);
  const auto copy = cast<CalculatorStyleSheet>(sheet->copy());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->calculationLayout(), 2);
  EXPECT_TRUE(cast<CalculatorStyleSheet>(copy->subsheetWithKey("input")));
  // Scaling must leave the layout alone, as it is a choice and not a length: 2 doubled would be 4,
  // which names no layout tested here.
  EXPECT_EQ(cast<CalculatorStyleSheet>(sheet->stylesheetMultipliedByScalar(2))->calculationLayout(), 2);
}

// Entries are merged from the furthest ancestor down, and the nearer sheet wins. For C the font
// size 12 comes from B, over A's 10, the blue from B, and the green from C itself, over A's red.
TEST(SheetInheritance, ChainsResolveParentFirstAndShallow) {
  const auto table = dict({
      {"A", dict({{"fontSize", number(10)},
                  {"textColor", text("red")},
                  {"subsheetDictionary", dict({{"input", dict({})}})}})},
      {"B", dict({{"inheritsFromParent", text("A")}, {"fontSize", number(12)}, {"backgroundColor", text("blue")}})},
      {"C", dict({{"inheritsFromParent", text("B")},
                  {"textColor", text("green")},
                  {"subsheetDictionary", dict({{"output", dict({})}})}})},
      {"Orphan", dict({{"inheritsFromParent", text("Nowhere")}, {"fontSize", number(9)}})},
      {"NumberParent", dict({{"inheritsFromParent", number(3)}, {"fontSize", number(8)}})},
      {"Plain", text("not a sheet")},
  });
  const auto c = cast<NSDictionary>(qvValueForKeyWithInheritance(table, "C"));
  ASSERT_TRUE(c);
  EXPECT_EQ(c->objectForKey("fontSize")->description(), "12");
  EXPECT_EQ(c->objectForKey("textColor")->description(), "green");
  EXPECT_EQ(c->objectForKey("backgroundColor")->description(), "blue");
  // The merged sheet keeps its own parent name, B, and not the A that B names in turn.
  EXPECT_EQ(c->objectForKey("inheritsFromParent")->description(), "B");
  // The child's sub-sheet dictionary replaces the parent's whole.
  EXPECT_EQ(c->objectForKey<NSDictionary>("subsheetDictionary")->objectForKey("input"), nullptr);
  // A parent that is not in the table, or one not named by text, is skipped without harm. The
  // sheet keeps just its own two entries.
  EXPECT_EQ(cast<NSDictionary>(qvValueForKeyWithInheritance(table, "Orphan"))->count(), 2u);
  EXPECT_EQ(cast<NSDictionary>(qvValueForKeyWithInheritance(table, "NumberParent"))->count(), 2u);
  // A value that is not a dictionary comes back unchanged, so the caller has to check the type
  // before using it as a sheet.
  EXPECT_EQ(qvValueForKeyWithInheritance(table, "Plain")->description(), "not a sheet");
  EXPECT_EQ(qvValueForKeyWithInheritance(table, "Missing"), nullptr);
}

// Following parents stops when a name comes round again. The error line is printed once, and what
// was gathered so far is still merged.
TEST(SheetInheritance, LoopsOfNamesEndWithTheSoftAssertion) {
  const auto table = dict({
      {"Self", dict({{"inheritsFromParent", text("Self")}, {"fontSize", number(11)}})},
      {"A", dict({{"inheritsFromParent", text("B")}, {"fontSize", number(13)}})},
      {"B", dict({{"inheritsFromParent", text("A")}, {"textColor", text("red")}})},
      {"C", dict({{"inheritsFromParent", text("A")}, {"backgroundColor", text("blue")}})},
  });
  struct Case {
    std::string key;
    // The number of distinct keys after merging. C reaches the loop of A and B from outside and
    // gathers fontSize, textColor, backgroundColor and inheritsFromParent, which makes 4.
    std::size_t entries;
  } cases[] = {{"Self", 2}, {"A", 3}, {"B", 3}, {"C", 4}};
  for (const auto& c : cases) {
    QVScopedOutputCapture capture;
    const auto resolved = cast<NSDictionary>(qvValueForKeyWithInheritance(table, c.key));
    ASSERT_TRUE(resolved) << c.key;
    EXPECT_EQ(resolved->count(), c.entries) << c.key;
    EXPECT_EQ(capture.standardOutput(), kErrorLine) << c.key;
  }
  // The table still builds: every sheet is made, none hangs.
  QVScopedOutputCapture capture;
  const auto model = cast<StyleSheetModel>(alloc<StyleSheetModel>()->initWithSheetDictionary(table));
  EXPECT_EQ(model->stylesheetDictionary()->count(), 4u);
  EXPECT_EQ(model->stylesheetForKey("A")->fontSize(), 13);
}

TEST(StyleSheetModelTable, SheetsBuiltFromTheTable) {
  QVScopedOutputCapture capture;
  const auto model = cast<StyleSheetModel>(alloc<StyleSheetModel>()->initWithSheetDictionary(dict({
      {"base", dict({{"fontSize", number(14)},
                     {"fontSize-pad", number(20)},
                     {"calculationLayout", text("CalculationLayoutVertical")}})},
      {"child", dict({{"inheritsFromParent", text("base")}, {"fontSize", number(16)}})},
      {"padChild", dict({{"inheritsFromParent", text("base")}, {"fontSize-pad", number(24)}})},
      {"broken", text("x")},
  })));
  // The bad entry is reported while the table is built and then left out, so three of the four
  // entries become sheets.
  EXPECT_EQ(capture.standardOutput(), kErrorLine);  // the entry that is not a sheet
  EXPECT_EQ(model->stylesheetDictionary()->count(), 3u);
  EXPECT_EQ(model->stylesheetForKey("child")->fontSize(), 16);
  EXPECT_EQ(model->stylesheetForKey("child")->calculationLayout(), 1);
  capture.clear();
  EXPECT_EQ(model->stylesheetForKey("broken"), nullptr);
  EXPECT_EQ(model->stylesheetForKey("nothing"), nullptr);
  // One line per failed lookup: the entry dropped during the build now counts as missing, just
  // like a key that never existed.
  EXPECT_EQ(capture.standardOutput(), kErrorLine + kErrorLine);
  // On a tablet the parent's suffixed key beats the child's plain key; a child overrides it with
  // the same suffix.
  UIScreen::configureForDevice("tablet", false, 2);
  // Must be built while the tablet is set, because the suffixed keys are settled during the build.
  // The child's merged entries hold fontSize 16 and the inherited fontSize-pad 20, and the
  // suffixed one wins.
  const auto tablet = cast<StyleSheetModel>(alloc<StyleSheetModel>()->initWithSheetDictionary(dict({
      {"base", dict({{"fontSize", number(14)}, {"fontSize-pad", number(20)}})},
      {"child", dict({{"inheritsFromParent", text("base")}, {"fontSize", number(16)}})},
      {"padChild", dict({{"inheritsFromParent", text("base")}, {"fontSize-pad", number(24)}})},
  })));
  // Going back to the phone before reading shows that the built sheets keep their tablet sizes.
  UIScreen::configureForDevice("phone375", false, 2);
  EXPECT_EQ(tablet->stylesheetForKey("child")->fontSize(), 20);
  EXPECT_EQ(tablet->stylesheetForKey("padChild")->fontSize(), 24);
  // No list at all: an empty table.
  EXPECT_EQ(cast<StyleSheetModel>(alloc<StyleSheetModel>()->initWithSheetDictionary(nullptr))
                ->stylesheetDictionary()
                ->count(),
            0u);
}

// Builds the app's own table once per device and looks up the names that callers use. A missing
// name or a faulty entry would print the error line, so silence is checked both after the build
// and after the lookups.
TEST(StyleSheetModelTable, TheSuppliedSheetsServeEveryCaller) {
  for (const char* device : {"phone320", "phone375", "tablet"}) {
    UIScreen::configureForDevice(device, false, 2);
    QVScopedOutputCapture capture;
    const auto model = cast<StyleSheetModel>(alloc<StyleSheetModel>()->init());
    ASSERT_TRUE(model);
    EXPECT_EQ(capture.standardOutput(), "") << device;
    for (const char* name :
         {"calculatorEquation", "calculatorDisplay", "matrixList", "matrixEntry", "adjustableNumberMatrix",
          "matrixKeyLongPress", "guessMyFunctionTurnHistoryCell", "statCell", "statContentCell"}) {
      const auto sheet = model->stylesheetForKey(name);
      ASSERT_TRUE(sheet) << name;
      EXPECT_TRUE(sheet->font()) << name;
    }
    // Every sheet that sizes calculations has a calculation layout and the three parts.
    for (const char* name : {"calculatorEquation", "calculatorDisplay", "matrixList", "matrixEntry",
                             "adjustableNumberMatrix", "matrixKeyLongPress", "guessMyFunctionTurnHistoryCell"}) {
      const auto sheet = model->stylesheetForKey(name);
      // Layout 0 is refused because a calculation cannot be sized with it: only the vertical and
      // the centred layout have a concrete sizer.
      EXPECT_TRUE(sheet->calculationLayout() == 1 || sheet->calculationLayout() == 2) << name;
      for (const char* part : {"input", "output", "operator"})
        EXPECT_TRUE(cast<CalculatorStyleSheet>(sheet->subsheetDictionary()->objectForKey(part))) << name << " " << part;
    }
    EXPECT_TRUE(cast<CalculatorStyleSheet>(
        model->stylesheetForKey("guessMyFunctionTurnHistoryCell")->subsheetDictionary()->objectForKey("failed")));
    EXPECT_EQ(model->stylesheetForKey("statCell")->font()->fontName(), "Helvetica-Bold");
    EXPECT_EQ(model->stylesheetForKey("statContentCell")->font()->fontName(), "Helvetica");
    EXPECT_EQ(capture.standardOutput(), "") << device;
  }
  // The device setting outlives the test, so the tablet from the last pass would otherwise affect
  // whatever runs next.
  UIScreen::configureForDevice("phone375", false, 2);
  EXPECT_EQ(StyleSheetModel::sharedInstance(), StyleSheetModel::sharedInstance());
}
