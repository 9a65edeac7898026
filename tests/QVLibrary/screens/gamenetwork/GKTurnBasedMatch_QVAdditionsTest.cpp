/*
 * These tests check the functions that find a match's next participant, a player's place in it and
 * its outcomes when the local player wins. matchOf builds each match from pairs of player ID and
 * outcome and keeps their order, so participants can be named by index. The win test takes its
 * player from the signed-in GKLocalPlayer, whose ID must be one of the match's, and reads the
 * result both from the participants and from the posted notification.
 */
#include "QVLibrary/Classes/screens/gamenetwork/GKTurnBasedMatch_QVAdditions.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/NSNotificationCenter.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "tests/QVLibrary/screens/gamenetwork/GameServiceDouble.h"

namespace {
using namespace GKTurnBasedMatch_QVAdditions;

Ref<GKTurnBasedMatch> matchOf(std::vector<std::pair<std::string, GKTurnBasedMatchOutcome>> players) {
  std::vector<Ref<GKTurnBasedParticipant>> participants;
  for (const auto& [playerID, outcome] : players) {
    participants.push_back(alloc<GKTurnBasedParticipant>()->initWithPlayerID(playerID));
    participants.back()->setMatchOutcome(outcome);
  }
  return alloc<GKTurnBasedMatch>()->initWithParticipants(participants);
}

TEST(GKTurnBasedMatch_QVAdditions, TheFollowingParticipantSkipsThoseWhoQuit) {
  auto match = matchOf(
      {{"a", GKTurnBasedMatchOutcomeNone}, {"b", GKTurnBasedMatchOutcomeQuit}, {"c", GKTurnBasedMatchOutcomeNone}});
  const auto& p = match->participants();
  // From a at index 0 the next is b, who quit, so c at index 2 follows; from c the search wraps
  // round to a.
  EXPECT_EQ(p[2], qvParticipantFollowingParticipant(match, p[0]));
  EXPECT_EQ(p[0], qvParticipantFollowingParticipant(match, p[2]));
  EXPECT_EQ(1, qvIndexOfParticipantPlayerWithPlayerID(match, "b"));
  EXPECT_EQ(noIndex, qvIndexOfParticipantPlayerWithPlayerID(match, "z"));

  auto alone = matchOf({{"a", GKTurnBasedMatchOutcomeNone}, {"b", GKTurnBasedMatchOutcomeQuit}});
  // With b out, the search goes full circle and gives back the participant it started from, not
  // null.
  EXPECT_EQ(alone->participants()[0], qvParticipantFollowingParticipant(alone, alone->participants()[0]));
  QVScopedOutputCapture output;
  // Participants are matched by object, not by player ID: match has an "a" of its own, yet the "a"
  // of the other match is refused with an error text.
  EXPECT_FALSE(qvParticipantFollowingParticipant(match, alone->participants()[0]));
  EXPECT_NE(std::string::npos, output.standardOutput().find(QVErrorConditionText));
}

TEST(GKTurnBasedMatch_QVAdditions, WinnersByIndexAndTheLocalPlayersWin) {
  ScopedGameServiceDouble service;
  auto match = matchOf({{"a", GKTurnBasedMatchOutcomeNone},
                        {"b", GKTurnBasedMatchOutcomeQuit},
                        {"G:local", GKTurnBasedMatchOutcomeNone},
                        {"d", GKTurnBasedMatchOutcomeNone}});
  std::vector<Ref<NSDictionary>> outcomes;
  auto observer = NSNotificationCenter::defaultCenter()->addObserverForNameObjectUsingBlock(
      QVMatchOutcomeNotification, nullptr, [&](const Ref<NSNotification>& n) { outcomes.push_back(n->userInfo()); });

  // Not signed in, the local player has no place: nothing changes and nothing is announced.
  QVScopedOutputCapture output;
  qvWinInTurn(match);
  EXPECT_NE(std::string::npos, output.standardOutput().find(QVErrorConditionText));
  EXPECT_TRUE(outcomes.empty());
  for (const auto& participant : match->participants())
    EXPECT_NE(GKTurnBasedMatchOutcomeLost, participant->matchOutcome());

  GKLocalPlayer::localPlayer()->setAuthenticatedPlayer(true, "G:local", "Me");
  qvWinInTurn(match);
  std::vector<GKTurnBasedMatchOutcome> result;
  for (const auto& participant : match->participants()) result.push_back(participant->matchOutcome());
  // The two open players, a and d, turn to Lost and the local player to Won, while b keeps Quit.
  EXPECT_EQ((std::vector<GKTurnBasedMatchOutcome>{GKTurnBasedMatchOutcomeLost, GKTurnBasedMatchOutcomeQuit,
                                                  GKTurnBasedMatchOutcomeWon, GKTurnBasedMatchOutcomeLost}),
            result);
  // The run loop was not run in between, so the notification is posted within qvWinInTurn itself.
  ASSERT_EQ(1u, outcomes.size());
  EXPECT_EQ(match, outcomes[0]->objectForKey("match"));
  auto winners = outcomes[0]->objectForKey<NSIndexSet>("winningPlayerIndexes");
  ASSERT_TRUE(winners);
  // The index counts places in the whole match, including b who quit.
  EXPECT_TRUE(winners->containsIndex(2));
  EXPECT_EQ(1u, winners->count());
  NSNotificationCenter::defaultCenter()->removeObserver(observer);
}

}  // namespace
