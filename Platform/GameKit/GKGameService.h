#pragma once
// The game service behind the GameKit classes. This system has none, so the service installed by
// default is unavailable: every request completes on the main queue with GKError::serviceUnavailable,
// sign-in fails, and no player, score, leaderboard or match is ever made up. Tests install a double
// with setShared.

#include <memory>

#include "Platform/GameKit/GKLeaderboard.h"
#include "Platform/GameKit/GKMatch.h"
#include "Platform/GameKit/GKPlayer.h"
#include "Platform/GameKit/GKTurnBasedMatch.h"

class GKGameService {
 public:
  virtual ~GKGameService() = default;

  virtual void authenticateLocalPlayer(const Ref<GKLocalPlayer>& player, GKLocalPlayer::ErrorHandler handler);
  virtual void loadPlayers(const std::vector<std::string>& identifiers, GKPlayer::PlayersHandler handler);
  virtual void loadScores(const Ref<GKLeaderboard>& leaderboard, GKLeaderboard::ScoresHandler handler);
  virtual void loadCategories(GKLeaderboard::CategoriesHandler handler);
  virtual void reportScore(const Ref<GKScore>& score, GKScore::ErrorHandler handler);
  virtual void endTurnBasedMatch(const Ref<GKTurnBasedMatch>& match, const Ref<NSData>& data,
                                 GKTurnBasedMatch::ErrorHandler handler);
  virtual void findMatch(long minPlayers, long maxPlayers, GKMatchmaker::MatchHandler handler);

  static std::shared_ptr<GKGameService> shared();
  // Installs a service (nullptr: the unavailable one again); answers the previous one.
  static std::shared_ptr<GKGameService> setShared(std::shared_ptr<GKGameService> service);
};
