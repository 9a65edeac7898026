/*
 * Checks a collection view against a plain grid: which cells it makes, keeps, reuses and moves as
 * it scrolls, reloads, takes insertions and changes selection. A layout with fixed item frames and
 * a data source with changeable counts feed a 100 by 100 point view in a window, and the cells,
 * the layout and the source note what they are asked. A test changes the source or the offset,
 * tells the view, and usually runs the window's layout pass, which is when scrolled or reloaded
 * content gets its cells. The results are then read from the notes and the cell texts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/UIKit/UICollectionView.h"
#include "Platform/UIKit/UICollectionViewController.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
// A cell that remembers what it was told.
class TestCell : public UICollectionViewCell {
  NS_CLASS(TestCell, UICollectionViewCell)
 public:
  std::string text;
  int attributesApplied = 0;
  int reuses = 0;
  // Each value passed to setSelected in order, so that calls which change nothing show as well as
  // the final state.
  std::vector<bool> selections;
  Ref<NSIndexPath> appliedPath;
  // The superclass is not called here, so the frames the tests check have to be set by the view
  // itself.
  void applyLayoutAttributes(const Ref<UICollectionViewLayoutAttributes>& attributes) override {
    ++attributesApplied;
    appliedPath = attributes->indexPath();
  }
  void prepareForReuse() override {
    ++reuses;
    UICollectionViewCell::prepareForReuse();
  }
  void setSelected(bool selected) override {
    selections.push_back(selected);
    UICollectionViewCell::setSelected(selected);
  }
};
NS_REGISTER_CLASS(TestCell);

// Sections are columns 50 points wide, items rows 20 points high.
class ColumnsLayout : public UICollectionViewLayout {
  NS_CLASS(ColumnsLayout, UICollectionViewLayout)
 public:
  int prepared = 0;
  bool invalidateOnBoundsChange = false;
  // Each path as section * 1000 + item, so (1, 2) becomes 1002. Two paths can't share a number
  // while sections hold at most 1000 items.
  std::vector<NSInteger> appearingAsked;

  // Item (2, 3) starts at x = 100, y = 60. There are no gaps, so neighbours share their edges.
  CGRect frameOf(NSInteger section, NSInteger item) const { return CGRectMake(section * 50, item * 20, 50, 20); }
  void prepareLayout() override { ++prepared; }
  // The longest section sets the height: counts of {1, 4} give 100 by 80 points. Without a
  // collection view the size is zero.
  CGSize collectionViewContentSize() override {
    auto view = collectionView();
    NSInteger sections = view ? view->numberOfSections() : 0, items = 0;
    for (NSInteger s = 0; s < sections; ++s) items = std::max(items, view->numberOfItemsInSection(s));
    return CGSizeMake(sections * 50.0, items * 20.0);
  }
  // Tries every item, with no shortcut by index, which is fine for a few hundred. An item that
  // merely touches the rectangle must not count: in a view 100 points high at offset zero, row 4
  // is in and row 5, which starts at y = 100, is out.
  UICollectionViewLayoutAttributesArray layoutAttributesForElementsInRect(CGRect rect) override {
    UICollectionViewLayoutAttributesArray answer;
    auto view = collectionView();
    for (NSInteger s = 0; view && s < view->numberOfSections(); ++s) {
      for (NSInteger i = 0; i < view->numberOfItemsInSection(s); ++i) {
        if (CGRectIntersectsRect(rect, frameOf(s, i)))
          answer.push_back(layoutAttributesForItemAtIndexPath(NSIndexPath::indexPathForRowInSection(i, s)));
      }
    }
    return answer;
  }
  Ref<UICollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const Ref<NSIndexPath>& path) override {
    auto attributes = UICollectionViewLayoutAttributes::layoutAttributesForCellWithIndexPath(path);
    attributes->setFrame(frameOf(path->section(), path->item()));
    return attributes;
  }
  // Answers the item's final place, so an inserted item starts where it ends; what the tests need
  // is the record of having been asked.
  Ref<UICollectionViewLayoutAttributes> initialLayoutAttributesForAppearingItemAtIndexPath(
      const Ref<NSIndexPath>& path) override {
    appearingAsked.push_back(path->section() * 1000 + path->item());
    return layoutAttributesForItemAtIndexPath(path);
  }
  bool shouldInvalidateLayoutForBoundsChange(CGRect) override { return invalidateOnBoundsChange; }
};
NS_REGISTER_CLASS(ColumnsLayout);

class Source : public NSObject, public UICollectionViewDataSource {
  NS_CLASS(Source, NSObject)
 public:
  // One entry per section, holding its number of items. Tests rewrite it to stand for changed data
  // and report the change to the view by a reload or an insertion.
  std::vector<NSInteger> items{100, 100, 100};
  int cellsAsked = 0;
  // Raw addresses, which keep no cell alive. The size tells how many different cells have served
  // all the requests so far.
  std::set<UICollectionViewCell*> distinct;
  // Changing this marks the cells filled from then on: a cell that still shows the old text was
  // kept and not asked for again.
  std::string prefix = "";

  NSInteger numberOfSectionsInCollectionView(const Ref<UICollectionView>&) override {
    return static_cast<NSInteger>(items.size());
  }
  NSInteger collectionViewNumberOfItemsInSection(const Ref<UICollectionView>&, NSInteger section) override {
    return items[section];
  }
  Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                 const Ref<NSIndexPath>& path) override {
    ++cellsAsked;
    auto cell = cast<TestCell>(view->dequeueReusableCellWithReuseIdentifierForIndexPath("cell", path));
    distinct.insert(cell.get());
    cell->text = prefix + std::to_string(path->section()) + "." + std::to_string(path->item());
    return cell;
  }
};

// Starts each test with three sections of 100 items and one layout pass done, so that items (0, 0)
// to (0, 4) and (1, 0) to (1, 4) have cells.
struct Scene {
  Ref<UIWindow> window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 100, 100));
  Ref<ColumnsLayout> layout = alloc<ColumnsLayout>();
  Ref<UICollectionView> view;
  // Held here for the length of the test, because the view refers to its data source weakly.
  Ref<Source> source = alloc<Source>();
  Scene() {
    layout->init();
    view = alloc<UICollectionView>()->initWithFrameCollectionViewLayout(CGRectMake(0, 0, 100, 100), layout);
    // Must come before the layout pass: an identifier without a class yields a null cell, and the
    // source writes to the cell without checking.
    view->registerClassForCellWithReuseIdentifier(NSClassFromString("TestCell"), "cell");
    view->setDataSource(source);
    window->addSubview(view);
    window->layoutPass();
  }
  Ref<TestCell> cell(NSInteger section, NSInteger item) const {
    return cast<TestCell>(view->cellForItemAtIndexPath(NSIndexPath::indexPathForRowInSection(item, section)));
  }
  // An item without a cell in view gives a text that no real cell carries, so a failed comparison
  // prints something readable instead of crashing on null.
  std::string text(NSInteger section, NSInteger item) const {
    auto c = cell(section, item);
    return c ? c->text : "(none)";
  }
  std::set<std::string> visibleTexts() const {
    std::set<std::string> texts;
    for (const auto& c : view->visibleCells()) texts.insert(cast<TestCell>(c)->text);
    return texts;
  }
};

// Takes the section first, in the order the cell texts use, while the factory below it takes the
// item first. Swapping them would still compile.
Ref<NSIndexPath> path(NSInteger section, NSInteger item) {
  return NSIndexPath::indexPathForRowInSection(item, section);
}
}  // namespace

TEST(UICollectionView, RealisesOnlyTheItemsInViewAndReusesCellsWhenScrolling) {
  Scene s;
  // 100 × 100 points of 50 × 20 items: two columns of five rows.
  EXPECT_EQ(s.view->visibleCells().size(), 10u);
  EXPECT_EQ(s.text(1, 4), "1.4");
  EXPECT_EQ(s.text(2, 0), "(none)");
  EXPECT_EQ(s.view->contentSize(), CGSizeMake(150, 2000));

  // The last step ends at offset 800, where rows 40 to 44 fill the view.
  for (int step = 1; step <= 40; ++step) {
    s.view->setContentOffset(CGPointMake(0, step * 20.0));
    s.window->layoutPass();
  }
  EXPECT_EQ(s.text(0, 40), "0.40");
  EXPECT_EQ(s.text(0, 0), "(none)");
  EXPECT_EQ(s.view->visibleCells().size(), 10u);
  // Scrolling row by row needs at most one spare row of cells beyond those in view.
  EXPECT_LE(s.source->distinct.size(), 12u);

  // The view now spans x 25 to 125 and y 5 to 105, which cuts columns 0 and 2 and rows 0 and 5.
  s.view->setContentOffset(CGPointMake(25, 5));
  s.window->layoutPass();
  // Cut items count as visible: three columns of six rows.
  EXPECT_EQ(s.view->visibleCells().size(), 18u);
}

TEST(UICollectionView, LeavesCellsThatKeepTheirPlaceAlone) {
  Scene s;
  auto c = s.cell(0, 0);
  // Both counts are taken after the first pass, so that the comparison covers just the second one,
  // in which nothing has changed.
  int applied = c->attributesApplied, asked = s.source->cellsAsked;
  s.view->setNeedsLayout();
  s.window->layoutPass();
  EXPECT_EQ(c->attributesApplied, applied);
  EXPECT_EQ(s.source->cellsAsked, asked);
  EXPECT_TRUE(c->appliedPath->isEqual(path(0, 0).get()));
}

TEST(UICollectionView, ReloadsSingleItemsInViewAndIgnoresPathsOutsideTheCounts) {
  Scene s;
  s.source->prefix = "new ";
  int asked = s.source->cellsAsked;
  // True means that every path lies within the counts, even if its item is out of view, as (2, 50)
  // is.
  EXPECT_TRUE(s.view->reloadItemsAtIndexPaths({path(1, 2), path(2, 50)}));
  EXPECT_EQ(s.source->cellsAsked, asked + 1);  // the item out of view gets no cell
  EXPECT_EQ(s.text(1, 2), "new 1.2");
  EXPECT_EQ(s.text(1, 3), "1.3");

  // (0, 100) is one past the last item, (3, 0) one past the last section, and null is no path.
  // They make the answer false but don't stop (0, 1) from being reloaded.
  EXPECT_FALSE(s.view->reloadItemsAtIndexPaths({path(0, 100), path(3, 0), nullptr, path(0, 1)}));
  EXPECT_EQ(s.text(0, 1), "new 0.1");
  EXPECT_EQ(s.view->visibleCells().size(), 10u);
}

TEST(UICollectionView, ReloadDataAsksForEverythingAgainOnTheNextPass) {
  Scene s;
  s.source->items = {3};
  s.source->prefix = "r";
  s.view->reloadData();
  // The old cells go at once, and none takes their place until the layout pass.
  EXPECT_TRUE(s.view->visibleCells().empty());
  s.window->layoutPass();
  EXPECT_EQ(s.visibleTexts(), (std::set<std::string>{"r0.0", "r0.1", "r0.2"}));
  EXPECT_EQ(s.view->numberOfSections(), 1);
}

TEST(UICollectionView, BatchInsertionsKeepCellsInViewAndShowTheNewItems) {
  Scene s;
  s.source->items = {2, 2};
  s.view->reloadData();
  s.window->layoutPass();
  auto kept = s.cell(0, 1);
  s.source->prefix = "n";
  int completions = 0;
  s.view->performBatchUpdatesCompletion(
      [&] {
        // The view last counted {2, 2}. One more item in each of these sections and a new section
        // 2 account exactly for {3, 3, 3}, so the cells in view can be kept instead of reloaded.
        s.source->items = {3, 3, 3};
        s.view->insertItemsAtIndexPaths({path(0, 2), path(1, 2)});
        s.view->insertSections(NSIndexSet::indexSetWithIndex(2));
      },
      [&](bool finished) { completions += finished ? 1 : 0; });
  // The completion has already run when the call returns, before the layout pass.
  EXPECT_EQ(completions, 1);
  s.window->layoutPass();
  EXPECT_EQ(s.cell(0, 1), kept);
  EXPECT_EQ(s.text(0, 1), "0.1");
  EXPECT_EQ(s.text(0, 2), "n0.2");
  EXPECT_EQ(s.text(1, 2), "n1.2");
  EXPECT_EQ(s.text(2, 0), "(none)");  // beyond the right edge
  EXPECT_EQ(s.view->numberOfItemsInSection(2), 3);
  // Each inserted item in view was shown where it appears first.
  std::sort(s.layout->appearingAsked.begin(), s.layout->appearingAsked.end());
  EXPECT_EQ(s.layout->appearingAsked, (std::vector<NSInteger>{2, 1002}));
}

TEST(UICollectionView, InsertionsInTheMiddleMoveTheCellsAfterThem) {
  Scene s;
  s.source->items = {3};
  s.view->reloadData();
  s.window->layoutPass();
  auto second = s.cell(0, 1);
  s.view->selectItemAtIndexPathAnimatedScrollPosition(path(0, 1), false, UICollectionViewScrollPositionNone);
  // The paths name places after the update. The new section 0 moves the old one to 1, and the item
  // put in at (1, 0) moves the rest down by one, so the old (0, 1) ends as (1, 2) and {3} becomes
  // {1, 4}.
  s.source->items = {1, 4};
  s.view->performBatchUpdatesCompletion([&] {
    s.view->insertSections(NSIndexSet::indexSetWithIndex(0));
    s.view->insertItemsAtIndexPaths({path(1, 0)});
  });
  // The cell lookup and the selection must follow the move at once; the cell's attributes and
  // frame are checked after the layout pass.
  EXPECT_EQ(s.cell(1, 2), second);
  EXPECT_TRUE(s.view->indexPathsForSelectedItems().at(0)->isEqual(path(1, 2).get()));
  s.window->layoutPass();
  EXPECT_TRUE(second->appliedPath->isEqual(path(1, 2).get()));
  EXPECT_EQ(second->frame(), CGRectMake(50, 40, 50, 20));
}

TEST(UICollectionView, CountsThatDoNotAddUpReloadEverything) {
  Scene s;
  auto before = s.cell(0, 0);
  s.source->items = {100, 100, 100, 5};
  s.source->prefix = "x";
  // One item added to section 0 would give {101, 100, 100}, but the source says {100, 100, 100,
  // 5}. No cell can be matched to its new place from that, so all of them are given up.
  s.view->insertItemsAtIndexPaths({path(0, 100)});  // the data source added a section instead
  EXPECT_EQ(s.view->cellForItemAtIndexPath(path(0, 0)), nullptr);
  s.window->layoutPass();
  EXPECT_EQ(s.view->numberOfSections(), 4);
  EXPECT_EQ(s.text(0, 0), "x0.0");
  // One reuse shows that the old cell was recycled and not simply dropped.
  EXPECT_EQ(before->reuses, 1);
}

TEST(UICollectionView, SelectsOneItemWithoutScrolling) {
  Scene s;
  s.view->selectItemAtIndexPathAnimatedScrollPosition(path(0, 1), false, UICollectionViewScrollPositionNone);
  s.view->selectItemAtIndexPathAnimatedScrollPosition(path(1, 60), false, UICollectionViewScrollPositionNone);
  // The first false comes before any selection, the true from selecting the item, and the last
  // false from (1, 60) taking the selection over.
  EXPECT_EQ(s.cell(0, 1)->selections, (std::vector<bool>{false, true, false}));
  EXPECT_EQ(s.view->contentOffset(), CGPointZero);
  ASSERT_EQ(s.view->indexPathsForSelectedItems().size(), 1u);

  // The selected item is selected when it comes into view, and a reused cell is not.
  s.view->setContentOffset(CGPointMake(0, 1120));
  s.window->layoutPass();
  EXPECT_TRUE(s.cell(1, 60)->isSelected());
  EXPECT_FALSE(s.cell(1, 59)->isSelected());
  s.view->deselectItemAtIndexPathAnimated(path(1, 60), false);
  EXPECT_FALSE(s.cell(1, 60)->isSelected());
  EXPECT_TRUE(s.view->indexPathsForSelectedItems().empty());
}

TEST(UICollectionView, BoundsChangesPrepareTheLayoutAgainOnlyWhenItAsks) {
  Scene s;
  // Later counts are compared with this one, since building the scene has already prepared the
  // layout.
  int prepared = s.layout->prepared;
  s.view->setContentOffset(CGPointMake(0, 20));
  s.window->layoutPass();
  EXPECT_EQ(s.layout->prepared, prepared);
  s.layout->invalidateOnBoundsChange = true;
  s.view->setContentOffset(CGPointMake(0, 40));
  s.window->layoutPass();
  EXPECT_EQ(s.layout->prepared, prepared + 1);
  s.layout->invalidateLayout();
  s.window->layoutPass();
  EXPECT_EQ(s.layout->prepared, prepared + 2);
}

TEST(UICollectionView, CellsComeOnlyFromRegisteredClasses) {
  Scene s;
  EXPECT_EQ(s.view->dequeueReusableCellWithReuseIdentifierForIndexPath("other", path(0, 0)), nullptr);
  auto cell = s.view->dequeueReusableCellWithReuseIdentifierForIndexPath("cell", path(0, 0));
  ASSERT_TRUE(cast<TestCell>(cell));
  EXPECT_EQ(cell->reuseIdentifier(), "cell");
  EXPECT_TRUE(cell->contentView()->isDescendantOfView(cell));
  s.view->setDirectionalLockEnabled(true);
  EXPECT_TRUE(s.view->isDirectionalLockEnabled());
}

TEST(UICollectionViewController, MakesItsViewWithTheLayoutAndServesIt) {
  auto layout = alloc<ColumnsLayout>();
  layout->init();
  auto controller = alloc<UICollectionViewController>()->initWithCollectionViewLayout(layout);
  auto view = controller->collectionView();
  ASSERT_TRUE(view);
  EXPECT_EQ(view->collectionViewLayout(), layout);
  EXPECT_EQ(layout->collectionView(), view);
  // The cast turns the controller's pointer into one to its data source part, whose address may
  // differ from that of the whole object.
  EXPECT_EQ(view->dataSource().lock().get(), static_cast<UICollectionViewDataSource*>(controller.get()));
  EXPECT_EQ(view->numberOfSections(), 1);
  EXPECT_EQ(view->numberOfItemsInSection(0), 0);
}
