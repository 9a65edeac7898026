/*
 * Judges from the state of the network interfaces whether the internet can be reached, without
 * sending anything. An answer set for tests goes first; otherwise one interface that is up,
 * running, not loopback and has a usable address is enough. A failed interface query counts as
 * unreachable.
 */
#include "Platform/SystemConfiguration/SCNetworkReachability.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>

#include <atomic>

namespace {
// -1: look at the interfaces; 0 or 1: the answer a test set.
std::atomic<int> testAnswer{-1};

bool isUsableAddress(const sockaddr* address) {
  // getifaddrs can list an interface with no address.
  if (!address) return false;
  if (address->sa_family == AF_INET) return true;
  if (address->sa_family == AF_INET6) {
    const auto* a6 = reinterpret_cast<const sockaddr_in6*>(address);
    // A link-local address reaches only its own link, so it proves no route beyond it.
    return !IN6_IS_ADDR_LINKLOCAL(&a6->sin6_addr) && !IN6_IS_ADDR_LOOPBACK(&a6->sin6_addr);
  }
  return false;
}
}  // namespace

namespace SCNetworkReachability {

bool internetIsReachable() {
  int answer = testAnswer.load();
  if (answer >= 0) return answer == 1;
  ifaddrs* list = nullptr;
  if (getifaddrs(&list) != 0) return false;
  bool reachable = false;
  for (ifaddrs* i = list; i && !reachable; i = i->ifa_next) {
    const unsigned flags = i->ifa_flags;
    reachable = (flags & IFF_UP) && (flags & IFF_RUNNING) && !(flags & IFF_LOOPBACK) && isUsableAddress(i->ifa_addr);
  }
  freeifaddrs(list);
  return reachable;
}

void setAnswerForTesting(std::optional<bool> answer) { testAnswer = answer ? (*answer ? 1 : 0) : -1; }

}  // namespace SCNetworkReachability
