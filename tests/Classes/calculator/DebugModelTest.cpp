/*
 * Posts application events through the default notification center and reads back the text a
 * DebugModel gathered from them. The first test uses a log made on its own and shows that events
 * count only after debugging is switched on. The second reaches the log through a launched Model
 * and shows that loading again replaces it.
 */
#include "Classes/calculator/DebugModel.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/NSNotificationCenter.h"
#include "tests/Classes/calculator/ModelTestSupport.h"

namespace {
void post(const char* name) { NSNotificationCenter::defaultCenter()->postNotificationNameObject(name, nullptr); }

const char* const kEvents[] = {kDidEnterBackgroundNotification, kWillTerminateNotification,
                               kDidBecomeActiveNotification, kDidFinishLaunchingNotification};
}  // namespace

using DebugLogOfTheModel = model_test::ModelTest;

TEST(DebugModel, LogsEachEventOnceOnlyAfterItIsSwitchedOn) {
  auto log = alloc<DebugModel>()->init();
  for (const char* name : kEvents) post(name);
  EXPECT_FALSE(log->debugEnabled());
  EXPECT_EQ(log->getText(), "") << "off: nothing is logged";
  // Switching on twice still listens once; the background event logs the name it was given.
  post(kDebugEnableNotification);
  log->enableDebugging();
  EXPECT_TRUE(log->debugEnabled());
  for (const char* name : kEvents) post(name);
  EXPECT_EQ(log->getText(), "willResignActive\nwillTerminate\ndidBecomeActive\ndidFinishLaunching\n");
  // Switching on a log that is already on must neither clear its text nor add a listener: the one
  // event posted next adds exactly one line to the four already there.
  post(kDebugEnableNotification);
  post(kDidEnterBackgroundNotification);
  EXPECT_EQ(log->debugString(),
            "willResignActive\nwillTerminate\ndidBecomeActive\ndidFinishLaunching\n"
            "willResignActive\n");
}

TEST_F(DebugLogOfTheModel, EveryLoadStartsAFreshOne) {
  auto model = launch();
  ASSERT_TRUE(model->debugModel());
  model->debugModel()->enableDebugging();
  // Holding the first log keeps it alive, so its successor cannot take the same address and the
  // inequality below means a new object.
  auto first = model->debugModel();
  model->load();
  EXPECT_NE(model->debugModel(), first);
  EXPECT_FALSE(model->debugModel()->debugEnabled());
}
