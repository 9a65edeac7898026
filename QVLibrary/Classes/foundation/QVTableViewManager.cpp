/*
 * Serves a table as its data source and delegate, and passes font access through to a style sheet.
 * init makes the sheet and createTableView makes and wires the table, each through a method that
 * subclasses can override. Until a table is made or set, reloading and scrolling do nothing. The
 * separator inset is zeroed in the two layout methods, not at creation.
 */
#include "QVLibrary/Classes/foundation/QVTableViewManager.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/QVTableViewCell.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"

NS_REGISTER_CLASS(QVTableViewManager);

Ref<QVTableViewManager> QVTableViewManager::init() {
  if (!super::init()) return nullptr;
  stylesheet_ = createStyleSheet();
  return self<QVTableViewManager>();
}

Ref<QVStyleSheet> QVTableViewManager::createStyleSheet() { return alloc<QVStyleSheet>()->init(); }

Ref<UITableView> QVTableViewManager::makeTableOfClass() { return alloc<UITableView>()->initWithFrame(CGRectZero); }

Ref<UITableView> QVTableViewManager::createTableView() {
  // Each call makes a new table and replaces the stored one; setTableView, by contrast, stores a
  // table without wiring its data source and delegate.
  tableView_ = makeTableOfClass();
  tableView_->setDataSource(self<QVTableViewManager>());
  tableView_->setTableDelegate(self<QVTableViewManager>());
  return tableView_;
}

Ref<UIFont> QVTableViewManager::font() const { return stylesheet_ ? stylesheet_->font() : nullptr; }

void QVTableViewManager::setFont(const Ref<UIFont>& font) {
  if (stylesheet_) stylesheet_->setFont(font);
}

Ref<UITableViewCell> QVTableViewManager::tableViewCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                        const Ref<NSIndexPath>&) {
  reportErrorCondition();
  return alloc<QVTableViewCell>()->initWithReuseIdentifier("");
}

void QVTableViewManager::qvReloadTableView() {
  if (tableView_) tableView_->reloadData();
}

void QVTableViewManager::tableViewQvScrollToEndAnimated(const Ref<UITableView>& tableView, bool animated) {
  if (!tableView) return;
  NSInteger sections = tableView->numberOfSections();
  if (sections < 1) return;
  // Indexes count from 0, so 3 sections with 5 rows in the last give row 4 of section 2. An empty
  // last section means no scroll, even when earlier sections have rows.
  NSInteger rows = tableView->numberOfRowsInSection(sections - 1);
  if (rows < 1) return;
  tableView->scrollToRowAtIndexPathAtScrollPositionAnimated(
      NSIndexPath::indexPathForRowInSection(rows - 1, sections - 1), UITableViewScrollPositionBottom, animated);
}

void QVTableViewManager::qvViewDidLayoutSubviews() { UITableView_QVAdditions::qvZeroSeparatorInset(tableView_); }

void QVTableViewManager::qvViewWillLayoutSubviews() { UITableView_QVAdditions::qvZeroSeparatorInset(tableView_); }
