#pragma once
// A scriptable game service for the tests: it signs in or not, knows a set of players, and answers
// on the main queue or from another thread. Beside it an in-process hub that joins sessions or
// matches of several delegates in one process. Installed while it lives.

#include <map>
#include <string>
#include <vector>

#include "Platform/Foundation/dispatch.h"
#include "Platform/GameKit/GKGameService.h"

class GameServiceDouble : public GKGameService {
 public:
  bool signsIn = true;
  bool answersFromAnotherThread = false;
  std::vector<Ref<GKPlayer>> knownPlayers;
  std::vector<Ref<GKLeaderboard>> leaderboardRequests;

  void authenticateLocalPlayer(const Ref<GKLocalPlayer>& player, GKLocalPlayer::ErrorHandler handler) override {
    const bool success = signsIn;
    answer([=] {
      player->setAuthenticatedPlayer(success, "G:local", "Local Hero");
      handler(success ? nullptr : GKError::errorWithCodeDescription(GKError::kNotAuthenticated, "Not signed in."));
    });
  }
  void loadPlayers(const std::vector<std::string>& identifiers, GKPlayer::PlayersHandler handler) override {
    std::vector<Ref<GKPlayer>> found;
    for (const auto& player : knownPlayers) {
      for (const auto& identifier : identifiers) {
        if (player->playerID() == identifier) found.push_back(player);
      }
    }
    answer([=] { handler(found, nullptr); });
  }
  void loadScores(const Ref<GKLeaderboard>& leaderboard, GKLeaderboard::ScoresHandler handler) override {
    leaderboardRequests.push_back(leaderboard);
    answer([=] { handler({}, nullptr); });
  }

 private:
  void answer(std::function<void()> work) {
    if (answersFromAnotherThread) {
      dispatch_async_background(std::move(work));
    } else {
      dispatch_async_main(std::move(work));
    }
  }
};

// Installs a double for one test and the unavailable service again afterwards.
class ScopedGameServiceDouble {
 public:
  ScopedGameServiceDouble() : double_(std::make_shared<GameServiceDouble>()) { GKGameService::setShared(double_); }
  ~ScopedGameServiceDouble() {
    GKGameService::setShared(nullptr);
    GKLocalPlayer::localPlayer()->setAuthenticatedPlayer(false, "", "");
  }
  GameServiceDouble* operator->() { return double_.get(); }

 private:
  std::shared_ptr<GameServiceDouble> double_;
};

// Sessions joined in one process: what one sends, every other receives at once.
class SessionHub;
class HubSession : public GKSession {
  NS_CLASS(HubSession, GKSession)
 public:
  SessionHub* hub = nullptr;
  std::vector<std::string> connectedPeers;
  std::vector<std::string> peersWithConnectionState(GKPeerConnectionState state) const override {
    return state == GKPeerStateConnected ? connectedPeers : std::vector<std::string>();
  }
  bool sendDataToAllPeersWithDataModeError(const Ref<NSData>& data, GKSendDataMode, Ref<GKError>*) override;
};

class SessionHub {
 public:
  std::vector<Ref<HubSession>> sessions;
  Ref<HubSession> join(const std::string& peerID) {
    auto session = cast<HubSession>(
        alloc<HubSession>()->initWithSessionIDDisplayNameSessionMode("hub", peerID, GKSessionModePeer));
    session->setPeerID(peerID);
    session->hub = this;
    for (const auto& other : sessions) {
      other->connectedPeers.push_back(peerID);
      session->connectedPeers.push_back(other->peerID());
    }
    sessions.push_back(session);
    return session;
  }
};

inline bool HubSession::sendDataToAllPeersWithDataModeError(const Ref<NSData>& data, GKSendDataMode, Ref<GKError>*) {
  for (const auto& other : hub->sessions) {
    if (other.get() != this) other->deliverDataFromPeer(data, peerID());
  }
  return true;
}

// A match whose sends are recorded.
class HubMatch : public GKMatch {
  NS_CLASS(HubMatch, GKMatch)
 public:
  std::vector<Ref<NSData>> sent;
  bool sendDataToAllPlayersWithDataModeError(const Ref<NSData>& data, GKMatchSendDataMode, Ref<GKError>*) override {
    sent.push_back(data);
    return true;
  }
};
