/*
 * Adjusts tables and finds the objects around a cell. Version tests guard the properties and
 * accessory types that older systems lack, and the cell functions climb from cell to table to the
 * table's delegate.
 */
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"

#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"
#include "QVLibrary/Classes/foundation/UIView_QVAdditions.h"

namespace UITableView_QVAdditions {

void qvZeroSeparatorInset(const Ref<UITableView>& table) {
  if (!table) return;
  // Each setter exists from the tested system version onwards, so the checks must stay around the
  // calls.
  if (UIDevice_QVAdditions::qvIOS9()) table->setCellLayoutMarginsFollowReadableWidth(false);
  if (UIDevice_QVAdditions::qvIOS7()) table->setSeparatorInset(UIEdgeInsetsZero);
  UIView_QVAdditions::qvZeroLayoutMargins(table);
}

void qvAdjustYOffset(const Ref<UITableView>& table, CGFloat dy) {
  if (table) table->setContentOffset(CGPointMake(0, table->contentOffset().y + dy));
}

void qvAdjustTop(const Ref<UITableView>& table, CGFloat dy) {
  if (!table) return;
  CGRect f = table->frame();
  // The height gives up what the top gains: top 50 and height 400 moved by 20 become 70 and 380,
  // with the bottom still at 450.
  table->setFrame(CGRectMake(f.origin.x, f.origin.y + dy, f.size.width, f.size.height - dy));
}

void qvAdjustTopWithDYAnimationTime(const Ref<UITableView>& table, CGFloat dy, double seconds) {
  if (!table || dy == 0 || seconds == 0) return;
  UIView::animateWithDurationDelayOptions(seconds, 0, 0, [&] {
    // Both changes must use the same dy: a row at content y 100 under a top of 50 shows at 150,
    // and with dy 20 it is at 70 + 100 - 20, again 150.
    qvAdjustYOffset(table, dy);
    qvAdjustTop(table, dy);
  });
}

}  // namespace UITableView_QVAdditions

namespace UITableViewCell_QVAdditions {

UITableViewCellAccessoryType qvOSSpecificicDetailDisclosure() {
  return UIDevice_QVAdditions::qvIOS7() ? UITableViewCellAccessoryDetailButton
                                        : UITableViewCellAccessoryDetailDisclosureButton;
}

Ref<UITableView> qvTableView(const Ref<UITableViewCell>& cell) {
  return UIView_QVAdditions::ancestorOfClass<UITableView>(cell);
}

Ref<UITableViewController> tableViewController(const Ref<UITableViewCell>& cell) {
  auto table = qvTableView(cell);
  if (!table) return nullptr;
  // The table holds its delegate weakly, so it is locked first; a delegate that is gone or of
  // another class gives null.
  auto delegate = table->tableDelegate().lock();
  return std::dynamic_pointer_cast<UITableViewController>(delegate);
}

}  // namespace UITableViewCell_QVAdditions
