/*
 * Connects the host to the UI kit: it launches the application, feeds it touches, keys, shakes,
 * turns and lifecycle events, and draws its windows. Input goes to the key window or the first
 * responder, while layout and drawing walk through the application's windows. The script calls
 * find their targets among the visible views or view controllers and report a reason when they
 * find none. A frame normally asks needsDisplay first and then calls renderIntoSurface, which
 * takes the dirty areas as it draws.
 */
#include "Platform/UIKit/UIKitHostApplication.h"

#include <cairo.h>

#include <cmath>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/Host/HostViewDump.h"
#include "Platform/UIKit/UIDatePicker.h"
#include "Platform/UIKit/UIKeyInput.h"
#include "Platform/UIKit/UINavigationController.h"
#include "Platform/UIKit/UIPickerView.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIScriptViews.h"
#include "Platform/UIKit/UITabBarController.h"
#include "Platform/UIKit/UIWindow.h"

// The delegate is not made here; the factory is kept until launch, when the orientation has been
// set.
UIKitHostApplication::UIKitHostApplication(std::function<Ref<UIApplicationDelegate>()> makeDelegate)
    : makeDelegate_(std::move(makeDelegate)) {}

void UIKitHostApplication::launch() {
  auto app = UIApplication::sharedApplication();
  // The interface starts in the orientation the host's device was set up in.
  if (HostCurrentDevice().landscape != UIInterfaceOrientationIsLandscape(app->statusBarOrientation()))
    app->setStatusBarOrientation(HostCurrentDevice().landscape ? UIInterfaceOrientationLandscapeRight
                                                               : UIInterfaceOrientationPortrait);
  if (makeDelegate_) app->setDelegate(makeDelegate_());
  app->finishLaunching();
}

// Turns one host event into a call on the key window for each of its touches. With the window at
// (0, 20), a touch at (50, 100) arrives as (50, 80). Without a key window the event is dropped.
void UIKitHostApplication::handleTouches(const HostTouchEvent& event) {
  auto window = UIApplication::sharedApplication()->keyWindow();
  if (!window) return;
  for (const auto& t : event.touches) {
    // The host's points are the screen's; a window may sit elsewhere on it.
    CGPoint p = CGPointMake(t.location.x - window->frame().origin.x, t.location.y - window->frame().origin.y);
    switch (event.phase) {
      case HostTouchPhase::began: window->touchBegan(t.identifier, p, event.timestamp); break;
      case HostTouchPhase::moved: window->touchMoved(t.identifier, p, event.timestamp); break;
      case HostTouchPhase::ended: window->touchEnded(t.identifier, p, event.timestamp); break;
      case HostTouchPhase::cancelled: window->touchCancelled(t.identifier, event.timestamp); break;
    }
  }
}

bool UIKitHostApplication::handleKeyPress(const HostKeyPress& key) {
  if (key.key == HostKey::parameter) {
    // A parameter key acts as a tap on the first visible view with that parameter text. It goes
    // through handleTouches, so gestures and controls see it as they would a finger. Each tap
    // takes a new identifier, and both phases share one timestamp.
    for (const auto& view : UIScriptViews::visibleViews()) {
      if (view.parameterText != key.text) continue;
      HostTouch touch{nextKeyTouch_++, HostViewDump::tapPoint(view), 1};
      double now = RunLoopClock::currentTime();
      handleTouches({HostTouchPhase::began, {touch}, now});
      handleTouches({HostTouchPhase::ended, {touch}, now});
      return true;
    }
    return false;
  }
  // UIKeyInput is a separate interface beside UIResponder, so a dynamic cast finds out whether the
  // first responder adopts it. No first responder gives null as well, and the key is reported as
  // not handled.
  auto input = std::dynamic_pointer_cast<UIKeyInput>(UIResponder::currentFirstResponder());
  if (!input) return false;
  switch (key.key) {
    case HostKey::text: input->insertText(key.text); return true;
    case HostKey::enter: input->insertText("\n"); return true;
    case HostKey::backspace: input->deleteBackward(); return true;
    default: return false;
  }
}

bool UIKitHostApplication::handleShake() {
  // The responder is held for the whole shake, so the end reaches the same object as the beginning
  // even if the first responder changes in between.
  auto responder = UIResponder::currentFirstResponder();
  if (!responder) return false;
  auto event = alloc<UIEvent>();
  event->setType(UIEventTypeMotion, UIEventSubtypeMotionShake);
  event->setTimestamp(RunLoopClock::currentTime());
  // The event is owned by this method and passed as a plain pointer, so a responder must not keep
  // the pointer after the call.
  responder->motionBegan(UIEventSubtypeMotionShake, event.get());
  event->setTimestamp(RunLoopClock::currentTime());
  responder->motionEnded(UIEventSubtypeMotionShake, event.get());
  return true;
}

// Every refusal comes before anything is changed: no root controller, a root that does not
// autorotate, an orientation not allowed, or one already in place. The application's mask and the
// root's are intersected, so both must allow the turn.
bool UIKitHostApplication::handleRotation(bool landscape, const std::function<void()>& turnScreen) {
  auto app = UIApplication::sharedApplication();
  auto window = app->keyWindow();
  auto root = window ? window->rootViewController() : nullptr;
  if (!root || !root->shouldAutorotate()) return false;
  UIInterfaceOrientationMask allowed =
      app->supportedInterfaceOrientationsForWindow(window) & root->supportedInterfaceOrientations();
  UIInterfaceOrientation to = UIInterfaceOrientationPortrait;
  if (landscape) {
    // Landscape right is preferred and left is the fallback; the test below still refuses left
    // when the mask lacks it.
    to = (allowed & UIInterfaceOrientationMaskLandscapeRight) ? UIInterfaceOrientationLandscapeRight
                                                              : UIInterfaceOrientationLandscapeLeft;
  }
  UIInterfaceOrientation from = app->statusBarOrientation();
  if (!(allowed & (1ul << to)) || to == from) return false;
  // The status bar turns first, so that what the screens measure during the turn is the new
  // orientation's.
  app->setStatusBarOrientation(to);
  // The block captures locals by reference, so it must run before this method returns.
  root->rotateToInterfaceOrientation(to, from, 0.3, [&] {
    // The old bounds must be read before turnScreen changes them. They pick out the windows that
    // filled the screen, which grow to the new bounds, say from 320 by 480 to 480 by 320. Other
    // windows keep their frames.
    CGRect oldScreen = UIScreen::mainScreen()->bounds();
    if (turnScreen) turnScreen();
    CGRect screen = UIScreen::mainScreen()->bounds();
    for (const auto& w : app->windows()) {
      if (CGRectEqualToRect(w->frame(), oldScreen)) w->setFrame(screen);
      // The platform lays the screens out again inside the turn.
      w->layoutPass();
      // The whole window is marked, since after a turn no old pixel can be reused.
      w->addDirtyRect(w->bounds());
    }
  });
  return true;
}

std::vector<HostViewRecord> UIKitHostApplication::visibleViews() { return UIScriptViews::visibleViews(); }

// Makes a view controller from its class name and pushes it as the application would. The class
// must exist and descend from UIViewController. The reason is written on failure, and a caller
// that does not want it passes null.
bool UIKitHostApplication::openScreen(const std::string& className, std::string* why) {
  auto fail = [&](const std::string& reason) {
    if (why) *why = reason;
    return false;
  };
  Class c = NSClassFromString(className);
  if (!c || !c->isSubclassOfClassNamed("UIViewController")) return fail("no screen class \"" + className + "\"");
  auto made = cast<UIViewController>(c->newInstance());
  auto screen = made ? made->initByName() : nullptr;
  if (!screen) return fail("the screen \"" + className + "\" cannot be made");
  auto window = UIApplication::sharedApplication()->keyWindow();
  auto root = window ? window->rootViewController() : nullptr;
  auto shown = root;
  // With a tab bar controller at the root, the push goes to the selected tab, which must itself be
  // a navigation controller.
  if (auto tabs = cast<UITabBarController>(root)) shown = tabs->selectedViewController();
  auto navigation = cast<UINavigationController>(shown);
  if (!navigation) return fail("no navigation controller to show \"" + className + "\" in");
  navigation->pushViewControllerAnimated(screen, true);
  return true;
}

namespace {
// The front-most (last drawn) visible view that the test accepts.
template <class View, class Accept>
Ref<View> frontMostVisible(Accept accept) {
  auto views = UIScriptViews::visibleViewObjects();
  // The views come in drawing order, so walking backwards meets the front one first.
  for (auto it = views.rbegin(); it != views.rend(); ++it) {
    if (auto view = cast<View>(*it); view && accept(view)) return view;
  }
  return nullptr;
}
}  // namespace

bool UIKitHostApplication::pickRow(long wheel, const std::string& text, std::string* why) {
  auto picker = frontMostVisible<UIPickerView>(
      [](const Ref<UIPickerView>& p) { return !dynamic_cast<UIDatePicker*>(p->superview().get()); });
  if (!picker) {
    if (why) *why = "no picker is visible";
    return false;
  }
  const NSInteger rows = picker->numberOfRowsInComponent(wheel);
  for (NSInteger row = 0; row < rows; ++row) {
    // The text must match exactly, and of rows with equal text the lowest wins. The result is then
    // the picker's own answer, and no reason is written if it refuses.
    if (picker->textOfRowInComponent(row, wheel) == text) return picker->settleUserSpinOnRowInComponent(row, wheel);
  }
  if (why) *why = "wheel " + std::to_string(wheel) + " has no row \"" + text + "\"";
  return false;
}

bool UIKitHostApplication::pickDate(long year, long month, long day, std::string* why) {
  auto picker = frontMostVisible<UIDatePicker>([](const Ref<UIDatePicker>&) { return true; });
  if (!picker) {
    if (why) *why = "no date picker is visible";
    return false;
  }
  if (picker->settleUserSpinOnYearMonthDay(year, month, day)) return true;
  if (why) *why = "the date picker offers no such date";
  return false;
}

void UIKitHostApplication::handleLifecycleEvent(HostLifecycleEvent event) {
  auto app = UIApplication::sharedApplication();
  switch (event) {
    case HostLifecycleEvent::didBecomeActive:
    // Entering the foreground and becoming active both lead to becomeActive.
    case HostLifecycleEvent::willEnterForeground: app->becomeActive(); break;
    case HostLifecycleEvent::willResignActive: app->resignActive(); break;
    case HostLifecycleEvent::didEnterBackground: app->enterBackground(); break;
    case HostLifecycleEvent::willTerminate: app->terminate(); break;
  }
}

bool UIKitHostApplication::needsDisplay() {
  for (const auto& w : UIApplication::sharedApplication()->windows()) {
    // Layout runs before the question because it can itself mark areas dirty. The loop stops at
    // the first window that needs drawing; renderIntoSurface lays out the others itself.
    w->layoutPass();
    if (w->needsRedraw()) return true;
  }
  return false;
}

// Draws the dirty part of each visible window, or all of it on request, and returns the union of
// the drawn areas in screen points. The result is the null rectangle when nothing was drawn.
CGRect UIKitHostApplication::renderIntoSurface(cairo_surface_t* surface, CGFloat scale, bool everything) {
  if (!surface || !(scale > 0)) return CGRectNull;
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  auto context = CGContextCreateWithCairo(cr);
  CGRect drawn = CGRectNull;
  for (const auto& w : UIApplication::sharedApplication()->windows()) {
    if (w->isHidden()) continue;
    w->layoutPass();
    // The dirty area is taken even when everything is drawn; otherwise the next frame would draw
    // it again.
    CGRect area = w->takeDirtyRect();
    if (everything) area = w->bounds();
    if (CGRectIsNull(area) || CGRectIsEmpty(area)) continue;
    // Whole pixels, so that the edges of the area are drawn completely.
    CGRect pixels = CGRectIntegral(
        CGRectMake(area.origin.x * scale, area.origin.y * scale, area.size.width * scale, area.size.height * scale));
    // Back to points after rounding outwards. At scale 2, an area from x 10.3 to 15.3 is pixels
    // 20.6 to 30.6, which grow to 20 to 31 and give x 10 with width 5.5.
    area = CGRectMake(pixels.origin.x / scale, pixels.origin.y / scale, pixels.size.width / scale,
                      pixels.size.height / scale);
    CGContextSaveGState(context);
    CGContextTranslateCTM(context, w->frame().origin.x, w->frame().origin.y);
    w->renderRectInContext(context, area);
    CGContextRestoreGState(context);
    // The area is in the window's coordinates, so the frame's origin is added before it joins the
    // result.
    drawn = CGRectUnion(drawn, CGRectOffset(area, w->frame().origin.x, w->frame().origin.y));
  }
  // The wrapper is let go before this method drops its own reference to the cairo context.
  context.reset();
  cairo_destroy(cr);
  return drawn;
}
