#pragma once
// The reachability query: whether the internet can be reached now. It looks only at the machine's
// own interfaces (one that is up, running and not loopback, with an IPv4 or IPv6 address that is not
// link-local), so it answers at once and sends nothing. Tests set the answer.

#include <optional>

namespace SCNetworkReachability {

// YES when the internet looks reachable (or when a test said so).
bool internetIsReachable();

// A fixed answer for tests; std::nullopt returns to looking at the interfaces.
void setAnswerForTesting(std::optional<bool> answer);

}  // namespace SCNetworkReachability
