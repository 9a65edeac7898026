#pragma once
// One player of a game played by several people: a player of the game service, or a name and an
// identifier; archived by alias, identifier and whether the player is this device's.

#include <string>

#include "Platform/GameKit/GKPlayer.h"

class QVGenericPlayer : public NSObject {
  NS_CLASS(QVGenericPlayer, NSObject)
 public:
  Ref<QVGenericPlayer> initWithAliasPlayerIDLocal(const std::string& alias, const std::string& playerID, bool local);
  Ref<QVGenericPlayer> initWithGKPlayer(const Ref<GKPlayer>& player);
  // No alias, no identifier, local.
  Ref<QVGenericPlayer> initLocal();

  // The local player of the game service for a local player (while one is signed in), else the
  // stored player.
  Ref<GKPlayer> gkPlayer() const;
  // The game-service player's, when there is one, else the stored text.
  std::string alias() const;
  std::string playerID() const;
  bool isLocal() const { return isLocal_; }

  bool supportsCoding() const override { return true; }
  void encodeWithCoder(NSCoder& coder) const override;
  Ref<NSObject> initWithCoder(NSCoder& coder) override;

 private:
  Ref<GKPlayer> gkPlayer_;
  std::string alias_;
  std::string playerID_;
  bool isLocal_ = false;
};
