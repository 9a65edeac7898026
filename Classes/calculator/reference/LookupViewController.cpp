/*
 * Shows a nested list as a table and opens the next screen when a row is tapped. An object is
 * first turned into a mutable array with its indirect references replaced, then trimmed; the
 * result stays in formulaList_, which is not null even when loading fails. Title, row count,
 * texts, heights and taps all read that one array, with elementForRow shifting the row number past
 * the title at index 0. A tapped nested list goes through formulaListArrayWithObject again, so
 * each level resolves its own references when it is opened.
 */
#include "Classes/calculator/reference/LookupViewController.h"

#include <algorithm>

#include "Classes/calculator/HXRequirementsAdditions.h"
#include "Classes/calculator/reference/FormulaViewController.h"
#include "Classes/calculator/reference/LookupCell.h"
#include "Classes/calculator/reference/ReferenceEntryText.h"
#include "Platform/Foundation/NSBundle.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSPropertyListSerialization.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/layout/NSDictionary_QVObjectCreationAdditions.h"
#include "QVLibrary/Classes/layout/views/QVLabel.h"

NS_REGISTER_CLASS(LookupViewController);

namespace {
constexpr const char* kCellIdentifier = "Cell";
}  // namespace

Ref<LookupViewController> LookupViewController::initWithObject(const Ref<NSObject>& object) {
  return initWithMutableArray(formulaListArrayWithObject(object));
}

// Indirect references are not replaced here, so a list should have been through
// formulaListArrayWithObject first, as it has in both calls in this class. A null array gives an
// empty list, and so does a trim that returns no mutable array.
Ref<LookupViewController> LookupViewController::initWithMutableArray(const Ref<NSArray>& array) {
  Ref<NSMutableArray> list = cast<NSMutableArray>(array);
  if (!list) list = array ? NSMutableArray::arrayWithArray(array) : NSMutableArray::array();
  if (!super::initWithStyle(UITableViewStylePlain)) return nullptr;
  auto trimmed = cast<NSMutableArray>(HXRequirementsAdditions::trimmedObjectWithMetSetUnwrapDictionaries(
      list, HXRequirementsProtocolHelper::genericMetRequirements(), false));
  formulaList_ = trimmed ? trimmed : NSMutableArray::array();
  return self<LookupViewController>();
}

// A mutable array is used as the same object, so the replacement at the end writes into the
// caller's array; an immutable one is copied first. The same holds for a dictionary's content.
Ref<NSMutableArray> LookupViewController::formulaListArrayWithObject(const Ref<NSObject>& object) {
  Ref<NSMutableArray> list;
  if (auto name = cast<NSString>(object)) {
    list = formulaListWithName(name->string());
  } else if (auto array = cast<NSArray>(object)) {
    list = cast<NSMutableArray>(array);
    if (!list) list = NSMutableArray::arrayWithArray(array);
  } else if (auto dictionary = cast<NSDictionary>(object)) {
    auto content = dictionary->objectForKey<NSArray>("content");
    if (content && HXRequirementsAdditions::meetsRequirements(dictionary)) {
      list = cast<NSMutableArray>(content);
      if (!list) list = NSMutableArray::arrayWithArray(content);
    }
  }
  if (list) replaceIndirectReferencesInArray(list);
  return list;
}

Ref<NSMutableArray> LookupViewController::formulaListWithName(const std::string& name) {
  const std::string path = NSBundle::mainBundle()->pathForResourceOfType(name, "plist");
  auto list =
      path.empty() ? nullptr : cast<NSMutableArray>(NSPropertyListSerialization::propertyListWithContentsOfFile(path));
  // A failed load is reported here and still returned as null; initWithObject turns that into an
  // empty table.
  checkCondition(list);
  return list;
}

void LookupViewController::replaceIndirectReferencesInArray(const Ref<NSMutableArray>& array) {
  if (!array) return;
  // Only strings directly in this array are looked at; nested lists keep theirs until they are
  // opened. Each replacement takes the same index, so the count stays fixed during the loop, and a
  // reference that yields no replacement stays as written.
  for (NSUInteger i = 0; i < array->count(); ++i) {
    auto text = cast<NSString>(array->objectAtIndex(i));
    if (!text || !text->hasSuffix(".indirect")) continue;
    if (auto replaced = HXIndirectReferences::stringByReplacingIndirectReferences(text))
      array->replaceObjectAtIndexWithObject(i, replaced);
  }
}

std::string LookupViewController::listTitle() const {
  auto title = formulaList_->count() > 0 ? cast<NSString>(formulaList_->objectAtIndex(0)) : nullptr;
  return title ? title->string() : "";
}

Ref<NSObject> LookupViewController::elementForRow(const Ref<NSIndexPath>& indexPath) const {
  // Row 0 is element 1. With four elements, rows 0 to 2 map to elements 1 to 3 and row 3 gives
  // null. A null index path becomes 0, the title's place, and is refused by the same range check.
  const NSInteger index = indexPath ? indexPath->row() + 1 : 0;
  if (index < 1 || index >= static_cast<NSInteger>(formulaList_->count())) return nullptr;
  return formulaList_->objectAtIndex(static_cast<NSUInteger>(index));
}

// A rowTitle wins over the content. Failing that, an entry string is reduced to its title, and a
// nested array is named by its own first element when that is a string. Anything else gives an
// empty text.
std::string LookupViewController::textForRowAtIndexPath(const Ref<NSIndexPath>& indexPath) const {
  Ref<NSObject> element = elementForRow(indexPath);
  if (auto dictionary = cast<NSDictionary>(element)) {
    if (auto title = dictionary->objectForKey<NSString>("rowTitle")) return title->string();
    element = dictionary->objectForKey("content");
  }
  if (auto text = cast<NSString>(element)) return ReferenceEntryText::titleOfEntry(text->string());
  if (auto array = cast<NSArray>(element)) {
    auto first = array->count() > 0 ? cast<NSString>(array->objectAtIndex(0)) : nullptr;
    return first ? first->string() : "";
  }
  return "";
}

std::string LookupViewController::hintForRowAtIndexPath(const Ref<NSIndexPath>& indexPath) const {
  auto dictionary = cast<NSDictionary>(elementForRow(indexPath));
  auto hint = dictionary ? dictionary->objectForKey<NSString>("hint") : nullptr;
  return hint ? hint->string() : "";
}

// Used for the title label and for the row height, so both work with the same size; change it here
// and not at one of the two uses.
Ref<UIFont> LookupViewController::cellFont() { return UIFont::systemFontOfSize(17); }
Ref<UIFont> LookupViewController::hintFont() { return UIFont::systemFontOfSize(13); }

void LookupViewController::viewDidLoad() {
  UITableViewController::viewDidLoad();
  setTitle(listTitle());
  UITableView_QVAdditions::qvZeroSeparatorInset(tableView());
}

void LookupViewController::viewWillAppear(bool animated) {
  UITableViewController::viewWillAppear(animated);
  // The bar is shown again on each appearance, without animation, in case another screen of the
  // same navigation controller hid it.
  if (auto navigation = navigationController()) navigation->setNavigationBarHiddenAnimated(false, false);
}

void LookupViewController::viewWillLayoutSubviews() {
  UITableViewController::viewWillLayoutSubviews();
  if (auto table = tableView()) table->setLayoutMargins(UIEdgeInsetsZero);
}

NSInteger LookupViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  // The title is not a row. The count is made signed before 1 is taken off, because 0 - 1 would
  // wrap round in unsigned arithmetic; an empty list gives -1, raised to 0.
  return std::max<NSInteger>(0, static_cast<NSInteger>(formulaList_->count()) - 1);
}

Ref<UITableViewCell> LookupViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                          const Ref<NSIndexPath>& indexPath) {
  auto cell = cast<LookupCell>(tableView->dequeueReusableCellWithIdentifier(kCellIdentifier));
  if (!cell) cell = alloc<LookupCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, kCellIdentifier);
  // A reused cell still holds another row's texts, so title and hint are both set on each call; a
  // row without a hint gets an empty one, which clears the old.
  cell->titleLabel()->setText(textForRowAtIndexPath(indexPath));
  cell->titleLabel()->setFont(cellFont());
  cell->setAccessoryType(UITableViewCellAccessoryDisclosureIndicator);
  cell->setHint(hintForRowAtIndexPath(indexPath));
  return cell;
}

CGFloat LookupViewController::tableViewHeightForRowAtIndexPath(const Ref<UITableView>&,
                                                               const Ref<NSIndexPath>& indexPath) {
  // The width is the main screen's; neither the table nor a cell is asked.
  const CGFloat width = UIApplication_QVAdditions::qvMainScreenSize(UIApplication::sharedApplication()).width;
  return LookupCell::rowHeightWithTextHintWidthFontHintFont(
      textForRowAtIndexPath(indexPath), hintForRowAtIndexPath(indexPath), width, cellFont(), hintFont());
}

void LookupViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                            const Ref<NSIndexPath>& indexPath) {
  auto navigation = navigationController();
  Ref<NSObject> element = elementForRow(indexPath);
  // The object factory gets the first try at a dictionary. If it makes something, the tap ends
  // here, even when that is not a screen; if it makes nothing, the dictionary's content is opened
  // as if it were the row itself.
  if (auto dictionary = cast<NSDictionary>(element)) {
    if (auto made = NSDictionary_QVObjectCreationAdditions::qvNewObjectWithParent(dictionary, self<NSObject>())) {
      // Only a screen can be shown; anything else the factory makes is a fault of the list.
      auto screen = cast<UIViewController>(made);
      checkCondition(screen);
      if (screen && navigation) navigation->pushViewControllerAnimated(screen, true);
      return;
    }
    element = dictionary->objectForKey("content");
  }
  Ref<UIViewController> next;
  // The formula screen gets the whole entry, not just the title shown in the row.
  if (auto text = cast<NSString>(element)) {
    next = alloc<FormulaViewController>()->initWithPartNames(text->string());
  } else if (auto list = formulaListArrayWithObject(element)) {
    next = alloc<LookupViewController>()->initWithMutableArray(list);
  }  // an element that gives no list opens nothing
  if (next && navigation) navigation->pushViewControllerAnimated(next, true);
}
