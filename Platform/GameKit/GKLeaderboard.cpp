/*
 * Forwards score and leaderboard requests to whichever game service is installed at the time of
 * the call.
 */
#include "Platform/GameKit/GKLeaderboard.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/GameKit/GKGameService.h"

NS_REGISTER_CLASS(GKScore);
NS_REGISTER_CLASS(GKLeaderboard);

Ref<GKScore> GKScore::initWithCategory(const std::string& category) {
  category_ = category;
  return self<GKScore>();
}

void GKScore::reportScoreWithCompletionHandler(ErrorHandler handler) {
  // Passes a counted reference to the score, so a service that keeps it can finish after the
  // caller has dropped its own.
  GKGameService::shared()->reportScore(self<GKScore>(), std::move(handler));
}

void GKLeaderboard::loadScoresWithCompletionHandler(ScoresHandler handler) {
  GKGameService::shared()->loadScores(self<GKLeaderboard>(), std::move(handler));
}

void GKLeaderboard::loadCategoriesWithCompletionHandler(CategoriesHandler handler) {
  GKGameService::shared()->loadCategories(std::move(handler));
}
