#pragma once
// The host's sound output. The window host opens it; offscreen it stays closed and every sound is
// silent. Sounds are decoded from WAV bytes into the output's one format (32-bit float, stereo,
// 44100 frames a second) whether or not the output is open, so a sound can be prepared early.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct HostSound {
  std::vector<float> samples;  // interleaved stereo
  double duration = 0;         // seconds
};

namespace HostAudio {

// Opens the output device (SDL's audio, with whatever driver SDL_AUDIODRIVER names); false with
// the reason when there is none. Opening an open output succeeds.
bool open(std::string* error);
void close();
bool isOpen();

// The decoded sound; nullptr with the reason when the bytes are not a sound SDL can read.
std::shared_ptr<const HostSound> decodeWAV(std::string_view bytes, std::string* error);

// Queues the sound at the volume (0 to 1; other values are clamped); false when the output is
// closed, so nothing is heard.
bool play(const HostSound& sound, float volume);
// Drops what is queued and not yet heard.
void stop();
// The bytes queued and not yet heard.
uint32_t queuedBytes();
// The samples of sounds handed to the device since the program started.
uint64_t samplesPlayed();

}  // namespace HostAudio
