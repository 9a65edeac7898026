#pragma once
// A scrolling view of items in sections, placed by a layout object. The data source gives the
// counts and the cells; only the items whose attributes meet the visible rectangle have cells, and
// cells scrolled away wait, by reuse identifier, to be handed out again. Sections and items may be
// inserted in batches, single items reloaded, and one item selected (selection never scrolls; taps
// do not select here, the cells handle their own touches).

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "Platform/UIKit/UICollectionViewCell.h"
#include "Platform/UIKit/UICollectionViewLayout.h"
#include "Platform/UIKit/UIScrollView.h"

class NSIndexSet;
class UICollectionView;

enum UICollectionViewScrollPosition : unsigned long { UICollectionViewScrollPositionNone = 0 };

class UICollectionViewDataSource {
 public:
  virtual ~UICollectionViewDataSource() = default;
  virtual NSInteger numberOfSectionsInCollectionView(const Ref<UICollectionView>&) { return 1; }
  virtual NSInteger collectionViewNumberOfItemsInSection(const Ref<UICollectionView>& collectionView,
                                                         NSInteger section) = 0;
  virtual Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(const Ref<UICollectionView>& collectionView,
                                                                         const Ref<NSIndexPath>& indexPath) = 0;
};

// The collection view's delegate is also its scroll view delegate.
class UICollectionViewDelegate : public UIScrollViewDelegate {};

class UICollectionView : public UIScrollView {
  NS_CLASS(UICollectionView, UIScrollView)
 public:
  Ref<UICollectionView> initWithFrameCollectionViewLayout(CGRect frame, const Ref<UICollectionViewLayout>& layout);

  Ref<UICollectionViewLayout> collectionViewLayout() const { return layout_; }
  Weak<UICollectionViewDataSource> dataSource() const { return dataSource_; }
  void setDataSource(const Weak<UICollectionViewDataSource>& dataSource);
  Weak<UICollectionViewDelegate> collectionDelegate() const { return collectionDelegate_; }
  void setCollectionDelegate(const Weak<UICollectionViewDelegate>& delegate);
  // Kept for those who ask; dragging here moves along both axes whatever it says.
  bool isDirectionalLockEnabled() const { return directionalLockEnabled_; }
  void setDirectionalLockEnabled(bool enabled) { directionalLockEnabled_ = enabled; }

  // --- Cells ---
  // Cells of that identifier are made from the registered class (a UICollectionViewCell).
  void registerClassForCellWithReuseIdentifier(Class cellClass, const std::string& identifier);
  // A waiting cell of that identifier, prepared for reuse, or a new one; nil (reported) when no
  // class is registered for it.
  Ref<UICollectionViewCell> dequeueReusableCellWithReuseIdentifierForIndexPath(const std::string& identifier,
                                                                               const Ref<NSIndexPath>& indexPath);
  // The cell of an item in view, else nil.
  Ref<UICollectionViewCell> cellForItemAtIndexPath(const Ref<NSIndexPath>& indexPath) const;
  std::vector<Ref<UICollectionViewCell>> visibleCells() const;
  std::vector<Ref<NSIndexPath>> indexPathsForVisibleItems() const;
  Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const Ref<NSIndexPath>& indexPath);

  // --- Counts, as the data source last gave them ---
  NSInteger numberOfSections();
  NSInteger numberOfItemsInSection(NSInteger section);
  bool containsIndexPath(const Ref<NSIndexPath>& indexPath);

  // --- Changes ---
  // Everything is asked for again on the next layout pass.
  void reloadData();
  // The cells in view of these items are made again now. Items outside the current counts are
  // skipped (reported on standard error); answers whether every item was inside them.
  bool reloadItemsAtIndexPaths(const std::vector<Ref<NSIndexPath>>& indexPaths);
  // Insertions made inside the block are applied together when it returns: the data source must
  // then give the old counts plus the inserted ones (otherwise the view reloads everything,
  // reported). Cells in view keep their contents and move to their new index paths. Insertions
  // outside a block are a batch of their own. The completion runs at once: there is no animation.
  void performBatchUpdatesCompletion(const std::function<void()>& updates,
                                     const std::function<void(bool)>& completion = nullptr);
  void insertSections(const Ref<NSIndexSet>& sections);
  void insertItemsAtIndexPaths(const std::vector<Ref<NSIndexPath>>& indexPaths);

  // --- Selection: one item at most ---
  void selectItemAtIndexPathAnimatedScrollPosition(const Ref<NSIndexPath>& indexPath, bool animated,
                                                   UICollectionViewScrollPosition position);
  void deselectItemAtIndexPathAnimated(const Ref<NSIndexPath>& indexPath, bool animated);
  std::vector<Ref<NSIndexPath>> indexPathsForSelectedItems() const;

  // The layout was invalidated: it is prepared again on the next layout pass.
  void layoutWasInvalidated();

  void setFrame(CGRect frame) override;
  void setBounds(CGRect bounds) override;
  void layoutSubviews() override;

 private:
  struct Key {
    NSInteger section, item;
    bool operator<(const Key& o) const { return section != o.section ? section < o.section : item < o.item; }
  };
  static Key keyOf(const Ref<NSIndexPath>& path) { return {path->section(), path->item()}; }
  static Ref<NSIndexPath> pathOf(Key key) { return NSIndexPath::indexPathForRowInSection(key.item, key.section); }
  void ensureCounts();
  void askForBoundsInvalidation(CGRect newBounds);
  void updateVisibleCells();
  // Asks the data source for the item's cell and places it at the attributes.
  Ref<UICollectionViewCell> makeCell(const Ref<NSIndexPath>& path, const Ref<UICollectionViewLayoutAttributes>& at);
  void place(const Ref<UICollectionViewCell>& cell, const Ref<UICollectionViewLayoutAttributes>& attributes);
  void enqueue(const Ref<UICollectionViewCell>& cell);
  void applyInsertions(const std::vector<NSInteger>& oldCounts);

  Ref<UICollectionViewLayout> layout_;
  Weak<UICollectionViewDataSource> dataSource_;
  Weak<UICollectionViewDelegate> collectionDelegate_;
  bool directionalLockEnabled_ = false;
  std::map<std::string, Class> registeredClasses_;
  std::map<std::string, std::vector<Ref<UICollectionViewCell>>> reusePool_;
  std::map<Key, Ref<UICollectionViewCell>> visible_;
  bool countsValid_ = false;
  std::vector<NSInteger> itemCounts_;
  bool layoutInvalid_ = true;
  bool updatingCells_ = false;
  int batchDepth_ = 0;
  std::set<NSInteger> insertedSections_;
  std::set<Key> insertedItems_;
  std::set<Key> appearing_;
  std::set<Key> movedCells_;
  Ref<NSIndexPath> selected_;
};
