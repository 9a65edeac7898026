/*
 * Keeps a locked list of observations and delivers each posted notification to the matching ones.
 * Both ways of adding end in addObservationForOwner, which records who owns the entry and whether
 * that owner is held strongly. A post copies the matching entries under the lock, then calls their
 * blocks without it, in the order they were added. Removal therefore has to reach entries already
 * copied, which it does through a flag on the shared entry.
 */
#include "Platform/Foundation/NSNotificationCenter.h"

#include <algorithm>
#include <atomic>
#include <utility>

namespace {
// The token of a block observation; it owns its observation until it is removed.
class NSNotificationObserverToken : public NSObject {
  NS_CLASS(NSNotificationObserverToken, NSObject)
};
}  // namespace

struct NSNotificationCenter::Observation {
  // Identity of the owner (an observer or a token), compared by address only.
  const NSObject* ownerKey = nullptr;
  // A weakly held observer; a token is held strongly so that the observation outlives its caller's copy.
  Weak<NSObject> weakOwner;
  Ref<NSObject> strongOwner;
  std::string name;                     // empty: every name
  const NSObject* objectKey = nullptr;  // nil: any object
  Weak<NSObject> objectRef;
  OwnerBlock block;
  // Atomic because a remover clears it on one thread while a post reads it on another without
  // holding the lock.
  std::atomic<bool> active{true};

  bool ownerGone() const { return !strongOwner && weakOwner.expired(); }

  // Both filters must pass. An entry for "Saved" with no object takes "Saved" from any poster,
  // while one with an object refuses a post whose object is nil. The nil filter is tested first
  // because its weak reference counts as expired from the start.
  bool matches(const NSNotification& n) const {
    if (!name.empty() && name != n.name()) return false;
    if (!objectKey) return true;
    // A filter object that has died cannot be the poster, even if its address was reused.
    return objectKey == n.object().get() && !objectRef.expired();
  }
};

Ref<NSNotificationCenter> NSNotificationCenter::defaultCenter() {
  static const Ref<NSNotificationCenter> center = alloc<NSNotificationCenter>()->init()->self<NSNotificationCenter>();
  return center;
}

namespace {
// Calling an empty std::function throws. The adding methods wrap the block in a lambda that is
// never empty itself, so the check in addObservationForOwner would not notice a missing block; a
// do-nothing one replaces it here.
NSNotificationCenter::Block nonEmpty(NSNotificationCenter::Block block) {
  return block ? block : [](const Ref<NSNotification>&) {};
}
}  // namespace

Ref<NSObject> NSNotificationCenter::addObserverForNameObjectUsingBlock(const std::string& name,
                                                                       const Ref<NSObject>& object, Block block) {
  Ref<NSObject> token = alloc<NSNotificationObserverToken>()->init();
  // The entry holds the token strongly, so dropping the returned token does not end the
  // observation.
  addObservationForOwner(token, true, name, object,
                         [block = nonEmpty(std::move(block))](NSObject*, const Ref<NSNotification>& n) { block(n); });
  return token;
}

void NSNotificationCenter::addObserverNameObject(const Ref<NSObject>& observer, const std::string& name,
                                                 const Ref<NSObject>& object, Block block) {
  addObservationForOwner(observer, false, name, object,
                         [block = nonEmpty(std::move(block))](NSObject*, const Ref<NSNotification>& n) { block(n); });
}

void NSNotificationCenter::addObservationForOwner(const Ref<NSObject>& owner, bool holdOwner, const std::string& name,
                                                  const Ref<NSObject>& object, OwnerBlock block) {
  // Without an owner the entry could neither be delivered nor removed, so nothing is added.
  if (!owner || !block) return;
  auto entry = std::make_shared<Observation>();
  entry->ownerKey = owner.get();
  if (holdOwner) {
    entry->strongOwner = owner;
  } else {
    entry->weakOwner = owner;
  }
  entry->name = name;
  entry->objectKey = object.get();
  entry->objectRef = object;
  entry->block = std::move(block);
  std::lock_guard lock(mutex_);
  // Entries of destroyed observers are swept out on each add, which keeps them from piling up when
  // observers never remove themselves.
  std::erase_if(observations_, [](const auto& o) { return o->ownerGone(); });
  observations_.push_back(std::move(entry));
}

void NSNotificationCenter::removeObserver(const NSObject* observerOrToken) {
  removeObserverNameObject(observerOrToken, std::string(), nullptr);
}

void NSNotificationCenter::removeObserverNameObject(const NSObject* observer, const std::string& name,
                                                    const NSObject* object) {
  if (!observer) return;
  std::vector<std::shared_ptr<Observation>> removed;
  {
    std::lock_guard lock(mutex_);
    // The given filters must equal the stored ones. Removing "Saved" for object x leaves an entry
    // for "Saved" with any object, and one for every name with x.
    auto match = [&](const std::shared_ptr<Observation>& o) {
      return o->ownerKey == observer && (name.empty() || o->name == name) && (!object || o->objectKey == object);
    };
    for (auto& o : observations_) {
      if (match(o)) {
        // Stops a post that has already copied this entry but not yet reached it; erasing it from
        // the list alone would not.
        o->active = false;
        removed.push_back(o);
      }
    }
    std::erase_if(observations_, match);
  }
  // `removed` releases the blocks (and tokens) outside the lock: a block's captures may post or remove.
}

void NSNotificationCenter::postNotification(const Ref<NSNotification>& notification) {
  if (!notification) return;
  std::vector<std::shared_ptr<Observation>> targets;
  {
    // The lock covers just the copying. The mutex is not recursive, so a block that adds, removes
    // or posts would deadlock if it were still held during the calls.
    std::lock_guard lock(mutex_);
    for (const auto& o : observations_) {
      if (o->matches(*notification)) targets.push_back(o);
    }
  }
  for (const auto& o : targets) {
    if (!o->active) continue;
    // This strong reference keeps the owner alive until its block returns, since the block
    // receives a bare pointer. An observer that died after the copy was made gives nil and is
    // skipped.
    Ref<NSObject> owner = o->strongOwner ? o->strongOwner : o->weakOwner.lock();
    if (!owner) continue;
    o->block(owner.get(), notification);
  }
}

void NSNotificationCenter::postNotificationNameObject(const std::string& name, const Ref<NSObject>& object) {
  postNotification(NSNotification::notificationWithNameObjectUserInfo(name, object, nullptr));
}

void NSNotificationCenter::postNotificationNameObjectUserInfo(const std::string& name, const Ref<NSObject>& object,
                                                              const Ref<NSDictionary>& userInfo) {
  postNotification(NSNotification::notificationWithNameObjectUserInfo(name, object, userInfo));
}

// Entries of dead observers can stay in the list until the next add, so they are left out of the
// count rather than taking the list's size.
std::size_t NSNotificationCenter::observationCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(observations_.begin(), observations_.end(),
                                                [](const auto& o) { return o->active && !o->ownerGone(); }));
}
