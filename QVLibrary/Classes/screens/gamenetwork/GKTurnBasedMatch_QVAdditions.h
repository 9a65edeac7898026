#pragma once
// Turn-based match helpers: finding participants, the next participant still playing, and ending
// the match with winners by index.

#include <cstdint>
#include <string>

#include "Platform/Foundation/NSIndexSet.h"
#include "Platform/GameKit/GKTurnBasedMatch.h"

inline constexpr const char* QVMatchOutcomeNotification = "QVMatchOutcomeNotification";

namespace GKTurnBasedMatch_QVAdditions {

// No participant.
inline constexpr int32_t noIndex = 2147483647;

int32_t qvIndexOfParticipantPlayerWithPlayerID(const Ref<GKTurnBasedMatch>& match, const std::string& playerID);
// The local player's index while signed in; noIndex otherwise.
int32_t qvIndexOfParticipantForLocalPlayer(const Ref<GKTurnBasedMatch>& match);
// The next participant after p, in turn, who has not quit; p itself when every other one has. A
// participant the match does not hold is reported and gives nil.
Ref<GKTurnBasedParticipant> qvParticipantFollowingParticipant(const Ref<GKTurnBasedMatch>& match,
                                                              const Ref<GKTurnBasedParticipant>& participant);
// Those in the set win; the others without an outcome lose. Posts QVMatchOutcomeNotification with
// {"match", "winningPlayerIndexes"}, then ends the match with the data.
void qvEndInTurnWithWinningPlayerIndexesData(const Ref<GKTurnBasedMatch>& match, const Ref<NSIndexSet>& winners,
                                             const Ref<NSData>& data);
// Ends the match in this turn; an error of the service is not acted on.
void qvEndInTurnWithData(const Ref<GKTurnBasedMatch>& match, const Ref<NSData>& data);
// The local player wins. Without a place of the local player in the match it is reported and
// nothing changes.
void qvWinInTurn(const Ref<GKTurnBasedMatch>& match);

}  // namespace GKTurnBasedMatch_QVAdditions
