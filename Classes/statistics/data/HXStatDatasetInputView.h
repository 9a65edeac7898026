#pragma once
// What fills the dataset screen: the grid above, the statistics keypad below. The keypad's
// collapse key slides it down to its top row, giving the grid the freed height, and back up.

#include "Platform/UIKit/UIView.h"

class HXNumberKeyboard;
class HXStatDatasetAndFriends;
class HXStatDatasetCollectionViewController;
class HXStatKeyboardInputHandler;
class NSNotification;
class UICollectionView;

class HXStatDatasetInputView : public UIView {
  NS_CLASS(HXStatDatasetInputView, UIView)
 public:
  ~HXStatDatasetInputView() override;
  Ref<HXStatDatasetInputView> initWithFrameDatasetAndFriendsKeyboardInputHandler(
      CGRect frame, const Ref<HXStatDatasetAndFriends>& entry, const Ref<HXStatKeyboardInputHandler>& handler);

  Ref<HXNumberKeyboard> keyboardView() const { return keyboardView_; }
  Ref<HXStatDatasetAndFriends> datasetAndFriends() const { return datasetAndFriends_; }
  Ref<UICollectionView> collectionView() const { return collectionView_; }
  Ref<HXStatDatasetCollectionViewController> viewController() const { return viewController_; }
  Ref<UIView> bottomOverlayViewForCollapsedState() const { return bottomOverlayViewForCollapsedState_; }
  bool shouldRefuseToLayoutSubviews() const { return shouldRefuseToLayoutSubviews_; }
  NSInteger numberKeyboardViewState() const;

  // --- Geometry, in this view's points ---
  // The calculator keyboard's place at the bottom of this view.
  CGRect keyboardFrameExpanded() const;
  // Moved down by five sixths of its height: only the top row stays above the expanded bottom.
  CGRect keyboardFrameCollapsed() const;
  CGRect keyboardFrame() const;
  // From the top down to the keypad.
  CGRect collectionViewFrame() const;
  // While collapsed, the strip below the expanded keypad's bottom; otherwise none.
  CGRect bottomOverlayViewFrame() const;

  void layoutSubviews() override;
  // Animations are instant here: the states go 0 → 2 → 1 on collapsing and 1 → 0 on expanding.
  void hideKeyboard();
  void showKeyboard();
  void toggleKeyboardViewState(const Ref<NSNotification>& notification);

 private:
  void createBottomOverlay();
  void placeBottomOverlay();

  Ref<HXNumberKeyboard> keyboardView_;
  Ref<HXStatDatasetAndFriends> datasetAndFriends_;
  Ref<UICollectionView> collectionView_;
  Ref<HXStatDatasetCollectionViewController> viewController_;
  Ref<UIView> bottomOverlayViewForCollapsedState_;
  bool shouldRefuseToLayoutSubviews_ = false;
};
