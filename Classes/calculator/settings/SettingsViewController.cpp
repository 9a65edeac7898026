/*
 * Builds the settings table from raw section and row numbers, which index the row counts, the
 * titles, the hiding rules and the cell factories alike. A path from the table is first turned
 * into a raw one, and a factory then typically binds a cell to a target object and a property key.
 * A raw number means the same row in each of these places, so they must change together. Some rows
 * instead name a registered action that pushes another page. Appearing reloads the table, and
 * being popped makes the application delegate fix its settings navigation controller.
 */
#include "Classes/calculator/settings/SettingsViewController.h"

#include <algorithm>

#include "Classes/calculator/DebugModel.h"
#include "Classes/calculator/Model.h"
#include "Classes/calculator/launch/OrbitrixAppDelegate.h"
#include "Classes/calculator/reference/LookupViewController.h"
#include "Classes/converters/UnitConverterModel.h"
#include "Classes/matrices/MatrixModel.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/layout/QVGraphicsModel.h"
#include "QVLibrary/Classes/views/settings/QVDoubleSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVIntegerSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVListMultiPickViewController.h"
#include "QVLibrary/Classes/views/settings/QVListPickSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSegmentedControlSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSwitchSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"

NS_REGISTER_CLASS(SettingsViewController);
// The list of quantities is handed this controller and the string "dummyIndexSet", not the set
// itself. This registration lets access by that name reach the getter and the setter, so the
// spellings have to agree.
NS_REGISTER_PROPERTY_ACCESSORS(SettingsViewController, dummyIndexSet, &SettingsViewController::dummyIndexSet,
                               &SettingsViewController::setDummyIndexSet);
// The names registered here must match the selectors given to the rows "Hide/Unhide quantities"
// and "Implementation Notes", because those rows hold only a name and these entries tie it to a
// method.
NS_REGISTER_ACTION(SettingsViewController, "specificQuantityCellSelected",
                   [](SettingsViewController& settings) { settings.specificQuantityCellSelected(); });
NS_REGISTER_ACTION(SettingsViewController, "pushComplexImplementationNotes",
                   [](SettingsViewController& settings) { settings.pushComplexImplementationNotes(); });

namespace {

// Each count must cover the case labels of its section's factory: 12 for Graph serves rows 0 to
// 11. One more would show an "Undefined Cell", one less would drop the last row. Rows that may be
// hidden are counted as well.
constexpr NSInteger kRowCounts[SettingsViewController::kSectionCount] = {9, 4, 12, 5, 3, 1, 3, 4, 1, 2};
// Same order as the counts above. A section without an entry would hold a null pointer, from which
// titleForHeaderInRawSection must not build a std::string.
constexpr const char* kSectionTitles[SettingsViewController::kSectionCount] = {
    "Calculator",          "Keyboard",        "Graph",          "Polar Graph", "Parametric Graph",
    "Inequality Graphing", "Complex Numbers", "Unit Converter", "Matrix",      "About"};

// The help texts of the rows that carry them.
constexpr const char* kSigFigsHelp =
    "Significant Figures (sig figs) are one way to keep track of errors in science.  They are not as good as "
    "tracking standard deviations but are still frequently used because they are simpler.  If you enable sig fig "
    "mode, a double tap of the \u03c0 key will insert a sig fig marker into your number.  The last significant digit "
    "of the result of your calculation will be underlined.  If you are rounding the result, you will still need to "
    "do that yourself.";
constexpr const char* kInequalityBoundariesHelp =
    "Draws a solid line if the inequality is true at the boundary and a dotted line if it is not.  Implemented for "
    "most continuous functions.  Will not draw the boundary if either side of the inequality is not a continuous "
    "function.";
constexpr const char* kRoundSmallPartsHelp =
    "Roundoff errors in complex math occur frequently and can be annoying.  If this option is on, the real and "
    "complex parts of every result will be rounded to zero if their absolute value is less than 10^-12.";
constexpr const char* kRoundToIntegersHelp =
    "Roundoff errors in matrix math can be annoying.  If this option is on, the complex part of various numbers "
    "will be rounded to zero if its absolute value is less than 10^-12.  Additionally, if the complex part is zero "
    "after rounding, the real part will be rounded to the nearest integer if the difference is less than 10^-12.";

// The graph types whose own rows the tables show.
constexpr int kPolarGraphType = 1;
constexpr int kInequalityGraphType = 4;
constexpr int kDegrees = 1;
constexpr CGFloat kOutputModeControlWidth = 240;

Ref<NSArray> texts(std::initializer_list<const char*> items) {
  auto list = NSMutableArray::array();
  for (const char* item : items) list->addObject(NSString::stringWithString(item));
  return list;
}

Ref<NSObject> model() { return Model::m(); }

// The programmable keys' state, when it is an object that key-value coding reaches.
Ref<NSObject> keyboardState() { return std::dynamic_pointer_cast<NSObject>(Model::m()->mainKeyboardUserStateModel()); }

// Null when the running application has no delegate or one of another class, so callers test it.
Ref<OrbitrixAppDelegate> applicationDelegate() {
  return std::dynamic_pointer_cast<OrbitrixAppDelegate>(UIApplication::sharedApplication()->delegate());
}

// The idle timer's choices, one per state 0, 1, 2: the running application's graphics settings,
// else those of the resource.
Ref<NSArray> idleTimerItems() {
  auto delegate = applicationDelegate();
  auto graphics = delegate ? delegate->graphicsModel() : nullptr;
  if (!graphics) graphics = alloc<QVGraphicsModel>()->initWithFilenameWithoutExtension("graphics");
  return graphics ? graphics->arrayForClassKey("SettingsViewController", "idleTimerCellItems") : nullptr;
}

Ref<UITableViewCell> switchCell(const std::string& name, const Ref<NSObject>& target, const std::string& key,
                                const std::string& help = "") {
  auto cell = alloc<QVSwitchSettingsCell>()->initWithNameTargetKey(name, target, key);
  if (cell && !help.empty()) cell->setDisclosureText(help);
  return cell;
}

Ref<UITableViewCell> listCell(const std::string& name, const std::string& key, const Ref<NSArray>& items) {
  return alloc<QVListPickSettingsCell>()->initWithNameTargetKeyList(name, model(), key, items);
}

Ref<UITableViewCell> numberListCell(const std::string& name, const std::string& key, int min, int max) {
  return alloc<QVListPickSettingsCell>()->initWithNameTargetKeyMinMax(name, model(), key, min, max);
}

Ref<UITableViewCell> segmentsCell(const std::string& name, const Ref<NSObject>& target, const std::string& key,
                                  const std::vector<std::string>& items) {
  return alloc<QVSegmentedControlSettingsCell>()->initWithNameTargetKeyItems(name, target, key, items);
}

Ref<UITableViewCell> doubleCell(const std::string& name, const std::string& key) {
  return alloc<QVDoubleSettingsCell>()->initWithNameTargetKey(name, model(), key);
}

Ref<UITableViewCell> undefinedCell() {
  auto cell = alloc<QVTableViewCell>()->initWithReuseIdentifier("");
  cell->textLabel()->setText("Undefined Cell");
  return cell;
}

}  // namespace

Ref<SettingsViewController> SettingsViewController::init() {
  if (!super::init()) return nullptr;
  return self<SettingsViewController>();
}

// A section out of range has no rows. The number ignores the hiding rules: Keyboard reports 4 on a
// phone too, where at least one of the four is hidden.
NSInteger SettingsViewController::rawNumberOfRowsInRawSection(NSInteger section) {
  return section >= 0 && section < kSectionCount ? kRowCounts[section] : 0;
}

std::string SettingsViewController::titleForHeaderInRawSection(NSInteger section) {
  return section >= 0 && section < kSectionCount ? kSectionTitles[section] : "Missing Title";
}

// Decided from the models' present values at each call, so a changed setting takes effect when the
// table next asks. The row is a raw number, and hiding one does not renumber the others: on a
// tablet whose display mode is not wide, Keyboard keeps rows 0, 1 and 2, and on such a phone 0, 1
// and 3.
bool SettingsViewController::hideCellAtSectionRow(NSInteger section, NSUInteger row) {
  auto m = Model::m();
  switch (section) {
    case kKeyboardSection:
      if (row == 1) return m->displayModeIsWide();
      if (row == 2) return !UIDevice_QVAdditions::qvIsPad();
      if (row == 3) return UIDevice_QVAdditions::qvIsPad();
      return false;
    case kPolarGraphSection:
      // One pair of angle rows is kept at a time. In degrees with a polar graph, rows 2, 3 and 4
      // remain; in radians with another graph type, only 0 and 1 do.
      if (row <= 1) return m->angleMode() == kDegrees;
      if (row <= 3) return m->angleMode() != kDegrees;
      return m->graphType() != kPolarGraphType;
    // This is the section's single row, so another graph type leaves the section empty.
    case kInequalitySection: return m->graphType() != kInequalityGraphType;
    case kAboutSection: {
      auto debug = m->debugModel();
      return row == 1 && !(debug && debug->debugEnabled());
    }
    default: return false;
  }
}

Ref<UITableViewCell> SettingsViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                            const Ref<NSIndexPath>& indexPath) {
  // A null raw path and a null from the factory both end in the placeholder, since a table's data
  // source has to return a cell.
  auto raw = increasedIndexPathWithIndexPath(indexPath);
  auto cell = raw ? newCellAtRawIndexPath(raw->section(), raw->row()) : nullptr;
  return cell ? cell : undefinedCell();
}

CGFloat SettingsViewController::tableViewHeightForRowAtIndexPath(const Ref<UITableView>&,
                                                                 const Ref<NSIndexPath>& indexPath) {
  auto raw = increasedIndexPathWithIndexPath(indexPath);
  // Row 6 is the "Output mode" case of newCalculatorCell and has to move with it. Its control
  // takes 240 points, so below kTwoLineTableWidthLimit the row gets the two-line height; at the
  // limit itself it keeps the usual one.
  const bool outputMode = raw && raw->section() == kCalculatorSection && raw->row() == 6;
  return outputMode && width() < kTwoLineTableWidthLimit ? kTwoLineRowHeight : kRowHeight;
}

Ref<UITableViewCell> SettingsViewController::newCellAtRawIndexPath(NSInteger section, NSInteger row) {
  switch (section) {
    case kCalculatorSection: return newCalculatorCell(row);
    case kKeyboardSection: return newKeyboardCell(row);
    case kGraphSection: return newGraphCell(row);
    case kPolarGraphSection: return newPolarGraphCell(row);
    case kParametricGraphSection: return newParametricGraphCell(row);
    case kInequalitySection:
      return row == 0
                 ? switchCell("Inequality Boundaries", model(), "drawInequalityBoundaries", kInequalityBoundariesHelp)
                 : nullptr;
    case kComplexNumbersSection: return newComplexNumbersCell(row);
    case kUnitConverterSection: return newUnitConverterCell(row);
    case kMatrixSection:
      return row == 0 ? switchCell("Round to Integers", MatrixModel::m(), "roundToIntegers", kRoundToIntegersHelp)
                      : nullptr;
    case kAboutSection: return newAboutCell(row);
    default: return nullptr;
  }
}

Ref<UITableViewCell> SettingsViewController::newCalculatorCell(NSInteger row) {
  switch (row) {
    case 0: return listCell("Angles", "angleMode", texts({"Radians", "Degrees"}));
    case 1: return numberListCell("Max digits for decimal notation", "maxDigitsForDecimalNotation", 1, 10);
    case 2: return numberListCell("Display decimal places", "displayDigits", 2, 12);
    case 3: return switchCell("Trailing zeroes", model(), "trailingZeroes");
    case 4: return switchCell("Commas in numbers", model(), "commasInNumbers");
    case 5: {
      // Bound to the programmable keys' own state and not to Model. The help is given by file name
      // here, whereas the "Sig figs" row carries its text inline.
      auto cell = alloc<QVSwitchSettingsCell>()->initWithNameTargetKey("Programmable keys", keyboardState(),
                                                                       "programmingEnabled");
      cell->setDisclosureTextFilename("programmableKeys");
      return cell;
    }
    case 6: {
      auto cell = alloc<QVSegmentedControlSettingsCell>()->initWithNameTargetKeyItemsSegmentedControlWidth(
          "Output mode", model(), "outputType", {"decimal", "fraction", "mixed"}, kOutputModeControlWidth);
      cell->setDisclosureTextFilename("Calculator Output Type");
      return cell;
    }
    case 7: return switchCell("Sig figs", model(), "sigFigsOnMainKeyboard", kSigFigsHelp);
    case 8: {
      // The final 0 is what gets added to the picked index, so the items must stand in the order
      // of the states 0, 1 and 2; picking the second stores 1.
      auto cell = alloc<QVListPickSettingsCell>()->initWithNameTargetKeyListAddMeToReturnValue(
          "Idle Timer", model(), "idleTimerState", idleTimerItems(), 0);
      // Model is asked to update the idle timer when the choice changes, so that the pick reaches
      // the timer as well as the stored state.
      cell->setChangeBlock([] { Model::m()->updateIdleTimer(); });
      return cell;
    }
    default: return nullptr;
  }
}

Ref<UITableViewCell> SettingsViewController::newKeyboardCell(NSInteger row) {
  switch (row) {
    case 0: return switchCell("Button click sound", model(), "soundIsOn");
    case 1: return listCell("Portrait Layout", "whichKeyboard", texts({"standard", "alternate"}));
    case 2: return listCell("Portrait Display", "displayMode", texts({"Small Keys", "Large Keys"}));
    case 3: return segmentsCell("Fonts", model(), "largeFontsOnPhone", {"Normal", "Large"});
    default: return nullptr;
  }
}

Ref<UITableViewCell> SettingsViewController::newGraphCell(NSInteger row) {
  switch (row) {
    // The names come from Model, and their positions must fit the graph type constants above:
    // index 1 brings out the polar grid row and index 4 the inequality row.
    case 0: return listCell("Type of Graph", "graphType", Model::m()->graphTypeNamesArray());
    case 1:
      return alloc<QVIntegerSettingsCell>()->initWithNameTargetKeyMinMax("Number of Functions to Graph", model(),
                                                                         "nEquationsForFunctionGraph", 1, 9);
    case 2: return doubleCell("Min X", "xMinForGraph");
    case 3: return doubleCell("Max X", "xMaxForGraph");
    case 4: return doubleCell("Min Y", "yMinForGraph");
    case 5:
      // With equal scales Max Y is not offered for editing; a text takes its place under the same
      // row number, so kRowCounts holds in both cases.
      if (Model::m()->sameScaleXAndY()) return alloc<QVTextSettingsCell>()->initWithText("Max Y is set for same scale");
      return doubleCell("Max Y", "yMaxForGraph");
    case 6:
      // Reloads the table on a change, because row 5 above is built differently for each value;
      // otherwise the old Max Y row would stay until another reload.
      return alloc<QVSwitchSettingsCell>()->initWithNameTargetKeyReloadOnChange("Same scale X&Y", model(),
                                                                                "sameScaleXAndY", true);
    case 7: return switchCell("Graph Labels", model(), "putLabelsOnGraph");
    case 8: return switchCell("Shake to Reset", model(), "shakeToResetGraph");
    case 9: return listCell("Grid Lines", "graphGridLineType", texts({"Close together", "Far apart"}));
    // The first segment stands for false and the second for true, as in "Trig hashmarks" below;
    // swapping the names would reverse the setting.
    case 10: return segmentsCell("Graph Background", model(), "graphBackgroundIsBlack", {"White", "Black"});
    case 11: return segmentsCell("Trig hashmarks", model(), "trigLabelsForTrigFunctions", {"No", "Yes"});
    default: return nullptr;
  }
}

Ref<UITableViewCell> SettingsViewController::newPolarGraphCell(NSInteger row) {
  switch (row) {
    // Radians and degrees have keys of their own, so the first two rows and the next two edit
    // separate values; hideCellAtSectionRow leaves only the pair that fits the angle mode.
    case 0: return doubleCell("Starting \u03b8 (radians)", "thetaStartForPolarGraph");
    case 1: return doubleCell("Ending \u03b8 (radians)", "thetaEndForPolarGraph");
    case 2: return doubleCell("Starting \u03b8 (degrees)", "thetaStartDegreesForPolarGraph");
    case 3: return doubleCell("Ending \u03b8 (degrees)", "thetaEndDegreesForPolarGraph");
    case 4: return segmentsCell("Grid Lines", model(), "polarGraphLinesType", {"Grid", "Web"});
    default: return nullptr;
  }
}

Ref<UITableViewCell> SettingsViewController::newParametricGraphCell(NSInteger row) {
  switch (row) {
    case 0: return doubleCell("Starting t", "tStartForParametricGraph");
    case 1: return doubleCell("Ending t", "tEndForParametricGraph");
    case 2:
      return alloc<QVIntegerSettingsCell>()->initWithNameTargetKeyMinMax("Samples (default is 1001)", model(),
                                                                         "nSamplesForParametricGraph", 2, 1000001);
    default: return nullptr;
  }
}

Ref<UITableViewCell> SettingsViewController::newComplexNumbersCell(NSInteger row) {
  switch (row) {
    case 0: return switchCell("Round small parts", model(), "roundSmallPartsOfComplexNumbers", kRoundSmallPartsHelp);
    case 1: return switchCell("i on main keyboard", model(), "iOnMainKeyboard");
    case 2:
      return alloc<QVTextSettingsCellWithSelector>()->initWithTextSelector("Implementation Notes",
                                                                           SEL("pushComplexImplementationNotes"));
    default: return nullptr;
  }
}

Ref<UITableViewCell> SettingsViewController::newUnitConverterCell(NSInteger row) {
  auto converter = UnitConverterModel::ucm();
  switch (row) {
    case 0: return segmentsCell("Units", converter, "moreUnits", {"Default", "More"});
    case 1: return switchCell("Imperial Units", converter, "imperialUnits");
    case 2:
      return alloc<QVTextSettingsCellWithSelector>()->initWithTextSelector("Hide/Unhide quantities",
                                                                           SEL("specificQuantityCellSelected"));
    case 3: return alloc<QVTextSettingsCell>()->initWithTextFile("How to define your own units", "DefineYourOwnUnits");
    default: return nullptr;
  }
}

Ref<UITableViewCell> SettingsViewController::newAboutCell(NSInteger row) {
  switch (row) {
    case 0:
      return alloc<QVTextSettingsCellWithSubcontroller>()->initWithTextSubcontrollerClass(
          "About", "QVAboutThisAppViewController");
    case 1: return alloc<QVTextSettingsCell>()->initWithTextSubviewTextGetter("debug string", Model::m()->debugModel());
    default: return nullptr;
  }
}

void SettingsViewController::specificQuantityCellSelected() {
  auto converter = UnitConverterModel::ucm();
  // Loaded before the names are read, because the list is taken from the converter as it stands at
  // this moment.
  converter->loadUnitConverter();
  auto names = NSMutableArray::array();
  // Quantities already hidden by the general settings are not offered. The order fixes the
  // numbering: an index in the set below means the name at that place.
  for (const auto& name : converter->allQuantityNamesNotHiddenByGeneralSettings())
    names->addObject(NSString::stringWithString(name));
  // Begins with every name selected: three names give the indexes 0, 1 and 2, and no names give an
  // empty set. It is filled before the page is made, because the page is given only this
  // controller and the key.
  dummyIndexSet_ = NSMutableIndexSet::indexSetWithIndexesInRange(NSMakeRange(0, names->count()));
  // The converter's own page when it is there; until then the plain list of switches.
  Ref<QVListMultiPickViewController> page;
  // The class is looked up by name at run time and may be missing; page then stays null and the
  // plain list takes over.
  if (Class pageClass = NSClassFromString("HXUnitConverterSpecificQuantitiesViewController"))
    page = cast<QVListMultiPickViewController>(pageClass->newInstance());
  if (!page) page = alloc<QVListMultiPickViewController>();
  page = page->initWithTitleListTargetKey("Quantities", names, self<NSObject>(), "dummyIndexSet");
  auto navigation = navigationController();
  if (page && navigation) navigation->pushViewControllerAnimated(page, true);
}

void SettingsViewController::pushComplexImplementationNotes() {
  auto notes =
      alloc<LookupViewController>()->initWithObject(NSString::stringWithString("ComplexNumbersImplementationNotes"));
  // Without a navigation controller the page is made but not shown.
  auto navigation = navigationController();
  if (notes && navigation) navigation->pushViewControllerAnimated(notes, true);
}

// A page pushed from here can change settings that decide which rows exist: picking another graph
// type shows or hides the polar grid row. The reload makes the table ask again on return. The
// table may not exist yet, hence the test.
void SettingsViewController::viewWillAppear(bool animated) {
  if (auto table = settingsTableView()) table->reloadData();
  Model::m()->setSettingsHaveBeenAccessed(true);
  QVGenericSettingsViewController::viewWillAppear(animated);
}

// Runs when another page is pushed on top as well as when this one is popped. Only a pop has taken
// this controller off the stack, so the search tells the two apart.
void SettingsViewController::viewWillDisappear(bool animated) {
  auto navigation = navigationController();
  if (navigation) {
    const auto& stack = navigation->viewControllers();
    const bool stillThere = std::find(stack.begin(), stack.end(), self<UIViewController>()) != stack.end();
    if (!stillThere) {
      if (auto delegate = applicationDelegate()) delegate->fixSettingsNavigationController();
    }
  }
  QVGenericSettingsViewController::viewWillDisappear(animated);
}
