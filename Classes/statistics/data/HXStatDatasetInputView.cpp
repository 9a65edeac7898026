/*
 * Splits the dataset screen between a cell grid on top and the keypad below, and moves the border
 * when the keypad collapses or expands. The keypad's view state drives the geometry:
 * keyboardFrame() turns it into a rectangle and the grid gets the height above. A notification
 * starts hideKeyboard() or showKeyboard(), which set the new state before frames are computed,
 * because the frames are read from it. A black overlay fills the strip under the keypad only once
 * collapsing has finished.
 */
#include "Classes/statistics/data/HXStatDatasetInputView.h"

#include <cmath>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/keyboard/CalculatorViewKeyboardMetrics.h"
#include "Classes/statistics/data/HXNumberKeyboard.h"
#include "Classes/statistics/data/HXStatDatasetCollectionViewController.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/UIKit/UIColor.h"

NS_REGISTER_CLASS(HXStatDatasetInputView);

namespace {
constexpr double kAnimationDuration = 0.25;
}  // namespace

HXStatDatasetInputView::~HXStatDatasetInputView() { NSNotificationCenter::defaultCenter()->removeObserver(this); }

Ref<HXStatDatasetInputView> HXStatDatasetInputView::initWithFrameDatasetAndFriendsKeyboardInputHandler(
    CGRect frame, const Ref<HXStatDatasetAndFriends>& entry, const Ref<HXStatKeyboardInputHandler>& handler) {
  if (!super::initWithFrame(frame)) return nullptr;
  auto me = self<HXStatDatasetInputView>();
  datasetAndFriends_ = entry;
  viewController_ =
      alloc<HXStatDatasetCollectionViewController>()->initWithDatasetAndFriendsKeyboardInputHandler(entry, handler);
  // The grid belongs to its controller; this view keeps both, so the controller lives as long as
  // the view that shows its grid.
  collectionView_ = viewController_->collectionView();
  setBackgroundColor(UIColor::blackColor());
  addSubview(collectionView_);
  // The null object means the notification is heard from any sender, not just from this view's own
  // keypad.
  NSNotificationCenter::defaultCenter()->addObserverSelectorNameObject(
      me, &HXStatDatasetInputView::toggleKeyboardViewState, HXNumberKeyboardShouldToggleStateNotification, nullptr);
  keyboardView_ = alloc<HXNumberKeyboard>()->initWithParent(me);
  createBottomOverlay();
  return me;
}

NSInteger HXStatDatasetInputView::numberKeyboardViewState() const {
  // Without a keypad the answer is expanded, so the geometry methods can be asked before init has
  // made one.
  return keyboardView_ ? keyboardView_->numberKeyboardViewState() : HXNumberKeyboard::kExpanded;
}

// MARK: geometry

CGRect HXStatDatasetInputView::keyboardFrameExpanded() const {
  int geometry = Model::m()->keyboardGeometry();
  if (geometry == 0) geometry = 1;
  return CalculatorViewKeyboardMetrics::keyboardFrameWithGeometryViewSize(geometry, bounds().size);
}

CGRect HXStatDatasetInputView::keyboardFrameCollapsed() const {
  CGRect frame = keyboardFrameExpanded();
  // Rounding keeps the shift in whole points: a keypad 250 high moves down 208, not 208.33, and 42
  // points stay above the expanded bottom.
  frame.origin.y += std::round(frame.size.height * 5 / 6);
  return frame;
}

CGRect HXStatDatasetInputView::keyboardFrame() const {
  switch (numberKeyboardViewState()) {
    case HXNumberKeyboard::kExpanded: return keyboardFrameExpanded();
    case HXNumberKeyboard::kCollapsed:
    // Collapsing already answers the final frame, so a layout pass inside the animation block has
    // its target.
    case HXNumberKeyboard::kCollapsing: return keyboardFrameCollapsed();
    default: return CGRectZero;
  }
}

CGRect HXStatDatasetInputView::collectionViewFrame() const {
  return CGRectMake(0, 0, bounds().size.width, CGRectGetMinY(keyboardFrame()));
}

CGRect HXStatDatasetInputView::bottomOverlayViewFrame() const {
  // While still collapsing there is no overlay yet: the strip is filled only when the movement is
  // over.
  if (numberKeyboardViewState() != HXNumberKeyboard::kCollapsed) return CGRectNull;
  const CGFloat top = CGRectGetMaxY(keyboardFrameExpanded());
  return CGRectMake(0, top, bounds().size.width, bounds().size.height - top);
}

void HXStatDatasetInputView::createBottomOverlay() {
  bottomOverlayViewForCollapsedState_ = alloc<UIView>()->initWithFrame(CGRectZero);
  bottomOverlayViewForCollapsedState_->setBackgroundColor(UIColor::blackColor());
  addSubview(bottomOverlayViewForCollapsedState_);
  placeBottomOverlay();
}

// No frame means hidden: the view keeps a zero frame rather than the null rectangle's infinities.
void HXStatDatasetInputView::placeBottomOverlay() {
  const CGRect frame = bottomOverlayViewFrame();
  const bool none = CGRectIsNull(frame);
  bottomOverlayViewForCollapsedState_->setHidden(none);
  bottomOverlayViewForCollapsedState_->setFrame(none ? CGRectZero : frame);
}

void HXStatDatasetInputView::layoutSubviews() {
  // While showKeyboard() sets the frames itself, a layout pass must not touch them; even the base
  // class is skipped.
  if (shouldRefuseToLayoutSubviews_) return;
  keyboardView_->setFrame(keyboardFrame());
  collectionView_->setFrame(collectionViewFrame());
  UIView::layoutSubviews();
}

// MARK: collapsing and expanding

void HXStatDatasetInputView::hideKeyboard() {
  // The blocks hold a strong reference, so the view outlives the animation even if the screen lets
  // go of it meanwhile.
  auto keep = self<HXStatDatasetInputView>();
  UIView::animateWithDuration(
      kAnimationDuration,
      [keep] {
        keep->keyboardView_->setNumberKeyboardViewState(HXNumberKeyboard::kCollapsing);
        keep->setNeedsLayout();
        // The layout is forced inside the block so that the new frames of keypad and grid belong
        // to this animation instead of a later pass.
        keep->layoutIfNeeded();
      },
      [keep](bool) {
        keep->keyboardView_->setNumberKeyboardViewState(HXNumberKeyboard::kCollapsed);
        keep->placeBottomOverlay();
        keep->keyboardView_->updateExpandCollapseButton();
      });
}

void HXStatDatasetInputView::showKeyboard() {
  auto keep = self<HXStatDatasetInputView>();
  // Hidden directly, not through placeBottomOverlay(): the state is still collapsed here, so that
  // method would show the strip again.
  bottomOverlayViewForCollapsedState_->setHidden(true);
  bottomOverlayViewForCollapsedState_->setFrame(CGRectZero);
  UIView::animateWithDuration(
      kAnimationDuration,
      [keep] {
        keep->shouldRefuseToLayoutSubviews_ = true;
        keep->keyboardView_->setNumberKeyboardViewState(HXNumberKeyboard::kExpanded);
        keep->keyboardView_->setFrame(keep->keyboardFrame());
        keep->collectionView_->setFrame(keep->collectionViewFrame());
      },
      [keep](bool) {
        // Layout is allowed again first; the pass requested next would otherwise return at once.
        keep->shouldRefuseToLayoutSubviews_ = false;
        keep->setNeedsLayout();
        keep->keyboardView_->updateExpandCollapseButton();
      });
}

void HXStatDatasetInputView::toggleKeyboardViewState(const Ref<NSNotification>&) {
  // A keypad that is still collapsing counts as not expanded, so a toggle in mid-movement brings
  // it back up.
  if (numberKeyboardViewState() != HXNumberKeyboard::kExpanded)
    showKeyboard();
  else
    hideKeyboard();
}
