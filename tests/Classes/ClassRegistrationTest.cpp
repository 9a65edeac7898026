#include <gtest/gtest.h>

#include "Platform/Foundation/NSClassRegistry.h"

// Every class of every layer registers itself from its own file; two registrations of one name mean
// that one of them is silently ignored, so archives and property lists would make the wrong class.
TEST(ClassRegistration, EveryClassOfTheProgramIsRegisteredOnce) {
  EXPECT_TRUE(NSClassRegistry::duplicateClassRegistrations().empty())
      << "registered twice: " << ::testing::PrintToString(NSClassRegistry::duplicateClassRegistrations());
}
