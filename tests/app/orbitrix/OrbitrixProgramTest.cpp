// The orbitrix program run offscreen from the command line, as scripts run it.
#include <gtest/gtest.h>

#include "Platform/CoreGraphics/CGImageCoding.h"
#include "tests/support/ProgramRun.h"
#include "tests/support/ScratchFolder.h"

TEST(OrbitrixProgram, PlaysAScriptOffscreenAndWritesTheScreen) {
  ScratchFolder folder;
  // Two ways to write the screen are tried at once: the script's own snapshot command, and the
  // --snapshot option for the second picture.
  std::string script = folder.write(
      "events.txt", "tap 10 10\ndrag 10 10 100 100\nwait 0.1\nsnapshot " + folder.file("middle.png") + "\n");
  ASSERT_EQ(runProgram(builtProgram("orbitrix"),
                       {"--offscreen", "--device", "phone414", "--landscape", "--scale", "1", "--script", script,
                        "--snapshot", folder.file("end.png")},
                       60),
            0);
  for (const char* name : {"middle.png", "end.png"}) {
    auto image = CGImageCreateWithPNGData(ScratchFolder::read(folder.file(name)));
    // Stops here when the file did not decode, before the size of a null image is asked for.
    ASSERT_TRUE(image) << name;
    // The upright screen is 414 wide; landscape makes that the height, and at scale 1 a point is
    // one pixel, giving 736 by 414.
    EXPECT_EQ(CGImageGetWidth(image), 736u) << "landscape phone414 at scale 1";
    EXPECT_EQ(CGImageGetHeight(image), 414u);
  }
}

TEST(OrbitrixProgram, ExplainsWhatItCannotDo) {
  ScratchFolder folder;
  std::string script = folder.write("bad.txt", "tap 1 1\nfly 2 3\n");
  std::string errors = folder.file("errors.txt");
  EXPECT_EQ(runProgram(builtProgram("orbitrix"), {"--offscreen", "--script", script}, 60, errors), 1);
  EXPECT_NE(ScratchFolder::read(errors).find("line 2: unknown command \"fly\""), std::string::npos)
      << ScratchFolder::read(errors);
  EXPECT_EQ(runProgram(builtProgram("orbitrix"), {"--offscreen", "--script", folder.file("missing.txt")}, 60, errors),
            1);
  EXPECT_NE(ScratchFolder::read(errors).find("cannot read the script"), std::string::npos);
  // A bad option value ends with status 2 and the usage text, while a script that cannot be read
  // or understood ends with 1.
  EXPECT_EQ(runProgram(builtProgram("orbitrix"), {"--device", "watch"}, 60, errors), 2);
  EXPECT_NE(ScratchFolder::read(errors).find("unknown device \"watch\""), std::string::npos);
  EXPECT_NE(ScratchFolder::read(errors).find("usage: orbitrix"), std::string::npos);
}
