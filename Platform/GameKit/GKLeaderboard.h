#pragma once
// Leaderboards and scores of the game service.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/Foundation/NSRange.h"
#include "Platform/GameKit/GKError.h"

enum GKLeaderboardTimeScope {
  GKLeaderboardTimeScopeToday = 0,
  GKLeaderboardTimeScopeWeek,
  GKLeaderboardTimeScopeAllTime
};

class GKScore : public NSObject {
  NS_CLASS(GKScore, NSObject)
 public:
  using ErrorHandler = std::function<void(const Ref<GKError>& error)>;

  Ref<GKScore> initWithCategory(const std::string& category);
  const std::string& category() const { return category_; }
  int64_t value() const { return value_; }
  void setValue(int64_t value) { value_ = value; }
  // Hands the score to the game service; the handler runs on the main queue.
  void reportScoreWithCompletionHandler(ErrorHandler handler);

 private:
  std::string category_;
  int64_t value_ = 0;
};

class GKLeaderboard : public NSObject {
  NS_CLASS(GKLeaderboard, NSObject)
 public:
  using ScoresHandler = std::function<void(const std::vector<Ref<GKScore>>& scores, const Ref<GKError>& error)>;
  using CategoriesHandler = std::function<void(const std::vector<std::string>& categories,
                                               const std::vector<std::string>& titles, const Ref<GKError>& error)>;

  Ref<GKLeaderboard> init() { return self<GKLeaderboard>(); }
  const std::string& category() const { return category_; }
  void setCategory(const std::string& category) { category_ = category; }
  GKLeaderboardTimeScope timeScope() const { return timeScope_; }
  void setTimeScope(GKLeaderboardTimeScope scope) { timeScope_ = scope; }
  // The ranks asked for, from 1.
  NSRange range() const { return range_; }
  void setRange(NSRange range) { range_ = range; }
  const std::vector<Ref<GKScore>>& scores() const { return scores_; }

  // Asks the game service for the range's scores; the handler runs on the main queue.
  void loadScoresWithCompletionHandler(ScoresHandler handler);
  static void loadCategoriesWithCompletionHandler(CategoriesHandler handler);
  // Set by the game service with what it found.
  void setScores(std::vector<Ref<GKScore>> scores) { scores_ = std::move(scores); }

 private:
  std::string category_;
  GKLeaderboardTimeScope timeScope_ = GKLeaderboardTimeScopeAllTime;
  NSRange range_ = NSMakeRange(1, 25);
  std::vector<Ref<GKScore>> scores_;
};
