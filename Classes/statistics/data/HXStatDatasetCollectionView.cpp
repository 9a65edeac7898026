/*
 * Sets up the grid's scroll view and brings the focused cell into view. It keeps no dataset of its
 * own: the entry is reached through the layout, so view and layout cannot disagree about it.
 */
#include "Classes/statistics/data/HXStatDatasetCollectionView.h"

#include "Classes/statistics/HXStatDatasetAndFriends.h"
#include "Classes/statistics/HXStatDatasetLogicalEditor.h"
#include "Classes/statistics/data/HXStatDatasetCollectionViewLayout.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIColor.h"

NS_REGISTER_CLASS(HXStatDatasetCollectionView);

Ref<HXStatDatasetCollectionView> HXStatDatasetCollectionView::initWithFrameCollectionViewLayout(
    CGRect frame, const Ref<UICollectionViewLayout>& layout) {
  if (!super::initWithFrameCollectionViewLayout(frame, layout)) return nullptr;
  setDirectionalLockEnabled(true);
  setBackgroundColor(UIColor::colorWithWhiteAlpha(0.88, 1));
  return self<HXStatDatasetCollectionView>();
}

Ref<HXStatDatasetAndFriends> HXStatDatasetCollectionView::datasetAndFriends() const {
  // With a layout of another class the cast gives null, and scrolling to the cursor then does
  // nothing.
  auto layout = cast<HXStatDatasetCollectionViewLayout>(collectionViewLayout());
  return layout ? layout->datasetAndFriends() : nullptr;
}

void HXStatDatasetCollectionView::scrollToCursorAnimated(bool animated) {
  auto entry = datasetAndFriends();
  auto editor = entry ? entry->logicalEditor() : nullptr;
  if (!editor) return;
  // The frame comes from the layout and not from a cell, so a focus that is scrolled off screen
  // can still be reached.
  auto attributes = layoutAttributesForItemAtIndexPath(editor->focusState()->actualFocusState()->indexPath());
  if (attributes) scrollRectToVisibleAnimated(attributes->frame(), animated);
}
