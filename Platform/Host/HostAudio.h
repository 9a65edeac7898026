#pragma once
// The host's sound output. The window host opens it; offscreen it stays closed and every sound is
// silent. Sounds are decoded from WAV bytes into the output's one format (32-bit float, stereo,
// 44100 frames a second) whether or not the output is open, so a sound can be prepared early;
// sounds that play at once are mixed.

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

// Each player plays under its own identity, so that stopping one leaves the others' sounds.
uint64_t newPlayerIdentity();
// Starts the sound at the volume (0 to 1; other values are clamped), mixed with whatever else
// plays; false when the output is closed, so nothing is heard.
bool play(uint64_t player, const std::shared_ptr<const HostSound>& sound, float volume);
// Drops what the player has not yet had heard.
void stop(uint64_t player);
// The bytes of the longest sound still waiting to be heard.
uint32_t queuedBytes();
// The samples of sounds handed to the device since the program started.
uint64_t samplesPlayed();

}  // namespace HostAudio
