/*
 * Passes match events to a weakly held delegate and hands match requests to the shared game
 * service. The base match refuses every send, so a subclass that really carries data overrides the
 * send method.
 */
#include "Platform/GameKit/GKMatch.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/GameKit/GKGameService.h"

NS_REGISTER_CLASS(GKMatch);
NS_REGISTER_CLASS(GKMatchmaker);

Ref<GKMatch> GKMatch::initWithPlayerIDs(std::vector<std::string> playerIDs) {
  playerIDs_ = std::move(playerIDs);
  return self<GKMatch>();
}

bool GKMatch::sendDataToAllPlayersWithDataModeError(const Ref<NSData>&, GKMatchSendDataMode, Ref<GKError>* error) {
  // The error pointer is optional; a caller that passes null still has the false result.
  if (error) *error = GKError::serviceUnavailable();
  return false;
}

void GKMatch::deliverDataFromPlayer(const Ref<NSData>& data, const std::string& playerID) {
  // With no live delegate the data is dropped, not kept for a later one.
  if (auto delegate = delegate_.lock()) delegate->matchDidReceiveDataFromPlayer(self<GKMatch>(), data, playerID);
}

void GKMatch::deliverPlayerState(const std::string& playerID, GKPlayerConnectionState state) {
  if (auto delegate = delegate_.lock()) delegate->matchPlayerDidChangeState(self<GKMatch>(), playerID, state);
}

Ref<GKMatchmaker> GKMatchmaker::sharedMatchmaker() {
  static const Ref<GKMatchmaker>* matchmaker = new Ref<GKMatchmaker>(alloc<GKMatchmaker>());  // lives for the run
  return *matchmaker;
}

void GKMatchmaker::findMatchForPlayersWithCompletionHandler(long minPlayers, long maxPlayers, MatchHandler handler) {
  GKGameService::shared()->findMatch(minPlayers, maxPlayers, std::move(handler));
}
