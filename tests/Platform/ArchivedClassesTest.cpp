// The platform's own archived classes keep the object protocol, and none is left without samples.
#include <gtest/gtest.h>

#include "Platform/Foundation/NSValue.h"
#include "Platform/UIKit/NSIndexPath.h"
#include "tests/support/ObjectProtocol.h"

using object_protocol::Equality;

OBJECT_PROTOCOL_SAMPLES(NSValue, Equality::value) {
  return {NSValue::valueWithRange(NSMakeRange(3, 7)), NSValue::valueWithCGPoint({1.5, -2}),
          NSValue::valueWithCGSize({320, 0.25}), NSValue::valueWithCGRect({{1, 2}, {3, 4}}),
          NSValue::valueWithCGAffineTransform({1, 2, 3, 4, 5, 6})};
}

OBJECT_PROTOCOL_SAMPLES(NSIndexPath, Equality::value) {
  return {NSIndexPath::indexPathForRowInSection(0, 0), NSIndexPath::indexPathForRowInSection(4, 2),
          NSIndexPath::indexPathForRowInSection(2, 4)};
}

TEST(ObjectProtocol, EveryArchivedClassOfThePlatformHasSamples) {
  // The archive tests' own classes exist to make archives of a chosen shape.
  EXPECT_EQ(
      object_protocol::archivingClassesWithoutSamples({"ArchiveTestNode", "NestingTestNode", "OldArchiveTestNode"}),
      std::vector<std::string>{})
      << "give these classes samples with OBJECT_PROTOCOL_SAMPLES";
}
