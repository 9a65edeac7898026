#pragma once
// A peer-to-peer session of nearby devices. This system has no such network: a session made here
// finds no peers and sends nothing. Whatever carries a session (a test's in-process hub) derives
// from it and delivers through deliverDataFromPeer and deliverPeerState.

#include <string>
#include <vector>

#include "Platform/Foundation/NSData.h"
#include "Platform/GameKit/GKError.h"

enum GKPeerConnectionState {
  GKPeerStateAvailable = 0,
  GKPeerStateUnavailable,
  GKPeerStateConnected,
  GKPeerStateDisconnected,
  GKPeerStateConnecting,
};
enum GKSendDataMode { GKSendDataReliable = 0, GKSendDataUnreliable };
enum GKSessionMode { GKSessionModeServer = 0, GKSessionModeClient, GKSessionModePeer };

class GKSession;

class GKSessionDelegate {
 public:
  virtual ~GKSessionDelegate() = default;
  virtual void sessionPeerDidChangeState(const Ref<GKSession>&, const std::string& /*peerID*/, GKPeerConnectionState) {}
  virtual void sessionDidFailWithError(const Ref<GKSession>&, const Ref<GKError>&) {}
};

// Who gets the data a session receives.
class GKSessionDataReceiveHandler {
 public:
  virtual ~GKSessionDataReceiveHandler() = default;
  virtual void receiveDataFromPeerInSessionContext(const Ref<NSData>& data, const std::string& peerID,
                                                   const Ref<GKSession>& session, void* context) = 0;
};

class GKSession : public NSObject {
  NS_CLASS(GKSession, NSObject)
 public:
  Ref<GKSession> initWithSessionIDDisplayNameSessionMode(const std::string& sessionID, const std::string& displayName,
                                                         GKSessionMode mode);
  const std::string& sessionID() const { return sessionID_; }
  const std::string& displayName() const { return displayName_; }
  const std::string& peerID() const { return peerID_; }
  void setPeerID(const std::string& peerID) { peerID_ = peerID; }
  GKSessionMode sessionMode() const { return mode_; }
  bool isAvailable() const { return available_; }
  void setAvailable(bool available) { available_ = available; }

  Weak<GKSessionDelegate> delegate() const { return delegate_; }
  void setDelegate(const Weak<GKSessionDelegate>& delegate) { delegate_ = delegate; }
  void setDataReceiveHandlerWithContext(const Weak<GKSessionDataReceiveHandler>& handler, void* context);

  // The peers in that state; none here.
  virtual std::vector<std::string> peersWithConnectionState(GKPeerConnectionState state) const;
  // False here, with the unavailable error.
  virtual bool sendDataToAllPeersWithDataModeError(const Ref<NSData>& data, GKSendDataMode mode, Ref<GKError>* error);
  virtual void disconnectFromAllPeers() {}

  // For whatever carries the session: hands data to the receive handler, a state change to the
  // delegate.
  void deliverDataFromPeer(const Ref<NSData>& data, const std::string& peerID);
  void deliverPeerState(const std::string& peerID, GKPeerConnectionState state);

 private:
  std::string sessionID_;
  std::string displayName_;
  std::string peerID_;
  GKSessionMode mode_ = GKSessionModePeer;
  bool available_ = false;
  Weak<GKSessionDelegate> delegate_;
  Weak<GKSessionDataReceiveHandler> handler_;
  void* context_ = nullptr;
};
