#include "Platform/Host/HostAudio.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;

struct Output {
  std::mutex lock;  // the device
  SDL_AudioDeviceID device = 0;
  std::mutex queueLock;  // the samples waiting, shared with the device's thread
  std::vector<float> queue;
  std::size_t played = 0;  // samples of the queue already handed to the device
  uint64_t samplesHeard = 0;
};

// Our own feed rather than SDL's queue: SDL runs its queue on a thread with a tiny stack, which
// cannot be made in a program with as much thread-local storage as this one.
void feed(void* userdata, Uint8* stream, int length) {
  auto& o = *static_cast<Output*>(userdata);
  std::lock_guard guard(o.queueLock);
  const std::size_t wanted = static_cast<std::size_t>(length) / sizeof(float);
  const std::size_t available = std::min(wanted, o.queue.size() - o.played);
  if (available > 0) std::memcpy(stream, o.queue.data() + o.played, available * sizeof(float));
  std::memset(stream + available * sizeof(float), 0, static_cast<std::size_t>(length) - available * sizeof(float));
  o.played += available;
  o.samplesHeard += available;
  if (o.played == o.queue.size()) {
    o.queue.clear();
    o.played = 0;
  }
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
  std::lock_guard queueGuard(o.queueLock);
  o.queue.clear();
  o.played = 0;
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
  if (bytes.empty() || bytes.size() > static_cast<std::size_t>(INT32_MAX)) return fail("the sound file is empty or too long");
  SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  if (!source) return fail(SDL_GetError());
  SDL_AudioSpec spec{};
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV_RW(source, 1, &spec, &buffer, &length)) return fail(SDL_GetError());
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  if (frameBytes <= 0 || spec.freq <= 0 || static_cast<double>(length) / frameBytes / spec.freq > kLongestSound) {
    SDL_FreeWAV(buffer);
    return fail("the sound is longer than a program sound may be");
  }
  SDL_AudioCVT convert;
  if (SDL_BuildAudioCVT(&convert, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, kChannels, kRate) < 0) {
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

bool play(const HostSound& sound, float volume) {
  auto& o = output();
  std::lock_guard guard(o.lock);
  if (!o.device) return false;
  const float gain = std::isnan(volume) ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
  std::lock_guard queueGuard(o.queueLock);
  for (float sample : sound.samples) o.queue.push_back(sample * gain);
  return true;
}

void stop() {
  auto& o = output();
  std::lock_guard guard(o.lock);
  std::lock_guard queueGuard(o.queueLock);
  o.queue.clear();
  o.played = 0;
}

uint32_t queuedBytes() {
  auto& o = output();
  std::lock_guard guard(o.lock);
  if (!o.device) return 0;
  std::lock_guard queueGuard(o.queueLock);
  return static_cast<uint32_t>((o.queue.size() - o.played) * sizeof(float));
}

}  // namespace HostAudio

uint64_t HostAudio::samplesPlayed() {
  auto& o = output();
  std::lock_guard queueGuard(o.queueLock);
  return o.samplesHeard;
}
