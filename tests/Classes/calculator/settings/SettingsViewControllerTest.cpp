/*
 * Drives the settings screen inside a real window and navigation controller, and checks both the
 * rows it shows and what they write to the shared models. A test sets up the models, calls open()
 * for a device, finds a row by section title and name, then taps, types or picks and reads the
 * model back. Names are used because sections and rows come and go with the device and the models,
 * which shifts their visible indexes. Cells asked for straight from the screen suffice for reading
 * and for selecting; taps and typing need the table's own laid-out cell. A direct change to a
 * model calls for reload() before the rows are read again.
 */
#include "Classes/calculator/settings/SettingsViewController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "Classes/calculator/DebugModel.h"
#include "Classes/calculator/HXKeyboardUserStateModel.h"
#include "Classes/calculator/reference/LookupViewController.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Classes/matrices/MatrixModel.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/UIKit/FixedWidthTextMeasurer.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UISegmentedControl.h"
#include "Platform/UIKit/UISwitch.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/views/settings/QVDoubleSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVIntegerSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVListMultiPickViewController.h"
#include "QVLibrary/Classes/views/settings/QVListPickSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVListPickViewController.h"
#include "QVLibrary/Classes/views/settings/QVSegmentedControlSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSwitchSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVTextTableViewController.h"
#include "tests/Classes/calculator/ModelTestSupport.h"

namespace {

// The name a settings row shows.
std::string rowTitle(const Ref<UITableViewCell>& cell) {
  // The kinds of row keep their title in different labels, so the casts are tried in turn. A plain
  // cell, such as the fallback row, falls through to its textLabel, and a null cell gives "(none)"
  // so that a failed comparison still prints something readable.
  if (auto c = cast<QVSwitchSettingsCell>(cell)) return c->nameLabel()->text();
  if (auto c = cast<QVListPickSettingsCell>(cell)) return c->nameLabel()->text();
  if (auto c = cast<QVSegmentedControlSettingsCell>(cell)) return c->nameLabel()->text();
  if (auto c = cast<QVNumberFieldSettingsCell>(cell)) return c->nameLabel()->text();
  if (auto c = cast<QVTextSettingsCell>(cell)) return c->settingsTextLabel()->text();
  return cell ? cell->textLabel()->text() : "(none)";
}

// Holds the one screen under test and the ways to find and work its rows. The helpers read the
// members afresh, so after a second open() in the same test they act on the new screen.
class Settings : public model_test::ModelTest {
 protected:
  ScopedTextMeasurer fixed{std::make_shared<FixedWidthTextMeasurer>()};
  Ref<UIWindow> window;
  Ref<UINavigationController> navigation;
  Ref<SettingsViewController> settings;

  void SetUp() override {
    ModelTest::SetUp();
    // The application object is shared by all tests and keeps flags such as the disabled idle
    // timer, so it is reset both before and after each test.
    UIApplication::sharedApplication()->resetForTesting();
    // The keyboard rows depend on the display mode, so each test starts from the phone's; the
    // tablet test sets its own.
    Model::m()->setDisplayMode(Model::kPhoneDisplayMode);
  }
  void TearDown() override {
    // The fixture lets go of its window before the application and the models are reset under it.
    window.reset();
    UIApplication::sharedApplication()->resetForTesting();
    ModelTest::TearDown();
  }
  // Shows a new settings screen in a navigation controller on the device.
  void open(const std::string& device = "phone375") {
    // The screen is configured first because the window is made without a frame and takes its size
    // from the screen, which in turn decides the width the rows are laid out in.
    UIScreen::configureForDevice(device, false, 2);
    window = alloc<UIWindow>()->init();
    settings = alloc<SettingsViewController>()->init();
    // Rows that open a picker or a page push it here, so tests find it as topViewController().
    navigation = alloc<UINavigationController>()->initWithRootViewController(settings);
    window->setRootViewController(navigation);
    window->makeKeyAndVisible();
    // Without this pass the table has no final width and no cells on show.
    window->layoutPass();
  }
  // For changes made straight to a model, which the table does not notice by itself. A switch
  // whose reloadOnChange() is set needs no such call.
  void reload() {
    settings->settingsTableView()->reloadData();
    window->layoutPass();
  }
  Ref<UITableView> table() const { return settings->settingsTableView(); }
  // The visible section whose header has the title, or -1.
  NSInteger section(const std::string& title) {
    // Visible numbering leaves hidden sections out, so the same title can sit at different indexes
    // in one test; look it up again after a change.
    for (NSInteger s = 0; s < settings->numberOfSectionsInTableView(table()); ++s)
      if (settings->tableViewTitleForHeaderInSection(table(), s) == title) return s;
    return -1;
  }
  // The cell the screen makes for a visible row.
  Ref<UITableViewCell> cellAt(NSInteger s, NSInteger r) {
    // Goes to the data source and past the table, so the cell is not in the window and cannot be
    // tapped. It also allows paths beyond the last row, for which the table would have no cell.
    return settings->tableViewCellForRowAtIndexPath(table(), NSIndexPath::indexPathForRowInSection(r, s));
  }
  std::vector<std::string> titles(const std::string& sectionTitle) {
    std::vector<std::string> out;
    const NSInteger s = section(sectionTitle);
    // A hidden section gives an empty list, the same as a section without rows.
    if (s < 0) return out;
    for (NSInteger r = 0; r < settings->tableViewNumberOfRowsInSection(table(), s); ++r)
      out.push_back(rowTitle(cellAt(s, r)));
    return out;
  }
  // The cell of the row with that name in the section.
  template <class C>
  Ref<C> row(const std::string& sectionTitle, const std::string& name) {
    // A hidden section gives -1, which keeps the loop from running, so the result is null.
    const NSInteger s = section(sectionTitle);
    for (NSInteger r = 0; s >= 0 && r < settings->tableViewNumberOfRowsInSection(table(), s); ++r) {
      auto cell = cellAt(s, r);
      // Null also means that the named row exists but is of another class than C.
      if (rowTitle(cell) == name) return cast<C>(cell);
    }
    return nullptr;
  }
  // The row's cell as the table shows it, scrolled into view, laid out and in the window.
  template <class C>
  Ref<C> shownRow(const std::string& sectionTitle, const std::string& name) {
    const NSInteger s = section(sectionTitle);
    for (NSInteger r = 0; s >= 0 && r < settings->tableViewNumberOfRowsInSection(table(), s); ++r) {
      // The name is read from a cell made just for the comparison; the one returned comes from the
      // table further down.
      if (rowTitle(cellAt(s, r)) != name) continue;
      auto path = NSIndexPath::indexPathForRowInSection(r, s);
      // A table keeps cells only for the rows on show and returns null for others. The scroll is
      // not animated, so the row is in its final place when the layout pass makes its cell.
      table()->scrollToRowAtIndexPathAtScrollPositionAnimated(path, UITableViewScrollPositionMiddle, false);
      window->layoutPass();
      auto cell = table()->cellForRowAtIndexPath(path);
      // The cell's switch or field needs its frame before tap() can work out its middle.
      if (cell) cell->layoutIfNeeded();
      return cast<C>(cell);
    }
    return nullptr;
  }
  void tap(const Ref<UIView>& view) {
    CGRect b = view->bounds();
    // Converting to a null view gives window coordinates, which tapAtPoint expects. Each tap is
    // stamped one later than the last, so event times keep rising within a test.
    window->tapAtPoint(view->convertPointToView(CGPointMake(CGRectGetMidX(b), CGRectGetMidY(b)), nullptr), ++clock_);
  }
  void type(const Ref<UITextField>& field, const std::string& text) {
    tap(field);
    // A failed assertion leaves only this helper; the calling test goes on to its own checks.
    ASSERT_TRUE(field->isFirstResponder());
    while (field->hasText()) field->deleteBackward();
    field->insertText(text);
    // The newline stands for the return key, which ends the editing and makes the row store the
    // value.
    field->insertText("\n");
  }

 private:
  // Time of the last tap; the first one happens at 1.
  double clock_ = 0;
};
}  // namespace

TEST_F(Settings, TenSectionsOfRowsAndFallbacksOutsideThem) {
  open();
  // This second screen is never shown. Its raw counts cover rows and sections that the visible
  // table leaves out.
  auto s = alloc<SettingsViewController>()->init();
  // Raw counts can exceed what is visible: "Keyboard" has 4 rows here but 3 on a phone, "Polar
  // Graph" 5 but 2 or 3, and "About" 2 but 1 until the debug log is on.
  const NSInteger rows[] = {9, 4, 12, 5, 3, 1, 3, 4, 1, 2};
  const char* names[] = {"Calculator",          "Keyboard",        "Graph",          "Polar Graph", "Parametric Graph",
                         "Inequality Graphing", "Complex Numbers", "Unit Converter", "Matrix",      "About"};
  EXPECT_EQ(s->rawNumberOfSectionsInTableView(), 10);
  for (NSInteger i = 0; i < 10; ++i) {
    EXPECT_EQ(s->rawNumberOfRowsInRawSection(i), rows[i]);
    EXPECT_EQ(s->titleForHeaderInRawSection(i), names[i]);
  }
  EXPECT_EQ(s->rawNumberOfRowsInRawSection(10), 0);
  EXPECT_EQ(s->titleForHeaderInRawSection(10), "Missing Title");
  EXPECT_EQ(settings->titleWhenVisible(), "Settings");
  EXPECT_EQ(settings->title(), "Settings");
  // A visible path past the rows gives the plain fallback row.
  EXPECT_EQ(rowTitle(cellAt(0, 9)), "Undefined Cell");
  // The same fallback answers for a section that does not exist, so a stale path still gets a
  // usable cell.
  EXPECT_EQ(rowTitle(cellAt(40, 0)), "Undefined Cell");
  EXPECT_EQ(titles("Calculator"),
            (std::vector<std::string>{"Angles", "Max digits for decimal notation", "Display decimal places",
                                      "Trailing zeroes", "Commas in numbers", "Programmable keys", "Output mode",
                                      "Sig figs", "Idle Timer"}));
  EXPECT_EQ(titles("Complex Numbers"),
            (std::vector<std::string>{"Round small parts", "i on main keyboard", "Implementation Notes"}));
  EXPECT_EQ(titles("Unit Converter"), (std::vector<std::string>{"Units", "Imperial Units", "Hide/Unhide quantities",
                                                                "How to define your own units"}));
  EXPECT_EQ(titles("Matrix"), (std::vector<std::string>{"Round to Integers"}));
  EXPECT_EQ(titles("About"), (std::vector<std::string>{"About"}));
}

TEST_F(Settings, TheKeyboardRowsFollowTheDevice) {
  open("phone375");
  EXPECT_EQ(titles("Keyboard"), (std::vector<std::string>{"Button click sound", "Portrait Layout", "Fonts"}));
  Model::m()->setDisplayMode(0);  // a tablet in the wide display mode
  open("tablet");
  EXPECT_EQ(titles("Keyboard"), (std::vector<std::string>{"Button click sound", "Portrait Display"}));
  // The mode changes under the screen already open, so a reload has to bring "Portrait Layout"
  // back between the other two rows.
  Model::m()->setDisplayMode(1);
  reload();
  EXPECT_EQ(titles("Keyboard"),
            (std::vector<std::string>{"Button click sound", "Portrait Layout", "Portrait Display"}));
  EXPECT_EQ(row<QVListPickSettingsCell>("Keyboard", "Portrait Display")->valueLabel()->text(), "Large Keys");
}

TEST_F(Settings, PolarRowsFollowTheAngleModeAndTheGraphType) {
  open();
  EXPECT_EQ(titles("Polar Graph"), (std::vector<std::string>{"Starting \u03b8 (radians)", "Ending \u03b8 (radians)"}));
  // The section exists among the raw ones but is not visible for the starting graph type.
  EXPECT_EQ(section("Inequality Graphing"), -1);
  // Two settings change at once: the angle mode swaps the radian rows for degree rows, and the
  // polar graph type adds "Grid Lines".
  Model::m()->setAngleMode(1);
  Model::m()->setGraphType(Model::kPolarGraph);
  reload();
  EXPECT_EQ(titles("Polar Graph"),
            (std::vector<std::string>{"Starting \u03b8 (degrees)", "Ending \u03b8 (degrees)", "Grid Lines"}));
  // The degree rows store radians.
  auto start = shownRow<QVDoubleSettingsCell>("Polar Graph", "Starting \u03b8 (degrees)");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->valueTextField()->text(), "0");
  type(start->valueTextField(), "180");
  // The typed 180 is multiplied by pi / 180 on its way to the model; the tolerance allows for
  // rounding in that step.
  EXPECT_NEAR(Model::m()->thetaStartForPolarGraph(), std::numbers::pi, 1e-12);
  // Read back in degrees, the stored pi has to appear as the plain number that was typed.
  EXPECT_EQ(start->valueTextField()->text(), "180");
  Model::m()->setGraphType(Model::kInequalityGraph);
  reload();
  // "Grid Lines" goes with the polar type, while the two angle rows stay.
  EXPECT_EQ(titles("Polar Graph").size(), 2u);
  EXPECT_EQ(titles("Inequality Graphing"), (std::vector<std::string>{"Inequality Boundaries"}));
}

TEST_F(Settings, SameScaleReplacesMaxYAtOnce) {
  open();
  EXPECT_TRUE(row<QVDoubleSettingsCell>("Graph", "Max Y"));
  auto same = shownRow<QVSwitchSettingsCell>("Graph", "Same scale X&Y");
  ASSERT_TRUE(same);
  // This flag makes the table reload when the switch changes, which is why no reload() follows the
  // tap.
  EXPECT_TRUE(same->reloadOnChange());
  tap(same->valueSwitch());
  EXPECT_TRUE(Model::m()->sameScaleXAndY());
  EXPECT_EQ(row<QVDoubleSettingsCell>("Graph", "Max Y"), nullptr);
  EXPECT_TRUE(row<QVTextSettingsCell>("Graph", "Max Y is set for same scale"));
  // One row takes the other's place, so the section still has its 12 rows and those below keep
  // their indexes.
  EXPECT_EQ(titles("Graph").size(), 12u);
}

TEST_F(Settings, NumberRowsClampWhatIsTyped) {
  open();
  auto functions = shownRow<QVIntegerSettingsCell>("Graph", "Number of Functions to Graph");
  ASSERT_TRUE(functions);
  EXPECT_EQ(functions->valueTextField()->text(), "9");
  type(functions->valueTextField(), "0");
  // Zero is raised to the smallest number accepted, 1.
  EXPECT_EQ(Model::m()->nEquationsForFunctionGraph(), 1);
  auto samples = shownRow<QVIntegerSettingsCell>("Parametric Graph", "Samples (default is 1001)");
  ASSERT_TRUE(samples);
  type(samples->valueTextField(), "99999999");
  // The sample count is held between 2 and 1000001: 99999999 comes down to the upper end, and the
  // 1 typed next goes up to the lower.
  EXPECT_EQ(Model::m()->nSamplesForParametricGraph(), 1000001);
  type(samples->valueTextField(), "1");
  EXPECT_EQ(Model::m()->nSamplesForParametricGraph(), 2);
  // "Max X" reads through the repairing getter, which only mends an empty window.
  Model::m()->setXMaxForGraph(-20);
  EXPECT_EQ(row<QVDoubleSettingsCell>("Graph", "Max X")->value(), Model::m()->xMaxForGraph());
  // Stored as it stands, -20 would put the right edge left of the left one; the getter gives back
  // a maximum beyond the minimum, and the row shows that same value.
  EXPECT_GT(Model::m()->xMaxForGraph(), Model::m()->xMinForGraph());
}

TEST_F(Settings, AStoredValueOutsideAListShowsTheLastItemAndIsKept) {
  // Both values lie past the end of their lists and are stored before the screen opens, so its
  // first reading already has to cope with them.
  Model::m()->setDisplayDigits(15);
  Model::m()->setWhichKeyboard(2);
  open();
  EXPECT_EQ(row<QVListPickSettingsCell>("Calculator", "Display decimal places")->valueLabel()->text(), "12");
  EXPECT_EQ(row<QVListPickSettingsCell>("Keyboard", "Portrait Layout")->valueLabel()->text(), "alternate");
  // Showing the last item must not write it back, or just opening the settings would change how
  // results are displayed.
  EXPECT_EQ(Model::m()->displayDigits(), 15);
  EXPECT_EQ(Model::m()->whichKeyboard(), 2);
  // Stored values that are in their lists show their own item, so the fallback applies only
  // outside them.
  EXPECT_EQ(row<QVListPickSettingsCell>("Calculator", "Max digits for decimal notation")->valueLabel()->text(), "9");
  EXPECT_EQ(row<QVListPickSettingsCell>("Calculator", "Angles")->valueLabel()->text(), "Radians");
}

TEST_F(Settings, TheOutputModeRowIsTallerOnANarrowTable) {
  open("phone320");
  const NSInteger calculator = section("Calculator");
  // Row 6 counts from 0 in "Calculator", after "Programmable keys" at 5. The path is used again on
  // the tablet below, where that section is still the first.
  auto outputMode = NSIndexPath::indexPathForRowInSection(6, calculator);
  EXPECT_EQ(settings->width(), 320);
  EXPECT_EQ(settings->tableViewHeightForRowAtIndexPath(table(), outputMode), 94);
  // The neighbouring row keeps the usual 50, so the extra 44 points belong to this row alone.
  EXPECT_EQ(settings->tableViewHeightForRowAtIndexPath(table(), NSIndexPath::indexPathForRowInSection(5, 0)), 50);
  auto cell = shownRow<QVSegmentedControlSettingsCell>("Calculator", "Output mode");
  ASSERT_TRUE(cell);
  EXPECT_EQ(cell->frame().size.height, 94);
  // The control sits below the name: it starts at 51 and is 36 high, so it ends at 87, inside the
  // 94 of the row.
  EXPECT_EQ(cell->valueSegmentedControl()->frame(), CGRectMake(10, 51, 240, 36));
  EXPECT_EQ(cell->accessoryType(), UITableViewCellAccessoryDetailButton);
  open("tablet");
  EXPECT_EQ(settings->width(), 768);
  EXPECT_EQ(settings->tableViewHeightForRowAtIndexPath(table(), outputMode), 50);
}

TEST_F(Settings, OpeningTheScreenIsRecordedAndArchived) {
  // Checked before opening, so that the true below can only come from showing the screen.
  EXPECT_FALSE(Model::m()->settingsHaveBeenAccessed());
  open();
  EXPECT_TRUE(Model::m()->settingsHaveBeenAccessed());
  Model::m()->save();
  // The flag is read from the model that launch() gives, so it must have been part of what save()
  // wrote.
  EXPECT_TRUE(launch()->settingsHaveBeenAccessed());
}

TEST_F(Settings, RowsThatWriteThroughTheModelsOwnSetters) {
  // Fills the list of names before the screen is built, since the "Type of Graph" row offers that
  // very array.
  Model::m()->loadGraphTypeNamesArray();
  open();
  // A graph type picked from the list goes through the model's setter.
  auto type = row<QVListPickSettingsCell>("Graph", "Type of Graph");
  ASSERT_TRUE(type);
  EXPECT_EQ(type->list(), Model::m()->graphTypeNamesArray());
  // Selecting the row pushes its picker onto the navigation controller, where the next line finds
  // it.
  type->cellSelectedWithController(settings);
  auto picker = cast<QVListPickViewController>(navigation->topViewController());
  ASSERT_TRUE(picker);
  picker->tableViewDidSelectRowAtIndexPath(picker->tableView(), NSIndexPath::indexPathForRowInSection(1, 0));
  EXPECT_EQ(Model::m()->graphType(), Model::kPolarGraph);
  // A pick both stores the value and closes the picker, so the settings are on top again.
  EXPECT_EQ(navigation->topViewController(), settings);
  // There is no reload() here: coming back to the screen has to be enough for the polar row to
  // appear.
  window->layoutPass();
  EXPECT_EQ(titles("Polar Graph").back(), "Grid Lines");

  // "Fonts" posts the font-size notification; "Units" and "Round to Integers" reach their models.
  int posted = 0;
  // The block holds a reference to the local counter, so the observer has to be removed before the
  // test returns; a later notification would write to a variable that is gone.
  auto observer = NSNotificationCenter::defaultCenter()->addObserverForNameObjectUsingBlock(
      QVFontSizeDidChangeNotification, nullptr, [&posted](const Ref<NSNotification>&) { ++posted; });
  auto fonts = shownRow<QVSegmentedControlSettingsCell>("Keyboard", "Fonts");
  fonts->valueSegmentedControl()->setSelectedSegmentIndex(1);
  // Setting the index in code sends no action, unlike a user's touch, so the event is sent by hand
  // to make the row store its value.
  fonts->valueSegmentedControl()->sendActionsForControlEvents(UIControlEventValueChanged);
  EXPECT_TRUE(Model::m()->largeFontsOnPhone());
  EXPECT_EQ(posted, 1);
  NSNotificationCenter::defaultCenter()->removeObserver(observer);
  // The current value is kept, the row is set to its opposite, and the old value is put back at
  // the end. The check thus works from either state and leaves the shared unit model as it was.
  const bool moreUnits = UnitConverterModel::ucm()->moreUnits();
  auto units = shownRow<QVSegmentedControlSettingsCell>("Unit Converter", "Units");
  units->valueSegmentedControl()->setSelectedSegmentIndex(moreUnits ? 0 : 1);
  units->valueSegmentedControl()->sendActionsForControlEvents(UIControlEventValueChanged);
  EXPECT_EQ(UnitConverterModel::ucm()->moreUnits(), !moreUnits);
  UnitConverterModel::ucm()->setMoreUnits(moreUnits);
  const bool round = MatrixModel::m()->roundToIntegers();
  tap(shownRow<QVSwitchSettingsCell>("Matrix", "Round to Integers")->valueSwitch());
  EXPECT_EQ(MatrixModel::m()->roundToIntegers(), !round);
  MatrixModel::m()->setRoundToIntegers(round);
}

TEST_F(Settings, TheIdleTimerRowOffersTheResourcesChoicesAndAppliesAPickAtOnce) {
  open();
  auto idle = row<QVListPickSettingsCell>("Calculator", "Idle Timer");
  ASSERT_TRUE(idle);
  // The pick below uses index 2, so the list must have three entries.
  ASSERT_EQ(idle->list()->count(), 3u);
  EXPECT_EQ(idle->valueLabel()->text(), "Normal");
  idle->cellSelectedWithController(settings);
  auto picker = cast<QVListPickViewController>(navigation->topViewController());
  ASSERT_TRUE(picker);
  picker->tableViewDidSelectRowAtIndexPath(picker->tableView(), NSIndexPath::indexPathForRowInSection(2, 0));
  EXPECT_EQ(Model::m()->idleTimerState(), 2);
  // The pick reaches the application at once, without leaving the screen or saving.
  EXPECT_TRUE(UIApplication::sharedApplication()->isIdleTimerDisabled());
}

TEST_F(Settings, TheProgrammableKeysRowSwitchesTheKeysState) {
  open();
  auto keys = HXKeyboardUserStateModel::mainModel();
  ASSERT_TRUE(keys);
  EXPECT_FALSE(keys->programmingEnabled());
  // From here on this local hides the fixture's row() helper.
  auto row = shownRow<QVSwitchSettingsCell>("Calculator", "Programmable keys");
  ASSERT_TRUE(row);
  tap(row->valueSwitch());
  EXPECT_TRUE(keys->programmingEnabled());
  // The state and the switch on show have to agree after the tap.
  EXPECT_TRUE(row->valueSwitch()->isOn());
}

TEST_F(Settings, TheProgrammableKeysRowReadsOffWithoutTheKeysState) {
  // Removed before the screen opens, so the row is built with nothing to read from or write to.
  Model::m()->setMainKeyboardUserStateModel(nullptr);
  open();
  auto keys = shownRow<QVSwitchSettingsCell>("Calculator", "Programmable keys");
  ASSERT_TRUE(keys);
  EXPECT_FALSE(keys->valueSwitch()->isOn());
  EXPECT_EQ(keys->disclosureTextFilename(), "programmableKeys");
  // The help text comes with the row and does not depend on the missing state.
  ASSERT_TRUE(keys->disclosureText());
  tap(keys->valueSwitch());
  // With nowhere to store the change, the switch goes back to off and does not show a setting that
  // was never made.
  EXPECT_FALSE(keys->valueSwitch()->isOn());
}

TEST_F(Settings, TheDebugRowShowsOnlyWhileTheLogIsOn) {
  Model::m()->load();
  open();
  EXPECT_EQ(titles("About"), (std::vector<std::string>{"About"}));
  Model::m()->debugModel()->enableDebugging();
  Model::m()->debugModel()->appendLineToDebugString("didBecomeActive");
  // The log was turned on behind the open screen, so the new row needs a reload to show.
  reload();
  EXPECT_EQ(titles("About"), (std::vector<std::string>{"About", "debug string"}));
  row<QVTextSettingsCell>("About", "debug string")->cellSelectedWithController(settings);
  auto page = cast<QVTextTableViewController>(navigation->topViewController());
  ASSERT_TRUE(page);
  // The page opened from the row carries the log's own text, the line appended above included.
  EXPECT_EQ(page->text(), Model::m()->debugModel()->getText());
}

TEST_F(Settings, ActionRowsOpenTheQuantitiesAndTheNotesOnComplexNumbers) {
  open();
  // Selecting calls the row's action directly, so a cell from row() will do and nothing has to be
  // scrolled into view.
  row<QVTextSettingsCell>("Unit Converter", "Hide/Unhide quantities")->cellSelectedWithController(settings);
  auto quantities = cast<QVListMultiPickViewController>(navigation->topViewController());
  ASSERT_TRUE(quantities);
  EXPECT_EQ(quantities->title(), "Quantities");
  const auto names = UnitConverterModel::ucm()->allQuantityNamesNotHiddenByGeneralSettings();
  // An empty list would let the count comparisons below pass as 0 == 0.
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(quantities->valueList()->count(), names.size());
  EXPECT_EQ(quantities->targetObject(), settings);
  // The picker is tied to the settings screen by this key, so the name must stay reachable through
  // valueForKey, which has to return the very set that the accessor does.
  EXPECT_EQ(quantities->targetKey(), "dummyIndexSet");
  // The set has as many entries as there are names.
  EXPECT_EQ(settings->dummyIndexSet()->count(), names.size());
  EXPECT_EQ(valueForKey(settings, "dummyIndexSet"), settings->dummyIndexSet());
  // Popped so that the next topViewController() is the page of the next row and not this one.
  navigation->popViewControllerAnimated(false);

  row<QVTextSettingsCell>("Complex Numbers", "Implementation Notes")->cellSelectedWithController(settings);
  auto notes = cast<LookupViewController>(navigation->topViewController());
  ASSERT_TRUE(notes);
  EXPECT_EQ(notes->listTitle(), "Complex Numbers") << "the notes' own list";
  EXPECT_GT(notes->tableViewNumberOfRowsInSection(notes->tableView(), 0), 0);
  navigation->popViewControllerAnimated(false);

  // Each help and text page there is, in the resources.
  row<QVTextSettingsCell>("Unit Converter", "How to define your own units")->cellSelectedWithController(settings);
  auto units = cast<QVTextTableViewController>(navigation->topViewController());
  ASSERT_TRUE(units);
  // Searching backwards from position 0 can only match at the start, so this checks that the page
  // begins with its title.
  EXPECT_EQ(units->text().rfind("How to define your own units", 0), 0u);
  // These rows are of several kinds but share the base class that holds the help text, so they are
  // fetched as that class. Both the presence of the text and its length are checked, since an
  // empty page would otherwise pass.
  for (const auto& [sectionTitle, name] : {std::pair{"Calculator", "Output mode"},
                                           {"Calculator", "Sig figs"},
                                           {"Inequality Graphing", "Inequality Boundaries"},
                                           {"Complex Numbers", "Round small parts"},
                                           {"Matrix", "Round to Integers"}}) {
    // A section that is not visible is passed over, as "Inequality Graphing" is for the starting
    // graph type; row() would give null for it and the assertion would end the test.
    if (section(sectionTitle) < 0) continue;
    auto cell = row<QVSettingsCellWithTarget>(sectionTitle, name);
    ASSERT_TRUE(cell) << name;
    ASSERT_TRUE(cell->disclosureText()) << name;
    EXPECT_FALSE(cell->disclosureText()->empty()) << name;
  }
}
