// The library's own archived classes keep the object protocol, and none is left without samples.
#include <gtest/gtest.h>

#include "QVLibrary/Classes/layout/QVChild.h"
#include "QVLibrary/Classes/screens/gamenetwork/QVGenericPlayer.h"
#include "tests/support/ObjectProtocol.h"

using object_protocol::Equality;

// A child archives nothing of its own, so one sample says all.
OBJECT_PROTOCOL_SAMPLES(QVChild, Equality::identity) { return {alloc<QVChild>()->init()}; }

// A player archives its alias, identifier and whether it is this device's.
OBJECT_PROTOCOL_SAMPLES(QVGenericPlayer, Equality::identity) {
  return {alloc<QVGenericPlayer>()->initWithAliasPlayerIDLocal("Ann", "G:1", false),
          alloc<QVGenericPlayer>()->initWithAliasPlayerIDLocal("Bo", "G:2", true)};
}

TEST(ObjectProtocol, EveryArchivedClassOfTheLibraryHasSamples) {
  // The platform's classes are checked with the platform; Widget is the named-object tests' own.
  EXPECT_EQ(object_protocol::archivingClassesWithoutSamples({"NSIndexPath", "NSValue", "Widget"}),
            std::vector<std::string>{})
      << "give these classes samples with OBJECT_PROTOCOL_SAMPLES";
}
