#include "Platform/Host/HostAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <mutex>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

// One sound playing: its samples at their volume, and how far the device has taken them.
struct Voice {
  uint64_t player = 0;
  std::shared_ptr<const HostSound> sound;
  float gain = 1;
  std::size_t position = 0;
  std::size_t remaining() const { return sound->samples.size() - position; }
};

struct Output {
  std::mutex lock;  // the device
  SDL_AudioDeviceID device = 0;
  std::mutex voiceLock;  // the voices, shared with the device's thread
  std::vector<Voice> voices;
  uint64_t samplesHeard = 0;
};

// Our own feed rather than SDL's queue: SDL runs its queue on a thread with a tiny stack, which
// cannot be made in a program with as much thread-local storage as this one. The voices are
// mixed, so one player's sound does not cut off another's.
void feed(void* userdata, Uint8* stream, int length) {
  auto& o = *static_cast<Output*>(userdata);
  const std::size_t wanted = static_cast<std::size_t>(length) / sizeof(float);
  std::vector<float> mix(wanted, 0.0f);
  {
    std::lock_guard guard(o.voiceLock);
    for (auto& voice : o.voices) {
      const std::size_t taken = std::min(wanted, voice.remaining());
      for (std::size_t i = 0; i < taken; ++i) mix[i] += voice.sound->samples[voice.position + i] * voice.gain;
      voice.position += taken;
      o.samplesHeard += taken;
    }
    std::erase_if(o.voices, [](const Voice& v) { return v.remaining() == 0; });
  }
  for (float& sample : mix) sample = std::clamp(sample, -1.0f, 1.0f);
  std::memset(stream, 0, static_cast<std::size_t>(length));
  if (wanted > 0) std::memcpy(stream, mix.data(), wanted * sizeof(float));
}

Output& output() {
  static Output* instance = new Output;  // used until the very end of the run
  return *instance;
}

// A decoded sound longer than this is refused: the program's sounds are clicks and page turns.
constexpr double kLongestSound = 30;

}  // namespace

namespace HostAudio {

bool open(std::string* error) {
  auto& o = output();
  std::lock_guard guard(o.lock);
  if (o.device) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    if (error) *error = SDL_GetError();
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = kChannels;
  wanted.samples = 1024;
  wanted.callback = feed;
  wanted.userdata = &o;
  // No changes allowed: SDL converts to the device's own format behind the queue.
  o.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
  if (!o.device) {
    if (error) *error = SDL_GetError();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(o.device, 0);
  return true;
}

void close() {
  auto& o = output();
  std::lock_guard guard(o.lock);
  if (!o.device) return;
  SDL_CloseAudioDevice(o.device);
  o.device = 0;
  std::lock_guard voiceGuard(o.voiceLock);
  o.voices.clear();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool isOpen() {
  auto& o = output();
  std::lock_guard guard(o.lock);
  return o.device != 0;
}

std::shared_ptr<const HostSound> decodeWAV(std::string_view bytes, std::string* error) {
  const auto fail = [&](const std::string& reason) -> std::shared_ptr<const HostSound> {
    if (error) *error = reason;
    return nullptr;
  };
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX))
    return fail("the sound file is empty or too long");
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return fail(SDL_GetError());
  SDL_AudioSpec wavFormat{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(source, 1, &wavFormat, &buffer, &length)) return fail(SDL_GetError());
  const int frameBytes = SDL_AUDIO_BITSIZE(wavFormat.format) / 8 * wavFormat.channels;
  if (frameBytes <= 0 || wavFormat.freq <= 0 ||
      static_cast<double>(length) / frameBytes / wavFormat.freq > kLongestSound) {
    SDL_FreeWAV(buffer);
    return fail("the sound is longer than a program sound may be");
  }
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, wavFormat.format, wavFormat.channels, wavFormat.freq, AUDIO_F32SYS, kChannels,
                        kRate) < 0) {
    SDL_FreeWAV(buffer);
    return fail(SDL_GetError());
  }
  std::vector<Uint8> work(static_cast<std::size_t>(length) * std::max(1, convert.len_mult));
  std::memcpy(work.data(), buffer, length);
  SDL_FreeWAV(buffer);
  convert.buf = work.data();
  convert.len = static_cast<int>(length);
  if (convert.needed && SDL_ConvertAudio(&convert) != 0) return fail(SDL_GetError());
  const std::size_t converted = convert.needed ? static_cast<std::size_t>(convert.len_cvt) : length;
  auto sound = std::make_shared<HostSound>();
  sound->samples.resize(converted / sizeof(float));
  std::memcpy(sound->samples.data(), work.data(), sound->samples.size() * sizeof(float));
  sound->duration = static_cast<double>(sound->samples.size()) / kChannels / kRate;
  return sound;
}

bool play(uint64_t player, const std::shared_ptr<const HostSound>& sound, float volume) {
  auto& o = output();
  std::lock_guard guard(o.lock);
  if (!o.device || !sound) return false;
  const float gain = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  std::lock_guard voiceGuard(o.voiceLock);
  o.voices.push_back(Voice{player, sound, gain, 0});
  return true;
}

void stop(uint64_t player) {
  auto& o = output();
  std::lock_guard voiceGuard(o.voiceLock);
  std::erase_if(o.voices, [player](const Voice& v) { return v.player == player; });
}

uint32_t queuedBytes() {
  auto& o = output();
  std::lock_guard voiceGuard(o.voiceLock);
  std::size_t samples = 0;
  for (const auto& voice : o.voices) samples = std::max(samples, voice.remaining());
  return static_cast<uint32_t>(samples * sizeof(float));
}

uint64_t samplesPlayed() {
  auto& o = output();
  std::lock_guard voiceGuard(o.voiceLock);
  return o.samplesHeard;
}

uint64_t newPlayerIdentity() {
  static std::atomic<uint64_t> next{1};
  return next.fetch_add(1);
}

}  // namespace HostAudio
