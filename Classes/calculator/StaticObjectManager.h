#pragma once
// The key click: one audio player per sound name, made on first use and kept for the run, and
// played from its start on every key press.

#include <functional>
#include <mutex>
#include <string>

#include "Platform/AVFoundation/AVAudioPlayer.h"
#include "Platform/Foundation/NSDictionary.h"

class StaticObjectManager : public NSObject {
  NS_CLASS(StaticObjectManager, NSObject)
 public:
  // Makes a player from a sound file; none, with the reason in error, when it cannot.
  using PlayerFactory = std::function<Ref<AVAudioPlayer>(const std::string& path, std::string* error)>;

  // The one instance, made on first use.
  static Ref<StaticObjectManager> s();
  // A new manager only while there is no shared one (it then becomes the shared one); none after.
  static Ref<StaticObjectManager> allocate();
  bool respondsToCopy() const override { return true; }
  Ref<NSObject> copy() const override { return std::const_pointer_cast<NSObject>(shared_from_this()); }

  const Ref<NSMutableDictionary>& objectDictionary() const { return objectDictionary_; }
  // The cached player, or a new one from the sound's file ("m4a", served as the WAV of that name).
  // A sound that cannot be loaded logs "no Player: REASON", is not kept, and is tried again on the
  // next call.
  Ref<AVAudioPlayer> playerForSoundNamed(const std::string& name);
  // Stops the player, sets full volume and plays it from its start; nothing on a simulator.
  void playSoundNamed(const std::string& name);

  // Tests make recording players; nil restores the file players.
  void setPlayerFactory(PlayerFactory factory);
  // Forgets every player, for tests.
  void removeAllPlayers();

 private:
  static Ref<AVAudioPlayer> filePlayer(const std::string& path, std::string* error);
  std::mutex lock_;
  Ref<NSMutableDictionary> objectDictionary_ = NSMutableDictionary::dictionary();
  PlayerFactory factory_;
};
