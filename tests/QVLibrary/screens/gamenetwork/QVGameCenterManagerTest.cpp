/*
 * These tests drive the shared game centre manager and its screen, first against the unavailable
 * service and then against a scripted double. A request goes from the manager to the service,
 * whose answer comes back later and reaches the delegate as a selector with an object and an
 * error. ResultRecorder stands in as that delegate and keeps the answers for checking. Since
 * answers are queued, a test must call settle between making requests and reading results. Friend
 * data takes another path: it ends in the manager's friend array or in an alert.
 */
#include "QVLibrary/Classes/screens/gamenetwork/QVGameCenterManager.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/NSThread.h"
#include "Platform/UIKit/UIAlertView.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/screens/gamenetwork/QVGameCenterViewController.h"
#include "tests/QVLibrary/screens/gamenetwork/GameServiceDouble.h"

namespace {

// Records the results it is sent, and on which thread they came.
class ResultRecorder : public NSObject {
  NS_CLASS(ResultRecorder, NSObject)
 public:
  struct Result {
    std::string operation;
    Ref<NSObject> object;
    Ref<GKError> error;
    bool onMainThread;
  };
  std::vector<Result> results;
  void record(const std::string& operation, const Ref<NSObject>& object, const Ref<NSObject>& error) {
    // The thread is read here, inside the delegate call, because it could not be found out
    // afterwards.
    results.push_back({operation, object, cast<GKError>(error), NSThread::isMainThread()});
  }
};
NS_REGISTER_CLASS(ResultRecorder);
// These registrations tie each selector to a block, so that the manager can call the recorder by
// selector; the word passed to record tells the three kinds of result apart later.
NS_REGISTER_ACTION(ResultRecorder, QVGameCenterManager::reloadScoresCompleteSelector,
                   [](ResultRecorder& r, const Ref<NSObject>& o, const Ref<NSObject>& e) { r.record("scores", o, e); });
NS_REGISTER_ACTION(ResultRecorder, QVGameCenterManager::scoreReportedSelector,
                   [](ResultRecorder& r, const Ref<NSObject>& o, const Ref<NSObject>& e) { r.record("score", o, e); });
NS_REGISTER_ACTION(ResultRecorder, QVGameCenterManager::mappedPlayerSelector,
                   [](ResultRecorder& r, const Ref<NSObject>& o, const Ref<NSObject>& e) { r.record("player", o, e); });

// The manager is one shared object for the whole process, so each test puts its own recorder in as
// delegate and the destructor takes it out again. Visible alerts are shared too, and one left over
// would upset a later test that counts them.
class GameCenterFixture : public ::testing::Test {
 protected:
  GameCenterFixture() { manager->setDelegate(recorder); }
  ~GameCenterFixture() override {
    manager->setDelegate(Weak<NSObject>());
    for (const auto& alert : UIAlertView::visibleAlerts()) alert->dismissWithClickedButtonIndexAnimated(0, false);
  }
  static void settle() { NSRunLoop::mainRunLoop()->runUntilIdle(); }

  Ref<QVGameCenterManager> manager = QVGameCenterManager::g();
  Ref<ResultRecorder> recorder = alloc<ResultRecorder>();
};

TEST_F(GameCenterFixture, TheUnavailableServiceFailsEveryRequestHonestly) {
  QVScopedOutputCapture output;
  manager->authenticateLocalPlayer();
  settle();
  EXPECT_NE(std::string::npos,
            output.systemLog().find(std::string("Authentication failed.\n") + GKServiceUnavailableText + "\n"));

  // No double is installed here, so each of the three requests ends in the same service error. The
  // checks below also rely on the answers arriving in the order of the requests.
  manager->reloadHighScoresForCategory("best");
  manager->reportScoreForCategory(42, "best");
  manager->mapPlayerIDtoPlayer("G:2");
  settle();
  ASSERT_EQ(3u, recorder->results.size());
  for (const auto& result : recorder->results) {
    ASSERT_TRUE(result.error) << result.operation;
    EXPECT_EQ(GKServiceUnavailableText, result.error->localizedDescription());
  }
  // The leaderboard is handed over even though loading failed, which lets the test read what was
  // asked for: a range of one entry starting at rank 1, over all time.
  auto leaderboard = cast<GKLeaderboard>(recorder->results[0].object);
  ASSERT_TRUE(leaderboard);
  EXPECT_EQ(NSMakeRange(1, 1), leaderboard->range());
  EXPECT_EQ(GKLeaderboardTimeScopeAllTime, leaderboard->timeScope());
  EXPECT_EQ("best", leaderboard->category());
  EXPECT_EQ(42, cast<GKScore>(recorder->results[1].object)->value());
  // A failed lookup has no player to give, so the object is null beside the error.
  EXPECT_FALSE(recorder->results[2].object);
  EXPECT_NE(std::string::npos, output.systemLog().find("Delegate call failed with error: "));

  manager->loadPlayerData({"G:2"});
  settle();
  // Loading player data adds no recorder result; its failure is shown to the user as an alert.
  auto alerts = UIAlertView::visibleAlerts();
  ASSERT_EQ(1u, alerts.size());
  EXPECT_EQ("Failed to load player data", alerts[0]->title());
  EXPECT_EQ(GKServiceUnavailableText, alerts[0]->message());
  EXPECT_TRUE(manager->friendArray().empty());
}

TEST_F(GameCenterFixture, ResultsFromAnotherThreadReachTheDelegateOnTheMainThread) {
  ScopedGameServiceDouble service;
  service->answersFromAnotherThread = true;
  service->knownPlayers = {alloc<GKPlayer>()->initWithPlayerIDAlias("G:2", "Two"),
                           alloc<GKPlayer>()->initWithPlayerIDAlias("G:3", "Three")};
  QVScopedOutputCapture output;
  manager->mapPlayerIDtoPlayer("G:3");
  // The double does not know G:9 and answers with an empty list and no error, so the delegate gets
  // a null player and a null error.
  manager->mapPlayerIDtoPlayer("G:9");
  manager->reloadHighScoresForCategory("best");
  manager->loadPlayerData({"G:2", "G:3"});
  settle();
  // Three results come from four requests: two player lookups and one score reload, while
  // loadPlayerData fills friendArray instead.
  ASSERT_EQ(3u, recorder->results.size());
  for (const auto& result : recorder->results) {
    EXPECT_TRUE(result.onMainThread) << result.operation;
    EXPECT_FALSE(result.error);
  }
  std::vector<std::string> found;
  for (const auto& result : recorder->results) {
    if (result.operation == "player") found.push_back(result.object ? cast<GKPlayer>(result.object)->alias() : "nil");
  }
  // Answers from background work may arrive in either order, so they are sorted before comparing;
  // the capital T puts "Three" ahead of "nil".
  std::sort(found.begin(), found.end());
  EXPECT_EQ((std::vector<std::string>{"Three", "nil"}), found);
  EXPECT_EQ(2u, manager->friendArray().size());
  EXPECT_NE(std::string::npos, output.systemLog().find("Setting friend array in QVGameCenterManager"));
  EXPECT_NE(std::string::npos, output.systemLog().find("delegate call succeeded!"));
}

TEST_F(GameCenterFixture, DelegatesThatAreMissingOrDoNotAnswer) {
  QVScopedOutputCapture output;
  manager->setDelegate(Weak<NSObject>());
  // This calls the delegate directly rather than through a request, so the log can be read at once
  // without settle.
  manager->callDelegateWithArgError(QVGameCenterManager::scoreReportedSelector, nullptr, nullptr);
  EXPECT_NE(std::string::npos, output.systemLog().find("no delegate!\n"));
  // A plain string has no action registered for the selector, and its text shows up as the
  // delegate's name in the log.
  auto mute = NSString::stringWithString("mute");
  manager->setDelegate(mute);
  manager->callDelegateWithArgError(QVGameCenterManager::scoreReportedSelector, nullptr, nullptr);
  EXPECT_NE(std::string::npos, output.systemLog().find("Delegate mute does not respond to selector scoreReported:"));
  EXPECT_NE(std::string::npos, output.standardOutput().find(QVErrorConditionText));
}

TEST_F(GameCenterFixture, TheScreenAsksForSignInAndShowsTheServiceScreensUntilDone) {
  QVScopedOutputCapture output;
  auto screen = alloc<QVGameCenterViewController>()->initWithNibNameBundle("", nullptr);
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  window->setRootViewController(screen);
  // Nothing in this test asks for sign-in directly; putting the screen into a visible window is
  // enough to start it, and the failure is logged once the queue has run.
  window->makeKeyAndVisible();
  settle();
  EXPECT_NE(std::string::npos, output.systemLog().find("Authentication failed."));
  screen->setCurrentLeaderBoard("best");
  screen->showLeaderboard();
  auto leaderboard = cast<GKLeaderboardViewController>(screen->presentedViewController());
  ASSERT_TRUE(leaderboard);
  EXPECT_EQ("best", leaderboard->category());
  // Finishing stands for the user closing the service's screen. The presenting screen must then
  // dismiss it, which is checked after the run loop has settled.
  leaderboard->finish();
  settle();
  EXPECT_FALSE(screen->presentedViewController());
  screen->showAchievements();
  auto achievements = cast<GKAchievementViewController>(screen->presentedViewController());
  ASSERT_TRUE(achievements);
  achievements->finish();
  settle();
  EXPECT_FALSE(screen->presentedViewController());
  screen->loadCategoryTitles();
  settle();
  EXPECT_NE(std::string::npos,
            output.systemLog().find(std::string("Failed to load categories with error ") + GKServiceUnavailableText));
}

}  // namespace
