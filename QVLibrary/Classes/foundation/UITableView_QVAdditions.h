#pragma once
// Tables and their cells: separators from edge to edge, moving a table's top while its rows stay
// where they are on screen, and the table or controller above a cell.

#include "Platform/UIKit/UITableView.h"
#include "Platform/UIKit/UITableViewController.h"

namespace UITableView_QVAdditions {
void qvZeroSeparatorInset(const Ref<UITableView>& table);
// The offset becomes (0, y + dy).
void qvAdjustYOffset(const Ref<UITableView>& table, CGFloat dy);
// The top moves by dy and the bottom edge stays.
void qvAdjustTop(const Ref<UITableView>& table, CGFloat dy);
// Both, as one animation; nothing when dy or the time is 0.
void qvAdjustTopWithDYAnimationTime(const Ref<UITableView>& table, CGFloat dy, double seconds);
}  // namespace UITableView_QVAdditions

namespace UITableViewCell_QVAdditions {
UITableViewCellAccessoryType qvOSSpecificicDetailDisclosure();
Ref<UITableView> qvTableView(const Ref<UITableViewCell>& cell);
// The cell's table's delegate when it is a table view controller.
Ref<UITableViewController> tableViewController(const Ref<UITableViewCell>& cell);
}  // namespace UITableViewCell_QVAdditions
