#pragma once
// The library's one contact with the game service: signing the local player in, loading players,
// the top score of a leaderboard, reporting scores and mapping an identifier to a player. Every
// result reaches the delegate on the main thread, by the operation's name: the delegate answers
// "reloadScoresComplete:error:", "scoreReported:" or "mappedPlayerIDToPlayer:error:" as registered
// actions, with the result and, when there was one, the error.

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Foundation/NSDictionary.h"
#include "Platform/GameKit/GKLeaderboard.h"
#include "Platform/GameKit/GKPlayer.h"

class QVGameCenterManager : public NSObject {
  NS_CLASS(QVGameCenterManager, NSObject)
 public:
  static constexpr const char* reloadScoresCompleteSelector = "reloadScoresComplete:error:";
  static constexpr const char* scoreReportedSelector = "scoreReported:";
  static constexpr const char* mappedPlayerSelector = "mappedPlayerIDToPlayer:error:";

  // The shared manager, made on first use under a lock.
  static Ref<QVGameCenterManager> g();

  Weak<NSObject> delegate() const { return delegate_; }
  void setDelegate(const Weak<NSObject>& delegate) { delegate_ = delegate; }
  const std::vector<Ref<GKPlayer>>& friendArray() const { return friendArray_; }
  bool authenticateOnAppLaunch() const { return authenticateOnAppLaunch_; }
  void setAuthenticateOnAppLaunch(bool value) { authenticateOnAppLaunch_ = value; }
  Ref<NSMutableDictionary> earnedAchievementCache();
  void setEarnedAchievementCache(const Ref<NSMutableDictionary>& cache);

  // A failure is written to the system log ("Authentication failed." and the reason).
  void authenticateLocalPlayer();
  void postPlayerDidAuthenticateNotification() {}
  // The players become friendArray (on the main queue); an error shows "Failed to load player data".
  void loadPlayerData(const std::vector<std::string>& identifiers);
  // The top score only: all time, ranks 1 to 1.
  void reloadHighScoresForCategory(const std::string& category);
  void reportScoreForCategory(int64_t value, const std::string& category);
  // The first player returned with that very identifier, or nil.
  void mapPlayerIDtoPlayer(const std::string& playerID);

  void callDelegateOnMainThreadWithArgError(const SEL& selector, const Ref<NSObject>& argument,
                                            const Ref<GKError>& error);
  // On the main thread only: a call from elsewhere is reported and posted to the main queue.
  void callDelegateWithArgError(const SEL& selector, const Ref<NSObject>& argument, const Ref<GKError>& error);

  static void noFriendAlertWithMessage(const std::string& message);
  static void noPlayerDataAlertWithMessage(const std::string& message);

 private:
  Weak<NSObject> delegate_;
  std::vector<Ref<GKPlayer>> friendArray_;
  bool authenticateOnAppLaunch_ = false;
  std::mutex cacheLock_;
  Ref<NSMutableDictionary> earnedAchievementCache_;
};
