/*
 * Decodes a WAV sound once, when the player is made, and passes the shared result to the host
 * under the player's own identity, by which stop() names what to silence.
 */
#include "Platform/AVFoundation/AVAudioPlayer.h"

#include <string_view>

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Host/HostAudio.h"

NS_REGISTER_CLASS(AVAudioPlayer);

Ref<AVAudioPlayer> AVAudioPlayer::initWithDataError(const Ref<NSData>& data, std::string* error) {
  super::init();
  if (!data) {
    if (error) *error = "there is no sound data";
    return nullptr;
  }
  const std::string_view bytes(reinterpret_cast<const char*>(data->bytes()), data->length());
  sound_ = HostAudio::decodeWAV(bytes, error);
  identity_ = HostAudio::newPlayerIdentity();
  return sound_ ? self<AVAudioPlayer>() : nullptr;
}

bool AVAudioPlayer::prepareToPlay() { return sound_ != nullptr; }

bool AVAudioPlayer::play() {
  if (!sound_) return false;
  // setVolume only stores its number, so a change made while the sound is playing is first handed
  // over at the next play().
  HostAudio::play(identity_, sound_, volume_);  // silent when the host has no sound output
  return true;
}

void AVAudioPlayer::stop() { HostAudio::stop(identity_); }

double AVAudioPlayer::duration() const { return sound_ ? sound_->duration : 0; }
