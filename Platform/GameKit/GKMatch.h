#pragma once
// A real-time match of the game service, and the matchmaker that finds one. On this system the
// matchmaker finds no match; whatever carries a match (a test's in-process hub) derives from it and
// delivers through deliverDataFromPlayer and deliverPlayerState.

#include <functional>
#include <string>
#include <vector>

#include "Platform/Foundation/NSData.h"
#include "Platform/GameKit/GKError.h"
#include "Platform/GameKit/GKSession.h"

enum GKPlayerConnectionState { GKPlayerStateUnknown = 0, GKPlayerStateConnected, GKPlayerStateDisconnected };
enum GKMatchSendDataMode { GKMatchSendDataReliable = 0, GKMatchSendDataUnreliable };

class GKMatch;

class GKMatchDelegate {
 public:
  virtual ~GKMatchDelegate() = default;
  virtual void matchDidReceiveDataFromPlayer(const Ref<GKMatch>&, const Ref<NSData>&, const std::string& /*playerID*/) {
  }
  virtual void matchPlayerDidChangeState(const Ref<GKMatch>&, const std::string& /*playerID*/,
                                         GKPlayerConnectionState) {}
};

class GKMatch : public NSObject {
  NS_CLASS(GKMatch, NSObject)
 public:
  Ref<GKMatch> initWithPlayerIDs(std::vector<std::string> playerIDs);
  // The other players' identifiers.
  const std::vector<std::string>& playerIDs() const { return playerIDs_; }
  Weak<GKMatchDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<GKMatchDelegate>& delegate) { delegate_ = delegate; }

  // False here, with the unavailable error.
  virtual bool sendDataToAllPlayersWithDataModeError(const Ref<NSData>& data, GKMatchSendDataMode mode,
                                                     Ref<GKError>* error);
  virtual void disconnect() {}

  void deliverDataFromPlayer(const Ref<NSData>& data, const std::string& playerID);
  void deliverPlayerState(const std::string& playerID, GKPlayerConnectionState state);

 private:
  std::vector<std::string> playerIDs_;
  Weak<GKMatchDelegate> delegate_;
};

class GKMatchmaker : public NSObject {
  NS_CLASS(GKMatchmaker, NSObject)
 public:
  using MatchHandler = std::function<void(const Ref<GKMatch>& match, const Ref<GKError>& error)>;
  static Ref<GKMatchmaker> sharedMatchmaker();
  // Asks the game service for a match of that many players; the handler runs on the main queue.
  void findMatchForPlayersWithCompletionHandler(long minPlayers, long maxPlayers, MatchHandler handler);
};
