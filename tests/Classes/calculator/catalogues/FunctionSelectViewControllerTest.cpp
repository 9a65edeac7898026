/*
 * Drives catalogue screens made from property-list fixtures inside a window and navigation stack,
 * as a user would reach them. The fixture's open() builds a catalogue with the opener as its
 * delegate and pushes it; pick() then selects a row, and the result is read from three places: the
 * texts the opener collected, the screen on top of the stack, and the error text captured from
 * standard output. The application model is shared through Model::m(), so a fresh one is installed
 * before and after each test. Captures see what is printed while they are alive, so where they
 * start relative to open() matters.
 */
#include "Classes/calculator/catalogues/FunctionSelectViewController.h"

#include <gtest/gtest.h>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/KeyboardProtocols.h"
#include "Classes/calculator/reference/FormulaViewController.h"
#include "Classes/calculator/screen/CalculatorViewController.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/Token.h"
#include "Classes/statistics/data/HXNavigationBarTitleTextField.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSPropertyListSerialization.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"
#include "QVLibrary/Classes/views/settings/QVListPickSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVListPickViewController.h"
#include "tests/support/ScopedMainBundle.h"
#include "tests/support/TestData.h"

// A screen that catalogue rows may open, and an object that they may not show.
class FixtureScreen : public UIViewController {
  NS_CLASS(FixtureScreen, UIViewController)
 public:
  // The dictionary is ignored, but init() still has to run because this class is a view controller
  // that will be pushed.
  Ref<FixtureScreen> initWithDictionary(const Ref<NSDictionary>&) {
    init();
    return self<FixtureScreen>();
  }
};
NS_REGISTER_CLASS(FixtureScreen);
QV_REGISTER_CREATABLE_CLASS(FixtureScreen);

// Carries the same two registrations as FixtureScreen and differs in its base class: it is an
// NSObject and no view controller. A row naming it therefore tests that being creatable is not
// enough to be shown.
class FixtureNotAScreen : public NSObject {
  NS_CLASS(FixtureNotAScreen, NSObject)
 public:
  Ref<FixtureNotAScreen> initWithDictionary(const Ref<NSDictionary>&) { return self<FixtureNotAScreen>(); }
};
NS_REGISTER_CLASS(FixtureNotAScreen);
QV_REGISTER_CREATABLE_CLASS(FixtureNotAScreen);

namespace {

// The screen that opens a catalogue and hears what was picked.
class Opener : public UIViewController, public FunctionSelectViewControllerDelegate {
  NS_CLASS(Opener, UIViewController)
 public:
  // Grows in pick order and is not cleared within a test, so a later expectation must list the
  // earlier picks too.
  std::vector<std::string> picked;
  void functionSelectedWithText(const std::string& text) override { picked.push_back(text); }
};

// Reads the file straight from the test data folder, so it needs no main bundle. Tests that let
// the code under test find a catalogue by its file name must set up a ScopedMainBundle as well.
Ref<NSDictionary> fixture(const std::string& name) {
  return cast<NSDictionary>(
      NSPropertyListSerialization::propertyListWithContentsOfFile(testDataPath("catalogues/" + name + ".plist")));
}

class CatalogueTest : public ::testing::Test {
 protected:
  // Declared first on purpose of order: members are built top to bottom and destroyed in reverse,
  // so the fixed measurer is in place before the window and opener exist and outlives them. Text
  // widths then do not depend on the machine's fonts.
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 375, 667));
  Ref<Opener> opener = cast<Opener>(alloc<Opener>()->init());
  Ref<UINavigationController> navigation;

  // The opener is the root of the stack, so popping to the root returns to it and a stack of size
  // 1 means that no catalogue is left. The model is replaced first, before any screen can read it.
  void SetUp() override {
    Model::installFreshModelForTesting();
    navigation = alloc<UINavigationController>()->initWithRootViewController(opener);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
  }
  void TearDown() override { Model::installFreshModelForTesting(); }

  // Pushes onto whatever is on top and pops nothing, so two calls in a row leave one catalogue
  // above the other; some tests rely on that. The layout pass follows the push so that the new
  // screen is laid out before a test questions it. A missing set of local requirements is passed
  // on as nullopt, not as an empty set.
  Ref<FunctionSelectViewController> open(const std::string& name, const std::vector<std::string>& variables = {},
                                         const std::optional<std::set<std::string>>& local = std::nullopt) {
    auto catalogue =
        alloc<FunctionSelectViewController>()->initWithDictionaryAvailableVariablesLocalMetRequirementsFsvcDelegate(
            fixture(name), variables, local, opener);
    navigation->pushViewControllerAnimated(catalogue, false);
    window->layoutPass();
    return catalogue;
  }

  // Asks the catalogue for its row count and titles rather than reading cells, so rows outside the
  // visible area are included.
  static std::vector<std::string> titles(const Ref<FunctionSelectViewController>& catalogue) {
    std::vector<std::string> shown;
    for (NSInteger row = 0; row < catalogue->tableViewNumberOfRowsInSection(catalogue->tableView(), 0); ++row)
      shown.push_back(catalogue->titleForRow(row));
    return shown;
  }

  // Gives the first row with that title. A missing title fails the test without stopping it, and
  // the index returned is then the row count, one past the last row.
  static NSInteger rowTitled(const Ref<FunctionSelectViewController>& catalogue, const std::string& title) {
    const auto shown = titles(catalogue);
    const auto at = std::find(shown.begin(), shown.end(), title);
    EXPECT_NE(at, shown.end()) << title;
    return at - shown.begin();
  }

  // The first user constants named so, the third holding 9.8.
  static void defineConstants(const std::vector<std::string>& firstNames) {
    auto constants = Model::m()->constants();
    // Starts with an empty string in each slot and overwrites the first few, so firstNames may
    // hold at most kNamesHeld names. A slot left empty is listed under its default title, such as
    // k4 for index 3.
    std::vector<std::string> names(NamedExpressionList::kNamesHeld);
    std::copy(firstNames.begin(), firstNames.end(), names.begin());
    constants->setNameArray(names);
    auto tokens = NSMutableArray::array();
    // The number is entered as one token per character, so 9.8 becomes three tokens. It is stored
    // at index 2 whatever names were given, which is why the tests look at row 2 for the value.
    for (const char* t : {"9", ".", "8"}) tokens->addObject(Token::tokenWithString(t));
    constants->setExpressionAtIndexToExpressionWithTokenArrayCheckForRecursion(
        2, alloc<ExpressionWithTokenArray>()->initWithTokenArray(tokens), false);
  }

  // Calls the table's selection callback directly, so no touch has to be simulated and the row
  // need not be on screen.
  static void pick(const Ref<FunctionSelectViewController>& catalogue, NSInteger row) {
    catalogue->tableViewDidSelectRowAtIndexPath(catalogue->tableView(), NSIndexPath::indexPathForRowInSection(row, 0));
  }
};

using Titles = std::vector<std::string>;

TEST_F(CatalogueTest, OpenersSeeOnlyTheRowsThatMakeSenseForThem) {
  struct Case {
    const char* opener;
    int outputType;
    std::vector<std::string> variables;
    std::optional<std::set<std::string>> local;
    Titles shown;
  };
  // Every opener sees these; a plain string among the entries is dropped.
  const Titles common{"abs()", "max(,)",  "before",       "y1()",         "y2()",   "y3()", "y4()",   "after", "c",
                      "G",     "Open it", "Open nothing", "Not a screen", "Nested", "ln()", "Angles", "log()"};
  // Builds an expected list from the common one. Positions refer to the common list and must not
  // decrease, because shift adds one for each title already inserted. Three titles at 15 go in at
  // 15, 16 and 17, so they keep their written order and all stand before "Angles", which is
  // common[15].
  auto with = [&common](std::initializer_list<std::pair<size_t, std::string>> inserted) {
    Titles t = common;
    size_t shift = 0;
    for (const auto& [at, title] : inserted) t.insert(t.begin() + static_cast<long>(at + shift++), title);
    return t;
  };
  const Case cases[] = {
      {"the keyboard, decimals", 0, {}, std::nullopt, common},
      {"the keyboard, fractions", 1, {}, std::nullopt, with({{2, "toDecimal()"}})},
      {"an opener with a variable", 0, {"x"}, std::nullopt, with({{2, "conditional(,,)"}, {2, "x"}})},
      {"the statistics constants",
       0,
       {},
       std::set<std::string>{"units", "e", "pi"},
       with({{15, "e"}, {15, "π"}, {15, "in"}})},
  };
  for (const auto& c : cases) {
    // Set in each case, zeros included, because the model outlives the loop pass: the fractions
    // case leaves 1 behind, and the cases after it expect the decimal rows.
    Model::m()->setOutputType(c.outputType);
    // Must exist before open(), since the plain string among the entries is reported while the
    // catalogue is being made.
    QVScopedOutputCapture capture;
    auto catalogue = open("Mixed", c.variables, c.local);
    EXPECT_EQ(titles(catalogue), c.shown) << c.opener;
    EXPECT_NE(capture.standardOutput().find(QVErrorConditionText), std::string::npos) << "the plain string";
    navigation->popToRootViewControllerAnimated(false);
  }
}

// One entry of the file becomes four rows, y1() to y4(), each with its number put into its
// strings. The test uses row numbers as indexes into functionList, so that list must already hold
// the expanded entries.
TEST_F(CatalogueTest, NumberedEntriesAreRepeatedInPlaceWithTheirNumbers) {
  auto catalogue = open("Mixed");
  const NSInteger first = rowTitled(catalogue, "y1()");
  for (int k = 1; k <= 4; ++k) {
    auto entry = cast<NSDictionary>(catalogue->functionList()->objectAtIndex(static_cast<NSUInteger>(first + k - 1)));
    EXPECT_EQ(entry->objectForKey<NSString>("hint")->string(), "function " + std::to_string(k));
    // Only the entry's own strings are numbered.
    EXPECT_EQ(entry->objectForKey<NSDictionary>("nested")->objectForKey<NSString>("keep")->string(), "##");
  }
  // The neighbours prove that the family stands where its single entry stood: with y1() at row 3,
  // "before" is row 2 and "after" is row 7.
  EXPECT_EQ(catalogue->titleForRow(first - 1), "before");
  EXPECT_EQ(catalogue->titleForRow(first + 4), "after");

  struct Count {
    const char* name;
    Titles shown;
    bool reported;
  };
  Titles fifty;
  for (int k = 1; k <= 50; ++k) fifty.push_back("y" + std::to_string(k) + "()");
  // An oversized count is cut to 50 and reported, while a negative one yields no rows and no
  // report, leaving just abs().
  const Count counts[] = {
      {"Huge Expansion", fifty, true},  // a billion rows would be built: the largest family, 50, is the most
      {"Negative Expansion", {"abs()"}, false},
  };
  for (const auto& c : counts) {
    QVScopedOutputCapture capture;
    EXPECT_EQ(titles(open(c.name)), c.shown) << c.name;
    EXPECT_EQ(capture.standardOutput().find(QVErrorConditionText) != std::string::npos, c.reported) << c.name;
  }
}

TEST_F(CatalogueTest, RowsShowTitlesHintsAndAccessoriesAndShrinkLongTexts) {
  auto catalogue = open("Mixed");
  struct Row {
    std::string title;
    std::string subtitle;
    UITableViewCellAccessoryType accessory;
    bool hintShrinks;
  };
  const auto detail = UITableViewCellAccessoryDetailButton;
  // The limit for shrinking lies between 38 and 39 characters. The first hint has 38 and keeps its
  // size, the second has 39 and shrinks; the hint of G, brackets included, is again exactly 38
  // long. Changing a hint's wording in the fixture therefore changes what its row tests.
  const Row rows[] = {
      {"abs()", "a hint of exactly thirty-eight letters", UITableViewCellAccessoryNone, false},
      {"max(,)", "a hint of exactly thirty-nine letters!!", UITableViewCellAccessoryNone, true},
      {"c", "inert", UITableViewCellAccessoryNone, false},
      {"G", "gravitation [final digit is uncertain]", UITableViewCellAccessoryNone, false},
      {"Open it", "", UITableViewCellAccessoryDisclosureIndicator, false},
      {"Nested", "", UITableViewCellAccessoryDisclosureIndicator, false},
      {"ln()", "", detail, false},
      {"log()", "", UITableViewCellAccessoryNone, false},  // a title and hint of other types count as absent
  };
  for (const auto& r : rows) {
    const NSInteger row = rowTitled(catalogue, r.title);
    auto cell = catalogue->tableViewCellForRowAtIndexPath(catalogue->tableView(),
                                                          NSIndexPath::indexPathForRowInSection(row, 0));
    EXPECT_EQ(cell->textLabel()->text(), r.title);
    EXPECT_EQ(cell->detailTextLabel()->text(), r.subtitle) << r.title;
    EXPECT_EQ(cell->accessoryType(), r.accessory) << r.title;
    EXPECT_EQ(cell->detailTextLabel()->adjustsFontSizeToFitWidth(), r.hintShrinks) << r.title;
    if (r.hintShrinks) EXPECT_EQ(cell->detailTextLabel()->minimumFontSize(), 10);
    EXPECT_EQ(catalogue->tableViewHeightForRowAtIndexPath(catalogue->tableView(),
                                                          NSIndexPath::indexPathForRowInSection(row, 0)),
              44);
  }
  EXPECT_EQ(catalogue->title(), "Mixed");
  EXPECT_TRUE(catalogue->isAngleRow(rowTitled(catalogue, "Angles")));
  // The angle row is taller than the others, 50 against 44, because it is drawn by a settings cell
  // and not by the ordinary title-and-hint cell.
  EXPECT_EQ(catalogue->tableViewHeightForRowAtIndexPath(
                catalogue->tableView(), NSIndexPath::indexPathForRowInSection(rowTitled(catalogue, "Angles"), 0)),
            50);
}

TEST_F(CatalogueTest, APickedTextGoesToTheOpenerAndTheCatalogueCloses) {
  auto catalogue = open("Mixed");
  // What is inserted is not what is shown: the row titled "max(,)" sends "max(,", without the
  // closing bracket.
  pick(catalogue, rowTitled(catalogue, "max(,)"));
  EXPECT_EQ(opener->picked, std::vector<std::string>{"max(,"});
  EXPECT_EQ(navigation->topViewController(), opener);

  // A nested catalogue hands its picks to the same opener and closes both.
  catalogue = open("Mixed");
  pick(catalogue, rowTitled(catalogue, "Nested"));
  auto inner = cast<FunctionSelectViewController>(navigation->topViewController());
  ASSERT_TRUE(inner);
  // The inner catalogue was pushed by the pick and not by open(), so the layout pass that open()
  // would have made is made here.
  window->layoutPass();
  EXPECT_EQ(inner->title(), "Inner");
  pick(inner, 0);
  EXPECT_EQ(opener->picked, (std::vector<std::string>{"max(,", "sin("}));
  // A size of 1 shows that the pick removed the inner and the outer catalogue together. Removing
  // one level would have left the outer one on top.
  EXPECT_EQ(navigation->viewControllers().size(), 1u);
}

TEST_F(CatalogueTest, RowsThatOpenScreensOnlyOpenScreensTheFactoryAllows) {
  struct Case {
    const char* title;
    const char* top;  // the class on top afterwards
    bool reported;
  };
  const Case cases[] = {
      {"c", "FunctionSelectViewController", false},  // inert: nothing happens
      {"Open it", "FixtureScreen", false},
      {"Open nothing", "FunctionSelectViewController", true},
      {"Not a screen", "FunctionSelectViewController", true},
  };
  for (const auto& c : cases) {
    auto catalogue = open("Mixed");
    // Starts after open(), because opening "Mixed" already reports its plain string; a capture
    // begun earlier would make every case look reported.
    QVScopedOutputCapture capture;
    pick(catalogue, rowTitled(catalogue, c.title));
    EXPECT_EQ(navigation->topViewController()->className(), c.top) << c.title;
    EXPECT_EQ(capture.standardOutput().find(QVErrorConditionText) != std::string::npos, c.reported) << c.title;
    // Rows of this kind send no text, whether their screen opens or not.
    EXPECT_TRUE(opener->picked.empty()) << c.title;
    navigation->popToRootViewControllerAnimated(false);
  }
}

TEST_F(CatalogueTest, TheDetailButtonOpensTheReferenceEntry) {
  auto catalogue = open("Mixed");
  // The detail button has its own table callback, apart from row selection. On ln() it pushes a
  // reference screen, here one with two parts in the order shown.
  catalogue->tableViewAccessoryButtonTappedForRowWithIndexPath(
      catalogue->tableView(), NSIndexPath::indexPathForRowInSection(rowTitled(catalogue, "ln()"), 0));
  auto entry = cast<FormulaViewController>(navigation->topViewController());
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->partNames(), (std::vector<std::string>{"Some Entry", "Part Two"}));
}

TEST_F(CatalogueTest, WithItsOpenerGoneAPickInsertsNothingAndTheCatalogueStays) {
  // Built by hand because open() always passes the opener as delegate. Here the delegate is null,
  // while the opener is still the root screen, so the last check also shows that the pick does not
  // find its way there by another route.
  auto orphan =
      alloc<FunctionSelectViewController>()->initWithDictionaryAvailableVariablesLocalMetRequirementsFsvcDelegate(
          fixture("Mixed"), {}, std::nullopt, nullptr);
  navigation->pushViewControllerAnimated(orphan, false);
  QVScopedOutputCapture capture;
  pick(orphan, rowTitled(orphan, "abs()"));
  EXPECT_NE(capture.standardOutput().find(QVErrorConditionText), std::string::npos);
  EXPECT_EQ(navigation->topViewController(), orphan);
  EXPECT_TRUE(opener->picked.empty());
}

TEST_F(CatalogueTest, TheUserConstantsAreListedAsTheUserNamedThemAndInsertTheirReference) {
  // What the user typed is a constant, whatever it is.
  defineConstants({"Angles", "a||b%%", "g"});

  auto catalogue = open("User Constants");
  ASSERT_EQ(catalogue->tableViewNumberOfRowsInSection(catalogue->tableView(), 0), 50);
  EXPECT_EQ(catalogue->titleForRow(0), "Angles");
  EXPECT_FALSE(catalogue->isAngleRow(0));
  EXPECT_EQ(catalogue->titleForRow(1), "a||b%%");
  EXPECT_EQ(catalogue->subtitleForRow(2), "g=9.8");
  EXPECT_EQ(catalogue->titleForRow(3), "k4");
  for (NSInteger row : {0, 1}) EXPECT_EQ(catalogue->accessoryForRow(row), UITableViewCellAccessoryDetailButton);

  // The inserted text is a reference numbered from one and not the name, so row 2 sends "@k3" and
  // renaming a constant does not change what is inserted. Each pick closes the catalogue, hence a
  // new one per pass; the mixed order shows that the number follows the row.
  for (NSInteger row : {2, 0, 1}) {
    catalogue = open("User Constants");
    pick(catalogue, row);
  }
  EXPECT_EQ(opener->picked, (std::vector<std::string>{"@k3", "@k1", "@k2"}));

  // A user-constants catalogue above another offers no editing: the constant being edited is below.
  auto below = open("User Constants");
  auto above = open("User Constants");
  EXPECT_FALSE(below->isAboveUserDefinedConstantFSVC());
  EXPECT_TRUE(above->isAboveUserDefinedConstantFSVC());
  EXPECT_EQ(above->accessoryForRow(2), UITableViewCellAccessoryNone);
}

TEST_F(CatalogueTest, TheAnglesRowShowsTheAngleModeAndItsPickerSetsIt) {
  auto catalogue = open("Mixed");
  const NSInteger row = rowTitled(catalogue, "Angles");
  const auto path = NSIndexPath::indexPathForRowInSection(row, 0);
  auto cell = cast<QVListPickSettingsCell>(catalogue->tableViewCellForRowAtIndexPath(catalogue->tableView(), path));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->nameLabel()->text(), "Angles");
  EXPECT_EQ(cell->valueLabel()->text(), "Radians");

  // Selecting this row pushes a picker bound to the model's angleMode instead of sending text.
  // Choosing row 1 there stores 1 and returns to the same catalogue object.
  pick(catalogue, row);
  auto picker = cast<QVListPickViewController>(navigation->topViewController());
  ASSERT_TRUE(picker);
  EXPECT_EQ(picker->title(), "Angles");
  EXPECT_EQ(picker->targetKey(), "angleMode");
  EXPECT_EQ(picker->valueList()->count(), 2u);
  window->layoutPass();
  picker->tableViewDidSelectRowAtIndexPath(picker->tableView(), NSIndexPath::indexPathForRowInSection(1, 0));
  window->layoutPass();
  EXPECT_EQ(Model::m()->angleMode(), 1);
  EXPECT_EQ(navigation->topViewController(), catalogue);
  EXPECT_TRUE(opener->picked.empty()) << "the row inserts nothing";
  // The cell is requested again because the value is checked as a newly supplied cell shows it;
  // the one fetched before the change proves nothing about it.
  cell = cast<QVListPickSettingsCell>(catalogue->tableViewCellForRowAtIndexPath(catalogue->tableView(), path));
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->valueLabel()->text(), "Degrees");
}

TEST_F(CatalogueTest, TheDetailButtonOfAUserConstantEditsACopyUnderItsName) {
  defineConstants({"", "", "g"});

  auto catalogue = open("User Constants");
  // Taps the detail button of row 2 and returns the screen then on top, or null if that is no
  // calculator, which is why callers assert the result before using it.
  auto edit = [&] {
    catalogue->tableViewAccessoryButtonTappedForRowWithIndexPath(catalogue->tableView(),
                                                                 NSIndexPath::indexPathForRowInSection(2, 0));
    window->layoutPass();
    return cast<CalculatorViewController>(navigation->topViewController());
  };
  auto editor = edit();
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->entering(), 5);
  EXPECT_EQ(editor->enteringIndex(), 2);
  ASSERT_TRUE(editor->titleTextField());
  EXPECT_EQ(editor->titleTextField()->text(), "g");
  // UIKit takes the back button's title from the screen underneath, so "Cancel" is looked for on
  // the catalogue's navigation item and not on the editor's.
  ASSERT_TRUE(catalogue->navigationItem()->backBarButtonItem());
  EXPECT_EQ(catalogue->navigationItem()->backBarButtonItem()->title(), "Cancel");
  ASSERT_TRUE(editor->displayModel());
  EXPECT_EQ(editor->displayModel()->toInputDisplayString(), "9.8");

  // Typing changes only the copy: going back ("Cancel") keeps the constant.
  editor->displayModel()->insertTokenAtIndex(Token::tokenWithString("1"), 0);
  navigation->popViewControllerAnimated(false);
  window->layoutPass();
  EXPECT_EQ(catalogue->subtitleForRow(2), "g=9.8");

  // "=" stores the edit, and the catalogue shows it when it comes back.
  editor = edit();
  ASSERT_TRUE(editor);
  editor->displayModel()->insertTokenAtIndex(Token::tokenWithString("1"), 0);
  editor->equalsButtonPressed();
  window->layoutPass();
  EXPECT_EQ(navigation->topViewController(), catalogue);
  EXPECT_EQ(catalogue->subtitleForRow(2), "g=19.8");
  EXPECT_TRUE(opener->picked.empty());
}

TEST_F(CatalogueTest, TheUserConstantsRowLeavesWhileTheGuessingGameIsPlayed) {
  for (bool playing : {false, true}) {
    // The graph type is set before the catalogue is opened. "By file" is listed in both passes, so
    // the change affects the "Yours" row alone.
    Model::m()->setGraphType(playing ? Model::kGuessMyFunctionGraph : Model::kFunctionGraph);
    auto catalogue = open("Outer");
    EXPECT_EQ(titles(catalogue), playing ? Titles{"By file"} : (Titles{"Yours", "By file"}));
  }
  Model::m()->setGraphType(Model::kFunctionGraph);
}

TEST_F(CatalogueTest, TheFactoryMakesACatalogueByFileUnderAnotherCatalogue) {
  // The inner catalogue is named by file, and that name is looked up in the main bundle, so the
  // bundle has to point at the fixtures before the row is picked.
  ScopedMainBundle bundle(testDataPath("catalogues"));
  auto outer = open("Outer", {"x"}, std::set<std::string>{"e"});
  pick(outer, rowTitled(outer, "By file"));
  auto inner = cast<FunctionSelectViewController>(navigation->topViewController());
  ASSERT_TRUE(inner);
  // The inner catalogue takes its variables, requirements and delegate from the catalogue above
  // which it opens. Having a variable counts as a requirement of its own: {"e"} together with x
  // becomes {"e", "variable"}.
  EXPECT_EQ(inner->availableVariables(), std::vector<std::string>{"x"});
  EXPECT_EQ(inner->localMetRequirements(), (std::set<std::string>{"e", "variable"}));
  EXPECT_EQ(inner->fsvcDelegate(), opener);
  EXPECT_EQ(inner->creationDictionary()->objectForKey<NSString>("barTitle")->string(), "Mixed");
  // Under anything but a catalogue the factory makes nothing.
  EXPECT_FALSE(NSDictionary_QVObjectCreationAdditions::qvNewObjectWithParent(
      NSDictionary::dictionaryWithEntries({{"class", NSString::stringWithString("FunctionSelectViewController")},
                                           {"file", NSString::stringWithString("Mixed")}}),
      opener));
}

// Both names must still give a usable screen whose list exists and is empty, so a caller can push
// it without checking the file first.
TEST_F(CatalogueTest, AFileThatIsNoCatalogueGivesAnEmptyScreen) {
  ScopedMainBundle bundle(testDataPath("catalogues"));
  for (const char* name : {"Not A Catalogue", "Missing"}) {
    auto catalogue = alloc<FunctionSelectViewController>()
                         ->initWithFunctionListNameAvailableVariablesLocalMetRequirementsFsvcDelegate(
                             name, {}, std::nullopt, opener);
    ASSERT_TRUE(catalogue) << name;
    EXPECT_EQ(catalogue->functionList()->count(), 0u) << name;
  }
}

}  // namespace
