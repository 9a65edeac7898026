/*
 * Posts to notification centers and records what reaches the observers. Tests make their own
 * center with freshCenter, register observers on it by method or by block, post by name and
 * sender, then compare the recorded names or call counts. The recurring theme is lifetime: a
 * center must not keep an owner alive, and must cope with observers that die, leave or arrive
 * while a post is being delivered. Block observers without an owner are handled through the token
 * they return, which the tests pass to removeObserver.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "Platform/Foundation/NSNotificationCenter.h"

namespace {
// Keeps the names in order of arrival, so comparing the vector checks the number of deliveries as
// well as their sequence.
class Listener : public NSObject {
  NS_CLASS(Listener, NSObject)
 public:
  void heard(const Ref<NSNotification>& n) { names.push_back(n->name()); }
  std::vector<std::string> names;
};

// A private center keeps observers registered by one test out of another's posts and observation
// counts. The self call turns the result of init back into a Ref of the concrete type.
Ref<NSNotificationCenter> freshCenter() { return alloc<NSNotificationCenter>()->init()->self<NSNotificationCenter>(); }
Ref<Listener> newListener() { return alloc<Listener>()->init()->self<Listener>(); }
}  // namespace

TEST(NSNotificationCenter, DefaultCenterIsOneObject) {
  EXPECT_EQ(NSNotificationCenter::defaultCenter(), NSNotificationCenter::defaultCenter());
}

TEST(NSNotificationCenter, NameAndObjectFiltersSelectWhatIsDelivered) {
  auto center = freshCenter();
  auto poster = alloc<NSObject>()->init();
  auto other = alloc<NSObject>()->init();
  auto byName = newListener(), allNames = newListener(), byPoster = newListener(), both = newListener();
  // A null object leaves the sender unfiltered, while a given poster must be the very object
  // passed to the post.
  center->addObserverSelectorNameObject(byName, &Listener::heard, "A", nullptr);
  center->addObserverSelectorNameObject(allNames, &Listener::heard, "", nullptr);
  center->addObserverSelectorNameObject(byPoster, &Listener::heard, "", poster);
  center->addObserverSelectorNameObject(both, &Listener::heard, "A", poster);

  center->postNotificationNameObject("A", poster);
  center->postNotificationNameObject("A", other);
  center->postNotificationNameObject("B", poster);
  center->postNotificationNameObject("B", nullptr);

  // Of the four posts A/poster, A/other, B/poster and B/null, byName takes the first two, byPoster
  // the first and third, and both just the first, since its two filters must hold together. The B
  // post with a null sender does not pass a filter that asks for poster.
  EXPECT_EQ(byName->names, (std::vector<std::string>{"A", "A"}));
  EXPECT_EQ(allNames->names, (std::vector<std::string>{"A", "A", "B", "B"}));
  EXPECT_EQ(byPoster->names, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(both->names, (std::vector<std::string>{"A"}));
}

TEST(NSNotificationCenter, NotificationCarriesNameObjectAndUserInfo) {
  auto center = freshCenter();
  auto poster = alloc<NSObject>()->init();
  Ref<NSNotification> received;
  // No owner is passed here, so the returned token is the handle for removing the block. The block
  // refers to a local variable and therefore has to be removed before the test returns.
  auto token =
      center->addObserverForNameObjectUsingBlock("N", nullptr, [&](const Ref<NSNotification>& n) { received = n; });
  center->postNotificationNameObjectUserInfo("N", poster, nullptr);
  // Stops the test if nothing was delivered, because the following checks dereference received.
  ASSERT_TRUE(received);
  EXPECT_EQ(received->name(), "N");
  EXPECT_EQ(received->object(), poster);
  EXPECT_EQ(received->userInfo(), nullptr);
  center->removeObserver(token);
}

TEST(NSNotificationCenter, DestroyedObserverIsNeverCalledAndNeedsNoRemoval) {
  auto center = freshCenter();
  int calls = 0;
  {
    // This is the sole strong reference to the owner, so it dies at the closing brace. If the
    // center held it strongly, the second post would raise calls to 2 and the observation would
    // still be counted.
    auto owner = alloc<NSObject>()->init();
    center->addObserverNameObject(owner, "N", nullptr, [&](const Ref<NSNotification>&) { ++calls; });
    center->postNotificationNameObject("N", nullptr);
  }
  center->postNotificationNameObject("N", nullptr);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(center->observationCount(), 0u);
}

TEST(NSNotificationCenter, ObserverDestroyedDuringAPostGetsNothingMoreFromIt) {
  auto center = freshCenter();
  // The outcome depends on delivery in order of registration: killer is registered first, so
  // victim is already dead when its turn comes. The center must check that an owner is alive just
  // before calling it, not once at the start of the post.
  auto victim = alloc<NSObject>()->init();
  int victimCalls = 0;
  // The first observer drops the last reference to the second while the post is being delivered.
  auto killer =
      center->addObserverForNameObjectUsingBlock("N", nullptr, [&](const Ref<NSNotification>&) { victim.reset(); });
  center->addObserverNameObject(victim, "N", nullptr, [&](const Ref<NSNotification>&) { ++victimCalls; });
  center->postNotificationNameObject("N", nullptr);
  EXPECT_EQ(victim, nullptr);
  EXPECT_EQ(victimCalls, 0);
  center->removeObserver(killer);
}

TEST(NSNotificationCenter, RemovalDuringAPostStopsDeliveryAndAdditionsWaitForTheNextPost) {
  auto center = freshCenter();
  auto late = newListener();
  auto removed = newListener();
  // Registered before removed, so this block runs while removed is still waiting for the same
  // post. The post must therefore notice removals made midway, yet leave out the observation of
  // late that is added midway.
  Ref<NSObject> token = center->addObserverForNameObjectUsingBlock("N", nullptr, [&](const Ref<NSNotification>&) {
    center->removeObserver(removed.get());
    center->addObserverSelectorNameObject(late, &Listener::heard, "N", nullptr);
  });
  center->addObserverSelectorNameObject(removed, &Listener::heard, "N", nullptr);
  center->postNotificationNameObject("N", nullptr);
  EXPECT_TRUE(removed->names.empty());
  EXPECT_TRUE(late->names.empty());
  // Taking the block away first keeps the second post from registering late again.
  center->removeObserver(token);
  center->postNotificationNameObject("N", nullptr);
  EXPECT_EQ(late->names.size(), 1u);  // the one added during the first post, exactly once
  EXPECT_TRUE(removed->names.empty());
}

TEST(NSNotificationCenter, RemovalByTokenByOwnerAndByName) {
  auto center = freshCenter();
  int blockCalls = 0;
  auto token =
      center->addObserverForNameObjectUsingBlock("N", nullptr, [&](const Ref<NSNotification>&) { ++blockCalls; });
  auto listener = newListener();
  center->addObserverSelectorNameObject(listener, &Listener::heard, "A", nullptr);
  center->addObserverSelectorNameObject(listener, &Listener::heard, "B", nullptr);

  // Drops the observation for A and leaves the one for B under the same owner, so of the next two
  // posts just B is recorded.
  center->removeObserverNameObject(listener.get(), "A", nullptr);
  center->postNotificationNameObject("A", nullptr);
  center->postNotificationNameObject("B", nullptr);
  EXPECT_EQ(listener->names, (std::vector<std::string>{"B"}));

  // Without a name this removes whatever the listener still has registered, here the observation
  // for B. The count of 1 checked below is the B heard earlier.
  center->removeObserver(listener);
  center->removeObserver(token);
  center->postNotificationNameObject("B", nullptr);
  center->postNotificationNameObject("N", nullptr);
  EXPECT_EQ(listener->names.size(), 1u);
  EXPECT_EQ(blockCalls, 0);
  EXPECT_EQ(center->observationCount(), 0u);
}

namespace {
// Calls back into the center while being destroyed. The last Ref is gone by then, so it can pass
// itself just as a plain pointer. The center member is still usable in the destructor body,
// because members are destroyed after it.
class SelfRemoving : public NSObject {
  NS_CLASS(SelfRemoving, NSObject)
 public:
  ~SelfRemoving() override { center->removeObserver(this); }
  Ref<NSNotificationCenter> center;
};
}  // namespace

TEST(NSNotificationCenter, ObserverThatRemovesItselfInItsDestructor) {
  auto center = freshCenter();
  auto o = alloc<SelfRemoving>();
  // The observer holds the center strongly, so the center must not hold the observer strongly in
  // return. Otherwise the two would keep each other alive and reset would not run the destructor.
  o->center = center;
  center->addObserverNameObject(o, "N", nullptr, [](const Ref<NSNotification>&) {});
  o.reset();
  EXPECT_EQ(center->observationCount(), 0u);
}

TEST(NSNotificationCenter, FilterObjectThatDiedMatchesNothing) {
  auto center = freshCenter();
  int calls = 0;
  auto poster = alloc<NSObject>()->init();
  // The filter has to remember that its object died. Comparing bare addresses would let a later
  // object at the same address through, and treating the dead filter as null would let all eight
  // posts through.
  auto token = center->addObserverForNameObjectUsingBlock("N", poster, [&](const Ref<NSNotification>&) { ++calls; });
  poster.reset();
  // A new object may reuse the dead poster's address; it must not pass the filter.
  for (int i = 0; i < 8; ++i) center->postNotificationNameObject("N", alloc<NSObject>()->init());
  EXPECT_EQ(calls, 0);
  center->removeObserver(token);
}

TEST(NSNotificationCenter, PostsFromSeveralThreadsAreAllDelivered) {
  auto center = freshCenter();
  // Atomic because the block can run on several posting threads at once. Four threads with 250
  // posts each must give exactly 1000, and joining them first makes the total final before it is
  // read.
  std::atomic<int> calls{0};
  auto token = center->addObserverForNameObjectUsingBlock("N", nullptr, [&](const Ref<NSNotification>&) { ++calls; });
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t) {
    threads.emplace_back([&] {
      for (int i = 0; i < 250; ++i) center->postNotificationNameObject("N", nullptr);
    });
  }
  for (auto& t : threads) t.join();
  EXPECT_EQ(calls, 1000);
  center->removeObserver(token);
}
