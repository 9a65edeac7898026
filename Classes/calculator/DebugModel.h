#pragma once
// A small log of the application's life-cycle events that can be read on the device. It is off
// until switched on (the hidden debug entry of the calculator); then each event adds its name and a
// line feed. It lives for one run and is never archived.

#include <string>

#include "Platform/Foundation/NSNotification.h"
#include "Platform/Foundation/NSObject.h"
#include "QVLibrary/Classes/foundation/QVGetTextProtocol.h"

// The names the log listens to; only "didBecomeActive" and "didEnterBackground" are posted (by the
// application delegate).
inline constexpr const char* kDebugEnableNotification = "EnableDebugging";
inline constexpr const char* kDidBecomeActiveNotification = "didBecomeActive";
inline constexpr const char* kDidEnterBackgroundNotification = "didEnterBackground";
inline constexpr const char* kWillTerminateNotification = "willTerminate";
inline constexpr const char* kDidFinishLaunchingNotification = "didFinishLaunching";

class DebugModel : public NSObject, public QVGetTextProtocol {
  NS_CLASS(DebugModel, NSObject)
 public:
  // An empty log, switched off, listening for "EnableDebugging".
  Ref<DebugModel> init();

  bool debugEnabled() const { return debugEnabled_; }
  const std::string& debugString() const { return debugString_; }
  std::string getText() const override { return debugString_; }

  // Switches the log on once: from then on it hears the life-cycle events.
  void enableDebugging();
  void appendLineToDebugString(const std::string& line);

  void didEnterBackground(const Ref<NSNotification>&) { appendLineToDebugString("willResignActive"); }
  void willTerminate(const Ref<NSNotification>&) { appendLineToDebugString("willTerminate"); }
  void didBecomeActive(const Ref<NSNotification>&) { appendLineToDebugString("didBecomeActive"); }
  void didFinishLaunching(const Ref<NSNotification>&) { appendLineToDebugString("didFinishLaunching"); }

 private:
  bool debugEnabled_ = false;
  std::string debugString_;
};
