#pragma once
// The running application: its delegate and life cycle, its windows, the status bar, the idle
// timer and the URLs it was asked to open.

#include <string>
#include <vector>

#include "Platform/CoreGraphics/CGGeometry.h"
#include "Platform/UIKit/UIGeometry.h"
#include "Platform/UIKit/UIViewController.h"

class UIApplication;
class UIWindow;
class UITabBarController;

class UIApplicationDelegate {
 public:
  virtual ~UIApplicationDelegate() = default;
  virtual bool applicationDidFinishLaunchingWithOptions(const Ref<UIApplication>&, const Ref<NSObject>&) {
    return true;
  }
  virtual void applicationDidBecomeActive(const Ref<UIApplication>&) {}
  virtual void applicationWillResignActive(const Ref<UIApplication>&) {}
  virtual void applicationDidEnterBackground(const Ref<UIApplication>&) {}
  virtual void applicationWillEnterForeground(const Ref<UIApplication>&) {}
  virtual void applicationWillTerminate(const Ref<UIApplication>&) {}
  // The orientations the window may take; the application's default when it answers 0.
  virtual UIInterfaceOrientationMask applicationSupportedInterfaceOrientationsForWindow(const Ref<UIApplication>&,
                                                                                        const Ref<UIWindow>&) {
    return 0;
  }
  // The delegate's window and tab bar controller, where it has them.
  virtual Ref<UIWindow> window() const { return nullptr; }
  virtual Ref<UITabBarController> tabBarController() const { return nullptr; }
};

inline constexpr const char* UIApplicationDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";
inline constexpr const char* UIApplicationWillResignActiveNotification = "UIApplicationWillResignActiveNotification";
inline constexpr const char* UIApplicationDidEnterBackgroundNotification =
    "UIApplicationDidEnterBackgroundNotification";
inline constexpr const char* UIApplicationWillTerminateNotification = "UIApplicationWillTerminateNotification";

enum UIApplicationState : long {
  UIApplicationStateActive = 0,
  UIApplicationStateInactive = 1,
  UIApplicationStateBackground = 2,
};

class UIApplication : public NSObject {
  NS_CLASS(UIApplication, NSObject)
 public:
  static constexpr CGFloat statusBarHeightPoints = 20;

  static Ref<UIApplication> sharedApplication();

  Ref<UIApplicationDelegate> delegate() const { return delegate_; }
  void setDelegate(const Ref<UIApplicationDelegate>& delegate) { delegate_ = delegate; }

  // The life cycle, driven by the host: launch finishes and the application becomes active; it
  // may go to the background and come back; it terminates once.
  void finishLaunching();
  void becomeActive();
  void resignActive();
  void enterBackground();
  void terminate();
  UIApplicationState applicationState() const { return state_; }

  // Windows in the order they were made visible; the key window takes events.
  Ref<UIWindow> keyWindow() const { return keyWindow_.lock(); }
  std::vector<Ref<UIWindow>> windows() const;
  void windowBecameVisible(const Ref<UIWindow>& window);
  void windowBecameKey(const Ref<UIWindow>& window);

  // The status bar: 20 points along the top of the screen, in screen coordinates.
  CGRect statusBarFrame() const;
  bool isStatusBarHidden() const { return statusBarHidden_; }
  void setStatusBarHidden(bool hidden) { statusBarHidden_ = hidden; }
  void setStatusBarHiddenWithAnimation(bool hidden, long) { statusBarHidden_ = hidden; }
  UIStatusBarStyle statusBarStyle() const { return statusBarStyle_; }
  void setStatusBarStyle(UIStatusBarStyle style) { statusBarStyle_ = style; }
  void setStatusBarStyleAnimated(UIStatusBarStyle style, bool) { statusBarStyle_ = style; }
  UIInterfaceOrientation statusBarOrientation() const { return statusBarOrientation_; }
  void setStatusBarOrientation(UIInterfaceOrientation orientation) { statusBarOrientation_ = orientation; }
  UIInterfaceOrientationMask supportedInterfaceOrientationsForWindow(const Ref<UIWindow>& window);

  bool isIdleTimerDisabled() const { return idleTimerDisabled_; }
  // While it is disabled the host keeps the screen awake (HostServices::setScreenSaverAllowed).
  void setIdleTimerDisabled(bool disabled);
  bool isNetworkActivityIndicatorVisible() const { return networkActivity_; }
  void setNetworkActivityIndicatorVisible(bool visible) { networkActivity_ = visible; }

  // Writes "openURL: <url>" to the system log, records the address (tests read openedURLs) and
  // asks the host to open it (HostServices::openURL: http, https and mailto in the window host,
  // nothing offscreen). Answers whether the host handed it on.
  bool openURL(const std::string& url);
  // Whether the address is one the host may hand on: http, https or mailto.
  bool canOpenURL(const std::string& url) const;
  const std::vector<std::string>& openedURLs() const { return openedURLs_; }

  // Back to the state of a fresh start, for tests.
  void resetForTesting();

 private:
  Ref<UIApplicationDelegate> delegate_;
  UIApplicationState state_ = UIApplicationStateInactive;
  bool launched_ = false;
  bool terminated_ = false;
  Weak<UIWindow> keyWindow_;
  std::vector<Weak<UIWindow>> windows_;
  bool statusBarHidden_ = false;
  UIStatusBarStyle statusBarStyle_ = UIStatusBarStyleDefault;
  UIInterfaceOrientation statusBarOrientation_ = UIInterfaceOrientationPortrait;
  bool idleTimerDisabled_ = false;
  bool networkActivity_ = false;
  std::vector<std::string> openedURLs_;
};
