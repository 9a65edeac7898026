#pragma once
// Players of the game service: any player by identifier and alias, and the one local player who
// signs in on this device.

#include <functional>
#include <string>
#include <vector>

#include "Platform/GameKit/GKError.h"

class GKPlayer : public NSObject {
  NS_CLASS(GKPlayer, NSObject)
 public:
  using PlayersHandler = std::function<void(const std::vector<Ref<GKPlayer>>& players, const Ref<GKError>& error)>;

  Ref<GKPlayer> initWithPlayerIDAlias(const std::string& playerID, const std::string& alias);
  const std::string& playerID() const { return playerID_; }
  const std::string& alias() const { return alias_; }

  // The players of those identifiers, through the game service; the handler runs on the main queue.
  static void loadPlayersForIdentifiersWithCompletionHandler(const std::vector<std::string>& identifiers,
                                                             PlayersHandler handler);

 protected:
  std::string playerID_;
  std::string alias_;
};

class GKLocalPlayer : public GKPlayer {
  NS_CLASS(GKLocalPlayer, GKPlayer)
 public:
  using ErrorHandler = std::function<void(const Ref<GKError>& error)>;

  static Ref<GKLocalPlayer> localPlayer();
  bool isAuthenticated() const { return authenticated_; }
  // Asks the game service to sign the player in; the handler gets nil on success.
  void authenticateWithCompletionHandler(ErrorHandler handler);

  // Set by a game service that signed the player in (or out).
  void setAuthenticatedPlayer(bool authenticated, const std::string& playerID, const std::string& alias);

 private:
  bool authenticated_ = false;
};
