/*
 * Builds the window and its single canvas when the application has launched; window() and canvas()
 * have nothing to return before that. Both views get the same frame at the origin, so their
 * coordinates agree.
 */
#include "Classes/graphing/GraphCanvasScene.h"

Ref<GraphCanvasSceneDelegate> GraphCanvasSceneDelegate::initWithCanvasSize(CGSize size) {
  size_ = size;
  return self<GraphCanvasSceneDelegate>();
}

bool GraphCanvasSceneDelegate::applicationDidFinishLaunchingWithOptions(const Ref<UIApplication>&,
                                                                        const Ref<NSObject>&) {
  const CGRect frame = CGRectMake(0, 0, size_.width, size_.height);
  window_ = alloc<UIWindow>()->initWithFrame(frame);
  canvas_ = alloc<CountingGraphView>();
  canvas_->initWithFrame(frame);
  window_->addSubview(canvas_);
  window_->makeKeyAndVisible();
  return true;
}
