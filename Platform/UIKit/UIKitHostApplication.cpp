#include "Platform/UIKit/UIKitHostApplication.h"

#include <cairo.h>

#include <cmath>

#include "Platform/CoreGraphics/CGContext.h"
#include "Platform/UIKit/UITextInput.h"
#include "Platform/UIKit/UIWindow.h"

UIKitHostApplication::UIKitHostApplication(std::function<Ref<UIApplicationDelegate>()> makeDelegate)
    : makeDelegate_(std::move(makeDelegate)) {}

void UIKitHostApplication::launch() {
  auto app = UIApplication::sharedApplication();
  if (makeDelegate_) app->setDelegate(makeDelegate_());
  app->finishLaunching();
}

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

void UIKitHostApplication::handleKeyPress(const HostKeyPress& key) {
  auto responder = UIResponder::currentFirstResponder();
  auto* input = dynamic_cast<UIKeyInput*>(responder.get());
  if (!input) return;
  switch (key.key) {
    case HostKey::text:
      if (!key.text.empty()) input->insertText(key.text);
      break;
    case HostKey::enter: input->insertText("\n"); break;
    case HostKey::backspace: input->deleteBackward(); break;
    default: break;
  }
}

void UIKitHostApplication::handleLifecycleEvent(HostLifecycleEvent event) {
  auto app = UIApplication::sharedApplication();
  switch (event) {
    case HostLifecycleEvent::didBecomeActive:
    case HostLifecycleEvent::willEnterForeground: app->becomeActive(); break;
    case HostLifecycleEvent::willResignActive: app->resignActive(); break;
    case HostLifecycleEvent::didEnterBackground: app->enterBackground(); break;
    case HostLifecycleEvent::willTerminate: app->terminate(); break;
  }
}

bool UIKitHostApplication::needsDisplay() {
  for (const auto& w : UIApplication::sharedApplication()->windows()) {
    w->layoutPass();
    if (w->needsRedraw()) return true;
  }
  return false;
}

CGRect UIKitHostApplication::renderIntoSurface(cairo_surface_t* surface, CGFloat scale, bool everything) {
  if (!surface || !(scale > 0)) return CGRectNull;
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, scale, scale);
  auto context = CGContextCreateWithCairo(cr);
  CGRect drawn = CGRectNull;
  for (const auto& w : UIApplication::sharedApplication()->windows()) {
    if (w->isHidden()) continue;
    w->layoutPass();
    CGRect area = w->takeDirtyRect();
    if (everything) area = w->bounds();
    if (CGRectIsNull(area) || CGRectIsEmpty(area)) continue;
    // Whole pixels, so that the edges of the area are drawn completely.
    CGRect pixels = CGRectIntegral(
        CGRectMake(area.origin.x * scale, area.origin.y * scale, area.size.width * scale, area.size.height * scale));
    area = CGRectMake(pixels.origin.x / scale, pixels.origin.y / scale, pixels.size.width / scale,
                      pixels.size.height / scale);
    CGContextSaveGState(context);
    CGContextTranslateCTM(context, w->frame().origin.x, w->frame().origin.y);
    w->renderRectInContext(context, area);
    CGContextRestoreGState(context);
    drawn = CGRectUnion(drawn, CGRectOffset(area, w->frame().origin.x, w->frame().origin.y));
  }
  context.reset();
  cairo_destroy(cr);
  return drawn;
}
