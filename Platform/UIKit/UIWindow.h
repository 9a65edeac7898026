#pragma once
// The root of a screenful of views: it takes touches from the host, hit-tests them, hands them to
// gesture recognisers and views, runs the layout and display passes, collects the area that needs
// redrawing and renders itself.

#include <map>
#include <vector>

#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIView.h"

class UIGestureRecognizer;

class UIWindow : public UIView {
  NS_CLASS(UIWindow, UIView)
 public:
  Ref<UIWindow> init();
  Ref<UIWindow> initWithFrame(CGRect frame);

  Ref<UIWindow> window() const override;

  Ref<UIViewController> rootViewController() const { return rootViewController_; }
  void setRootViewController(const Ref<UIViewController>& controller);
  void makeKeyAndVisible();
  void makeKeyWindow();
  bool isKeyWindow() const;

  // Touches from the host, at points in window coordinates, with times in seconds. The identifier
  // ties the events of one finger together.
  void touchBegan(long identifier, CGPoint point, double timestamp);
  void touchMoved(long identifier, CGPoint point, double timestamp);
  void touchEnded(long identifier, CGPoint point, double timestamp);
  void touchCancelled(long identifier, double timestamp);
  // Time passing with fingers held still.
  void advanceTimeTo(double timestamp);
  // A quick touch down and up at one point.
  void tapAtPoint(CGPoint point, double timestamp);
  bool hasActiveTouches() const { return !touches_.empty(); }

  // The layout pass and the redrawing area (window coordinates).
  void addDirtyRect(CGRect rect);
  CGRect dirtyRect() const { return dirtyRect_; }
  bool needsRedraw() const { return !CGRectIsNull(dirtyRect_); }
  // Gives the area to redraw and forgets it.
  CGRect takeDirtyRect();
  // Runs layout until nothing is marked.
  void layoutPass();
  // Renders the area (window coordinates) into a context whose user space is the window's.
  void renderRectInContext(const CGContextRef& context, CGRect rect);

 private:
  struct ActiveTouch {
    Ref<UITouch> touch;
    Ref<UIView> view;
    std::vector<Ref<UIGestureRecognizer>> recognizers;
    bool viewBegan = false;
    bool viewCancelled = false;
  };
  bool arbitrate(const Ref<UIGestureRecognizer>& recognizer);
  std::vector<Ref<UIGestureRecognizer>> recognizersOfActiveTouches() const;
  void finishRecognizers(const std::vector<Ref<UIGestureRecognizer>>& recognizers);
  Ref<UIEvent> makeEvent(double timestamp) const;
  void updateTouch(long identifier, UITouchPhase phase, CGPoint point, double timestamp);
  void deliverToView(ActiveTouch& record, UITouchPhase phase, UIEvent* event);

  Ref<UIViewController> rootViewController_;
  std::map<long, ActiveTouch> touches_;
  CGRect dirtyRect_ = CGRectNull;
  // For counting repeated taps.
  double lastTapTime_ = -1e9;
  CGPoint lastTapPoint_;
  long lastTapCount_ = 0;
};
