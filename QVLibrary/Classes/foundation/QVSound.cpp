/*
 * Finds, caches and plays sounds by name. The calls that need a player take the lock and then go
 * through lockedPlayerForSoundNamed, which answers from the cache or loads the file and stores the
 * new player. Calls off the main thread are reported through checkCondition and then carry on. A
 * player is shared by every use of its name, so its volume carries over from one call to the next.
 */
#include "QVLibrary/Classes/foundation/QVSound.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/Foundation/NSThread.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVResourceFinder.h"
#include "QVLibrary/Classes/foundation/QVSoftAssertion.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(QVSound);

namespace {
bool isSimulator() { return UIDevice_QVAdditions::qvIsSimulator(UIDevice::currentDevice()); }
}  // namespace

Ref<QVSound> QVSound::s() {
  static std::mutex creation;
  std::lock_guard guard(creation);
  // The reference is allocated and not deleted, so no static destructor releases the players at
  // exit.
  static const Ref<QVSound>* instance = new Ref<QVSound>(alloc<QVSound>());  // lives for the whole run
  return *instance;
}

std::string QVSound::pathForSoundNamed(const std::string& name) {
  // The "m4a" file wins when both types are found.
  for (const char* type : {"m4a", "wav"}) {
    std::string path = QVResourceFinder::pathForResourceOfType(name, type);
    if (!path.empty()) return path;
  }
  return {};
}

Ref<AVAudioPlayer> QVSound::playerForSoundNamed(const std::string& name) {
  checkCondition(NSThread::isMainThread());
  std::lock_guard guard(lock_);
  return lockedPlayerForSoundNamed(name);
}

// The caller must hold lock_, because the lookup and the store have to be one step, or two players
// could be made for one name.
Ref<AVAudioPlayer> QVSound::lockedPlayerForSoundNamed(const std::string& name) {
  if (auto cached = objectDictionary_->objectForKey<AVAudioPlayer>(name)) return cached;
  const std::string path = pathForSoundNamed(name);
  const auto data = path.empty() ? nullptr : NSData::dataWithContentsOfFile(path);
  std::string error = path.empty() ? "no sound named " + name : "the sound file cannot be read";
  const auto player = data ? alloc<AVAudioPlayer>()->initWithDataError(data, &error) : nullptr;
  if (!player) {
    QVLogOutput::writeSystemLog("no Player: " + error);
    return nullptr;
  }
  if (!isSimulator()) player->prepareToPlay();
  objectDictionary_->setObjectForKey(player, name);
  return player;
}

void QVSound::playSoundNamedVolume(const std::string& name, float volume) {
  checkCondition(NSThread::isMainThread());
  if (isSimulator()) return;
  std::lock_guard guard(lock_);
  const auto player = lockedPlayerForSoundNamed(name);
  if (!player) return;
  player->stop();
  // Set on each play, because silentlyPlaySoundNamed leaves the shared player at volume 0.
  player->setVolume(volume);
  player->play();
}

void QVSound::silentlyPlaySoundNamed(const std::string& name) {
  checkCondition(NSThread::isMainThread());
  std::lock_guard guard(lock_);
  const auto player = lockedPlayerForSoundNamed(name);
  if (!player) return;
  player->setVolume(0);
  player->play();
}
