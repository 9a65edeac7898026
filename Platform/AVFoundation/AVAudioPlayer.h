#pragma once
// An audio player for one sound held in memory, played at a volume through the host's sound
// output. Offscreen, where the host has no output, playing is silent but otherwise the same.

#include <cstdint>
#include <memory>
#include <string>

#include "Platform/Foundation/NSData.h"

struct HostSound;

class AVAudioPlayer : public NSObject {
  NS_CLASS(AVAudioPlayer, NSObject)

  // From the whole contents of a sound file (WAV); nil, with the reason in error, when they cannot
  // be read as a sound.
  Ref<AVAudioPlayer> initWithDataError(const Ref<NSData>& data, std::string* error);

  // Makes the sound ready to start at once; the sound is decoded when the player is made, so this
  // only reports whether the player can play.
  virtual bool prepareToPlay();
  // Starts the sound from its beginning; YES when it was started (silently offscreen).
  virtual bool play();
  // Stops what is playing.
  virtual void stop();

  float volume() const { return volume_; }
  virtual void setVolume(float volume) { volume_ = volume; }
  double duration() const;

 private:
  std::shared_ptr<const HostSound> sound_;
  uint64_t identity_ = 0;
  float volume_ = 1;
};
