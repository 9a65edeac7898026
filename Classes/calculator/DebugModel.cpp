/*
 * Turns life-cycle notifications into lines of text in two stages. After init the log listens for
 * the enabling notification alone; enableDebugging then swaps that registration for the life-cycle
 * ones, whose handlers append through appendLineToDebugString.
 */
#include "Classes/calculator/DebugModel.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSNotificationCenter.h"

NS_REGISTER_CLASS(DebugModel);

Ref<DebugModel> DebugModel::init() {
  if (!super::init()) return nullptr;
  debugString_.clear();
  auto me = self<DebugModel>();
  // The block holds the log weakly, so the block itself does not keep it alive.
  NSNotificationCenter::defaultCenter()->addObserverNameObject(
      me, kDebugEnableNotification, nullptr, [weak = Weak<DebugModel>(me)](const Ref<NSNotification>&) {
        if (auto log = weak.lock()) log->enableDebugging();
      });
  return me;
}

void DebugModel::enableDebugging() {
  if (debugEnabled_) return;
  debugEnabled_ = true;
  auto me = self<DebugModel>();
  auto center = NSNotificationCenter::defaultCenter();
  // Must come before the four registrations: it drops init's, and run after them it would drop
  // those too.
  center->removeObserver(this);
  center->addObserverSelectorNameObject(me, &DebugModel::didEnterBackground, kDidEnterBackgroundNotification, nullptr);
  center->addObserverSelectorNameObject(me, &DebugModel::willTerminate, kWillTerminateNotification, nullptr);
  center->addObserverSelectorNameObject(me, &DebugModel::didBecomeActive, kDidBecomeActiveNotification, nullptr);
  center->addObserverSelectorNameObject(me, &DebugModel::didFinishLaunching, kDidFinishLaunchingNotification, nullptr);
}

void DebugModel::appendLineToDebugString(const std::string& line) {
  debugString_ += line;
  debugString_ += '\n';
}
