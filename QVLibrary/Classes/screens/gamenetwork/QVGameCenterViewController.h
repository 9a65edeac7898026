#pragma once
// The screen that shows the game service's leaderboard and achievement screens. Made, it asks for
// the local player's sign-in once.

#include <cstdint>
#include <string>

#include "Platform/GameKit/GKGameServiceViewController.h"
#include "Platform/UIKit/UIViewController.h"
#include "QVLibrary/Classes/screens/gamenetwork/QVGameCenterManager.h"

class QVGameCenterViewController : public UIViewController,
                                   public GKLeaderboardViewControllerDelegate,
                                   public GKAchievementViewControllerDelegate {
  NS_CLASS(QVGameCenterViewController, UIViewController)
 public:
  Ref<QVGameCenterViewController> initWithNibNameBundle(const std::string& nibName, const Ref<NSObject>& bundle);

  const std::string& currentLeaderBoard() const { return currentLeaderBoard_; }
  void setCurrentLeaderBoard(const std::string& category) { currentLeaderBoard_ = category; }
  const Ref<QVGameCenterManager>& gameCenterManager() const { return gameCenterManager_; }
  void setGameCenterManager(const Ref<QVGameCenterManager>& manager) { gameCenterManager_ = manager; }
  int64_t currentScore() const { return currentScore_; }
  void setCurrentScore(int64_t score) { currentScore_ = score; }

  // A failure is written to the system log; the categories are not kept.
  void loadCategoryTitles();
  void showLeaderboard() { showLeaderboardWithCategoryID(currentLeaderBoard_); }
  // Shows the leaderboard of currentLeaderBoard over all time (the argument is not read).
  void showLeaderboardWithCategoryID(const std::string& category);
  void showAchievements();
  void leaderboardViewControllerDidFinish(const Ref<GKLeaderboardViewController>& controller) override;
  void achievementViewControllerDidFinish(const Ref<GKAchievementViewController>& controller) override;

 private:
  std::string currentLeaderBoard_;
  Ref<QVGameCenterManager> gameCenterManager_;
  int64_t currentScore_ = 0;
};
