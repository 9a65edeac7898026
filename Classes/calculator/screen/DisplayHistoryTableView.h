#pragma once
// The history's table: it takes a frame or a scroll position only when they change, so that the
// many layouts of a key press do not move it.

#include "Platform/UIKit/UITableView.h"

class DisplayHistoryTableView : public UITableView {
  NS_CLASS(DisplayHistoryTableView, UITableView)
 public:
  // Named "history" for accessibility, separators edge to edge.
  Ref<DisplayHistoryTableView> initWithFrameStyle(CGRect frame, UITableViewStyle style);
  void setContentOffset(CGPoint offset) override;
  void setContentOffsetAnimated(CGPoint offset, bool animated) override;
  void setFrame(CGRect frame) override;
};
