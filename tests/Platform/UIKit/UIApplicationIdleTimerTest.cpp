/*
 * Checks that disabling the idle timer sends false to the host's screen saver switch and enabling
 * it sends true, and that the setting is still kept after the recording switch has been taken out.
 */
#include <gtest/gtest.h>

#include "Platform/Host/HostApplication.h"
#include "Platform/UIKit/UIApplication.h"

namespace {

TEST(UIApplicationIdleTimer, TheHostKeepsTheScreenAwakeWhileTheIdleTimerIsDisabled) {
  std::vector<bool> allowed;
  auto previous = HostServices::setScreenSaverSwitch([&allowed](bool allow) { allowed.push_back(allow); });
  auto application = UIApplication::sharedApplication();
  application->setIdleTimerDisabled(true);
  EXPECT_TRUE(application->isIdleTimerDisabled());
  application->setIdleTimerDisabled(false);
  EXPECT_EQ((std::vector<bool>{false, true}), allowed);
  // The recorder writes to a local vector by reference, so it must be out before the test returns.
  HostServices::setScreenSaverSwitch(previous);
  // Without a switch (offscreen) the setting is only kept.
  application->setIdleTimerDisabled(true);
  EXPECT_TRUE(application->isIdleTimerDisabled());
  application->setIdleTimerDisabled(false);
}

}  // namespace
