/*
 * Defines the table's two callback interfaces, its public calls and the state behind them. A data
 * source must supply row counts and cells; the other callbacks have defaults. Positions are cached
 * in sections_ while geometryValid_ holds, cells in view live in visible_, and cells waiting for
 * reuse in reusePool_. The table cannot notice that the source's rows have changed, so its owner
 * has to call one of the reloading methods. Source and delegate are held weakly, and something
 * else must keep them alive.
 */
#pragma once
// A scrolling list of rows in sections. The data source gives counts, cells and header and footer
// titles, which the table shows in header-footer views; the delegate gives heights and hears of
// selections and of headers about to be shown. Only the rows in view have cells:
// cells scrolled away wait, by reuse identifier, to be handed out again.

#include <map>
#include <string>
#include <vector>

#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/UIScrollView.h"
#include "Platform/UIKit/UITableViewCell.h"

// The interfaces below name the table in their parameters before the class itself is defined.
class UITableView;
class UILabel;

// A height the delegate leaves to the table.
inline constexpr CGFloat UITableViewAutomaticDimension = -1;

enum UITableViewStyle : long { UITableViewStylePlain = 0, UITableViewStyleGrouped = 1 };
// None has two meanings: the scroll method moves just far enough to show the row, while the select
// method does not scroll at all.
enum UITableViewScrollPosition : long {
  UITableViewScrollPositionNone = 0,
  UITableViewScrollPositionTop = 1,
  UITableViewScrollPositionMiddle = 2,
  UITableViewScrollPositionBottom = 3,
};
// The reload, insert and delete calls accept these values, but none of them reads the one it is
// given.
enum UITableViewRowAnimation : long {
  UITableViewRowAnimationFade = 0,
  UITableViewRowAnimationRight = 1,
  UITableViewRowAnimationLeft = 2,
  UITableViewRowAnimationTop = 3,
  UITableViewRowAnimationBottom = 4,
  UITableViewRowAnimationNone = 5,
  UITableViewRowAnimationMiddle = 6,
  UITableViewRowAnimationAutomatic = 100,
};

// Counts and titles are asked for all sections at each geometry computation, cells only as their
// rows come into view.
class UITableViewDataSource {
 public:
  virtual ~UITableViewDataSource() = default;
  virtual NSInteger numberOfSectionsInTableView(const Ref<UITableView>&) { return 1; }
  // A negative count is treated as zero.
  virtual NSInteger tableViewNumberOfRowsInSection(const Ref<UITableView>& tableView, NSInteger section) = 0;
  // A cell from the reuse pool may come from another row, so its content has to be set here each
  // time. Null yields a blank row and a message on stderr.
  virtual Ref<UITableViewCell> tableViewCellForRowAtIndexPath(const Ref<UITableView>& tableView,
                                                              const Ref<NSIndexPath>& indexPath) = 0;
  // Empty means no title.
  virtual std::string tableViewTitleForHeaderInSection(const Ref<UITableView>&, NSInteger) { return ""; }
  virtual std::string tableViewTitleForFooterInSection(const Ref<UITableView>&, NSInteger) { return ""; }
};

// Heights are asked for every row at once, in view or not: a table of 1000 rows makes 1000 row
// height calls per recomputation, so these methods should be quick.
class UITableViewDelegate : public UIScrollViewDelegate {
 public:
  // UITableViewAutomaticDimension leaves the height to the table.
  virtual CGFloat tableViewHeightForRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) {
    return UITableViewAutomaticDimension;
  }
  // Zero hides the header along with its view, even when the section has a title. A negative value
  // counts as automatic.
  virtual CGFloat tableViewHeightForHeaderInSection(const Ref<UITableView>&, NSInteger) {
    return UITableViewAutomaticDimension;
  }
  virtual CGFloat tableViewHeightForFooterInSection(const Ref<UITableView>&, NSInteger) {
    return UITableViewAutomaticDimension;
  }
  // A view returned here replaces the title view. The table sets its frame to the full width and
  // the section's header height, so a frame set by the delegate does not last.
  virtual Ref<UIView> tableViewViewForHeaderInSection(const Ref<UITableView>&, NSInteger) { return nullptr; }
  virtual Ref<UIView> tableViewViewForFooterInSection(const Ref<UITableView>&, NSInteger) { return nullptr; }
  // Before a section's header view is shown: the delegate's own, or the header-footer view the table
  // makes for the section's title.
  virtual void tableViewWillDisplayHeaderViewForSection(const Ref<UITableView>&, const Ref<UIView>&, NSInteger) {}
  // Called after the cell has its frame and is in the table, so changes made here come last. Rows
  // that stay in view are not announced again.
  virtual void tableViewWillDisplayCellForRowAtIndexPath(const Ref<UITableView>&, const Ref<UITableViewCell>&,
                                                         const Ref<NSIndexPath>&) {}
  // False also prevents selection, because only a highlighted row can be chosen when the touch
  // ends.
  virtual bool tableViewShouldHighlightRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) { return true; }
  // The row to select instead, or nil for none.
  virtual Ref<NSIndexPath> tableViewWillSelectRowAtIndexPath(const Ref<UITableView>&,
                                                             const Ref<NSIndexPath>& indexPath) {
    return indexPath;
  }
  virtual void tableViewDidSelectRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) {}
  // Sent when a tap moves the selection to another row, before the new row is reported as
  // selected.
  virtual void tableViewDidDeselectRowAtIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) {}
  // Sent in place of the selection callbacks when the tap lands on a cell's detail button.
  virtual void tableViewAccessoryButtonTappedForRowWithIndexPath(const Ref<UITableView>&, const Ref<NSIndexPath>&) {}
};

class UITableView : public UIScrollView {
  NS_CLASS(UITableView, UIScrollView)
 public:
  static constexpr CGFloat defaultRowHeight = 44;

  Ref<UITableView> initWithFrame(CGRect frame) { return initWithFrameStyle(frame, UITableViewStylePlain); }
  Ref<UITableView> initWithFrameStyle(CGRect frame, UITableViewStyle style);

  UITableViewStyle style() const { return style_; }
  Weak<UITableViewDataSource> dataSource() const { return dataSource_; }
  void setDataSource(const Weak<UITableViewDataSource>& dataSource);
  Weak<UITableViewDelegate> tableDelegate() const { return tableDelegate_; }
  // The table's delegate is also its scroll view delegate.
  void setTableDelegate(const Weak<UITableViewDelegate>& delegate);

  CGFloat rowHeight() const { return rowHeight_; }
  void setRowHeight(CGFloat height);
  CGFloat sectionHeaderHeight() const { return sectionHeaderHeight_; }
  void setSectionHeaderHeight(CGFloat h);
  CGFloat sectionFooterHeight() const { return sectionFooterHeight_; }
  void setSectionFooterHeight(CGFloat h);
  Ref<UIView> tableHeaderView() const { return tableHeaderView_; }
  void setTableHeaderView(const Ref<UIView>& view);
  Ref<UIView> tableFooterView() const { return tableFooterView_; }
  void setTableFooterView(const Ref<UIView>& view);
  UITableViewCellSeparatorStyle separatorStyle() const { return separatorStyle_; }
  void setSeparatorStyle(UITableViewCellSeparatorStyle style);
  Ref<UIColor> separatorColor() const { return separatorColor_; }
  void setSeparatorColor(const Ref<UIColor>& color);
  UIEdgeInsets separatorInset() const { return separatorInset_; }
  void setSeparatorInset(UIEdgeInsets inset);
  bool cellLayoutMarginsFollowReadableWidth() const { return followsReadableWidth_; }
  void setCellLayoutMarginsFollowReadableWidth(bool follows) { followsReadableWidth_ = follows; }
  bool allowsSelection() const { return allowsSelection_; }
  // Only touches check this. An existing selection stays, and selecting from code still works.
  void setAllowsSelection(bool allows) { allowsSelection_ = allows; }

  // Asks the data source again; the selected row is no longer selected.
  void reloadData();
  // Rows change: the table reloads (changes are instant here).
  void reloadRowsAtIndexPathsWithRowAnimation(const std::vector<Ref<NSIndexPath>>& paths,
                                              UITableViewRowAnimation animation);
  // The counts are read again during the call, so the data source must already hold the new rows.
  // The same goes for deleting.
  void insertRowsAtIndexPathsWithRowAnimation(const std::vector<Ref<NSIndexPath>>&, UITableViewRowAnimation) {
    reloadData();
  }
  void deleteRowsAtIndexPathsWithRowAnimation(const std::vector<Ref<NSIndexPath>>&, UITableViewRowAnimation) {
    reloadData();
  }
  void reloadSectionsWithRowAnimation(UITableViewRowAnimation) { reloadData(); }
  // Nothing is batched: an insert or delete made before endUpdates reloads at once, and endUpdates
  // reloads once more.
  void beginUpdates() {}
  void endUpdates() { reloadData(); }

  // Null when no cell with this identifier is waiting; the caller then makes one with the same
  // identifier, so that it can be pooled later.
  Ref<UITableViewCell> dequeueReusableCellWithIdentifier(const std::string& identifier);
  NSInteger numberOfSections();
  NSInteger numberOfRowsInSection(NSInteger section);
  // The cell of a row in view, else nil.
  Ref<UITableViewCell> cellForRowAtIndexPath(const Ref<NSIndexPath>& indexPath) const;
  std::vector<Ref<UITableViewCell>> visibleCells() const;
  std::vector<Ref<NSIndexPath>> indexPathsForVisibleRows() const;
  Ref<NSIndexPath> indexPathForCell(const Ref<UITableViewCell>& cell) const;
  Ref<NSIndexPath> indexPathForRowAtPoint(CGPoint point);
  CGRect rectForRowAtIndexPath(const Ref<NSIndexPath>& indexPath);
  CGRect rectForSection(NSInteger section);
  CGRect rectForHeaderInSection(NSInteger section);
  Ref<UIView> headerViewForSection(NSInteger section) const;

  Ref<NSIndexPath> indexPathForSelectedRow() const { return selected_; }
  // Programmatic selection tells the delegate nothing.
  void selectRowAtIndexPathAnimatedScrollPosition(const Ref<NSIndexPath>& indexPath, bool animated,
                                                  UITableViewScrollPosition position);
  void deselectRowAtIndexPathAnimated(const Ref<NSIndexPath>& indexPath, bool animated);
  void scrollToRowAtIndexPathAtScrollPositionAnimated(const Ref<NSIndexPath>& indexPath,
                                                      UITableViewScrollPosition position, bool animated);

  void layoutSubviews() override;
  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void touchesCancelled(const UITouchSet& touches, UIEvent* event) override;

 protected:
  void setUp() override;

 private:
  // Positions are in content coordinates, and rowTops and rowHeights have one entry per row. A
  // section at 100 with a 28 point header, two 44 point rows and a 28 point footer has row tops
  // 128 and 172 and a bottom of 244, footer included.
  struct SectionGeometry {
    CGFloat top = 0;
    CGFloat header = 0;
    std::vector<CGFloat> rowTops;
    std::vector<CGFloat> rowHeights;
    CGFloat footer = 0;
    CGFloat bottom = 0;
    std::string headerTitle, footerTitle;
  };
  struct Key {
    NSInteger section, row;
    // Section decides before row, so row 5 of section 0 comes before row 0 of section 1 and
    // walking visible_ goes down the table.
    bool operator<(const Key& o) const { return section != o.section ? section < o.section : row < o.row; }
  };
  void ensureGeometry();
  void computeGeometry();
  void updateVisibleCells();
  void updateSectionViews();
  Ref<UIView> makeTitleView(const std::string& title, bool header);
  void enqueue(const Ref<UITableViewCell>& cell);
  void configureCell(const Ref<UITableViewCell>& cell, const Ref<NSIndexPath>& indexPath);
  Ref<NSIndexPath> rowAtTouch(const UITouchSet& touches);
  void unhighlight();

  UITableViewStyle style_ = UITableViewStylePlain;
  // Locked again at each use. If the source is gone, the next recomputation gives an empty table.
  Weak<UITableViewDataSource> dataSource_;
  Weak<UITableViewDelegate> tableDelegate_;
  CGFloat rowHeight_ = defaultRowHeight;
  // These defaults serve plain tables; setUp raises both for grouped ones. They apply only where
  // the section has a view and the delegate gives no height.
  CGFloat sectionHeaderHeight_ = 28;
  CGFloat sectionFooterHeight_ = 28;
  Ref<UIView> tableHeaderView_;
  Ref<UIView> tableFooterView_;
  UITableViewCellSeparatorStyle separatorStyle_ = UITableViewCellSeparatorStyleSingleLine;
  Ref<UIColor> separatorColor_;
  UIEdgeInsets separatorInset_{0, 15, 0, 0};
  bool followsReadableWidth_ = true;
  bool allowsSelection_ = true;

  // Cleared by the setters that affect heights, and set again at the start of computeGeometry.
  bool geometryValid_ = false;
  // True while updateVisibleCells runs, which makes a nested call return at once.
  bool reloading_ = false;
  std::vector<SectionGeometry> sections_;
  std::map<Key, Ref<UITableViewCell>> visible_;
  // Cells out of view by reuse identifier. A cell moves between here and visible_ and must not
  // stay in both, or one cell would be handed out for two rows.
  std::map<std::string, std::vector<Ref<UITableViewCell>>> reusePool_;
  // The flag in the key is true for a header and false for a footer.
  std::map<std::pair<NSInteger, bool>, Ref<UIView>> sectionViews_;
  // May name a row that is out of view and has no cell.
  Ref<NSIndexPath> selected_;
  // Set from touch down until the touch ends, is cancelled or the table reloads.
  Ref<NSIndexPath> highlighted_;
};
