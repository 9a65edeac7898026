/*
 * Serves a list of strings as table rows and passes the chosen string to a delegate. The row
 * number is the index into the list, so the methods that use it check its range first.
 */
#include "QVLibrary/Classes/foundation/QVDebugMenuViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UILabel.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"

NS_REGISTER_CLASS(QVDebugMenuViewController);

Ref<QVDebugMenuViewController> QVDebugMenuViewController::initWithDebugMenuContentsDelegate(
    std::vector<std::string> items, const Weak<QVDebugMenuViewControllerDelegate>& delegate) {
  if (!initWithNibNameBundleViewEqualToTableView("", nullptr, true)) return nullptr;
  // The members are filled once the base initializer has succeeded; a failure returns null before
  // that.
  items_ = std::move(items);
  delegate_ = delegate;
  return self<QVDebugMenuViewController>();
}

NSInteger QVDebugMenuViewController::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  return static_cast<NSInteger>(items_.size());
}

Ref<UITableViewCell> QVDebugMenuViewController::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                               const Ref<NSIndexPath>& ip) {
  auto cell = alloc<QVTableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "");
  // A row out of range still gets a cell, left without text, because the table expects one back.
  if (ip->row() >= 0 && ip->row() < static_cast<NSInteger>(items_.size()))
    cell->textLabel()->setText(items_[ip->row()]);
  return cell;
}

void QVDebugMenuViewController::tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>& ip) {
  if (ip->row() < 0 || ip->row() >= static_cast<NSInteger>(items_.size())) return;
  // Locking keeps the delegate alive during the call; if it is already gone, the choice is
  // ignored.
  if (auto d = delegate_.lock()) d->debugMenuItemSelected(items_[ip->row()]);
}
