/*
 * Keeps a session's identity and routes what arrives: data to the receive handler, state changes
 * to the delegate. Both are held weakly, and an event without a live receiver is dropped.
 */
#include "Platform/GameKit/GKSession.h"

#include <atomic>

#include "Platform/Foundation/NSClassRegistry.h"

NS_REGISTER_CLASS(GKSession);

Ref<GKSession> GKSession::initWithSessionIDDisplayNameSessionMode(const std::string& sessionID,
                                                                  const std::string& displayName, GKSessionMode mode) {
  static std::atomic<unsigned> nextPeer{1};
  sessionID_ = sessionID;
  displayName_ = displayName;
  mode_ = mode;
  // The atomic counter gives the first session "1" and the next "2", even when threads make them
  // at once. The number is unique only within this run, and setPeerID can replace it.
  peerID_ = std::to_string(nextPeer++);
  return self<GKSession>();
}

void GKSession::setDataReceiveHandlerWithContext(const Weak<GKSessionDataReceiveHandler>& handler, void* context) {
  handler_ = handler;
  // The context is a bare pointer the session never frees, so its owner must keep it valid while
  // data can arrive.
  context_ = context;
}

std::vector<std::string> GKSession::peersWithConnectionState(GKPeerConnectionState) const { return {}; }

bool GKSession::sendDataToAllPeersWithDataModeError(const Ref<NSData>&, GKSendDataMode, Ref<GKError>* error) {
  if (error) *error = GKError::serviceUnavailable();
  return false;
}

void GKSession::deliverDataFromPeer(const Ref<NSData>& data, const std::string& peerID) {
  if (auto handler = handler_.lock())
    handler->receiveDataFromPeerInSessionContext(data, peerID, self<GKSession>(), context_);
}

void GKSession::deliverPeerState(const std::string& peerID, GKPeerConnectionState state) {
  if (auto delegate = delegate_.lock()) delegate->sessionPeerDidChangeState(self<GKSession>(), peerID, state);
}
