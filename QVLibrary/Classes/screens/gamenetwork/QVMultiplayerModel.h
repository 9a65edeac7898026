#pragma once
// The shared settings of a game played by several people on one device: its mode, the number of
// players and the players; and the names entered on this device.

#include "Platform/Foundation/NSArray.h"
#include "QVLibrary/Classes/layout/QVNamedObject.h"

class QVMultiplayerModel : public QVNamedObject {
  NS_CLASS(QVMultiplayerModel, QVNamedObject)
 public:
  static Ref<QVMultiplayerModel> sharedInstance();
  long multiplayerMode() const { return multiplayerMode_; }
  void setMultiplayerMode(long mode) { multiplayerMode_ = mode; }
  long nPlayers() const { return nPlayers_; }
  void setNPlayers(long count) { nPlayers_ = count; }
  const Ref<NSMutableArray>& playerArray() const { return playerArray_; }

 private:
  long multiplayerMode_ = 1;
  long nPlayers_ = 1;
  Ref<NSMutableArray> playerArray_ = NSMutableArray::array();
};

class QVLocalMultiplayerInfo : public QVNamedObject {
  NS_CLASS(QVLocalMultiplayerInfo, QVNamedObject)
 public:
  static Ref<QVLocalMultiplayerInfo> sharedInstance();
  const Ref<NSMutableArray>& nameArray() const { return nameArray_; }
  NSUInteger namedPlayerCount() const { return nameArray_->count(); }

 private:
  Ref<NSMutableArray> nameArray_ = NSMutableArray::array();
};
