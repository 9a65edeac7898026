/*
 * Builds a two-row form over a live value table. Row 0 binds a number field to the table's startX
 * and row 1 to its dx, both through key names. There is no save step here, and the table has to be
 * alive when the rows are built.
 */
#include "Classes/graphing/table/EditStartXAndDxTableViewController.h"

#include "Classes/graphing/table/ValueTableView.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/views/settings/QVDoubleSettingsCell.h"

NS_REGISTER_CLASS(EditStartXAndDxTableViewController);

Ref<EditStartXAndDxTableViewController> EditStartXAndDxTableViewController::initWithTarget(
    const Ref<ValueTableView>& target) {
  if (!super::init()) return nullptr;
  target_ = target;
  return self<EditStartXAndDxTableViewController>();
}

void EditStartXAndDxTableViewController::viewWillAppear(bool animated) {
  super::viewWillAppear(animated);
  // Makes both cells again, so their titles use the variable name set after initWithTarget.
  tableView()->reloadData();
}

Ref<UITableViewCell> EditStartXAndDxTableViewController::tableViewCellForRowAtIndexPath(
    const Ref<UITableView>&, const Ref<NSIndexPath>& indexPath) {
  // A null path becomes row -1, which matches neither field and ends at the placeholder cell.
  NSInteger row = indexPath ? indexPath->row() : -1;
  auto table = target();
  // The key strings here must match the accessors ValueTableView registers.
  if (table && row == 0)
    return alloc<QVDoubleSettingsCell>()->initWithNameTargetKey("Initial " + variableNameString_, table, "startX");
  if (table && row == 1)
    return alloc<QVDoubleSettingsCell>()->initWithNameTargetKey("Delta " + variableNameString_, table, "dx");
  auto cell = alloc<QVTableViewCell>()->initWithReuseIdentifier("");
  cell->textLabel()->setText("Undefined Cell");
  return cell;
}
