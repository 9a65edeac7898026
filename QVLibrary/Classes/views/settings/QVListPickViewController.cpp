/*
 * Lists the items, marks the one the target's value stands for, and writes a new value when
 * another row is tapped. Table rows and item indexes differ by the number of rows placed before
 * the items, which is zero here and one in the subclass; item indexes and stored values differ by
 * the offset. Each table callback first turns the row into an item index, and the two value
 * methods handle the offset. A pick writes, then notifies, then goes back.
 */
#include "QVLibrary/Classes/views/settings/QVListPickViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNumber.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UINavigationController.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/views/settings/QVSettingsValues.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"

NS_REGISTER_CLASS(QVListPickViewController);
NS_REGISTER_CLASS(QVListPickViewControllerWithSubtable);

namespace {
// Cells with and without a hint are recycled apart, because they are made in different styles and
// only the subtitle style has the second line.
constexpr const char* kHintIdentifier = "HintLPCell";
constexpr const char* kPlainIdentifier = "VanillaLPCell";
}  // namespace

Ref<QVListPickViewController> QVListPickViewController::initWithTitleListTargetKeyAddMeToReturnValue(
    const std::string& title, const Ref<NSArray>& list, const Ref<NSObject>& target, const std::string& key,
    int addMeToReturnValue) {
  if (!super::init()) return nullptr;
  valueList_ = list ? list : NSArray::array();
  targetObject_ = target;
  targetKey_ = key;
  addMeToReturnValue_ = addMeToReturnValue;
  setTitle(title);
  return self<QVListPickViewController>();
}

// The inverse of rowForValue for rows in the list: with offset 1, row 2 is stored as 3, and 3
// leads back to row 2.
Ref<NSNumber> QVListPickViewController::valueForRow(NSInteger row) const {
  return NSNumber::numberWithLongLong(static_cast<long long>(row) + addMeToReturnValue_);
}

NSInteger QVListPickViewController::rowForValue(const Ref<NSObject>& value) const {
  const NSInteger row = static_cast<NSInteger>(QVSettingsValues::intValue(value)) - addMeToReturnValue_;
  const auto count = static_cast<NSInteger>(valueList_->count());
  // Only the upper end is clamped. With four items and offset 1, a stored 9 gives 8 and so row 3,
  // while a stored 0 stays at -1, which equals no item's index.
  return row < count ? row : count - 1;
}

void QVListPickViewController::valueChanged() {
  if (changeBlock_) {
    // The call goes through a copy, so the running function stays alive even if the block replaces
    // or clears changeBlock_.
    auto block = changeBlock_;
    block();
  }
}

void QVListPickViewController::viewWillAppear(bool animated) {
  UITableViewController::viewWillAppear(animated);
  auto table = tableView();
  UITableView_QVAdditions::qvZeroSeparatorInset(table);
  // The checkmark is worked out while cells are made, so a reload is what moves it when the value
  // changed while the screen was away.
  if (table) table->reloadData();
}

NSInteger QVListPickViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  return static_cast<NSInteger>(valueList_->count()) + numberOfRowsBeforeItems();
}

Ref<UITableViewCell> QVListPickViewController::cellForItemAtIndex(const Ref<UITableView>& tableView, NSInteger item,
                                                                  bool checked) {
  // An index outside the list gives a null entry instead of reaching objectAtIndex.
  auto entry = item >= 0 && item < static_cast<NSInteger>(valueList_->count())
                   ? valueList_->objectAtIndex(static_cast<NSUInteger>(item))
                   : nullptr;
  const std::string hint = QVSettingsValues::itemString(entry, "hint");
  const bool hinted = !hint.empty();
  const std::string identifier = hinted ? kHintIdentifier : kPlainIdentifier;
  auto cell = tableView ? tableView->dequeueReusableCellWithIdentifier(identifier) : nullptr;
  if (!cell)
    cell = alloc<QVTableViewCell>()->initWithStyleReuseIdentifier(
        hinted ? UITableViewCellStyleSubtitle : UITableViewCellStyleDefault, identifier);
  // Text, font and accessory are set on recycled cells too, since those still carry the content
  // and checkmark of the row they showed before.
  cell->textLabel()->setText(QVSettingsValues::itemText(entry, "content"));
  cell->textLabel()->setFont(UIFont::systemFontOfSize(kFontSize));
  if (hinted) cell->detailTextLabel()->setText(hint);
  cell->setAccessoryType(checked ? UITableViewCellAccessoryCheckmark : UITableViewCellAccessoryNone);
  return cell;
}

Ref<UITableViewCell> QVListPickViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                              const Ref<NSIndexPath>& indexPath) {
  // With one row before the items, table row 3 is item 2.
  const NSInteger item = indexPath->row() - numberOfRowsBeforeItems();
  const NSInteger checked = rowForValue(valueForKey(targetObject(), targetKey_));
  return cellForItemAtIndex(tableView, item, item == checked);
}

void QVListPickViewController::pickItemAtIndex(NSInteger item) {
  // The pop below may release this screen before the pick is done.
  auto keep = self<QVListPickViewController>();
  if (auto target = targetObject()) setValueForKey(target, valueForRow(item), targetKey_);
  // Runs after the write, so a block that reads the target sees the new value, and before the pop,
  // while this screen is still on the navigation stack.
  valueChanged();
  if (auto navigation = navigationController()) navigation->popViewControllerAnimated(true);
}

void QVListPickViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&,
                                                                const Ref<NSIndexPath>& indexPath) {
  pickItemAtIndex(indexPath->row() - numberOfRowsBeforeItems());
}

Ref<UITableViewCell> QVListPickViewControllerWithSubtable::tableViewCellForRowAtIndexPath(
    const Ref<UITableView>& tableView, const Ref<NSIndexPath>& indexPath) {
  // The extra row is made anew and never enters the item cells' reuse queues.
  if (indexPath->row() == 0)
    return alloc<QVSubtableSettingsCell>()->initWithTextSubcontrollerClassName(subtableTitle_, subcontrollerClassName_);
  return QVListPickViewController::tableViewCellForRowAtIndexPath(tableView, indexPath);
}

void QVListPickViewControllerWithSubtable::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                            const Ref<NSIndexPath>& indexPath) {
  // The other rows go to the base class with their index path unchanged; it takes off the extra
  // row itself, so subtracting here would pick the wrong item.
  if (indexPath->row() != 0) {
    QVListPickViewController::tableViewDidSelectRowAtIndexPath(tableView, indexPath);
    return;
  }
  auto keep = self<QVListPickViewControllerWithSubtable>();
  // The cell itself opens the further screen. The table may have no cell for the row, or one of
  // another class, and then the tap does nothing.
  if (auto cell = cast<QVSubtableSettingsCell>(tableView->cellForRowAtIndexPath(indexPath)))
    cell->cellSelectedWithController(keep);
}
