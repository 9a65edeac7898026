/*
 * Stores the participants of a turn-based match and passes the request to end it to the shared
 * game service.
 */
#include "Platform/GameKit/GKTurnBasedMatch.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/GameKit/GKGameService.h"

NS_REGISTER_CLASS(GKTurnBasedParticipant);
NS_REGISTER_CLASS(GKTurnBasedMatch);

Ref<GKTurnBasedParticipant> GKTurnBasedParticipant::initWithPlayerID(const std::string& playerID) {
  playerID_ = playerID;
  return self<GKTurnBasedParticipant>();
}

Ref<GKTurnBasedMatch> GKTurnBasedMatch::initWithParticipants(std::vector<Ref<GKTurnBasedParticipant>> participants) {
  participants_ = std::move(participants);
  return self<GKTurnBasedMatch>();
}

void GKTurnBasedMatch::endMatchInTurnWithMatchDataCompletionHandler(const Ref<NSData>& data, ErrorHandler handler) {
  // The data goes straight to the service; this call does not itself store it in matchData_, which
  // changes only through setMatchData.
  GKGameService::shared()->endTurnBasedMatch(self<GKTurnBasedMatch>(), data, std::move(handler));
}
