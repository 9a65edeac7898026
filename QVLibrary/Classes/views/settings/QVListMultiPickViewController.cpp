/*
 * Shows one switch row for each item of a list, with every row bound to the same target and key
 * and to its own index. The initializer stores the list, target and key, and the table then asks
 * for the row count and for cells, which are built from that state on request. Changes are made by
 * the rows, so this screen writes nothing to the target itself.
 */
#include "QVLibrary/Classes/views/settings/QVListMultiPickViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"
#include "QVLibrary/Classes/views/settings/QVIndexSetSwitchSettingsCell.h"
#include "QVLibrary/Classes/views/settings/QVSettingsValues.h"

NS_REGISTER_CLASS(QVListMultiPickViewController);

Ref<QVListMultiPickViewController> QVListMultiPickViewController::initWithTitleListTargetKeyAddMeToReturnValue(
    const std::string& title, const Ref<NSArray>& list, const Ref<NSObject>& target, const std::string& key,
    int addMeToReturnValue) {
  if (!super::init()) return nullptr;
  valueList_ = list ? list : NSArray::array();
  targetObject_ = target;
  targetKey_ = key;
  addMeToReturnValue_ = addMeToReturnValue;
  setTitle(title);
  return self<QVListMultiPickViewController>();
}

void QVListMultiPickViewController::viewWillAppear(bool animated) {
  UITableViewController::viewWillAppear(animated);
  auto table = tableView();
  // Cells are made anew on each request, so a reload lets every switch start from the index set as
  // it stands now, for example after a further page changed it.
  if (table) table->reloadData();
  UITableView_QVAdditions::qvZeroSeparatorInset(table);
}

NSInteger QVListMultiPickViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  // A page made with a plain init has no list yet: it shows no rows.
  return valueList_ ? static_cast<NSInteger>(valueList_->count()) : 0;
}

Ref<UITableViewCell> QVListMultiPickViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                                   const Ref<NSIndexPath>& indexPath) {
  const auto row = static_cast<NSUInteger>(indexPath->row());
  // A negative row cast to unsigned becomes huge, so the one comparison rejects it as well as a
  // row past the end; either gives a null item.
  auto item = valueList_ && row < valueList_->count() ? valueList_->objectAtIndex(row) : nullptr;
  return alloc<QVIndexSetSwitchSettingsCell>()->initWithNameTargetKeyIndexCanEmptyIndexSet(
      QVSettingsValues::itemText(item, "content"), targetObject(), targetKey_, row, false);
}
