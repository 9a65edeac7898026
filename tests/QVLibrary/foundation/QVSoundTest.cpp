/*
 * Checks the path from a sound name to a decoded, cached player and on to the host's audio queue.
 * Without an open output, playing queues nothing; with SDL's dummy driver open, the tests watch
 * queuedBytes and samplesPlayed to see sound enter and leave. Players are shared through one
 * QVSound, so a volume set by one call stays on the player until another call changes it. The
 * remaining tests cover mixing, sounds that cannot be loaded and use from a second thread.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "Platform/Host/HostAudio.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/foundation/QVSound.h"
#include "tests/support/ScratchFolder.h"

namespace {

const std::string kErrorLine = "Error condition; hit pause to see, or set a breakpoint.\n";

// The window host's sound output on SDL's dummy driver, which takes sound without a sound card.
class WindowHostAudio {
 public:
  WindowHostAudio() {
    // SDL reads this variable when its audio starts, so it has to be set before the open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    opened = HostAudio::open(&error);
  }
  // Closing at the end of the scope matters to other tests: the offscreen one asserts that no
  // output is open.
  ~WindowHostAudio() { HostAudio::close(); }
  bool opened = false;
  std::string error;
};

}  // namespace

TEST(Sound, TheClickIsDecodedOnceAndIsSilentOffscreen) {
  ASSERT_FALSE(HostAudio::isOpen());
  EXPECT_NE(QVSound::pathForSoundNamed("click").find("click.wav"), std::string::npos);
  const auto sound = QVSound::s();
  EXPECT_EQ(sound, QVSound::s());
  QVScopedOutputCapture capture;
  const auto player = sound->playerForSoundNamed("click");
  ASSERT_TRUE(player);
  // The same player comes back, so the file is not decoded again.
  EXPECT_EQ(player, sound->playerForSoundNamed("click"));
  EXPECT_NEAR(player->duration(), 0.015, 0.001);
  sound->playSoundNamed("click");
  EXPECT_EQ(HostAudio::queuedBytes(), 0u);
  // Playing without a volume means full volume, and the silent call below sets 0 on this same
  // player.
  EXPECT_EQ(player->volume(), 1.0f);
  sound->silentlyPlaySoundNamed("click");
  EXPECT_EQ(player->volume(), 0.0f);
  EXPECT_EQ(capture.standardOutput(), "");
  EXPECT_EQ(capture.systemLog(), "");
}

TEST(Sound, TheClickPlaysInTheWindowHost) {
  WindowHostAudio audio;
  if (!audio.opened) GTEST_SKIP() << "no dummy sound driver: " << audio.error;
  const auto sound = QVSound::s();
  const auto player = sound->playerForSoundNamed("click");
  ASSERT_TRUE(player);
  // About 15 ms of stereo samples at 44100 frames a second.
  const uint64_t clickSamples = static_cast<uint64_t>(std::llround(player->duration() * 44100)) * 2;
  // 0.015 s × 44100 is 661.5 frames, times two channels 1323; the margin allows for rounding to
  // whole frames.
  EXPECT_NEAR(clickSamples, 1323, 3);
  // The counter keeps running across sounds, so progress is measured as a difference from here.
  const uint64_t before = HostAudio::samplesPlayed();
  sound->playSoundNamedVolume("click", 0.5f);
  EXPECT_EQ(player->volume(), 0.5f);
  // An upper bound, because the driver may already have taken part of the click.
  EXPECT_LE(HostAudio::queuedBytes(), clickSamples * sizeof(float));
  // Playing again stops the sound first: never more than one click waits.
  sound->playSoundNamed("click");
  EXPECT_LE(HostAudio::queuedBytes(), clickSamples * sizeof(float));
  // The driver takes the queued sound within a few of its periods.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  // Polls because the driver drains the queue on its own; the deadline keeps a stalled driver from
  // hanging the test.
  while (HostAudio::samplesPlayed() - before < clickSamples && std::chrono::steady_clock::now() < deadline)
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_GE(HostAudio::samplesPlayed() - before, clickSamples);
  EXPECT_EQ(HostAudio::queuedBytes(), 0u);
}

namespace {
// A second of a quiet tone as 16-bit mono WAV bytes.
std::string toneWAV() {
  const uint32_t frames = 44100;
  std::string bytes;
  // WAV numbers are little-endian, so the lowest byte goes first.
  const auto put32 = [&](uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  const auto put16 = [&](uint16_t v) {
    for (int i = 0; i < 2; ++i) bytes += static_cast<char>((v >> (8 * i)) & 0xff);
  };
  bytes += "RIFF";
  // The RIFF size counts what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
  // data header, then 2 bytes a frame, 88236 in all.
  put32(36 + frames * 2);
  bytes += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(44100);
  put32(44100 * 2);
  // Bytes per frame, then bits per sample.
  put16(2);
  put16(16);
  bytes += "data";
  put32(frames * 2);
  for (uint32_t i = 0; i < frames; ++i) put16(static_cast<uint16_t>(static_cast<int16_t>(1000 * std::sin(i * 0.05))));
  return bytes;
}
}  // namespace

TEST(Sound, PlayersMixAndStopOnlyTheirOwnSound) {
  WindowHostAudio audio;
  if (!audio.opened) GTEST_SKIP() << "no dummy sound driver: " << audio.error;
  const auto data = NSData::dataWithString(toneWAV());
  std::string error;
  const auto first = alloc<AVAudioPlayer>()->initWithDataError(data, &error);
  const auto second = alloc<AVAudioPlayer>()->initWithDataError(data, &error);
  ASSERT_TRUE(first && second) << error;
  EXPECT_NEAR(first->duration(), 1.0, 1e-3);
  ASSERT_TRUE(first->play());
  ASSERT_TRUE(second->play());
  // Both tones last a second, long enough for the second to be still waiting when the queue is
  // checked.
  first->stop();
  EXPECT_GT(HostAudio::queuedBytes(), 0u);  // the second still plays
  second->stop();
  EXPECT_EQ(HostAudio::queuedBytes(), 0u);
}

TEST(Sound, MissingAndBrokenSoundsAreLoggedAndRetried) {
  ScratchFolder folder;
  folder.write("Sounds/broken.wav", "RIFF nonsense");
  QVResourceFinder::sharedInstance()->addBundle(NSBundle::bundleWithPath(folder.file("Sounds")));
  const auto sound = QVSound::s();
  QVScopedOutputCapture capture;
  EXPECT_EQ(sound->playerForSoundNamed("noSuchSound"), nullptr);
  // Asked twice on purpose: a failure is not cached, so the search runs and logs again.
  EXPECT_EQ(sound->playerForSoundNamed("noSuchSound"), nullptr);
  EXPECT_EQ(capture.systemLog(), "no Player: no sound named noSuchSound\nno Player: no sound named noSuchSound\n");
  capture.clear();
  sound->playSoundNamed("broken");
  // The file is found but cannot be decoded, and no entry is left behind for it.
  EXPECT_EQ(sound->objectDictionary()->objectForKey("broken"), nullptr);
  EXPECT_EQ(capture.systemLog().rfind("no Player: ", 0), 0u);
  EXPECT_EQ(capture.standardOutput(), "");
}

TEST(Sound, UseOffTheMainThreadIsReportedAndStillSafe) {
  const auto sound = QVSound::s();
  QVScopedOutputCapture capture;
  Ref<AVAudioPlayer> fromThread;
  std::thread worker([&] { fromThread = sound->playerForSoundNamed("click"); });
  worker.join();
  EXPECT_EQ(fromThread, sound->playerForSoundNamed("click"));
  // One line, from the worker's call; the main thread's call above adds none. The join comes
  // first, so fromThread and the captured text are complete when read.
  EXPECT_EQ(capture.standardOutput(), kErrorLine);
}
