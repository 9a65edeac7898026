#pragma once
// The base of games played by several people, over a peer-to-peer session or a match of the game
// service: it keeps the connection, the sorted list of player identifiers and the players' aliases,
// sends data to every other player, keeps the device awake until 30 minutes after the last
// exchange, and announces received data ("RemoteDataReceived") and players joining or leaving
// ("PlayerJoinedOrLeft"). A game derives from it and fills in presentGame, transmitLocalData and
// updateLocalDataWithDataForPlayer; received data reaches that hook undecoded.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Foundation/NSTimer.h"
#include "Platform/GameKit/GKMatch.h"
#include "Platform/GameKit/GKPlayer.h"
#include "Platform/GameKit/GKSession.h"
#include "Platform/GameKit/GKTurnBasedMatch.h"

inline constexpr const char* QVRemoteDataReceivedNotification = "RemoteDataReceived";
inline constexpr const char* QVPlayerJoinedOrLeftNotification = "PlayerJoinedOrLeft";

enum QVConnectionType : long {
  QVConnectionTypeNone = 0,
  QVConnectionTypeMatch = 1,
  QVConnectionTypeSession = 2,
  QVConnectionTypeGameService = 3,
};

class QVGenericConnectionDelegate : public NSObject,
                                    public GKSessionDelegate,
                                    public GKSessionDataReceiveHandler,
                                    public GKMatchDelegate {
  NS_CLASS(QVGenericConnectionDelegate, NSObject)
 public:
  static constexpr const char* disconnectedPlayerID = "MyDisconnectedPlayerID";
  // The alias message's one key.
  static constexpr const char* aliasKey = "Transmitted Dice";
  // The largest message a decoding hook reads.
  static constexpr size_t largestDecodedMessage = 64 * 1024;
  // How long the device stays awake after the last exchange.
  static constexpr NSTimeInterval awakePeriod = 1800;

  static Ref<QVGenericConnectionDelegate> sharedDelegate();
  // Its own identifier as the only player; the delegate of the shared game-centre manager.
  Ref<QVGenericConnectionDelegate> init();
  ~QVGenericConnectionDelegate() override;

  QVConnectionType connectionType() const { return connectionType_; }
  void setConnectionType(QVConnectionType type) { connectionType_ = type; }
  bool isConnected() const { return connectionType_ != QVConnectionTypeNone; }
  const Ref<GKSession>& gkSession() const { return gkSession_; }
  const Ref<GKMatch>& gkMatch() const { return gkMatch_; }
  const Ref<GKTurnBasedMatch>& gkTurnBasedMatch() const { return gkTurnBasedMatch_; }
  const std::vector<std::string>& playerIDArray() const { return playerIDArray_; }
  const std::map<std::string, Ref<GKPlayer>>& gkPlayerDictionary() const { return gkPlayerDictionary_; }
  const Ref<NSTimer>& localIdleTimer() const { return localIdleTimer_; }
  const std::string& gamePeerID() const { return gamePeerID_; }
  void setGamePeerID(const std::string& peerID) { gamePeerID_ = peerID; }

  // "MyDisconnectedPlayerID" unconnected, the session's own peer for a session, else the local
  // player's game-service identifier.
  std::string myPlayerID() const;
  // The local player's alias for a match; none otherwise.
  std::optional<std::string> myAlias() const;

  void didConnectPeerToSession(const std::string& peerID, const Ref<GKSession>& session);
  void didFindMatch(const Ref<GKMatch>& match);
  void finishConnecting();
  void appendMyIDAndSortPlayers();

  virtual void presentGame() {}
  virtual void transmitLocalData() {}
  virtual void updateLocalDataWithDataForPlayer(const Ref<NSData>& /*data*/, const std::string& /*playerID*/) {}

  // Reliably to every other player of the session or match; nothing when unconnected.
  void transmit(const Ref<NSData>& data);
  void transmitMyAlias();
  // The alias message: a keyed archive with the alias under "Transmitted Dice" (absent without one).
  static Ref<NSData> aliasMessageWithAlias(const std::optional<std::string>& alias);
  // For a game's hook: the alias of such a message, read with strings allowed only; none for a
  // message above 64 KiB or one that is not an alias message.
  static std::optional<std::string> aliasInMessage(const Ref<NSData>& message);

  void setMyAliasForSession();
  void setMyAliasForMatch();
  void setAliasForPlayerID(const std::optional<std::string>& alias, const std::string& playerID);
  std::optional<std::string> aliasForPlayerID(const std::string& playerID) const;
  void createGKPlayerDictionary();
  void mappedPlayerIDToPlayerError(const Ref<GKPlayer>& player, const Ref<GKError>& error);

  void sessionPeerDidChangeState(const Ref<GKSession>& session, const std::string& peerID,
                                 GKPeerConnectionState state) override;
  void sessionDidFailWithError(const Ref<GKSession>& session, const Ref<GKError>& error) override;
  void matchPlayerDidChangeState(const Ref<GKMatch>& match, const std::string& playerID,
                                 GKPlayerConnectionState state) override;
  void receiveDataFromPeerInSessionContext(const Ref<NSData>& data, const std::string& peerID,
                                           const Ref<GKSession>& session, void* context) override;
  void matchDidReceiveDataFromPlayer(const Ref<GKMatch>& match, const Ref<NSData>& data,
                                     const std::string& playerID) override;
  void updateWithDataForPlayer(const Ref<NSData>& data, const std::string& playerID);
  void postRemoteDataReceivedNotificaton();
  void postPlayerJoinedOrLeftNotification();

  void disableIdleTimer();
  void enableIdleTimer();
  void handleTurnEventForMatch(const Ref<GKTurnBasedMatch>& match) { gkTurnBasedMatch_ = match; }
  // Invitations are not supported.
  void handleInviteFromGameCenter();
  // The type stays as it is.
  void disconnect();
  static void noFriendAlertWithMessage(const std::string& message);
  static void noPlayerDataAlertWithMessage(const std::string& message);

 private:
  void sortPlayers();
  void announce(const char* name, const char* operation);

  QVConnectionType connectionType_ = QVConnectionTypeNone;
  Ref<GKSession> gkSession_;
  Ref<GKMatch> gkMatch_;
  Ref<GKTurnBasedMatch> gkTurnBasedMatch_;
  std::vector<std::string> playerIDArray_;
  std::map<std::string, Ref<GKPlayer>> gkPlayerDictionary_;
  bool hasPlayerDictionary_ = false;
  std::optional<std::map<std::string, std::string>> aliasDictionary_;
  Ref<NSTimer> localIdleTimer_;
  std::string gamePeerID_;
};
