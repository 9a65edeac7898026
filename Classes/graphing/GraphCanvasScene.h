#pragma once
// An application whose window shows one graph canvas by itself, the window the canvas's size at
// the screen's top left: how orbitrix-graph and the tests host a canvas. The canvas counts its
// redraws, so that a caller can tell that a change is drawn once and the loop then rests.

#include "Classes/graphing/GraphView.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIWindow.h"

class CountingGraphView : public GraphView {
  NS_CLASS(CountingGraphView, GraphView)
 public:
  void drawRect(CGRect rect) override {
    ++drawCount_;
    GraphView::drawRect(rect);
  }
  long drawCount() const { return drawCount_; }

 private:
  long drawCount_ = 0;
};

class GraphCanvasSceneDelegate : public NSObject, public UIApplicationDelegate {
  NS_CLASS(GraphCanvasSceneDelegate, NSObject)
 public:
  // The canvas's size in points.
  Ref<GraphCanvasSceneDelegate> initWithCanvasSize(CGSize size);
  bool applicationDidFinishLaunchingWithOptions(const Ref<UIApplication>& application,
                                                const Ref<NSObject>& options) override;
  Ref<UIWindow> window() const { return window_; }
  Ref<CountingGraphView> canvas() const { return canvas_; }

 private:
  CGSize size_;
  Ref<UIWindow> window_;
  Ref<CountingGraphView> canvas_;
};
