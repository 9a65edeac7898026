#pragma once
// The shared cache of sound players: one player per sound name, made on first request from the
// sound file that the resource finder gives, and kept for the whole run. One lock guards the cache
// and its players, so a call from another thread is reported but safe.

#include <mutex>
#include <string>

#include "Platform/AVFoundation/AVAudioPlayer.h"
#include "Platform/Foundation/NSDictionary.h"

class QVSound : public NSObject {
  NS_CLASS(QVSound, NSObject)
 public:
  // The one instance, made on first use under a lock.
  static Ref<QVSound> s();

  // The file of a sound: the design names its sounds as "m4a" files, which the program ships as
  // WAV files of the same name.
  static std::string pathForSoundNamed(const std::string& name);

  // The cached player, or a new one from the sound's file; nil (with "no Player: %@" in the system
  // log) when the file is missing or unreadable, and then the next request tries again.
  Ref<AVAudioPlayer> playerForSoundNamed(const std::string& name);
  void playSoundNamed(const std::string& name) { playSoundNamedVolume(name, 1.0f); }
  // Stops the player, sets the volume and starts it; nothing plays on a simulated device.
  void playSoundNamedVolume(const std::string& name, float volume);
  // Starts the player at volume 0 without stopping it first, to warm it up.
  void silentlyPlaySoundNamed(const std::string& name);

  const Ref<NSMutableDictionary>& objectDictionary() const { return objectDictionary_; }

 private:
  Ref<AVAudioPlayer> lockedPlayerForSoundNamed(const std::string& name);

  std::recursive_mutex lock_;
  Ref<NSMutableDictionary> objectDictionary_ = NSMutableDictionary::dictionary();
};
