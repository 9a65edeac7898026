/*
 * Runs a multiplayer connection over either a peer session or a game service match, with
 * connectionType_ deciding which one is used. Each kind has its own entry, didConnectPeerToSession
 * or didFindMatch, which stores the connection and the remote players and then shares
 * finishConnecting. Data received from either kind meets in updateWithDataForPlayer, which updates
 * the local data and then notifies observers. The list playerIDArray_ is sorted again after each
 * addition, and traffic in both directions restarts a timer that keeps the device awake.
 */
#include "QVLibrary/Classes/screens/gamenetwork/QVGenericConnectionDelegate.h"

#include <algorithm>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSDeclaredProperty.h"
#include "Platform/Foundation/NSKeyedArchiver.h"
#include "Platform/Foundation/NSKeyedUnarchiver.h"
#include "Platform/Foundation/NSNotificationCenter.h"
#include "Platform/Foundation/NSString.h"
#include "Platform/UIKit/UIApplication.h"
#include "QVLibrary/Classes/foundation/QVLog.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVObjectNamer.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/screens/gamenetwork/QVGameCenterManager.h"

NS_REGISTER_CLASS(QVGenericConnectionDelegate);
// The manager calls this by name when a player lookup ends. The player is null if none was found,
// and the handler accepts that.
NS_REGISTER_ACTION(QVGenericConnectionDelegate, QVGameCenterManager::mappedPlayerSelector,
                   [](QVGenericConnectionDelegate& delegate, const Ref<NSObject>& player, const Ref<NSObject>& error) {
                     delegate.mappedPlayerIDToPlayerError(cast<GKPlayer>(player), cast<GKError>(error));
                   });

Ref<QVGenericConnectionDelegate> QVGenericConnectionDelegate::sharedDelegate() {
  static const Ref<QVGenericConnectionDelegate>* shared =
      new Ref<QVGenericConnectionDelegate>(alloc<QVGenericConnectionDelegate>()->init());  // lives for the run
  return *shared;
}

Ref<QVGenericConnectionDelegate> QVGenericConnectionDelegate::init() {
  // Until a connection replaces the list, it holds just the local player's identifier.
  playerIDArray_ = {myPlayerID()};
  // The manager has a single, weakly held delegate, so the instance initialized last receives its
  // answers.
  QVGameCenterManager::g()->setDelegate(self<NSObject>());
  return self<QVGenericConnectionDelegate>();
}

QVGenericConnectionDelegate::~QVGenericConnectionDelegate() {
  // The run loop holds a scheduled timer, so dropping the reference alone would not stop it.
  if (localIdleTimer_) localIdleTimer_->invalidate();
}

// The local identifier depends on the connection type, so connectionType_ and the session must be
// set before anything asks for it. A session type without a session gives an empty string.
std::string QVGenericConnectionDelegate::myPlayerID() const {
  switch (connectionType_) {
    case QVConnectionTypeNone: return disconnectedPlayerID;
    case QVConnectionTypeSession: return gkSession_ ? gkSession_->peerID() : std::string();
    default: return GKLocalPlayer::localPlayer()->playerID();
  }
}

std::optional<std::string> QVGenericConnectionDelegate::myAlias() const {
  if (connectionType_ != QVConnectionTypeMatch) return std::nullopt;
  return GKLocalPlayer::localPlayer()->alias();
}

void QVGenericConnectionDelegate::didConnectPeerToSession(const std::string&, const Ref<GKSession>& session) {
  if (!session) return;
  // Type and session come first: the alias, the transmission and the local identifier below all
  // read them.
  connectionType_ = QVConnectionTypeSession;
  gkSession_ = session;
  playerIDArray_ = session->peersWithConnectionState(GKPeerStateConnected);
  session->setDelegate(std::static_pointer_cast<GKSessionDelegate>(self<QVGenericConnectionDelegate>()));
  session->setDataReceiveHandlerWithContext(
      std::static_pointer_cast<GKSessionDataReceiveHandler>(self<QVGenericConnectionDelegate>()), nullptr);
  setMyAliasForSession();
  transmitMyAlias();
  finishConnecting();
}

void QVGenericConnectionDelegate::didFindMatch(const Ref<GKMatch>& match) {
  if (!match) return;
  connectionType_ = QVConnectionTypeMatch;
  gkMatch_ = match;
  // Enters the local player before any lookup answers, so its own alias can be found at once.
  createGKPlayerDictionary();
  match->setDelegate(std::static_pointer_cast<GKMatchDelegate>(self<QVGenericConnectionDelegate>()));
  setMyAliasForMatch();
  playerIDArray_ = match->playerIDs();
  // Runs before the local identifier is appended, so only the match's own list is looked up.
  // Answers arrive later in mappedPlayerIDToPlayerError; until then aliasForPlayerID gives nothing
  // for those players.
  for (const auto& playerID : playerIDArray_) QVGameCenterManager::g()->mapPlayerIDtoPlayer(playerID);
  finishConnecting();
}

// The order matters: the player list is complete and sorted before the game is presented, and
// local data goes out after that.
void QVGenericConnectionDelegate::finishConnecting() {
  appendMyIDAndSortPlayers();
  disableIdleTimer();
  presentGame();
  transmitLocalData();
}

// Adds the identifier without looking for an earlier copy, so it must run once for each fresh
// list, as it does after both connection methods replace playerIDArray_.
void QVGenericConnectionDelegate::appendMyIDAndSortPlayers() {
  playerIDArray_.push_back(myPlayerID());
  sortPlayers();
}

// Sorting by identifier makes the order independent of who joined first: "c" and "a" from the
// connection plus a local "b" give a, b, c, and any device that sorts the same three gets the same
// order.
void QVGenericConnectionDelegate::sortPlayers() { std::sort(playerIDArray_.begin(), playerIDArray_.end()); }

void QVGenericConnectionDelegate::transmit(const Ref<NSData>& data) {
  disableIdleTimer();
  Ref<GKError> ignored;
  // Both the type and its object must be present; otherwise nothing is sent, though the idle timer
  // has been restarted. The send error is collected but not acted on.
  if (connectionType_ == QVConnectionTypeSession && gkSession_) {
    gkSession_->sendDataToAllPeersWithDataModeError(data, GKSendDataReliable, &ignored);
  } else if (connectionType_ == QVConnectionTypeMatch && gkMatch_) {
    gkMatch_->sendDataToAllPlayersWithDataModeError(data, GKMatchSendDataReliable, &ignored);
  }
}

void QVGenericConnectionDelegate::transmitMyAlias() { transmit(aliasMessageWithAlias(myAlias())); }

Ref<NSData> QVGenericConnectionDelegate::aliasMessageWithAlias(const std::optional<std::string>& alias) {
  auto archiver = alloc<NSKeyedArchiver>()->initRequiringSecureCoding(false);
  // Without an alias the archive is still finished and returned, just with no entry under
  // aliasKey, and aliasInMessage then gives no value.
  if (alias) archiver->encodeObjectForKey(NSString::stringWithString(*alias), aliasKey);
  archiver->finishEncoding();
  return archiver->encodedData();
}

std::optional<std::string> QVGenericConnectionDelegate::aliasInMessage(const Ref<NSData>& message) {
  // The length is tested before decoding starts, so an oversized message costs no decoding work.
  if (!message || message->length() > largestDecodedMessage) return std::nullopt;
  auto unarchiver = alloc<NSKeyedUnarchiver>()->initForReadingWithData(message);
  unarchiver->setAllowedClassNames({});
  auto alias = cast<NSString>(unarchiver->decodeObjectForKey(aliasKey));
  // A failed decoding, a missing entry and an entry that is not a string all give the same empty
  // result.
  if (unarchiver->decodingFailed() || !alias) return std::nullopt;
  return alias->string();
}

void QVGenericConnectionDelegate::setMyAliasForSession() {
  if (gkSession_) setAliasForPlayerID(myAlias(), gkSession_->peerID());
}

void QVGenericConnectionDelegate::setMyAliasForMatch() {
  auto local = GKLocalPlayer::localPlayer();
  setAliasForPlayerID(local->alias(), local->playerID());
}

void QVGenericConnectionDelegate::setAliasForPlayerID(const std::optional<std::string>& alias,
                                                      const std::string& playerID) {
  // The dictionary is made on first use. A missing alias erases the player's entry instead of
  // storing an empty one, so a later lookup finds none.
  if (!aliasDictionary_) aliasDictionary_.emplace();
  if (alias) {
    (*aliasDictionary_)[playerID] = *alias;
  } else {
    aliasDictionary_->erase(playerID);
  }
}

// The source depends on the connection: player objects in a match, the alias dictionary in a
// session. An unknown player gives no value in either. With no connection the answer comes from
// myAlias, which has a value only in a match, so there is none.
std::optional<std::string> QVGenericConnectionDelegate::aliasForPlayerID(const std::string& playerID) const {
  if (connectionType_ == QVConnectionTypeMatch) {
    auto found = gkPlayerDictionary_.find(playerID);
    if (found == gkPlayerDictionary_.end() || !found->second) return std::nullopt;
    return found->second->alias();
  }
  if (connectionType_ == QVConnectionTypeSession) {
    if (!aliasDictionary_) return std::nullopt;
    auto found = aliasDictionary_->find(playerID);
    if (found == aliasDictionary_->end()) return std::nullopt;
    return found->second;
  }
  return myAlias();
}

void QVGenericConnectionDelegate::createGKPlayerDictionary() {
  // The flag limits this to one run, so later calls leave the entries already gathered as they
  // are.
  if (hasPlayerDictionary_) return;
  hasPlayerDictionary_ = true;
  auto local = GKLocalPlayer::localPlayer();
  gkPlayerDictionary_[local->playerID()] = local;
}

void QVGenericConnectionDelegate::mappedPlayerIDToPlayerError(const Ref<GKPlayer>& player, const Ref<GKError>&) {
  // Makes sure that the local player's entry exists whichever arrives first, a lookup's answer or
  // a match. A null player then leaves the dictionary unchanged, and the error is not read.
  createGKPlayerDictionary();
  if (player) gkPlayerDictionary_[player->playerID()] = player;
}

void QVGenericConnectionDelegate::sessionPeerDidChangeState(const Ref<GKSession>&, const std::string& peerID,
                                                            GKPeerConnectionState state) {
  // Only these two states change the list; any other is ignored without a notification. Erasing
  // keeps the remaining order, so no sort is needed in this branch.
  if (state == GKPeerStateDisconnected) {
    std::erase(playerIDArray_, peerID);
    postPlayerJoinedOrLeftNotification();
  } else if (state == GKPeerStateConnected) {
    // A peer may already be in the list taken when the session connected. It is then not added
    // twice, and no notification is posted.
    if (std::find(playerIDArray_.begin(), playerIDArray_.end(), peerID) != playerIDArray_.end()) return;
    playerIDArray_.push_back(peerID);
    sortPlayers();
    postPlayerJoinedOrLeftNotification();
  }
}

void QVGenericConnectionDelegate::sessionDidFailWithError(const Ref<GKSession>&, const Ref<GKError>& error) {
  if (error) QVLogOutput::writeSystemLog(error->localizedDescription());
}

void QVGenericConnectionDelegate::matchPlayerDidChangeState(const Ref<GKMatch>&, const std::string& playerID,
                                                            GKPlayerConnectionState state) {
  if (state == GKPlayerStateDisconnected) {
    std::erase(playerIDArray_, playerID);
    postPlayerJoinedOrLeftNotification();
  } else if (state == GKPlayerStateConnected) {
    playerIDArray_.push_back(playerID);
    // The new identifier was put at the end, so the order is restored before observers are told.
    sortPlayers();
    postPlayerJoinedOrLeftNotification();
  }
}

void QVGenericConnectionDelegate::receiveDataFromPeerInSessionContext(const Ref<NSData>& data,
                                                                      const std::string& peerID, const Ref<GKSession>&,
                                                                      void*) {
  updateWithDataForPlayer(data, peerID);
}

void QVGenericConnectionDelegate::matchDidReceiveDataFromPlayer(const Ref<GKMatch>&, const Ref<NSData>& data,
                                                                const std::string& playerID) {
  updateWithDataForPlayer(data, playerID);
}

void QVGenericConnectionDelegate::updateWithDataForPlayer(const Ref<NSData>& data, const std::string& playerID) {
  // The local data is updated before the notification goes out, so observers that read it then see
  // the new state.
  updateLocalDataWithDataForPlayer(data, playerID);
  disableIdleTimer();
  postRemoteDataReceivedNotificaton();
}

void QVGenericConnectionDelegate::announce(const char* name, const char* operation) {
  NSString_QVAdditions::qvPrintLine(QVObjectNamer::sharedNamer()->nameForObject(self<NSObject>()) + " " + operation);
  // The instance is sent as the notification's object, so observers can listen to this delegate
  // alone.
  NSNotificationCenter::defaultCenter()->postNotificationNameObject(name, self<NSObject>());
}

void QVGenericConnectionDelegate::postRemoteDataReceivedNotificaton() {
  announce(QVRemoteDataReceivedNotification, "postRemoteDataReceivedNotificaton");
}

void QVGenericConnectionDelegate::postPlayerJoinedOrLeftNotification() {
  announce(QVPlayerJoinedOrLeftNotification, "postPlayerJoinedOrLeftNotification");
}

// Each call cancels the running timer and starts a full period again, so the device may sleep only
// once awakePeriod has passed since the last call. With calls at 0 and 10 seconds, the timer fires
// at awakePeriod + 10. Its block holds the delegate weakly, so a waiting timer does not keep it
// alive.
void QVGenericConnectionDelegate::disableIdleTimer() {
  UIApplication::sharedApplication()->setIdleTimerDisabled(true);
  if (localIdleTimer_) localIdleTimer_->invalidate();
  Weak<QVGenericConnectionDelegate> weakSelf = self<QVGenericConnectionDelegate>();
  localIdleTimer_ = NSTimer::scheduledTimerWithTimeIntervalRepeatsBlock(awakePeriod, false, [weakSelf](auto&) {
    if (auto delegate = weakSelf.lock()) delegate->enableIdleTimer();
  });
}

void QVGenericConnectionDelegate::enableIdleTimer() {
  // Also covers a direct call while a timer is still waiting, which would otherwise fire later for
  // no purpose.
  if (localIdleTimer_) localIdleTimer_->invalidate();
  localIdleTimer_ = nullptr;
  UIApplication::sharedApplication()->setIdleTimerDisabled(false);
}

void QVGenericConnectionDelegate::handleInviteFromGameCenter() { checkCondition(false); }

void QVGenericConnectionDelegate::disconnect() {
  // Both objects are tested instead of the type, because connecting one way does not clear what an
  // earlier connection of the other kind stored.
  if (gkSession_) gkSession_->disconnectFromAllPeers();
  if (gkMatch_) gkMatch_->disconnect();
}

void QVGenericConnectionDelegate::noFriendAlertWithMessage(const std::string& message) {
  QVGameCenterManager::noFriendAlertWithMessage(message);
}

void QVGenericConnectionDelegate::noPlayerDataAlertWithMessage(const std::string& message) {
  QVGameCenterManager::noPlayerDataAlertWithMessage(message);
}
