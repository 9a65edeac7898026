#pragma once
// Screen geometry for controllers that lay out full-screen: the visible heights of bars and the
// rectangle left between them.

#include "Platform/UIKit/UIViewController.h"

class UIView;

namespace UIViewController_QVAdditions {
CGFloat width(const Ref<UIViewController>& c);
CGFloat height(const Ref<UIViewController>& c);
CGSize size(const Ref<UIViewController>& c);
CGRect frame(const Ref<UIViewController>& c);
// 0 for a hidden view; else the height of its frame within the screen (current orientation).
CGFloat qvVisibleHeightOfView(const Ref<UIViewController>& c, const Ref<UIView>& view);
CGFloat qvTopMarginWithStatusBarNavigationBar(const Ref<UIViewController>& c, bool statusBar, bool navigationBar);
// The visible height of the application delegate's tab bar controller's tab bar.
CGFloat qvBottomMarginWithTabBar(const Ref<UIViewController>& c, bool tabBar);
CGRect qvVisibleRectWithinScreenWithStatusBarNavigationBarTabBar(const Ref<UIViewController>& c, bool statusBar,
                                                                 bool navigationBar, bool tabBar);
CGRect qvContentViewFrameWithStatusBarNavigationBarTabBar(const Ref<UIViewController>& c, bool statusBar,
                                                          bool navigationBar, bool tabBar);
void qvAvoidFullScreenLayout(const Ref<UIViewController>& c);
void qvSetAutomaticallyAdjustsScrollViewInsets(const Ref<UIViewController>& c, bool adjusts);
}  // namespace UIViewController_QVAdditions
