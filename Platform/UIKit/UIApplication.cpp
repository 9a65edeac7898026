/*
 * Keeps the process-wide application object and moves it through launch, active, inactive,
 * background and termination. Each transition checks the current state, so repeated calls do
 * nothing, then tells the delegate and afterwards posts the matching notification where there is
 * one. Creating the shared object also hooks window layout and gesture timers into the main run
 * loop. Windows are held weakly, so listing one here does not keep it alive.
 */
#include "Platform/UIKit/UIApplication.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSTimer.h"
#include "Platform/Foundation/NSURL.h"
#include "Platform/Host/HostApplication.h"
#include "Platform/UIKit/UIGestureRecognizer.h"
#include "Platform/UIKit/UIScreen.h"
#include "Platform/UIKit/UIWindow.h"

namespace {
// The UI's part of every run-loop pass: layout of every window after the events and timers, and
// timers for recognisers that wait (long presses).
void installRunLoopHooks() {
  NSRunLoop::mainRunLoop()->addBeforeWaitingObserver(NSRunLoopOrderLayout, [] {
    // windows() answers a separate list of strong references, so a layout that shows or releases a
    // window does not disturb this loop.
    for (const auto& w : UIApplication::sharedApplication()->windows()) w->layoutPass();
  });
  UIGestureRecognizer::setScheduler([](double delay, std::function<void()> fire) {
    NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(delay, false, [fire](const Ref<NSTimer>&) { fire(); });
  });
}

void post(const char* name, const Ref<UIApplication>& app) {
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(name, app);
}
}  // namespace

Ref<UIApplication> UIApplication::sharedApplication() {
  // The initialiser runs once, so the hooks are installed once. Nothing in it may call
  // sharedApplication directly, since re-entering a static's initialisation is undefined; the
  // layout hook calls it from inside its lambda.
  static Ref<UIApplication> application = [] {
    auto app = alloc<UIApplication>();
    installRunLoopHooks();
    return app;
  }();
  return application;
}

void UIApplication::finishLaunching() {
  if (launched_) return;
  // Set before the delegate is called, so a nested call from there returns at once. The delegate's
  // answer does not affect the launch.
  launched_ = true;
  auto me = self<UIApplication>();
  if (delegate_) delegate_->applicationDidFinishLaunchingWithOptions(me, nullptr);
  becomeActive();
}

void UIApplication::becomeActive() {
  if (state_ == UIApplicationStateActive || terminated_) return;
  auto me = self<UIApplication>();
  // Only a return from the background is announced as entering the foreground; at launch the state
  // is inactive and this is skipped. The delegate still sees the background state during the call.
  if (state_ == UIApplicationStateBackground && delegate_) delegate_->applicationWillEnterForeground(me);
  state_ = UIApplicationStateActive;
  if (delegate_) delegate_->applicationDidBecomeActive(me);
  post(UIApplicationDidBecomeActiveNotification, me);
}

void UIApplication::resignActive() {
  if (state_ != UIApplicationStateActive) return;
  state_ = UIApplicationStateInactive;
  if (delegate_) delegate_->applicationWillResignActive(self<UIApplication>());
  post(UIApplicationWillResignActiveNotification, self<UIApplication>());
}

void UIApplication::enterBackground() {
  if (state_ == UIApplicationStateBackground || terminated_) return;
  // An active application passes through inactive first, so the delegate hears of resigning before
  // the background. From inactive this call does nothing.
  resignActive();
  state_ = UIApplicationStateBackground;
  if (delegate_) delegate_->applicationDidEnterBackground(self<UIApplication>());
  post(UIApplicationDidEnterBackgroundNotification, self<UIApplication>());
}

void UIApplication::terminate() {
  if (terminated_) return;
  // Never cleared outside resetForTesting; from here on becomeActive and enterBackground refuse to
  // run.
  terminated_ = true;
  if (delegate_) delegate_->applicationWillTerminate(self<UIApplication>());
  post(UIApplicationWillTerminateNotification, self<UIApplication>());
}

std::vector<Ref<UIWindow>> UIApplication::windows() const {
  std::vector<Ref<UIWindow>> result;
  for (const auto& w : windows_) {
    if (auto window = w.lock()) result.push_back(window);
  }
  return result;
}

void UIApplication::windowBecameVisible(const Ref<UIWindow>& window) {
  // Expired entries are dropped here, before the search. A window already listed keeps its place,
  // so showing it again does not change the order.
  std::erase_if(windows_, [](const Weak<UIWindow>& w) { return w.expired(); });
  for (const auto& w : windows_) {
    if (w.lock() == window) return;
  }
  windows_.push_back(window);
}

void UIApplication::windowBecameKey(const Ref<UIWindow>& window) {
  windowBecameVisible(window);
  keyWindow_ = window;
}

CGRect UIApplication::statusBarFrame() const {
  if (statusBarHidden_) return CGRectZero;
  return CGRectMake(0, 0, UIScreen::mainScreen()->bounds().size.width, statusBarHeightPoints);
}

UIInterfaceOrientationMask UIApplication::supportedInterfaceOrientationsForWindow(const Ref<UIWindow>& window) {
  if (delegate_) {
    // A mask of 0 counts as no answer and falls through to the device's default.
    if (auto mask = delegate_->applicationSupportedInterfaceOrientationsForWindow(self<UIApplication>(), window))
      return mask;
  }
  if (UIDevice::currentDevice()->userInterfaceIdiom() == UIUserInterfaceIdiomPad) return UIInterfaceOrientationMaskAll;
  return UIInterfaceOrientationMaskPortrait | UIInterfaceOrientationMaskLandscape;
}

bool UIApplication::openURL(const std::string& url) {
  std::fprintf(stderr, "openURL: %s\n", url.c_str());
  // Recorded before the host is asked, so an address the host refuses is listed too.
  openedURLs_.push_back(url);
  return HostServices::openURL(url);
}

bool UIApplication::canOpenURL(const std::string& url) const {
  auto parsed = NSURL::URLWithString(url);
  if (!parsed) return false;
  std::string scheme = parsed->scheme();
  // Schemes compare without regard to case, so "MAILTO" passes. The cast to unsigned char is
  // needed because tolower is undefined for negative values other than EOF.
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "mailto" || ((scheme == "http" || scheme == "https") && parsed->isHierarchical());
}

void UIApplication::setIdleTimerDisabled(bool disabled) {
  idleTimerDisabled_ = disabled;
  // The sense is inverted: disabling the idle timer means the screen saver is not allowed.
  HostServices::setScreenSaverAllowed(!disabled);
}

// Clearing launched_ and terminated_ lets finishLaunching run again on the same shared object. The
// run-loop hooks stay installed.
void UIApplication::resetForTesting() {
  delegate_.reset();
  state_ = UIApplicationStateInactive;
  launched_ = terminated_ = false;
  keyWindow_.reset();
  windows_.clear();
  statusBarHidden_ = false;
  statusBarStyle_ = UIStatusBarStyleDefault;
  idleTimerDisabled_ = false;
  networkActivity_ = false;
  openedURLs_.clear();
}
