/*
 * Shows a catalogue of functions, constants or nested lists as a table and hands the picked text
 * to a delegate screen. The initialisers turn a property list, or the model's user constants, into
 * functionList_, which is then trimmed to what is available now and expanded from templates. The
 * row methods read that list anew for each title, subtitle and accessory. A tap either sends text
 * to the delegate and pops back to it, or pushes a further screen; nested catalogues inherit the
 * delegate, the variables and the requirements, so a pick at any depth reaches the same receiver.
 */
#include "Classes/calculator/catalogues/FunctionSelectViewController.h"

#include <algorithm>

#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/KeyboardProtocols.h"
#include "Classes/calculator/reference/FormulaViewController.h"
#include "Classes/calculator/screen/CalculatorViewController.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/expression/NSString_ToDisplayString.h"
#include "Classes/expression/NamedExpressionList.h"
#include "Classes/expression/Token.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSPropertyListSerialization.h"
#include "Platform/Foundation/NSSet.h"
#include "Platform/Foundation/NSStringUTF16.h"
#include "Platform/UIKit/UIBarButtonItem.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIView_QVAdditions.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"
#include "QVLibrary/Classes/layout/QVBooleanText.h"
#include "QVLibrary/Classes/views/settings/QVListPickSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVListPickViewController.h"

NS_REGISTER_CLASS(FunctionSelectViewController);
// Catalogue files name classes in their texts, and pushScreenNamed() turns down a name that is not
// registered as creatable.
QV_REGISTER_CREATABLE_CLASS(FunctionSelectViewController);

namespace {

constexpr const char* kCellIdentifier = "Cell";
// Serves both as the content text that marks the angle row in a catalogue file and as the title of
// its cell and picker, so changing it for display would stop the row being recognised.
constexpr const char* kAngleContent = "Angles";
// Must match the key registered for the model in Model_KeyValueCoding.cpp, since the angle cell
// and its picker are given the model and this key.
constexpr const char* kAngleModeKey = "angleMode";
// The calculator screen entering a user constant.
constexpr int32_t kConstantEnteringMode = 5;
// Marks a text that is shown without the mark and does nothing when tapped.
constexpr const char* kInertMark = "%%";
// Separates a row's title from the class name of the screen it opens.
constexpr const char* kScreenMark = "||";
// Stands in a template entry for the number of each copy; see expandFunctionList().
constexpr const char* kNumberMark = "##";

// A key's value when it is a string; any other type counts as absent.
std::optional<std::string> stringFor(const Ref<NSDictionary>& dictionary, const char* key) {
  auto value = dictionary ? dictionary->objectForKey<NSString>(key) : nullptr;
  if (!value) return std::nullopt;
  return value->string();
}

// Booleans are read through their text, so a boolean, a number and a string all serve.
bool flagFor(const Ref<NSDictionary>& dictionary, const char* key) {
  auto value = dictionary ? dictionary->objectForKey(std::string_view(key)) : nullptr;
  return value && QVBooleanText::readBoolean(value->description());
}

std::string withoutInertMark(std::string text) {
  // Removes the mark wherever it stands, so "%%a%%b" becomes "ab". A single percent sign is kept.
  for (auto at = text.find(kInertMark); at != std::string::npos; at = text.find(kInertMark)) text.erase(at, 2);
  return text;
}

bool contains(const std::string& text, const char* mark) { return text.find(mark) != std::string::npos; }

// Anything but an array, null included, gives an empty list.
std::vector<std::string> namesOf(const Ref<NSObject>& object) {
  std::vector<std::string> names;
  if (auto array = cast<NSArray>(object)) {
    for (NSUInteger i = 0; i < array->count(); ++i) names.push_back(array->objectAtIndex(i)->description());
  }
  return names;
}

// No set and an empty set stay distinct here, though metRequirements() adds nothing for either.
std::optional<std::set<std::string>> setOf(const Ref<NSObject>& object) {
  auto set = cast<NSSet>(object);
  if (!set) return std::nullopt;
  std::set<std::string> names;
  for (const auto& member : *set) names.insert(member->description());
  return names;
}

// The keyboard makes catalogues by name with four object arguments.
[[maybe_unused]] const bool kInitialiserRegistered = NSClassRegistry::registerAction(
    FunctionSelectViewController::staticClassName(), FunctionSelectViewController::kInitialiserSelector,
    [](NSObject& object, const std::vector<Ref<NSObject>>& a) -> Ref<NSObject> {
      auto* screen = dynamic_cast<FunctionSelectViewController*>(&object);
      // Arguments left off the end count as null. Just the first, the list's name, is required;
      // without it the initialiser answers null.
      auto argument = [&a](size_t i) { return i < a.size() ? a[i] : nullptr; };
      auto name = cast<NSString>(argument(0));
      if (!screen || !name) return nullptr;
      return screen->initWithFunctionListNameAvailableVariablesLocalMetRequirementsFsvcDelegate(
          name->string(), namesOf(argument(1)), setOf(argument(2)), cast<UIViewController>(argument(3)));
    });

}  // namespace

// An empty name, or one with no file behind it, leads to a null dictionary, and the screen is then
// made with no title and no rows instead of failing.
Ref<FunctionSelectViewController>
FunctionSelectViewController::initWithFunctionListNameAvailableVariablesLocalMetRequirementsFsvcDelegate(
    const std::string& listName, const std::vector<std::string>& availableVariables,
    const std::optional<std::set<std::string>>& localMetRequirements, const Ref<UIViewController>& delegate) {
  fsvcDelegate_ = delegate;
  availableVariables_ = availableVariables;
  auto dictionary = listName.empty() ? nullptr : loadCreationDictionaryWithName(listName);
  return initWithDictionaryAvailableVariablesLocalMetRequirementsFsvcDelegate(dictionary, availableVariables,
                                                                              localMetRequirements, delegate);
}

Ref<FunctionSelectViewController>
FunctionSelectViewController::initWithDictionaryAvailableVariablesLocalMetRequirementsFsvcDelegate(
    const Ref<NSDictionary>& dictionary, const std::vector<std::string>& availableVariables,
    const std::optional<std::set<std::string>>& localMetRequirements, const Ref<UIViewController>& delegate) {
  if (!super::initWithStyle(UITableViewStylePlain)) return nullptr;
  fsvcDelegate_ = delegate;
  localMetRequirements_ = localMetRequirements;
  // Having variables is itself a requirement that entries can ask for, so it joins the set before
  // the list is trimmed. A nested catalogue receives the set with "variable" already in it, and
  // inserting it again changes nothing.
  if (!availableVariables.empty()) {
    if (!localMetRequirements_) localMetRequirements_.emplace();
    localMetRequirements_->insert("variable");
  }
  availableVariables_ = availableVariables;
  creationDictionary_ = dictionary;
  // A catalogue without usable entries shows an empty screen.
  auto content = dictionary ? dictionary->objectForKey<NSArray>("content") : nullptr;
  // Reports a dictionary that lacks its list. A null dictionary passes without a report here.
  if (dictionary && !content) reportErrorCondition();
  // The copy lets trimming remove entries without changing the array inside creationDictionary_.
  functionList_ = content ? NSMutableArray::arrayWithArray(content) : NSMutableArray::array();
  // Has to be set before the three calls below, since the first two depend on it.
  isUserDefinedConstantSelectViewController_ = flagFor(dictionary, "is user-defined constants");
  // The order counts. The user's constants replace the file's content first, so that the later
  // steps work on the final source, and trimming comes before expansion, so that a template which
  // is not available is dropped once and never copied.
  possiblySetUserdefinedFunctionList();
  trimFunctionList();
  expandFunctionList();
  return self<FunctionSelectViewController>();
}

// Makes a catalogue from within another one, taking over its variables, requirements and delegate.
// A parent that is not a catalogue gives null, while a dictionary without a "file" text gives an
// empty screen.
Ref<FunctionSelectViewController> FunctionSelectViewController::initWithParentDictionary(
    const Ref<NSObject>& parent, const Ref<NSDictionary>& dictionary) {
  auto catalogue = cast<FunctionSelectViewController>(parent);
  if (!catalogue) return nullptr;
  return initWithFunctionListNameAvailableVariablesLocalMetRequirementsFsvcDelegate(
      stringFor(dictionary, "file").value_or(""), catalogue->availableVariables_, catalogue->localMetRequirements_,
      catalogue->fsvcDelegate());
}

// A name without a file answers null quietly; a file that does not hold a dictionary also answers
// null but reports the soft assertion.
Ref<NSDictionary> FunctionSelectViewController::loadCreationDictionaryWithName(const std::string& listName) {
  const std::string path = NSBundle::mainBundle()->pathForResourceOfType(listName, "plist");
  if (path.empty()) return nullptr;
  auto dictionary = cast<NSDictionary>(NSPropertyListSerialization::propertyListWithContentsOfFile(path));
  checkCondition(dictionary);
  return dictionary;
}

// The union of the general requirements, asked for anew on each call, and those given to this
// screen.
std::set<std::string> FunctionSelectViewController::metRequirements() const {
  auto met = HXRequirementsProtocolHelper::genericMetRequirements();
  if (localMetRequirements_) {
    for (const auto& name : *localMetRequirements_) met.insert(name);
  }
  return met;
}

// Trims in two passes: the shared helper removes what the met requirements rule out, then the loop
// applies the catalogue's own rules. This happens at initialisation alone, so a setting changed
// later does not add or remove rows of an open catalogue.
void FunctionSelectViewController::trimFunctionList() {
  auto trimmed = cast<NSMutableArray>(
      HXRequirementsAdditions::trimmedObjectWithMetSetUnwrapDictionaries(functionList_, metRequirements(), false));
  functionList_ = trimmed ? trimmed : NSMutableArray::array();
  auto model = Model::m();
  // Runs backwards because removing row 2 of 5 moves rows 3 and 4, which have been visited by
  // then. The index is signed so that an empty list starts at -1 and skips the loop.
  for (NSInteger i = static_cast<NSInteger>(functionList_->count()) - 1; i >= 0; --i) {
    auto entry = cast<NSDictionary>(functionList_->objectAtIndex(static_cast<NSUInteger>(i)));
    bool drop = !entry;
    // An entry is a dictionary; anything else in a catalogue file is a fault of the file.
    if (drop) reportErrorCondition();
    // A user constant may bear any name, even this one, so the rule is limited to entries from
    // files. Once drop is true the remaining tests are skipped, which also keeps them away from a
    // null entry.
    drop = drop || (!isUserDefinedConstantSelectViewController_ && model->outputType() == 0 &&
                    stringFor(entry, "content") == std::optional<std::string>("toDecimal("));
    drop = drop || (flagFor(entry, "requires variable") && !variableIsDefined());
    drop = drop || (flagFor(entry, "is user-defined constants") && model->playingGuessMyFunctionGame());
    if (drop) functionList_->removeObjectAtIndex(static_cast<NSUInteger>(i));
  }
}

// Replaces each entry flagged "expandMe" by n numbered copies at the place where it stood; other
// entries keep their order. Without an "expandTo" value the list stays as it is.
void FunctionSelectViewController::expandFunctionList() {
  auto expandTo = creationDictionary_ ? creationDictionary_->objectForKey(std::string_view("expandTo")) : nullptr;
  if (!expandTo) return;
  // Going through the description lets the file write the count as a number or as text.
  const std::string written = expandTo->description();
  long n = written == "default" ? expandToDefault : NSString::stringWithString(written)->integerValue();
  if (n > kMostExpansions) {
    // A count beyond the largest numbered family (50 constants, 50 functions) is a fault of the file.
    reportErrorCondition();
    n = kMostExpansions;
  }
  // Text that is no number also reads as 0, and the list is then left alone.
  if (n == 0) return;
  auto expanded = NSMutableArray::array();
  for (NSUInteger i = 0; i < functionList_->count(); ++i) {
    auto entry = cast<NSDictionary>(functionList_->objectAtIndex(i));
    if (!flagFor(entry, "expandMe")) {
      expanded->addObject(functionList_->objectAtIndex(i));
      continue;
    }
    // Numbers start at 1: with n = 3, a content of "f##" gives "f1", "f2" and "f3".
    for (long k = 1; k <= n; ++k) {
      // "##" becomes the number in the entry's own strings; nested values are copied as they are.
      auto copy = NSMutableDictionary::dictionaryWithDictionary(entry);
      // The loop reads the original entry because the copy is being written to at the same time.
      for (const auto& [key, value] : *entry) {
        if (auto text = cast<NSString>(value))
          copy->setObjectForKey(text->stringByReplacingOccurrencesOfStringWithString(kNumberMark, std::to_string(k)),
                                key);
      }
      expanded->addObject(copy);
    }
  }
  functionList_ = expanded;
}

// Called at initialisation and on each appearance; for a catalogue from a file it does nothing.
void FunctionSelectViewController::possiblySetUserdefinedFunctionList() {
  if (isUserDefinedConstantSelectViewController_) functionList_ = userdefinedExpressionsList();
}

// Builds one entry per constant slot, including slots without an expression, whose hint then ends
// at the equals sign, as in "name=". No slot may be skipped, because a row number is later used as
// the constant's index. The result is empty when the model has no constants list.
Ref<NSMutableArray> FunctionSelectViewController::userdefinedExpressionsList() {
  auto list = NSMutableArray::array();
  auto constants = Model::m()->constants();
  if (!constants) return list;
  for (NSInteger i = 0; i < NamedExpressionList::kMaxUserConstants; ++i) {
    const std::string name =
        Token::tokenWithString(constants->internalRepresentationWithIndex(i))->functionListDisplayString();
    auto expression = constants->expressionWithTokenArrayAtIndex(i);
    const std::string value = expression ? expression->toInputDisplayString() : "";
    list->addObject(NSDictionary::dictionaryWithEntries(
        {{"content", NSString::stringWithString(name)}, {"hint", NSString::stringWithString(name + "=" + value)}}));
  }
  return list;
}

// Walks the navigation stack from the bottom and stops at this screen, so just the screens below
// it count. accessoryForRow() uses the answer to withhold the edit button when a list of constants
// is already open further down.
bool FunctionSelectViewController::isAboveUserDefinedConstantFSVC() const {
  auto navigation = navigationController();
  if (!navigation) return false;
  for (const auto& controller : navigation->viewControllers()) {
    if (controller.get() == this) return false;
    auto catalogue = cast<FunctionSelectViewController>(controller);
    if (catalogue && catalogue->isUserDefinedConstantSelectViewController_) return true;
  }
  return false;
}

// --- Rows ---

Ref<NSDictionary> FunctionSelectViewController::entryAtRow(NSInteger row) const {
  // A row outside the list gives null, and the row methods take a null entry as one with no texts
  // and no content.
  if (row < 0 || row >= static_cast<NSInteger>(functionList_->count())) return nullptr;
  return cast<NSDictionary>(functionList_->objectAtIndex(static_cast<NSUInteger>(row)));
}

Ref<NSObject> FunctionSelectViewController::contentAtRow(NSInteger row) const {
  auto entry = entryAtRow(row);
  return entry ? entry->objectForKey(std::string_view("content")) : nullptr;
}

bool FunctionSelectViewController::isAngleRow(NSInteger row) const {
  // The file rules (angles, screens, inert texts, nested catalogues) never apply to what the user
  // typed: a constant named "Angles" is a constant.
  if (isUserDefinedConstantSelectViewController_) return false;
  auto text = cast<NSString>(contentAtRow(row));
  return text && text->string() == kAngleContent;
}

// A constant's name is shown as it stands, since the marks have no meaning there. For a file entry
// "Tables||X" shows "Tables", and other texts lose the inert mark before the token supplies the
// display form.
std::string FunctionSelectViewController::titleForRow(NSInteger row) const {
  auto entry = entryAtRow(row);
  auto content = contentAtRow(row);
  if (isUserDefinedConstantSelectViewController_) return content ? content->description() : "";
  if (auto text = cast<NSString>(content)) {
    const std::string written = text->string();
    if (contains(written, kScreenMark)) return written.substr(0, written.find(kScreenMark));
    return Token::tokenWithString(withoutInertMark(written))->functionListDisplayString();
  }
  // A nested dictionary has no text of its own to show, so the title comes from the entry around
  // it.
  if (cast<NSDictionary>(content)) return stringFor(entry, "rowTitle").value_or("");
  return "";
}

// The note on an uncertain last digit is added even when there is no hint. The inert mark is
// removed first so that the test sees the constant's text alone.
std::string FunctionSelectViewController::subtitleForRow(NSInteger row) const {
  std::string subtitle = stringFor(entryAtRow(row), "hint").value_or("");
  auto text = cast<NSString>(contentAtRow(row));
  if (text && !isUserDefinedConstantSelectViewController_ &&
      NSString_ToDisplayString::isConstantWithUncertainFinalDigit(withoutInertMark(text->string())))
    subtitle += kUncertainDigitNote;
  return subtitle;
}

UITableViewCellAccessoryType FunctionSelectViewController::accessoryForRow(NSInteger row) const {
  auto entry = entryAtRow(row);
  auto content = contentAtRow(row);
  const auto detail = UITableViewCell_QVAdditions::qvOSSpecificicDetailDisclosure();
  // The two conditions are joined before the choice is made: the detail button appears if the
  // entry has info, or if no other list of constants lies below.
  if (isUserDefinedConstantSelectViewController_)
    return stringFor(entry, "info") || !isAboveUserDefinedConstantFSVC() ? detail : UITableViewCellAccessoryNone;
  if (auto text = cast<NSString>(content)) {
    // Tested before "info", so a row that opens a screen shows the arrow even if it has both.
    if (contains(text->string(), kScreenMark)) return UITableViewCellAccessoryDisclosureIndicator;
    return stringFor(entry, "info") ? detail : UITableViewCellAccessoryNone;
  }
  if (cast<NSDictionary>(content)) return UITableViewCellAccessoryDisclosureIndicator;
  return UITableViewCellAccessoryNone;
}

void FunctionSelectViewController::viewDidLoad() {
  UITableViewController::viewDidLoad();
  setTitle(stringFor(creationDictionary_, "barTitle").value_or(""));
  // Brings the bar back in case the screen before had hidden it.
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(false, true);
  UITableView_QVAdditions::qvZeroSeparatorInset(tableView());
}

void FunctionSelectViewController::viewWillAppear(bool animated) {
  UITableViewController::viewWillAppear(animated);
  // Picks up names and values edited since the last appearance, and must come before the reload.
  // Catalogues from files keep their rows, but the reload still refreshes the angle row.
  possiblySetUserdefinedFunctionList();
  if (auto table = tableView()) table->reloadData();
}

NSInteger FunctionSelectViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  return static_cast<NSInteger>(functionList_->count());
}

Ref<UITableViewCell> FunctionSelectViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                  const Ref<NSIndexPath>& indexPath) {
  const NSInteger row = indexPath->row();
  // The angle row has its own kind of cell, made anew each time and kept out of the reuse queue
  // that the ordinary rows share.
  if (isAngleRow(row)) return angleCellForRow(row);
  auto cell = tableView->dequeueReusableCellWithIdentifier(kCellIdentifier);
  if (!cell)
    cell = alloc<QVTableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleSubtitle, kCellIdentifier);
  const std::string title = titleForRow(row);
  cell->textLabel()->setText(title);
  // A reused cell keeps the settings of its former row, so both shrinking flags are written when
  // false as well as when true. Lengths are counted in UTF-16 units.
  cell->textLabel()->setAdjustsFontSizeToFitWidth(NSStringUTF16::length(title) > kLongestUnshrunkTitle);
  cell->setAccessoryType(accessoryForRow(row));
  auto subtitle = cell->detailTextLabel();
  // The hint is measured without the uncertain-digit note, so the added note does not decide
  // whether the line shrinks.
  const std::string hint = stringFor(entryAtRow(row), "hint").value_or("");
  subtitle->setText(subtitleForRow(row));
  subtitle->setTextAlignment(NSTextAlignmentLeft);
  // A hint of exactly the limit shrinks, whereas a title has to exceed its own limit.
  const bool shrinks = NSStringUTF16::length(hint) >= kShortestShrunkHint;
  subtitle->setAdjustsFontSizeToFitWidth(shrinks);
  if (shrinks) UIView_QVAdditions::qvSetMinimumFontSize(subtitle, kSmallestHintFont);
  return cell;
}

CGFloat FunctionSelectViewController::tableViewHeightForRowAtIndexPath(const Ref<UITableView>&,
                                                                       const Ref<NSIndexPath>& indexPath) {
  // Uses the same test as the cell method, so that height and cell agree for the row.
  return isAngleRow(indexPath->row()) ? kAngleRowHeight : kRowHeight;
}

// Handles the cases from the most particular to the general: user constant, angle row, inert text,
// screen, plain text, nested dictionary. Moving a later test forward would treat a marked text as
// one to insert.
void FunctionSelectViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                    const Ref<NSIndexPath>& indexPath) {
  const NSInteger row = indexPath->row();
  // Row 0 sends "@k1" and row 4 sends "@k5", which relies on the list holding every slot in order.
  if (isUserDefinedConstantSelectViewController_) {
    // The constant's own token text, whatever the user named it.
    pickText("@k" + std::to_string(row + 1));
    return;
  }
  if (isAngleRow(row)) return pushAnglePickerForRow(tableView, row);
  const auto content = contentAtRow(row);
  if (auto text = cast<NSString>(content)) {
    const std::string written = text->string();
    // A text with both marks counts as inert.
    if (contains(written, kInertMark)) return;
    // The 2 is the length of the mark: in "Tables||X" it stands at 6, so the class name starts at
    // 8.
    if (contains(written, kScreenMark)) return pushScreenNamed(written.substr(written.find(kScreenMark) + 2));
    // Sends the text as written in the file, not the display form shown in the row.
    return pickText(written);
  }
  if (auto nested = cast<NSDictionary>(content)) {
    // The dictionary is first tried as the description of an object to create, with this screen as
    // its parent. When that yields nothing, it is taken as a catalogue written in place, provided
    // the entry has a "rowTitle".
    if (auto made = NSDictionary_QVObjectCreationAdditions::qvNewObjectWithParent(nested, self<NSObject>())) {
      auto screen = cast<UIViewController>(made);
      // An object that is not a screen is reported, and pushScreen() then ignores the null.
      checkCondition(screen);
      return pushScreen(screen);
    }
    if (stringFor(entryAtRow(row), "rowTitle")) {
      pushScreen(
          alloc<FunctionSelectViewController>()->initWithDictionaryAvailableVariablesLocalMetRequirementsFsvcDelegate(
              nested, availableVariables_, localMetRequirements_, fsvcDelegate()));
    }
  }
}

// The delegate gets the text before the pop, while this catalogue is still on the stack. A
// delegate that cannot receive text is reported, yet the pop to it still takes place.
void FunctionSelectViewController::pickText(const std::string& text) {
  auto delegate = fsvcDelegate();
  auto* receiver = dynamic_cast<FunctionSelectViewControllerDelegate*>(delegate.get());
  if (checkCondition(receiver != nullptr)) receiver->functionSelectedWithText(text);
  // A screen that is not on the stack is not popped to: the catalogue then stays.
  if (auto navigation = navigationController(); navigation && delegate)
    navigation->popToViewControllerAnimated(delegate, true);
}

void FunctionSelectViewController::pushScreenNamed(const std::string& className) {
  // Only classes the factory allows, and only screens.
  Class screenClass = NSClassFromString(className);
  // The class name comes from the text of an entry, so it is checked before anything is
  // instantiated; a name that fails is reported and the catalogue stays.
  if (!QVCreatableClasses::isRegistered(className) || !screenClass ||
      !screenClass->isSubclassOfClassNamed("UIViewController")) {
    reportErrorCondition();
    return;
  }
  auto made = cast<UIViewController>(screenClass->newInstance());
  pushScreen(made ? made->initByName() : nullptr);
}

// Ignores a null screen, which callers rely on when a cast or an initialiser has failed.
void FunctionSelectViewController::pushScreen(const Ref<UIViewController>& screen) {
  auto navigation = navigationController();
  if (screen && navigation) navigation->pushViewControllerAnimated(screen, true);
}

void FunctionSelectViewController::tableViewAccessoryButtonTappedForRowWithIndexPath(
    const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) {
  // Info goes before editing, so a row that has it opens the formula screen even in a list of
  // constants. The entries built from the user's constants carry no info and go on to the editor.
  if (auto info = stringFor(entryAtRow(indexPath->row()), "info")) {
    pushScreen(alloc<FormulaViewController>()->initWithPartNames(*info));
    return;
  }
  if (isUserDefinedConstantSelectViewController_)
    tableViewPushUserDefinedConstantViewControllerForRowAtIndexPath(tableView, indexPath);
}

// --- Settings and user constants ---

Ref<NSArray> FunctionSelectViewController::angleModeNames() {
  // The cell and the picker both take their names from here, which keeps the order of the choices
  // the same in both.
  return NSArray::arrayWithObjects({NSString::stringWithString("Radians"), NSString::stringWithString("Degrees")});
}

Ref<UITableViewCell> FunctionSelectViewController::angleCellForRow(NSInteger) {
  return alloc<QVListPickSettingsCell>()->initWithNameTargetKeyList(kAngleContent, Model::m(), kAngleModeKey,
                                                                    angleModeNames());
}

void FunctionSelectViewController::pushAnglePickerForRow(const Ref<UITableView>&, NSInteger) {
  // Coming back, viewWillAppear reloads the table, so the row shows the mode just picked.
  pushScreen(alloc<QVListPickViewController>()->initWithTitleListTargetKey(kAngleContent, angleModeNames(), Model::m(),
                                                                           kAngleModeKey));
}

// Opens the calculator screen on the constant at this row. The "Cancel" button is set on this
// screen's own navigation item, because a pushed screen shows the back button defined by the
// screen below it.
void FunctionSelectViewController::tableViewPushUserDefinedConstantViewControllerForRowAtIndexPath(
    const Ref<UITableView>&, const Ref<NSIndexPath>& indexPath) {
  const auto row = static_cast<int32_t>(indexPath->row());
  auto tokens = Model::m()->constants()->expressionTokenArray(row);
  // Without a token array there is nothing to edit, so the fault is reported and no screen is
  // pushed.
  if (!checkCondition(tokens != nullptr)) return;
  // Leaving the editing screen without "=" keeps the constant as it was.
  navigationItem()->setBackBarButtonItem(alloc<UIBarButtonItem>()->initWithTitleStyleTargetAction(
      "Cancel", UIBarButtonItemStyleBordered, nullptr, nullptr));
  auto editor = alloc<CalculatorViewController>()->initForEntering(kConstantEnteringMode);
  // Tells the editor which constant it is working on; the index counts from 0, so row 0 is the
  // constant picked as "@k1".
  editor->setEnteringIndex(row);
  editor->createTitleTextField();
  // The editor works on its own copy of the array, so adding or removing tokens there leaves the
  // stored array alone.
  editor->setDisplayModel(
      alloc<ExpressionWithTokenArray>()->initWithTokenArray(NSMutableArray::arrayWithArray(tokens)));
  pushScreen(editor);
}
