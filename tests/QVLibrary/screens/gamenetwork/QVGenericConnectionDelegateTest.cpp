/*
 * These tests cover the connection delegate that a multiplayer game derives from, over both peer
 * sessions and matches, together with the player and model classes beside it. An in-process hub
 * carries data between sessions, while a recording match keeps what is sent so that a test can
 * deliver it by hand. RecordingGame notes what reaches the game's hooks, and the fixture collects
 * the join, leave and data notifications. A session must be joined to the hub before a game
 * connects to it, and match players get their aliases only after the run loop has handled the
 * service's answers.
 */
#include "QVLibrary/Classes/screens/gamenetwork/QVGenericConnectionDelegate.h"

#include <gtest/gtest.h>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSRunLoop.h"
#include "Platform/Foundation/RunLoopClock.h"
#include "Platform/UIKit/UIApplication.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/screens/gamenetwork/QVGameCenterManager.h"
#include "QVLibrary/Classes/screens/gamenetwork/QVGenericPlayer.h"
#include "QVLibrary/Classes/screens/gamenetwork/QVMultiplayerModel.h"
#include "tests/QVLibrary/screens/gamenetwork/GameServiceDouble.h"

namespace {

// A game that keeps what reaches its hooks, decoding aliases as a game would.
class RecordingGame : public QVGenericConnectionDelegate {
  NS_CLASS(RecordingGame, QVGenericConnectionDelegate)
 public:
  int presented = 0;
  std::vector<std::pair<std::string, std::optional<std::string>>> received;
  void presentGame() override { ++presented; }
  void updateLocalDataWithDataForPlayer(const Ref<NSData>& data, const std::string& playerID) override {
    // The second value stays empty when the message carries no alias, which the session test
    // relies on.
    received.emplace_back(playerID, aliasInMessage(data));
  }
};

NS_REGISTER_CLASS(RecordingGame);

Ref<RecordingGame> makeGame() { return cast<RecordingGame>(alloc<RecordingGame>()->init()); }

// The idle timer setting and the game centre manager belong to the whole process, so they are put
// back after each test. Keeping the observer's two names in one list lets a test count posts from
// all its games together.
class ConnectionFixture : public ::testing::Test {
 protected:
  ConnectionFixture() {
    UIApplication::sharedApplication()->setIdleTimerDisabled(false);
    observer = NSNotificationCenter::defaultCenter()->addObserverForNameObjectUsingBlock(
        "", nullptr, [this](const Ref<NSNotification>& n) {
          if (n->name() == QVPlayerJoinedOrLeftNotification || n->name() == QVRemoteDataReceivedNotification)
            posted.push_back(n->name());
        });
  }
  ~ConnectionFixture() override {
    NSNotificationCenter::defaultCenter()->removeObserver(observer);
    UIApplication::sharedApplication()->setIdleTimerDisabled(false);
    QVGameCenterManager::g()->setDelegate(Weak<NSObject>());
  }
  Ref<NSObject> observer;
  std::vector<std::string> posted;
  QVScopedOutputCapture output;
};

TEST_F(ConnectionFixture, ASessionListsEachPeerOnceInSortedOrder) {
  SessionHub hub;
  // Joining c before a shows that the sorted list below does not come from the joining order.
  auto sessionC = hub.join("c");
  auto sessionA = hub.join("a");
  auto game = makeGame();
  // Before any connection a game answers with a placeholder ID and lists itself as the only
  // player.
  EXPECT_EQ("MyDisconnectedPlayerID", game->myPlayerID());
  EXPECT_EQ(std::vector<std::string>{"MyDisconnectedPlayerID"}, game->playerIDArray());
  auto other = makeGame();
  // The other game connects first, so that it is already listening on sessionC when game sends its
  // alias on connecting. Its own alias message went to sessionA before any game was attached
  // there, which is why one data notification is counted below.
  other->didConnectPeerToSession("a", sessionC);
  game->didConnectPeerToSession("c", sessionA);
  EXPECT_EQ(QVConnectionTypeSession, game->connectionType());
  EXPECT_EQ("a", game->myPlayerID());
  // The peer c is both the argument of the connect call and among the session's connected peers,
  // yet it is listed once.
  EXPECT_EQ((std::vector<std::string>{"a", "c"}), game->playerIDArray());
  EXPECT_EQ(1, game->presented);
  // The alias message reached the other device; a session has no alias, so the key is absent.
  ASSERT_EQ(1u, other->received.size());
  EXPECT_EQ("a", other->received[0].first);
  EXPECT_FALSE(other->received[0].second);

  game->sessionPeerDidChangeState(sessionA, "b", GKPeerStateConnected);
  // A session ignores the repeated b, and d is left out of the list while it is still connecting.
  game->sessionPeerDidChangeState(sessionA, "b", GKPeerStateConnected);
  game->sessionPeerDidChangeState(sessionA, "d", GKPeerStateConnecting);
  EXPECT_EQ((std::vector<std::string>{"a", "b", "c"}), game->playerIDArray());
  game->sessionPeerDidChangeState(sessionA, "c", GKPeerStateDisconnected);
  EXPECT_EQ((std::vector<std::string>{"a", "b"}), game->playerIDArray());
  EXPECT_EQ(1u, std::count(posted.begin(), posted.end(), QVRemoteDataReceivedNotification));
  // Two posts in all, although two games connected and four state changes were reported.
  EXPECT_EQ(2u, std::count(posted.begin(), posted.end(), QVPlayerJoinedOrLeftNotification));
  game->disconnect();
  // Disconnecting does not clear the connection type.
  EXPECT_EQ(QVConnectionTypeSession, game->connectionType());
}

TEST_F(ConnectionFixture, AMatchListsAPlayerWhoJoinsTwiceTwiceAndMapsPlayers) {
  ScopedGameServiceDouble service;
  service->knownPlayers = {alloc<GKPlayer>()->initWithPlayerIDAlias("G:b", "Bea")};
  GKLocalPlayer::localPlayer()->authenticateWithCompletionHandler([](const Ref<GKError>&) {});
  // The sign-in answer is queued, so it has to run before the match is found; otherwise the local
  // player would not yet have the ID G:local.
  NSRunLoop::mainRunLoop()->runUntilIdle();
  auto game = makeGame();
  auto match = cast<HubMatch>(alloc<HubMatch>()->initWithPlayerIDs({"G:c", "G:b"}));
  game->didFindMatch(match);
  // The player list is complete at once, sorted and with the local player added. The names follow
  // later, when the service has answered.
  EXPECT_EQ((std::vector<std::string>{"G:b", "G:c", "G:local"}), game->playerIDArray());
  EXPECT_TRUE(match->sent.empty());  // no alias message for a match
  NSRunLoop::mainRunLoop()->runUntilIdle();
  EXPECT_EQ(2u, game->gkPlayerDictionary().size());  // the local player and the one the service knows
  EXPECT_EQ("Bea", game->aliasForPlayerID("G:b"));
  // The service does not know G:c, so that player stays in the list without an alias.
  EXPECT_FALSE(game->aliasForPlayerID("G:c"));
  EXPECT_EQ("Local Hero", game->myAlias());

  game->matchPlayerDidChangeState(match, "G:a", GKPlayerStateConnected);
  // Unlike a session, a match adds a player again for each connected state, so G:a now stands in
  // the list twice.
  game->matchPlayerDidChangeState(match, "G:a", GKPlayerStateConnected);
  EXPECT_EQ((std::vector<std::string>{"G:a", "G:a", "G:b", "G:c", "G:local"}), game->playerIDArray());
  game->matchPlayerDidChangeState(match, "G:c", GKPlayerStateDisconnected);
  EXPECT_EQ((std::vector<std::string>{"G:a", "G:a", "G:b", "G:local"}), game->playerIDArray());

  game->transmitMyAlias();
  ASSERT_EQ(1u, match->sent.size());
  EXPECT_EQ("Local Hero", QVGenericConnectionDelegate::aliasInMessage(match->sent[0]));
  // HubMatch records data without passing it on, so the test delivers the message itself, as if
  // G:b had sent it.
  match->deliverDataFromPlayer(match->sent[0], "G:b");
  ASSERT_EQ(1u, game->received.size());
  EXPECT_EQ("G:b", game->received[0].first);
}

// The manual clock makes the half hour of 1800 seconds testable. Connecting at 0 would let the
// device sleep at 1800, but the send at 1000 moves that to 2800. At 2799 the idle timer is still
// disabled, and at 2801 it is enabled again.
TEST_F(ConnectionFixture, TheDeviceStaysAwakeUntilHalfAnHourAfterTheLastExchange) {
  ScopedManualRunLoopClock clock;
  SessionHub hub;
  hub.join("x");
  auto session = hub.join("y");
  auto game = makeGame();
  game->didConnectPeerToSession("x", session);
  auto application = UIApplication::sharedApplication();
  EXPECT_TRUE(application->isIdleTimerDisabled());
  clock.advance(1000);
  // Advancing the clock alone fires nothing; a pass of the run loop is needed for timers that are
  // due.
  NSRunLoop::mainRunLoop()->runOnePass();
  game->transmit(NSData::dataWithString("move"));
  clock.advance(1799);
  NSRunLoop::mainRunLoop()->runOnePass();
  EXPECT_TRUE(application->isIdleTimerDisabled());
  clock.advance(2);
  NSRunLoop::mainRunLoop()->runOnePass();
  EXPECT_FALSE(application->isIdleTimerDisabled());
  // The game also lets go of its own timer once it has fired.
  EXPECT_FALSE(game->localIdleTimer());
}

TEST(QVGenericConnectionDelegate, AliasMessagesAreReadWithStringsOnly) {
  EXPECT_EQ("Ann",
            QVGenericConnectionDelegate::aliasInMessage(QVGenericConnectionDelegate::aliasMessageWithAlias("Ann")));
  EXPECT_FALSE(QVGenericConnectionDelegate::aliasInMessage(QVGenericConnectionDelegate::aliasMessageWithAlias({})));
  EXPECT_FALSE(QVGenericConnectionDelegate::aliasInMessage(NSData::dataWithString("not an archive")));
  // An alias of 70 * 1024 = 71,680 characters does not survive the round trip and comes back as no
  // alias.
  EXPECT_FALSE(QVGenericConnectionDelegate::aliasInMessage(
      QVGenericConnectionDelegate::aliasMessageWithAlias(std::string(70 * 1024, 'x'))));
  // A message holding another class under the key is refused, not made.
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  archiver->encodeObjectForKey(alloc<QVGenericPlayer>()->initWithAliasPlayerIDLocal("Ann", "G:1", false),
                               QVGenericConnectionDelegate::aliasKey);
  archiver->finishEncoding();
  EXPECT_FALSE(QVGenericConnectionDelegate::aliasInMessage(archiver->encodedData()));
}

TEST(QVGenericPlayer, ASignedInLocalPlayerSpeaksForItselfAndArchivesSo) {
  auto local = alloc<QVGenericPlayer>()->initLocal();
  EXPECT_EQ("", local->playerID());
  EXPECT_FALSE(local->gkPlayer());
  // The player object was made before this sign-in and still gives the new ID, so it asks
  // GKLocalPlayer at each call instead of storing the answer when made.
  GKLocalPlayer::localPlayer()->setAuthenticatedPlayer(true, "G:me", "Me");
  EXPECT_EQ("G:me", local->playerID());
  EXPECT_EQ("Me", local->alias());
  // The archive is made while signed in and checked after signing out, which tells stored values
  // from those read live.
  auto copy = cast<QVGenericPlayer>(
      NSKeyedUnarchiver::unarchiveObjectWithData(NSKeyedArchiver::archivedDataWithRootObject(local)));
  GKLocalPlayer::localPlayer()->setAuthenticatedPlayer(false, "", "");
  ASSERT_TRUE(copy);
  EXPECT_EQ("", local->alias());
  // The copy keeps what the signed-in player said.
  EXPECT_EQ("Me", copy->alias());
  EXPECT_EQ("G:me", copy->playerID());
  EXPECT_TRUE(copy->isLocal());
  auto other = alloc<QVGenericPlayer>()->initWithGKPlayer(alloc<GKPlayer>()->initWithPlayerIDAlias("G:x", "Ex"));
  EXPECT_EQ("Ex", other->alias());
  EXPECT_FALSE(other->isLocal());
}

// Both models are shared by the whole process, so these starting values hold only as long as no
// earlier test has left players or names in them.
TEST(QVMultiplayerModel, SharedSettingsStartWithOnePlayer) {
  auto model = QVMultiplayerModel::sharedInstance();
  ASSERT_TRUE(model);
  EXPECT_EQ(model, QVMultiplayerModel::sharedInstance());
  EXPECT_EQ(1, model->multiplayerMode());
  EXPECT_EQ(1, model->nPlayers());
  EXPECT_EQ(0u, model->playerArray()->count());
  EXPECT_EQ(0u, QVLocalMultiplayerInfo::sharedInstance()->namedPlayerCount());
}

}  // namespace
