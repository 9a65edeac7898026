/*
 * Turns the data source's counts and the delegate's heights into a list of row positions, then
 * keeps cells only for the rows that cross the visible bounds. Setters that affect heights clear
 * geometryValid_ and ask for layout; the next layout pass or geometry query recomputes all
 * positions in computeGeometry, and updateVisibleCells then recycles and requests cells. A touch
 * highlights a row when it goes down and selects it when it comes up over the same row. Cells and
 * selection are tied to section and row numbers, so reloadData drops both before it asks the
 * source again.
 */
#include "Platform/UIKit/UITableView.h"

#include <algorithm>
#include <cstdio>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"
#include "Platform/UIKit/UIFont.h"
#include "Platform/UIKit/UILabel.h"
#include "Platform/UIKit/UITableViewHeaderFooterView.h"
#include "Platform/UIKit/UITouch.h"

NS_REGISTER_CLASS(UITableView);

namespace {
// A grouped table leaves this much room around sections without titles.
constexpr CGFloat kGroupedGap = 18;
}  // namespace

Ref<UITableView> UITableView::initWithFrameStyle(CGRect frame, UITableViewStyle style) {
  // setUp reads style_ for the background and the section heights, so the style has to be in place
  // before the base initializer gets a chance to call it.
  style_ = style;
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UITableView>();
}

void UITableView::setUp() {
  UIScrollView::setUp();
  setAlwaysBounceVertical(true);
  setBackgroundColor(style_ == UITableViewStyleGrouped ? UIColor::groupTableViewBackgroundColor()
                                                       : UIColor::whiteColor());
  // A grouped table starts with 38 points for titled headers and footers instead of the 28 in the
  // field initializers. The height setters can still replace either one afterwards.
  if (style_ == UITableViewStyleGrouped) sectionHeaderHeight_ = sectionFooterHeight_ = 38;
}

void UITableView::setDataSource(const Weak<UITableViewDataSource>& dataSource) {
  dataSource_ = dataSource;
  // The geometry is only marked stale here, so several setters in a row lead to a single
  // recomputation. Cells already in view stay with their rows until these scroll away or
  // reloadData runs.
  geometryValid_ = false;
  setNeedsLayout();
}

void UITableView::setTableDelegate(const Weak<UITableViewDelegate>& delegate) {
  tableDelegate_ = delegate;
  setDelegate(delegate);
  geometryValid_ = false;
  setNeedsLayout();
}

void UITableView::setRowHeight(CGFloat height) {
  rowHeight_ = height;
  geometryValid_ = false;
  setNeedsLayout();
}

void UITableView::setSectionHeaderHeight(CGFloat h) {
  sectionHeaderHeight_ = h;
  geometryValid_ = false;
  setNeedsLayout();
}

void UITableView::setSectionFooterHeight(CGFloat h) {
  sectionFooterHeight_ = h;
  geometryValid_ = false;
  setNeedsLayout();
}

// The view's own height pushes the sections down, so it must have its height before it is handed
// over; updateSectionViews later changes only its origin and width. Null takes the current header
// away.
void UITableView::setTableHeaderView(const Ref<UIView>& view) {
  if (tableHeaderView_) tableHeaderView_->removeFromSuperview();
  tableHeaderView_ = view;
  if (view) addSubview(view);
  geometryValid_ = false;
  setNeedsLayout();
}

void UITableView::setTableFooterView(const Ref<UIView>& view) {
  if (tableFooterView_) tableFooterView_->removeFromSuperview();
  tableFooterView_ = view;
  if (view) addSubview(view);
  geometryValid_ = false;
  setNeedsLayout();
}

void UITableView::setSeparatorStyle(UITableViewCellSeparatorStyle style) {
  separatorStyle_ = style;
  // This reaches just the cells in view. Cells that come into view later pick up the stored style
  // and color in configureCell.
  for (const auto& [key, cell] : visible_) cell->setSeparatorAppearance(style, separatorColor_);
}

void UITableView::setSeparatorColor(const Ref<UIColor>& color) {
  separatorColor_ = color;
  for (const auto& [key, cell] : visible_) cell->setSeparatorAppearance(separatorStyle_, color);
}

void UITableView::setSeparatorInset(UIEdgeInsets inset) {
  separatorInset_ = inset;
  for (const auto& [key, cell] : visible_) cell->setSeparatorInset(inset);
}

// MARK: geometry

void UITableView::ensureGeometry() {
  // A plain query such as numberOfSections can end up here and so call into the data source and
  // the delegate.
  if (!geometryValid_) computeGeometry();
}

// Walks the sections from top to bottom with a running y and records where each part starts. For
// example, a plain table without a delegate or table header, with one titled section of three 44
// point rows, gives a header from 0 to 28, rows at 28, 72 and 116, and a bottom and content height
// of 160.
void UITableView::computeGeometry() {
  auto me = self<UITableView>();
  // Set before the callbacks below, so a data source or delegate that queries the table while
  // answering does not start this computation again; it sees the sections finished so far. A
  // setter called from a callback clears the flag and so asks for another pass.
  geometryValid_ = true;
  for (auto& [key, view] : sectionViews_) view->removeFromSuperview();
  sectionViews_.clear();
  sections_.clear();
  auto source = dataSource_.lock();
  auto delegate = tableDelegate_.lock();
  CGFloat y = tableHeaderView_ ? tableHeaderView_->frame().size.height : 0;
  // A missing source or a negative count gives a table without sections.
  NSInteger count = source ? std::max<NSInteger>(0, source->numberOfSectionsInTableView(me)) : 0;
  for (NSInteger s = 0; s < count; ++s) {
    SectionGeometry g;
    g.top = y;
    g.headerTitle = source->tableViewTitleForHeaderInSection(me, s);
    g.footerTitle = source->tableViewTitleForFooterInSection(me, s);
    Ref<UIView> headerView = delegate ? delegate->tableViewViewForHeaderInSection(me, s) : nullptr;
    Ref<UIView> footerView = delegate ? delegate->tableViewViewForFooterInSection(me, s) : nullptr;
    // The delegate's view wins. A title gets a view made for it only when the delegate returned
    // none.
    if (!headerView && !g.headerTitle.empty()) headerView = makeTitleView(g.headerTitle, true);
    if (!footerView && !g.footerTitle.empty()) footerView = makeTitleView(g.footerTitle, false);
    CGFloat asked = delegate ? delegate->tableViewHeightForHeaderInSection(me, s) : UITableViewAutomaticDimension;
    // A height of zero or more from the delegate is final. Otherwise a section with a header view
    // gets the table's header height, and one without gets the gap in a grouped table and nothing
    // in a plain one.
    g.header = asked >= 0                          ? asked
               : headerView                        ? sectionHeaderHeight_
               : style_ == UITableViewStyleGrouped ? kGroupedGap
                                                   : 0;
    y += g.header;
    NSInteger rows = std::max<NSInteger>(0, source->tableViewNumberOfRowsInSection(me, s));
    for (NSInteger r = 0; r < rows; ++r) {
      CGFloat h = delegate ? delegate->tableViewHeightForRowAtIndexPath(me, NSIndexPath::indexPathForRowInSection(r, s))
                           : UITableViewAutomaticDimension;
      // The negated test also catches NaN, for which h >= 0 is false, so such a height falls back
      // to rowHeight_ instead of spoiling every later position.
      if (!(h >= 0)) h = rowHeight_;
      g.rowTops.push_back(y);
      g.rowHeights.push_back(h);
      y += h;
    }
    asked = delegate ? delegate->tableViewHeightForFooterInSection(me, s) : UITableViewAutomaticDimension;
    g.footer = asked >= 0                          ? asked
               : footerView                        ? sectionFooterHeight_
               : style_ == UITableViewStyleGrouped ? kGroupedGap
                                                   : 0;
    y += g.footer;
    g.bottom = y;
    // Header views are added for all sections here, in view or not, so the delegate hears of them
    // once per recomputation and not as they scroll in. A header of height zero keeps its view out
    // of the table and is not reported.
    if (headerView && g.header > 0) {
      sectionViews_[{s, true}] = headerView;
      addSubview(headerView);
      if (delegate) delegate->tableViewWillDisplayHeaderViewForSection(me, headerView, s);
    }
    if (footerView && g.footer > 0) {
      sectionViews_[{s, false}] = footerView;
      addSubview(footerView);
    }
    sections_.push_back(std::move(g));
  }
  if (tableFooterView_) y += tableFooterView_->frame().size.height;
  setContentSize(CGSizeMake(bounds().size.width, y));
}

// Only the header of a plain table gets the bold black text; footers and grouped headers share the
// small gray style. The frame set here is provisional, as updateSectionViews places the view once
// the section's position is known.
Ref<UIView> UITableView::makeTitleView(const std::string& title, bool header) {
  auto view = alloc<UITableViewHeaderFooterView>()->initWithReuseIdentifier("");
  view->setFrame(CGRectMake(0, 0, bounds().size.width, sectionHeaderHeight_));
  bool grouped = style_ == UITableViewStyleGrouped;
  view->setBackgroundColor(grouped ? nullptr : UIColor::colorWithWhiteAlpha(247 / 255.0, 1));
  auto label = view->textLabel();
  label->setText(title);
  label->setFont(grouped || !header ? UIFont::systemFontOfSize(13) : UIFont::boldSystemFontOfSize(15));
  label->setTextColor(grouped || !header ? UIColor::colorWithWhiteAlpha(109 / 255.0, 1) : UIColor::blackColor());
  view->layoutIfNeeded();
  return view;
}

NSInteger UITableView::numberOfSections() {
  ensureGeometry();
  return static_cast<NSInteger>(sections_.size());
}

NSInteger UITableView::numberOfRowsInSection(NSInteger section) {
  ensureGeometry();
  // An unknown section counts as having no rows, so callers need not check the range first.
  if (section < 0 || section >= static_cast<NSInteger>(sections_.size())) return 0;
  return static_cast<NSInteger>(sections_[section].rowTops.size());
}

// A null path or a row out of range gives CGRectZero. The rectangle is in content coordinates and
// spans the full width of the table.
CGRect UITableView::rectForRowAtIndexPath(const Ref<NSIndexPath>& ip) {
  ensureGeometry();
  if (!ip || ip->section() < 0 || ip->section() >= static_cast<NSInteger>(sections_.size())) return CGRectZero;
  const auto& g = sections_[ip->section()];
  if (ip->row() < 0 || ip->row() >= static_cast<NSInteger>(g.rowTops.size())) return CGRectZero;
  return CGRectMake(0, g.rowTops[ip->row()], bounds().size.width, g.rowHeights[ip->row()]);
}

CGRect UITableView::rectForSection(NSInteger section) {
  ensureGeometry();
  if (section < 0 || section >= static_cast<NSInteger>(sections_.size())) return CGRectZero;
  // The rectangle runs from the top of the header to the end of the footer.
  return CGRectMake(0, sections_[section].top, bounds().size.width, sections_[section].bottom - sections_[section].top);
}

CGRect UITableView::rectForHeaderInSection(NSInteger section) {
  ensureGeometry();
  if (section < 0 || section >= static_cast<NSInteger>(sections_.size())) return CGRectZero;
  return CGRectMake(0, sections_[section].top, bounds().size.width, sections_[section].header);
}

Ref<UIView> UITableView::headerViewForSection(NSInteger section) const {
  // Unlike the rectangle queries this does not refresh stale geometry: it finds the view from the
  // last computation, and null where the section had no header view or a height of zero.
  auto it = sectionViews_.find({section, true});
  return it == sectionViews_.end() ? nullptr : it->second;
}

// Only y matters. A row owns its top edge but not its bottom edge, so with 44 point rows at 28 and
// 72 a point at y 72 belongs to the second. Points on headers, footers or past the last row give
// null.
Ref<NSIndexPath> UITableView::indexPathForRowAtPoint(CGPoint p) {
  ensureGeometry();
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const auto& g = sections_[s];
    if (p.y < g.top || p.y >= g.bottom) continue;
    for (std::size_t r = 0; r < g.rowTops.size(); ++r) {
      if (p.y >= g.rowTops[r] && p.y < g.rowTops[r] + g.rowHeights[r])
        return NSIndexPath::indexPathForRowInSection(static_cast<NSInteger>(r), static_cast<NSInteger>(s));
    }
  }
  return nullptr;
}

// MARK: cells

Ref<UITableViewCell> UITableView::dequeueReusableCellWithIdentifier(const std::string& identifier) {
  auto it = reusePool_.find(identifier);
  if (it == reusePool_.end() || it->second.empty()) return nullptr;
  // The cell pooled last goes out first. It is cleaned with prepareForReuse on the way out, not
  // when it enters the pool. Null tells the data source to make a new cell.
  auto cell = it->second.back();
  it->second.pop_back();
  cell->prepareForReuse();
  return cell;
}

void UITableView::enqueue(const Ref<UITableViewCell>& cell) {
  cell->removeFromSuperview();
  // A cell without an identifier could never be asked for again, so it is taken out of the table
  // but not pooled.
  if (!cell->reuseIdentifier().empty()) reusePool_[cell->reuseIdentifier()].push_back(cell);
}

Ref<UITableViewCell> UITableView::cellForRowAtIndexPath(const Ref<NSIndexPath>& ip) const {
  if (!ip) return nullptr;
  auto it = visible_.find({ip->section(), ip->row()});
  return it == visible_.end() ? nullptr : it->second;
}

std::vector<Ref<UITableViewCell>> UITableView::visibleCells() const {
  std::vector<Ref<UITableViewCell>> cells;
  // The map is ordered by section and then row, so the cells come out from top to bottom.
  for (const auto& [key, cell] : visible_) cells.push_back(cell);
  return cells;
}

std::vector<Ref<NSIndexPath>> UITableView::indexPathsForVisibleRows() const {
  std::vector<Ref<NSIndexPath>> paths;
  for (const auto& [key, cell] : visible_) paths.push_back(NSIndexPath::indexPathForRowInSection(key.row, key.section));
  return paths;
}

Ref<NSIndexPath> UITableView::indexPathForCell(const Ref<UITableViewCell>& cell) const {
  for (const auto& [key, c] : visible_) {
    if (c == cell) return NSIndexPath::indexPathForRowInSection(key.row, key.section);
  }
  return nullptr;
}

// Runs on every pass for kept cells as well as new ones, so that frames, separators and selection
// follow the table's current state.
void UITableView::configureCell(const Ref<UITableViewCell>& cell, const Ref<NSIndexPath>& ip) {
  CGRect r = rectForRowAtIndexPath(ip);
  cell->setFrame(r);
  cell->setSeparatorAppearance(separatorStyle_, separatorColor_);
  cell->setSeparatorInset(separatorInset_);
  // Selection belongs to the row, not the cell. Without this a cell reused from a selected row
  // would still look selected in its new place.
  cell->setSelected(selected_ && selected_->isEqual(ip.get()));
}

// Works out which rows are in view, pools the cells of those that are not, and asks the source for
// cells only where a row has none. The geometry must be up to date before the call.
void UITableView::updateVisibleCells() {
  // The data source and delegate called below can lead back into layout. A nested pass is ignored,
  // as it would change visible_ in the middle of the loop.
  if (reloading_) return;
  reloading_ = true;
  auto me = self<UITableView>();
  auto source = dataSource_.lock();
  auto delegate = tableDelegate_.lock();
  // The origin of a scroll view's bounds is its scroll offset, so this is the visible part in
  // content coordinates.
  CGRect visible = bounds();
  std::map<Key, Ref<UITableViewCell>> next;
  std::vector<Key> wanted;
  for (std::size_t s = 0; s < sections_.size(); ++s) {
    const auto& g = sections_[s];
    if (g.bottom <= visible.origin.y || g.top >= CGRectGetMaxY(visible)) continue;
    for (std::size_t r = 0; r < g.rowTops.size(); ++r) {
      // Rows that merely touch an edge do not count. With 44 point rows from 0 and bounds from 44
      // to 144, the first row ends at 44 and is left out, and the next three are wanted.
      if (g.rowTops[r] + g.rowHeights[r] <= visible.origin.y || g.rowTops[r] >= CGRectGetMaxY(visible)) continue;
      // A hidden row of height zero can lie inside the view and pass the test above, but needs no
      // cell.
      if (g.rowHeights[r] <= 0) continue;
      wanted.push_back({static_cast<NSInteger>(s), static_cast<NSInteger>(r)});
    }
  }
  // Cells that left the view go back to the pool before new ones are asked for.
  for (auto& [key, cell] : visible_) {
    // Key has only operator<, so two keys are equal when neither comes before the other. The key
    // is renamed in the capture because a C++17 lambda cannot capture a structured binding
    // directly.
    if (std::find_if(wanted.begin(), wanted.end(),
                     [&shown = key](const Key& k) { return !(k < shown) && !(shown < k); }) == wanted.end())
      enqueue(cell);
    else
      next[key] = cell;
  }
  visible_ = next;
  for (const auto& key : wanted) {
    auto ip = NSIndexPath::indexPathForRowInSection(key.row, key.section);
    auto it = visible_.find(key);
    if (it != visible_.end()) {
      // A row that stays in view keeps its cell and is not asked for again; new content for it
      // needs reloadData.
      configureCell(it->second, ip);
      continue;
    }
    Ref<UITableViewCell> cell = source ? source->tableViewCellForRowAtIndexPath(me, ip) : nullptr;
    if (!cell) {
      // A data source that gives no cell gets an empty row rather than a broken table.
      std::fprintf(stderr, "UITableView: the data source gave no cell for row %ld of section %ld\n", key.row,
                   key.section);
      cell = alloc<UITableViewCell>()->initWithStyleReuseIdentifier(UITableViewCellStyleDefault, "");
    }
    configureCell(cell, ip);
    // Cells go to the back, so section headers and footers stay in front of them.
    insertSubviewAtIndex(cell, 0);
    // Stored before the delegate is told, so the delegate can already find the cell by its index
    // path.
    visible_[key] = cell;
    if (delegate) delegate->tableViewWillDisplayCellForRowAtIndexPath(me, cell, ip);
  }
  reloading_ = false;
}

void UITableView::updateSectionViews() {
  CGFloat width = bounds().size.width;
  for (auto& [key, view] : sectionViews_) {
    // The section number indexes sections_ without a check. This holds because computeGeometry
    // fills and clears both containers together.
    const auto& g = sections_[key.first];
    if (key.second) {
      view->setFrame(CGRectMake(0, g.top, width, g.header));
    } else {
      // The footer is measured back from the bottom: with a bottom of 160 and a footer of 28 it
      // starts at 132.
      view->setFrame(CGRectMake(0, g.bottom - g.footer, width, g.footer));
    }
    bringSubviewToFront(view);
  }
  if (tableHeaderView_) {
    CGRect f = tableHeaderView_->frame();
    tableHeaderView_->setFrame(CGRectMake(0, 0, width, f.size.height));
  }
  if (tableFooterView_) {
    CGRect f = tableFooterView_->frame();
    // Without sections the table footer follows the table header directly.
    CGFloat top =
        sections_.empty() ? (tableHeaderView_ ? tableHeaderView_->frame().size.height : 0) : sections_.back().bottom;
    tableFooterView_->setFrame(CGRectMake(0, top, width, f.size.height));
  }
}

void UITableView::reloadData() {
  // Holds a reference to the table for the whole reload, in case a callback lets go of the last
  // other one.
  auto keep = self<UITableView>();
  // Cells enter the pool before the source is asked again, so it can reuse them in this same
  // reload.
  for (auto& [key, cell] : visible_) enqueue(cell);
  visible_.clear();
  // Clearing the pressed row too means that a finger still down during the reload selects nothing
  // when it lifts, even though the rows may have moved.
  highlighted_.reset();
  selected_.reset();
  computeGeometry();
  // The content may have become shorter, so the offset is corrected before the visible rows are
  // worked out from it.
  setContentOffset(clampedOffset(contentOffset()));
  updateSectionViews();
  updateVisibleCells();
}

void UITableView::reloadRowsAtIndexPathsWithRowAnimation(const std::vector<Ref<NSIndexPath>>&,
                                                         UITableViewRowAnimation) {
  reloadData();
}

void UITableView::layoutSubviews() {
  UIScrollView::layoutSubviews();
  // Read first, because ensureGeometry sets the flag. The offset is clamped only when this pass
  // recomputed the geometry, so layout during ordinary scrolling leaves it alone.
  bool fresh = !geometryValid_;
  ensureGeometry();
  if (fresh) setContentOffset(clampedOffset(contentOffset()));
  // A new table width changes the content width only; row heights are not asked for again.
  if (contentSize().width != bounds().size.width) setContentSize(CGSizeMake(bounds().size.width, contentSize().height));
  updateSectionViews();
  updateVisibleCells();
}

// MARK: selection

void UITableView::selectRowAtIndexPathAnimatedScrollPosition(const Ref<NSIndexPath>& ip, bool animated,
                                                             UITableViewScrollPosition position) {
  if (selected_) {
    if (auto old = cellForRowAtIndexPath(selected_)) old->setSelected(false);
  }
  // Stored even when the row has no cell, since configureCell shows the selection once the row
  // comes into view. A null path just clears the selection.
  selected_ = ip;
  if (!ip) return;
  // Scrolling comes before the lookup below, because a row out of view has no cell until the table
  // has been laid out at the new offset.
  if (position != UITableViewScrollPositionNone) scrollToRowAtIndexPathAtScrollPositionAnimated(ip, position, animated);
  if (auto cell = cellForRowAtIndexPath(ip)) cell->setSelectedAnimated(true, animated);
}

void UITableView::deselectRowAtIndexPathAnimated(const Ref<NSIndexPath>& ip, bool animated) {
  if (!ip) return;
  if (auto cell = cellForRowAtIndexPath(ip)) cell->setSelectedAnimated(false, animated);
  // A path other than the selected one changes the look of its cell at most; the stored selection
  // stays.
  if (selected_ && selected_->isEqual(ip.get())) selected_.reset();
}

void UITableView::scrollToRowAtIndexPathAtScrollPositionAnimated(const Ref<NSIndexPath>& ip,
                                                                 UITableViewScrollPosition position, bool animated) {
  CGRect r = rectForRowAtIndexPath(ip);
  // An unknown row gives CGRectZero and scrolls nowhere, as does a row of height zero.
  if (CGRectIsEmpty(r) && r.size.height <= 0) return;
  CGFloat h = bounds().size.height;
  CGPoint offset = contentOffset();
  // For a 44 point row at 440 in a table 400 high, the offsets before clamping are 440 for Top,
  // 262 for Middle and 84 for Bottom. None moves the least: from offset 0 it also gives 84, and a
  // row fully in view does not move.
  switch (position) {
    case UITableViewScrollPositionTop: offset.y = r.origin.y; break;
    case UITableViewScrollPositionMiddle: offset.y = CGRectGetMidY(r) - h / 2; break;
    case UITableViewScrollPositionBottom: offset.y = CGRectGetMaxY(r) - h; break;
    case UITableViewScrollPositionNone:
      if (r.origin.y < offset.y)
        offset.y = r.origin.y;
      else if (CGRectGetMaxY(r) > offset.y + h)
        offset.y = CGRectGetMaxY(r) - h;
      break;
  }
  setContentOffsetAnimated(clampedOffset(offset), animated);
  // Runs pending layout before returning, as the select method looks up the row's cell right
  // afterwards.
  layoutIfNeeded();
}

Ref<NSIndexPath> UITableView::rowAtTouch(const UITouchSet& touches) {
  if (touches.empty()) return nullptr;
  // Only the first touch counts. Its location is in the table's own coordinates, which scroll with
  // the content and so match the row positions.
  return indexPathForRowAtPoint(touches.front()->locationInView(self<UIView>()));
}

void UITableView::unhighlight() {
  if (highlighted_) {
    if (auto cell = cellForRowAtIndexPath(highlighted_)) cell->setHighlighted(false);
  }
  highlighted_.reset();
}

void UITableView::touchesBegan(const UITouchSet& touches, UIEvent*) {
  unhighlight();
  auto ip = rowAtTouch(touches);
  // Leaving highlighted_ empty is what blocks the tap: touchesEnded does nothing without a pressed
  // row, so this also silences the detail button. A refusal by the delegate works the same way.
  if (!ip || !allowsSelection_) return;
  auto delegate = tableDelegate_.lock();
  if (delegate && !delegate->tableViewShouldHighlightRowAtIndexPath(self<UITableView>(), ip)) return;
  highlighted_ = ip;
  if (auto cell = cellForRowAtIndexPath(ip)) cell->setHighlighted(true);
}

void UITableView::touchesEnded(const UITouchSet& touches, UIEvent*) {
  auto me = self<UITableView>();
  auto ip = rowAtTouch(touches);
  // Copied first, because unhighlight clears highlighted_ and the comparison below still needs it.
  auto pressed = highlighted_;
  unhighlight();
  // Lifting the finger over another row, or over none, cancels the tap.
  if (!ip || !pressed || !ip->isEqual(pressed.get())) return;
  auto delegate = tableDelegate_.lock();
  auto cell = cellForRowAtIndexPath(ip);
  if (cell && cell->hasDetailButton()) {
    CGPoint p = touches.front()->locationInView(cell);
    // The button accepts taps up to 10 points outside its frame, so one 22 points wide responds
    // across 42. Such a tap does not select the row.
    if (CGRectContainsPoint(CGRectInset(cell->accessoryFrame(), -10, -10), p)) {
      if (delegate) delegate->tableViewAccessoryButtonTappedForRowWithIndexPath(me, ip);
      return;
    }
  }
  Ref<NSIndexPath> chosen = delegate ? delegate->tableViewWillSelectRowAtIndexPath(me, ip) : ip;
  // A null answer from the delegate leaves the earlier selection as it was.
  if (!chosen) return;
  if (selected_ && !selected_->isEqual(chosen.get())) {
    // The copy is needed because the deselect call resets selected_, while the delegate must still
    // be told which row it was.
    auto old = selected_;
    deselectRowAtIndexPathAnimated(old, false);
    if (delegate) delegate->tableViewDidDeselectRowAtIndexPath(me, old);
  }
  selected_ = chosen;
  if (auto c = cellForRowAtIndexPath(chosen)) c->setSelected(true);
  // The selection is complete before this call, so the delegate may read it or deselect the row
  // from inside. A tap on the row already selected is reported here as well.
  if (delegate) delegate->tableViewDidSelectRowAtIndexPath(me, chosen);
}

void UITableView::touchesCancelled(const UITouchSet&, UIEvent*) { unhighlight(); }
