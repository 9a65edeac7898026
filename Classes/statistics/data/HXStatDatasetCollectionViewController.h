#pragma once
// The dataset grid: one grid column per data column and, below a header row of column names, one
// grid row per cell, always with room to type beyond the data. After every key it does the least
// the change allows: nothing, a redraw of the focused cell, or (when the focus moved to another
// cell or a column widened) the grid grown and the focused item reloaded; everything reloads only
// after "Clear All".

#include "Platform/Foundation/NSTimer.h"
#include "Platform/UIKit/UICollectionViewController.h"

class HXStatDataset;
class HXStatDatasetAndFriends;
class HXStatDatasetCollectionView;
class HXStatDatasetCollectionViewLayout;
class HXStatDatasetLogicalEditor;
class HXStatKeyboardInputHandler;
class NSNotification;

// Posted by the key handler after every key; the grid catches up.
inline constexpr const char* HXStatDatasetCollectionViewShouldUpdateNotification =
    "HXStatDatasetCollectionViewShouldUpdateNotification";
// Observed by the grid, which then reloads the focused item.
inline constexpr const char* HXStatDatasetCollectionViewShouldReloadNotification =
    "HXStatDatasetCollectionViewShouldReloadNotification";

class HXStatDatasetCollectionViewController : public UICollectionViewController {
  NS_CLASS(HXStatDatasetCollectionViewController, UICollectionViewController)
 public:
  static constexpr const char* kContentCellIdentifier = "StatContentCell";
  static constexpr const char* kHeaderCellIdentifier = "StatHeaderCell";
  // How long a widening reload is given before the cursor is put back.
  static constexpr double kCursorDelayAfterWidening = 0.1;

  ~HXStatDatasetCollectionViewController() override;
  Ref<HXStatDatasetCollectionViewController> initWithDatasetAndFriendsKeyboardInputHandler(
      const Ref<HXStatDatasetAndFriends>& entry, const Ref<HXStatKeyboardInputHandler>& handler);

  Ref<HXStatDatasetAndFriends> datasetAndFriends() const { return datasetAndFriends_; }
  Ref<HXStatDatasetCollectionViewLayout> hxCollectionViewLayout() const { return hxCollectionViewLayout_; }
  Ref<HXStatKeyboardInputHandler> keyboardInputHandler() const { return keyboardInputHandler_; }
  Ref<HXStatDatasetLogicalEditor> logicalEditor() const;
  Ref<HXStatDataset> dataset() const;
  // The view when it is the grid's own.
  Ref<HXStatDatasetCollectionView> statDatasetCollectionView();
  // The pending one-shot timer of updateCursor, or nil.
  Ref<NSTimer> cursorTimer() const { return cursorTimer_; }

  void setupNotifications();
  // A grid view with the layout, its two kinds of cell registered.
  void loadView() override;

  NSInteger numberOfSectionsInCollectionView(const Ref<UICollectionView>& view) override;
  NSInteger collectionViewNumberOfItemsInSection(const Ref<UICollectionView>& view, NSInteger section) override;
  Ref<UICollectionViewCell> collectionViewCellForItemAtIndexPath(const Ref<UICollectionView>& view,
                                                                 const Ref<NSIndexPath>& indexPath) override;

  void performUpdate(const Ref<NSNotification>& notification);
  void updateCollectionViewSize();
  void reloadCollectionView(const Ref<NSNotification>& notification = nullptr);
  void reloadCollectionViewAndScrollToCursor();
  void performCompleteReload();
  void updateCursor();
  void setFirstResponder();
  // Widens the focused column when its text needs it; answers whether it did.
  bool updateActiveColumnWidth();
  void scrollToCursorAnimated(bool animated);

 private:
  void cursorTimerFired(const Ref<NSTimer>& timer);

  Ref<HXStatDatasetAndFriends> datasetAndFriends_;
  Ref<HXStatDatasetCollectionViewLayout> hxCollectionViewLayout_;
  Ref<HXStatKeyboardInputHandler> keyboardInputHandler_;
  Ref<NSTimer> cursorTimer_;
};
