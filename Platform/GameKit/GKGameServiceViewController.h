/*
 * Declares a common base that builds the screen and two controllers that differ in their settings
 * and in the delegate they notify. The base's finish does nothing, and each subclass overrides it
 * to tell its own delegate, which it holds weakly.
 */
#pragma once
// The game service's leaderboard and achievement screens. With no game service on this system
// each shows the unavailable sentence and a "Done" button, which sends its delegate's did-finish.

#include "Platform/GameKit/GKLeaderboard.h"
#include "Platform/UIKit/UIViewController.h"

class GKGameServiceViewController : public UIViewController {
  NS_CLASS(GKGameServiceViewController, UIViewController)
 public:
  static constexpr const char* doneTitle = "Done";
  void loadView() override;
  // The "Done" button's action.
  virtual void finish() {}
};

// Declared ahead because the delegate interface names the controller, which in turn stores a weak
// reference to the delegate.
class GKLeaderboardViewController;
class GKLeaderboardViewControllerDelegate {
 public:
  virtual ~GKLeaderboardViewControllerDelegate() = default;
  // Pure virtual, so every delegate must handle it. Closing the screen is left to this call, as
  // finish does nothing else.
  virtual void leaderboardViewControllerDidFinish(const Ref<GKLeaderboardViewController>& controller) = 0;
};

class GKLeaderboardViewController : public GKGameServiceViewController {
  NS_CLASS(GKLeaderboardViewController, GKGameServiceViewController)
 public:
  const std::string& category() const { return category_; }
  void setCategory(const std::string& category) { category_ = category; }
  GKLeaderboardTimeScope timeScope() const { return timeScope_; }
  void setTimeScope(GKLeaderboardTimeScope scope) { timeScope_ = scope; }
  // Answers the weak reference itself; a caller must lock it and check the result before use.
  Weak<GKLeaderboardViewControllerDelegate> leaderboardDelegate() const { return delegate_; }
  void setLeaderboardDelegate(const Weak<GKLeaderboardViewControllerDelegate>& delegate) { delegate_ = delegate; }
  void finish() override;

 private:
  std::string category_;
  GKLeaderboardTimeScope timeScope_ = GKLeaderboardTimeScopeAllTime;
  // Weak, so that a delegate which owns this controller does not form a cycle with it.
  Weak<GKLeaderboardViewControllerDelegate> delegate_;
};

class GKAchievementViewController;
class GKAchievementViewControllerDelegate {
 public:
  virtual ~GKAchievementViewControllerDelegate() = default;
  virtual void achievementViewControllerDidFinish(const Ref<GKAchievementViewController>& controller) = 0;
};

class GKAchievementViewController : public GKGameServiceViewController {
  NS_CLASS(GKAchievementViewController, GKGameServiceViewController)
 public:
  Weak<GKAchievementViewControllerDelegate> achievementDelegate() const { return delegate_; }
  // Does not keep the delegate alive: something else must own it until the button is pressed, or
  // the did-finish message is dropped.
  void setAchievementDelegate(const Weak<GKAchievementViewControllerDelegate>& delegate) { delegate_ = delegate; }
  void finish() override;

 private:
  Weak<GKAchievementViewControllerDelegate> delegate_;
};
