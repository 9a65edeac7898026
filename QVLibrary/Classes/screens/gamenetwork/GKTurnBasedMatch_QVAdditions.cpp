/*
 * Treats a match's participants as a list addressed by position, and ends the match by setting an
 * outcome at each position. A local win runs from qvWinInTurn, which finds the local player's
 * index, through the function that sets outcomes and posts the notification, to
 * qvEndInTurnWithData, which hands the data to the service. Outcomes must be set before that last
 * call. A null match gives noIndex or null from the lookups and changes nothing in the ending
 * functions.
 */
#include "QVLibrary/Classes/screens/gamenetwork/GKTurnBasedMatch_QVAdditions.h"

#include <algorithm>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/GameKit/GKPlayer.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

namespace GKTurnBasedMatch_QVAdditions {

int32_t qvIndexOfParticipantPlayerWithPlayerID(const Ref<GKTurnBasedMatch>& match, const std::string& playerID) {
  if (!match) return noIndex;
  const auto& participants = match->participants();
  // Stopping short of noIndex keeps a found index distinct from "none" and within int32_t. Null
  // entries are passed over.
  for (size_t i = 0; i < participants.size() && i < static_cast<size_t>(noIndex); ++i) {
    if (participants[i] && participants[i]->playerID() == playerID) return static_cast<int32_t>(i);
  }
  return noIndex;
}

int32_t qvIndexOfParticipantForLocalPlayer(const Ref<GKTurnBasedMatch>& match) {
  auto local = GKLocalPlayer::localPlayer();
  if (!local->isAuthenticated()) return noIndex;
  return qvIndexOfParticipantPlayerWithPlayerID(match, local->playerID());
}

Ref<GKTurnBasedParticipant> qvParticipantFollowingParticipant(const Ref<GKTurnBasedMatch>& match,
                                                              const Ref<GKTurnBasedParticipant>& participant) {
  if (!match) return nullptr;
  const auto& participants = match->participants();
  const auto found = std::find(participants.begin(), participants.end(), participant);
  // A null participant is reported even if the list holds a null entry that std::find would match.
  if (!checkCondition(participant && found != participants.end())) return nullptr;
  const size_t count = participants.size();
  // The modulo wraps the turn order: with four participants, the one after index 3 is (3 + 1) % 4
  // = 0, and if that one has quit, index 1 is tried. The count cannot be zero, since the
  // participant was found. The loop ends at the latest when it comes back to the participant
  // itself, even one who has quit.
  size_t index = (static_cast<size_t>(found - participants.begin()) + 1) % count;
  while (participants[index] != participant && participants[index]->matchOutcome() == GKTurnBasedMatchOutcomeQuit) {
    index = (index + 1) % count;
  }
  return participants[index];
}

void qvEndInTurnWithWinningPlayerIndexesData(const Ref<GKTurnBasedMatch>& match, const Ref<NSIndexSet>& winners,
                                             const Ref<NSData>& data) {
  if (!match) return;
  const auto& participants = match->participants();
  for (size_t i = 0; i < participants.size(); ++i) {
    // A winner's outcome replaces any earlier one, while a loser's is set only where none exists.
    // With winners {0} and outcomes none, quit, none, the result is won, quit, lost. A null set
    // makes everyone still undecided lose.
    if (winners && winners->containsIndex(i)) {
      participants[i]->setMatchOutcome(GKTurnBasedMatchOutcomeWon);
    } else if (participants[i]->matchOutcome() == GKTurnBasedMatchOutcomeNone) {
      participants[i]->setMatchOutcome(GKTurnBasedMatchOutcomeLost);
    }
  }
  auto userInfo = NSMutableDictionary::dictionary();
  userInfo->setObjectForKey(match, "match");
  // Observers must expect this key to be absent when no set was given.
  if (winners) userInfo->setObjectForKey(winners, "winningPlayerIndexes");
  // Posted after the outcomes are set and before the match is ended, so observers read the final
  // outcomes.
  NSNotificationCenter::defaultCenter()->postNotificationNameObjectUserInfo(QVMatchOutcomeNotification, match,
                                                                            userInfo);
  qvEndInTurnWithData(match, data);
}

void qvEndInTurnWithData(const Ref<GKTurnBasedMatch>& match, const Ref<NSData>& data) {
  if (match) match->endMatchInTurnWithMatchDataCompletionHandler(data, [](const Ref<GKError>&) {});
}

void qvWinInTurn(const Ref<GKTurnBasedMatch>& match) {
  const int32_t index = qvIndexOfParticipantForLocalPlayer(match);
  // Without a place of its own the local player cannot win; no one would.
  if (!checkCondition(index != noIndex)) return;
  qvEndInTurnWithWinningPlayerIndexesData(match, NSIndexSet::indexSetWithIndex(static_cast<NSUInteger>(index)),
                                          NSData::dataWithString(""));
}

}  // namespace GKTurnBasedMatch_QVAdditions
