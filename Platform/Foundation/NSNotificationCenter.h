#pragma once
// The process-wide notification centre.
//
// Observers are held weakly: an observer that is destroyed is never called again, even by a post
// that is already under way, and needs no removal. An observation made with a block is kept until
// its token is removed. Observers added while a post is being delivered do not get that post, and
// an observer removed during a post gets nothing more from it. Posting is synchronous, on the
// poster's thread; the centre's lists are locked, so any thread may add, remove and post.

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Platform/Foundation/NSNotification.h"
#include "Platform/Foundation/NSObject.h"

class NSNotificationCenter : public NSObject {
  NS_CLASS(NSNotificationCenter, NSObject)
 public:
  using Block = std::function<void(const Ref<NSNotification>&)>;

  static Ref<NSNotificationCenter> defaultCenter();

  // Observes `name` (every name when empty) posted by `object` (by anyone when nil). The centre keeps
  // the block until `removeObserver` is given the returned token.
  Ref<NSObject> addObserverForNameObjectUsingBlock(const std::string& name, const Ref<NSObject>& object, Block block);

  // Observation owned by `observer`, which is held weakly; the block runs only while it lives.
  void addObserverNameObject(const Ref<NSObject>& observer, const std::string& name, const Ref<NSObject>& object,
                             Block block);
  // The same, calling a member function of the observer.
  template <class T>
  void addObserverSelectorNameObject(const Ref<T>& observer, void (T::*action)(const Ref<NSNotification>&),
                                     const std::string& name, const Ref<NSObject>& object) {
    addObservation(observer, name, object,
                   [action](NSObject* owner, const Ref<NSNotification>& n) { (static_cast<T*>(owner)->*action)(n); });
  }

  // Removes every observation of an observer, or the observation of a token. Safe to call from the
  // observer's destructor.
  void removeObserver(const NSObject* observerOrToken);
  void removeObserver(const Ref<NSObject>& observerOrToken) { removeObserver(observerOrToken.get()); }
  // Removes the observer's observations of one name (every name when empty) and one object (any when nil).
  void removeObserverNameObject(const NSObject* observer, const std::string& name, const NSObject* object);

  void postNotification(const Ref<NSNotification>& notification);
  void postNotificationNameObject(const std::string& name, const Ref<NSObject>& object);
  void postNotificationNameObjectUserInfo(const std::string& name, const Ref<NSObject>& object,
                                          const Ref<NSDictionary>& userInfo);

  // How many observations are live (for tests and leak checks).
  std::size_t observationCount() const;

 private:
  using OwnerBlock = std::function<void(NSObject* owner, const Ref<NSNotification>&)>;
  struct Observation;

  template <class T>
  void addObservation(const Ref<T>& observer, const std::string& name, const Ref<NSObject>& object, OwnerBlock block) {
    addObservationForOwner(std::static_pointer_cast<NSObject>(observer), false, name, object, std::move(block));
  }
  // `holdOwner`: the centre keeps the owner (a token); otherwise the owner is held weakly.
  void addObservationForOwner(const Ref<NSObject>& owner, bool holdOwner, const std::string& name,
                              const Ref<NSObject>& object, OwnerBlock block);

  mutable std::mutex mutex_;
  std::vector<std::shared_ptr<Observation>> observations_;
};
