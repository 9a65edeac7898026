#pragma once
// The dataset grid's view: a collection view on a light grey ground, locked to one direction at a
// time, that can bring the focused cell into view.

#include "Platform/UIKit/UICollectionView.h"

class HXStatDatasetAndFriends;

class HXStatDatasetCollectionView : public UICollectionView {
  NS_CLASS(HXStatDatasetCollectionView, UICollectionView)
 public:
  Ref<HXStatDatasetCollectionView> initWithFrameCollectionViewLayout(CGRect frame,
                                                                     const Ref<UICollectionViewLayout>& layout);
  // The layout's entry, when the layout is the grid's.
  Ref<HXStatDatasetAndFriends> datasetAndFriends() const;
  // Scrolls the least distance that shows the focus's cell; nothing when it has no place yet.
  void scrollToCursorAnimated(bool animated);
};
