#pragma once
// The manager of the calculator's history table: one row per entry of the model's history (after
// any tip rows), each set up from its entry, rows as high as the keyboard geometry wants.

#include "Classes/calculator/screen/CalculatorTableViewManager.h"

class DisplayHistoryTableViewManager : public CalculatorTableViewManager {
  NS_CLASS(DisplayHistoryTableViewManager, CalculatorTableViewManager)
 public:
  // One tip row while the model wants the settings tip shown (it never does).
  NSInteger nTipCells() const override;
  // 64, 84, 64, 59 and 40 points for the geometries 0 to 4; 0 for any other.
  static CGFloat rowHeightForGeometry(int geometry);
  CGFloat rowHeight() const;

  Ref<UITableView> makeTableOfClass() override;
  // Black, rows of rowHeight, nothing selectable.
  Ref<UITableView> createTableView() override;
  // The row height of the current geometry (after a rotation or a font change).
  void qvReloadTableView() override;

  NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) override;
  Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                      const Ref<NSIndexPath>& indexPath) override;
  void tableViewWillDisplayCellForRowAtIndexPath(const Ref<UITableView>& tableView, const Ref<UITableViewCell>& cell,
                                                 const Ref<NSIndexPath>& indexPath) override;
  bool tableViewShouldHighlightRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) override {
    return false;
  }
  Ref<NSIndexPath> tableViewWillSelectRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) override {
    return nullptr;
  }
};
