#pragma once
// The graph tab for every graph type but statistics: one canvas between the status bar and the
// tab bar, kept first responder while shown so that shakes reach it. It turns touches on the
// canvas into window changes: one finger pans, two fingers zoom (x, y or both, by the direction
// the fingers move), and a double tap opens the trace menu (function graphs), the plot-speed menu
// (implicit graphs), or ends trace mode. The canvas reads the graph type, the window and every
// setting from the model at each redraw.

#include <optional>

#include "Classes/graphing/GraphView.h"
#include "Platform/UIKit/UIAlertView.h"
#include "Platform/UIKit/UIViewController.h"

class GraphViewController : public UIViewController, public UIAlertViewDelegate {
  NS_CLASS(GraphViewController, UIViewController)
 public:
  // The trace menu's buttons after "Cancel", in order.
  static constexpr const char* kFindRoots = "Find roots";
  static constexpr const char* kFindIntersections = "Find intersections";
  static constexpr const char* kFindExtrema = "Find minima and maxima";
  static constexpr const char* kJustTrace = "Just trace the graph";
  // Which axes a zoom step changes.
  enum ZoomMode : int { kUndecided = 0, kXOnly = 1, kYOnly = 2, kBoth = 3 };

  // Titled "Graph", with the "graph" tab image.
  Ref<GraphViewController> init();
  Ref<UIViewController> initByName() override { return init(); }

  Ref<GraphView> graphView() const { return graphView_; }
  // Below the status bar and above the tab bar, with no navigation bar.
  CGRect graphViewFrame();
  void layoutViews();

  void viewDidLoad() override;
  // The canvas takes the model's background and leaves trace mode.
  void viewWillAppear(bool animated) override;
  // Redraws from the model's window, except on the first showing right after the view loaded.
  void viewDidAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  void willAnimateRotationToInterfaceOrientationDuration(UIInterfaceOrientation orientation, double duration) override;

  // --- Touches (the canvas passes its touches on to this screen) ---
  void touchesBegan(const UITouchSet& touches, UIEvent* event) override;
  void touchesMoved(const UITouchSet& touches, UIEvent* event) override;
  void touchesEnded(const UITouchSet& touches, UIEvent* event) override;
  void touchesCancelled(const UITouchSet&, UIEvent*) override {}
  // One finger: the curve follows it, once it has moved 2 points (unless small moves are allowed).
  void moveGraphWithTouchSmallMoveOK(const UITouchSet& sortedTouches, bool smallMoveOK);
  // Two fingers: a zoom step once their distance changed by pinchDelta (unless small zooms are
  // allowed).
  void zoomGraphWithSortedTouchesSmallZoomOK(const UITouchSet& sortedTouches, bool smallZoomOK);
  // The distance of exactly two touches in this screen's view; -666 (reported) for another count.
  CGFloat distanceBetweenTouches(const UITouchSet& touches);
  // 30 points on a tablet, 15 on a phone.
  CGFloat pinchDelta() const;

  // --- Menus ---
  void showFunctionTraceMenu();
  void showImpliedTraceMenu();
  void alertViewClickedButtonAtIndex(const Ref<UIAlertView>& alert, NSInteger index) override;
  void functionTraceAlertClickedButtonAtIndex(NSInteger index);
  void impliedTraceAlertClickedButtonAtIndex(NSInteger index);

  // --- The touch state ---
  // (-1, -1) for no panning finger.
  CGPoint touchLocation() const { return touchLocation_; }
  CGFloat touchDistance() const { return touchDistance_; }
  CGPoint touchDifferenceVector() const { return touchDifferenceVector_; }
  int zoomMode() const { return zoomMode_; }
  // When the view was loaded; cleared when the screen is first shown.
  std::optional<double> recentLoadDate() const { return recentLoadDate_; }
  // The double taps of every graph screen share one time; tests start without one.
  static void forgetLastDoubleTapForTesting();

 private:
  // The event's touches (all of them, not only those that changed), by identifier.
  static UITouchSet sortedTouches(const UITouchSet& touches, UIEvent* event);
  CGPoint locationOfTouch(const Ref<UITouch>& touch);
  void handleDoubleTapWithSortedTouches(const UITouchSet& sorted);

  Ref<GraphView> graphView_;
  std::optional<double> recentLoadDate_;
  CGPoint touchLocation_ = CGPointMake(-1, -1);
  CGFloat touchDistance_ = 0;
  CGPoint touchDifferenceVector_ = CGPointZero;
  int zoomMode_ = kUndecided;
};
