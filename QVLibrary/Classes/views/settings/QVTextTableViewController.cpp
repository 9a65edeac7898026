/*
 * Serves a one-row table from text_, the one piece of state its methods share. The cell is built
 * anew at each request, and the height is found by building another through the same method, so
 * the text measured is the text shown. Since setText only stores the string, a table already on
 * screen keeps its old row until it reloads.
 */
#include "QVLibrary/Classes/views/settings/QVTextTableViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/views/settings/QVTextSettingsCell.h"

NS_REGISTER_CLASS(QVTextTableViewController);

namespace {
// The height of a row that is not a text cell.
constexpr CGFloat kPlainRowHeight = 50;
}  // namespace

Ref<QVTextTableViewController> QVTextTableViewController::init() {
  if (!super::init()) return nullptr;
  return self<QVTextTableViewController>();
}

void QVTextTableViewController::viewDidLoad() {
  UITableViewController::viewDidLoad();
  if (auto table = tableView()) table->setTableFooterView(alloc<UIView>()->initWithFrame(CGRectZero));
}

NSInteger QVTextTableViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) { return 1; }

Ref<UITableViewCell> QVTextTableViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                               const Ref<NSIndexPath>&) {
  auto cell = alloc<QVTextSettingsCell>()->initWithText(text_);
  cell->setSelectionStyle(UITableViewCellSelectionStyleNone);
  return cell;
}

CGFloat QVTextTableViewController::tableViewHeightForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                    const Ref<NSIndexPath>& indexPath) {
  // The cast gives null if an override supplies another kind of cell; that case, or a null table
  // with no width to measure against, takes the plain height.
  auto cell = cast<QVTextSettingsCell>(tableViewCellForRowAtIndexPath(tableView, indexPath));
  return cell && tableView ? cell->desiredHeightForWidth(tableView->bounds().size.width) : kPlainRowHeight;
}
