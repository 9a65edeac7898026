/*
 * Keeps one shared manager that caches an audio player per sound name and plays it on request. Two
 * locks divide the work: the one in Shared guards the making of the instance, and lock_ guards the
 * cache and the factory. A request goes from playSoundNamed to playerForSoundNamed, which asks the
 * factory, or filePlayer when none is set, if the cache has no player.
 */
#include "Classes/calculator/StaticObjectManager.h"

#include "Platform/Foundation/NSClassRegistry.h"
#include "Platform/UIKit/UIScreen.h"
#include "QVLibrary/Classes/foundation/QVLogOutput.h"
#include "QVLibrary/Classes/foundation/QVSound.h"
#include "QVLibrary/Classes/foundation/UIDevice_QVAdditions.h"

NS_REGISTER_CLASS(StaticObjectManager);

namespace {
// The shared instance; a function-local static, so that making it takes no lock twice.
struct Shared {
  std::mutex lock;
  Ref<StaticObjectManager> instance;
};
Shared& shared() {
  static Shared* s = new Shared;  // lives for the whole run
  return *s;
}
}  // namespace

Ref<StaticObjectManager> StaticObjectManager::allocate() {
  std::lock_guard guard(shared().lock);
  if (shared().instance) return nullptr;
  shared().instance = alloc<StaticObjectManager>();
  return shared().instance;
}

Ref<StaticObjectManager> StaticObjectManager::s() {
  {
    // The lock must be released before allocate(), which takes the same non-recursive mutex.
    std::lock_guard guard(shared().lock);
    if (shared().instance) return shared().instance;
  }
  if (auto made = allocate()) return made;
  // Another thread made the instance between the check and allocate(), so that one is returned.
  std::lock_guard guard(shared().lock);
  return shared().instance;
}

Ref<AVAudioPlayer> StaticObjectManager::filePlayer(const std::string& path, std::string* error) {
  auto data = NSData::dataWithContentsOfFile(path);
  // error is written through unchecked, so callers must pass a string.
  if (!data) {
    *error = "the sound file cannot be read";
    return nullptr;
  }
  return alloc<AVAudioPlayer>()->initWithDataError(data, error);
}

void StaticObjectManager::setPlayerFactory(PlayerFactory factory) {
  std::lock_guard guard(lock_);
  // Players already cached stay; call removeAllPlayers() for the new factory to be asked about
  // their names.
  factory_ = std::move(factory);
}

void StaticObjectManager::removeAllPlayers() {
  std::lock_guard guard(lock_);
  objectDictionary_->removeAllObjects();
}

Ref<AVAudioPlayer> StaticObjectManager::playerForSoundNamed(const std::string& name) {
  std::lock_guard guard(lock_);
  if (auto player = objectDictionary_->objectForKey<AVAudioPlayer>(name)) return player;
  const std::string path = QVSound::pathForSoundNamed(name);
  // Stands as the reason when there is no path, and when a factory fails without giving its own.
  std::string error = "no sound named " + name;
  Ref<AVAudioPlayer> player;
  if (!path.empty()) player = factory_ ? factory_(path, &error) : filePlayer(path, &error);
  if (!player) {
    QVLogOutput::writeSystemLog("no Player: " + error);
    return nullptr;
  }
  // The player decodes its sound when it is made, so preparing it here costs nothing.
  player->prepareToPlay();
  objectDictionary_->setObjectForKey(player, name);
  return player;
}

void StaticObjectManager::playSoundNamed(const std::string& name) {
  if (UIDevice_QVAdditions::qvIsSimulator(UIDevice::currentDevice())) return;
  auto player = playerForSoundNamed(name);
  if (!player) return;
  player->stop();
  player->setVolume(1);
  player->play();
}
