/*
 * Checks the key click sound and the showing of alerts. For the sound, the fixture gives the
 * shared StaticObjectManager a factory whose players only write to a log, so a test reads the log
 * to see what was asked of them and in which order. For alerts, texts are raised from two threads
 * and appear once the main run loop has run. Both parts work on shared objects, so they put them
 * back when they finish.
 */
#include <gtest/gtest.h>

#include <thread>

#include "Classes/calculator/Model.h"
#include "Classes/calculator/StaticObjectManager.h"
#include "Classes/calculator/UIAlertView_additions_Presenter.h"
#include "Classes/calculator/keyboard/ViewControllerWithKeyboard.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/UIKit/UIAlertView.h"
#include "Platform/UIKit/UIApplication.h"
#include "Platform/UIKit/UIWindow.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"

namespace {
using Log = std::vector<std::string>;

// A player that writes down what it is asked to do and makes no sound.
class RecordingPlayer : public AVAudioPlayer {
  NS_CLASS(RecordingPlayer, AVAudioPlayer)
 public:
  // Shared with the fixture and with the other players it makes, so one log shows the order of
  // calls across them all.
  std::shared_ptr<Log> log;
  bool prepareToPlay() override {
    log->push_back("prepare");
    return true;
  }
  bool play() override {
    log->push_back("play");
    return true;
  }
  void stop() override { log->push_back("stop"); }
  // Written as a whole percentage with the fraction cut off: 1.0 gives "volume 100".
  void setVolume(float volume) override { log->push_back("volume " + std::to_string(int(volume * 100))); }
};

class KeyClickTest : public ::testing::Test {
 protected:
  void SetUp() override {
    manager = StaticObjectManager::s();
    // The manager outlives a test, and a player kept from an earlier one would be used again
    // without asking the factory.
    manager->removeAllPlayers();
    manager->setPlayerFactory([this](const std::string& path, std::string* error) -> Ref<AVAudioPlayer> {
      // Keeps the file name alone. For a path without a slash find_last_of gives npos, and npos +
      // 1 wraps to 0, so the whole path is kept.
      made.push_back(path.substr(path.find_last_of('/') + 1));
      if (failing) {
        *error = "the device is busy";
        return nullptr;
      }
      auto player = alloc<RecordingPlayer>();
      player->log = log;
      return player;
    });
  }
  void TearDown() override {
    // The factory refers to this fixture, so it must be taken away before the fixture is
    // destroyed. The recording players go next.
    manager->setPlayerFactory(nullptr);
    manager->removeAllPlayers();
  }
  Ref<StaticObjectManager> manager;
  std::shared_ptr<Log> log = std::make_shared<Log>();
  std::vector<std::string> made;
  // The factory reads this at each call, so a test can turn failure on and off without installing
  // another factory.
  bool failing = false;
};
}  // namespace

TEST_F(KeyClickTest, OneSharedManagerAndOnePlayerPerSound) {
  EXPECT_EQ(StaticObjectManager::s(), manager);
  EXPECT_FALSE(StaticObjectManager::allocate()) << "no second manager while the shared one exists";
  EXPECT_EQ(manager->copy(), manager);
  // Two quick presses restart the click from its beginning.
  manager->playSoundNamed("click");
  manager->playSoundNamed("click");
  // "prepare" stands here once because the second press finds the player already made. Each press
  // then stops it, sets the volume and plays.
  EXPECT_EQ(*log, (Log{"prepare", "stop", "volume 100", "play", "stop", "volume 100", "play"}));
  EXPECT_EQ(made, (std::vector<std::string>{"click.wav"}));
  EXPECT_TRUE(manager->objectDictionary()->objectForKey<AVAudioPlayer>("click"));
}

TEST_F(KeyClickTest, ASoundThatCannotLoadIsLoggedOnEachPressAndTriedAgain) {
  QVScopedOutputCapture capture;
  manager->playSoundNamed("no such sound");
  manager->playSoundNamed("no such sound");
  EXPECT_EQ(capture.systemLog(), "no Player: no sound named no such sound\nno Player: no sound named no such sound\n");
  failing = true;
  capture.clear();
  EXPECT_FALSE(manager->playerForSoundNamed("click"));
  failing = false;
  EXPECT_TRUE(manager->playerForSoundNamed("click"));
  EXPECT_EQ(capture.systemLog(), "no Player: the device is busy\n");
  // Both calls were for "click", the failed one and the next try. The unknown sound never reached
  // the factory, so its two presses add nothing here.
  EXPECT_EQ(made.size(), 2u) << "the failed player was not kept";
  EXPECT_TRUE(log->size() == 1 && log->front() == "prepare");
}

TEST_F(KeyClickTest, KeyPressesClickWhileTheSoundIsOn) {
  // A fresh model has its sound off, which is why the first press below leaves the log empty.
  Model::installFreshModelForTesting();
  auto screen = alloc<ViewControllerWithKeyboard>()->init();
  auto key = alloc<CalculatorButton>()->initWithFrame(CGRectZero);
  screen->buttonPressedPre(key);
  EXPECT_TRUE(log->empty());
  Model::m()->setSoundIsOn(true);
  screen->buttonPressedPre(key);
  EXPECT_EQ(log->back(), "play");
  // Leaves the tests that follow a model with the sound off again.
  Model::installFreshModelForTesting();
}

TEST(Alerts, ThePresenterShowsAnAlertOnTheMainQueueFromAnyThread) {
  UIApplication::sharedApplication()->resetForTesting();
  UIAlertView_additions::resetShownAlertsForTesting();
  UIAlertView_additions::installAlertViewPresenter();
  // The alerts are expected inside this window, so it is made key and visible before the main
  // queue shows them.
  auto window = alloc<UIWindow>()->initWithFrame(CGRectMake(0, 0, 320, 480));
  window->makeKeyAndVisible();
  QVScopedOutputCapture capture;
  UIAlertView_additions::alertWithText("Division by zero");
  EXPECT_EQ(capture.systemLog(), "Division by zero\n") << "logged at once";
  EXPECT_TRUE(UIAlertView::visibleAlerts().empty()) << "shown once the main queue runs";
  std::thread elsewhere([] { UIAlertView_additions::oneShotAlertWithText("Domain error"); });
  // Joining first makes sure that the second alert has been handed over before the main run loop
  // is drained. Otherwise it could come too late to be counted.
  elsewhere.join();
  NSRunLoop::mainRunLoop()->runUntilIdle();
  auto alerts = UIAlertView::visibleAlerts();
  ASSERT_EQ(alerts.size(), 2u);
  EXPECT_EQ(alerts[0]->title(), "Alert");
  EXPECT_EQ(alerts[0]->message(), "Division by zero");
  EXPECT_EQ(alerts[1]->message(), "Domain error");
  ASSERT_EQ(alerts[0]->numberOfButtons(), 1);
  EXPECT_EQ(alerts[0]->buttonTitleAtIndex(0), "OK");
  EXPECT_TRUE(alerts[0]->delegate().expired());
  EXPECT_EQ(alerts[0]->superview(), window);
  // The loop runs over a vector of its own, since auto took the list by value, so alerts that
  // leave the screen do not disturb it.
  for (const auto& a : alerts) a->dismissWithClickedButtonIndexAnimated(0, false);
  UIAlertView_additions::setAlertPresenter(nullptr);
  UIAlertView_additions::resetShownAlertsForTesting();
  UIApplication::sharedApplication()->resetForTesting();
}
