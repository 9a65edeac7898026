/*
 * Checks how the game service behaves when no service is behind it. Requests made through
 * completion handlers must report unavailability once the main run loop runs, in the order they
 * were made and with empty results. Sending over a session fails at once through its return value
 * and error argument instead. The leaderboard and achievement screens must show the same
 * unavailable text, and their Done button must lead to the matching delegate call.
 */
#include "Platform/GameKit/GKGameService.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/GameKit/GKGameServiceViewController.h"
#include "Platform/UIKit/UIButton.h"
#include "Platform/UIKit/UILabel.h"

namespace {

// Nothing of the service exists here: every request fails later, on the main queue, and nothing
// is ever made up.
TEST(GKGameService, TheDefaultServiceIsUnavailableForEveryRequest) {
  std::vector<std::string> answers;
  // The handlers below capture this lambda by reference, and it refers to the local answers. Both
  // therefore have to outlive the runUntilIdle call that delivers the answers.
  auto note = [&answers](const std::string& what, const Ref<GKError>& error) {
    answers.push_back(what + ": " + (error ? error->localizedDescription() : "no error"));
  };
  GKLocalPlayer::localPlayer()->authenticateWithCompletionHandler([&](const Ref<GKError>& e) { note("sign-in", e); });
  GKPlayer::loadPlayersForIdentifiersWithCompletionHandler({"G:1"}, [&](const auto& players, const Ref<GKError>& e) {
    note("players " + std::to_string(players.size()), e);
  });
  auto leaderboard = alloc<GKLeaderboard>()->init();
  leaderboard->loadScoresWithCompletionHandler(
      [&](const auto& scores, const Ref<GKError>& e) { note("scores " + std::to_string(scores.size()), e); });
  alloc<GKScore>()->initWithCategory("c")->reportScoreWithCompletionHandler(
      [&](const Ref<GKError>& e) { note("report", e); });
  GKMatchmaker::sharedMatchmaker()->findMatchForPlayersWithCompletionHandler(
      2, 2, [&](const Ref<GKMatch>& match, const Ref<GKError>& e) { note(match ? "a match" : "no match", e); });
  alloc<GKTurnBasedMatch>()->initWithParticipants({})->endMatchInTurnWithMatchDataCompletionHandler(
      nullptr, [&](const Ref<GKError>& e) { note("end", e); });
  // No handler may run inside the request that was given it; callers can finish their own setup
  // before an answer arrives.
  EXPECT_TRUE(answers.empty());
  NSRunLoop::mainRunLoop()->runUntilIdle();
  const std::string unavailable = GKServiceUnavailableText;
  // The comparison is exact, so it also catches a handler that runs twice, runs out of order or
  // returns a non-empty list. The digits after "players" and "scores" are the sizes of the lists
  // received.
  EXPECT_EQ(
      (std::vector<std::string>{"sign-in: " + unavailable, "players 0: " + unavailable, "scores 0: " + unavailable,
                                "report: " + unavailable, "no match: " + unavailable, "end: " + unavailable}),
      answers);
  EXPECT_FALSE(GKLocalPlayer::localPlayer()->isAuthenticated());

  auto session = alloc<GKSession>()->initWithSessionIDDisplayNameSessionMode("s", "me", GKSessionModePeer);
  EXPECT_TRUE(session->peersWithConnectionState(GKPeerStateConnected).empty());
  // The session call has no handler, so its error must be filled in by the time it returns,
  // without the run loop.
  Ref<GKError> error;
  EXPECT_FALSE(session->sendDataToAllPeersWithDataModeError(NSData::dataWithString("x"), GKSendDataReliable, &error));
  ASSERT_TRUE(error);
  EXPECT_EQ(unavailable, error->localizedDescription());
}

// One object serves both delegate protocols and logs into one list, so the order of the two
// screens' callbacks can be compared as well.
class FinishRecorder : public NSObject,
                       public GKLeaderboardViewControllerDelegate,
                       public GKAchievementViewControllerDelegate {
  NS_CLASS(FinishRecorder, NSObject)
 public:
  std::vector<std::string> finished;
  void leaderboardViewControllerDidFinish(const Ref<GKLeaderboardViewController>&) override {
    finished.push_back("leaderboard");
  }
  void achievementViewControllerDidFinish(const Ref<GKAchievementViewController>&) override {
    finished.push_back("achievements");
  }
};

TEST(GKGameService, TheServiceScreensSayItIsUnavailableAndDoneFinishes) {
  auto recorder = alloc<FinishRecorder>();
  auto leaderboard = alloc<GKLeaderboardViewController>();
  leaderboard->init();
  // The cast picks the delegate interface among the recorder's several bases. The test keeps its
  // own reference to the recorder, which is read at the end.
  leaderboard->setLeaderboardDelegate(std::static_pointer_cast<GKLeaderboardViewControllerDelegate>(recorder));
  auto achievements = alloc<GKAchievementViewController>();
  achievements->init();
  achievements->setAchievementDelegate(std::static_pointer_cast<GKAchievementViewControllerDelegate>(recorder));
  // Both screens are checked through their common base class, so the loop relies on the label and
  // button being direct subviews of the view.
  for (const Ref<GKGameServiceViewController>& screen :
       {Ref<GKGameServiceViewController>(leaderboard), Ref<GKGameServiceViewController>(achievements)}) {
    // Declared inside the loop so that a label or button found on the first screen cannot satisfy
    // the checks for the second.
    std::string text;
    Ref<UIButton> done;
    for (const auto& subview : screen->view()->subviews()) {
      if (auto label = cast<UILabel>(subview)) text = label->text();
      if (auto button = cast<UIButton>(subview)) done = button;
    }
    EXPECT_EQ(GKServiceUnavailableText, text);
    ASSERT_TRUE(done);
    EXPECT_EQ("Done", done->titleForState(UIControlStateNormal));
    // The event is sent straight to the button's targets, so no window or touch is needed. The
    // delegate call must happen before this returns, as no run loop turn follows.
    done->sendActionsForControlEvents(UIControlEventTouchUpInside);
  }
  EXPECT_EQ((std::vector<std::string>{"leaderboard", "achievements"}), recorder->finished);
}

}  // namespace
