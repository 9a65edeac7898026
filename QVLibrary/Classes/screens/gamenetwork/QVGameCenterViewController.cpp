/*
 * Presents the game service's leaderboard and achievement screens over this one, and dismisses
 * them when they report that they are finished. This screen makes itself the delegate of each
 * screen it presents, which is how that report gets back. Sign-in is started through the shared
 * manager, not through gameCenterManager_, which is just held for callers.
 */
#include "QVLibrary/Classes/screens/gamenetwork/QVGameCenterViewController.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

NS_REGISTER_CLASS(QVGameCenterViewController);

Ref<QVGameCenterViewController> QVGameCenterViewController::initWithNibNameBundle(const std::string& nibName,
                                                                                  const Ref<NSObject>& bundle) {
  if (!super::initWithNibNameBundle(nibName, bundle)) return nullptr;
  // Asked for only after the base initializer has succeeded. The outcome is handled by the
  // manager, so a returned screen does not mean that the player is signed in.
  QVGameCenterManager::g()->authenticateLocalPlayer();
  return self<QVGameCenterViewController>();
}

void QVGameCenterViewController::loadCategoryTitles() {
  GKLeaderboard::loadCategoriesWithCompletionHandler(
      [](const std::vector<std::string>&, const std::vector<std::string>&, const Ref<GKError>& error) {
        if (error) QVLogOutput::writeSystemLog("Failed to load categories with error " + error->localizedDescription());
      });
}

void QVGameCenterViewController::showLeaderboardWithCategoryID(const std::string&) {
  auto leaderboard = alloc<GKLeaderboardViewController>();
  leaderboard->init();
  // The category must be set with setCurrentLeaderBoard before the screen is shown.
  leaderboard->setCategory(currentLeaderBoard_);
  leaderboard->setTimeScope(GKLeaderboardTimeScopeAllTime);
  // Without the delegate the presented screen could not tell this one to dismiss it.
  leaderboard->setLeaderboardDelegate(
      std::static_pointer_cast<GKLeaderboardViewControllerDelegate>(self<QVGameCenterViewController>()));
  presentViewControllerAnimatedCompletion(leaderboard, true);
}

void QVGameCenterViewController::showAchievements() {
  auto achievements = alloc<GKAchievementViewController>();
  achievements->init();
  achievements->setAchievementDelegate(
      std::static_pointer_cast<GKAchievementViewControllerDelegate>(self<QVGameCenterViewController>()));
  presentViewControllerAnimatedCompletion(achievements, true);
}

// Dismisses whatever this screen is presenting; the controller passed in is not needed for that.
void QVGameCenterViewController::leaderboardViewControllerDidFinish(const Ref<GKLeaderboardViewController>&) {
  dismissViewControllerAnimatedCompletion(true);
}

void QVGameCenterViewController::achievementViewControllerDidFinish(const Ref<GKAchievementViewController>&) {
  dismissViewControllerAnimatedCompletion(true);
}
