/*
 * Answers who a player is from one of two sources: the game service's player object, or the text
 * stored here. The name and identifier getters go through gkPlayer() on each call, so a local
 * player's answers change with signing in and out. Archiving writes the resolved text, and
 * decoding goes back through the text initializer.
 */
#include "QVLibrary/Classes/screens/gamenetwork/QVGenericPlayer.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSCoder.h"
#include "Platform/Foundation/NSString.h"

NS_REGISTER_CLASS(QVGenericPlayer);

Ref<QVGenericPlayer> QVGenericPlayer::initWithAliasPlayerIDLocal(const std::string& alias, const std::string& playerID,
                                                                 bool local) {
  alias_ = alias;
  playerID_ = playerID;
  isLocal_ = local;
  return self<QVGenericPlayer>();
}

Ref<QVGenericPlayer> QVGenericPlayer::initWithGKPlayer(const Ref<GKPlayer>& player) {
  gkPlayer_ = player;
  return self<QVGenericPlayer>();
}

Ref<QVGenericPlayer> QVGenericPlayer::initLocal() { return initWithAliasPlayerIDLocal("", "", true); }

Ref<GKPlayer> QVGenericPlayer::gkPlayer() const {
  if (isLocal_) {
    auto local = GKLocalPlayer::localPlayer();
    // Signed out, a local player falls through to gkPlayer_, which is null after initLocal, so
    // alias() and playerID() then give the stored text.
    if (local->isAuthenticated()) return local;
  }
  return gkPlayer_;
}

std::string QVGenericPlayer::alias() const {
  auto player = gkPlayer();
  return player ? player->alias() : alias_;
}

std::string QVGenericPlayer::playerID() const {
  auto player = gkPlayer();
  return player ? player->playerID() : playerID_;
}

void QVGenericPlayer::encodeWithCoder(NSCoder& coder) const {
  // The getters are used here, not the fields, because alias_ and playerID_ are empty after
  // initWithGKPlayer. The player object itself is not archived.
  coder.encodeObjectForKey(NSString::stringWithString(alias()), "aliasKey");
  coder.encodeObjectForKey(NSString::stringWithString(playerID()), "playerIDKey");
  coder.encodeBoolForKey(isLocal_, "isLocalKey");
}

Ref<NSObject> QVGenericPlayer::initWithCoder(NSCoder& coder) {
  auto alias = cast<NSString>(coder.decodeObjectForKey("aliasKey"));
  auto playerID = cast<NSString>(coder.decodeObjectForKey("playerIDKey"));
  // A missing string becomes empty text rather than failing the decoding.
  return initWithAliasPlayerIDLocal(alias ? alias->string() : "", playerID ? playerID->string() : "",
                                    coder.decodeBoolForKey("isLocalKey"));
}
