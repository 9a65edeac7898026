/*
 * Compares each incoming frame or scroll offset with the current one and calls UITableView's own
 * setter only on a difference, so that a repeated value has no effect on the table.
 */
#include "Classes/calculator/screen/DisplayHistoryTableView.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/UITableView_QVAdditions.h"

NS_REGISTER_CLASS(DisplayHistoryTableView);

Ref<DisplayHistoryTableView> DisplayHistoryTableView::initWithFrameStyle(CGRect frame, UITableViewStyle style) {
  if (!super::initWithFrameStyle(frame, style)) return nullptr;
  setAccessibilityLabel("history");
  UITableView_QVAdditions::qvZeroSeparatorInset(self<UITableView>());
  return self<DisplayHistoryTableView>();
}

void DisplayHistoryTableView::setContentOffset(CGPoint offset) {
  if (offset != contentOffset()) UITableView::setContentOffset(offset);
}

void DisplayHistoryTableView::setContentOffsetAnimated(CGPoint offset, bool animated) {
  if (offset != contentOffset()) UITableView::setContentOffsetAnimated(offset, animated);
}

// The base setter is named in full because a plain setFrame here would call this override again.
void DisplayHistoryTableView::setFrame(CGRect frame) {
  if (!CGRectEqualToRect(frame, this->frame())) UITableView::setFrame(frame);
}
