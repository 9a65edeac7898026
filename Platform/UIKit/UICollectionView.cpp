/*
 * Shows the items of a data source as cells placed by a layout object, keeping cells just for
 * items the layout reports inside the bounds. Changes mostly mark counts or layout as stale and
 * request a layout pass; layoutSubviews then runs updateVisibleCells, which prepares the layout,
 * returns departed cells to the reuse pool and asks the data source for new ones. Section and item
 * counts are cached, and index paths are checked against that cache. Insertions are collected
 * during a batch and applied once at its end, moving visible cells and the selection to their new
 * indexes.
 */
#include "Platform/UIKit/UICollectionView.h"

#include <algorithm>
#include <cstdio>

#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/UIKit/UIColor.h"

NS_REGISTER_CLASS(UICollectionView);

namespace {
// The new index of an old one once the sorted new indexes were inserted.
NSInteger shiftedIndex(NSInteger index, const std::vector<NSInteger>& inserted) {
  // Needs the inserted indexes in ascending order, each given in terms of the final arrangement.
  // Old index 1 with 0 and 2 inserted: 0 moves it to 1 + 1 = 2, then 2 is not above it and moves
  // it to 3. In descending order, 2 would be skipped and the result would be 2.
  for (NSInteger n : inserted) {
    if (n <= index) ++index;
  }
  return index;
}
}  // namespace

Ref<UICollectionView> UICollectionView::initWithFrameCollectionViewLayout(CGRect frame,
                                                                          const Ref<UICollectionViewLayout>& layout) {
  // Stored before the base initialiser runs, so that the setFrame and setBounds overrides can
  // already consult the layout if they are reached from there.
  layout_ = layout;
  if (!super::initWithFrame(frame)) return nullptr;
  if (layout_) layout_->setCollectionView(self<UICollectionView>());
  setBackgroundColor(UIColor::blackColor());
  return self<UICollectionView>();
}

void UICollectionView::setDataSource(const Weak<UICollectionViewDataSource>& dataSource) {
  dataSource_ = dataSource;
  // Cells and counts from the previous source no longer apply, so everything is fetched again.
  reloadData();
}

void UICollectionView::setCollectionDelegate(const Weak<UICollectionViewDelegate>& delegate) {
  collectionDelegate_ = delegate;
  // The scroll view part gets the same delegate, so one object serves both roles.
  setDelegate(delegate);
}

// MARK: cells

void UICollectionView::registerClassForCellWithReuseIdentifier(Class cellClass, const std::string& identifier) {
  registeredClasses_[identifier] = cellClass;
}

Ref<UICollectionViewCell> UICollectionView::dequeueReusableCellWithReuseIdentifierForIndexPath(
    const std::string& identifier, const Ref<NSIndexPath>&) {
  // Takes the most recently returned cell of this identifier. The index path plays no part in the
  // choice. A reused cell is reset by prepareForReuse, while a new one is built from the
  // registered class.
  auto& pool = reusePool_[identifier];
  if (!pool.empty()) {
    auto cell = pool.back();
    pool.pop_back();
    cell->prepareForReuse();
    return cell;
  }
  auto it = registeredClasses_.find(identifier);
  auto made =
      it == registeredClasses_.end() || !it->second ? nullptr : cast<UICollectionViewCell>(it->second->newInstance());
  if (!made) {
    std::fprintf(stderr, "UICollectionView: no cell class is registered for \"%s\"\n", identifier.c_str());
    return nullptr;
  }
  auto cell = made->initWithFrame(CGRectZero);
  // enqueue files the cell under this identifier, so it must be set for the cell to be found
  // again.
  cell->setReuseIdentifier(identifier);
  return cell;
}

void UICollectionView::enqueue(const Ref<UICollectionViewCell>& cell) {
  cell->removeFromSuperview();
  reusePool_[cell->reuseIdentifier()].push_back(cell);
}

Ref<UICollectionViewCell> UICollectionView::cellForItemAtIndexPath(const Ref<NSIndexPath>& indexPath) const {
  if (!indexPath) return nullptr;
  // Finds cells on show only; an item that exists but is scrolled out of view gives nil.
  auto it = visible_.find(keyOf(indexPath));
  return it == visible_.end() ? nullptr : it->second;
}

std::vector<Ref<UICollectionViewCell>> UICollectionView::visibleCells() const {
  std::vector<Ref<UICollectionViewCell>> cells;
  for (const auto& [key, cell] : visible_) cells.push_back(cell);
  return cells;
}

std::vector<Ref<NSIndexPath>> UICollectionView::indexPathsForVisibleItems() const {
  std::vector<Ref<NSIndexPath>> paths;
  for (const auto& [key, cell] : visible_) paths.push_back(pathOf(key));
  return paths;
}

Ref<UICollectionViewLayoutAttributes> UICollectionView::layoutAttributesForItemAtIndexPath(
    const Ref<NSIndexPath>& indexPath) {
  return layout_ && indexPath ? layout_->layoutAttributesForItemAtIndexPath(indexPath) : nullptr;
}

// MARK: counts

void UICollectionView::ensureCounts() {
  if (countsValid_) return;
  // Set before the source is asked, so a source that calls numberOfSections from its answer gets
  // the counts gathered so far instead of recursing without end.
  countsValid_ = true;
  itemCounts_.clear();
  auto source = dataSource_.lock();
  // Without a source the counts stay empty and count as valid until something clears countsValid_.
  if (!source) return;
  auto me = self<UICollectionView>();
  // Negative answers are treated as zero.
  NSInteger sections = std::max<NSInteger>(0, source->numberOfSectionsInCollectionView(me));
  for (NSInteger s = 0; s < sections; ++s)
    itemCounts_.push_back(std::max<NSInteger>(0, source->collectionViewNumberOfItemsInSection(me, s)));
}

NSInteger UICollectionView::numberOfSections() {
  ensureCounts();
  return static_cast<NSInteger>(itemCounts_.size());
}

NSInteger UICollectionView::numberOfItemsInSection(NSInteger section) {
  ensureCounts();
  return section >= 0 && section < static_cast<NSInteger>(itemCounts_.size()) ? itemCounts_[section] : 0;
}

bool UICollectionView::containsIndexPath(const Ref<NSIndexPath>& indexPath) {
  // A section out of range has a count of 0, so it fails the item test without a check of its own.
  return indexPath && indexPath->item() >= 0 && indexPath->item() < numberOfItemsInSection(indexPath->section());
}

// MARK: changes

void UICollectionView::reloadData() {
  // Holds a reference to the view so that it survives until the end, even if a call made here
  // drops the last outside one. The other methods with keep do the same.
  auto keep = self<UICollectionView>();
  for (auto& [key, cell] : visible_) enqueue(cell);
  // Cells are released at once, but new ones come with the next layout pass. The selection is
  // kept, and makeCell marks the selected item's cell again.
  visible_.clear();
  countsValid_ = false;
  layoutInvalid_ = true;
  setNeedsLayout();
}

bool UICollectionView::reloadItemsAtIndexPaths(const std::vector<Ref<NSIndexPath>>& indexPaths) {
  auto keep = self<UICollectionView>();
  bool allInside = true;
  for (const auto& path : indexPaths) {
    if (!containsIndexPath(path)) {
      std::fprintf(stderr, "UICollectionView: no item to reload at %s\n", path ? path->description().c_str() : "nil");
      allInside = false;
      continue;
    }
    auto it = visible_.find(keyOf(path));
    // An item out of view needs no work: its cell is requested from the data source when it
    // scrolls in.
    if (it == visible_.end()) continue;
    // The old cell goes back to the pool first, so the data source may be handed that same cell
    // when it dequeues one for the path.
    enqueue(it->second);
    visible_.erase(it);
    auto attributes = layoutAttributesForItemAtIndexPath(path);
    if (!attributes) continue;
    if (auto cell = makeCell(path, attributes)) visible_[keyOf(path)] = cell;
  }
  return allInside;
}

void UICollectionView::performBatchUpdatesCompletion(const std::function<void()>& updates,
                                                     const std::function<void(bool)>& completion) {
  auto keep = self<UICollectionView>();
  // Fixes the counts before the updates run, because afterwards the data source may already report
  // the new ones. applyInsertions compares the two.
  ensureCounts();
  const auto oldCounts = itemCounts_;
  ++batchDepth_;
  if (updates) updates();
  --batchDepth_;
  // Nested batches only add to the recorded sets; the outermost one applies them all together
  // against its own old counts. Completion follows directly, before the layout pass that shows the
  // result.
  if (batchDepth_ == 0) applyInsertions(oldCounts);
  if (completion) completion(true);
}

void UICollectionView::insertSections(const Ref<NSIndexSet>& sections) {
  if (!sections) return;
  auto record = [&] {
    for (NSUInteger s : sections->indexes()) insertedSections_.insert(static_cast<NSInteger>(s));
  };
  // Outside a batch the insertion is wrapped in one of its own, so both routes end in
  // applyInsertions. Insertion of items works the same way.
  if (batchDepth_ > 0)
    record();
  else
    performBatchUpdatesCompletion(record);
}

void UICollectionView::insertItemsAtIndexPaths(const std::vector<Ref<NSIndexPath>>& indexPaths) {
  auto record = [&] {
    for (const auto& path : indexPaths) {
      if (path) insertedItems_.insert(keyOf(path));
    }
  };
  if (batchDepth_ > 0)
    record();
  else
    performBatchUpdatesCompletion(record);
}

void UICollectionView::applyInsertions(const std::vector<NSInteger>& oldCounts) {
  const std::vector<NSInteger> sections(insertedSections_.begin(), insertedSections_.end());
  std::map<NSInteger, std::vector<NSInteger>> itemsBySection;
  for (const auto& key : insertedItems_) itemsBySection[key.section].push_back(key.item);
  // The recorded sets are copied and cleared before the data source is called, so they are empty
  // for the next batch on every path out of here, including the fallback to a reload.
  auto inserted = insertedItems_;
  insertedSections_.clear();
  insertedItems_.clear();
  if (sections.empty() && inserted.empty()) return;

  countsValid_ = false;
  ensureCounts();
  // The new counts must be the old ones moved to their new places plus what was inserted.
  bool consistent = itemCounts_.size() == oldCounts.size() + sections.size();
  // -1 marks a section that is new, whose count has nothing to be compared with. Old counts {3},
  // section 0 inserted and item 0 inserted in section 1: old section 0 moves to 1 and is expected
  // to hold 3 + 1 = 4, while entry 0 stays -1.
  std::vector<NSInteger> expected(itemCounts_.size(), -1);
  for (std::size_t s = 0; consistent && s < oldCounts.size(); ++s) {
    NSInteger now = shiftedIndex(static_cast<NSInteger>(s), sections);
    // Guards the write to expected: an inserted index beyond the end can leave the totals equal
    // and still push a section out of range.
    if (now >= static_cast<NSInteger>(expected.size())) {
      consistent = false;
      break;
    }
    expected[now] = oldCounts[s] + static_cast<NSInteger>(itemsBySection[now].size());
  }
  for (std::size_t s = 0; consistent && s < expected.size(); ++s) {
    if (expected[s] >= 0 && expected[s] != itemCounts_[s]) consistent = false;
  }
  if (!consistent) {
    std::fprintf(stderr, "UICollectionView: the counts after the insertions do not add up; reloading\n");
    reloadData();
    return;
  }

  auto moved = [&](Key key) {
    // The section moves first, because inserted items are grouped by their new section.
    key.section = shiftedIndex(key.section, sections);
    key.item = shiftedIndex(key.item, itemsBySection[key.section]);
    return key;
  };
  // Built as a separate map, since rekeying in place could overwrite a cell that has not moved
  // yet. Going from 0 to 1 would land on the old 1.
  std::map<Key, Ref<UICollectionViewCell>> next;
  for (const auto& [key, cell] : visible_) {
    Key now = moved(key);
    // Remembers cells with a new index so that the next pass applies their attributes even if the
    // frame is unchanged.
    if (now < key || key < now) movedCells_.insert(now);
    next[now] = cell;
  }
  visible_ = std::move(next);
  if (selected_) selected_ = pathOf(moved(keyOf(selected_)));
  appearing_ = std::move(inserted);
  // Every item of a new section counts as appearing, though the caller named just the section.
  for (NSInteger s : sections) {
    for (NSInteger i = 0; i < itemCounts_[s]; ++i) appearing_.insert({s, i});
  }
  layoutInvalid_ = true;
  setNeedsLayout();
}

// MARK: selection

void UICollectionView::selectItemAtIndexPathAnimatedScrollPosition(const Ref<NSIndexPath>& indexPath, bool,
                                                                   UICollectionViewScrollPosition) {
  auto keep = self<UICollectionView>();
  // One item at most is selected, so choosing another, or passing nil, first clears the old one.
  // Choosing the same item again skips this.
  if (selected_ && (!indexPath || !selected_->isEqual(indexPath.get()))) {
    auto old = cellForItemAtIndexPath(selected_);
    selected_.reset();
    if (old) old->setSelected(false);
  }
  selected_ = indexPath;
  // An item out of view has no cell to mark yet; makeCell does it from selected_ when the cell is
  // made.
  if (auto cell = cellForItemAtIndexPath(indexPath)) cell->setSelected(true);
}

void UICollectionView::deselectItemAtIndexPathAnimated(const Ref<NSIndexPath>& indexPath, bool) {
  // Does nothing unless the path is the selected one, so a late call for another item can't clear
  // the selection.
  if (!indexPath || !selected_ || !selected_->isEqual(indexPath.get())) return;
  selected_.reset();
  if (auto cell = cellForItemAtIndexPath(indexPath)) cell->setSelected(false);
}

std::vector<Ref<NSIndexPath>> UICollectionView::indexPathsForSelectedItems() const {
  if (!selected_) return {};
  return {selected_};
}

// MARK: layout

void UICollectionView::layoutWasInvalidated() {
  layoutInvalid_ = true;
  setNeedsLayout();
}

void UICollectionView::askForBoundsInvalidation(CGRect newBounds) {
  // Asks the layout just on a real change; setting equal bounds costs no new preparation.
  if (CGRectEqualToRect(bounds(), newBounds)) return;
  if (layout_ && layout_->shouldInvalidateLayoutForBoundsChange(newBounds)) layoutInvalid_ = true;
}

void UICollectionView::setFrame(CGRect frame) {
  // Builds the coming bounds from the current scroll origin and the new size. The question has to
  // come before the base call, as the old bounds are needed for the comparison.
  askForBoundsInvalidation(CGRectMake(bounds().origin.x, bounds().origin.y, frame.size.width, frame.size.height));
  UIScrollView::setFrame(frame);
}

void UICollectionView::setBounds(CGRect bounds) {
  askForBoundsInvalidation(bounds);
  UIScrollView::setBounds(bounds);
}

void UICollectionView::layoutSubviews() {
  UIScrollView::layoutSubviews();
  updateVisibleCells();
}

void UICollectionView::place(const Ref<UICollectionViewCell>& cell,
                             const Ref<UICollectionViewLayoutAttributes>& attributes) {
  const CGRect frame = attributes->frame(), now = cell->frame();
  // The frame is set only when it differs, while the attributes are applied each time.
  if (!CGRectEqualToRect(now, frame)) cell->setFrame(frame);
  cell->applyLayoutAttributes(attributes);
}

Ref<UICollectionViewCell> UICollectionView::makeCell(const Ref<NSIndexPath>& path,
                                                     const Ref<UICollectionViewLayoutAttributes>& attributes) {
  auto source = dataSource_.lock();
  auto cell = source ? source->collectionViewCellForItemAtIndexPath(self<UICollectionView>(), path) : nullptr;
  if (!cell) {
    std::fprintf(stderr, "UICollectionView: the data source gave no cell for %s\n", path->description().c_str());
    return nullptr;
  }
  // Erasing from appearing_ makes the start position apply once; a later cell for the same item
  // goes straight to its final place.
  if (appearing_.erase(keyOf(path)) > 0 && layout_) {
    // There are no animations: an appearing item is shown where it starts, then where it ends.
    if (auto start = layout_->initialLayoutAttributesForAppearingItemAtIndexPath(path)) place(cell, start);
  }
  place(cell, attributes);
  addSubview(cell);
  // Sets the flag both ways, since a reused cell may still carry the selection of its former item.
  cell->setSelected(selected_ && selected_->isEqual(path.get()));
  return cell;
}

void UICollectionView::updateVisibleCells() {
  // The data source, the layout and setContentSize are called below and might trigger another
  // layout pass; the flag stops that from changing visible_ in the middle of a loop.
  if (updatingCells_ || !layout_) return;
  updatingCells_ = true;
  auto keep = self<UICollectionView>();
  ensureCounts();
  if (layoutInvalid_) {
    // Cleared before prepareLayout, so an invalidation raised during the preparation is kept for
    // the next pass.
    layoutInvalid_ = false;
    layout_->prepareLayout();
  }
  setContentSize(layout_->collectionViewContentSize());
  std::map<Key, Ref<UICollectionViewLayoutAttributes>> wanted;
  for (const auto& attributes : layout_->layoutAttributesForElementsInRect(bounds())) {
    // Attributes for items outside the current counts are dropped, so the data source is never
    // asked for them from here. Keying by item also merges duplicates, with the last one winning.
    if (attributes && containsIndexPath(attributes->indexPath())) wanted[keyOf(attributes->indexPath())] = attributes;
  }
  // Cells that left the view go back to the pool before new ones are asked for.
  for (auto it = visible_.begin(); it != visible_.end();) {
    if (wanted.count(it->first)) {
      ++it;
      continue;
    }
    enqueue(it->second);
    it = visible_.erase(it);
  }
  for (const auto& [key, attributes] : wanted) {
    auto it = visible_.find(key);
    if (it != visible_.end()) {
      // A cell that kept its place and frame is left alone, so that nothing in view redraws.
      const CGRect frame = attributes->frame(), now = it->second->frame();
      if (movedCells_.count(key) || !CGRectEqualToRect(frame, now)) place(it->second, attributes);
    } else if (auto cell = makeCell(pathOf(key), attributes)) {
      // When makeCell gives nil nothing is stored, so the item is asked for again in the next
      // pass.
      visible_[key] = cell;
    }
  }
  // Both sets last for one pass. An inserted item that was not in view now will later show up
  // without its starting position.
  appearing_.clear();
  movedCells_.clear();
  updatingCells_ = false;
}
