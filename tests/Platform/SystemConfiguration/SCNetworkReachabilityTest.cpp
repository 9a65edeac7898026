/*
 * Overrides the static reachability answer with false and then true, and finally clears it with
 * nullopt, which must bring back the answer read at the start.
 */
#include <gtest/gtest.h>

#include "Platform/SystemConfiguration/SCNetworkReachability.h"

TEST(SCNetworkReachability, TestsCanFixTheAnswerAndReturnToTheInterfaces) {
  const bool real = SCNetworkReachability::internetIsReachable();
  SCNetworkReachability::setAnswerForTesting(false);
  EXPECT_FALSE(SCNetworkReachability::internetIsReachable());
  SCNetworkReachability::setAnswerForTesting(true);
  EXPECT_TRUE(SCNetworkReachability::internetIsReachable());
  SCNetworkReachability::setAnswerForTesting(std::nullopt);
  EXPECT_EQ(SCNetworkReachability::internetIsReachable(), real);
}
