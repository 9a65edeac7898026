/*
 * Turns raw finger events from the host into calls on gesture recognisers and views, and looks
 * after the root view, the dirty area and layout. Each finger down gets a record in touches_ under
 * its identifier, holding the touch, the view hit and the recognisers found from that view up
 * through its superviews. Later events go through that record, recognisers first and then the
 * view, until a lift or cancel erases it. Every recogniser is given an arbiter that leads back to
 * arbitrate, which settles rivalry and can cut the view off. Handlers may change touches_, so
 * records are looked up again after them.
 */
#include "Platform/UIKit/UIWindow.h"

#include <algorithm>
#include <cmath>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIGestureRecognizer.h"
#include "Platform/UIKit/UIMenuController.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UITouch.h"
#include "Platform/UIKit/UIViewController.h"

NS_REGISTER_CLASS(UIWindow);

namespace {
// Taps closer than this in time and space count as one repeated tap.
constexpr double kMultiTapInterval = 0.35;
// Measured in a straight line from where the last touch lifted to where the new one lands; the
// interval likewise runs from lift to landing.
constexpr CGFloat kMultiTapDistance = 25;
}  // namespace

Ref<UIWindow> UIWindow::init() { return initWithFrame(UIScreen::mainScreen()->bounds()); }

Ref<UIWindow> UIWindow::initWithFrame(CGRect frame) {
  if (!super::initWithFrame(frame)) return nullptr;
  return self<UIWindow>();
}

Ref<UIWindow> UIWindow::window() const { return std::const_pointer_cast<UIWindow>(self<UIWindow>()); }

void UIWindow::setRootViewController(const Ref<UIViewController>& controller) {
  // Setting the same controller again must not send it a second round of appearance calls.
  if (controller == rootViewController_) return;
  auto old = rootViewController_;
  // Appearance calls are sent only if the window is unhidden and listed by the application;
  // otherwise the views are swapped silently and makeKeyAndVisible can announce the controller
  // later.
  bool visible = !isHidden() && UIApplication::sharedApplication()->windows().end() !=
                                    std::find(UIApplication::sharedApplication()->windows().begin(),
                                              UIApplication::sharedApplication()->windows().end(), self<UIWindow>());
  if (old) {
    if (visible) old->beginAppearanceTransition(false, false);
    if (old->isViewLoaded()) old->view()->removeFromSuperview();
    if (visible) old->endAppearanceTransition();
  }
  rootViewController_ = controller;
  if (!controller) return;
  auto v = controller->view();
  v->setFrame(bounds());
  v->setAutoresizingMask(UIViewAutoresizingFlexibleWidth | UIViewAutoresizingFlexibleHeight);
  // The view is added between the two halves of the transition, so the controller hears of the
  // appearance before its view enters the window and of its end afterwards.
  if (visible) controller->beginAppearanceTransition(true, false);
  addSubview(v);
  if (visible) controller->endAppearanceTransition();
}

void UIWindow::makeKeyAndVisible() {
  auto me = self<UIWindow>();
  auto app = UIApplication::sharedApplication();
  auto windows = app->windows();
  // Read before windowBecameKey, so it tells how things stood when the call came in; a window
  // already listed gets no repeated appearance calls.
  bool wasVisible = std::find(windows.begin(), windows.end(), me) != windows.end();
  setHidden(false);
  app->windowBecameKey(me);
  if (!wasVisible && rootViewController_) {
    rootViewController_->beginAppearanceTransition(true, false);
    rootViewController_->endAppearanceTransition();
  }
  addDirtyRect(bounds());
}

void UIWindow::makeKeyWindow() { UIApplication::sharedApplication()->windowBecameKey(self<UIWindow>()); }

bool UIWindow::isKeyWindow() const { return UIApplication::sharedApplication()->keyWindow().get() == this; }

// MARK: touches

Ref<UIEvent> UIWindow::makeEvent(double timestamp) const {
  auto event = alloc<UIEvent>();
  event->setTimestamp(timestamp);
  UITouchSet all;
  // The map is ordered by identifier, so touches are listed in that order. An ending touch is
  // still included, because updateTouch erases its record only after delivery.
  for (const auto& [id, record] : touches_) all.push_back(record.touch);
  event->setAllTouches(all);
  return event;
}

std::vector<Ref<UIGestureRecognizer>> UIWindow::recognizersOfActiveTouches() const {
  std::vector<Ref<UIGestureRecognizer>> result;
  for (const auto& [id, record] : touches_) {
    for (const auto& r : record.recognizers) {
      // A recogniser following two fingers sits in both records but must be listed once. The
      // result is a separate list of strong references, so callers can loop over it while touches_
      // changes.
      if (std::find(result.begin(), result.end(), r) == result.end()) result.push_back(r);
    }
  }
  return result;
}

// A recogniser may begin unless a rival on the same touches already did; when it begins, the rivals
// still deciding fail, and the views lose the touches it takes.
bool UIWindow::arbitrate(const Ref<UIGestureRecognizer>& recognizer) {
  // Recognisers compete only if they track at least one touch in common; those on different
  // fingers never block each other.
  auto shares = [&](const Ref<UIGestureRecognizer>& other) {
    for (const auto& t : recognizer->trackedTouches()) {
      const auto& theirs = other->trackedTouches();
      if (std::find(theirs.begin(), theirs.end(), t) != theirs.end()) return true;
    }
    return false;
  };
  auto rivals = recognizersOfActiveTouches();
  std::erase_if(rivals, [&](const Ref<UIGestureRecognizer>& o) { return o == recognizer || !shares(o); });
  for (const auto& o : rivals) {
    bool won = o->isActive() || o->state() == UIGestureRecognizerStateRecognized;
    if (won && !recognizer->canRecognizeSimultaneouslyWith(o)) return false;
  }
  // A second loop, run only once no rival has refused: failing rivals in the first loop could
  // leave some failed for a recogniser that is then turned down.
  for (const auto& o : rivals) {
    if (o->state() == UIGestureRecognizerStatePossible && !recognizer->canRecognizeSimultaneouslyWith(o))
      o->failByExclusion();
  }
  if (recognizer->cancelsTouchesInView()) {
    for (const auto& t : recognizer->trackedTouches()) {
      auto it = touches_.find(t->identifier());
      // The identifier may by now belong to a newer touch, so the touch object is compared too.
      if (it == touches_.end() || it->second.touch != t || it->second.viewCancelled) continue;
      // Set before the view is told, so that deliverToView passes on nothing more for this touch.
      // If the recogniser won before the view heard of the touch, the view gets no cancel either.
      it->second.viewCancelled = true;
      if (it->second.viewBegan && it->second.view) {
        auto event = makeEvent(t->timestamp());
        it->second.view->touchesCancelled({t}, event.get());
      }
    }
  }
  return true;
}

void UIWindow::deliverToView(ActiveTouch& record, UITouchPhase phase, UIEvent* event) {
  if (record.viewCancelled || !record.view) return;
  UITouchSet set{record.touch};
  // A strong reference of its own keeps the view alive through the call, even if the handler leads
  // to the record being erased.
  auto view = record.view;
  switch (phase) {
    case UITouchPhaseBegan:
      record.viewBegan = true;
      view->touchesBegan(set, event);
      break;
    case UITouchPhaseMoved:
    case UITouchPhaseStationary:
      if (record.viewBegan) view->touchesMoved(set, event);
      break;
    case UITouchPhaseEnded:
      if (record.viewBegan) view->touchesEnded(set, event);
      break;
    case UITouchPhaseCancelled:
      if (record.viewBegan) view->touchesCancelled(set, event);
      break;
  }
}

// A recogniser whose touches have all lifted starts afresh.
void UIWindow::finishRecognizers(const std::vector<Ref<UIGestureRecognizer>>& recognizers) {
  for (const auto& r : recognizers) {
    // The lifted touch has already left touches_, so only other fingers count as live. With two
    // fingers tracked, the first lift leaves the recogniser alone and the second resets it.
    bool live = false;
    for (const auto& t : r->trackedTouches()) {
      auto it = touches_.find(t->identifier());
      if (it != touches_.end() && it->second.touch == t) live = true;
    }
    if (!live) r->reset();
  }
}

void UIWindow::touchBegan(long identifier, CGPoint point, double timestamp) {
  auto keep = self<UIWindow>();
  // A reused identifier would overwrite the old record, so the earlier touch is cancelled first
  // and its recognisers and view hear an ending.
  if (touches_.count(identifier)) touchCancelled(identifier, timestamp);
  advanceTimeTo(timestamp);
  UIMenuController::sharedMenuController()->windowTouchBeganAtPoint(keep, point);
  auto hit = hitTestWithEvent(point, nullptr);
  long taps = 1;
  // With a last lift at 10.00 s at (100, 100), a touch at 10.30 s at (110, 110) is 0.30 s and
  // about 14 points away, so it raises the count. After a cancel the stored count is 0, which
  // gives 1 again.
  if (timestamp - lastTapTime_ <= kMultiTapInterval &&
      std::hypot(point.x - lastTapPoint_.x, point.y - lastTapPoint_.y) <= kMultiTapDistance) {
    taps = lastTapCount_ + 1;
  }
  ActiveTouch record;
  record.touch = alloc<UITouch>()->initWithIdentifier(identifier, keep, hit, point, timestamp, taps);
  record.view = hit;
  // A view without multiple touch takes only the first finger that lands on it.
  if (hit && !hit->isMultipleTouchEnabled()) {
    // Only delivery to the view is dropped; the recognisers below still receive the extra finger.
    for (const auto& [id, other] : touches_)
      if (other.view == hit) record.view = nullptr;
  }
  for (auto v = hit; v; v = v->superview()) {
    for (const auto& r : v->gestureRecognizers()) {
      if (r->shouldReceiveTouch(record.touch)) record.recognizers.push_back(r);
    }
  }
  std::vector<Weak<UIGestureRecognizer>> weak(record.recognizers.begin(), record.recognizers.end());
  record.touch->setGestureRecognizers(weak);
  // Held weakly because the window's records own the recognisers, and a strong reference back
  // would form a cycle. Once the window is gone, the arbiter lets the recogniser begin.
  Weak<UIWindow> weakWindow = keep;
  for (const auto& r : record.recognizers) {
    r->addTrackedTouch(record.touch);
    r->setArbiter([weakWindow](const Ref<UIGestureRecognizer>& g) {
      auto w = weakWindow.lock();
      return !w || w->arbitrate(g);
    });
  }
  auto recognizers = record.recognizers;
  // Stored before any recogniser runs, so that makeEvent includes the new touch and arbitrate
  // finds its record.
  touches_[identifier] = record;
  auto event = makeEvent(timestamp);
  for (const auto& r : recognizers) {
    if (!r->isFinished() && r->isEnabled()) r->touchesBegan({record.touch}, event.get());
  }
  // The stored record is used, not the local one: arbitrate marks viewCancelled in the map, and a
  // handler may have removed the entry.
  auto it = touches_.find(identifier);
  if (it != touches_.end()) deliverToView(it->second, UITouchPhaseBegan, event.get());
}

void UIWindow::touchMoved(long identifier, CGPoint point, double timestamp) {
  updateTouch(identifier, UITouchPhaseMoved, point, timestamp);
}

void UIWindow::touchEnded(long identifier, CGPoint point, double timestamp) {
  updateTouch(identifier, UITouchPhaseEnded, point, timestamp);
}

void UIWindow::touchCancelled(long identifier, double timestamp) {
  auto it = touches_.find(identifier);
  if (it == touches_.end()) return;
  // A cancel comes without a point, so the touch's last location stands in.
  updateTouch(identifier, UITouchPhaseCancelled, it->second.touch->locationInWindow(), timestamp);
}

// Recognisers see each change first; the view sees it unless a recogniser took the touch.
void UIWindow::updateTouch(long identifier, UITouchPhase phase, CGPoint point, double timestamp) {
  auto keep = self<UIWindow>();
  if (!touches_.count(identifier)) return;
  // A cancel brings no time step, so waiting recognisers are not advanced by a touch that is being
  // withdrawn.
  if (phase != UITouchPhaseCancelled) advanceTimeTo(timestamp);
  auto it = touches_.find(identifier);
  if (it == touches_.end()) return;
  auto touch = it->second.touch;
  touch->updateWith(phase, point, timestamp);
  // Copied because the list is needed by finishRecognizers after the record is erased.
  auto recognizers = it->second.recognizers;
  auto event = makeEvent(timestamp);
  for (const auto& r : recognizers) {
    if (r->isFinished() || !r->isEnabled()) continue;
    UITouchSet set{touch};
    if (phase == UITouchPhaseMoved) r->touchesMoved(set, event.get());
    if (phase == UITouchPhaseEnded) r->touchesEnded(set, event.get());
    if (phase == UITouchPhaseCancelled) r->touchesCancelled(set, event.get());
  }
  it = touches_.find(identifier);
  // A handler may have ended this touch or begun another under the same identifier; neither may be
  // handled as this one.
  if (it == touches_.end() || it->second.touch != touch) return;
  deliverToView(it->second, phase, event.get());
  if (phase == UITouchPhaseMoved) return;
  // Must come before finishRecognizers, which takes any touch still in the map as live.
  touches_.erase(identifier);
  if (phase == UITouchPhaseEnded) {
    lastTapTime_ = timestamp;
    lastTapPoint_ = point;
    lastTapCount_ = touch->tapCount();
  } else {
    lastTapCount_ = 0;
  }
  finishRecognizers(recognizers);
}

void UIWindow::advanceTimeTo(double timestamp) {
  auto keep = self<UIWindow>();
  for (const auto& r : recognizersOfActiveTouches()) {
    if (!r->isFinished() && r->isEnabled()) r->timeAdvancedTo(timestamp);
  }
}

void UIWindow::tapAtPoint(CGPoint point, double timestamp) {
  // An identifier no host finger uses.
  constexpr long kTapIdentifier = -1;
  touchBegan(kTapIdentifier, point, timestamp);
  // The lift is 0.05 s later, so taps sent at 1.0 and 1.3 s at one point are 0.25 s apart and
  // count as a double tap.
  touchEnded(kTapIdentifier, point, timestamp + 0.05);
}

// MARK: passes

void UIWindow::addDirtyRect(CGRect rect) {
  rect = CGRectIntersection(rect, bounds());
  if (CGRectIsNull(rect) || CGRectIsEmpty(rect)) return;
  // One bounding rectangle is kept, so two small areas in opposite corners mark everything between
  // them too. A null rectangle adds nothing to the union.
  dirtyRect_ = CGRectUnion(dirtyRect_, rect);
}

CGRect UIWindow::takeDirtyRect() {
  CGRect r = dirtyRect_;
  dirtyRect_ = CGRectNull;
  return r;
}

void UIWindow::layoutPass() {
  auto keep = self<UIWindow>();
  // Layout may mark more layout (a view resizing its children); a bounded number of rounds settles it.
  for (int round = 0; round < 8; ++round) {
    layoutIfNeeded();
    bool pending = false;
    std::function<void(const UIView&)> scan = [&](const UIView& v) {
      if (v.needsLayout()) pending = true;
      for (const auto& c : v.subviews()) scan(*c);
    };
    // Walks the whole tree, since a mark may sit on any descendant. A clean scan ends the loop
    // early; marks left after the eighth round wait for another pass.
    scan(*this);
    if (!pending) break;
  }
}
