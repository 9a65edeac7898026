/*
 * Sends requests to the game service and brings the answers back to the main thread. Scores,
 * leaderboards and player lookups all pass through callDelegateOnMainThreadWithArgError to
 * callDelegateWithArgError, which finds the delegate's action by name; sign-in and player loading
 * end in their own handlers. The request handlers that need the manager hold it weakly, and drop
 * the answer if it has gone. The friend list is written on the main thread without a lock, while
 * the achievement cache has a lock of its own.
 */
#include "QVLibrary/Classes/screens/gamenetwork/QVGameCenterManager.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSThread.h"
#include "Platform/Foundation/dispatch.h"
#include "Platform/UIKit/UIAlertView.h"
#include "Platform/UIKit/UIApplication.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"

NS_REGISTER_CLASS(QVGameCenterManager);

namespace {
void systemLog(const std::string& line) { QVLogOutput::writeSystemLog(line); }

// The alert has one button and no delegate, so dismissing it leads to nothing further. UIKit needs
// this to run on the main thread; a caller on another thread must post it there, as loadPlayerData
// does.
void showAlert(const std::string& title, const std::string& message) {
  alloc<UIAlertView>()
      ->initWithTitleMessageDelegateCancelButtonTitleOtherButtonTitles(title, message, {}, "OK", {})
      ->show();
}
}  // namespace

Ref<QVGameCenterManager> QVGameCenterManager::g() {
  static std::mutex creation;
  std::lock_guard hold(creation);
  // The pointer is never deleted, so the manager stays valid while other static objects are
  // destroyed at exit.
  static const Ref<QVGameCenterManager>* manager = new Ref<QVGameCenterManager>(alloc<QVGameCenterManager>());
  return *manager;
}

Ref<NSMutableDictionary> QVGameCenterManager::earnedAchievementCache() {
  std::lock_guard hold(cacheLock_);
  // The lock covers the reference, not the dictionary's contents. Threads that change the same
  // dictionary need their own agreement about access.
  return earnedAchievementCache_;
}

void QVGameCenterManager::setEarnedAchievementCache(const Ref<NSMutableDictionary>& cache) {
  std::lock_guard hold(cacheLock_);
  earnedAchievementCache_ = cache;
}

void QVGameCenterManager::authenticateLocalPlayer() {
  Weak<QVGameCenterManager> weakSelf = self<QVGameCenterManager>();
  GKLocalPlayer::localPlayer()->authenticateWithCompletionHandler([weakSelf](const Ref<GKError>& error) {
    // An error ends the attempt here: it is logged and neither success path below is taken.
    if (error) {
      systemLog("Authentication failed.");
      systemLog(error->localizedDescription());
      return;
    }
    if (NSThread::isMainThread()) {
      if (auto manager = weakSelf.lock()) manager->postPlayerDidAuthenticateNotification();
      return;
    }
    // The application delegate is looked up inside the block, so it is touched on the main thread
    // only. One that lacks the action is passed over silently.
    dispatch_async_main([] {
      auto application = std::dynamic_pointer_cast<NSObject>(UIApplication::sharedApplication()->delegate());
      if (respondsToSelector(application, "playerAuthenticated")) performSelector(application, "playerAuthenticated");
    });
  });
}

void QVGameCenterManager::loadPlayerData(const std::vector<std::string>& identifiers) {
  Weak<QVGameCenterManager> weakSelf = self<QVGameCenterManager>();
  GKPlayer::loadPlayersForIdentifiersWithCompletionHandler(
      identifiers, [weakSelf](const std::vector<Ref<GKPlayer>>& players, const Ref<GKError>& error) {
        // Players and error are handled independently, so a partial answer can both replace the
        // list and show the alert. An empty answer leaves the earlier friendArray_ in place.
        if (!players.empty()) {
          // The list is read on the main thread, so it is written there too.
          dispatch_async_main([weakSelf, players] {
            auto manager = weakSelf.lock();
            if (!manager) return;
            systemLog("Setting friend array in QVGameCenterManager");
            manager->friendArray_ = players;
          });
        }
        if (error) {
          const std::string message = error->localizedDescription();
          // The block carries just the text, and the alert function is static, so the alert
          // appears even if the manager has gone.
          dispatch_async_main([message] { noPlayerDataAlertWithMessage(message); });
        }
      });
}

void QVGameCenterManager::reloadHighScoresForCategory(const std::string& category) {
  auto leaderboard = alloc<GKLeaderboard>()->init();
  leaderboard->setCategory(category);
  leaderboard->setTimeScope(GKLeaderboardTimeScopeAllTime);
  leaderboard->setRange(NSMakeRange(1, 1));
  Weak<QVGameCenterManager> weakSelf = self<QVGameCenterManager>();
  // The handler keeps the leaderboard alive until the answer comes and passes it on as the result.
  // The score list it receives is not used; the delegate gets the leaderboard object instead.
  leaderboard->loadScoresWithCompletionHandler(
      [weakSelf, leaderboard](const std::vector<Ref<GKScore>>&, const Ref<GKError>& error) {
        if (auto manager = weakSelf.lock())
          manager->callDelegateOnMainThreadWithArgError(reloadScoresCompleteSelector, leaderboard, error);
      });
}

void QVGameCenterManager::reportScoreForCategory(int64_t value, const std::string& category) {
  auto score = alloc<GKScore>()->initWithCategory(category);
  score->setValue(value);
  Weak<QVGameCenterManager> weakSelf = self<QVGameCenterManager>();
  // The score object is captured so that the delegate can tell which report the answer belongs to.
  score->reportScoreWithCompletionHandler([weakSelf, score](const Ref<GKError>& error) {
    if (auto manager = weakSelf.lock())
      manager->callDelegateOnMainThreadWithArgError(scoreReportedSelector, score, error);
  });
}

void QVGameCenterManager::mapPlayerIDtoPlayer(const std::string& playerID) {
  Weak<QVGameCenterManager> weakSelf = self<QVGameCenterManager>();
  GKPlayer::loadPlayersForIdentifiersWithCompletionHandler(
      {playerID}, [weakSelf, playerID](const std::vector<Ref<GKPlayer>>& players, const Ref<GKError>& error) {
        Ref<GKPlayer> found;
        // Entries are matched by identifier and not by position, and null ones are skipped. If
        // none matches, found stays null.
        for (const auto& player : players) {
          if (player && player->playerID() == playerID) {
            found = player;
            break;
          }
        }
        systemLog("calling mappedPlayerIDToPlayer: error:");
        // The delegate is called even when no player was found, with a null player, so that it
        // learns the lookup has ended.
        if (auto manager = weakSelf.lock())
          manager->callDelegateOnMainThreadWithArgError(mappedPlayerSelector, found, error);
      });
}

void QVGameCenterManager::callDelegateOnMainThreadWithArgError(const SEL& selector, const Ref<NSObject>& argument,
                                                               const Ref<GKError>& error) {
  systemLog("calling delegate on main thread");
  // On the main thread the delegate runs before this call returns; from any other thread it runs
  // later, from the main queue.
  if (NSThread::isMainThread()) {
    callDelegateWithArgError(selector, argument, error);
    return;
  }
  // A strong reference, unlike the weak ones in the request handlers: once an answer has been
  // queued, the manager must last until it is delivered.
  auto keep = self<QVGameCenterManager>();
  dispatch_async_main([keep, selector, argument, error] { keep->callDelegateWithArgError(selector, argument, error); });
}

void QVGameCenterManager::callDelegateWithArgError(const SEL& selector, const Ref<NSObject>& argument,
                                                   const Ref<GKError>& error) {
  systemLog("Calling delegate!");
  // checkCondition reports the wrong thread and gives false. The call is then posted again with
  // the same arguments, and passes this test when it runs on the main queue.
  if (!checkCondition(NSThread::isMainThread())) {
    auto keep = self<QVGameCenterManager>();
    dispatch_async_main(
        [keep, selector, argument, error] { keep->callDelegateWithArgError(selector, argument, error); });
    return;
  }
  // The strong reference keeps the delegate alive through the call. The delegate is the one set at
  // this moment, which may differ from the one set when the request was made.
  auto delegate = delegate_.lock();
  if (!delegate) {
    systemLog("no delegate!");
    return;
  }
  // A delegate without the named action is reported softly, and the result is dropped.
  if (!respondsToSelector(delegate, selector)) {
    systemLog("Delegate " + delegate->description() + " does not respond to selector " + selector);
    checkCondition(false);
    return;
  }
  if (error) {
    systemLog("Delegate call failed with error: " + error->localizedDescription());
    // The argument can be null here and in the branch below, as after a lookup that matched no
    // player, so the delegate's action must accept that.
    performSelectorWithObjects(*delegate, selector, {argument, error});
  } else {
    systemLog("delegate call succeeded!");
    performSelectorWithObjects(*delegate, selector, {argument});
  }
}

void QVGameCenterManager::noFriendAlertWithMessage(const std::string& message) {
  showAlert("Failed to load friends", message);
}

void QVGameCenterManager::noPlayerDataAlertWithMessage(const std::string& message) {
  showAlert("Failed to load player data", message);
}
