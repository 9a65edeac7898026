// Every archived class of the application has samples for the object-protocol checks (beside its
// subsystem's tests, with OBJECT_PROTOCOL_SAMPLES); the lower layers check theirs in their own tests.
#include <gtest/gtest.h>

#include "tests/support/ObjectProtocol.h"

TEST(ObjectProtocol, EveryArchivedClassOfTheApplicationHasSamples) {
  EXPECT_EQ(object_protocol::archivingClassesWithoutSamples({"NSIndexPath", "NSValue", "QVChild", "QVGenericPlayer"}),
            std::vector<std::string>{})
      << "give these classes samples with OBJECT_PROTOCOL_SAMPLES";
}
