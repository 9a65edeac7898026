/*
 * Feeds the dataset grid from the logical editor and keeps it in step after each key. A
 * notification leads to performUpdate, which reads the change tracker and either redraws the
 * focused cell or grows the grid, reloads the focused item and scrolls to it. Growth changes the
 * layout and the collection view together in one batch. Every reload ends in updateCursor, which
 * gives the first responder back at once, or after a short delay when the column had to widen
 * first.
 */
#include "Classes/statistics/data/HXStatDatasetCollectionViewController.h"

#include "Classes/calculator/screen/HXInteractiveLabel.h"
#include "Classes/expression/ExpressionWithTokenArray.h"
#include "Classes/statistics/HXStatDataset.h"
#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/NSIndexPath_HXStatAdditions.h"
#include "Classes/statistics/data/HXStatCell.h"
#include "Classes/statistics/data/HXStatDatasetCollectionView.h"
#include "Classes/statistics/data/HXStatDatasetCollectionViewLayout.h"
#include "Classes/statistics/data/HXStatKeyboardInputHandler.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/UIKit/UIColor.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIViewController_QVAdditions.h"

NS_REGISTER_CLASS(HXStatDatasetCollectionViewController);

using NSIndexPath_HXStatAdditions::hxStatRow;

HXStatDatasetCollectionViewController::~HXStatDatasetCollectionViewController() {
  // The observer is removed by raw pointer, since a shared reference to an object can no longer be
  // made inside its destructor.
  NSNotificationCenter::defaultCenter()->removeObserver(this);
  if (cursorTimer_) cursorTimer_->invalidate();
}

Ref<HXStatDatasetCollectionViewController>
HXStatDatasetCollectionViewController::initWithDatasetAndFriendsKeyboardInputHandler(
    const Ref<HXStatDatasetAndFriends>& entry, const Ref<HXStatKeyboardInputHandler>& handler) {
  // The layout is made before the base initializer, which needs it, and is kept under its own type
  // for the calls that widen columns and add rows.
  auto layout = alloc<HXStatDatasetCollectionViewLayout>()->initWithDatasetAndFriends(entry);
  if (!super::initWithCollectionViewLayout(layout)) return nullptr;
  keyboardInputHandler_ = handler;
  datasetAndFriends_ = entry;
  hxCollectionViewLayout_ = layout;
  setupNotifications();
  return self<HXStatDatasetCollectionViewController>();
}

Ref<HXStatDatasetLogicalEditor> HXStatDatasetCollectionViewController::logicalEditor() const {
  return datasetAndFriends_ ? datasetAndFriends_->logicalEditor() : nullptr;
}

Ref<HXStatDataset> HXStatDatasetCollectionViewController::dataset() const {
  return datasetAndFriends_ ? datasetAndFriends_->dataset() : nullptr;
}

Ref<HXStatDatasetCollectionView> HXStatDatasetCollectionViewController::statDatasetCollectionView() {
  return cast<HXStatDatasetCollectionView>(collectionView());
}

void HXStatDatasetCollectionViewController::setupNotifications() {
  auto center = NSNotificationCenter::defaultCenter();
  auto me = self<HXStatDatasetCollectionViewController>();
  // Removing earlier registrations first means that a repeated call does not make each
  // notification arrive twice.
  center->removeObserver(me);
  center->addObserverSelectorNameObject(me, &HXStatDatasetCollectionViewController::performUpdate,
                                        HXStatDatasetCollectionViewShouldUpdateNotification, nullptr);
  center->addObserverSelectorNameObject(me, &HXStatDatasetCollectionViewController::reloadCollectionView,
                                        HXStatDatasetCollectionViewShouldReloadNotification, nullptr);
}

void HXStatDatasetCollectionViewController::loadView() {
  auto me = self<HXStatDatasetCollectionViewController>();
  UIViewController_QVAdditions::qvSetAutomaticallyAdjustsScrollViewInsets(me, false);
  UICollectionViewController::loadView();
  // The view loaded by the base class serves only for its bounds; the grid's own view then
  // replaces it.
  auto old = collectionView();
  auto view = alloc<HXStatDatasetCollectionView>()->initWithFrameCollectionViewLayout(old ? old->bounds() : CGRectZero,
                                                                                      hxCollectionViewLayout_);
  // Both identifiers must be registered before the view asks for its first cell, because dequeuing
  // an unregistered identifier fails.
  view->registerClassForCellWithReuseIdentifier(NSClassFromString(HXStatContentCell::staticClassName()),
                                                kContentCellIdentifier);
  view->registerClassForCellWithReuseIdentifier(NSClassFromString(HXStatHeaderCell::staticClassName()),
                                                kHeaderCellIdentifier);
  setCollectionView(view);
}

NSInteger HXStatDatasetCollectionViewController::numberOfSectionsInCollectionView(const Ref<UICollectionView>&) {
  // Sections are data columns and items are rows, so a grid of 4 columns and 12 rows is 4 sections
  // of 12 items.
  auto editor = logicalEditor();
  return editor ? editor->displayColumns() : 0;
}

NSInteger HXStatDatasetCollectionViewController::collectionViewNumberOfItemsInSection(const Ref<UICollectionView>&,
                                                                                      NSInteger) {
  auto editor = logicalEditor();
  return editor ? editor->displayRows() : 0;
}

Ref<UICollectionViewCell> HXStatDatasetCollectionViewController::collectionViewCellForItemAtIndexPath(
    const Ref<UICollectionView>& view, const Ref<NSIndexPath>& indexPath) {
  const bool header = hxStatRow(indexPath) == 0;
  auto cell = cast<HXStatCell>(view->dequeueReusableCellWithReuseIdentifierForIndexPath(
      header ? kHeaderCellIdentifier : kContentCellIdentifier, indexPath));
  if (!cell) return nullptr;
  // A dequeued cell may have served another position, so its colour, handler, entry, model and
  // cursor are all set again here.
  cell->setBackgroundColor(header ? UIColor::colorWithWhiteAlpha(0.95, 1) : UIColor::whiteColor());
  checkCondition(keyboardInputHandler_);
  cell->setKeyboardInputHandler(keyboardInputHandler_);
  cell->setDatasetAndFriends(datasetAndFriends_);
  auto data = dataset();
  auto label = cell->contentTextField();
  label->setModel(data ? data->existingDatumAtIndexPath(indexPath) : nullptr);
  auto editor = logicalEditor();
  const bool focused = editor && editor->focusState()->indexPath()->isEqual(indexPath.get());
  label->updateWithCursor(focused);
  return cell;
}

// MARK: after a key

void HXStatDatasetCollectionViewController::performUpdate(const Ref<NSNotification>&) {
  // The reload below moves the first responder and so calls out to other objects; this reference
  // keeps the controller alive throughout.
  auto keep = self<HXStatDatasetCollectionViewController>();
  auto editor = logicalEditor();
  auto tracker = editor ? editor->changeTracker() : nullptr;
  if (!tracker) return;
  // The type is copied because it may be raised: text that has outgrown its column moves the other
  // columns too, so redrawing one cell is no longer enough.
  NSInteger type = tracker->reloadType();
  if (type == HXStatDatasetChangeTracker::kFocusedCellGrew && updateActiveColumnWidth())
    type = HXStatDatasetChangeTracker::kReloadEverything;
  if (type == HXStatDatasetChangeTracker::kFocusedCellGrew || type == HXStatDatasetChangeTracker::kFocusedCellChanged) {
    auto view = collectionView();
    auto path = editor->focusState()->actualFocusState()->indexPath();
    // A focused cell that is off screen has no view. Nothing is drawn then, and the cell gets its
    // current model when it is next dequeued.
    if (auto cell = cast<HXStatCell>(view ? view->cellForItemAtIndexPath(path) : nullptr)) {
      cell->contentTextField()->setModel(editor->editingObject());
      cell->contentTextField()->updateWithCursor(true);
    }
  } else if (type == HXStatDatasetChangeTracker::kReloadEverything) {
    reloadCollectionViewAndScrollToCursor();
  }
  // The reset comes last because widening a column during this update sets the tracker's reload
  // flag; an earlier reset would leave that flag standing for the next key.
  tracker->reset();
}

bool HXStatDatasetCollectionViewController::updateActiveColumnWidth() {
  auto editor = logicalEditor();
  if (!editor) return false;
  auto actual = editor->focusState()->actualFocusState();
  // A position without a datum is measured as empty text.
  auto cell = actual->existingDatumFromDataset();
  if (!hxCollectionViewLayout_->updateWidthForColumnAtIndexWithText(actual->iColumn(),
                                                                    cell ? cell->toInputDisplayString() : ""))
    return false;
  editor->changeTracker()->setCompleteReloadNeeded(true);
  return true;
}

void HXStatDatasetCollectionViewController::updateCollectionViewSize() {
  auto editor = logicalEditor();
  auto view = collectionView();
  auto layout = hxCollectionViewLayout_;
  // Before its first layout the grid is built whole from the editor's size.
  if (!editor || !view || layout->existingDisplayColumns() == 0) return;
  // The layout still holds the size last shown, so the difference is what must be inserted. The
  // grid only grows here: with 12 rows wanted and 10 laid out 2 are added, while a negative
  // difference adds none.
  const NSInteger missingRows = editor->displayRows() - layout->existingDisplayRows();
  const NSInteger missingColumns = editor->displayColumns() - layout->existingDisplayColumns();
  if (missingRows <= 0 && missingColumns <= 0) return;
  // Rows go in before columns. Growing from 3 columns by 10 rows to 4 by 12, each of the two
  // addRow calls returns 3 paths, giving 6 inserted items; addColumn then builds the fourth column
  // with all 12 rows, and it enters as one section. The other way round, the new column's items
  // would be inserted twice, once with their section and once singly.
  view->performBatchUpdatesCompletion([&] {
    std::vector<Ref<NSIndexPath>> rows;
    for (NSInteger i = 0; i < missingRows; ++i) {
      auto added = layout->addRow();
      rows.insert(rows.end(), added.begin(), added.end());
    }
    // Read before the loop, as this count is the index of the first new section.
    const NSInteger oldColumns = layout->existingDisplayColumns();
    for (NSInteger i = 0; i < missingColumns; ++i) layout->addColumn();
    if (missingColumns > 0)
      view->insertSections(NSIndexSet::indexSetWithIndexesInRange(
          NSMakeRange(static_cast<NSUInteger>(oldColumns), static_cast<NSUInteger>(missingColumns))));
    if (!rows.empty()) view->insertItemsAtIndexPaths(rows);
  });
}

void HXStatDatasetCollectionViewController::reloadCollectionView(const Ref<NSNotification>&) {
  auto keep = self<HXStatDatasetCollectionViewController>();
  auto editor = logicalEditor();
  auto view = collectionView();
  if (!editor || !view) return;
  // The grid grows first, so that a focus just moved into a new row or column has an item to
  // reload.
  updateCollectionViewSize();
  auto path = editor->focusState()->actualFocusState()->indexPath();
  // A path outside the grid would be a fault of the size's bookkeeping: everything is asked again.
  if (checkCondition(view->containsIndexPath(path)))
    view->reloadItemsAtIndexPaths({path});
  else
    view->reloadData();
  updateCursor();
}

void HXStatDatasetCollectionViewController::reloadCollectionViewAndScrollToCursor() {
  reloadCollectionView();
  scrollToCursorAnimated(true);
}

void HXStatDatasetCollectionViewController::performCompleteReload() {
  // The item counts and cells are all asked for again, with no batch insertion.
  if (auto view = collectionView()) view->reloadData();
  updateCursor();
}

void HXStatDatasetCollectionViewController::updateCursor() {
  // When performUpdate has already widened the column, this second check finds it wide enough and
  // the cursor is placed at once. The delayed way is for a width first found too small here.
  if (updateActiveColumnWidth()) {
    // The reload of the wider column comes first. The timer holds the grid weakly: a screen that
    // is closed meanwhile is not kept, nor touched.
    if (cursorTimer_) cursorTimer_->invalidate();
    cursorTimer_ = NSTimer::scheduledTimerWithTimeIntervalWeakTargetSelectorUserInfoRepeats(
        kCursorDelayAfterWidening, self<HXStatDatasetCollectionViewController>(),
        &HXStatDatasetCollectionViewController::cursorTimerFired, nullptr, false);
    return;
  }
  // Pending reloads are laid out now, because setFirstResponder needs the focused cell to exist.
  if (auto view = collectionView()) view->layoutIfNeeded();
  setFirstResponder();
}

void HXStatDatasetCollectionViewController::cursorTimerFired(const Ref<NSTimer>&) {
  cursorTimer_.reset();
  auto view = collectionView();
  // The screen may have been closed during the delay, and a view without a window cannot take the
  // first responder.
  if (!view || !view->window()) return;
  view->layoutIfNeeded();
  setFirstResponder();
}

void HXStatDatasetCollectionViewController::setFirstResponder() {
  auto keep = self<HXStatDatasetCollectionViewController>();
  auto editor = logicalEditor();
  auto view = collectionView();
  if (!editor || !view) return;
  auto path = editor->focusState()->actualFocusState()->indexPath();
  // Selecting does not scroll; that is left to scrollToCursorAnimated. The selection holds even
  // when the item has no cell at the moment.
  view->selectItemAtIndexPathAnimatedScrollPosition(path, false, UICollectionViewScrollPositionNone);
  auto cell = cast<HXStatCell>(view->cellForItemAtIndexPath(path));
  if (!cell) return;
  auto label = cell->contentTextField();
  // A cell that was already selected ignores being selected again, so the label is asked directly.
  // If it refuses, the cursor is left alone.
  label->becomeFirstResponder();
  if (!label->isFirstResponder()) return;
  auto model = label->model();
  // The cursor is a range of length 0 at the model's index in the displayed text, or at 0 for a
  // label without a model.
  label->setFocusRange(NSMakeRange(model ? static_cast<NSUInteger>(model->cursorIndexWithinDisplayString()) : 0, 0));
  label->updateWithCursor(true);
}

void HXStatDatasetCollectionViewController::scrollToCursorAnimated(bool animated) {
  if (auto view = statDatasetCollectionView()) view->scrollToCursorAnimated(animated);
}
