/*
 * Holds the identity of players and turns loading and signing in into requests to the shared game
 * service. The local player is a single shared object that the service updates in place.
 */
#include "Platform/GameKit/GKPlayer.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/GameKit/GKGameService.h"

NS_REGISTER_CLASS(GKPlayer);
NS_REGISTER_CLASS(GKLocalPlayer);

Ref<GKPlayer> GKPlayer::initWithPlayerIDAlias(const std::string& playerID, const std::string& alias) {
  playerID_ = playerID;
  alias_ = alias;
  return self<GKPlayer>();
}

void GKPlayer::loadPlayersForIdentifiersWithCompletionHandler(const std::vector<std::string>& identifiers,
                                                              PlayersHandler handler) {
  GKGameService::shared()->loadPlayers(identifiers, std::move(handler));
}

Ref<GKLocalPlayer> GKLocalPlayer::localPlayer() {
  static const Ref<GKLocalPlayer>* player = new Ref<GKLocalPlayer>(alloc<GKLocalPlayer>());  // lives for the run
  return *player;
}

void GKLocalPlayer::authenticateWithCompletionHandler(ErrorHandler handler) {
  // The player passes itself along so that the service has the object on which to call
  // setAuthenticatedPlayer.
  GKGameService::shared()->authenticateLocalPlayer(self<GKLocalPlayer>(), std::move(handler));
}

void GKLocalPlayer::setAuthenticatedPlayer(bool authenticated, const std::string& playerID, const std::string& alias) {
  authenticated_ = authenticated;
  // Signing out clears both strings whatever the arguments hold: false with "7" and "Ann" leaves
  // an empty identifier and alias.
  playerID_ = authenticated ? playerID : std::string();
  alias_ = authenticated ? alias : std::string();
}
