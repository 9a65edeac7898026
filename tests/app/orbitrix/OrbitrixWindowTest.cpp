// The orbitrix program opening its window on a private X display.
#include <gtest/gtest.h>

#include "tests/support/ProgramRun.h"
#include "tests/support/XvfbDisplay.h"

namespace {
using OrbitrixWindow = OnXvfbDisplay;
}  // namespace

TEST_F(OrbitrixWindow, TheProgramOpensItsWindowAndQuitsCleanly) {
  EXPECT_EQ(
      runProgram(builtProgram("orbitrix"), {"--device", "phone320", "--scale", "1", "--quit-after-frames", "3"}, 60),
      0);
}
