/*
 * Feeds the history table from the model, reading the row count and the entries afresh whenever
 * the table asks and keeping no copy of them. Tip rows come first and history entries follow, so
 * the tip count has to be subtracted from a table row to reach its entry, and the count and the
 * cell methods must agree on that. The row height follows the keyboard geometry and is handed to
 * the table when it is created and again in qvReloadTableView.
 */
#include "Classes/calculator/screen/DisplayHistoryTableViewManager.h"

#include "Classes/calculator/Model.h"
#include "Classes/calculator/screen/DisplayCell.h"
#include "Classes/calculator/screen/DisplayHistoryCell.h"
#include "Classes/calculator/screen/DisplayHistoryTableView.h"
#include "Classes/expression/ExpressionList.h"
#include "Platform/Foundation/NSArray.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/UIColor.h"

NS_REGISTER_CLASS(DisplayHistoryTableViewManager);

namespace {
constexpr const char* kHistoryCellIdentifier = "DisplayHistoryCell";
constexpr const char* kTipCellIdentifier = "DisplayTipCell";

// A missing history or a missing entry array counts as 0 entries, so the table can ask for its
// rows before either exists.
NSInteger historyCount() {
  auto history = Model::m()->history();
  auto entries = history ? history->expressionTokenArrays() : nullptr;
  return entries ? static_cast<NSInteger>(entries->count()) : 0;
}
}  // namespace

NSInteger DisplayHistoryTableViewManager::nTipCells() const { return Model::m()->shouldShowSettingsTip() ? 1 : 0; }

CGFloat DisplayHistoryTableViewManager::rowHeightForGeometry(int geometry) {
  switch (geometry) {
    case 0: return 64;
    case 1: return 84;
    case 2: return 64;
    case 3: return 59;
    case 4: return 40;
    default: return 0;
  }
}

CGFloat DisplayHistoryTableViewManager::rowHeight() const {
  return rowHeightForGeometry(Model::m()->keyboardGeometry());
}

Ref<UITableView> DisplayHistoryTableViewManager::makeTableOfClass() {
  return alloc<DisplayHistoryTableView>()->initWithFrameStyle(CGRectZero, UITableViewStylePlain);
}

Ref<UITableView> DisplayHistoryTableViewManager::createTableView() {
  auto table = CalculatorTableViewManager::createTableView();
  table->setBackgroundColor(UIColor::blackColor());
  table->setRowHeight(rowHeight());
  table->setAllowsSelection(false);
  // Comes after the row height is set, so that the reload already works with it.
  table->reloadData();
  return table;
}

// Renews the height alone and makes no reloadData call itself; without a table it does nothing.
void DisplayHistoryTableViewManager::qvReloadTableView() {
  if (auto table = tableView()) table->setRowHeight(rowHeight());
}

NSInteger DisplayHistoryTableViewManager::tableViewNumberOfRowsInSection(const Ref<UITableView>&, NSInteger) {
  return historyCount() + nTipCells();
}

Ref<UITableViewCell> DisplayHistoryTableViewManager::tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                                                    const Ref<NSIndexPath>& indexPath) {
  NSInteger row = indexPath->row();
  // With one tip, row 0 is the tip and row 1 shows entry 0; without tips, row 0 shows entry 0.
  if (row < nTipCells()) {
    auto cell = tableView->dequeueReusableCellWithIdentifier(kTipCellIdentifier);
    if (!cell)
      cell = alloc<DisplayTipCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, kTipCellIdentifier);
    return cell;
  }
  auto cell = cast<DisplayHistoryCell>(tableView->dequeueReusableCellWithIdentifier(kHistoryCellIdentifier));
  if (!cell)
    cell =
        alloc<DisplayHistoryCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, kHistoryCellIdentifier);
  // A reused cell still carries the entry of its former row, so the setup runs for new and reused
  // cells alike. It relies on historyCount: a row beyond the tips is only announced when the
  // history has an entry for it.
  cell->setupWithEWTA(Model::m()->history()->expressionWithTokenArrayAtIndex(row - nTipCells()));
  return cell;
}

void DisplayHistoryTableViewManager::tableViewWillDisplayCellForRowAtIndexPath(const Ref<UITableView>&,
                                                                               const Ref<UITableViewCell>& cell,
                                                                               const Ref<NSIndexPath>&) {
  // The content view lies over the cell's own background, so both are coloured.
  cell->setBackgroundColor(UIColor::blackColor());
  cell->contentView()->setBackgroundColor(UIColor::blackColor());
}
