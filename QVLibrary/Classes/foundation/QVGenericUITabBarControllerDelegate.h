#pragma once
// The shared tab-bar controller delegate. After every tab change it finds the tab bar's selection
// indicator and puts black strips beside it, below the selected tab, where the tab's content is
// wider than the indicator or the indicator stops a few points short of the bar's edge, so that
// the highlight covers the whole tab.

#include "Platform/UIKit/UITabBarController.h"

namespace UITabBar_QVAdditions {
// The view of the platform's indicator class, depth first, subviews in order; none without one.
Ref<UIView> qvSelectionIndicatorDescendedFromView(const Ref<UIView>& view);
Ref<UIView> qvSelectionIndicator(const Ref<UITabBar>& tabBar);
}  // namespace UITabBar_QVAdditions

class QVGenericUITabBarControllerDelegate : public NSObject, public UITabBarControllerDelegate {
  NS_CLASS(QVGenericUITabBarControllerDelegate, NSObject)
 public:
  static Ref<QVGenericUITabBarControllerDelegate> g();

  Ref<UIViewController> disappearingViewController() const { return disappearing_; }
  bool shouldExpandSelectionIndicator() const { return shouldExpand_; }
  void setShouldExpandSelectionIndicator(bool expand) { shouldExpand_ = expand; }
  Ref<UIView> lastKnownSelectionIndicatorLeftExpansionView() const { return left_; }
  Ref<UIView> lastKnownSelectionIndicatorRightExpansionView() const { return right_; }

  bool tabBarControllerShouldSelectViewController(const Ref<UITabBarController>& tabs,
                                                  const Ref<UIViewController>& c) override;
  void tabBarControllerDidSelectViewController(const Ref<UITabBarController>& tabs,
                                               const Ref<UIViewController>& c) override;

  // Removes the strips now and widens after the tab bar's own layout, on the next pass of the loop.
  void expandSelectionIndicatorAfterDelayWithTabBarController(const Ref<UITabBarController>& tabs);
  void expandSelectionIndicatorWithTabBarController(const Ref<UITabBarController>& tabs);
  void removeFixViews();

 private:
  Ref<UIViewController> disappearing_;
  bool shouldExpand_ = false;
  Ref<UIView> left_, right_;
};
